/*
 * Keeps the menu's state between the user's actions: the tree and model of the last check, the
 * typed text with its findings, the last generator run's outputs and the destination folder.
 * VisualCheck rebuilds the tree and model and records the typed text; Diagnose and LoadSimulator
 * read that model; CreateFiles stores the outputs that WriteProject, WriteProjectTo and
 * WriteSources later write. Outputs survive a later check or Clear, so a project write still takes
 * the last run's files. WriteSources stages all four files through one opened folder handle and
 * commits them only when every one could be staged.
 */
#include "TMenuDocument.h"

#include "diagnostics/KeptFileChecks.h"
#include "generator/PropertiesLayout.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"
#include "project/BoardProject.h"
#include "project/DestinationFolder.h"
#include "project/FileIo.h"
#include "project/SampleArchive.h"
#include "project/SampleMenus.h"
#include "project/TFolderHandle.h"
#include "project/TStagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TMenuDocument::TMenuDocument()
{
    // Clear sets the lone-root tree and reads its model, so Tree() and Model() agree from the
    // start.
    Clear();
}

void TMenuDocument::Clear()
{
    ResetMenuTree(FTree);
    // The model is read again from the reset tree; the run's outputs and the destination are left
    // as they were.
    FModel = ReadMenuModel(FTree);
    FSecondSample = false;
    FPlainListing.clear();
    // Nothing is left of the checked text, so nothing is left to say about it.
    FTypedText.clear();
    FTextFindings.clear();
}

TCheckResult TMenuDocument::VisualCheck(const QString& editorText, bool enOnly)
{
    TCheckResult result;
    // The typed text and its findings are stored before the tree check, so Diagnose has them even
    // when the menu turns out empty.
    FTypedText = editorText;
    FTextFindings = CheckMenuText(editorText);
    result.findings = FTextFindings;
    // The scope operator calls the free VisualCheck, which fills FTree, rather than this method.
    const TVisualCheckResult check = ::VisualCheck(editorText, enOnly, FTree);
    // On an empty menu the model, plain listing and second-sample flag keep what the previous
    // successful check set.
    if (check.emptyMenu) {
        result.ok = false;
        result.emptyMenu = true;
        result.error = kEmptyMenuMessage;
        return result;
    }
    result.editorText = check.text;
    result.nodeLines = check.nodeLines;
    // The check's text is the tree's plain listing; "Create files" shows it again.
    FPlainListing = check.text;
    // The model is read only after the tree was rebuilt, so its items match the new tree.
    FModel = ReadMenuModel(FTree);
    FSecondSample = IsSecondSampleMenu(FPlainListing);
    // MenuItemsC and MenuItemsH now return the empty FNone until the next CreateFiles.
    FSourcesShown = false;
    return result;
}

bool TMenuDocument::NeedsVisualCheck(const QString& editorText) const
{
    // Line by line: an editor gives the listing back with its own line ends.
    return EditorLineViews(editorText) != EditorLineViews(FPlainListing);
}

TDiagnoseResult TMenuDocument::Diagnose(
    const TDiagnosticsOptions& options, TFindingLines lines) const
{
    // A copy with secondSampleMenu overwritten, so the caller's value never reaches the
    // diagnostics.
    TDiagnosticsOptions menuOptions = options;
    menuOptions.secondSampleMenu = FSecondSample;

    TDiagnoseResult result;
    result.hasItems = CanCreateFiles();
    // The size estimate is filled here even for a tree without items; only the findings are
    // dropped then.
    TFindings itemFindings = DiagnoseMenuItems(FModel.items, menuOptions, &result.size);
    if (!result.hasItems)
        itemFindings.clear();
    // Typed keeps the findings on the typed text's lines for an editor that still shows that text.
    if (lines == TFindingLines::Typed) {
        result.findings
            = FindingsForTypedText(itemFindings, FTextFindings, FTypedText, FPlainListing);
        return result;
    }
    // The editor shows the listing now: what was said about the typed lines names them, and
    // points at the listing line the item went to (none for a line that was dropped).
    const QList<int> listingLines = FTextFindings.isEmpty()
        ? QList<int>()
        : ListingLinesOfTypedText(FTypedText, FPlainListing);
    for (TFinding f : FTextFindings) {
        f.message = QStringLiteral("Typed line %1: ").arg(f.line) + f.message;
        f.line = listingLines.value(f.line - 1);
        result.findings << f;
    }
    result.findings << itemFindings;
    SortFindings(result.findings);
    return result;
}

QString TMenuDocument::Listing(bool numbered) const
{
    return BuildMenuListing(FTree, numbered);
}

