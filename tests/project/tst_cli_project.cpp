// The "project", "sample", "export-oled" and "export-lcd" commands of zelmora-cli, run as a user
// runs them.
#include "ProjectTestSupport.h"

#include "../support/FileSizeLimit.h"
#include "menu/MenuText.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one command-line run: exitCode stays -1 when the process did not finish within the
// wait or did not exit normally, so no test that expects 0, 1, 2 or 3 can pass on a hang or a
// crash; out and err hold the raw stdout and stderr bytes.
struct TRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// fileSizeLimit > 0 runs the command as on a disk that fills up after that many bytes a file.
TRun RunCli(const QStringList& args, qint64 fileSizeLimit = 0)
{
    // Starts the tool, waits up to 60 seconds and collects its exit code and both output streams;
    // every test here goes through this one path.
    QProcess process;
#ifdef Q_OS_UNIX
    // Only a positive limit is applied, so the default 0 runs the tool with no file-size cap.
    if (fileSizeLimit > 0)
        LimitFileSize(&process, fileSizeLimit);
#else
    Q_UNUSED(fileSizeLimit);
#endif
    // Starts from the caller's environment and sets the reproducible-builds variable
    // SOURCE_DATE_EPOCH, so a tool that honours it stamps the same time on every run and output
    // can be compared byte for byte between runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
    process.setProcessEnvironment(environment);
    // The program started is the one named by the ZELMORA_CLI macro; the arguments go to it
    // unchanged, with the command name first.
    process.start(QStringLiteral(ZELMORA_CLI), args);
    // Closing stdin at once gives the tool end of input immediately, so a command that reads
    // standard input cannot sit waiting until the 60-second timeout.
    process.closeWriteChannel();
    // On timeout a default TRun comes back: exit code -1 and empty out and err.
    if (!process.waitForFinished(60000))
        return {};
    // A crash is reported as -1 rather than whatever exitCode() holds, because the exit code has
    // no meaning when the exit status is not NormalExit.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

// Every file below root with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    // Keys are the paths FilesBelow gives relative to root, each joined back to root to read its
    // bytes, so two snapshots of the same folder can be compared key by key.
    QMap<QString, QByteArray> files;
    for (const QString& file : FilesBelow(root))
        files.insert(file, ReadFileBytes(root + u'/' + file));
    return files;
}

} // namespace

// Data-driven tests of the command-line tool, each working inside its own temporary folder made by
// init(); WriteSample produces input menus by running the tool itself, and RunCli starts every
// command under test.
class TestCliProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sampleMenus_data();
    void sampleMenus();
    void projectOnSecondSample();
    void projectOptions_data();
    void projectOptions();
    void projectKeepsUserFiles();
    void projectBoardFiles_data();
    void projectBoardFiles();
    void projectOverAnotherDisplay();
    void projectReportsStaleKeptFiles();
    void projectStopsOnMenuErrors();
    void projectKeepsChangedCallbackFile_data();
    void projectKeepsChangedCallbackFile();
    void projectReportsSkippedPlaces_data();
    void projectReportsSkippedPlaces();
    void projectFailures_data();
    void projectFailures();
    void projectMakesMissingDestination();
    void generateRefusesLinkedOutput_data();
    void generateRefusesLinkedOutput();
    void exportSampleArchive_data();
    void exportSampleArchive();
    void exportSampleArchiveFailure_data();
    void exportSampleArchiveFailure();
    void fullDisk_data();
    void fullDisk();

private:
    // Every path a test uses is built under the current temporary folder, so a test never touches
    // anything outside it.
    QString Path(const QString& relative) const { return FDir->filePath(relative); }
    // Runs "sample NUMBER" and saves its stdout as sampleNUMBER.txt; returns an empty string if
    // the run or the write failed.
    QString WriteSample(int number);

    // Replaced in init() before each test; the earlier QTemporaryDir is destroyed then, and by
    // default that removes its folder and contents.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestCliProject::init()
{
    // Qt Test calls init() before every test function and every data row, so each row starts with
    // an empty folder and earlier output cannot leak into it.
    FDir = std::make_unique<QTemporaryDir>();
    // An invalid temporary folder ends the test here, before any path is built from it.
    QVERIFY(FDir->isValid());
}

QString TestCliProject::WriteSample(int number)
{
    const QString path = Path(QStringLiteral("sample%1.txt").arg(number));
    const TRun run = RunCli({ QStringLiteral("sample"), QString::number(number) });
    // Either failure gives an empty path, which the callers check with isEmpty() before using it
    // as a menu file.
    if (run.exitCode != 0 || !WriteFileBytes(path, run.out))
        return QString();
    return path;
}

void TestCliProject::sampleMenus_data()
{
    // number is passed to "sample" as text; lines is the expected decoded content, one entry per
    // line.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Test data1") << QStringLiteral("1") << FirstSampleMenuLines();
    QTest::newRow("Test data2") << QStringLiteral("2") << SecondSampleMenuLines();
}

