// "zelmora-cli simulate", run as a user runs it in their own CI.
#include "SimTestSupport.h"

#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TRun = TCliRun;

// ZELMORA_CLI is the tool's path as a string literal. The command word goes before the arguments,
// for example "project" followed by the menu file.
TRun RunCommand(const QString& command, const QStringList& args)
{
    return RunProgram(QStringLiteral(ZELMORA_CLI), QStringList { command } + args);
}

TRun RunCli(const QStringList& args)
{
    return RunCommand(QStringLiteral("simulate"), args);
}

// A file that is absent or can't be read gives empty bytes, so the checks on its contents fail.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCliSimulate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsEachFrame();
    void displayFromPreset();
    void projectAndSimulateAgree_data();
    void projectAndSimulateAgree();
    void asteriskDefaults_data();
    void asteriskDefaults();
    void failures_data();
    void failures();
    void writesPictures();

private:
    // Menu project files written into FDir by initTestCase: the second sample, a menu of only
    // blanks and line breaks, and one submenu of 141 items.
    QString FSample;
    QString FEmpty;
    QString FLongLevel;
    // Temporary folder that holds every file these tests write; QTemporaryDir removes it with the
    // object by default.
    QTemporaryDir FDir;
};

void TestCliSimulate::initTestCase()
{
    QVERIFY(FDir.isValid());
    FSample = FDir.filePath(QStringLiteral("sample2.txt"));
    FEmpty = FDir.filePath(QStringLiteral("empty.txt"));
    QString error;
    QVERIFY(WriteMenuProjectFile(FSample, SecondSampleMenuText(), &error));
    QVERIFY(WriteMenuProjectFile(FEmpty, QStringLiteral("  \n\n"), &error));
    // One submenu of 141 items: more than the engine's int8_t cursor reaches.
    FLongLevel = FDir.filePath(QStringLiteral("long-level.txt"));
    QString longLevel = QStringLiteral("SUB\n");
    // The 141 items plus the BACK the parser adds make the 142 items that the failure message
    // names.
    for (int i = 0; i < 141; ++i)
        longLevel += QStringLiteral("-ITEM %1\n").arg(i);
    QVERIFY(WriteMenuProjectFile(FLongLevel, longLevel, &error));
}

