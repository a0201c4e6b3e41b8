// Benchmark: "Visual check" (upper-casing, two parses, two listings) on generated menus of
// 1,000, 10,000 and 100,000 lines. Prints the median time per run and per line, and the
// growth of the per-line time from 1,000 to 100,000 lines (1.0 = perfectly linear).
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
    struct TCase
    {
        int lines;
        int repeats;
    };
    const TCase cases[] = { { 1000, 41 }, { 10000, 11 }, { 100000, 5 } };
    double perLine1k = 0;
    std::printf("%10s %12s %14s\n", "lines", "median ms", "us per line");
    for (const TCase& c : cases) {
        const QString text = GeneratedMenu(c.lines);
        MedianMs(text, 1); // warm-up
        const double ms = MedianMs(text, c.repeats);
        const double perLine = ms * 1000.0 / c.lines;
        if (c.lines == 1000)
            perLine1k = perLine;
        std::printf("%10d %12.2f %14.3f\n", c.lines, ms, perLine);
        if (c.lines == 100000)
            std::printf("per-line growth 1,000 -> 100,000 lines: %.2fx\n", perLine / perLine1k);
    }
    return 0;
}
