// Benchmark: "Visual check" followed by "Create files" on the menu document (numbered listing,
// generator run, the four texts) on generated menus of 1,000, 10,000 and 100,000 items. Prints the
// median time of each step, the time per item, and checks the goals: per-item time at 100,000 items
// within 1.5x of that at 1,000, and 10,000 items in under 100 ms. Beside the wall time it
// prints the CPU time of the process, which other load on a shared machine does not inflate.
// "bench_generate ITEMS [RUNS]" runs one size only, fresh documents each time, for a profiler.
#include "BenchMenu.h"
#include "document/TMenuDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

struct TTimes
{
    double check = 0, create = 0;
    double cpu = 0; // both steps together, CPU time
    long checkFaults = 0, createFaults = 0; // page faults: fresh memory the step touched
    double Total() const { return check + create; }
};

// Page faults of the process so far (0 where the system does not count them).
long PageFaults()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
#else
    return 0;
#endif
}

double CpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

TTimes RunOnce(const QString& text, int* items)
{
    TTimes t;
    QElapsedTimer timer;
    TMenuDocument document;
    const double cpuStart = CpuMs();
    const long faultsStart = PageFaults();
    timer.start();
    document.VisualCheck(text, false);
    t.check = double(timer.nsecsElapsed()) / 1e6;
    const long faultsChecked = PageFaults();
    t.checkFaults = faultsChecked - faultsStart;
    timer.restart();
    TGeneratorOptions options;
    options.createdOn = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    document.CreateFiles(options);
    const qsizetype size = document.MenuItemsC().size() + document.MenuItemsH().size()
        + document.Properties().size() + document.SwitchSource().size();
    t.create = double(timer.nsecsElapsed()) / 1e6;
    t.cpu = CpuMs() - cpuStart;
    t.createFaults = PageFaults() - faultsChecked;
    *items = document.Tree().NodeCount() - 1;
    if (size == 0)
        std::fprintf(stderr, "unexpected empty output\n");
    return t;
}

TTimes Median(const QString& text, int repeats, int* items)
{
    std::vector<TTimes> runs;
    for (int r = 0; r < repeats; ++r)
        runs.push_back(RunOnce(text, items));
    std::sort(runs.begin(), runs.end(),
        [](const TTimes& a, const TTimes& b) { return a.Total() < b.Total(); });
    return runs[runs.size() / 2];
}

// One pass over the three sizes; prints the table and the two verdicts.
void RunCases()
{
    struct TCase
    {
        int items;
        int repeats;
    };
    const TCase cases[] = { { 1000, 41 }, { 10000, 11 }, { 100000, 5 } };
    double perItem1k = 0, cpuPerItem1k = 0;
    double ms10k = 0, cpuMs10k = 0;
    double growth = 0, cpuGrowth = 0;
    std::printf("%8s %10s %10s %10s %12s %8s %12s\n", "items", "check ms", "create ms", "total ms",
        "us per item", "CPU ms", "CPU us/item");
    for (const TCase& c : cases) {
        const QString text = MenuOfItems(c.items);
        int items = 0;
        RunOnce(text, &items); // warm-up
        const TTimes t = Median(text, c.repeats, &items);
        const double perItem = t.Total() * 1000.0 / items;
        const double cpuPerItem = t.cpu * 1000.0 / items;
        std::printf("%8d %10.2f %10.2f %10.2f %12.3f %8.2f %12.3f\n", items, t.check, t.create,
            t.Total(), perItem, t.cpu, cpuPerItem);
        if (c.items == 1000) {
            perItem1k = perItem;
            cpuPerItem1k = cpuPerItem;
        } else if (c.items == 10000) {
            ms10k = t.Total();
            cpuMs10k = t.cpu;
        } else {
            growth = perItem / perItem1k;
            cpuGrowth = cpuPerItem / cpuPerItem1k;
        }
    }
    std::printf(
        "per-item growth 1,000 -> 100,000 items: %.2fx wall, %.2fx CPU (goal <= 1.5x): %s\n",
        growth, cpuGrowth, growth <= 1.5 ? "met" : "MISSED");
    std::printf("10,000 items: %.1f ms wall, %.1f ms CPU (goal < 100 ms): %s\n", ms10k, cpuMs10k,
        ms10k < 100.0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        const QString text = MenuOfItems(QString::fromLocal8Bit(argv[1]).toInt());
        const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
        int items = 0;
        for (int r = 0; r < runs; ++r) {
            const TTimes t = RunOnce(text, &items);
            std::printf("%d items: check %.2f ms (%ld page faults), create %.2f ms (%ld)\n", items,
                t.check, t.checkFaults, t.create, t.createFaults);
        }
        return 0;
    }
    std::printf("Default allocator:\n");
    RunCases();
#ifdef __GLIBC__
    // Run again with the heap kept between runs, as in a window that has been open a while.
    // The difference is the cost of fresh memory (page faults), which is high on some
    // virtual machines and grows with the size of the texts, not with the algorithm.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    std::printf("\nHeap kept between runs (no trim, no mmap):\n");
    RunCases();
#endif
    return 0;
}
