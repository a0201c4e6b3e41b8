#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Exit codes shared by every command.
enum TCliExit : int {
    CliOk = 0,
    CliEmptyMenu = 1, // the menu text holds no item
    CliError = 2, // unreadable input, unwritable output, bad arguments
    CliFindingErrors = 3, // the menu has errors (or warnings with --werror)
};

// A sub-command of zelmora-cli. args starts with the program name followed by the command.
struct TCliCommand
{
    QString name;
    QString summary;
    std::function<int(const QStringList& args)> run;
};

// Commands register themselves from their own source file through a static TCliRegistration.
QList<TCliCommand>& CliCommands();

struct TCliRegistration
{
    TCliRegistration(
        const QString& name, const QString& summary, std::function<int(const QStringList&)> run)
    {
        CliCommands().append({ name, summary, std::move(run) });
    }
};

// Helpers shared by the commands.
void PrintError(const QString& message);
void PrintOut(const QString& text); // UTF-8 on standard output, unchanged
class QCommandLineParser;

// Parses a command's arguments with --help handled and the number of positional arguments
// checked. Returns -1 when the command goes on, otherwise the exit code to return (after
// the help text or the error has been printed); expectation names the missing arguments.
int ParseCommandArgs(QCommandLineParser& parser, const QStringList& args, int positionalCount,
    const QString& expectation);

// Reads a menu project file, or standard input for "-".
bool ReadMenuInput(const QString& path, QString* text, QString* error);
