// "check" and "listing": Visual check of a menu file, printed as the editor or the
// generator would see it; "check" also reports the findings about the menu.
#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "GeneratorCliOptions.h"

#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "project/SampleMenus.h"

#include <QCommandLineParser>

namespace {

int RunCheckOrListing(const QStringList& args, bool listing)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(listing
            ? QStringLiteral(
                "Prints the plain or numbered listing of the tree that Visual check builds.")
            : QStringLiteral(
                "Prints the menu text that Visual check leaves in the editor. Findings about the\n"
                "menu (limits, clashes, widths, sizes) go to stderr as FILE:LINE: severity:\n"
                "message; the exit code is 3 when one is an error, unless --allow-errors."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const QCommandLineOption enOnly(QStringLiteral("en-only"),
        QStringLiteral("Use only EN alphabet: fold Polish letters to ASCII."));
    const QCommandLineOption numbered(QStringLiteral("numbered"),
        QStringLiteral("Print the numbered listing (function numbers and child counts)."));
    const TGeneratorCliOptions generatorOptions;
    const TDiagnosticsCliOptions diagnosticsOptions(true);
    if (listing) {
        parser.addOptions({ enOnly, numbered });
    } else {
        generatorOptions.AddTo(parser);
        diagnosticsOptions.AddTo(parser);
    }

    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;

    TDiagnosticsOptions options;
    QString error;
    if (!listing
        && (!generatorOptions.Read(parser, &options.generator, &error)
            || !diagnosticsOptions.Read(parser, &options, &error))) {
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
    const TVisualCheckResult result = VisualCheck(text, parser.isSet(enOnly), tree);
    if (result.emptyMenu) {
        PrintError(kEmptyMenuMessage);
        return CliEmptyMenu;
    }
    if (listing) {
        PrintOut(BuildMenuListing(tree, parser.isSet(numbered)));
        return CliOk;
    }
    PrintOut(result.text);
    options.secondSampleMenu = IsSecondSampleMenu(result.text);
    return ReportFindings(input,
        FindingsForTypedText(DiagnoseMenuTree(tree, options), text, result.text),
        diagnosticsOptions.Werror(parser), diagnosticsOptions.AllowErrors(parser));
}

const TCliRegistration checkCommand(QStringLiteral("check"),
    QStringLiteral("Visual check: print the normalised menu text and report findings"),
    [](const QStringList& args) { return RunCheckOrListing(args, false); });

const TCliRegistration listingCommand(QStringLiteral("listing"),
    QStringLiteral("Print the plain or numbered listing of the checked menu"),
    [](const QStringList& args) { return RunCheckOrListing(args, true); });

} // namespace