TFindings TMenuDocument::SavedLayoutFindings(const QString& folder) const
{
    // The path is folder/kLibraryFolder/kPropertiesLayoutHeader, as the project write leaves it.
    const QString path = QDir(folder).filePath(kLibraryFolder + u'/' + kPropertiesLayoutHeader);
    QFile file(path);
    // A missing or unreadable header gives no findings rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString kept = DecodeWin1250(file.readAll());
    QList<TPropertyLayoutEntry> layout = PropertyLayoutOf(FModel);
    QString error;
    // A copy of layout is passed because layout is also the output; if SecondSampleLayout fails,
    // no findings come back and its error is dropped.
    if (FSecondSample && !SecondSampleLayout(QList(layout), &layout, &error))
        return {};
    return CheckKeptPropertiesLayout(QDir::toNativeSeparators(path), kept, layout);
}

bool TMenuDocument::CanCreateFiles() const
{
    // The root alone counts as 1 node, so a menu needs at least one item.
    return FTree.NodeCount() > 1;
}

TSimulatorLoadResult TMenuDocument::LoadSimulator(const TGeneratorOptions& options) const
{
    TSimulatorLoadResult result;
    // BuildSimMenu fills the menu or the error through the pointers and says which by its return
    // value.
    result.ok = BuildSimMenu(FModel, options, FSecondSample, &result.menu, &result.error);
    return result;
}

TCreateResult TMenuDocument::CreateFiles(const TGeneratorOptions& options)
{
    TCreateResult result;
    result.generated = GenerateMenuSources(FModel, options);
    // The editor gets the plain listing back, which is what NeedsVisualCheck compares against.
    result.editorText = FPlainListing;

    FMenuItemsC = result.generated.source;
    FMenuItemsH = result.generated.header;
    FSourcesShown = true;
    FGenerated = true;
    FGeneratedAt = options.createdOn;
    FProperties = result.generated.properties;
    FPropertiesLayout = result.generated.propertiesLayout;
    FSwitchSource = result.generated.switchList;
    // The line list is made again from the new switch source the next time SwitchList is asked.
    FSwitchList.clear();
    FSwitchListMade = false;
    return result;
}

const QStringList& TMenuDocument::SwitchList() const
{
    // Built once per run and cached; the members are mutable so this const accessor can fill them.
    if (!FSwitchListMade) {
        FSwitchList = GeneratedLines(FSwitchSource);
        FSwitchListMade = true;
    }
    return FSwitchList;
}

bool TMenuDocument::HasDestination() const
{
    return !FDestination.isEmpty();
}

void TMenuDocument::RestoreDestination(const QString& stored)
{
    FDestination = StartDestination(stored);
}

bool TMenuDocument::ChooseDestination(const QString& selected)
{
    // An empty answer means the pick was refused, and FDestination keeps its value.
    const QString accepted = AcceptChosenDestination(selected);
    if (accepted.isEmpty())
        return false;
    FDestination = QDir::toNativeSeparators(accepted);
    return true;
}

bool TMenuDocument::AutoSaves(bool autoSave) const
{
    // Auto save writes only when a destination is set, so an unset folder never takes a write.
    return autoSave && HasDestination();
}

TWriteResult TMenuDocument::WriteProject(const TProjectOptions& options) const
{
    return WriteProjectTo(FDestination, options);
}

TWriteResult TMenuDocument::WriteProjectTo(
    const QString& folder, const TProjectOptions& options) const
{
    TProjectFolderInputs inputs;
    inputs.menuItemsC = FMenuItemsC;
    inputs.menuItemsH = FMenuItemsH;
    inputs.properties = FProperties;
    inputs.propertiesLayout = FPropertiesLayout;
    inputs.secondSample = FSecondSample;
    inputs.generateDocFiles = options.generateDocFiles;
    inputs.useAsteriskDefaults = options.useAsteriskDefaults;
    inputs.boardFiles = options.boardFiles;
    inputs.characterDisplay = IsCharacterDisplayLineHeight(options.lineHeight);
    inputs.displayPreset = options.displayPreset;
    // SwitchList() builds the cached lines first if this run has not yet.
    inputs.switchLines = SwitchList();
    // Before the first CreateFiles this flag makes the writer leave the generated files alone.
    inputs.generated = FGenerated;
    inputs.screens = options.screens;
    const TProjectWriteResult written = WriteProjectFolder(folder, inputs);

    TWriteResult result;
    result.ok = written.ok;
    result.error = written.error;
    result.writtenFiles = written.writtenFiles;
    result.skippedFiles = written.skippedFiles;
    result.keptFiles = written.keptFiles;
    result.newFiles = written.newFiles;
    result.replacedFiles = written.replacedFiles;
    result.backupFiles = written.backupFiles;
    // The run's flag and time come from the document, not from the writer.
    result.generatedFiles = FGenerated;
    result.generatedAt = FGeneratedAt;
    result.libraryFolderMissing = written.libraryFolderMissing;
    result.coreFilesSkipped = written.coreFilesSkipped;
    result.findings = written.findings;
    result.freshCopies = written.freshCopies;
    result.otherDisplayFiles = written.otherDisplayFiles;
    return result;
}

