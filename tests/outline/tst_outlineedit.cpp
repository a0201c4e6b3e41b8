// Every tree edit on the menu text: the text before, the edit, the text after and where the
// item stands then; edits that must be refused; the line breaks of the text around an edit.
#include "OutlineOperation.h"

#include "menu/MenuText.h"
#include "outline/OutlineChange.h"
#include "outline/TOutlineEdit.h"

#include <QTest>

namespace {

// A menu with submenus, properties of two types, callbacks, BACK items and an EXIT.
const QStringList kMenu = {
    QStringLiteral("ZEGAREK"), // 0
    QStringLiteral("-USTAW CZAS * [1]"), // 1
    QStringLiteral("-USTAW DATĘ *BYTE [1]"), // 2
    QStringLiteral("-BACK"), // 3
    QStringLiteral("LCD"), // 4
    QStringLiteral("-JASNOŚĆ *INT [1]"), // 5
    QStringLiteral("--POZIOM [2]"), // 6
    QStringLiteral("--BACK"), // 7
    QStringLiteral("-KONTRAST [2]"), // 8
    QStringLiteral("-BACK"), // 9
    QStringLiteral("SIEĆ"), // 10
    QStringLiteral("EXIT"), // 11
};

// kMenu with lines replaced, inserted or removed: {line, text} replaces, {line, text, +1}
// inserts before the line, {line, {}, -1} removes it. Applied in the order given.
struct TLineEdit
{
    // Index into the list as it stands after the earlier edits of the same call.
    int line;
    QString text;
    // Positive inserts before the line, negative removes it, zero replaces its text.
    int action = 0;
};

// Works on a copy, so kMenu never changes; edits run in order, so "delete a subtree" removes index
// 4 six times to drop LCD and its five lines.
QStringList Edited(QStringList lines, std::initializer_list<TLineEdit> edits)
{
    for (const TLineEdit& e : edits) {
        if (e.action > 0)
            lines.insert(e.line, e.text);
        else if (e.action < 0)
            lines.removeAt(e.line);
        else
            lines[e.line] = e.text;
    }
    return lines;
}

// No break is added after the last line, and an empty list gives an empty text.
QString CrLf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestOutlineEdit : public QObject
{
    Q_OBJECT

private slots:
    void edit_data();
    void edit();
    void refused_data();
    void refused();
    void readsItems();
};

void TestOutlineEdit::edit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");
    // Line of the edited item in the text after the edit, or -1 when no item is left.
    QTest::addColumn<int>("itemLine");

    const QString menu = CrLf(kMenu);
    // The expected lines are joined with CRLF, like the starting menu.
    auto row = [&](const char* name, const QString& before, const char* operation,
                   const QStringList& after, int itemLine) {
        QTest::newRow(name) << before << QString::fromUtf8(operation) << CrLf(after) << itemLine;
    };

    // Rename: the title changes, the dashes, markers, type and remarks stay.
    row("rename plain", menu, "rename 0 ZEGAR", Edited(kMenu, { { 0, "ZEGAR" } }), 0);
    // The property's "*BYTE [1]" stays after the new title.
    row("rename property keeps type", menu, "rename 2 DATA",
        Edited(kMenu, { { 2, "-DATA *BYTE [1]" } }), 2);
    row("rename bool property", menu, "rename 1 Czas letni",
        Edited(kMenu, { { 1, "-Czas letni * [1]" } }), 1);
    row("rename callback", menu, "rename 6 WYSOKI", Edited(kMenu, { { 6, "--WYSOKI [2]" } }), 6);
    row("rename last item", menu, "rename 11 WYJŚCIE", Edited(kMenu, { { 11, "WYJŚCIE" } }), 11);
    row("rename BACK", menu, "rename 3 POWRÓT", Edited(kMenu, { { 3, "-POWRÓT" } }), 3);
    row("rename to the same title", menu, "rename 4 LCD", kMenu, 4);
    // The title after the line number is "  OLED\t", since section() keeps the empty fields
    // between the blanks, and the edit trims it to "OLED".
    row("rename trims the title", menu, "rename 4   OLED\t", Edited(kMenu, { { 4, "OLED" } }), 4);
    row("rename odd spacing and remark", CrLf({ "A", "-\t X*BYTE[1]   (uwaga)" }), "rename 1 Y",
        { "A", "-\t Y*BYTE[1]   (uwaga)" }, 1);
    // The marker is written back after the title, not before it.
    row("rename markers before the title", CrLf({ "[2] X" }), "rename 0 Y", { "Y [2]" }, 0);
    row("rename leading blanks of a remarked line", CrLf({ "A", "  -B (1)" }), "rename 1 C",
        { "A", "  -C (1)" }, 1);

