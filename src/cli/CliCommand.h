#pragma once

#include <QString>
#include <QStringList>

// Exit codes shared by every command.
enum TCliExit : int {
    CliOk = 0,
    CliEmptyMenu = 1, // the menu text holds no item
    CliError = 2, // unreadable input, unwritable output, bad arguments
    CliFindingErrors = 3, // the menu has errors (or warnings with --werror)
};

// The commands, one function each in its own Cmd*.cpp; main.cpp lists them in one table.
// args starts with the command's name, followed by its arguments.
int RunCheck(const QStringList& args);
int RunListing(const QStringList& args);
int RunGenerate(const QStringList& args);
int RunProject(const QStringList& args);
int RunSample(const QStringList& args);
int RunSimulate(const QStringList& args);
int RunSize(const QStringList& args);
int RunExportLcd(const QStringList& args);
int RunExportOled(const QStringList& args);

// Helpers shared by the commands.
void PrintError(const QString& message);
void PrintOut(const QString& text); // UTF-8 on standard output, unchanged
class QCommandLineParser;

// The parser's help for the command args.first(), its usage line naming the program and the
// command ("Usage: zelmora-cli size [options] FILE") rather than the program's path.
QString CommandHelpText(const QCommandLineParser& parser, const QStringList& args);

// Parses a command's arguments with --help handled and the number of positional arguments
// checked. Returns -1 when the command goes on, otherwise the exit code to return (after
// the help text or the error has been printed); expectation names the missing arguments.
int ParseCommandArgs(QCommandLineParser& parser, const QStringList& args, int positionalCount,
    const QString& expectation);

// Reads a menu project file, or standard input for "-".
bool ReadMenuInput(const QString& path, QString* text, QString* error);