void TestCliProject::sampleMenus()
{
    QFETCH(QString, number);
    QFETCH(QStringList, lines);
    const TRun run = RunCli({ QStringLiteral("sample"), number });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // The output is a menu project file: CR LF after every line, the last one too.
    QCOMPARE(run.out.count("\r\n"), lines.size());
    QVERIFY(run.out.endsWith("\r\n"));
    // Decoding and splitting the raw output must give back exactly the stored sample lines, in
    // order.
    QCOMPARE(SplitEditorLines(DecodeMenuProjectBytes(run.out)), lines);
}

void TestCliProject::projectOnSecondSample()
{
    // The second sample is used because it is the one whose project includes the stored property
    // editors.
    const QString menu = WriteSample(2);
    QVERIFY(!menu.isEmpty());
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));

    const TRun run = RunCli({ QStringLiteral("project"), menu, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // A successful run without --verbose prints nothing on stdout.
    QVERIFY(run.out.isEmpty());

    // What "generate" makes of the same file is what the project folder receives.
    const QString generated = Path(QStringLiteral("generated"));
    // Runs "generate" on the same menu into a separate folder to use as the expected output for
    // the two generated sources.
    QCOMPARE(
        RunCli({ QStringLiteral("generate"), menu, QStringLiteral("-o"), generated }).exitCode, 0);
    for (const char* file : { "menu_items.c", "menu_items.h" })
        QCOMPARE(
            ReadFileBytes(dest + "/VQ_MENU_LIB/" + file), ReadFileBytes(generated + u'/' + file));

    // The second sample gets the stored properties table and the two editors.
    QCOMPARE(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_properties.c"),
        StoredItemBytes("vq_properties.c.txt"));
    for (const char* file :
        { "change_ip.c", "change_ip.h", "change_prop_template.c", "change_prop_template.h" })
        QCOMPARE(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/" + file),
            StoredItemBytes(QLatin1String(file) + ".txt"));
    // Without --no-asterisk, the default header turns the asterisk defaults on with the value 1.
    QVERIFY(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_properties.h")
                .contains("#define USE_ASTERISK_DEFAULTS\t\t1\r\n"));
    // The documentation folder is expected to hold exactly 11 files.
    QCOMPARE(FilesBelow(dest + "/VQ_MENU_DOC").size(), 11);
}

void TestCliProject::projectOptions_data()
{
    // doc says whether VQ_MENU_DOC must exist; asteriskLine is the text after the define name;
    // lineDefines is the values of the three line defines joined with spaces.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("doc");
    QTest::addColumn<QByteArray>("asteriskLine");
    QTest::addColumn<QByteArray>("lineDefines");
    QTest::newRow("defaults") << QStringList() << true << QByteArray("\t\t1")
                              << QByteArray("1 1 1");
    QTest::newRow("no DOC, no asterisk") << QStringList { "--no-doc", "--no-asterisk" } << false
                                         << QByteArray("\t\t0") << QByteArray("1 1 1");
    QTest::newRow("OLED preset") << QStringList { "--preset", "OLED 128x64" } << true
                                 << QByteArray("\t\t1") << QByteArray("6 2 8");
    QTest::newRow("preset, then one field") << QStringList { "--preset", "LCD 4x16", "--lines",
        "2" } << true << QByteArray("\t\t1") << QByteArray("2 1 1");
}

void TestCliProject::projectOptions()
{
    QFETCH(QStringList, options);
    QFETCH(bool, doc);
    QFETCH(QByteArray, asteriskLine);
    QFETCH(QByteArray, lineDefines);
    const QString menu = WriteSample(1);
    QVERIFY(!menu.isEmpty());
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));

    // Options come after the menu and destination, so presets and single fields are read in the
    // order the row gives them.
    const TRun run = RunCli(QStringList { QStringLiteral("project"), menu, dest } + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QFileInfo::exists(dest + "/VQ_MENU_DOC"), doc);
    // For example, asteriskLine "\t\t0" makes the search text "#define
    // USE_ASTERISK_DEFAULTS\t\t0\r\n", so the value and the CR LF line end are both checked.
    QVERIFY(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_properties.h")
                .contains("#define USE_ASTERISK_DEFAULTS" + asteriskLine + "\r\n"));
    // The first sample is an ordinary menu: no editors, the generated properties table.
    QVERIFY(!QFileInfo::exists(dest + "/VQ_MENU_USER_FILES/change_ip.c"));
    // The table is built from the menu, not copied, so it must differ from the stored one the
    // second sample gets.
    QVERIFY(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_properties.c")
        != StoredItemBytes("vq_properties.c.txt"));

    const QString header = QString::fromLatin1(ReadFileBytes(dest + "/VQ_MENU_LIB/menu_items.h"));
    QStringList values;
    // Reads the first whitespace-free token after each define name and joins the three with
    // spaces; for the OLED preset this gives "6 2 8".
    for (const char* define : { "MENU_LINES_COUNT", "FIRST_LINE_POS", "LINE_HEIGHT" }) {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("#define %1\\s+(\\S+)").arg(QLatin1String(define)))
                  .match(header);
        // A missing define fails with its name as the message, instead of appending an empty
        // capture.
        QVERIFY2(match.hasMatch(), define);
        values.append(match.captured(1));
    }
    QCOMPARE(values.join(u' ').toLatin1(), lineDefines);
}