    // New items: after the item's whole subtree, or as the last child before a closing BACK.
    row("insert after a subtree", menu, "after 4 AUDIO", Edited(kMenu, { { 10, "AUDIO", 1 } }), 10);
    row("insert after the first item", menu, "after 1 STREFA",
        Edited(kMenu, { { 2, "-STREFA", 1 } }), 2);
    row("insert after the last item", menu, "after 11 KONIEC",
        Edited(kMenu, { { 12, "KONIEC", 1 } }), 12);
    row("insert after BACK", menu, "after 7 DALEJ", Edited(kMenu, { { 8, "--DALEJ", 1 } }), 8);
    row("insert child before BACK", menu, "child 4 FILTR", Edited(kMenu, { { 9, "-FILTR", 1 } }),
        9);
    row("insert child of a leaf", menu, "child 10 IP", Edited(kMenu, { { 11, "-IP", 1 } }), 11);
    row("insert child of a property", menu, "child 5 ZAKRES",
        Edited(kMenu, { { 7, "--ZAKRES", 1 } }), 7);
    // Item line -1 stands for the main menu; its EXIT stays last, unlike a move to position 4
    // further down.
    row("insert into the main menu before EXIT", menu, "child -1 AUDIO",
        Edited(kMenu, { { 11, "AUDIO", 1 } }), 11);
    row("insert into an empty menu", QString(), "child -1 START", { "START" }, 0);
    row("insert child at depth five", CrLf({ "A", "-B", "--C", "---D", "----E" }), "child 4 F",
        { "A", "-B", "--C", "---D", "----E", "-----F" }, 5);

    // Delete: the item with its subtree; the selection goes to the next sibling, else the
    // previous one, else the parent.
    row("delete a subtree", menu, "delete 4",
        Edited(kMenu,
            { { 4, {}, -1 }, { 4, {}, -1 }, { 4, {}, -1 }, { 4, {}, -1 }, { 4, {}, -1 },
                { 4, {}, -1 } }),
        4);
    row("delete the first item", menu, "delete 0",
        Edited(kMenu, { { 0, {}, -1 }, { 0, {}, -1 }, { 0, {}, -1 }, { 0, {}, -1 } }), 0);
    row("delete the last item", menu, "delete 11", Edited(kMenu, { { 11, {}, -1 } }), 10);
    row("delete BACK", menu, "delete 7", Edited(kMenu, { { 7, {}, -1 } }), 6);
    row("delete an only child", CrLf({ "A", "-B" }), "delete 1", { "A" }, 0);
    row("delete the only item", CrLf({ "A" }), "delete 0", {}, -1);
    row("delete takes the lines inside its subtree, not those after it",
        CrLf({ "A", "", "-B", "(note)", "C" }), "delete 0", { "(note)", "C" }, 1);

