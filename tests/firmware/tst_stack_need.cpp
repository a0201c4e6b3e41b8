// The stack the board firmware needs against the figure the size estimate keeps. Each menu is
// written with zelmora-cli project, built with the folder's own Makefile and run in the board
// runner, which watches the stack pointer after every instruction, on a walk that opens every
// submenu and every property editor (turning slowly and fast, to both limits) and leaves
// every level through its last item. The runner's figure (the main program's deepest stack
// plus the most an interrupt added) must not exceed BoardStackBytes() for the chip and the
// display: when the board files grow, this test fails and names the new figure to keep.
//
// ZELMORA_STACK_KEEP=1 keeps the project folders, each with its walk (stack.walk), and prints
// their place.
#include "BoardTestSupport.h"

#include "diagnostics/TChip.h"
#include "diagnostics/TSizeEstimate.h"
#include "menu/Win1250.h"
#include "project/SampleMenus.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <vector>

namespace {

// One menu item as the walk needs it: what a press on it starts.
struct TWalkItem
{
    bool property = false;
    QString type; // the property's type word, empty for on/off
    std::vector<TWalkItem> children;
};

int Depth(const QString& line)
{
    int depth = 0;
    while (depth < line.size() && line.at(depth) == u'-')
        ++depth;
    return depth;
}

// The items of one level from line *at on; deeper lines become the children of the item
// before them.
std::vector<TWalkItem> ReadLevel(const QStringList& lines, int* at, int depth)
{
    std::vector<TWalkItem> level;
    while (*at < lines.size()) {
        const QString line = lines.at(*at).trimmed();
        const int lineDepth = Depth(line);
        if (line.isEmpty()) {
            ++*at;
        } else if (lineDepth < depth) {
            break;
        } else if (lineDepth > depth) {
            if (level.empty())
                ++*at; // a line too deep for any item: the menu drops it as well
            else
                level.back().children = ReadLevel(lines, at, depth + 1);
        } else {
            TWalkItem item;
            item.property = line.contains(QStringLiteral("[1]"));
            const qsizetype star = line.indexOf(u'*');
            if (item.property && star >= 0)
                item.type = line.mid(star + 1).section(u'[', 0, 0).trimmed().toUpper();
            level.push_back(item);
            ++*at;
        }
    }
    return level;
}

// Keys that put the cursor on item index of the level shown: to the first item (the cursor
// stops there), then down.
void MoveTo(QStringList& walk, int index)
{
    walk << QStringLiteral("left 40");
    if (index > 0)
        walk << QStringLiteral("right %1").arg(index);
}

// The keys of one value inside an editor: a slow turn, a fast turn up and a fast turn down to
// the limits (the editors accelerate on fast turns), then the cursor back on the item and a
// press, which confirms the value. Where the item has no editor the turns move the menu's
// cursor, which then comes back to the item, so the walk keeps its place either way.
void EditValue(QStringList& walk, int index)
{
    walk << QStringLiteral("right 3") << QStringLiteral("right 30 150")
         << QStringLiteral("left 60 150");
    MoveTo(walk, index);
    walk << QStringLiteral("press");
}

// Values a property editor asks for in turn: one octet at a time for an IP address, one
// channel at a time for a colour.
int EditedValues(const QString& type)
{
    if (type == QLatin1String("IP"))
        return 4;
    if (type == QLatin1String("RGB"))
        return 3;
    if (type == QLatin1String("BYTE") || type == QLatin1String("INT"))
        return 1;
    return 0; // on/off toggles with the press; a text is shown and left with a press
}

void WalkLevel(QStringList& walk, const std::vector<TWalkItem>& level)
{
    const int last = int(level.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const TWalkItem& item = level[std::size_t(i)];
        MoveTo(walk, i);
        walk << QStringLiteral("press");
        if (!item.children.empty()) {
            WalkLevel(walk, item.children);
        } else if (item.property) {
            const int values = EditedValues(item.type);
            for (int v = 0; v < values; ++v)
                EditValue(walk, i);
            if (item.type == QLatin1String("STR"))
                walk << QStringLiteral("press");
        }
    }
    // The level's last item leaves it (BACK, or EXIT on the top level).
    MoveTo(walk, last);
    walk << QStringLiteral("press");
}

// The board runner's script for the menu: start, open the menu, walk it, close it and open it
// again. The screens "closed" and "reopened" show whether the walk kept its place: a walk that
// lost it (an editor that wants other keys) leaves the menu open at the end.
QByteArray WalkScript(const QStringList& menu)
{
    int at = 0;
    const std::vector<TWalkItem> top = ReadLevel(menu, &at, 0);
    QStringList walk { QStringLiteral("wait 1500"), QStringLiteral("press") };
    WalkLevel(walk, top);
    walk << QStringLiteral("wait 200") << QStringLiteral("screen closed") << QStringLiteral("press")
         << QStringLiteral("wait 500") << QStringLiteral("screen reopened");
    return walk.join(u'\n').toLatin1() + '\n';
}

// Nothing lit: the OLED's '.' pixels, the LCD's blanks.
bool IsBlank(const QString& picture)
{
    for (const QChar c : picture) {
        if (c != u'.' && c != u' ' && c != u'\n')
            return false;
    }
    return true;
}

QStringList LabSupplyMenu()
{
    QFile file(QStringLiteral(ZELMORA_TESTS_DIR "/menus/lab_supply.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeWin1250(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A property of every type, so that each editor of the board files is walked, the address
// and colour editors included, which neither of the other two menus has.
QStringList EveryTypeMenu()
{
    return { QStringLiteral("TYPES"), QStringLiteral("-ON OFF * [1]"),
        QStringLiteral("-LEVEL *BYTE [1]"), QStringLiteral("-OFFSET *INT [1]"),
        QStringLiteral("-ADDRESS *IP [1]"), QStringLiteral("-COLOUR *RGB [1]"),
        QStringLiteral("-NAME *STR [1]"), QStringLiteral("-BACK"), QStringLiteral("EXIT") };
}

// "... stack need 165 (main 142, interrupts 23), deepest 156" -> 165, -1 without it.
int StackNeed(const QString& runnerErr, QString* detail)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("stack need (\\d+) \\(([^)]*)\\)")).match(runnerErr);
    if (!match.hasMatch())
        return -1;
    *detail = match.captured(2);
    return match.captured(1).toInt();
}

} // namespace

class TstStackNeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walkScript();
    void stackNeed_data();
    void stackNeed();
    void cleanupTestCase();

private:
    TBoardTools FTools;
    QTemporaryDir FWork;
    std::map<QString, QString> FProjects; // built project folder per menu and preset
    std::map<QString, int> FDeepest; // the largest need measured per chip and display
};

