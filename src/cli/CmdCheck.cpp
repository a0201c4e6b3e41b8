// "check" and "listing": Visual check of a menu file, printed as the editor or the
// generator would see it; "check" also reports the findings about the menu.
#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "MenuCommandInput.h"

namespace {

// Option names these two commands use: --project belongs to check, --numbered to listing.
const QString kNumbered = QStringLiteral("numbered");
const QString kProject = QStringLiteral("project");

int RunCheck(const TCliArgs& args)
{
    TMenuCommandInput input;
    // A result >= 0 is an exit code to return at once; a negative one means the input is read and
    // checked.
    if (const int exitCode = ReadMenuCommandInput(args, {}, &input); exitCode >= 0)
        return exitCode;
    // The menu's own control characters, escaped: they would reach the terminal raw.
    PrintOut(EscapeControlChars(input.check.editorText));
    // Copied so that the saved-layout findings are added without changing input.diagnosis.
    TFindings findings = input.diagnosis.findings;
    if (args.IsSet(kProject))
        findings << input.document.SavedLayoutFindings(args.Value(kProject));
    return input.ReportFindings(findings);
}

int RunListing(const TCliArgs& args)
{
    TMenuDocument document;
    TCheckResult check;
    // Listing skips ReadMenuCommandInput and checks the file directly, with only --en-only; the
    // same >= 0 convention applies.
    if (const int exitCode
        = CheckMenuFile(args.Positional(0), args.IsSet(kEnOnlyOption), {}, document, &check);
        exitCode >= 0)
        return exitCode;
    PrintOut(EscapeControlChars(document.Listing(args.IsSet(kNumbered))));
    return CliOk;
}

} // namespace

// check lists the menu-check options plus --project DIR and shares the generator and diagnostics
// sets.
TCliCommand CheckCommand()
{
    return {
        QStringLiteral("check"),
        QStringLiteral("Visual check: print the normalised menu text and report findings"),
        QStringLiteral(
            "Prints the menu text that Visual check leaves in the editor. Findings about the\n"
            "menu (limits, clashes, widths, sizes) go to stderr as FILE:LINE: severity:\n"
            "message; the exit code is 3 when one is an error, unless --allow-errors."),
        { MenuFileArgument() },
        MenuCheckCliOptions()
            + QList<TCliOption> { { { kProject },
                QStringLiteral("Also compare the menu with the project folder DIR written "
                               "before: a property that keeps its name but changes its "
                               "type loses the value a board saved for it."),
                QStringLiteral("DIR") } },
        CliSharesGenerator | CliSharesDiagnostics,
        RunCheck,
    };
}

// listing lists only --en-only and --numbered and shares no option set.
TCliCommand ListingCommand()
{
    return {
        QStringLiteral("listing"),
        QStringLiteral("Print the plain or numbered listing of the checked menu"),
        QStringLiteral(
            "Prints the plain or numbered listing of the tree that Visual check builds."),
        { MenuFileArgument() },
        { EnOnlyOption(),
            { { kNumbered },
                QStringLiteral(
                    "Print the numbered listing (function numbers and child counts).") } },
        CliSharesNothing,
        RunListing,
    };
}