void TestCliProject::projectKeepsUserFiles()
{
    // A first run fills the destination; the test then edits a user file and damages a library
    // file before running again.
    const QString menu = WriteSample(1);
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));
    QCOMPARE(RunCli({ QStringLiteral("project"), menu, dest }).exitCode, 0);
    const QByteArray mine = "/* my display code */\r\n";
    QVERIFY(WriteFileBytes(dest + "/VQ_MENU_USER_FILES/vq_menu_display.c", mine));
    // A library file overwritten with junk checks that files under VQ_MENU_LIB are rewritten on
    // every run.
    QVERIFY(WriteFileBytes(dest + "/VQ_MENU_LIB/vq_menu.c", "stale"));

    const TRun run = RunCli({ QStringLiteral("project"), menu, dest, QStringLiteral("--verbose") });
    QCOMPARE(run.exitCode, 0);
    // The kept vq_menu_exe.c holds this menu's switch: nothing to report, nothing beside it.
    QVERIFY2(!run.err.contains("vq_menu_exe.c"), run.err.constData());
    QVERIFY(!QFileInfo::exists(dest + "/VQ_MENU_USER_FILES/vq_menu_exe_switch.c.new"));
    // The file the user changed under VQ_MENU_USER_FILES is left exactly as the user wrote it.
    QCOMPARE(ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_menu_display.c"), mine);
    QCOMPARE(ReadFileBytes(dest + "/VQ_MENU_LIB/vq_menu.c"), StoredItemBytes("vq_menu.c"));
    // --verbose lists what was written, and only that.
    const QString listed = QString::fromUtf8(run.out);
    QVERIFY(listed.contains(QDir::toNativeSeparators(dest + "/VQ_MENU_LIB/vq_menu.c")));
    // The trailing newline matches the end of a listed line, so a kept user file must not appear
    // as a written one.
    QVERIFY(!listed.contains(QStringLiteral("vq_menu_display.c\n")));
}

void TestCliProject::projectBoardFiles_data()
{
    QTest::addColumn<QStringList>("options");
    // The values "lcd" and "oled" are also what the Makefile's PROJECT_DISPLAY line must say.
    QTest::addColumn<QByteArray>("display"); // empty: no board files
    // With no options the line height is 1 and the LCD board files are chosen; a --line-height of
    // 10 selects the OLED ones without a preset.
    QTest::newRow("defaults: line height 1 is the LCD") << QStringList() << QByteArray("lcd");
    QTest::newRow("OLED preset") << QStringList { "--preset", "OLED 128x64" } << QByteArray("oled");
    QTest::newRow("line height of pixels")
        << QStringList { "--line-height", "10" } << QByteArray("oled");
    QTest::newRow("no board files") << QStringList { "--no-board-files" } << QByteArray();
}

void TestCliProject::projectBoardFiles()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, display);
    const QString menu = WriteSample(1);
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));
    const TRun run = RunCli(QStringList { QStringLiteral("project"), menu, dest } + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QByteArray makefile = ReadFileBytes(dest + "/Makefile");
    // makefile is empty exactly when no board files are expected, so this and the next checks tie
    // Makefile, main.c and the three board folders to the same choice.
    QCOMPARE(makefile.isEmpty(), display.isEmpty());
    QCOMPARE(QFileInfo::exists(dest + "/main.c"), !display.isEmpty());
    for (const char* folder : { "VA_RIZU", "VU_ZIZ", "DU_ZARAZUV2" })
        QCOMPARE(QFileInfo(dest + u'/' + QLatin1String(folder)).isDir(), !display.isEmpty());
    const QByteArray exe = ReadFileBytes(dest + "/VQ_MENU_USER_FILES/vq_menu_exe.c");
    // Without board files the callback file is the stored template byte for byte; with them it
    // differs from it.
    QCOMPARE(exe == StoredItemBytes("vq_menu_exe.c.txt"), display.isEmpty());
    if (display.isEmpty())
        return;
    // The Makefile names the display on a line of its own, with a newline before and after.
    QVERIFY(makefile.contains("\nPROJECT_DISPLAY := " + display + "\n"));
    // Only the LCD main.c includes the VU_ZIZ header.
    QCOMPARE(ReadFileBytes(dest + "/main.c").contains("\n#include \"VU_ZIZ/vu_ziz44780.h\""),
        display == "lcd");
    // With board files the callback file names id_ustaw_czas_0_FP, which the stored template does
    // not.
    QVERIFY(exe.contains("id_ustaw_czas_0_FP"));
}

