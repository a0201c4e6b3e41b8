// Benchmark: "Create files" in the window on a 3,000-item menu, as the user waits for it: from
// the click on the button to the end of the repaint of both code viewers (memoC and memoH),
// with the generator run, the viewers filled and coloured, and the confirmation that the menu
// has errors (a menu this long passes the engine's id limits) answered at once. Each run
// follows a "Visual check" (not timed), which empties the viewers, as a user's run does.
// Prints the median of several runs and the goal (under 300 ms).
// Run offscreen: QT_QPA_PLATFORM=offscreen build/tests/bench/bench_create_files
#include "BenchMenu.h"
#include "BenchWindow.h"
#include "TCodeViewer.h"
#include "TForm1.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace {

// Notes the paint events of the viewers' viewports.
class TPaintProbe : public QObject
{
public:
    int painted = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted;
        return false;
    }
};

// Says yes to the confirmation of "Create files" with errors as soon as it is up.
void AnswerConfirmation()
{
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            AnswerConfirmation();
            return;
        }
        box->button(QMessageBox::Yes)->click();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    UseOffscreenUnlessSet();
    TZelmoraApplication app(argc, argv);
    TBenchWindow window;
    if (!window.Start())
        return 2;
    TForm1* form = window.form;

    auto* editor = form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    auto* check = form->findChild<QToolButton*>(QStringLiteral("AdvGlowButton2"));
    auto* create = form->findChild<QPushButton*>(QStringLiteral("btnCgen"));
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* memoC = form->findChild<TCodeViewer*>(QStringLiteral("memoC"));
    auto* memoH = form->findChild<TCodeViewer*>(QStringLiteral("memoH"));
    if (!editor || !check || !create || !pages || !memoC || !memoH) {
        std::fprintf(stderr, "A control was not found.\n");
        return 2;
    }
    editor->setPlainText(MenuOfItems(3000));

    TPaintProbe cProbe;
    TPaintProbe hProbe;
    memoC->viewport()->installEventFilter(&cProbe);
    memoH->viewport()->installEventFilter(&hProbe);
    std::vector<double> times;
    const int runs = 7;
    for (int run = 0; run <= runs; ++run) {
        pages->setCurrentIndex(0);
        QTest::mouseClick(check, Qt::LeftButton);
        pages->setCurrentIndex(1);
        QTest::qWait(50);
        if (!memoC->document()->isEmpty()) {
            std::fprintf(stderr, "Visual check left memoC filled.\n");
            return 2;
        }
        cProbe.painted = 0;
        hProbe.painted = 0;
        AnswerConfirmation();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(create, Qt::LeftButton);
        while ((cProbe.painted == 0 || hProbe.painted == 0) && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (cProbe.painted == 0 || hProbe.painted == 0) {
            std::fprintf(stderr, "The viewers were not repainted.\n");
            return 2;
        }
        if (run > 0) // the first run warms up
            times.push_back(ms);
    }
    if (memoC->document()->blockCount() < 3000) {
        std::fprintf(stderr, "memoC holds %d lines only.\n", memoC->document()->blockCount());
        return 2;
    }
    const double median = Median(times);
    std::printf("Create files, 3,000 items, click to repaint: median %.1f ms of %d runs "
                "(%d lines in memoC); goal < 300 ms: %s\n",
        median, runs, memoC->document()->blockCount(), median < 300 ? "met" : "MISSED");
    return 0;
}
