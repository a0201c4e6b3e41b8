// Benchmark: each tree edit on a menu of about 3,000 lines, as the window runs it: read the
// editor text, work out the edit, apply it to the text; and the same with the parse of the new
// text into the tree that the tree view then shows. Prints the median per edit (goal: well
// under 50 ms).
#include "BenchMenu.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "outline/OutlineChange.h"
#include "outline/TOutlineEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct TTiming
{
    double editMs;
    double withParseMs;
};

TTiming Measure(const QString& text, const std::function<TOutlineChange(const TOutlineEdit&)>& run)
{
    std::vector<double> edits;
    std::vector<double> withParse;
    for (int r = 0; r < 31; ++r) {
        QElapsedTimer timer;
        timer.start();
        const TOutlineEdit edit(text);
        const TOutlineChange change = run(edit);
        QString after = ApplyOutlineChange(text, change);
        edits.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!change.ok || change.IsEmpty())
            std::fprintf(stderr, "edit refused or empty: %s\n", qPrintable(change.error));
        TMenuTree tree;
        ParseMenuText(after, false, tree);
        withParse.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return { Median(edits), Median(withParse) };
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TMenuTree checked;
    const QString text = VisualCheck(MenuOfItems(3250), false, checked).text;
    const TOutlineEdit index(text);
    const std::vector<int>& items = index.ItemLines();
    const int count = int(items.size());
    // A group in the middle of the main menu (a subtree of 13 lines), its first child, the
    // first and the last line.
    int middleGroup = 0;
    int topCount = 0;
    for (int line : items) {
        if (index.Depth(line) != 0)
            continue;
        ++topCount;
        if (line < index.LineCount() / 2)
            middleGroup = line;
    }
    const int middleChild = middleGroup + 1;
    const int first = items.front();
    const int last = items.back();
    std::printf("%d lines, %d items\n", index.LineCount(), count);

    struct TCase
    {
        const char* name;
        std::function<TOutlineChange(const TOutlineEdit&)> run;
    };
    const TCase cases[] = {
        { "rename", [&](const TOutlineEdit& e) { return e.Rename(middleChild, u"NOWA"_qs); } },
        { "kind",
            [&](const TOutlineEdit& e) { return e.SetKind(middleChild, TOutlineKind::Callback); } },
        { "insert after",
            [&](const TOutlineEdit& e) { return e.InsertAfter(middleGroup, u"NOWA"_qs); } },
        { "insert child",
            [&](const TOutlineEdit& e) { return e.InsertChild(middleGroup, u"NOWA"_qs); } },
        { "insert in main menu",
            [&](const TOutlineEdit& e) { return e.InsertChild(-1, u"NOWA"_qs); } },
        { "delete subtree", [&](const TOutlineEdit& e) { return e.Delete(middleGroup); } },
        { "move up subtree", [&](const TOutlineEdit& e) { return e.MoveUp(middleGroup); } },
        { "move down subtree", [&](const TOutlineEdit& e) { return e.MoveDown(middleGroup); } },
        { "indent subtree", [&](const TOutlineEdit& e) { return e.Indent(middleGroup); } },
        { "outdent", [&](const TOutlineEdit& e) { return e.Outdent(middleChild); } },
        // Drag and drop of the first group to just before EXIT: every line moves.
        { "move first to last",
            [&](const TOutlineEdit& e) { return e.Move(first, -1, topCount - 1); } },
        { "delete last", [&](const TOutlineEdit& e) { return e.Delete(last); } },
    };
    std::printf("%-22s %12s %18s\n", "edit", "median ms", "with parse, ms");
    for (const TCase& c : cases) {
        Measure(text, c.run); // warm-up
        const TTiming t = Measure(text, c.run);
        std::printf("%-22s %12.3f %18.3f\n", c.name, t.editMs, t.withParseMs);
    }
    return 0;
}
