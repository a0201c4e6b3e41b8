// The board-ready project: the folder that "zelmora-cli project" writes builds with its own
// Makefile, unchanged, for atmega328p and atmega2560, and the firmware runs in simavr with
// the display simulated at its pins (an SSD1306 on the I2C bus, an HD44780 at the port pins)
// and the encoder turned and pressed through pin changes.
#include "BoardTestSupport.h"

#include "project/SampleMenus.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTests = QStringLiteral(ZELMORA_TESTS_DIR);

// A menu with every property type, Polish titles, functions and levels down to depth 4.
QStringList RandomMenu(quint32 seed)
{
    QRandomGenerator random(seed);
    const QStringList words
        = { QStringLiteral("ŻÓŁW"), QStringLiteral("ŚWIATŁO"), QStringLiteral("GĘŚ"),
              QStringLiteral("PIN"), QStringLiteral("ZAPIS"), QStringLiteral("CZAS"),
              QStringLiteral("ŹRÓDŁO"), QStringLiteral("MOC"), QStringLiteral("ĆMA"),
              QStringLiteral("SIEĆ"), QStringLiteral("TRYB"), QStringLiteral("ŃANDU") };
    const QStringList markers = { QStringLiteral(" *BYTE [1]"), QStringLiteral(" *INT [1]"),
        QStringLiteral(" *STR [1]"), QStringLiteral(" *IP [1]"), QStringLiteral(" *RGB [1]"),
        QStringLiteral(" * [1]"), QStringLiteral(" [1]"), QStringLiteral(" [2]"), QString() };
    QStringList lines;
    int depth = 0;
    const int count = 12 + int(random.bounded(20));
    for (int i = 0; i < count; ++i) {
        QString title = words.at(random.bounded(words.size()));
        if (random.bounded(2))
            title += u' ' + words.at(random.bounded(words.size()));
        title += QString::number(i);
        // A plain line may open a level; every level gets an entry.
        const QString marker = i == 0 ? QString() : markers.at(random.bounded(markers.size()));
        lines << QString(depth, u'-') + title + marker;
        if (marker.isEmpty() && depth < 4)
            ++depth;
        else if (depth > 0 && random.bounded(3) == 0)
            depth = int(random.bounded(depth + 1));
    }
    return lines;
}

QStringList ScreenNames(const QString& walk)
{
    QStringList names;
    for (const QString& line : walk.split(u'\n')) {
        const QString text = line.section(u'#', 0, 0).simplified();
        if (text.startsWith(QStringLiteral("screen ")))
            names << text.section(u' ', 1, 1);
    }
    return names;
}

// The runner's output as screen name -> picture lines.
QMap<QString, QString> Screens(const QString& output)
{
    QMap<QString, QString> screens;
    for (const auto& [name, picture] : RunnerScreens(output))
        screens.insert(name, picture);
    return screens;
}

} // namespace

class TstBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void makeBuildsTheWrittenFolder_data();
    void makeBuildsTheWrittenFolder();
    void walkThroughTheMenu_data();
    void walkThroughTheMenu();
    void fastTurnsLoseNoStep();
    void bouncingContactsCountOnce();
    void makeTargets_data();
    void makeTargets();
    void stepsPerDetent_data();
    void stepsPerDetent();
    void longPressAndIdleTimeout_data();
    void longPressAndIdleTimeout();
    void editorTakesBiggerStepsOnFastTurns();
    void makeKeepsTheWrittenDisplay_data();
    void makeKeepsTheWrittenDisplay();

