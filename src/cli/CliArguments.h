#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// One option of a command: its names (the short one first), the help text, the name of its
// value (empty for a switch) and the value it has when not given.
struct TCliOption
{
    QStringList names;
    QString help;
    QString valueName = {};
    QString defaultValue = {};
};

// One positional argument of a command, as its help lists it.
struct TCliPositional
{
    QString name;
    QString help;
};

// The option sets that more than one command reads; their options are declared once
// (GeneratorCliOptions.h, DiagnosticsCliOptions.h) and listed in each command's table.
enum TCliShared : unsigned {
    CliSharesNothing = 0,
    CliSharesGenerator = 1, // the options of the page "AVR C Generator"
    CliSharesDiagnostics = 2, // the chip, --werror, --allow-errors, --no-asterisk, --no-board-files
};

class TCliArgs;

// A command of zelmora-cli as data: the usage line, the help text, the positional arguments
// and the options (in the order the help lists them); parsing and help are made from it.
struct TCliCommand
{
    QString name;
    QString summary; // its line in the overview of commands
    QString description; // the text at the top of its help
    QList<TCliPositional> positional;
    QList<TCliOption> options;
    unsigned shared = CliSharesNothing; // the TCliShared sets whose options it lists
    int (*run)(const TCliArgs& args) = nullptr;
    // What the error says is expected when the positional arguments do not fit; made from their
    // names when empty ("exactly one FILE argument", "the arguments FILE and DEST").
    QString expectation = {};
};

// The parsed arguments of one command.
class TCliArgs
{
public:
    TCliArgs(const TCliCommand& command, const QCommandLineParser& parser, QString helpText)
        : FCommand(command)
        , FParser(parser)
        , FHelpText(std::move(helpText))
    { }

    bool IsSet(const QString& name) const { return FParser.isSet(name); }
    QString Value(const QString& name) const { return FParser.value(name); }
    QString Positional(int index) const { return FParser.positionalArguments().at(index); }
    bool Shares(TCliShared set) const { return (FCommand.shared & set) != 0; }

    // Prints "Expected ..." and the command's help on stderr and returns the exit code for it:
    // what is expected, or, when empty, the positional arguments of the command.
    int ExpectationError(const QString& expected = {}) const;

private:
    const TCliCommand& FCommand;
    const QCommandLineParser& FParser;
    QString FHelpText;
};

// Parses args (the command's name first) by the command's table and runs it: --help prints the
// help, a parse error or a wrong number of positional arguments prints the error and the help.
// Returns the exit code.
int RunCliCommand(const TCliCommand& command, const QStringList& args);

// The menu file argument of every command that reads a menu.
TCliPositional MenuFileArgument();

// Options that more than one command lists.
inline const QString kEnOnlyOption = QStringLiteral("en-only");
inline const QString kNoAsteriskOption = QStringLiteral("no-asterisk");
inline const QString kNoBoardFilesOption = QStringLiteral("no-board-files");
TCliOption EnOnlyOption();
TCliOption NoAsteriskOption();
TCliOption NoBoardFilesOption();