// An OLED project, then the LCD over it: the OLED files stay, the LCD's come beside them, and
// stderr names them.
void TestCliProject::projectOverAnotherDisplay()
{
    const QString menu = WriteSample(1);
    const QString dest = Path(QStringLiteral("dest"));
    // The destination is not made first here; the run makes it.
    const TRun oled = RunCli(
        { QStringLiteral("project"), menu, dest, QStringLiteral("--preset"), "OLED 128x64" });
    QVERIFY2(oled.exitCode == 0, oled.err.constData());
    QVERIFY(!oled.err.contains("other-display"));
    // Files that exist for both displays but differ between them, read before the second run so
    // that run can be checked against them.
    const QStringList kept = { "/main.c", "/Makefile", "/VQ_MENU_USER_FILES/vq_menu_display.c" };
    QList<QByteArray> before;
    for (const QString& file : kept)
        before << ReadFileBytes(dest + file);

    const TRun lcd = RunCli({ QStringLiteral("project"), menu, dest });
    QVERIFY2(lcd.exitCode == 0, lcd.err.constData());
    // Each kept file is unchanged and a sibling with ".new" appended exists for it.
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(ReadFileBytes(dest + kept.at(i)), before.at(i));
        QVERIFY(QFileInfo::exists(dest + kept.at(i) + ".new"));
    }
    // The ".new" Makefile is the LCD one.
    QVERIFY(ReadFileBytes(dest + "/Makefile.new").contains("\nPROJECT_DISPLAY := lcd\n"));
    // Only the path with a folder in it goes through toNativeSeparators, so the expected text
    // matches stderr on any platform.
    const QString named = QStringLiteral("files for the LCD 2x16 were written beside them: %1, "
                                         "main.c.new, Makefile.new")
                              .arg(QDir::toNativeSeparators(
                                  QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c.new")));
    QVERIFY2(lcd.err.contains(named.toUtf8()) && lcd.err.contains("[other-display]"),
        lcd.err.constData());
}

// A property inserted after the first write: the kept vq_properties.c no longer matches. It
// stays as the user has it, and the fresh table is written beside it.
void TestCliProject::projectReportsStaleKeptFiles()
{
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));
    const QString first = Path(QStringLiteral("first.txt"));
    // First menu: item A with two property children, X and Y.
    QVERIFY(WriteFileBytes(first, "A\r\n-X *BYTE [1]\r\n-Y * [1]\r\n"));
    TRun run = RunCli({ QStringLiteral("project"), first, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString keptPath = dest + "/VQ_MENU_USER_FILES/vq_properties.c";
    const QByteArray kept = ReadFileBytes(keptPath);

    const QString second = Path(QStringLiteral("second.txt"));
    // Second menu: W is inserted before X and Y, so the menu now has 3 properties while the table
    // kept from the first run has 2.
    QVERIFY(WriteFileBytes(second, "A\r\n-W *INT [1]\r\n-X *BYTE [1]\r\n-Y * [1]\r\n"));
    run = RunCli({ QStringLiteral("project"), second, dest });
    // Exit code 3 is the status these tests expect when a run reports an error in the menu or in a
    // kept file and --allow-errors is not given.
    QCOMPARE(run.exitCode, 3);
    const QString err = QString::fromUtf8(run.err);
    // The error is reported at a line of the kept file, with the entry counts of both sides.
    QVERIFY2(err.contains(QDir::toNativeSeparators(keptPath)
                 + QStringLiteral(":18: error: The kept table has 2 entries, but the menu has 3")),
        run.err.constData());
    QVERIFY2(err.contains(QStringLiteral("property 0, W, is _int")), run.err.constData());
    QVERIFY2(err.contains(QStringLiteral("vq_properties.c.new")), run.err.constData());
    // The kept table is byte for byte what the first run wrote.
    QCOMPARE(ReadFileBytes(keptPath), kept);

    const QString generated = Path(QStringLiteral("generated"));
    QCOMPARE(
        RunCli({ QStringLiteral("generate"), second, QStringLiteral("-o"), generated }).exitCode,
        0);
    // The ".new" table is what "generate" writes for the second menu.
    QCOMPARE(ReadFileBytes(keptPath + QStringLiteral(".new")),
        ReadFileBytes(generated + QStringLiteral("/vq_properties.c")));

    // The user's own table that matches the menu is not reported.
    QVERIFY(
        WriteFileBytes(keptPath, ReadFileBytes(generated + QStringLiteral("/vq_properties.c"))));
    run = RunCli({ QStringLiteral("project"), second, dest });
    QVERIFY2(!run.err.contains("vq_properties.c:"), run.err.constData());
    // With --allow-errors the same run ends with exit code 0.
    run = RunCli({ QStringLiteral("project"), second, dest, QStringLiteral("--allow-errors") });
    QCOMPARE(run.exitCode, 0);
}

// An error in the menu itself stops the run before anything is written, unless allowed.
void TestCliProject::projectStopsOnMenuErrors()
{
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));
    const QString menu = Path(QStringLiteral("menu.txt"));
    QVERIFY(WriteFileBytes(menu, "1 WIRE\r\n"));
    TRun run = RunCli({ QStringLiteral("project"), menu, dest });
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(":1: error: \"1 WIRE\""), run.err.constData());
    // Nothing at all below the destination: the run stopped before its first write.
    QVERIFY(FilesBelow(dest).isEmpty());
    run = RunCli({ QStringLiteral("project"), menu, dest, QStringLiteral("--allow-errors") });
    QCOMPARE(run.exitCode, 0);
    // With --allow-errors the run writes the project despite the error.
    QVERIFY(QFileInfo::exists(dest + "/VQ_MENU_LIB/menu_items.c"));
}