    // Up and down: the whole subtree changes place with the sibling's whole subtree.
    row("up with subtrees", menu, "up 4",
        { "LCD", "-JASNOŚĆ *INT [1]", "--POZIOM [2]", "--BACK", "-KONTRAST [2]", "-BACK", "ZEGAREK",
            "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-BACK", "SIEĆ", "EXIT" },
        0);
    row("down the first item", menu, "down 0",
        { "LCD", "-JASNOŚĆ *INT [1]", "--POZIOM [2]", "--BACK", "-KONTRAST [2]", "-BACK", "ZEGAREK",
            "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-BACK", "SIEĆ", "EXIT" },
        6);
    row("up BACK", menu, "up 3", Edited(kMenu, { { 2, "-BACK" }, { 3, "-USTAW DATĘ *BYTE [1]" } }),
        2);
    row("down over EXIT", menu, "down 10", Edited(kMenu, { { 10, "EXIT" }, { 11, "SIEĆ" } }), 11);
    // "(remark)" follows -B and moves with it, while the blank line above both stays in place.
    row("up keeps lines between", CrLf({ "A", "", "-B (uwaga)", "(remark)", "-C", "D" }), "up 4",
        { "A", "", "-C", "-B (uwaga)", "(remark)", "D" }, 2);
    row("down over a sibling's subtree", CrLf({ "A", "-B", "-C", "--D", "--BACK", "-BACK" }),
        "down 1", { "A", "-C", "--D", "--BACK", "-B", "-BACK" }, 4);

    // Indent: into the previous sibling as its last child, before its closing BACK.
    row("indent before the closing BACK", menu, "indent 10",
        Edited(kMenu, { { 10, {}, -1 }, { 9, "-SIEĆ", 1 } }), 9);
    row("indent a callback one level deeper", menu, "indent 8",
        Edited(kMenu, { { 8, {}, -1 }, { 7, "--KONTRAST [2]", 1 } }), 7);
    // Every line of LCD's subtree gains one dash, and the subtree lands before ZEGAREK's "-BACK".
    row("indent with subtree", menu, "indent 4",
        { "ZEGAREK", "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-LCD", "--JASNOŚĆ *INT [1]",
            "---POZIOM [2]", "---BACK", "--KONTRAST [2]", "--BACK", "-BACK", "SIEĆ", "EXIT" },
        3);
    row("indent into a leaf", CrLf({ "A", "B", "-C" }), "indent 1", { "A", "-B", "--C" }, 1);
    // The dash goes in front of the tab, which stays in the line.
    row("indent a tab-led line", CrLf({ "A", "\tB" }), "indent 1", { "A", "-\tB" }, 1);
    row("indent below a blank line leaves it above", CrLf({ "A", "", "B" }), "indent 2",
        { "A", "", "-B" }, 2);
    row("indent the last item", CrLf({ "A", "-B", "-C" }), "indent 2", { "A", "-B", "--C" }, 2);

    // Outdent: out of the parent, as the item right after the parent's subtree.
    row("outdent a middle item", menu, "outdent 8",
        Edited(kMenu, { { 8, {}, -1 }, { 9, "KONTRAST [2]", 1 } }), 9);
    // JASNOŚĆ and its two children each lose one dash and follow LCD's "-BACK".
    row("outdent with subtree", menu, "outdent 5",
        { "ZEGAREK", "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-BACK", "LCD", "-KONTRAST [2]",
            "-BACK", "JASNOŚĆ *INT [1]", "-POZIOM [2]", "-BACK", "SIEĆ", "EXIT" },
        7);
    row("outdent the first child", menu, "outdent 1",
        Edited(kMenu, { { 1, {}, -1 }, { 3, "USTAW CZAS * [1]", 1 } }), 3);
    row("outdent the last line", CrLf({ "A", "-B", "--C" }), "outdent 2", { "A", "-B", "-C" }, 2);
    row("outdent a remarked line with leading blanks", CrLf({ "A", "  -B (1)" }), "outdent 1",
        { "A", "  B (1)" }, 1);

