// End to end: "zelmora-cli project" on the second sample menu writes a folder that avr-gcc
// compiles and links, unchanged, into firmware for real AVR parts, with the stand-in display
// and encoder libraries beside it and the main.c template placed in the project root.
#include "ProjectTestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture libraries in the source tree, copied into each generated project before compiling.
const QString kFixtureLibs = QStringLiteral(ZELMORA_SOURCE_DIR "/tests/firmware/libs");

// Outcome of one child process. finished is false on a timeout or a crash. output holds stdout and
// stderr merged.
struct TRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

TRun Run(const QString& program, const QStringList& args, const QString& workingDir = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workingDir);
    process.start(program, args);
    TRun run;
    // Waits up to 180 seconds, and a crash counts as not finished. Callers read exitCode as a
    // compiler result only after checking finished.
    run.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

bool CopyFolder(const QString& from, const QString& to)
{
    // Copies every file below from into to, keeping relative paths and creating folders as needed.
    // It stops at the first failure, which includes a target that already exists, since
    // QFile::copy does not overwrite.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// The C sources of the project root and its library folders, relative to the root.
QStringList ProjectSources(const QString& root)
{
    QStringList sources;
    QDirIterator it(root, { QStringLiteral("*.c") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(root).relativeFilePath(it.next());
        // VQ_MENU_DOC holds documentation copies, not build sources, so any .c file there is left
        // out. The sort gives avr-gcc the same argument order on every run.
        if (!path.startsWith(QLatin1String("VQ_MENU_DOC/")))
            sources.append(path);
    }
    sources.sort();
    return sources;
}

} // namespace

class TestProjectAvr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondSampleCompiles_data();
    void secondSampleCompiles();
};

void TestProjectAvr::initTestCase()
{
    // Fails before any data row runs if avr-gcc or one of the fixture libraries is missing.
    QVERIFY2(QFileInfo(QStringLiteral(ZELMORA_AVR_GCC)).isExecutable(),
        "avr-gcc was not found when the build was configured (package gcc-avr)");
    for (const char* lib : { "VA_RIZU", "VU_ZIZ", "DU_ZARAZUV2", "trace" })
        QVERIFY2(QFileInfo(kFixtureLibs + u'/' + QLatin1String(lib)).isDir(), lib);
}

void TestProjectAvr::secondSampleCompiles_data()
{
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<QStringList>("options");
    // Three rows: the default options, --no-asterisk, and a larger part with the OLED 128x64
    // preset, each compiled from the same sample menu.
    QTest::newRow("atmega328p") << QStringLiteral("atmega328p") << QStringList();
    QTest::newRow("atmega328p, no asterisk defaults")
        << QStringLiteral("atmega328p") << QStringList { QStringLiteral("--no-asterisk") };
    QTest::newRow("atmega644p, OLED preset") << QStringLiteral(
        "atmega644p") << QStringList { QStringLiteral("--preset"), QStringLiteral("OLED 128x64") };
}

void TestProjectAvr::secondSampleCompiles()
{
    QFETCH(QString, mcu);
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(root));

    const QString cli = QStringLiteral(ZELMORA_CLI);
    QProcess sample;
    // The sample command prints the second sample menu on stdout. It is saved as the menu file
    // that the project command reads.
    sample.start(cli, { QStringLiteral("sample"), QStringLiteral("2") });
    QVERIFY(sample.waitForFinished(30000));
    QCOMPARE(sample.exitCode(), 0);
    const QString menu = dir.filePath(QStringLiteral("sample2.txt"));
    QVERIFY(WriteFileBytes(menu, sample.readAllStandardOutput()));

    // The stand-ins take the place of the board files here.
    const TRun project = Run(cli,
        QStringList { QStringLiteral("project"), QStringLiteral("--no-board-files"), menu, root }
            + options);
    QVERIFY2(project.finished && project.exitCode == 0, qPrintable(project.output));

    // The user's side of the project: the libraries beside the menu folders and main.c.
    for (const char* lib : { "VA_RIZU", "VU_ZIZ", "DU_ZARAZUV2", "trace" })
        QVERIFY(
            CopyFolder(kFixtureLibs + u'/' + QLatin1String(lib), root + u'/' + QLatin1String(lib)));
    // The project writes main.c only as a template under VQ_MENU_DOC, so it is copied to the root
    // under its own name.
    QVERIFY(QFile::copy(root + QStringLiteral("/VQ_MENU_DOC/main.c.template.txt"),
        root + QStringLiteral("/main.c")));

    const QStringList sources = ProjectSources(root);
    // Each of these files must be among the sources found. A missing file then fails here with its
    // name rather than as a link error later.
    for (const char* required : { "main.c", "VQ_MENU_LIB/menu_items.c", "VQ_MENU_LIB/vq_menu.c",
             "VQ_MENU_USER_FILES/vq_properties.c", "VQ_MENU_USER_FILES/change_ip.c",
             "VQ_MENU_USER_FILES/change_prop_template.c", "VQ_MENU_USER_FILES/vq_menu_exe.c",
             "VQ_MENU_USER_FILES/vq_menu_display.c" })
        QVERIFY2(sources.contains(QLatin1String(required)), required);

    // Compiles and links all sources in a single avr-gcc call run in the project root. Warnings
    // from -Wall are printed with qInfo and do not fail the test; only a nonzero exit does.
    const QStringList args = QStringList { QStringLiteral("-mmcu=") + mcu, QStringLiteral("-Os"),
        QStringLiteral("-std=gnu99"), QStringLiteral("-DF_CPU=16000000UL"), QStringLiteral("-Wall"),
        QStringLiteral("-o"), QStringLiteral("firmware.elf") }
        + sources;
    const TRun build = Run(QStringLiteral(ZELMORA_AVR_GCC), args, root);
    QVERIFY2(build.finished, "avr-gcc did not finish");
    QVERIFY2(build.exitCode == 0, qPrintable(build.output));
    QVERIFY(QFileInfo(root + QStringLiteral("/firmware.elf")).size() > 0);
    if (!build.output.isEmpty())
        qInfo("avr-gcc said:\n%s", qPrintable(build.output));
}

QTEST_GUILESS_MAIN(TestProjectAvr)
#include "tst_project_avr.moc"
