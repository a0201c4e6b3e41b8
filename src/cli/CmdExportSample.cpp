// "export-oled" and "export-lcd": save a stored sample archive of user files, as the "OLED"
// and "LCD" buttons do.
#include "CliCommand.h"

#include "document/TMenuDocument.h"
#include "project/SampleArchive.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

int RunExportArchive(const QStringList& args, const QString& archiveName,
    TWriteResult (*exportArchive)(const QString& path))
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the stored sample archive %1 unchanged to PATH, replacing a file of that name.\n"
        "When PATH is a folder, the archive is written into it under that name.")
                                         .arg(archiveName));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"), QStringLiteral("File or folder to write to."));
    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one PATH argument"));
        exitCode >= 0)
        return exitCode;
    if (parser.positionalArguments().at(0).isEmpty()) {
        PrintError(QStringLiteral("Expected exactly one PATH argument.\n")
            + CommandHelpText(parser, args));
        return CliError;
    }

    QString path = parser.positionalArguments().at(0);
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(archiveName);
    const TWriteResult result = exportArchive(path);
    if (!result.ok) {
        PrintError(result.error);
        return CliError;
    }
    return CliOk;
}

} // namespace

int RunExportOled(const QStringList& args)
{
    return RunExportArchive(args, kSampleArchiveFileName, &TMenuDocument::ExportSampleArchive);
}

int RunExportLcd(const QStringList& args)
{
    return RunExportArchive(
        args, kLcdSampleArchiveFileName, &TMenuDocument::ExportLcdSampleArchive);
}