    // Drag and drop: a new parent and a place among its children as they are before the move.
    row("move into another menu", menu, "move 10 0 1",
        Edited(kMenu, { { 10, {}, -1 }, { 2, "-SIEĆ", 1 } }), 2);
    // The main menu has four children, so position 4 is after EXIT and the moved item ends the
    // text.
    row("move to the end of the main menu", menu, "move 6 -1 4",
        Edited(kMenu, { { 6, {}, -1 }, { 11, "POZIOM [2]", 1 } }), 11);
    row("move a subtree down in its menu", menu, "move 0 -1 3",
        { "LCD", "-JASNOŚĆ *INT [1]", "--POZIOM [2]", "--BACK", "-KONTRAST [2]", "-BACK", "SIEĆ",
            "ZEGAREK", "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-BACK", "EXIT" },
        7);
    row("move a subtree deeper", menu, "move 4 10 0",
        { "ZEGAREK", "-USTAW CZAS * [1]", "-USTAW DATĘ *BYTE [1]", "-BACK", "SIEĆ", "-LCD",
            "--JASNOŚĆ *INT [1]", "---POZIOM [2]", "---BACK", "--KONTRAST [2]", "--BACK", "EXIT" },
        5);
    // Position 2 in JASNOŚĆ is after its "--BACK", right above KONTRAST, so only the dash count
    // changes.
    row("move to the end of the subtree it ends", menu, "move 8 5 2",
        Edited(kMenu, { { 8, "--KONTRAST [2]" } }), 8);
    row("move BACK within its menu", menu, "move 9 4 0",
        Edited(kMenu, { { 9, {}, -1 }, { 5, "-BACK", 1 } }), 5);
    // Positions 0 and 1 within the same parent both name the place the item already has; the text
    // stays and the change must be empty.
    row("move to its own place", menu, "move 1 0 0", kMenu, 1);
    row("move to the place after itself", menu, "move 1 0 1", kMenu, 1);

    // Kind: the markers and the type word change, title and remark stay.
    row("kind callback", menu, "kind 10 callback", Edited(kMenu, { { 10, "SIEĆ [2]" } }), 10);
    row("kind plain", menu, "kind 2 plain", Edited(kMenu, { { 2, "-USTAW DATĘ" } }), 2);
    row("kind bool", menu, "kind 6 bool", Edited(kMenu, { { 6, "--POZIOM * [1]" } }), 6);
    row("kind byte", menu, "kind 1 byte", Edited(kMenu, { { 1, "-USTAW CZAS *BYTE [1]" } }), 1);
    row("kind int", menu, "kind 0 int", Edited(kMenu, { { 0, "ZEGAREK *INT [1]" } }), 0);
    row("kind str", menu, "kind 5 str", Edited(kMenu, { { 5, "-JASNOŚĆ *STR [1]" } }), 5);
    row("kind ip", menu, "kind 8 ip", Edited(kMenu, { { 8, "-KONTRAST *IP [1]" } }), 8);
    row("kind rgb", menu, "kind 2 rgb", Edited(kMenu, { { 2, "-USTAW DATĘ *RGB [1]" } }), 2);
    row("kind already set", menu, "kind 2 byte", kMenu, 2);
    // The marker and the blanks before it go; the remark stays after one blank.
    row("kind keeps a remark", CrLf({ "A  [2] (nr 4)" }), "kind 0 plain", { "A (nr 4)" }, 0);
    row("kind from an unknown type", CrLf({ "A *WORD [1]" }), "kind 0 bool", { "A * [1]" }, 0);
    // A line with both markers reads as a callback titled "X *" (see readsItems), so making it
    // plain leaves that title as it is.
    row("kind of a both-marked item", CrLf({ "X [1] [2]" }), "kind 0 plain", { "X *" }, 0);