// A kept vq_menu_exe.c that no longer matches the menu stays as the user has it; what the
// menu needs goes beside it as a .new file, and the user hears why.
void TestCliProject::projectKeepsChangedCallbackFile_data()
{
    // kept is the user's callback file; empty means use the one the first run wrote; freshName is
    // the only ".new" file expected.
    QTest::addColumn<QByteArray>("kept"); // the user's file; empty: the one the first run wrote
    QTest::addColumn<QString>("freshName");
    QTest::addColumn<QByteArray>("reported");
    // The menu gained an item with a callback: only the switch goes beside the file.
    QTest::newRow("callback added") << QByteArray() << "vq_menu_exe_switch.c.new"
                                    << QByteArray("no case label here (id_c_1_F)");
    // A file with no case label at all: the whole callback file goes beside it.
    QTest::newRow("no case label") << QByteArray("/* mine */\r\n") << "vq_menu_exe.c.new"
                                   << QByteArray("no case label for any of the menu's 2 callback");
}

void TestCliProject::projectKeepsChangedCallbackFile()
{
    QFETCH(QByteArray, kept);
    QFETCH(QString, freshName);
    QFETCH(QByteArray, reported);
    const QString dest = Path(QStringLiteral("dest"));
    QVERIFY(QDir().mkpath(dest));
    const QString first = Path(QStringLiteral("first.txt"));
    // First menu: A with one child B marked [2]; the second menu below adds C, also marked [2].
    QVERIFY(WriteFileBytes(first, "A\r\n-B [2]\r\n"));
    TRun run = RunCli({ QStringLiteral("project"), first, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString user = dest + QStringLiteral("/VQ_MENU_USER_FILES/");
    // An empty kept keeps the first run's own file, so it stays the same but lacks a case for C;
    // otherwise the row's text replaces the file.
    if (kept.isEmpty())
        kept = ReadFileBytes(user + QStringLiteral("vq_menu_exe.c"));
    else
        QVERIFY(WriteFileBytes(user + QStringLiteral("vq_menu_exe.c"), kept));

    const QString second = Path(QStringLiteral("second.txt"));
    QVERIFY(WriteFileBytes(second, "A\r\n-B [2]\r\n-C [2]\r\n"));
    run = RunCli({ QStringLiteral("project"), second, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The user's callback file is never overwritten, in either row.
    QCOMPARE(ReadFileBytes(user + QStringLiteral("vq_menu_exe.c")), kept);
    QVERIFY2(run.err.contains(reported), run.err.constData());
    QVERIFY2(run.err.contains("written beside it as " + freshName.toUtf8()), run.err.constData());
    // Lists all ".new" files sorted by name; exactly one, the expected one, must be there.
    const QStringList fresh
        = QDir(user).entryList({ QStringLiteral("*.new") }, QDir::Files, QDir::Name);
    QCOMPARE(fresh, QStringList { freshName });

    // What goes beside the file is the new menu's switch, or a callback file that holds it.
    const QString generated = Path(QStringLiteral("generated"));
    QCOMPARE(
        RunCli({ QStringLiteral("generate"), second, QStringLiteral("-o"), generated }).exitCode,
        0);
    const QByteArray switchText = ReadFileBytes(generated + QStringLiteral("/switch.txt"));
    const QByteArray written = ReadFileBytes(user + freshName);
    // The switch alone must equal the generated switch.txt byte for byte.
    if (freshName == QLatin1String("vq_menu_exe_switch.c.new"))
        QCOMPARE(written, switchText);
    else {
        // The callback file holds the switch inside its function, one tab further in.
        for (const QByteArray& line : switchText.split('\n')) {
            if (!line.trimmed().isEmpty())
                QVERIFY2(written.contains('\t' + line), line.constData());
        }
    }
}

// Links and named pipes at the places of project files are not followed or written into:
// the command line names each one on stderr and the run goes on past them, as for a kept file.
void TestCliProject::projectReportsSkippedPlaces_data()
{
    // place is relative to the destination; kind chooses a link to an existing file, a link to a
    // missing one, or a named pipe; reason is the text stderr must give.
    QTest::addColumn<QString>("place"); // below the destination
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to a file outside") << "VQ_MENU_LIB/menu_items.h"
                                            << "link"
                                            << "it is a symbolic link";
    QTest::newRow("dangling link as callback file") << "VQ_MENU_USER_FILES/vq_menu_exe.c"
                                                    << "dangling"
                                                    << "it is a symbolic link";
    QTest::newRow("named pipe as properties header") << "VQ_MENU_USER_FILES/vq_properties.h"
                                                     << "fifo"
                                                     << "it is not a regular file";
}

void TestCliProject::projectReportsSkippedPlaces()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links and named pipes are made with POSIX calls here");
#else
    QFETCH(QString, place);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString dest = Path(QStringLiteral("dest"));
    // The two folders are made first, because a link or a pipe needs its parent folder to exist.
    QVERIFY(QDir().mkpath(dest + QStringLiteral("/VQ_MENU_LIB"))
        && QDir().mkpath(dest + QStringLiteral("/VQ_MENU_USER_FILES")));
    const QString outside = Path(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(WriteFileBytes(outside + QStringLiteral("/outside.h"), "/* not ours */\n"));
    const QString path = dest + u'/' + place;
    // A "dangling" link points at created.c, which is never made, so following it would create a
    // file outside the destination.
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(outside + QStringLiteral("/outside.h"), path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(outside + QStringLiteral("/created.c"), path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString menu = Path(QStringLiteral("menu.txt"));
    // A menu with a property and a [2] item.
    QVERIFY(WriteFileBytes(menu, "A\r\n-X *BYTE [1]\r\n-B [2]\r\n"));

    const TRun run = RunCli({ QStringLiteral("project"), menu, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The expected line is the native path in quotes followed by the row's reason and a full stop.
    const QString expected
        = QStringLiteral("Skipped \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
    QVERIFY2(QString::fromUtf8(run.err).contains(expected), run.err.constData());
    // The outside folder still holds only outside.h: neither link was followed to write or create
    // a file there.
    QCOMPARE(FilesBelow(outside), QStringList { QStringLiteral("outside.h") });
    QCOMPARE(ReadFileBytes(outside + QStringLiteral("/outside.h")), QByteArray("/* not ours */\n"));
    // A link is left as a link, and the pipe is left in place, not replaced by a file or a link.
    QCOMPARE(QFileInfo(path).isSymLink(), kind != QLatin1String("fifo"));
    // The rest of the project is written.
    QVERIFY(QFileInfo(dest + QStringLiteral("/VQ_MENU_LIB/vq_menu.c")).isFile());
    QVERIFY(QFileInfo(dest + QStringLiteral("/VQ_MENU_LIB/menu_items.c")).isFile());
#endif
}

void TestCliProject::projectFailures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    // A message with a space or '!' is compared as written; any other is a path under the
    // temporary folder.
    QTest::addColumn<QString>("message"); // relative paths are completed with the temporary folder
    // Exit code 1 appears only for the empty menu; every other failure here gives 2.
    QTest::newRow("destination is a file") << "dest-is-file" << 2 << "dest";
    QTest::newRow("empty menu") << "empty-menu" << 1 << "Enter data with MENU items!";
    QTest::newRow("unreadable menu file") << "missing-menu" << 2 << "no-menu.txt";
    QTest::newRow("folder in the place of menu_items.h")
        << "blocked" << 2 << "dest/VQ_MENU_LIB/menu_items.h";
    QTest::newRow("library folder cannot be made") << "lib-is-file" << 2 << "dest/VQ_MENU_LIB";
    QTest::newRow("unknown preset") << "bad-preset" << 2 << "Unknown display preset";
}

void TestCliProject::projectFailures()
{
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QString menu = WriteSample(2);
    const QString dest = Path(QStringLiteral("dest"));
    QStringList extra;
    // Every fixture but "dest-is-file" makes the destination folder, which that fixture instead
    // creates as a plain file.
    if (fixture != QLatin1String("dest-is-file"))
        QVERIFY(QDir().mkpath(dest));
    if (fixture == QLatin1String("dest-is-file"))
        QVERIFY(WriteFileBytes(dest, "file"));
    if (fixture == QLatin1String("empty-menu")) {
        menu = Path(QStringLiteral("empty.txt"));
        // A file of only blank and whitespace lines counts as an empty menu.
        QVERIFY(WriteFileBytes(menu, " \r\n\t\r\n"));
    }
    if (fixture == QLatin1String("missing-menu"))
        menu = Path(QStringLiteral("no-menu.txt"));
    if (fixture == QLatin1String("blocked"))
        QVERIFY(QDir().mkpath(dest + "/VQ_MENU_LIB/menu_items.h/inner"));
    if (fixture == QLatin1String("lib-is-file"))
        QVERIFY(WriteFileBytes(dest + "/VQ_MENU_LIB", "file"));
    if (fixture == QLatin1String("bad-preset"))
        extra = QStringList { "--preset", "OLED 96x16" };

    const TRun run = RunCli(QStringList { QStringLiteral("project"), menu, dest } + extra);
    QCOMPARE(run.exitCode, exitCode);
    // For example, "dest/VQ_MENU_LIB" becomes the native absolute path of that folder under the
    // temporary folder, while "Unknown display preset" is searched as it stands.
    const QString expected = message.contains(u' ') || message.contains(u'!')
        ? message
        : QDir::toNativeSeparators(Path(message));
    QVERIFY2(QString::fromUtf8(run.err).contains(expected), run.err.constData());
    // The run stopped at menu_items.h, so vq_menu_exe.c was never written.
    if (fixture == QLatin1String("blocked")) // the run ended at that file
        QVERIFY(!QFileInfo::exists(dest + "/VQ_MENU_USER_FILES/vq_menu_exe.c"));
}

// A destination that does not exist yet is made with its parents, as most tools do.
void TestCliProject::projectMakesMissingDestination()
{
    const QString menu = WriteSample(1);
    // Three folder levels are missing; the run has to make all of them.
    const QString dest = Path(QStringLiteral("new/parent/dest"));
    const TRun run = RunCli({ QStringLiteral("project"), menu, dest });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The library file is the stored one, which shows the project was written into the new path.
    QCOMPARE(ReadFileBytes(dest + "/VQ_MENU_LIB/vq_menu.c"), StoredItemBytes("vq_menu.c"));
}

// "generate -o DIR" never writes through a link at an output name, nor into a named pipe
// there (which would block the run): it stops with exit code 2, nothing written, the link
// and what it points at, or the pipe, unchanged.
void TestCliProject::generateRefusesLinkedOutput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reported");
    QTest::newRow("symbolic link") << "link"
                                   << "symbolic link";
    QTest::newRow("named pipe") << "fifo"
                                << "not a regular file";
}

void TestCliProject::generateRefusesLinkedOutput()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links and named pipes are made with POSIX calls here");
#else
    QFETCH(QString, kind);
    QFETCH(QString, reported);
    const QString menu = WriteSample(1);
    const QString out = Path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // A first generate fills the output folder, so refusing the second run can be told apart from
    // writing nothing at all.
    QCOMPARE(RunCli({ QStringLiteral("generate"), menu, QStringLiteral("-o"), out }).exitCode, 0);
    const QMap<QString, QByteArray> old = Snapshot(out);
    const QString outside = Path(QStringLiteral("outside.h"));
    QVERIFY(WriteFileBytes(outside, "/* not ours */\n"));
    const QString hazard = out + QStringLiteral("/menu_items.h");
    // menu_items.h is removed and replaced by either a link to a file outside the folder or a
    // named pipe.
    QVERIFY(QFile::remove(hazard));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(outside, hazard));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(hazard).constData(), 0600), 0);

    // The second sample makes different output, so any file the run wrote would no longer match
    // the snapshot.
    const TRun run
        = RunCli({ QStringLiteral("generate"), WriteSample(2), QStringLiteral("-o"), out });
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reported.toUtf8()), run.err.constData());
    QCOMPARE(ReadFileBytes(outside), QByteArray("/* not ours */\n"));
    // A link to an existing file reads as a file through QFileInfo; the pipe is neither a link nor
    // a file.
    QCOMPARE(QFileInfo(hazard).isSymLink(), kind == QLatin1String("link"));
    QCOMPARE(QFileInfo(hazard).isFile(), kind == QLatin1String("link"));
    // menu_items.c is unchanged, so the run wrote no output file at all, not only the refused one.
    QCOMPARE(ReadFileBytes(out + QStringLiteral("/menu_items.c")), old.value("menu_items.c"));
#endif
}

void TestCliProject::exportSampleArchive_data()
{
    QTest::addColumn<QString>("command");
    // archive is the file name checked in both modes.
    QTest::addColumn<QString>("archive"); // the stored item, and the name it gets in a folder
    QTest::addColumn<bool>("toFolder");
    const QString oled = QStringLiteral("VQ_MENU_USER_FILES.zip");
    const QString lcd = QStringLiteral("VQ_MENU_USER_FILES_LCD.zip");
    QTest::newRow("OLED to a file") << "export-oled" << oled << false;
    QTest::newRow("OLED into a folder") << "export-oled" << oled << true;
    QTest::newRow("LCD to a file") << "export-lcd" << lcd << false;
    QTest::newRow("LCD into a folder") << "export-lcd" << lcd << true;
}

// The command writes the archive it names where it was told, over an earlier file, and says
// nothing; the archive's bytes are compared with the stored item in tst_projecthelpers.
void TestCliProject::exportSampleArchive()
{
    QFETCH(QString, command);
    QFETCH(QString, archive);
    QFETCH(bool, toFolder);
    // With toFolder the command gets the folder and names the file itself; otherwise it gets the
    // full file path.
    const QString target = toFolder ? FDir->path() : Path(QStringLiteral("sample.zip"));
    const QString written = toFolder ? Path(archive) : target;
    // An existing file at the written place checks that the archive replaces it rather than
    // failing.
    QVERIFY(WriteFileBytes(written, QByteArray("an older file")));
    const TRun result = RunCli({ command, target });
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // A successful export prints nothing on either stream.
    QCOMPARE(result.out + result.err, QByteArray());
    const QByteArray bytes = ReadFileBytes(written);
    // Every ZIP archive begins with the local file header signature "PK\x03\x04".
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    // Only the LCD archive holds the property editor's template.
    QCOMPARE(bytes.contains("VQ_MENU_USER_FILES/change_prop_template.c"),
        command == QLatin1String("export-lcd"));
}

void TestCliProject::exportSampleArchiveFailure_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("OLED") << "export-oled";
    QTest::newRow("LCD") << "export-lcd";
}