private:
    // The project folder of the menu for the display preset, written with zelmora-cli project
    // on first use and shared by every row that asks for the same menu and preset (none of
    // them changes its sources); its path, or empty with an error text.
    QString Project(const QStringList& menu, const QString& preset, QString* error);
    // The firmware for the chip built in that folder: plain make for the Makefile's own chip,
    // MCU= for another, run once a folder and chip; what make reported the first time.
    const TProcessResult& Built(const QString& root, const QString& mcu);
    // A project folder of its own below dir, for rows that build it with other settings or
    // need it unbuilt; its path, or empty with an error text.
    QString WriteProject(
        const QTemporaryDir& dir, const QStringList& menu, const QString& preset, QString* error);
    TProcessResult Make(const QString& root, const QStringList& args);

    QString FCli;
    QString FMake;
    QString FRunner;
    QTemporaryDir FDir;
    QMap<QString, QString> FProjects; // menu and preset -> folder
    QMap<QString, TProcessResult> FBuilds; // folder and chip -> make's result
    QMap<QString, QString> FUnbuilt; // the folder of the make -n rows, per display preset
};

void TstBoard::initTestCase()
{
    TBoardTools tools;
    QString error;
    QVERIFY2(FindBoardTools(&tools, &error), qPrintable(error));
    FCli = tools.cli;
    FMake = tools.make;
    FRunner = tools.runner;
}

QString TstBoard::Project(const QStringList& menu, const QString& preset, QString* error)
{
    const QString key = preset + u'\n' + menu.join(u'\n');
    if (FProjects.contains(key))
        return FProjects.value(key);
    if (!FDir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return {};
    }
    const QString root = FDir.filePath(QStringLiteral("project-%1").arg(FProjects.size()));
    if (!WriteBoardProject(FCli, root, menu, { QStringLiteral("--preset"), preset }, error))
        return {};
    FProjects.insert(key, root);
    return root;
}

const TProcessResult& TstBoard::Built(const QString& root, const QString& mcu)
{
    const QString key = root + u'\n' + mcu;
    if (!FBuilds.contains(key)) {
        const QStringList args = mcu == QStringLiteral("atmega328p")
            ? QStringList()
            : QStringList { QStringLiteral("MCU=") + mcu };
        FBuilds.insert(key, Make(root, args));
    }
    return FBuilds[key];
}

QString TstBoard::WriteProject(
    const QTemporaryDir& dir, const QStringList& menu, const QString& preset, QString* error)
{
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return {};
    }
    const QString root = dir.filePath(QStringLiteral("project"));
    if (!WriteBoardProject(FCli, root, menu, { QStringLiteral("--preset"), preset }, error))
        return {};
    return root;
}

TProcessResult TstBoard::Make(const QString& root, const QStringList& args)
{
    // Two jobs: the objects of one build compile side by side.
    return RunProgram(
        FMake, QStringList { QStringLiteral("-s"), QStringLiteral("-j2") } + args, root);
}

void TstBoard::makeBuildsTheWrittenFolder_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("reportSize");
    QTest::newRow("second sample, OLED")
        << SecondSampleMenuLines() << QStringLiteral("OLED 128x64") << true;
    QTest::newRow("second sample, LCD 2x16")
        << SecondSampleMenuLines() << QStringLiteral("LCD 2x16") << true;
    QTest::newRow("first sample, OLED 128x32")
        << FirstSampleMenuLines() << QStringLiteral("OLED 128x32") << false;
    QTest::newRow("menu without properties, OLED 128x64") << QStringList {
        QStringLiteral("ONE [2]"), QStringLiteral("TWO"), QStringLiteral("-THREE [2]")
    } << QStringLiteral("OLED 128x64") << false;
    // With the rows above every preset is built: the LCD 4x20 with long titles that the
    // library clips at the last column.
    QTest::newRow("every property type and long titles, LCD 4x20")
        << QStringList { QStringLiteral("USTAWIENIA ZASILACZA LABORATORYJNEGO"),
               QStringLiteral("-NAPIĘCIE WYJŚCIOWE ZASILACZA *INT [1]"),
               QStringLiteral("-PRĄD OGRANICZENIA *BYTE [1]"), QStringLiteral("-WYJŚCIE * [1]"),
               QStringLiteral("-ADRES SIECIOWY *IP [1]"), QStringLiteral("-KOLOR *RGB [1]"),
               QStringLiteral("-NAZWA *STR [1]"), QStringLiteral("INFORMACJE O URZĄDZENIU [2]") }
        << QStringLiteral("LCD 4x20") << false;
    for (quint32 seed : { 1u, 2u, 3u }) {
        QTest::addRow("random menu %u, %s", seed, seed == 2 ? "LCD 4x16" : "OLED 128x64")
            << RandomMenu(seed) << QString::fromLatin1(seed == 2 ? "LCD 4x16" : "OLED 128x64")
            << false;
    }
}

