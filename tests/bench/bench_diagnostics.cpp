// Benchmark: what the diagnostics pass adds to "Visual check". On the menus of BenchCases()
// (those the engine accepts, up to its limits, and the stress size) it times Visual check alone and
// the diagnostics of its tree as the menu document runs them (the items read from the nodes, every
// check with its messages and the size estimate), and prints the medians and the share the
// diagnostics add. The menus are checked for an OLED, so that the widths of their titles are
// measured.
#include "BenchMenu.h"
#include "diagnostics/MenuDiagnostics.h"
#include "diagnostics/TSizeEstimate.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "model/TMenuModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TDiagnosticsOptions options;
    options.generator.lineHeight = QStringLiteral("8"); // the OLED: widths are checked
    std::printf("%10s %10s %18s %18s %10s %10s\n", "menu", "lines", "Visual check ms",
        "diagnostics ms", "added", "findings");
    for (const TBenchCase& c : BenchCases()) {
        const QString& text = c.text;
        std::vector<double> check;
        std::vector<double> diagnose;
        qsizetype findings = 0;
        for (int r = 0; r <= c.repeats; ++r) { // the first run warms up
            TMenuTree tree;
            QElapsedTimer timer;
            timer.start();
            VisualCheck(text, false, tree);
            const double checkMs = double(timer.nsecsElapsed()) / 1e6;
            timer.restart();
            TSizeEstimate size;
            findings = DiagnoseMenuItems(ReadMenuModel(tree).items, options, &size).size();
            const double diagnoseMs = double(timer.nsecsElapsed()) / 1e6;
            if (r > 0) {
                check.push_back(checkMs);
                diagnose.push_back(diagnoseMs);
            }
        }
        const double checkMs = Median(check);
        const double diagnoseMs = Median(diagnose);
        std::printf("%10s %10d %18.2f %18.2f %9.1f%% %10lld\n", c.name, int(text.count(u'\n')) + 1,
            checkMs, diagnoseMs, 100.0 * diagnoseMs / checkMs, static_cast<long long>(findings));
    }
    return 0;
}
