// Benchmark: the window following a 3,000-item menu as it is typed and edited in the tree.
// - a keystroke: how long each key press keeps the editor (the GUI thread) busy, and the
//   longest the GUI thread was blocked at all while typing and while the check's result was
//   shown (tree, problems, simulator);
// - the pause: from the end of the 150 ms pause to the tree and problems being the text's;
// - each tree edit: from the edit to the text changed, and to the tree updated.
// Prints medians and maxima with the goals (16 ms, 100 ms, 50 ms).
// Run offscreen: QT_QPA_PLATFORM=offscreen build/tests/bench/bench_live_edit
#include "BenchMenu.h"
#include "BenchWindow.h"
#include "TForm1.h"
#include "TMenuTreeEditor.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes the longest gap between the ticks of a 1 ms timer: how long the GUI thread was busy.
class TStallProbe : public QObject
{
public:
    TStallProbe()
    {
        FTimer.setInterval(1);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            longest = std::max(longest, double(FClock.nsecsElapsed()) / 1e6);
            FClock.restart();
        });
    }
    void Start()
    {
        longest = 0;
        FClock.start();
        FTimer.start();
    }
    void Stop() { FTimer.stop(); }
    double longest = 0;

private:
    QTimer FTimer;
    QElapsedTimer FClock;
};

bool UpToDate(TForm1* form, QPlainTextEdit* editor, TMenuTreeEditor* tree)
{
    return !form->LiveCheckPending() && tree->LinesCurrent() && form->LiveResult()
        && form->LiveResult()->text == editor->toPlainText();
}

double Max(const std::vector<double>& values)
{
    return *std::max_element(values.cbegin(), values.cend());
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
    auto* treeView = form->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    auto* tree = form->findChild<TMenuTreeEditor*>();
    if (!editor || !treeView || !tree) {
        std::fprintf(stderr, "A control was not found.\n");
        return 2;
    }
    const auto waitUpToDate
        = [&] { return QTest::qWaitFor([&] { return UpToDate(form, editor, tree); }, 30000); };
    editor->setPlainText(MenuOfItems(3000).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!waitUpToDate()) {
        std::fprintf(stderr, "The tree did not follow the text.\n");
        return 2;
    }
    int treeItems = 0;
    for (QTreeWidgetItemIterator it(treeView); *it; ++it)
        ++treeItems;
    std::printf("Menu: %d lines, %d tree items\n", editor->document()->blockCount(), treeItems);

    // Typing: bursts of keys 40 ms apart at a line in the middle, then the pause.
    TStallProbe stall;
    std::vector<double> keys;
    std::vector<double> toTree;
    std::vector<double> stalls;
    for (int burst = 0; burst < 6; ++burst) {
        // Into a title, after the dashes.
        const QTextBlock block = editor->document()->findBlockByNumber(1500 + burst);
        QTextCursor cursor(block);
        while (block.text().at(cursor.positionInBlock()) == u'-')
            cursor.movePosition(QTextCursor::NextCharacter);
        editor->setTextCursor(cursor);
        editor->setFocus();
        stall.Start();
        QElapsedTimer pause; // from the last key on
        for (int k = 0; k < 8; ++k) {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(editor, Qt::Key(Qt::Key_A + k));
            keys.push_back(double(key.nsecsElapsed()) / 1e6);
            pause.start();
            if (k < 7)
                QTest::qWait(40);
        }
        if (!waitUpToDate()) {
            std::fprintf(stderr, "The tree did not follow the typing.\n");
            return 2;
        }
        toTree.push_back(double(pause.nsecsElapsed()) / 1e6 - TForm1::kLiveCheckPause);
        QTest::qWait(20);
        stall.Stop();
        stalls.push_back(stall.longest);
    }
    std::printf("Keystroke, time in the key's handling: median %.2f ms, longest %.2f ms; "
                "goal < 16 ms: %s\n",
        Median(keys), Max(keys), Max(keys) < 16 ? "met" : "MISSED");
    std::printf("GUI thread, longest block while typing and showing the result: median %.1f ms, "
                "longest %.1f ms\n",
        Median(stalls), Max(stalls));
    std::printf("Pause end to tree and problems up to date: median %.1f ms, longest %.1f ms; "
                "goal < 100 ms: %s\n",
        Median(toTree), Max(toTree), Max(toTree) < 100 ? "met" : "MISSED");

    // Tree edits on an item in the middle; each is undone (not timed) before the next.
    struct TEdit
    {
        const char* name;
        std::function<bool()> run;
        int line = 12 * 120 + 4; // TRYB of a group in the middle: a previous sibling, a submenu
    };
    const std::vector<TEdit> edits = {
        { "new item after", [&] { return tree->InsertAfter(); } },
        { "new child", [&] { return tree->InsertChild(); } },
        { "delete", [&] { return tree->Delete(); } },
        { "move up", [&] { return tree->MoveUp(); } },
        { "move down", [&] { return tree->MoveDown(); } },
        { "indent", [&] { return tree->Indent(); } },
        { "outdent", [&] { return tree->Outdent(); } },
        // ZAPISZ, a callback, becomes a property.
        { "kind", [&] { return tree->SetKind(TOutlineKind::PropertyInt); }, 12 * 120 + 3 },
        { "rename", [&] { return tree->Rename(QStringLiteral("NOWA")); } },
    };
    const QString original = editor->toPlainText();
    double worst = 0;
    for (const TEdit& edit : edits) {
        std::vector<double> textTimes;
        std::vector<double> treeTimes;
        for (int run = 0; run < 5; ++run) {
            treeView->setCurrentItem(tree->ItemOfLine(edit.line));
            QElapsedTimer timer;
            timer.start();
            if (!edit.run()) {
                std::fprintf(
                    stderr, "%s was refused: %s\n", edit.name, qPrintable(form->StatusText()));
                return 2;
            }
            // The edit's handling ends with the text changed and the tree showing it.
            textTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!waitUpToDate()) {
                std::fprintf(stderr, "The tree did not follow %s.\n", edit.name);
                return 2;
            }
            treeTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            editor->undo();
            if (editor->toPlainText() != original || !waitUpToDate()) {
                std::fprintf(stderr, "Undo did not restore the text after %s.\n", edit.name);
                return 2;
            }
        }
        worst = std::max(worst, Max(textTimes));
        std::printf("Tree edit %-15s text and tree %.1f ms (longest %.1f ms), with problems and "
                    "size %.1f ms (longest %.1f ms), medians of 5\n",
            edit.name, Median(textTimes), Max(textTimes), Median(treeTimes), Max(treeTimes));
    }
    std::printf("Tree edits, longest to text and tree updated: %.1f ms; goal < 50 ms: %s\n", worst,
        worst < 50 ? "met" : "MISSED");
    return 0;
}
