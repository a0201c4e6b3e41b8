// "check" and "listing": Visual check of a menu file, printed as the editor or the
// generator would see it.
#include "CliCommand.h"

#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"

#include <QCommandLineParser>

namespace {

int RunCheckOrListing(const QStringList& args, bool listing)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(listing
            ? QStringLiteral(
                "Prints the plain or numbered listing of the tree that Visual check builds.")
            : QStringLiteral("Prints the menu text that Visual check leaves in the editor."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const QCommandLineOption enOnly(QStringLiteral("en-only"),
        QStringLiteral("Use only EN alphabet: fold Polish letters to ASCII."));
    parser.addOption(enOnly);
    const QCommandLineOption numbered(QStringLiteral("numbered"),
        QStringLiteral("Print the numbered listing (function numbers and child counts)."));
    if (listing)
        parser.addOption(numbered);

    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;

    QString text;
    QString error;
    if (!ReadMenuInput(parser.positionalArguments().at(0), &text, &error)) {
        PrintError(error);
        return CliError;
    }

    TMenuTree tree;
    const TVisualCheckResult result = VisualCheck(text, parser.isSet(enOnly), tree);
    if (result.emptyMenu) {
        PrintError(kEmptyMenuMessage);
        return CliEmptyMenu;
    }
    PrintOut(listing ? BuildMenuListing(tree, listing && parser.isSet(numbered)) : result.text);
    return CliOk;
}

const TCliRegistration checkCommand(QStringLiteral("check"),
    QStringLiteral("Visual check: print the normalised menu text"),
    [](const QStringList& args) { return RunCheckOrListing(args, false); });

const TCliRegistration listingCommand(QStringLiteral("listing"),
    QStringLiteral("Print the plain or numbered listing of the checked menu"),
    [](const QStringList& args) { return RunCheckOrListing(args, true); });

} // namespace