    // Line breaks: lines outside the edit keep theirs, new lines take the text's first one,
    // and a text without a break after its last line keeps it that way.
    auto raw = [](const char* name, const char* before, const char* operation, const char* after,
                   int itemLine) {
        // These rows take the texts exactly as written, so their line breaks are the ones in the
        // strings.
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(operation)
                            << QString::fromUtf8(after) << itemLine;
    };
    raw("LF kept", "A\n-B\nC", "after 1 X", "A\n-B\n-X\nC", 2);
    raw("CR kept", "A\r-B", "after 1 X", "A\r-B\r-X", 2);
    // The moved lines are joined by the text's first break, LF, though they had CRLF before; D
    // keeps its CR.
    raw("moved lines take the first break", "A\n-B\r\n-C\r\nD\rE", "up 2", "A\n-C\n-B\nD\rE", 1);
    raw("append after a final break", "A\r\n", "after 0 B", "A\r\nB\r\n", 1);
    // A text with no break at all gives a new line CRLF, and still no final break is added.
    raw("append without a final break", "A", "after 0 B", "A\r\nB", 1);
    raw("delete the last line", "A\nB", "delete 1", "A", 0);
    // Removing the last item keeps the final break, now after the line before it.
    raw("delete the last line before a final break", "A\nB\n", "delete 1", "A\n", 0);
    raw("move the last line up", "A\r\nB", "up 1", "B\r\nA", 0);
}

void TestOutlineEdit::edit()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, after);
    QFETCH(int, itemLine);

    const TOutlineEdit edit(before);
    const TOutlineChange change = RunOutlineOperation(edit, operation);
    // A refused edit fails the row and prints the edit's error.
    QVERIFY2(change.ok, qPrintable(change.error));
    QCOMPARE(ApplyOutlineChange(before, change), after);
    QCOMPARE(change.itemLine, itemLine);
    // Only the lines that change are in the edit: its first and last lines are new.
    const QStringList lines = SplitEditorLines(before);
    if (change.removedLines > 0 && !change.insertedLines.isEmpty()) {
        QVERIFY(change.insertedLines.first() != lines.at(change.startLine));
        QVERIFY(
            change.insertedLines.last() != lines.at(change.startLine + change.removedLines - 1));
    }
    // An edit that leaves the text the same (same title, own place, same kind) must give an empty
    // change, and any other edit a non-empty one.
    QCOMPARE(before == after, change.IsEmpty());
}

void TestOutlineEdit::refused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");

    const QString menu = CrLf(kMenu);
    auto row = [&](const char* name, const QString& before, const char* operation) {
        QTest::newRow(name) << before << QString::fromUtf8(operation);
    };
    // A blank line, a remark, a line past the end, a six-dash line and dashes alone are not items,
    // so each edit on them is refused.
    row("no item on a blank line", CrLf({ "A", "", "B" }), "delete 1");
    row("no item on a remark", CrLf({ "A", "(remark)" }), "rename 1 X");
    row("no item past the end", menu, "up 12");
    row("no item on a too deep line", CrLf({ "A", "------B" }), "kind 1 callback");
    row("no item on dashes alone", CrLf({ "A", "--" }), "indent 1");
    // A title is refused if it is blank or has a remark, a bar, a marker, a line break or a
    // leading dash.
    row("empty title", menu, "rename 0 \t ");
    row("title with a remark", menu, "rename 0 A (B)");
    row("title with a bar", menu, "after 0 A|B");
    row("title with a marker", menu, "child 0 A [2]");
    row("title with a line break", menu, "rename 0 A\nB");
    row("title starting with a dash", menu, "after 0 -A");
    // USTAW CZAS is a property, and a property title may not contain a star.
    row("property title with a star", menu, "rename 1 A*B");
    // "A * B" reads as a plain item whose title has a star, which the new property kind forbids.
    row("star in a title made a property", CrLf({ "A * B" }), "kind 0 byte");
    row("up the first item", menu, "up 0");
    row("up the first child", menu, "up 5");
    row("down the last item", menu, "down 11");
    row("down the last child", menu, "down 9");
    row("indent the first item", menu, "indent 0");
    row("indent the first child", menu, "indent 1");
    row("indent BACK", menu, "indent 3");
    row("indent into BACK", CrLf({ "A", "-BACK", "-C" }), "indent 2");
    row("indent into EXIT", CrLf({ "A", "EXIT", "C" }), "indent 2");
    // B carries C to G along, and G at depth five would go to six.
    row("indent past depth five", CrLf({ "A", "B", "-C", "--D", "---E", "----F", "-----G" }),
        "indent 1");
    row("outdent a main menu item", menu, "outdent 4");
    row("outdent BACK", menu, "outdent 7");
    // Taking Y out of X would make it one more child of BACK.
    row("outdent into a BACK's submenu", CrLf({ "BACK", "-X", "--Y" }), "outdent 2");
    row("child of BACK", menu, "child 3 X");
    row("child of EXIT", menu, "child 11 X");
    row("child past depth five", CrLf({ "A", "-B", "--C", "---D", "----E", "-----F" }),
        "child 5 G");
    row("move into itself", menu, "move 4 4 0");
    row("move into its subtree", menu, "move 4 5 0");
    row("move into BACK", menu, "move 10 3 0");
    row("move BACK out of its menu", menu, "move 3 4 0");
    row("move EXIT into a submenu", menu, "move 11 10 0");
    // ZEGAREK has three children, so positions run from 0 to 3.
    row("move past the last place", menu, "move 10 0 4");
    row("move before the first place", menu, "move 10 0 -1");
    // E is at depth four, so F would go to five and G to six.
    row("move past depth five", CrLf({ "A", "-B", "--C", "---D", "----E", "F", "-G" }),
        "move 5 4 0");
    row("kind of BACK", menu, "kind 3 callback");
    row("kind of EXIT", menu, "kind 11 plain");
}

