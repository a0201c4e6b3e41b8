// "generate": Visual check and Create files of a menu file, written into a folder.
#include "CliCommand.h"
#include "MenuCommandInput.h"

namespace {

// The long name of -o.
const QString kOutput = QStringLiteral("output");

int RunGenerate(const TCliArgs& args)
{
    // Checked before the menu is read, so a missing or empty -o stops the run at once with the
    // help.
    if (!args.IsSet(kOutput) || args.Value(kOutput).isEmpty())
        return args.ExpectationError(QStringLiteral("an output folder: -o DIR"));
    TMenuCommandInput input;
    TCreateResult created;
    // A result >= 0 is the exit code to return; otherwise input.document holds the created files.
    if (const int exitCode = CreateMenuFiles(args, &input, &created); exitCode >= 0)
        return exitCode;
    // WriteSources takes the folder from -o; with an error here the exit code is CliError, not the
    // findings code.
    const TWriteResult written = input.document.WriteSources(args.Value(kOutput));
    if (!written.ok) {
        PrintError(written.error);
        return CliError;
    }
    return CliOk;
}

} // namespace

// The -o option comes first in the help, then the menu-check options; generate shares the
// generator and diagnostics sets.
TCliCommand GenerateCommand()
{
    return {
        QStringLiteral("generate"),
        QStringLiteral("Visual check and Create files: write the C sources of a menu"),
        QStringLiteral(
            "Visual check, then Create files: writes menu_items.c, menu_items.h, vq_properties.c\n"
            "and switch.txt (Windows-1250, CR LF) into DIR. The banner date is taken from\n"
            "SOURCE_DATE_EPOCH when it is set. Findings about the menu go to stderr; with an\n"
            "error nothing is written and the exit code is 3, unless --allow-errors.\n"
            "The four files are one set: each is written complete before any is put in place, so\n"
            "a failure (a full disk) leaves the old set. A symbolic link at an output name is not\n"
            "followed: the run stops there with nothing written (exit code 2)."),
        { MenuFileArgument() },
        QList<TCliOption> { { { QStringLiteral("o"), kOutput },
            QStringLiteral("Folder to write the files into (created when missing)."),
            QStringLiteral("DIR") } }
            + MenuCheckCliOptions(),
        CliSharesGenerator | CliSharesDiagnostics,
        RunGenerate,
    };
}
