#include "CliCommand.h"

#include "menu/MenuText.h"
#include "project/MenuProjectFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

void PrintError(const QString& message)
{
    // One write of the whole message and its line end: a long menu's findings are thousands
    // of lines.
    QByteArray bytes = message.toUtf8();
    bytes += '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void PrintOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString CommandHelpText(const QCommandLineParser& parser, const QStringList& args)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QString program = QCoreApplication::arguments().value(0);
    if (!args.isEmpty() && text.startsWith(usage + program))
        text.replace(usage.size(), program.size(), QStringLiteral("zelmora-cli ") + args.first());
    return text;
}

int ParseCommandArgs(QCommandLineParser& parser, const QStringList& args, int positionalCount,
    const QString& expectation)
{
    if (!parser.parse(args)) {
        PrintError(parser.errorText());
        return CliError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(CommandHelpText(parser, args));
        return CliOk;
    }
    if (parser.positionalArguments().size() != positionalCount) {
        PrintError(
            QStringLiteral("Expected %1.\n").arg(expectation) + CommandHelpText(parser, args));
        return CliError;
    }
    return -1;
}

namespace {

bool ReadMenuSource(const QString& path, QString* text, QString* error)
{
    if (path == QLatin1String("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read standard input: %1").arg(in.errorString());
            return false;
        }
        return ReadMenuProjectDevice(in, QStringLiteral("standard input"), text, error);
    }
    return ReadMenuProjectFile(path, text, error);
}

} // namespace

bool ReadMenuInput(const QString& path, QString* text, QString* error)
{
    if (!ReadMenuSource(path, text, error))
        return false;
    *text = EditorPlainText(*text); // as the window's editor would hold it
    return true;
}

namespace {

struct TCliCommand
{
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args);
};

// Every command of zelmora-cli, in the order the usage text lists them.
const TCliCommand kCommands[] = {
    { "check", "Visual check: print the normalised menu text and report findings", RunCheck },
    { "export-lcd", "Save the sample archive of LCD (HD44780) user files", RunExportLcd },
    { "export-oled", "Save the sample archive of OLED user files", RunExportOled },
    { "generate", "Visual check and Create files: write the C sources of a menu", RunGenerate },
    { "listing", "Print the plain or numbered listing of the checked menu", RunListing },
    { "project", "Create files and write the project folder (as Auto save does)", RunProject },
    { "sample", "Print sample menu 1 or 2 as a menu project file", RunSample },
    { "simulate", "Run the menu on the simulated board with a key script", RunSimulate },
    { "size", "Estimate flash, RAM and EEPROM of the menu's firmware on a chip", RunSize },
};

QString Usage()
{
    QString text = QStringLiteral("Usage: zelmora-cli <command> [options]\n\n"
                                  "Menu generator for AVR menu engines, without a window.\n\n"
                                  "Commands:\n");
    for (const TCliCommand& c : kCommands) {
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(c.name), -14)
                    .arg(QLatin1String(c.summary));
    }
    text += QStringLiteral("\nRun 'zelmora-cli <command> --help' for the options of a command.\n"
                           "Options:\n  -h, --help     Displays this help.\n"
                           "  -v, --version  Displays version information.\n");
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // Byte-exact standard streams, as elsewhere: in the C library's text mode every LF written
    // would get a CR before it ("sample" already writes CR LF) and CRs read would be dropped.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelmora-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));

    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.at(1) == QLatin1String("-h")
        || args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("help")) {
        PrintOut(Usage());
        return args.size() < 2 ? CliError : CliOk;
    }
    if (args.at(1) == QLatin1String("-v") || args.at(1) == QLatin1String("--version")) {
        PrintOut(QStringLiteral("zelmora-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return CliOk;
    }
    for (const TCliCommand& c : kCommands) {
        if (args.at(1) == QLatin1String(c.name))
            return c.run(args.mid(1));
    }
    PrintError(QStringLiteral("zelmora-cli: unknown command \"%1\". Run 'zelmora-cli --help'.")
                   .arg(args.at(1)));
    return CliError;
}
