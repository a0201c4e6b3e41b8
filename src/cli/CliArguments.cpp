/*
 * Builds a QCommandLineParser from a TCliCommand table and runs the command. Positional arguments
 * and options are registered in table order, and the help text is made once with its usage line
 * renamed. After a parse error or --help the command is never run. A wrong count of positional
 * arguments goes to TCliArgs::ExpectationError, which prints a given expectation, or one made from
 * the positional names, followed by the help. The functions at the end return the shared entries
 * that several command tables list.
 */
#include "CliArguments.h"

#include "CliCommand.h"

#include <QCoreApplication>

namespace {

// The parser's help, its usage line naming the program and the command ("Usage: zelmora-cli
// size [options] FILE") rather than the program's path.
QString CommandHelpText(const QCommandLineParser& parser, const QString& command)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QString program = QCoreApplication::arguments().value(0);
    // Example: help starting "Usage: /usr/bin/zelmora-cli [options]" loses the program path at
    // offset 7 for "zelmora-cli size"; help that does not start so stays unchanged.
    if (text.startsWith(usage + program))
        text.replace(usage.size(), program.size(), QStringLiteral("zelmora-cli ") + command);
    return text;
}

QString Expectation(const TCliCommand& command)
{
    if (!command.expectation.isEmpty())
        return command.expectation;
    // One positional FILE gives "exactly one FILE argument".
    if (command.positional.size() == 1)
        return QStringLiteral("exactly one %1 argument").arg(command.positional.constFirst().name);
    QStringList names;
    for (const TCliPositional& argument : command.positional)
        names << argument.name;
    const QString last = names.takeLast();
    // Two or more names give the last joined by "and", the rest by commas: FILE, DEST gives "the
    // arguments FILE and DEST", A, B, C gives "the arguments A, B and C".
    return QStringLiteral("the arguments %1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

int TCliArgs::ExpectationError(const QString& expected) const
{
    // An empty expected falls back to the command's own expectation.
    PrintError(
        QStringLiteral("Expected %1.\n").arg(expected.isEmpty() ? Expectation(FCommand) : expected)
        + FHelpText);
    return CliError;
}

int RunCliCommand(const TCliCommand& command, const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    parser.addHelpOption();
    for (const TCliPositional& argument : command.positional)
        parser.addPositionalArgument(argument.name, argument.help);
    for (const TCliOption& option : command.options)
        parser.addOption(
            QCommandLineOption(option.names, option.help, option.valueName, option.defaultValue));

    // parse returns false on an unknown option or a missing value instead of exiting, so the error
    // goes through PrintError with exit code CliError.
    const bool parsed = parser.parse(args);
    const QString helpText = CommandHelpText(parser, command.name);
    if (!parsed) {
        PrintError(parser.errorText());
        return CliError;
    }
    // Help is checked before the positional count, so --help works even when arguments are
    // missing.
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(helpText);
        return CliOk;
    }
    // TCliArgs keeps references to command and parser, both alive here until command.run returns.
    const TCliArgs parsedArgs(command, parser, helpText);
    // The count must match exactly; missing and surplus positional arguments both give the
    // expectation error.
    if (parser.positionalArguments().size() != command.positional.size())
        return parsedArgs.ExpectationError();
    return command.run(parsedArgs);
}

TCliPositional MenuFileArgument()
{
    return { QStringLiteral("FILE"),
        QStringLiteral(
            "Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin.") };
}

TCliOption EnOnlyOption()
{
    return { { kEnOnlyOption },
        QStringLiteral("Use only EN alphabet: fold Polish letters to ASCII.") };
}

TCliOption NoAsteriskOption()
{
    return { { kNoAsteriskOption },
        QStringLiteral("Use Asterisk Defaults off: USE_ASTERISK_DEFAULTS set to 0, 5-byte instead "
                       "of 9-byte property records.") };
}

TCliOption NoBoardFilesOption()
{
    return { { kNoBoardFilesOption },
        QStringLiteral("Board files off: no libraries, main.c or Makefile (sizes count the "
                       "project's own files instead); vq_menu_exe.c and vq_menu_display.c from "
                       "the stored starters as they are.") };
}
