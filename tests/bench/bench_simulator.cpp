// Benchmark of the device simulator, as the user waits for it on the simulator page:
//  - load: a 300-item menu from the document's model into the simulator (run-time tables,
//    firmware start up to its first wait for the encoder) and the first frame painted on
//    the page (TMenuDocument::LoadSimulator, TSimulatorView::LoadMenu, then a synchronous
//    repaint of the panel);
//  - key: one key event on the panel to the repainted new frame.
// For the OLED and the LCD 4x16; prints medians and the goals (load < 20 ms, key < 2 ms).
// Run offscreen: QT_QPA_PLATFORM=offscreen build/tests/bench/bench_simulator
#include "BenchMenu.h"
#include "TSimPanel.h"
#include "TSimulatorView.h"

#include "document/TMenuDocument.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 300 items: 20 submenus of 13 items (every property kind, a function, a nested level)
// and the BACK and EXIT items the check adds.
QString MenuOf300()
{
    QStringList lines;
    for (int i = 0; i < 20; ++i) {
        lines << QStringLiteral("GROUP %1").arg(i) << QStringLiteral("-LEVEL %1 *BYTE [1]").arg(i)
              << QStringLiteral("-ADDRESS %1 *IP [1]").arg(i)
              << QStringLiteral("-ENABLED %1 * [1]").arg(i)
              << QStringLiteral("-COUNT %1 *INT [1]").arg(i)
              << QStringLiteral("-NAME %1 *STR [1]").arg(i) << QStringLiteral("-SAVE %1 [2]").arg(i)
              << QStringLiteral("-MORE %1").arg(i) << QStringLiteral("--A %1 * [1]").arg(i)
              << QStringLiteral("--B %1 [2]").arg(i) << QStringLiteral("--C %1").arg(i)
              << QStringLiteral("-D %1").arg(i) << QStringLiteral("-E %1").arg(i);
    }
    return lines.join(u'\n');
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TMenuDocument document;
    document.VisualCheck(MenuOf300(), false);
    TSimSource source;

    TSimulatorView view;
    view.resize(600, 420);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::printf("The view was not shown.\n");
        return 1;
    }
    TSimPanel* panel = view.Panel();
    panel->setFocus();

    struct TCase
    {
        const char* name;
        TSimDisplay display;
        const char* lines;
        const char* first;
        const char* height;
    };
    const TCase cases[] = { { "OLED 128x64", TSimDisplay::Oled128x64, "6", "2", "8" },
        { "LCD 4x16", TSimDisplay::Lcd4x16, "3", "1", "1" } };
    bool ok = true;
    std::printf(
        "Simulator, %zu items (tree nodes without the root)\n", document.Model().items.size());
    for (const TCase& c : cases) {
        view.SetDisplay(c.display);
        TGeneratorOptions options;
        options.menuLinesCount = QString::fromLatin1(c.lines);
        options.firstLinePos = QString::fromLatin1(c.first);
        options.lineHeight = QString::fromLatin1(c.height);

        std::vector<double> loads;
        for (int run = 0; run < 40; ++run) {
            QElapsedTimer timer;
            timer.start();
            source.loaded = document.LoadSimulator(options);
            view.LoadMenu(source);
            panel->repaint();
            loads.push_back(Ms(timer));
        }
        if (!view.Simulator().IsRunning()) {
            std::printf(
                "  %s: the simulator did not start: %s\n", c.name, qPrintable(view.StatusText()));
            return 1;
        }
        QTest::keyClick(panel, Qt::Key_Return); // open the menu

        std::vector<double> keys;
        int changes = 0;
        for (int run = 0; run < 400; ++run) {
            const TSimFrame before = panel->Frame();
            // Down through the 21 top items and back up: every key gives a new frame.
            const Qt::Key key = (run / 20) % 2 == 0 ? Qt::Key_Down : Qt::Key_Up;
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(panel, key);
            panel->repaint();
            keys.push_back(Ms(timer));
            changes += panel->Frame() == before ? 0 : 1;
        }
        // Every key moves the highlight; a scroll shows new titles.
        if (changes < 200) {
            std::printf("  %s: only %d of 400 keys changed the frame\n", c.name, changes);
            return 1;
        }
        const double load = Median(loads);
        const double key = Median(keys);
        std::printf("  %-12s load + first frame: median %.2f ms (goal < 20 ms)   key to frame: "
                    "median %.3f ms (goal < 2 ms)\n",
            c.name, load, key);
        ok = ok && load < 20.0 && key < 2.0;
    }
    std::printf(ok ? "Goals met.\n" : "Goals NOT met.\n");
    return ok ? 0 : 1;
}