void TstStackNeed::initTestCase()
{
    QString error;
    QVERIFY2(FindBoardTools(&FTools, &error), qPrintable(error));
    QVERIFY(FWork.isValid());
    if (qEnvironmentVariableIntValue("ZELMORA_STACK_KEEP") == 1) {
        FWork.setAutoRemove(false);
        qInfo("project folders in %s", qPrintable(FWork.path()));
    }
    QVERIFY2(!LabSupplyMenu().isEmpty(), "tests/firmware/menus/lab_supply.txt not readable");
}

// The walk visits every item: each level's items in turn, into every submenu, an editor's
// keys for each value of a property, and out through each level's last item.
void TstStackNeed::walkScript()
{
    const QStringList menu
        = { QStringLiteral("A"), QStringLiteral("-IP *IP [1]"), QStringLiteral("-ON * [1]"),
              QStringLiteral("-BACK"), QStringLiteral("B *INT [1]"), QStringLiteral("EXIT") };
    const QStringList walk = QString::fromLatin1(WalkScript(menu)).split(u'\n');
    // Into A, through its IP item (four values) and its on/off item, out by its BACK.
    const QStringList expected = { "wait 1500", "press", "left 40", "press", "left 40", "press",
        "right 3", "right 30 150", "left 60 150", "left 40", "press", "right 3", "right 30 150",
        "left 60 150", "left 40", "press", "right 3", "right 30 150", "left 60 150", "left 40",
        "press", "right 3", "right 30 150", "left 60 150", "left 40", "press", "left 40", "right 1",
        "press", "left 40", "right 2", "press", "left 40", "right 1", "press", "right 3",
        "right 30 150", "left 60 150", "left 40", "right 1", "press", "left 40", "right 2", "press",
        "wait 200", "screen closed", "press", "wait 500", "screen reopened", "" };
    QCOMPARE(walk, expected);
}