// Plain make, unchanged, for both chips: no error, no warning, the .hex and .eep made. The
// second sample leaves at least 512 bytes of the atmega328p's RAM to the stack.
void TstBoard::makeBuildsTheWrittenFolder()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, preset);
    QFETCH(bool, reportSize);
    QString error;
    const QString root = Project(menu, preset, &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const QString display
        = preset.startsWith(QStringLiteral("LCD")) ? QStringLiteral("lcd") : QStringLiteral("oled");

    for (const QString& mcu : { QStringLiteral("atmega328p"), QStringLiteral("atmega2560") }) {
        const QStringList args = mcu == QStringLiteral("atmega328p")
            ? QStringList()
            : QStringList { QStringLiteral("MCU=") + mcu };
        const TProcessResult& build = Built(root, mcu);
        QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));
        QVERIFY2(!build.err.contains(QStringLiteral("warning")), qPrintable(build.err));
        const QString stem = root + QStringLiteral("/build/%1-%2/firmware").arg(mcu, display);
        for (const char* suffix : { ".elf", ".hex", ".eep" })
            QVERIFY2(QFileInfo(stem + QLatin1String(suffix)).size() > 0, suffix);

        const TProcessResult size = Make(root, args + QStringList { QStringLiteral("size") });
        QVERIFY2(size.exitCode == 0, qPrintable(Describe(size)));
        const int flash = SizeField(size.out, QStringLiteral("Program"));
        const int ram = SizeField(size.out, QStringLiteral("Data"));
        const int eeprom = SizeField(size.out, QStringLiteral("EEPROM"));
        QVERIFY2(flash > 0 && ram > 0, qPrintable(size.out));
        if (reportSize)
            qInfo("%s, %s: flash %d, RAM %d, EEPROM %d bytes", qPrintable(preset), qPrintable(mcu),
                flash, ram, eeprom);
        if (mcu == QStringLiteral("atmega328p"))
            QVERIFY2(ram <= 2048 - 512, qPrintable(size.out));
    }
}

void TstBoard::walkThroughTheMenu_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<QString>("walk");
    QTest::newRow("OLED, atmega328p")
        << QStringLiteral("OLED 128x64") << QStringLiteral("atmega328p") << QStringLiteral("oled");
    QTest::newRow("OLED, atmega2560")
        << QStringLiteral("OLED 128x64") << QStringLiteral("atmega2560") << QStringLiteral("oled");
    QTest::newRow("LCD 2x16, atmega328p")
        << QStringLiteral("LCD 2x16") << QStringLiteral("atmega328p") << QStringLiteral("lcd");
}

// The second sample menu as written, built with make and walked with the encoder: every
// screen equals its golden picture, pixel for pixel or character for character. The same
// walk gives the same screens on both chips.
void TstBoard::walkThroughTheMenu()
{
    QFETCH(QString, preset);
    QFETCH(QString, mcu);
    QFETCH(QString, walk);
    QString error;
    const QString root = Project(SecondSampleMenuLines(), preset, &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult& build = Built(root, mcu);
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));

    QFile script(kTests + QStringLiteral("/walks/second_sample_%1.walk").arg(walk));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray steps = script.readAll();
    const TProcessResult run = RunProgram(FRunner,
        { QStringLiteral("-m"), mcu, QStringLiteral("-d"), walk,
            QStringLiteral("build/%1-%2/firmware.elf").arg(mcu, walk) },
        root, steps);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));

    const QMap<QString, QString> screens = Screens(run.out);
    const QStringList names = ScreenNames(QString::fromUtf8(steps));
    QCOMPARE(screens.keys().size(), names.size());
    const QString golden = kTests + QStringLiteral("/golden/walk_%1/").arg(walk);
    const bool update = qEnvironmentVariableIntValue("ZELMORA_UPDATE_GOLDEN") == 1;
    for (const QString& name : names) {
        QFile file(golden + name + QStringLiteral(".txt"));
        if (update) {
            QDir().mkpath(golden);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(screens.value(name).toUtf8());
            continue;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString want = QString::fromUtf8(file.readAll());
        QVERIFY2(screens.value(name) == want,
            qPrintable(QStringLiteral("screen %1 differs at %2")
                           .arg(name, FirstDifference(want, screens.value(name)))));
    }
}

