// "size": the flash, RAM and EEPROM that the firmware of a menu's project needs on a chip.
#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "GeneratorCliOptions.h"

#include "diagnostics/TSizeEstimate.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "project/SampleMenus.h"

#include <QCommandLineParser>

namespace {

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

    TDiagnosticsOptions options;
    QString error;
    if (!generatorOptions.Read(parser, &options.generator, &error)
        || !diagnosticsOptions.Read(parser, &options, &error)) {
        PrintError(error);
        return CliError;
    }
    const QString input = parser.positionalArguments().at(0);
    QString text;
    if (!ReadMenuInput(input, &text, &error)) {
        PrintError(error);
        return CliError;
    }
    TMenuTree tree;
    const TVisualCheckResult result = VisualCheck(text, generatorOptions.EnOnly(parser), tree);
    if (result.emptyMenu) {
        PrintError(kEmptyMenuMessage);
        return CliEmptyMenu;
    }
    options.secondSampleMenu = IsSecondSampleMenu(result.text);
    const TSizeEstimate estimate
        = EstimateSize(AnalyseMenuItems(BuildMenuListing(tree, true)), options);
    PrintOut(options.chip.name + u'\n' + SizeEstimateLines(estimate).join(u'\n') + u'\n');
    TFindings findings;
    CheckSize(estimate, findings);
    return ReportFindings(input, findings, diagnosticsOptions.Werror(parser),
        diagnosticsOptions.AllowErrors(parser));
}

const TCliRegistration sizeCommand(QStringLiteral("size"),
    QStringLiteral("Estimate flash, RAM and EEPROM of the menu's firmware on a chip"), RunSize);

} // namespace
