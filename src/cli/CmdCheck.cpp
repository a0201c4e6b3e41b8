// "check" and "listing": Visual check of a menu file, printed as the editor or the
// generator would see it; "check" also reports the findings about the menu.
#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "MenuCommandInput.h"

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
    const QCommandLineOption project(QStringLiteral("project"),
        QStringLiteral("Also compare the menu with the project folder DIR written before: a "
                       "property that keeps its name but changes its type loses the value a "
                       "board saved for it."),
        QStringLiteral("DIR"));
    const TGeneratorCliOptions generatorOptions;
    const TDiagnosticsCliOptions diagnosticsOptions(true);
    if (listing) {
        parser.addOptions({ enOnly, numbered });
    } else {
        generatorOptions.AddTo(parser);
        diagnosticsOptions.AddTo(parser);
        parser.addOption(project);
    }

    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;

    if (listing) {
        TMenuDocument document;
        TCheckResult check;
        if (const int exitCode = CheckMenuFile(
                parser.positionalArguments().at(0), parser.isSet(enOnly), {}, document, &check);
            exitCode >= 0)
            return exitCode;
        PrintOut(EscapeControlChars(document.Listing(parser.isSet(numbered))));
        return CliOk;
    }
    TMenuCommandInput input;
    if (const int exitCode
        = ReadMenuCommandInput(parser, generatorOptions, &diagnosticsOptions, {}, &input);
        exitCode >= 0)
        return exitCode;
    // The menu's own control characters, escaped: they would reach the terminal raw.
    PrintOut(EscapeControlChars(input.check.editorText));
    TFindings findings = input.diagnosis.findings;
    if (parser.isSet(project))
        findings << input.document.SavedLayoutFindings(parser.value(project));
    return input.ReportFindings(findings);
}

} // namespace

int RunCheck(const QStringList& args)
{
    return RunCheckOrListing(args, false);
}

int RunListing(const QStringList& args)
{
    return RunCheckOrListing(args, true);
}