// Ten detents at 150 us an edge (some 1600 detents a second) move the highlight as far as
// ten slow ones do.
void TstBoard::fastTurnsLoseNoStep()
{
    QStringList menu;
    for (int i = 0; i < 14; ++i)
        menu << QStringLiteral("ITEM %1 [2]").arg(i);
    QString error;
    const QString root = Project(menu, QStringLiteral("OLED 128x64"), &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult& build = Built(root, QStringLiteral("atmega328p"));
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));

    QString slow = QStringLiteral("wait 1500\npress\n");
    for (int i = 0; i < 10; ++i)
        slow += QStringLiteral("right 1\n");
    slow += QStringLiteral("screen after\n");
    const QString fast
        = QStringLiteral("wait 1500\npress\nright 10 150\nscreen after\nleft 3 150\nscreen back\n");
    const QString elf = QStringLiteral("build/atmega328p-oled/firmware.elf");
    const TProcessResult slowRun = RunProgram(FRunner, { elf }, root, slow.toUtf8());
    const TProcessResult fastRun = RunProgram(FRunner, { elf }, root, fast.toUtf8());
    QVERIFY2(slowRun.exitCode == 0, qPrintable(Describe(slowRun)));
    QVERIFY2(fastRun.exitCode == 0, qPrintable(Describe(fastRun)));
    const QString after = Screens(slowRun.out).value(QStringLiteral("after"));
    QVERIFY(after.count(u'#') > 100);
    QCOMPARE(Screens(fastRun.out).value(QStringLiteral("after")), after);
    // Three back: the highlight leaves the last line, the window stays.
    QVERIFY(Screens(fastRun.out).value(QStringLiteral("back")) != after);
}

// Contacts that chatter at every edge, as worn ones do, give the same screens as clean ones:
// each detent is one step and each press one click.
void TstBoard::bouncingContactsCountOnce()
{
    QString error;
    const QString root = Project(SecondSampleMenuLines(), QStringLiteral("LCD 2x16"), &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult& build = Built(root, QStringLiteral("atmega328p"));
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));

    const QString steps = QStringLiteral("wait 1500\n%1\n%2 3\nscreen a\n%1\nscreen b\n"
                                         "%3 1\n%1\nscreen c\n");
    const QStringList args = { QStringLiteral("-d"), QStringLiteral("lcd"),
        QStringLiteral("build/atmega328p-lcd/firmware.elf") };
    const TProcessResult clean = RunProgram(FRunner, args, root,
        steps.arg(QStringLiteral("press"), QStringLiteral("right"), QStringLiteral("left"))
            .toUtf8());
    const TProcessResult bouncy = RunProgram(FRunner, args, root,
        steps
            .arg(QStringLiteral("press-bouncy"), QStringLiteral("right-bouncy"),
                QStringLiteral("left-bouncy"))
            .toUtf8());
    QVERIFY2(clean.exitCode == 0, qPrintable(Describe(clean)));
    QVERIFY2(bouncy.exitCode == 0, qPrintable(Describe(bouncy)));
    const QMap<QString, QString> want = Screens(clean.out);
    QCOMPARE(
        want.value(QStringLiteral("a")), QStringLiteral("MENU            \n>NETWORK        \n"));
    QCOMPARE(
        want.value(QStringLiteral("b")), QStringLiteral("NETWORK         \n>IP*192.168.1.10\n"));
    QCOMPARE(Screens(bouncy.out), want);
}

