#include "CliArguments.h"
#include "CliCommand.h"

#include "menu/MenuText.h"
#include "project/MenuProjectFile.h"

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

// Every command of zelmora-cli, in the order the usage text lists them.
QList<TCliCommand> Commands()
{
    return { CheckCommand(), ExportLcdCommand(), ExportOledCommand(), GenerateCommand(),
        ListingCommand(), ProjectCommand(), SampleCommand(), SimulateCommand(), SizeCommand() };
}

QString Usage(const QList<TCliCommand>& commands)
{
    QString text = QStringLiteral("Usage: zelmora-cli <command> [options]\n\n"
                                  "Menu generator for AVR menu engines, without a window.\n\n"
                                  "Commands:\n");
    for (const TCliCommand& c : commands)
        text += QStringLiteral("  %1%2\n").arg(c.name, -14).arg(c.summary);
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
    const QList<TCliCommand> commands = Commands();
    if (args.size() < 2 || args.at(1) == QLatin1String("-h")
        || args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("help")) {
        PrintOut(Usage(commands));
        return args.size() < 2 ? CliError : CliOk;
    }
    if (args.at(1) == QLatin1String("-v") || args.at(1) == QLatin1String("--version")) {
        PrintOut(QStringLiteral("zelmora-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return CliOk;
    }
    for (const TCliCommand& c : commands) {
        if (args.at(1) == c.name)
            return RunCliCommand(c, args.mid(1));
    }
    PrintError(QStringLiteral("zelmora-cli: unknown command \"%1\". Run 'zelmora-cli --help'.")
                   .arg(args.at(1)));
    return CliError;
}