TWriteResult TMenuDocument::WriteSources(const QString& folder) const
{
    TWriteResult result;
    const QFileInfo info(folder);
    // An existing non-folder is refused; a missing folder is created with its parents by mkpath.
    if (info.exists() && !info.isDir()) {
        result.ok = false;
        result.error
            = QStringLiteral("\"%1\" is not a folder.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    if (!info.exists() && !QDir().mkpath(folder)) {
        result.ok = false;
        result.error = QStringLiteral("Cannot create the folder \"%1\".")
                           .arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // Pointers to the members, so the bytes are not copied; this order also orders the names in
    // the error text.
    const QList<QPair<QString, const QByteArray*>> files = {
        { QStringLiteral("menu_items.c"), &FMenuItemsC },
        { QStringLiteral("menu_items.h"), &FMenuItemsH },
        { QStringLiteral("vq_properties.c"), &FProperties },
        { QStringLiteral("switch.txt"), &FSwitchSource },
    };
    QString reason;
    // All four names are looked up in this one opened folder, so the checks and the writes meet
    // the same folder.
    const TFolderHandle handle = TFolderHandle::Open(folder, &reason);
    if (!handle.IsOpen()) {
        result.ok = false;
        result.error = reason;
        return result;
    }
    // The four files are one set: all are written complete first, then put in place, so that
    // a failure leaves the old set and never a new source beside an old header. A name is
    // looked up in the opened folder without following a link.
    TStagedFiles staged;
    QStringList names;
    for (const auto& file : files)
        names << file.first;
    for (const auto& [name, bytes] : files) {
        QString problem;
        // A missing entry is fine and a file only if it is writable; links, folders and other
        // entries stop the write.
        switch (handle.Entry(name)) {
        case TFolderHandle::TEntry::Link:
            problem = QStringLiteral("it is a symbolic link, which is not followed");
            break;
        case TFolderHandle::TEntry::Folder:
            problem = QStringLiteral("a folder of that name is in its place");
            break;
        case TFolderHandle::TEntry::Other:
            problem = QStringLiteral("it is not a regular file");
            break;
        case TFolderHandle::TEntry::File:
            if (!handle.IsWritable(name))
                problem = QStringLiteral("the file is read-only");
            break;
        case TFolderHandle::TEntry::Missing:
            break;
        }
        // Stage runs only when the entry passed; a failed stage that gave no reason gets a general
        // one.
        if (problem.isEmpty() && !staged.Stage(handle, name, *bytes, &problem) && problem.isEmpty())
            problem = QStringLiteral("the file cannot be written");
        if (!problem.isEmpty()) {
            // Staged copies are thrown away, so no file of the set is replaced.
            staged.Discard();
            result.ok = false;
            result.error
                = QStringLiteral("Cannot write \"%1\": %2. Nothing was written: %3 in \"%4\" "
                                 "are as they were before.")
                      .arg(QDir::toNativeSeparators(handle.PathOf(name)), problem,
                          names.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
            return result;
        }
    }
    // Commit fills result.error itself when it fails.
    if (!staged.Commit(&result.error)) {
        result.ok = false;
        return result;
    }
    result.newFiles = staged.NewPaths();
    result.replacedFiles = staged.ReplacedPaths();
    for (const auto& file : files)
        result.writtenFiles << handle.PathOf(file.first);
    return result;
}

TWriteResult TMenuDocument::ExportSampleArchive(const QString& path)
{
    TWriteResult result;
    // The scope operator picks the free function, not this static member of the same name.
    result.ok = ::ExportSampleArchive(path, &result.error);
    if (result.ok)
        result.writtenFiles << path;
    return result;
}

TWriteResult TMenuDocument::ExportLcdSampleArchive(const QString& path)
{
    TWriteResult result;
    result.ok = ::ExportLcdSampleArchive(path, &result.error);
    if (result.ok)
        result.writtenFiles << path;
    return result;
}