void TstBoard::makeTargets_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("preset");
    const QString oled = QStringLiteral("OLED 128x64");
    QTest::newRow("flash, Arduino bootloader")
        << QStringList { QStringLiteral("flash"), QStringLiteral("PORT=/dev/ttyACM0") }
        << QStringLiteral("avrdude -p atmega328p -c arduino -P /dev/ttyACM0 -b 115200 -D -U "
                          "flash:w:build/atmega328p-oled/firmware.hex:i")
        << oled;
    QTest::newRow("flash, Mega")
        << QStringList { QStringLiteral("flash"), QStringLiteral("MCU=atmega2560") }
        << QStringLiteral("avrdude -p atmega2560 -c wiring -P /dev/ttyUSB0 -b 115200 -D -U "
                          "flash:w:build/atmega2560-oled/firmware.hex:i")
        << oled;
    // A bootloader cannot erase the chip (-D); an ISP programmer erases it before writing.
    const QString hex = QStringLiteral(" -U flash:w:build/atmega328p-oled/firmware.hex:i");
    QTest::newRow("flash, ISP programmer")
        << QStringList { QStringLiteral("flash"), QStringLiteral("PROGRAMMER=usbasp"),
               QStringLiteral("PORT=usb") }
        << QStringLiteral("avrdude -p atmega328p -c usbasp -P usb -b 115200") + hex << oled;
    for (const char* isp : { "usbtiny", "avrisp2", "stk500v1", "stk500v2", "atmelice_isp" }) {
        QTest::addRow("flash, %s erases", isp)
            << QStringList { QStringLiteral("flash"), QStringLiteral("PROGRAMMER=") + isp }
            << QStringLiteral("-c %1 -P /dev/ttyUSB0 -b 115200").arg(QLatin1String(isp)) + hex
            << oled;
    }
    for (const char* bootloader : { "avr109", "butterfly", "urclock" }) {
        QTest::addRow("flash, %s bootloader keeps", bootloader)
            << QStringList { QStringLiteral("flash"), QStringLiteral("PROGRAMMER=") + bootloader }
            << QStringLiteral("-c %1 -P /dev/ttyUSB0 -b 115200 -D").arg(QLatin1String(bootloader))
                + hex
            << oled;
    }
    QTest::newRow("library setting") << QStringList { QStringLiteral("EXTRA_CFLAGS=-DX_TEST=7") }
                                     << QStringLiteral("-MMD -MP -DX_TEST=7") << oled;
    QTest::newRow("other clock") << QStringList { QStringLiteral("F_CPU=8000000") }
                                 << QStringLiteral("-DF_CPU=8000000UL") << oled;
    QTest::newRow("LCD project") << QStringList()
                                 << QStringLiteral("-DUSE_GLCD=0 -std=gnu99 -Os -Wall -Wextra")
                                 << QStringLiteral("LCD 4x20");
    QTest::newRow("LCD project, its display named")
        << QStringList { QStringLiteral("DISPLAY=lcd") }
        << QStringLiteral("build/atmega328p-lcd/VU_ZIZ/vu_ziz44780.o")
        << QStringLiteral("LCD 2x16");
    QTest::newRow("clean") << QStringList { QStringLiteral("clean") }
                           << QStringLiteral("rm -rf build") << oled;
}

