#pragma once

#include "diagnostics/TFinding.h"
#include "diagnostics/TSizeEstimate.h"
#include "generator/MenuSources.h"
#include "project/ProjectFolderWriter.h"
#include "simulator/TSimMenu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// What every operation of the menu document answers: whether it did its work, the error
// the user must hear when it did not, and the findings about the menu it came across
// (severity, message, line; see TFinding).
struct TDocumentResult
{
    bool ok = true;
    QString error; // the message for the user when ok is false
    TFindings findings;
};

// "Visual check". Its findings are those about the text as typed (lines that the check drops
// or moves), on the lines of that text.
struct TCheckResult : TDocumentResult
{
    bool emptyMenu = false; // nothing but blanks: tree and text are left as they were
    QString editorText; // the text the editor shows afterwards: the tree's plain listing
    // For each node of the tree in pre-order, the line of the checked text (0-based) it came
    // from; -1 for the main menu node and the BACK and EXIT items the check adds.
    std::vector<int> nodeLines;
};

// Which lines the findings of a diagnosis point at.
enum class TFindingLines {
    // The plain listing, which the editor shows after Visual check. Findings about the typed
    // text name their typed line in the message ("Typed line 3: ...") and point at no line.
    Listing,
    // The text as it was typed (a menu file as read). Findings about items that Visual check
    // added point at no line and say so.
    Typed,
};

// The diagnostics of the checked menu: every finding (limits, clashes, widths, options,
// sizes) and the size estimate on the chosen chip.
struct TDiagnoseResult : TDocumentResult
{
    TSizeEstimate size;
    // The tree holds an item besides its root: the item findings and the estimate are about
    // a menu (else findings are those about the typed text alone).
    bool hasItems = false;
};

// "Create files".
struct TCreateResult : TDocumentResult
{
    TGeneratorResult generated;
    QString editorText; // the plain listing the editor shows after the run
};

// The checked menu made ready for the simulator (see TMenuDocument::LoadSimulator).
struct TSimulatorLoadResult : TDocumentResult
{
    TSimMenu menu;
};

// Writing files: the project folder, the four generated files, or the sample archive.
struct TWriteResult : TDocumentResult
{
    QStringList writtenFiles; // full paths in the order of writing
    // Places that are not regular files inside the destination, each with the reason; they
    // were left alone and the run went on.
    QStringList skippedFiles;
    // Files already there that the project write left as they are (the user's own).
    QStringList keptFiles;
    // The files put in place, each once: where there was none (new), and over an existing file
    // (replaced). Together they are the files written; writtenFiles lists the steps.
    QStringList newFiles;
    QStringList replacedFiles;
    // User files replaced with other content after all (the second sample's properties table):
    // their earlier content kept under the name + ".bak" (full paths); findings say so too.
    QStringList backupFiles;
    // On a failure (ok false) nothing was written: every file is as it was before, and error
    // says so (a failure while files are put in place names those already written).
    // Whether the project write had generated files to write, and the "Create files" run they
    // come from; without one the generated files were left alone.
    bool generatedFiles = false;
    QDateTime generatedAt;
    // The project folder writer ended early without an error (see TProjectWriteResult).
    bool libraryFolderMissing = false;
    bool coreFilesSkipped = false;
    // Kept user files that no longer match the menu were left as they are; findings name
    // them, and the fresh texts were written beside them (full paths).
    QStringList freshCopies;
    // Of those, the board files of this display written beside kept ones of another display.
    QStringList otherDisplayFiles;
};

// The project options that the project folder writer reads.
struct TProjectOptions
{
    bool generateDocFiles = true; // copies of the documentation in VQ_MENU_DOC
    bool useAsteriskDefaults = true; // the "*" defaults line of vq_properties.h set to 1
    bool boardFiles = false; // the board files: libraries, main.c, Makefile
    QString lineHeight; // the generator's line height: a height of one is a character display
    int displayPreset
        = 0; // the display the board files are for (DisplayPresetFor); 0: by the line height
    QList<QPair<QString, QByteArray>> screens; // a recorded walk for screens/; none when empty
};
