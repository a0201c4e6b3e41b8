// "generate": Visual check and Create files of a menu file, written into a folder.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include <QCommandLineParser>

int RunGenerate(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Visual check, then Create files: writes menu_items.c, menu_items.h, vq_properties.c\n"
        "and switch.txt (Windows-1250, CR LF) into DIR. The banner date is taken from\n"
        "SOURCE_DATE_EPOCH when it is set. Findings about the menu go to stderr; with an\n"
        "error nothing is written and the exit code is 3, unless --allow-errors.\n"
        "The four files are one set: each is written complete before any is put in place, so\n"
        "a failure (a full disk) leaves the old set. A symbolic link at an output name is not\n"
        "followed: the run stops there with nothing written (exit code 2)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const QCommandLineOption outDir({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Folder to write the files into (created when missing)."),
        QStringLiteral("DIR"));
    parser.addOption(outDir);
    const TGeneratorCliOptions generatorOptions;
    generatorOptions.AddTo(parser);
    const TDiagnosticsCliOptions diagnosticsOptions(true);
    diagnosticsOptions.AddTo(parser);

    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;
    if (!parser.isSet(outDir) || parser.value(outDir).isEmpty()) {
        PrintError(
            QStringLiteral("Expected an output folder: -o DIR.\n") + CommandHelpText(parser, args));
        return CliError;
    }

    TMenuCommandInput input;
    TCreateResult created;
    if (const int exitCode
        = CreateMenuFiles(parser, generatorOptions, diagnosticsOptions, &input, &created);
        exitCode >= 0)
        return exitCode;
    const TWriteResult written = input.document.WriteSources(parser.value(outDir));
    if (!written.ok) {
        PrintError(written.error);
        return CliError;
    }
    return CliOk;
}
