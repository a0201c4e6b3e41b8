// "export-oled" and "export-lcd": save a stored sample archive of user files, as the "OLED"
// and "LCD" buttons do.
#include "CliArguments.h"
#include "CliCommand.h"

#include "document/TMenuDocument.h"
#include "project/SampleArchive.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shared by both export commands: archiveName is used only when PATH is a folder, and
// exportArchive does the writing.
int RunExportArchive(const TCliArgs& args, const QString& archiveName,
    TWriteResult (*exportArchive)(const QString& path))
{
    QString path = args.Positional(0);
    // An empty argument still passes the positional count, so it is refused here with "exactly one
    // PATH argument" and the help.
    if (path.isEmpty())
        return args.ExpectationError();
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(archiveName);
    const TWriteResult result = exportArchive(path);
    if (!result.ok) {
        PrintError(result.error);
        return CliError;
    }
    return CliOk;
}

// Makes a table with one PATH argument, no options and no shared sets, the description naming
// archiveName.
TCliCommand ExportCommand(const QString& name, const QString& summary, const QString& archiveName,
    int (*run)(const TCliArgs& args))
{
    return {
        name,
        summary,
        QStringLiteral("Writes the stored sample archive %1 unchanged to PATH, replacing a file of "
                       "that name.\n"
                       "When PATH is a folder, the archive is written into it under that name.")
            .arg(archiveName),
        { { QStringLiteral("PATH"), QStringLiteral("File or folder to write to.") } },
        {},
        CliSharesNothing,
        run,
    };
}

} // namespace

TCliCommand ExportOledCommand()
{
    return ExportCommand(QStringLiteral("export-oled"),
        QStringLiteral("Save the sample archive of OLED user files"), kSampleArchiveFileName,
        [](const TCliArgs& args) {
            return RunExportArchive(
                args, kSampleArchiveFileName, &TMenuDocument::ExportSampleArchive);
        });
}

TCliCommand ExportLcdCommand()
{
    return ExportCommand(QStringLiteral("export-lcd"),
        QStringLiteral("Save the sample archive of LCD (HD44780) user files"),
        kLcdSampleArchiveFileName, [](const TCliArgs& args) {
            return RunExportArchive(
                args, kLcdSampleArchiveFileName, &TMenuDocument::ExportLcdSampleArchive);
        });
}