void TestOutlineEdit::refused()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);

    const TOutlineEdit edit(before);
    const TOutlineChange change = RunOutlineOperation(edit, operation);
    // The error must come from the edit itself, not RunOutlineOperation's unknown-operation text,
    // and the refused change must leave the text unchanged.
    QVERIFY(!change.ok);
    QVERIFY(!change.error.isEmpty());
    QVERIFY2(!change.error.startsWith(u"unknown"), qPrintable(change.error));
    QCOMPARE(ApplyOutlineChange(before, change), before);
}

void TestOutlineEdit::readsItems()
{
    // The parser's reading of each line: items, their depth, title and kind.
    const TOutlineEdit edit(CrLf({ "A", "", "-B *IP [1] (uwaga)", "(remark)", "  --C (1)",
        "--  D*rgb[1]", "---", "------E", "F [1] [2]", "-G *WORD [1]", "  -H" }));
    QCOMPARE(edit.ItemLines(), std::vector<int>({ 0, 2, 4, 5, 8, 9, 10 }));
    // The two blank-led lines read differently: "  --C (1)" has depth 2, while "  -H" has depth 0
    // and keeps its dash in the title.
    QCOMPARE(edit.Depth(4), 2);
    QCOMPARE(edit.Depth(10), 0);
    QCOMPARE(edit.Depth(1), -1);
    QCOMPARE(edit.Title(2), QStringLiteral("B"));
    QCOMPARE(edit.Kind(2), TOutlineKind::PropertyIp);
    QCOMPARE(edit.Title(5), QStringLiteral("D"));
    // A lower-case type word with no blank before the star still gives its kind.
    QCOMPARE(edit.Kind(5), TOutlineKind::PropertyRgb);
    QCOMPARE(edit.Title(8), QStringLiteral("F *"));
    QCOMPARE(edit.Kind(8), TOutlineKind::Callback);
    // The unknown type word WORD reads as a bool property.
    QCOMPARE(edit.Kind(9), TOutlineKind::PropertyBool);
    QCOMPARE(edit.Title(10), QStringLiteral("-H"));
}

QTEST_APPLESS_MAIN(TestOutlineEdit)
#include "tst_outlineedit.moc"
