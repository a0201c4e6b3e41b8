// "generate": Visual check and Create files of a menu file, written into a folder.
#include "CliCommand.h"
#include "DiagnosticsCliOptions.h"
#include "GeneratorCliOptions.h"

#include "generator/MenuSources.h"
#include "menu/Win1250.h"
#include "project/SampleMenus.h"
#include "project/FileIo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

bool PrepareFolder(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("\"%1\" is not a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.exists() && !QDir().mkpath(path)) {
        *error = QStringLiteral("Cannot create the folder \"%1\".")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

int RunGenerate(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Visual check, then Create files: writes menu_items.c, menu_items.h, vq_properties.c\n"
        "and switch.txt (Windows-1250, CR LF) into DIR. The banner date is taken from\n"
        "SOURCE_DATE_EPOCH when it is set. Findings about the menu go to stderr; with an\n"
        "error nothing is written and the exit code is 3, unless --allow-errors."));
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
        PrintError(QStringLiteral("Expected an output folder: -o DIR.\n") + parser.helpText());
        return CliError;
    }

    TDiagnosticsOptions options;
    QString error;
    if (!generatorOptions.Read(parser, &options.generator, &error)
        || !diagnosticsOptions.Read(parser, &options, &error)) {
        PrintError(error);
        return CliError;
    }
    const QString input = parser.positionalArguments().at(0);
    TCreateFilesRun run;
    const int exitCode
        = RunCreateFiles(input, generatorOptions.EnOnly(parser), options.generator, &run);
    if (exitCode != CliOk)
        return exitCode;
    const TGeneratorResult& result = run.generated;
    options.secondSampleMenu = IsSecondSampleMenu(run.editorText);
    const int findingsExit = ReportFindings(input,
        FindingsForTypedText(DiagnoseMenuItems(AnalyseMenuItems(run.numberedListing), options),
            run.typedText, run.editorText),
        diagnosticsOptions.Werror(parser), diagnosticsOptions.AllowErrors(parser));
    if (findingsExit != CliOk)
        return findingsExit;

    const QString dir = parser.value(outDir);
    if (!PrepareFolder(dir, &error)) {
        PrintError(error);
        return CliError;
    }
    const QList<QPair<QString, const QStringList*>> files = {
        { QStringLiteral("menu_items.c"), &result.source },
        { QStringLiteral("menu_items.h"), &result.header },
        { QStringLiteral("vq_properties.c"), &result.properties },
        { QStringLiteral("switch.txt"), &result.switchList },
    };
    for (const auto& [name, content] : files) {
        const QByteArray bytes = EncodeWin1250(LinesToText(*content));
        if (!WriteFileAtomically(QDir(dir).filePath(name), bytes, &error)) {
            PrintError(error);
            return CliError;
        }
    }
    return CliOk;
}

const TCliRegistration generateCommand(QStringLiteral("generate"),
    QStringLiteral("Visual check and Create files: write the C sources of a menu"), RunGenerate);

} // namespace