void TestCliProject::exportSampleArchiveFailure()
{
    QFETCH(QString, command);
    // The parent folder does not exist, and export does not make it, unlike project.
    const QString target = Path(QStringLiteral("no-such-folder/sample.zip"));
    const TRun run = RunCli({ command, target });
    // The path that could not be written is named on stderr.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(
        QString::fromUtf8(run.err).contains(QDir::toNativeSeparators(target)), run.err.constData());
}

void TestCliProject::fullDisk_data()
{
    QTest::addColumn<QString>("command");
    // fresh means the limited run writes into an empty folder; otherwise an earlier run has filled
    // it.
    QTest::addColumn<bool>("fresh"); // nothing there before the limited run
    QTest::newRow("project over an earlier run") << "project" << false;
    QTest::newRow("project into an empty folder") << "project" << true;
    QTest::newRow("generate over an earlier run") << "generate" << false;
    QTest::newRow("export-oled over an earlier archive") << "export-oled" << false;
    QTest::newRow("export-lcd over an earlier archive") << "export-lcd" << false;
}

void TestCliProject::fullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX feature");
#else
    QFETCH(QString, command);
    QFETCH(bool, fresh);
    // Two different samples, so an earlier run and the limited run write different bytes and a
    // partly written file can be told from an old one.
    const QString before = WriteSample(2);
    const QString after = WriteSample(1);
    const QString dest = Path(QStringLiteral("dest"));
    const QString full = Path(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(dest) && QDir().mkpath(full));
    // Builds the argument list each command needs: generate takes -o and a folder, export takes a
    // ZIP path inside the folder, project takes the menu and the folder.
    auto args = [&](const QString& menu, const QString& folder) {
        if (command == QLatin1String("generate"))
            return QStringList { command, menu, QStringLiteral("-o"), folder };
        if (command.startsWith(QLatin1String("export-")))
            return QStringList { command, folder + QStringLiteral("/sample.zip") };
        return QStringList { command, menu, folder };
    };
    if (!fresh)
        QCOMPARE(RunCli(args(before, dest)).exitCode, 0);
    // The same command on a folder with no limit gives the full output each file is compared
    // against.
    QCOMPARE(RunCli(args(after, full)).exitCode, 0); // what a disk with room receives
    const QMap<QString, QByteArray> old = Snapshot(dest);

    // Room for the small files only: the run must stop at the first one that does not fit.
    const TRun run = RunCli(args(after, dest), 1500);
    QCOMPARE(run.exitCode, 2);
    // The run must end with exit code 2 and report "File too large" on stderr.
    QVERIFY2(run.err.contains("File too large"), run.err.constData());
    const QMap<QString, QByteArray> now = Snapshot(dest);
    const QMap<QString, QByteArray> whole = Snapshot(full);
    // For each file found after the run: it is unchanged from before the run, or byte for byte
    // what the unlimited run wrote.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // Every file is either as it was or as a disk with room gets it: never a short one.
        const bool asBefore = old.contains(it.key()) && old.value(it.key()) == it.value();
        QVERIFY2(asBefore || whole.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    // No file that existed before the run is gone afterwards.
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        QVERIFY2(now.contains(it.key()), qPrintable(it.key()));
    if (!fresh) // the run stopped at the first file, which is larger than the limit
        QCOMPARE(now, old);
#endif
}

// Runs the tests with a console application, with no GUI.
QTEST_GUILESS_MAIN(TestCliProject)
#include "tst_cli_project.moc"
