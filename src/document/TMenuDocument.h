#pragma once

#include "TDocumentResults.h"

#include "diagnostics/MenuDiagnostics.h"
#include "menu/TMenuTree.h"
#include "model/TMenuModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The menu as the window and the command line work on it, without any widget: the tree of
// the last "Visual check" and the model of its items, the outputs of the last "Create files"
// and the destination folder.
// Each operation a button or a command starts is one call that returns a result value; the
// callers only gather inputs and show results.
//
// A run goes: VisualCheck (the tree and its model), Diagnose (findings and size estimate, as
// often as the options change), LoadSimulator, CreateFiles (the four outputs), then
// WriteProject or WriteSources. Every one of them reads the items of the one model. Rules
// that decide something (when "Create files" is allowed, what a destination means, which
// findings belong to the menu) live here, once, for the window and the command line alike.
class TMenuDocument
{
public:
    TMenuDocument();

    const TMenuTree& Tree() const { return FTree; }
    // The items of the tree as the last "Visual check" read them, with their counts and links.
    const TMenuModel& Model() const { return FModel; }
    // Whether the checked menu is the second sample menu, which brings its own callback file,
    // property editors and property table; decided at "Visual check".
    bool IsSecondSample() const { return FSecondSample; }
    // A stored sample menu put in the editor: until the next "Visual check" the menu is known
    // to be that sample, so that a project written before the check gets its own files.
    void SampleLoaded(bool secondSample) { FSecondSample = secondSample; }

    // "clear": the tree goes back to its lone main menu node and the findings about the checked
    // text go. The outputs of the last run stay.
    void Clear();

    // "Visual check" of the editor text. On success the tree and its model are rebuilt, and
    // whether it is the second sample menu is decided; the generated
    // source and header shown are emptied (the properties source and the switch skeleton stay
    // until the next "Create files"); the last run's files stay for a later project write. The
    // findings about the typed text are taken before it is rewritten, also when the text is
    // empty, and stay for Diagnose.
    TCheckResult VisualCheck(const QString& editorText, bool enOnly);
    // Whether "Create files" must run "Visual check" first: the editor's text is no longer
    // what the last check or run left there, so generating the old tree would drop the
    // user's edits from what is generated (and from the editor).
    bool NeedsVisualCheck(const QString& editorText) const;

    // The diagnostics of the checked menu with the given options and chip: the findings about
    // the typed text of the last check, and, while the tree holds items, every finding about
    // them and the size estimate; sorted by line. Whether the menu is the second sample is the
    // check's decision: options.secondSampleMenu is not read.
    TDiagnoseResult Diagnose(
        const TDiagnosticsOptions& options, TFindingLines lines = TFindingLines::Listing) const;

    // The tree's plain or numbered listing.
    QString Listing(bool numbered) const;

    // The checked menu against the property layout that an earlier project write left in
    // folder (VQ_MENU_LIB/vq_properties_layout.h): a warning for every property that keeps its
    // name but changes its type, as the write itself reports it; nothing when the folder holds
    // no layout header.
    TFindings SavedLayoutFindings(const QString& folder) const;

    // "Create files" is allowed when the tree holds an item besides its root.
    bool CanCreateFiles() const;

    // The checked menu as the simulator runs it, with the generator options as the written
    // project would get them; an error (see BuildSimMenu) for a menu the board cannot run.
    TSimulatorLoadResult LoadSimulator(const TGeneratorOptions& options) const;

    // "Create files": one generator run over the model. Its outputs replace the last run's.
    // Callers offer it only while CanCreateFiles() holds; a tree of its root alone gives the
    // fixed parts of the files.
    TCreateResult CreateFiles(const TGeneratorOptions& options);

    // Outputs of the last run, the bytes written to disk (Windows-1250, lines ended by CR LF).
    // Before the first run, and for source and header after a "Visual check", they are empty
    // (as the viewers show them; the project writes still take the last run's).
    const QByteArray& MenuItemsC() const { return FSourcesShown ? FMenuItemsC : FNone; }
    const QByteArray& MenuItemsH() const { return FSourcesShown ? FMenuItemsH : FNone; }
    // Whether "Create files" has run on this document, and when (the run's creation time).
    bool HasGenerated() const { return FGenerated; }
    const QDateTime& GeneratedAt() const { return FGeneratedAt; }
    const QByteArray& Properties() const { return FProperties; }
    const QByteArray& SwitchSource() const { return FSwitchSource; }
    // The switch skeleton line by line (switchList).
    const QStringList& SwitchList() const;
    // The destination folder; empty while none is chosen.
    const QString& Destination() const { return FDestination; }
    bool HasDestination() const;
    // The remembered folder at start (as the settings keep it): kept when it still exists,
    // else none is chosen.
    void RestoreDestination(const QString& stored);
    // A folder the user picked. False, and nothing changes, when the pick names no folder.
    bool ChooseDestination(const QString& selected);
    // Whether a "Create files" with "Auto save" as given writes the project folder.
    bool AutoSaves(bool autoSave) const;

    // Writes the project folder into the destination from the last run's outputs (the second
    // sample menu brings its own files). Kept user files that no longer match the menu come
    // back as findings, with their file named. Before any "Create files" the generated files
    // (and a missing vq_properties.c) are left alone rather than written empty; the result
    // says which run's files were written.
    TWriteResult WriteProject(const TProjectOptions& options) const;
    // The same into any folder.
    TWriteResult WriteProjectTo(const QString& folder, const TProjectOptions& options) const;

    // Writes menu_items.c, menu_items.h, vq_properties.c and switch.txt of the last run into
    // folder (created when missing), each as the bytes the project folder gets.
    TWriteResult WriteSources(const QString& folder) const;

    // The stored sample archive of OLED user files, byte for byte, to path.
    static TWriteResult ExportSampleArchive(const QString& path);
    // The stored sample archive of HD44780 character-display user files, byte for byte.
    static TWriteResult ExportLcdSampleArchive(const QString& path);

private:
    TMenuTree FTree;
    TMenuModel FModel; // the tree's items
    bool FSecondSample = false;
    QString FPlainListing; // the tree's plain listing, as the last check left it
    QString FTypedText; // the text of the last check, as typed
    TFindings FTextFindings; // about that text, on its lines
    // The last run's outputs; source and header are shown until the next "Visual check".
    QByteArray FMenuItemsC;
    QByteArray FMenuItemsH;
    QByteArray FProperties;
    QByteArray FPropertiesLayout; // vq_properties_layout.h of the last run
    QByteArray FSwitchSource;
    // Made from the run's outputs when first asked for.
    mutable QStringList FSwitchList;
    mutable bool FSwitchListMade = true;
    QString FDestination;
    bool FSourcesShown = false;
    bool FGenerated = false;
    QDateTime FGeneratedAt;
    static inline const QByteArray FNone;
};