// What the Makefile's targets and variables run, as make -n shows it.
void TstBoard::makeTargets()
{
    QFETCH(QStringList, args);
    QFETCH(QString, command);
    QFETCH(QString, preset);
    // A folder per display that is never built, so that make -n shows every command of a
    // build; the rows of a display share it, as make -n changes nothing.
    if (!FUnbuilt.contains(preset)) {
        const QString root
            = FDir.filePath(QStringLiteral("unbuilt-") + QString(preset).replace(u' ', u'-'));
        QString error;
        QVERIFY2(WriteBoardProject(FCli, root, SecondSampleMenuLines(),
                     { QStringLiteral("--preset"), preset }, &error),
            qPrintable(error));
        FUnbuilt.insert(preset, root);
    }
    const TProcessResult dry
        = RunProgram(FMake, QStringList { QStringLiteral("-n") } + args, FUnbuilt.value(preset));
    QVERIFY2(dry.exitCode == 0, qPrintable(Describe(dry)));
    QVERIFY2(dry.out.contains(command), qPrintable(dry.out));
}

void TstBoard::stepsPerDetent_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("full cycle a detent") << 4;
    QTest::newRow("half a cycle a detent") << 2;
    QTest::newRow("one edge a detent") << 1;
}

// An encoder of the given kind, with the library set to it, moves the highlight one item a
// detent, both ways, and on from a rest position that is not the full cycle's.
void TstBoard::stepsPerDetent()
{
    QFETCH(int, steps);
    QTemporaryDir dir;
    QString error;
    const QString root
        = WriteProject(dir, SecondSampleMenuLines(), QStringLiteral("LCD 2x16"), &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult build
        = Make(root, { QStringLiteral("EXTRA_CFLAGS=-DVQENC_STEPS_PER_DETENT=%1").arg(steps) });
    QVERIFY2(
        build.finished && build.exitCode == 0 && !build.err.contains(QStringLiteral("warning")),
        qPrintable(Describe(build)));
    const TProcessResult run = RunProgram(FRunner,
        { QStringLiteral("-d"), QStringLiteral("lcd"), QStringLiteral("-s"), QString::number(steps),
            QStringLiteral("build/atmega328p-lcd/firmware.elf") },
        root,
        "wait 1500\npress\nright 3\nscreen a\nleft 1\nscreen b\nright 1\nright 1\n"
        "screen c\n");
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    const QMap<QString, QString> screens = Screens(run.out);
    QCOMPARE(
        screens.value(QStringLiteral("a")), QStringLiteral("MENU            \n>NETWORK        \n"));
    QCOMPARE(
        screens.value(QStringLiteral("b")), QStringLiteral("MENU            \n>MODBUS         \n"));
    QCOMPARE(
        screens.value(QStringLiteral("c")), QStringLiteral("MENU            \n>SELF TEST      \n"));
}

void TstBoard::longPressAndIdleTimeout_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("screen");
    const QString network = QStringLiteral("NETWORK         \n>IP*192.168.1.10\n");
    const QString top = QStringLiteral("MENU            \n>NETWORK        \n");
    const QString hidden = QStringLiteral("                \n                \n");
    // On the top level, NETWORK highlighted, then the keys under test.
    QTest::newRow("short press is a click") << QByteArray("hold 100") << network;
    QTest::newRow("press held under the long press is a click")
        << QByteArray("hold 550") << network;
    QTest::newRow("long press on the top level hides the menu") << QByteArray("hold 700") << hidden;
    QTest::newRow("long press in a level goes back") << QByteArray("press\nhold 700") << top;
    QTest::newRow("idle under the timeout") << QByteArray("wait 28000") << top;
    QTest::newRow("idle past the timeout") << QByteArray("wait 31000") << hidden;
    QTest::newRow("a key starts the idle time again")
        << QByteArray("wait 20000\nright 1\nleft 1\nwait 20000") << top;
}

// The second sample on the LCD: a press shorter than 600 ms is a click, a longer one back;
// 30 s without a key hide the menu.
void TstBoard::longPressAndIdleTimeout()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, screen);
    QString error;
    const QString root = Project(SecondSampleMenuLines(), QStringLiteral("LCD 2x16"), &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult& build = Built(root, QStringLiteral("atmega328p"));
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));
    const TProcessResult run = RunProgram(FRunner,
        { QStringLiteral("-d"), QStringLiteral("lcd"),
            QStringLiteral("build/atmega328p-lcd/firmware.elf") },
        root, "wait 1500\npress\nright 3\n" + keys + "\nscreen s\n");
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    QCOMPARE(Screens(run.out).value(QStringLiteral("s")), screen);
}

