// "size": the flash, RAM and EEPROM that the firmware of a menu's project needs on a chip.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include <QCommandLineParser>

int RunSize(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Estimates what the written project of the menu needs on the chip (engine, node table,\n"
        "titles, property tables, starter files and libraries): flash, RAM and EEPROM, each as\n"
        "used / available. Exit code 3 when one does not fit, unless --allow-errors."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const TGeneratorCliOptions generatorOptions;
    generatorOptions.AddTo(parser);
    const TDiagnosticsCliOptions diagnosticsOptions(true);
    diagnosticsOptions.AddTo(parser);
    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;

    TMenuCommandInput input;
    if (const int exitCode
        = ReadMenuCommandInput(parser, generatorOptions, &diagnosticsOptions, {}, &input);
        exitCode >= 0)
        return exitCode;
    const TSizeEstimate& estimate = input.diagnosis.size;
    PrintOut(input.options.chip.name + u'\n' + SizeEstimateLines(estimate).join(u'\n') + u'\n');
    TFindings findings;
    CheckSize(estimate, findings);
    return input.ReportFindings(findings);
}
