// Benchmark: the whole `zelmora-cli generate` process (start, read the menu file, Visual check,
// the findings, Create files, write the four files) on the menus of BenchCases(): those the
// engine accepts are written (exit 0); the stress size of 10,000 items ends after its findings
// are printed (exit 3), as a user's run of it does. Prints the median wall time of each menu and
// the time per item. Given the path of another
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

// Wall milliseconds of one whole run; negative when the run failed or ended with another exit
// code than expected.
double RunOnce(const QString& cli, const QString& menu, const QString& out, int expectedExit)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1773480413"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(cli, { QStringLiteral("generate"), menu, QStringLiteral("-o"), out });
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != expectedExit)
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

    std::printf("%10s %8s %12s %12s", "menu", "lines", "median ms", "us per line");
    if (!other.isEmpty())
        std::printf(" %12s %8s", "other ms", "ratio");
    std::printf("\n");
    for (const TBenchCase& c : BenchCases()) {
        const QString menu = tmp.filePath(QStringLiteral("menu.txt"));
        QFile file(menu);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(EncodeWin1250(c.text + QStringLiteral("\r\n"))) < 0)
            return 2;
        file.close();
        const int lines = int(c.text.count(u'\n')) + 1;
        const int expectedExit = c.accepted ? 0 : 3;
        const QString out = tmp.filePath(QStringLiteral("out"));
        // Warm-up: the file cache and the libraries.
        if (RunOnce(cli, menu, out, expectedExit) < 0
            || (!other.isEmpty() && RunOnce(other, menu, out, expectedExit) < 0)) {
            std::fprintf(stderr, "%s: a run did not end with exit code %d\n", c.name, expectedExit);
            return 2;
        }
        std::vector<double> ours;
        std::vector<double> theirs;
        for (int r = 0; r < c.repeats; ++r) {
            ours.push_back(RunOnce(cli, menu, out, expectedExit));
            if (!other.isEmpty())
                theirs.push_back(RunOnce(other, menu, out, expectedExit));
        }
        if (std::any_of(ours.begin(), ours.end(), [](double t) { return t < 0; })
            || std::any_of(theirs.begin(), theirs.end(), [](double t) { return t < 0; })) {
            std::fprintf(stderr, "a run failed\n");
            return 2;
        }
        const double median = Median(ours);
        std::printf("%10s %8d %12.1f %12.3f", c.name, lines, median, median * 1000.0 / lines);
        if (!other.isEmpty())
            std::printf(" %12.1f %8.2f", Median(theirs), median / Median(theirs));
        std::printf("\n");
    }
    return 0;
}
