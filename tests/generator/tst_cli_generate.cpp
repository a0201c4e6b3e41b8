// zelmora-cli generate, run as a real process on real files in a temporary folder.
#include "GoldenFiles.h"

#include "generator/FileBanner.h"
#include "menu/Win1250.h"
#include "project/SampleMenus.h"

#include <QProcess>
#include <QTest>

// Test fixture that starts the generate command as a child process. Each test function and each
// data row gets a fresh temporary folder as the working folder. Tests check the exit code,
// standard error and the bytes of the files written.
class TestCliGenerate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void casesMatchTheGoldenFiles_data();
    void casesMatchTheGoldenFiles();
    void reproducibleInEveryZoneAndLanguage();
    void options();
    void standardInputAndEnglishOnly();
    void errors_data();
    void errors();
    void createsTheFolderAndReplacesFiles();

private:
    // Result of one child run. exitCode stays -1 when the program could not start or did not exit
    // normally, so a crash or a failed start never passes as exit code 0.
    struct TRun
    {
        int exitCode = -1;
        QString stdErr;
    };
    // The default epoch is the instant the golden banners were built from. A null epoch
    // (QByteArray()) removes SOURCE_DATE_EPOCH, so the program falls back to the time of the run.
    // An empty but non-null array would still be set, as an empty value.
    TRun Run(const QStringList& args, const QByteArray& epoch = "1773480413",
        const QByteArray& input = {}, const QStringList& environment = {});
    // Encodes text as Win1250 and writes it into the temporary folder. Returns the full path.
    // qFatal stops the whole test binary if the file cannot be written.
    QString WriteMenu(const QString& name, const QString& text);
    // Returns "<missing>" for a file that cannot be opened. A comparison then fails with a
    // readable value instead of matching empty content.
    QByteArray Written(const QString& dir, const QString& name);

    // Replaced in init() before every test function and data row. So "out" never exists before a
    // run, and errors() relies on that.
    QScopedPointer<QTemporaryDir> FTemp;
};

namespace {

// Order matters: tests index into it, and files[0] is taken to be menu_items.c.
const QStringList kOutputs = { "menu_items.c", "menu_items.h", "vq_properties.c", "switch.txt" };

} // namespace

// reset() deletes the previous QTemporaryDir, which removes its folder with everything an earlier
// row wrote.
void TestCliGenerate::init()
{
    FTemp.reset(new QTemporaryDir);
    QVERIFY(FTemp->isValid());
}

TestCliGenerate::TRun TestCliGenerate::Run(const QStringList& args, const QByteArray& epoch,
    const QByteArray& input, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The epoch is applied first, so an entry in environment could still override it.
    if (epoch.isNull())
        env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    else
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
    // Each setting is "NAME=value" and is split at its first '='. section(u'=', 1) keeps the rest
    // whole, so a value may itself hold '='.
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(env);
    // Relative paths in args, such as "nothing.txt" in errors(), resolve inside the temporary
    // folder.
    process.setWorkingDirectory(FTemp->path());
    // ZELMORA_CLI is a path fixed at build time. "generate" always comes first and the test's
    // arguments follow.
    process.start(QStringLiteral(ZELMORA_CLI), QStringList { QStringLiteral("generate") } + args);
    // A failed start returns the default TRun: exit code -1 and empty standard error.
    if (!process.waitForStarted())
        return {};
    // Closing the write channel gives the child end of file, even when input is empty. A program
    // reading the menu from standard input therefore does not wait forever.
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash gives QProcess::CrashExit, which maps to -1 rather than to whatever exitCode()
    // holds.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardError()) };
}

QString TestCliGenerate::WriteMenu(const QString& name, const QString& text)
{
    const QString path = FTemp->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeWin1250(text)) < 0)
        qFatal("cannot write the test menu");
    return path;
}

QByteArray TestCliGenerate::Written(const QString& dir, const QString& name)
{
    QFile file(QDir(dir).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestCliGenerate::casesMatchTheGoldenFiles_data()
{
    AddGoldenCaseRows();
}

void TestCliGenerate::casesMatchTheGoldenFiles()
{
    // Rows come from AddGoldenCaseRows: each holds a case's menu file and the command-line options
    // the case was made with.
    QFETCH(QString, menuPath);
    QFETCH(QStringList, args);

    const QString out = FTemp->filePath(QStringLiteral("out"));
    // The golden files fix the bytes whatever the findings say (some cases hold errors on
    // purpose, such as a RAM table without PROGMEM).
    const TRun run = Run(QStringList { menuPath, "-o", out, "--allow-errors" } + args);
    // Standard error is the failure message, so the program's own report shows up in the test log.
    QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));

    // The banner shows the SOURCE_DATE_EPOCH instant in UTC, in one fixed format.
    for (const QString& name : kOutputs) {
        QString report;
        // The data tag names the golden case folder. The banner text passed in is what the default
        // epoch yields in UTC.
        QVERIFY2(MatchesGolden(QString::fromLatin1(QTest::currentDataTag()), name,
                     Written(out, name), QStringLiteral("2026-03-14 09:26:53 UTC"), &report),
            qPrintable(report));
    }
}