void TestCliSimulate::printsEachFrame()
{
    // Four keys on a 2x16 LCD: a press opens the menu, two downs move to MODBUS, and a press
    // enters it.
    const TRun run = RunCli({ FSample, QStringLiteral("--display"), QStringLiteral("lcd2x16"),
        QStringLiteral("--keys"), QStringLiteral("p d d p") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // Each frame prints as a "# n key" line (frame 0 is "start"), followed by the panel boxed in +
    // - | borders with trailing blanks kept.
    QCOMPARE(run.out,
        QStringLiteral("# 0 start\n+----------------+\n|VQ MENU Test... |\n|EEMEM Fact. RST |\n"
                       "+----------------+\n"
                       "# 1 p\n+----------------+\n|MENU            |\n|>SCK OUT        |\n"
                       "+----------------+\n"
                       "# 2 d\n+----------------+\n|MENU            |\n|>RTC            |\n"
                       "+----------------+\n"
                       "# 3 d\n+----------------+\n|MENU            |\n|>MODBUS         |\n"
                       "+----------------+\n"
                       "# 4 p\n+----------------+\n|MODBUS          |\n|>ENABLED  *(OFF)|\n"
                       "+----------------+\n"));
}

void TestCliSimulate::displayFromPreset()
{
    const TRun run = RunCli({ FSample, QStringLiteral("--preset"), QStringLiteral("LCD 4x16"),
        QStringLiteral("--keys"), QStringLiteral("p") });
    QCOMPARE(run.exitCode, 0);
    // Only the last frame is checked: four rows, which are the header and three menu lines.
    QVERIFY(run.out.endsWith(QStringLiteral("# 1 p\n+----------------+\n|MENU            |\n"
                                            "|>SCK OUT        |\n| RTC            |\n"
                                            "| MODBUS         |\n+----------------+\n")));
    // The OLED preset: 32 rows of half blocks in the box.
    const TRun oled
        = RunCli({ FSample, QStringLiteral("--preset"), QStringLiteral("OLED 128x64") });
    QCOMPARE(oled.exitCode, 0);
    // One "# 0 start" line plus the box: 32 text rows between two border lines make 34 lines,
    // since no keys were given.
    QCOMPARE(oled.out.count(u'\n'), 1 + 34);
}

// One rule for both commands: the display that project writes the board files for is the one
// that simulate shows for the same options.
void TestCliSimulate::projectAndSimulateAgree_data()
{
    // Each row runs simulate with the options and again with the display named outright. It also
    // runs the project command with the same options and checks that the Makefile, main.c and the
    // config header agree.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("display"); // simulate's display name
    QTest::addColumn<QByteArray>("makeDisplay"); // PROJECT_DISPLAY of the written Makefile
    QTest::addColumn<int>("columns"); // VZ_COLS of the written vu_ziz_config.h
    QTest::addColumn<int>("rows");
    QTest::newRow("defaults: the fields of LCD 2x16")
        << QStringList() << "lcd2x16" << QByteArray("lcd") << 16 << 2;
    QTest::newRow("LCD 2x16") << QStringList { "--preset", "LCD 2x16" } << "lcd2x16"
                              << QByteArray("lcd") << 16 << 2;
    QTest::newRow("LCD 4x16") << QStringList { "--preset", "LCD 4x16" } << "lcd4x16"
                              << QByteArray("lcd") << 16 << 4;
    QTest::newRow("LCD 4x20") << QStringList { "--preset", "LCD 4x20" } << "lcd4x20"
                              << QByteArray("lcd") << 20 << 4;
    // Both OLED presets show as the one oled display and still write 16 columns and 2 rows into
    // the config.
    QTest::newRow("OLED 128x64") << QStringList { "--preset", "OLED 128x64" } << "oled"
                                 << QByteArray("oled") << 16 << 2;
    QTest::newRow("OLED 128x32") << QStringList { "--preset", "OLED 128x32" } << "oled"
                                 << QByteArray("oled") << 16 << 2;
    QTest::newRow("fields of LCD 4x16 and 4x20, no preset")
        << QStringList { "--lines", "3" } << "lcd4x16" << QByteArray("lcd") << 16 << 4;
    QTest::newRow("LCD 4x20, then two menu lines")
        << QStringList { "--preset", "LCD 4x20", "--lines", "2" } << "lcd4x20" << QByteArray("lcd")
        << 20 << 4;
    QTest::newRow("custom text rows past two")
        << QStringList { "--lines", "2" } << "lcd4x16" << QByteArray("lcd") << 16 << 4;
    // A pixel line height given without a preset chooses the OLED.
    QTest::newRow("custom pixel rows")
        << QStringList { "--line-height", "10" } << "oled" << QByteArray("oled") << 16 << 2;
}

void TestCliSimulate::projectAndSimulateAgree()
{
    QFETCH(QStringList, options);
    QFETCH(QString, display);
    QFETCH(QByteArray, makeDisplay);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const TRun shown = RunCli(QStringList { FSample } + options);
    QCOMPARE(shown.exitCode, 0);
    const TRun named = RunCli(QStringList { FSample, QStringLiteral("--display"), display });
    QCOMPARE(named.exitCode, 0);
    // Equal output means the options picked exactly the named display, frame for frame.
    QCOMPARE(shown.out, named.out);

    QTemporaryDir dest;
    QVERIFY(dest.isValid());
    const TRun written = RunCommand(QStringLiteral("project"),
        QStringList { FSample, dest.path(), "--allow-errors" } + options);
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    const QByteArray makefile = FileBytes(dest.filePath(QStringLiteral("Makefile")));
    // Line breaks on both sides make the match a whole Makefile line rather than part of one.
    QVERIFY2(makefile.contains("\nPROJECT_DISPLAY := " + makeDisplay + "\n"), makefile.constData());
    const QByteArray main = FileBytes(dest.filePath(QStringLiteral("main.c")));
    // The include of vu_ziz44780.h must appear for an LCD and must be absent for the OLED.
    QCOMPARE(main.contains("\n#include \"VU_ZIZ/vu_ziz44780.h\""), makeDisplay == "lcd");
    const QByteArray config = FileBytes(dest.filePath(QStringLiteral("VU_ZIZ/vu_ziz_config.h")));
    // The config defines are matched with their exact three tabs and line end.
    QVERIFY(config.contains("#define VZ_COLS\t\t\t" + QByteArray::number(columns) + "\n"));
    QVERIFY(config.contains("#define VZ_ROWS\t\t\t" + QByteArray::number(rows) + "\n"));
}

void TestCliSimulate::asteriskDefaults_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("shown"); // item B's line, which shows its value (the default)
    // With "Use Asterisk Defaults" the engine marks a value that is the item's default.
    QTest::newRow("asterisk defaults") << QStringList() << "|>B        *(OFF)|";
    QTest::newRow("--no-asterisk") << QStringList { "--no-asterisk" } << "|>B         (OFF)|";
}

void TestCliSimulate::asteriskDefaults()
{
    QFETCH(QStringList, options);
    QFETCH(QString, shown);
    // Every data row writes the same path, so each run reads the menu that row just wrote. In it A
    // is a BYTE and B is the line that the keys "p d" put the cursor on.
    const QString menu = FDir.filePath(QStringLiteral("properties.txt"));
    QString error;
    QVERIFY2(WriteMenuProjectFile(menu, QStringLiteral("A *BYTE [1]\nB * [1]\n"), &error),
        qPrintable(error));
    const TRun run
        = RunCli(QStringList { menu, QStringLiteral("--display"), QStringLiteral("lcd2x16"),
                     QStringLiteral("--keys"), QStringLiteral("p d") }
            + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // The last frame comes after key 2 "d", with B under the cursor on the single menu line of the
    // 2x16 LCD.
    QVERIFY2(run.out.endsWith(QStringLiteral("# 2 d\n+----------------+\n|MENU            |\n")
                 + shown + QStringLiteral("\n+----------------+\n")),
        qPrintable(run.out));
}

void TestCliSimulate::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Each row names its file by a placeholder (SAMPLE, EMPTY or LONG), which failures swaps for
    // the path made in initTestCase.
    QTest::newRow("bad key") << QStringList { QStringLiteral("SAMPLE"), QStringLiteral("--keys"),
        QStringLiteral("p q") }
                             << QStringLiteral("Unknown key \"q\"");
    QTest::newRow("empty menu") << QStringList { QStringLiteral("EMPTY") }
                                << QStringLiteral("Enter data with MENU items!");
    QTest::newRow("bad display") << QStringList { QStringLiteral("SAMPLE"),
        QStringLiteral("--display"), QStringLiteral("vfd") }
                                 << QStringLiteral("Unknown display");
    QTest::newRow("lines not a number")
        << QStringList { QStringLiteral("SAMPLE"), QStringLiteral("--lines"), QStringLiteral("x") }
        << QStringLiteral("Menu lines count");
    // With no arguments at all, the error only has to mention FILE.
    QTest::newRow("no file") << QStringList {} << QStringLiteral("FILE");
    // "p p" enters SUB, followed by 128 downs and a press; the run must end with the message that
    // SUB shows 142 items.
    QTest::newRow("level longer than the cursor")
        << QStringList { QStringLiteral("LONG"), QStringLiteral("--keys"),
               QStringLiteral("p p") + QStringLiteral(" d").repeated(128) + QStringLiteral(" p") }
        << QStringLiteral("The board cannot run this menu: the submenu \"SUB\" shows 142 items");
}

void TestCliSimulate::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    args.replaceInStrings(QStringLiteral("SAMPLE"), FSample);
    args.replaceInStrings(QStringLiteral("EMPTY"), FEmpty);
    args.replaceInStrings(QStringLiteral("LONG"), FLongLevel);
    const TRun run = RunCli(args);
    // Every failure gives exit code 2 with its message on standard error and nothing at all on
    // standard output.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestCliSimulate::writesPictures()
{
    const QString dir = FDir.filePath(QStringLiteral("png"));
    // The png folder does not exist before this run.
    const TRun run = RunCli({ FSample, QStringLiteral("--display"), QStringLiteral("oled"),
        QStringLiteral("--keys"), QStringLiteral("p d"), QStringLiteral("--png"), dir });
    QCOMPARE(run.exitCode, 0);
    const QStringList files
        = QDir(dir).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    // One picture per frame, numbered from 000 with three digits: the start and one for each of
    // the two keys.
    QCOMPARE(files,
        QStringList({ QStringLiteral("frame-000.png"), QStringLiteral("frame-001.png"),
            QStringLiteral("frame-002.png") }));
    const QImage first(QDir(dir).filePath(files.at(1)));
    const QImage second(QDir(dir).filePath(files.at(2)));
    // 512 x 256 is four times the 128 x 64 panel.
    QCOMPARE(first.size(), QSize(512, 256));
    // The frames after p and after d must differ, so each picture holds its own frame.
    QVERIFY(first != second);
}

QTEST_GUILESS_MAIN(TestCliSimulate)
#include "tst_cli_simulate.moc"