// The INT editor of a menu of one's own: slow detents step by one, a fast turn by ten, then
// by a hundred, within the type's limits; the confirmed value is shown in the level.
void TstBoard::editorTakesBiggerStepsOnFastTurns()
{
    QTemporaryDir dir;
    QString error;
    const QString root = WriteProject(dir,
        { QStringLiteral("ZASILACZ"), QStringLiteral("-NAPIĘCIE *INT [1]"),
            QStringLiteral("-PRĄD *BYTE [1]") },
        QStringLiteral("LCD 2x16"), &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    const TProcessResult build = Make(root, {});
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(Describe(build)));
    // 3 slow detents; 12 fast ones (an edge every 0.2 ms): 3 by one, 5 by ten, 4 by a hundred;
    // then the BYTE: 30 fast detents stop at 255, 2 slow ones back.
    const TProcessResult run = RunProgram(FRunner,
        { QStringLiteral("-d"), QStringLiteral("lcd"),
            QStringLiteral("build/atmega328p-lcd/firmware.elf") },
        root,
        "wait 1500\npress\npress\npress\nright 3\nscreen slow\nright 12 200\nscreen fast\n"
        "press\nscreen saved\nright 1\npress\nright 30 200\nleft 2\nscreen byte\n");
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    const QMap<QString, QString> screens = Screens(run.out);
    QCOMPARE(screens.value(QStringLiteral("slow")),
        QStringLiteral("ZASILACZ        \n>NAPIECI     [3]\n"));
    QCOMPARE(screens.value(QStringLiteral("fast")),
        QStringLiteral("ZASILACZ        \n>NAPIECI   [456]\n"));
    QCOMPARE(screens.value(QStringLiteral("saved")),
        QStringLiteral("ZASILACZ        \n>NAPIECIE  (456)\n"));
    QCOMPARE(screens.value(QStringLiteral("byte")),
        QStringLiteral("ZASILACZ        \n>PRAD      [253]\n"));
}

void TstBoard::makeKeepsTheWrittenDisplay_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("other");
    QTest::newRow("OLED project") << "OLED 128x64"
                                  << "oled"
                                  << "lcd";
    QTest::newRow("LCD project") << "LCD 2x16"
                                 << "lcd"
                                 << "oled";
}

// The folder is written for one display: make for the other stops at once and says why,
// instead of failing to link the other library against the written main.c. A DISPLAY
// variable of the environment (the X11 one) changes nothing.
void TstBoard::makeKeepsTheWrittenDisplay()
{
    QFETCH(QString, preset);
    QFETCH(QString, written);
    QFETCH(QString, other);
    QTemporaryDir dir;
    QString error;
    const QString root = WriteProject(dir, SecondSampleMenuLines(), preset, &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));

    const TProcessResult refused
        = RunProgram(FMake, { QStringLiteral("-n"), QStringLiteral("DISPLAY=") + other }, root);
    QVERIFY2(refused.finished && refused.exitCode != 0, qPrintable(Describe(refused)));
    QVERIFY2(
        refused.err.contains(QStringLiteral("This project is written for DISPLAY=%1").arg(written)),
        qPrintable(refused.err));
    QVERIFY2(refused.err.contains(QStringLiteral(".new files")), qPrintable(refused.err));

    const QByteArray session = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":0");
    const TProcessResult plain = RunProgram(FMake, { QStringLiteral("-n") }, root);
    if (session.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", session);
    QVERIFY2(plain.finished && plain.exitCode == 0, qPrintable(Describe(plain)));
    QVERIFY2(plain.out.contains(QStringLiteral("build/atmega328p-%1/firmware.elf").arg(written)),
        qPrintable(plain.out));
}

QTEST_GUILESS_MAIN(TstBoard)
#include "tst_board.moc"
