#pragma once

#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "GeneratorCliOptions.h"

#include "document/TMenuDocument.h"
#include "project/DisplayPresets.h"

// What the commands on a menu file start with, done once for all of them on the menu document:
// the options, the menu file read, "Visual check" and the findings about the menu.
struct TMenuCommandInput
{
    QString path; // the menu file as named on the command line, "-" for standard input
    TMenuDocument document; // after the check
    TCheckResult check;
    TDiagnosticsOptions options; // the generator options inside, the banner time set
    TDiagnoseResult diagnosis; // findings on the lines of the menu file, and the size estimate
    bool werror = false;
    bool allowErrors = false;
    // The display the project is written for and the simulator shows: DisplayPresetFor the
    // display fields and --preset.
    int displayPreset = kDefaultDisplayPreset;

    // Prints findings (these or others of the run) and gives the exit code they call for.
    int ReportFindings(const TFindings& findings) const;
};

// The options of the commands that check a menu as "Create files" does (check, generate, size):
// the generator options, then the diagnostics options, --no-asterisk and --no-board-files.
QList<TCliOption> MenuCheckCliOptions();

// How a command treats a menu without items.
struct TMenuCommandNeeds
{
    // "Create files" and the simulator need an item besides the root, as the window's
    // "Create files" button does; the checks accept a tree of its root alone.
    bool items = false;
    int emptyExit = CliEmptyMenu; // the exit code for an empty menu
};

// Reads the menu file named by the first positional argument (standard input for "-") and
// runs "Visual check" on the document. Returns -1 when the command goes on, else the exit code
// after the error has been printed.
int CheckMenuFile(const QString& path, bool enOnly, TMenuCommandNeeds needs,
    TMenuDocument& document, TCheckResult* check);

// The options (generator, and the diagnostics when the command shares them), then CheckMenuFile
// on the FILE argument and, with diagnostics, the diagnosis. Returns -1 when the command goes
// on, else the exit code after the error has been printed.
int ReadMenuCommandInput(const TCliArgs& args, TMenuCommandNeeds needs, TMenuCommandInput* input);

// For the commands that create files: ReadMenuCommandInput with diagnostics on a menu that must
// hold items, the findings reported (an error ends the command unless --allow-errors), then
// "Create files" on the document. Returns -1 when the command goes on, else the exit code.
int CreateMenuFiles(const TCliArgs& args, TMenuCommandInput* input, TCreateResult* created);

// The walk of a key script on the menu of input, recorded as "simulate --record" does (the
// recording's files, names and bytes), on the display the project is written for and with the
// options of args that simulate knows. For the project's screens/ folder.
bool RecordProjectScreens(const TCliArgs& args, const TMenuCommandInput& input,
    const QString& script, QList<QPair<QString, QByteArray>>* files, QString* error);
