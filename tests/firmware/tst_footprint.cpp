// The firmware's footprint on the atmega328p: written board projects built with avr-gcc and
// measured with avr-size (make size) against the limits the board files are held to. A figure
// over its limit fails its row with the figures. The builds run in parallel when the test
// starts; each row waits for its own.
//
// The OLED rows hold the firmware to a display that needs no whole frame buffer. The OLED
// library still keeps one (1 KB of RAM), so those rows are expected to fail until it draws page
// by page; a row that starts passing fails as an unexpected pass, so its mark is removed with
// the change that reaches the limit.

#include "BoardTestSupport.h"
#include "ParallelRuns.h"

#include "project/SampleMenus.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kChipFlash = 32768; // atmega328p
constexpr int kChipRam = 2048;
constexpr int kStackRoom = 256; // RAM the firmware must leave for the stack

// One project and its limits.
struct TFootprintCase
{
    const char* name;
    QStringList menu;
    const char* preset;
    int maxFlash;
    int maxRam; // .data + .bss
    bool frameBufferFree; // reachable only without the OLED library's frame buffer
};

struct TFootprintRun
{
    QString error; // writing or building failed
    int flash = -1;
    int ram = -1;
};

QStringList HundredByteProperties()
{
    QStringList menu;
    for (int i = 1; i <= 100; ++i)
        menu << QStringLiteral("VALUE %1 *BYTE [1]").arg(i);
    return menu;
}

} // namespace

class TstFootprint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void footprintWithinLimits_data();
    void footprintWithinLimits();
    void cleanupTestCase();

private:
    TFootprintRun Run(int index) const;

    TBoardTools FTools;
    QTemporaryDir FDir;
    std::vector<TFootprintCase> FCases;
    TParallelRuns<TFootprintRun> FRuns;
};

void TstFootprint::initTestCase()
{
    QString error;
    QVERIFY2(FindBoardTools(&FTools, &error), qPrintable(error));
    QVERIFY(FDir.isValid());
    FCases = {
        // The character display's firmware may not grow: its figures when the limits were set.
        { "second sample, LCD 2x16", SecondSampleMenuLines(), "LCD 2x16", 7622, 266, false },
        { "second sample, OLED 128x64", SecondSampleMenuLines(), "OLED 128x64", 10240, 450, true },
        { "100 BYTE properties, OLED 128x64", HundredByteProperties(), "OLED 128x64", kChipFlash,
            kChipRam - kStackRoom, true },
    };
    FRuns.Start(int(FCases.size()), 2, [this](int index) { return Run(index); });
}

// Writes, builds and sizes one project; on a worker thread.
TFootprintRun TstFootprint::Run(int index) const
{
    const TFootprintCase& c = FCases[std::size_t(index)];
    TFootprintRun run;
    const QString root = FDir.filePath(QStringLiteral("case-%1").arg(index));
    if (!WriteBoardProject(FTools.cli, root, c.menu,
            { QStringLiteral("--preset"), QLatin1String(c.preset), QStringLiteral("--no-doc"),
                QStringLiteral("--allow-errors") },
            &run.error))
        return run;
    const QString mcu = QStringLiteral("MCU=atmega328p");
    const TProcessResult build = RunProgram(FTools.make, { QStringLiteral("-s"), mcu }, root);
    if (!build.finished || build.exitCode != 0) {
        run.error = QStringLiteral("make: ") + Describe(build);
        return run;
    }
    const TProcessResult size
        = RunProgram(FTools.make, { QStringLiteral("-s"), mcu, QStringLiteral("size") }, root);
    run.flash = SizeField(size.out, QStringLiteral("Program"));
    run.ram = SizeField(size.out, QStringLiteral("Data"));
    if (!size.finished || size.exitCode != 0 || run.flash < 0 || run.ram < 0)
        run.error = QStringLiteral("make size: ") + Describe(size);
    return run;
}

void TstFootprint::footprintWithinLimits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maxFlash");
    QTest::addColumn<int>("maxRam");
    for (int i = 0; i < int(FCases.size()); ++i) {
        const TFootprintCase& c = FCases[std::size_t(i)];
        QTest::newRow(c.name) << i << c.maxFlash << c.maxRam;
    }
}

// Flash (.text + .data) and RAM (.data + .bss) of the built firmware within the row's limits.
void TstFootprint::footprintWithinLimits()
{
    QFETCH(int, index);
    QFETCH(int, maxFlash);
    QFETCH(int, maxRam);
    const TFootprintCase& c = FCases[std::size_t(index)];
    const TFootprintRun& run = FRuns.Wait(index);
    const QString figures
        = QStringLiteral("%1: flash %2 bytes (limit %3), RAM %4 bytes (limit %5)%6")
              .arg(QLatin1String(c.name))
              .arg(run.flash)
              .arg(maxFlash)
              .arg(run.ram)
              .arg(maxRam)
              .arg(run.error.isEmpty() ? QString() : u'\n' + run.error);
    qInfo("%s", qPrintable(figures));
    if (c.frameBufferFree)
        QEXPECT_FAIL("", "the OLED library keeps a whole frame buffer", Abort);
    QVERIFY2(
        run.error.isEmpty() && run.flash <= maxFlash && run.ram <= maxRam, qPrintable(figures));
}

void TstFootprint::cleanupTestCase()
{
    FRuns.Stop();
}

QTEST_GUILESS_MAIN(TstFootprint)
#include "tst_footprint.moc"
