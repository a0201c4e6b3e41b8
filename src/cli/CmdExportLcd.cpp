// "export-lcd": saves the sample archive of HD44780 character-display user files, as the
// "LCD" button does.
#include "CliCommand.h"

#include "document/TMenuDocument.h"
#include "project/SampleArchive.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

// Parses its own arguments instead of going through a command table: a result >= 0 from
// ParseCommandArgs is the exit code. An empty PATH is refused with the help, and an existing
// folder gets the archive name appended. Any other PATH is the file written.
int RunExportLcd(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the stored sample archive %1 unchanged to PATH, replacing a file of that name.\n"
        "When PATH is a folder, the archive is written into it under that name.")
                                         .arg(kLcdSampleArchiveFileName));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"), QStringLiteral("File or folder to write to."));
    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one PATH argument"));
        exitCode >= 0)
        return exitCode;
    if (parser.positionalArguments().at(0).isEmpty()) {
        PrintError(QStringLiteral("Expected exactly one PATH argument.\n") + parser.helpText());
        return CliError;
    }

    QString path = parser.positionalArguments().at(0);
    // Only an existing folder gets the name appended; a path that does not exist is taken as the
    // file itself.
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(kLcdSampleArchiveFileName);
    const TWriteResult result = TMenuDocument::ExportLcdSampleArchive(path);
    if (!result.ok) {
        PrintError(result.error);
        return CliError;
    }
    return CliOk;
}
