// "generate": Visual check and Create files of a menu file, written into a folder.
#include "CliCommand.h"

#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/Win1250.h"
#include "project/FileIo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// The banner time: SOURCE_DATE_EPOCH (seconds since 1970, UTC) when set, so that a build
// that generates its menu gets the same bytes every time; else now.
bool BannerTime(QDateTime* createdOn, QString* error)
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) {
        *createdOn = QDateTime::currentDateTime();
        return true;
    }
    bool ok = false;
    const qint64 seconds = epoch.trimmed().toLongLong(&ok);
    if (!ok || seconds < 0) {
        *error = QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds, not \"%1\".")
                     .arg(QString::fromLocal8Bit(epoch));
        return false;
    }
    *createdOn = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
    return true;
}

bool PrepareFolder(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("\"%1\" is not a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.exists() && !QDir().mkpath(path)) {
        *error = QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(path));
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
        "SOURCE_DATE_EPOCH when it is set."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const QCommandLineOption outDir({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Folder to write the files into (created when missing)."), QStringLiteral("DIR"));
    const QCommandLineOption noProgmem(QStringLiteral("no-progmem"),
        QStringLiteral("AVR PROGMEM off: declarations without PROGMEM."));
    const QCommandLineOption lines(QStringLiteral("lines"),
        QStringLiteral("Menu lines count (MENU_LINES_COUNT), default 1."), QStringLiteral("TEXT"));
    const QCommandLineOption firstLine(QStringLiteral("first-line"),
        QStringLiteral("First line pos (FIRST_LINE_POS), default 1."), QStringLiteral("TEXT"));
    const QCommandLineOption lineHeight(QStringLiteral("line-height"),
        QStringLiteral("Line height (LINE_HEIGHT), default 1."), QStringLiteral("TEXT"));
    const QCommandLineOption mainName(QStringLiteral("main-name"),
        QStringLiteral("Main MENU name (main_menu_string), default MENU."), QStringLiteral("TEXT"));
    const QCommandLineOption enOnly(QStringLiteral("en-only"),
        QStringLiteral("Use only EN alphabet: fold Polish letters to ASCII."));
    parser.addOptions({ outDir, noProgmem, lines, firstLine, lineHeight, mainName, enOnly });

    if (!parser.parse(args)) {
        PrintError(parser.errorText());
        return CliError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(parser.helpText());
        return CliOk;
    }
    if (parser.positionalArguments().size() != 1) {
        PrintError(QStringLiteral("Expected exactly one FILE argument.\n") + parser.helpText());
        return CliError;
    }
    if (!parser.isSet(outDir) || parser.value(outDir).isEmpty()) {
        PrintError(QStringLiteral("Expected an output folder: -o DIR.\n") + parser.helpText());
        return CliError;
    }

    TGeneratorOptions options;
    if (parser.isSet(noProgmem))
        options.progmemText.clear();
    if (parser.isSet(lines))
        options.menuLinesCount = parser.value(lines);
    if (parser.isSet(firstLine))
        options.firstLinePos = parser.value(firstLine);
    if (parser.isSet(lineHeight))
        options.lineHeight = parser.value(lineHeight);
    if (parser.isSet(mainName))
        options.mainMenuName = parser.value(mainName);

    QString error;
    if (!BannerTime(&options.createdOn, &error)) {
        PrintError(error);
        return CliError;
    }
    QString text;
    if (!ReadMenuInput(parser.positionalArguments().at(0), &text, &error)) {
        PrintError(error);
        return CliError;
    }

    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(text, parser.isSet(enOnly), tree);
    // "Create files" is only offered once the tree holds an item besides its root.
    if (check.emptyMenu || tree.NodeCount() <= 1) {
        PrintError(kEmptyMenuMessage);
        return CliEmptyMenu;
    }
    const TGeneratorResult result = GenerateMenuSources(BuildMenuListing(tree, true), options);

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
    QStringLiteral("Visual check and Create files: write the C sources of a menu"),
    RunGenerate);

} // namespace