void TestCliGenerate::reproducibleInEveryZoneAndLanguage()
{
    // The menu is written as Win1250, the encoding the program reads.
    const QString menu = WriteMenu(QStringLiteral("menu.txt"), SecondSampleMenuText());
    // Time zones with offsets far from UTC, including half- and quarter-hour ones, and locales
    // with different date conventions. A banner or any output taken from local time or the locale
    // would differ between these rows.
    const QList<QStringList> environments = {
        { "TZ=UTC", "LANG=C.UTF-8", "LC_ALL=C.UTF-8" },
        { "TZ=Pacific/Kiritimati", "LANG=pl_PL.UTF-8", "LC_ALL=pl_PL.UTF-8" },
        { "TZ=America/St_Johns", "LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8" },
        { "TZ=Asia/Kathmandu", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8" },
    };
    QList<QByteArray> first;
    for (const QStringList& environment : environments) {
        // The folder is named from the TZ value. "TZ=Asia/Kathmandu" gives "Asia_Kathmandu" after
        // dropping "TZ=" and replacing '/', so every environment writes to its own folder.
        const QString out = FTemp->filePath(environment.first().mid(3).replace(u'/', u'_'));
        const TRun run = Run({ menu, "-o", out }, "1773480413", {}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));
        QList<QByteArray> files;
        for (const QString& name : kOutputs)
            files << Written(out, name);
        // The banner stays in UTC whatever TZ says.
        QVERIFY(files[0].contains(" *  Created on: 2026-03-14 09:26:53 UTC\r\n"));
        // The first environment's files become the reference; every later one must equal them byte
        // for byte.
        if (first.isEmpty())
            first = files;
        for (qsizetype i = 0; i < files.size(); ++i)
            QVERIFY2(files[i] == first[i], qPrintable(environment.join(u' ') + u' ' + kOutputs[i]));
    }
}

void TestCliGenerate::options()
{
    // One top item A with a single [2] child B, in the program's CR LF lines.
    const QString menu = WriteMenu(QStringLiteral("menu.txt"), QStringLiteral("A\r\n-B [2]\r\n"));
    const QString out = FTemp->filePath(QStringLiteral("out"));
    // The main name is passed as UTF-8 text and must come out in the Win1250 bytes of
    // menu_items.c.
    const TRun run = Run({ menu, "-o", out, "--lines", "4", "--first-line", "2", "--line-height",
        "8", "--main-name", QString::fromUtf8("GŁÓWNE") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));

    const QByteArray header = Written(out, "menu_items.h");
    // Define values start at a fixed column after padding, so these checks also pin the padding.
    QVERIFY(header.contains("#define MENU_LINES_COUNT      4\r\n"));
    QVERIFY(header.contains("#define FIRST_LINE_POS        2\r\n"));
    QVERIFY(header.contains("#define LINE_HEIGHT           8\r\n"));
    QVERIFY(Written(out, "menu_items.c")
                .contains("const char main_menu_string[] PROGMEM = {\"G\xA3\xD3WNE\"};\r\n"));
    // The only callback is B's, hence exactly one case between the opening and closing lines.
    QCOMPARE(Written(out, "switch.txt"),
        QByteArray("switch( fun_id ) {\r\n\tcase /* func 00 */ id_b_0_F:  break;\r\n};\r\n"));

    // Without SOURCE_DATE_EPOCH the banner shows the time of the run, in the user's format:
    // one of the seconds between the start and the end of the run.
    const QDateTime started = QDateTime::currentDateTime();
    // A null epoch removes SOURCE_DATE_EPOCH, so the banner must come from the clock and in
    // BannerDateText's format.
    const TRun now = Run({ menu, "-o", out }, QByteArray());
    const QDateTime ended = QDateTime::currentDateTime();
    QVERIFY2(now.exitCode == 0, qPrintable(now.stdErr));
    // The fourth line of menu_items.c holds the banner. Splitting on '\n' leaves the '\r', which
    // is why each expected line ends with u'\r'.
    const QString banner = QString::fromUtf8(Written(out, "menu_items.c").split('\n').value(3));
    QStringList expected;
    // The start is cut down to a whole second and stepped by one second while not past the end.
    // For example, start 12:00:05.700 and end 12:00:07.100 give the candidates 05, 06 and 07.
    for (QDateTime at = started.addMSecs(-started.time().msec()); at <= ended; at = at.addSecs(1))
        expected << QStringLiteral(" *  Created on: ") + BannerDateText(at) + u'\r';
    QVERIFY2(expected.contains(banner), qPrintable(banner + u'\n' + expected.join(u'\n')));
}

