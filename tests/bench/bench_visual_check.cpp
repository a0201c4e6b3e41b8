// Benchmark: "Visual check" (upper-casing, two parses, two listings) on the menus of
// BenchCases(): those the engine accepts, up to its limits, and the stress size. Prints the
// median time per run and per line, and the growth of the per-line time from the engine's
// limits to the stress size (1.0 = perfectly linear).
#include "BenchMenu.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double MedianMs(const QString& text, int repeats)
{
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        TMenuTree tree;
        QElapsedTimer timer;
        timer.start();
        const TVisualCheckResult result = VisualCheck(text, false, tree);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (result.text.isEmpty())
            std::fprintf(stderr, "unexpected empty result\n");
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    double perLineAtLimits = 0;
    std::printf("%10s %10s %12s %14s\n", "menu", "lines", "median ms", "us per line");
    for (const TBenchCase& c : BenchCases()) {
        const int lines = int(c.text.count(u'\n')) + 1;
        MedianMs(c.text, 1); // warm-up
        const double ms = MedianMs(c.text, c.repeats);
        const double perLine = ms * 1000.0 / lines;
        std::printf("%10s %10d %12.2f %14.3f\n", c.name, lines, ms, perLine);
        if (c.accepted)
            perLineAtLimits = perLine;
        else
            std::printf("per-line growth from the engine's limits to the stress size: %.2fx\n",
                perLine / perLineAtLimits);
    }
    return 0;
}
