// Benchmark: the whole `zelmora-cli generate` process (start, read the menu file, Visual check,
// Create files, write the four files) on generated menus of 1,000, 10,000 and 100,000 items.
// Prints the median wall time of each size and the time per item. Given the path of another
// zelmora-cli (an older build), runs both in turn, run by run, and prints the ratio of the
// medians, so that a change is measured side by side on the same machine in the same minute.
//
//   bench_cli_generate [OTHER_ZELMORA_CLI]
#include "BenchMenu.h"
#include "menu/Win1250.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Wall milliseconds of one whole run; negative when the run failed.
double RunOnce(const QString& cli, const QString& menu, const QString& out)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1773480413"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    // Large menus pass the engine's id limits: the findings are printed, the files written.
    process.start(cli,
        { QStringLiteral("generate"), menu, QStringLiteral("-o"), out,
            QStringLiteral("--allow-errors") });
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString cli = QStringLiteral(ZELMORA_CLI);
    const QString other = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir tmp;
    if (!tmp.isValid() || !QFile::exists(cli)) {
        std::fprintf(stderr, "zelmora-cli not found at %s\n", ZELMORA_CLI);
        return 2;
    }

    struct TCase
    {
        int items;
        int repeats;
    };
    const TCase cases[] = { { 1000, 21 }, { 10000, 11 }, { 100000, 5 } };
    std::printf("%8s %12s %12s", "items", "median ms", "us per item");
    if (!other.isEmpty())
        std::printf(" %12s %8s", "other ms", "ratio");
    std::printf("\n");
    for (const TCase& c : cases) {
        const QString menu = tmp.filePath(QStringLiteral("menu%1.txt").arg(c.items));
        QFile file(menu);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(EncodeWin1250(MenuOfItems(c.items) + QStringLiteral("\r\n"))) < 0)
            return 2;
        file.close();
        const QString out = tmp.filePath(QStringLiteral("out"));
        RunOnce(cli, menu, out); // warm-up: the file cache and the libraries
        if (!other.isEmpty())
            RunOnce(other, menu, out);
        std::vector<double> ours;
        std::vector<double> theirs;
        for (int r = 0; r < c.repeats; ++r) {
            ours.push_back(RunOnce(cli, menu, out));
            if (!other.isEmpty())
                theirs.push_back(RunOnce(other, menu, out));
        }
        if (std::any_of(ours.begin(), ours.end(), [](double t) { return t < 0; })
            || std::any_of(theirs.begin(), theirs.end(), [](double t) { return t < 0; })) {
            std::fprintf(stderr, "a run failed\n");
            return 2;
        }
        const double median = Median(ours);
        std::printf("%8d %12.1f %12.3f", c.items, median, median * 1000.0 / c.items);
        if (!other.isEmpty())
            std::printf(" %12.1f %8.2f", Median(theirs), median / Median(theirs));
        std::printf("\n");
    }
    return 0;
}