void TestCliGenerate::standardInputAndEnglishOnly()
{
    const QString out = FTemp->filePath(QStringLiteral("out"));
    // "-" makes the program read the menu from standard input, given as Win1250 bytes. Epoch "0"
    // keeps the run independent of the clock.
    const TRun run = Run({ "-", "-o", out, "--en-only" }, "0",
        EncodeWin1250(QString::fromUtf8("Światło\r\n-żółty [2]\r\n")));
    QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));
    const QByteArray source = Written(out, "menu_items.c");
    // With --en-only, letters with diacritics lose them and are upper-cased, both in the C name
    // and in the string.
    QVERIFY(source.contains("const char str0_swiatlo[] PROGMEM = \"SWIATLO\";\r\n"));
    // A child item's string line is indented four spaces.
    QVERIFY(source.contains("    const char str1_zolty[] PROGMEM = \"ZOLTY\";\r\n"));
}

void TestCliGenerate::errors_data()
{
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("epoch");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // "MENU" and "OUT" stand for the menu file and the output folder of the run.
    QTest::newRow("blank menu") << "  \r\n\t\r\n"
                                << QStringList { "MENU", "-o", "OUT" } << QByteArray("0") << 1
                                << "Enter data with MENU items!";
    // A menu holding only remark and separator lines counts as empty, exactly like a blank one:
    // exit code 1.
    QTest::newRow("remarks only, no item") << "(note)\r\n|\r\n"
                                           << QStringList { "MENU", "-o", "OUT" } << QByteArray("0")
                                           << 1 << "Enter data with MENU items!";
    // Errors in the menu give exit code 3, with the line number and the offending line quoted.
    QTest::newRow("error in the menu")
        << "1 WIRE\r\n-X [1]\r\n"
        << QStringList { "MENU", "-o", "OUT" } << QByteArray("0") << 3 << ":1: error: \"1 WIRE\"";
    // Usage errors give exit code 2: no -o, a missing menu file, an output path that is a file, an
    // unreadable epoch, an unknown option.
    QTest::newRow("no output folder")
        << "A" << QStringList { "MENU" } << QByteArray("0") << 2 << "-o DIR";
    QTest::newRow("missing menu file") << "A" << QStringList { "nothing.txt", "-o", "OUT" }
                                       << QByteArray("0") << 2 << "nothing.txt";
    // "-o MENU" points the output at the menu file itself, which exists but is not a folder.
    QTest::newRow("output is a file")
        << "A" << QStringList { "MENU", "-o", "MENU" } << QByteArray("0") << 2 << "is not a folder";
    QTest::newRow("bad SOURCE_DATE_EPOCH") << "A" << QStringList { "MENU", "-o", "OUT" }
                                           << QByteArray("yesterday") << 2 << "SOURCE_DATE_EPOCH";
    QTest::newRow("unknown option") << "A" << QStringList { "MENU", "-o", "OUT", "--progmem=off" }
                                    << QByteArray("0") << 2 << "progmem";
}

void TestCliGenerate::errors()
{
    QFETCH(QString, menuText);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, epoch);

    // The menu is written even for rows that never use it, such as the missing-file row, so "MENU"
    // always has a file behind it.
    const QString menu = WriteMenu(QStringLiteral("menu.txt"), menuText);
    const QString out = FTemp->filePath(QStringLiteral("out"));
    // QFETCH gives a local copy, so the placeholders are replaced in place without touching the
    // row data.
    for (QString& arg : args) {
        if (arg == QLatin1String("MENU"))
            arg = menu;
        else if (arg == QLatin1String("OUT"))
            arg = out;
    }
    const TRun run = Run(args, epoch);
    // QTEST compares against the row's exitCode column.
    QTEST(run.exitCode, "exitCode");
    QFETCH(QString, message);
    // The message only needs to appear somewhere in standard error.
    QVERIFY2(run.stdErr.contains(message), qPrintable(run.stdErr));
    // Nothing is written on a failed run.
    QVERIFY(!QFileInfo::exists(out));
}

void TestCliGenerate::createsTheFolderAndReplacesFiles()
{
    const QString menu = WriteMenu(QStringLiteral("menu.txt"), QStringLiteral("A"));
    // Three folder levels that do not exist yet; the run must create all of them.
    const QString out = FTemp->filePath(QStringLiteral("a/b/c"));
    const TRun run = Run({ menu, "-o", out });
    QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));
    // Sorted by name: exactly the four outputs and nothing else.
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
        QStringList({ "menu_items.c", "menu_items.h", "switch.txt", "vq_properties.c" }));

    // A second run replaces what an earlier one (or the user) left there.
    QFile stale(QDir(out).filePath("switch.txt"));
    // The file is overwritten by hand to check that a later run replaces it rather than keeping or
    // appending to it.
    QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("old\r\n") > 0);
    stale.close();
    QCOMPARE(Run({ menu, "-o", out }).exitCode, 0);
    // The menu "A" has no callbacks, so the switch list is only its opening and closing lines.
    QCOMPARE(Written(out, "switch.txt"), QByteArray("switch( fun_id ) {\r\n};\r\n"));
    // Every line ends with CR LF, the last one too.
    for (const QString& name : kOutputs) {
        const QByteArray bytes = Written(out, name);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliGenerate)
#include "tst_cli_generate.moc"