void TstStackNeed::stackNeed_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("mcu");
    for (const char* menu : { "second sample", "lab supply", "every type" }) {
        for (const char* preset : { "OLED 128x64", "LCD 2x16" }) {
            for (const char* mcu : { "atmega328p", "atmega2560" })
                QTest::addRow("%s, %s, %s", menu, preset, mcu) << menu << preset << mcu;
        }
    }
}

void TstStackNeed::stackNeed()
{
    QFETCH(QString, menuName);
    QFETCH(QString, preset);
    QFETCH(QString, mcu);
    const bool lcd = preset.startsWith(QStringLiteral("LCD"));
    const QStringList menu = menuName == QLatin1String("lab supply") ? LabSupplyMenu()
        : menuName == QLatin1String("every type")                    ? EveryTypeMenu()
                                                                     : SecondSampleMenuLines();

    const QString key = menuName + u'/' + preset;
    if (FProjects.find(key) == FProjects.end()) {
        const QString root = FWork.filePath(QString(key).replace(u' ', u'_').replace(u'/', u'-'));
        QString error;
        QVERIFY2(WriteBoardProject(FTools.cli, root, menu,
                     { QStringLiteral("--preset"), preset, QStringLiteral("--no-doc") }, &error),
            qPrintable(error));
        FProjects[key] = root;
    }
    const QString root = FProjects[key];
    const TProcessResult build
        = RunProgram(FTools.make, { QStringLiteral("-s"), QStringLiteral("MCU=") + mcu }, root);
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));

    const QString elf = root
        + QStringLiteral("/build/%1-%2/firmware.elf")
              .arg(mcu, lcd ? QStringLiteral("lcd") : QStringLiteral("oled"));
    QStringList args { QStringLiteral("-m"), mcu, QStringLiteral("-d"),
        lcd ? QStringLiteral("lcd") : QStringLiteral("oled") };
    if (lcd)
        args << QStringLiteral("-l") << QStringLiteral("16x2");
    // The walk is kept beside the build, to replay it by hand:
    // zelmora-board-run [-m MCU -d lcd -l 16x2] build/.../firmware.elf < stack.walk
    const QByteArray walk = WalkScript(menu);
    QFile walkFile(root + QStringLiteral("/stack.walk"));
    QVERIFY(walkFile.open(QIODevice::WriteOnly) && walkFile.write(walk) == walk.size());
    walkFile.close();
    const TProcessResult run = RunProgram(FTools.runner, args << elf, root, walk);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));

    QMap<QString, QString> screens;
    for (const auto& [name, picture] : RunnerScreens(run.out))
        screens[name] = picture;
    QVERIFY2(screens.contains(QStringLiteral("closed"))
            && IsBlank(screens[QStringLiteral("closed")])
            && screens.contains(QStringLiteral("reopened"))
            && !IsBlank(screens[QStringLiteral("reopened")]),
        qPrintable(QStringLiteral("the walk lost its place in the menu (the menu is not closed "
                                  "at its end): the editors want other keys than EditValue() "
                                  "gives\n%1")
                       .arg(screens.value(QStringLiteral("closed")))));

    QString detail;
    const int need = StackNeed(run.err, &detail);
    QVERIFY2(need > 0, qPrintable(run.err));
    TChip chip;
    QVERIFY(FindChip(mcu, &chip));
    const int kept = BoardStackBytes(chip, lcd);
    const QString figure = mcu + (lcd ? QStringLiteral(", LCD") : QStringLiteral(", OLED"));
    FDeepest[figure] = std::max(FDeepest[figure], need);
    qInfo("%s: stack need %d bytes (%s), the estimate keeps %d", qPrintable(figure), need,
        qPrintable(detail), kept);
    QVERIFY2(need <= kept,
        qPrintable(QStringLiteral("the firmware needs %1 bytes of stack on the %2, the size "
                                  "estimate keeps %3: raise the figure in kBoardStacks")
                       .arg(need)
                       .arg(figure)
                       .arg(kept)));
}

void TstStackNeed::cleanupTestCase()
{
    for (const auto& [figure, need] : FDeepest)
        qInfo("deepest stack need on the %s: %d bytes", qPrintable(figure), need);
}

QTEST_GUILESS_MAIN(TstStackNeed)
#include "tst_stack_need.moc"
