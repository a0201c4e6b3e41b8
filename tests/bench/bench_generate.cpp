// Benchmark: "Visual check" followed by "Create files" on the menu document (numbered listing,
// generator run, the four texts) on the menus of BenchCases(): those the engine accepts, up to its
// limits, and the stress size of 10,000 items. Prints the median time of each step, the time per
// item, and checks the goals: per-item CPU time at the stress size within 1.5x of that at the
// engine's limits (wall time at these sizes is mostly other load on the machine), and the stress
// size in under 100 ms. Beside the wall time it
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
#include <vector>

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

// One pass over BenchCases(); prints the table and the two verdicts.
void RunCases()
{
    double perItemAtLimits = 0, cpuPerItemAtLimits = 0;
    double msStress = 0, cpuMsStress = 0;
    double growth = 0, cpuGrowth = 0;
    std::printf("%10s %8s %10s %10s %10s %12s %8s %12s\n", "menu", "items", "check ms", "create ms",
        "total ms", "us per item", "CPU ms", "CPU us/item");
    for (const TBenchCase& c : BenchCases()) {
        int items = 0;
        RunOnce(c.text, &items); // warm-up
        const TTimes t = Median(c.text, c.repeats, &items);
        const double perItem = t.Total() * 1000.0 / items;
        const double cpuPerItem = t.cpu * 1000.0 / items;
        std::printf("%10s %8d %10.2f %10.2f %10.2f %12.3f %8.2f %12.3f\n", c.name, items, t.check,
            t.create, t.Total(), perItem, t.cpu, cpuPerItem);
        if (c.accepted) {
            perItemAtLimits = perItem;
            cpuPerItemAtLimits = cpuPerItem;
        } else {
            msStress = t.Total();
            cpuMsStress = t.cpu;
            growth = perItem / perItemAtLimits;
            cpuGrowth = cpuPerItem / cpuPerItemAtLimits;
        }
    }
    std::printf("per-item growth from the engine's limits to the stress size: %.2fx wall, %.2fx "
                "CPU (goal <= 1.5x): %s\n",
        growth, cpuGrowth, cpuGrowth <= 1.5 ? "met" : "MISSED");
    std::printf("stress size: %.1f ms wall, %.1f ms CPU (goal < 100 ms): %s\n", msStress,
        cpuMsStress, msStress < 100.0 ? "met" : "MISSED");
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
    RunCases();
    return 0;
}
