// The window following the text as it is typed, and the tree as an editor of the text, in the
// real window offscreen: typed text shows in the tree and the problems without a press of
// "Visual check", problems are underlined at their lines, every tree edit through its key is
// the edit the outline works out and one Ctrl+Z takes it back, a rename in the tree is saved,
// and the tree and the editor's cursor follow each other.
#include "../outline/OutlineOperation.h"
#include "AppTestSupport.h"
#include "TBuilderPage.h"
#include "TMenuTreeEditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Lines 0-6: a submenu with a callback, a property and its BACK; a submenu; EXIT.
const QString kMenu
    = QStringLiteral("CLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nLIGHT\n-LEVEL [2]\nEXIT");

QPlainTextEdit* Editor(QWidget* form)
{
    return Control<QPlainTextEdit>(form, "Memo");
}

QTreeWidget* Tree(QWidget* form)
{
    return Control<QTreeWidget>(form, "TreeView1");
}

TMenuTreeEditor* TreeEditor(QWidget* form)
{
    return form->findChild<TMenuTreeEditor*>();
}

void ActivateWindow(QWidget* form)
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTRY_COMPARE(QApplication::activeWindow(), form);
}

// Waits until the tree is the checked tree of the editor's text.
void WaitForTree(TForm1* form)
{
    QTRY_VERIFY_WITH_TIMEOUT(!form->LiveCheckPending() && TreeEditor(form)->LinesCurrent()
            && form->LiveResult() && form->LiveResult()->text == Editor(form)->toPlainText(),
        10000);
}

// The titles of the tree, one per item in pre-order, indented by level.
QStringList TreeTitles(QTreeWidget* tree)
{
    QStringList titles;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int level = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++level;
        titles << QString(level, u'.') + (*it)->text(0);
    }
    return titles;
}

void Type(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::keyClicks(memo, QString(c));
    }
}

void SelectLine(TForm1* form, int line)
{
    QTreeWidgetItem* item = TreeEditor(form)->ItemOfLine(line);
    QVERIFY2(item, qPrintable(QStringLiteral("no tree item on line %1").arg(line)));
    Tree(form)->setCurrentItem(item);
    Tree(form)->setFocus();
}

} // namespace

class TestLiveEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedTextFillsTree();
    void problemsUnderlinedAtTheirLines();
    void treeEditThroughKeys_data();
    void treeEditThroughKeys();
    void renameInTreeAndSave();
    void treeAndCursorFollowEachOther();
    void refusedEditSaysWhy();
    void expansionKeptAcrossUpdates();
    void visualCheckWinsOverLiveCheck();

private:
    QTemporaryDir* FStore = nullptr;
    TZelmoraWindows FWindows;
    TForm1* FForm = nullptr;
};

void TestLiveEdit::init()
{
    FStore = new QTemporaryDir;
    QVERIFY(FStore->isValid());
    UseStoreFolder(FStore->path());
    FWindows = StartWindows(true);
    FForm = FWindows.Form1.get();
    ActivateWindow(FForm);
}

void TestLiveEdit::cleanup()
{
    FWindows = TZelmoraWindows();
    FForm = nullptr;
    UseStoreFolder(QString());
    delete FStore;
    FStore = nullptr;
}

void TestLiveEdit::typedTextFillsTree()
{
    Type(Editor(FForm), QStringLiteral("CLOCK\n-SET [2]\nLIGHT"));
    WaitForTree(FForm);
    // The main menu, the typed items and the BACK and EXIT the check adds; the text stays
    // as typed (only the button rewrites it).
    const QStringList titles = TreeTitles(Tree(FForm));
    QVERIFY2(titles.contains(QStringLiteral(".CLOCK")), qPrintable(titles.join(u'|')));
    // A callback shows its number after its title.
    QVERIFY2(titles.filter(QStringLiteral("..SET ")).size() == 1, qPrintable(titles.join(u'|')));
    QVERIFY2(titles.contains(QStringLiteral(".LIGHT")), qPrintable(titles.join(u'|')));
    QCOMPARE(Editor(FForm)->toPlainText(), QStringLiteral("CLOCK\n-SET [2]\nLIGHT"));

    // More typing: the tree follows.
    Type(Editor(FForm), QStringLiteral("\n-DIM [2]"));
    WaitForTree(FForm);
    QCOMPARE(TreeTitles(Tree(FForm)).filter(QStringLiteral("..DIM ")).size(), 1);
}

void TestLiveEdit::problemsUnderlinedAtTheirLines()
{
    // Line 3 is too deep: a finding on it.
    Type(Editor(FForm), QStringLiteral("A\n-B\n---C\n-D"));
    WaitForTree(FForm);
    const TFindings& findings = FForm->LiveResult()->diagnosis.findings;
    QVERIFY(std::any_of(
        findings.cbegin(), findings.cend(), [](const TFinding& f) { return f.line == 3; }));
    const QList<QTextEdit::ExtraSelection> marks = Editor(FForm)->extraSelections();
    QCOMPARE(marks.size(),
        qsizetype(std::count_if(
            findings.cbegin(), findings.cend(), [](const TFinding& f) { return f.line > 0; })));
    bool onLine3 = false;
    for (const QTextEdit::ExtraSelection& mark : marks) {
        QCOMPARE(mark.format.underlineStyle(), QTextCharFormat::WaveUnderline);
        onLine3 = onLine3 || mark.cursor.block().blockNumber() == 2;
    }
    QVERIFY(onLine3);
    QVERIFY(Control<QTreeWidget>(FForm, "lvProblems")->isVisible());
    // Resting on the line gives its findings.
    auto* page = FForm->findChild<TBuilderPage*>();
    QVERIFY(!page->ProblemsOfLine(2).isEmpty());
    QVERIFY(page->ProblemsOfLine(0).isEmpty());

    // Fixing the line takes the problem and its underline away.
    QTextCursor cursor(Editor(FForm)->document()->findBlockByNumber(2));
    cursor.deleteChar();
    cursor.deleteChar();
    WaitForTree(FForm);
    for (const QTextEdit::ExtraSelection& mark : Editor(FForm)->extraSelections())
        QVERIFY(mark.cursor.block().blockNumber() != 2);
}

void TestLiveEdit::treeEditThroughKeys_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after"); // empty: as the outline works the operation out

    // Expected texts are written out where a row shows a rule of its own; elsewhere the
    // outline's own tests hold the text and this row proves the window applies it.
    const auto row = [](const char* name, int line, const char* action, const char* operation,
                         const char* after = "") {
        QTest::newRow(name) << line << QString::fromLatin1(action) << QString::fromLatin1(operation)
                            << QString::fromLatin1(after);
    };
    row("new item after a submenu", 0, "key Insert", "after 0 New item",
        "CLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nNew item\nLIGHT\n-LEVEL [2]\nEXIT");
    row("new child", 4, "key Ctrl+Insert", "child 4 New item",
        "CLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nLIGHT\n-LEVEL [2]\n-New item\nEXIT");
    row("delete with subtree", 0, "key Del", "delete 0", "LIGHT\n-LEVEL [2]\nEXIT");
    row("delete last item", 6, "key Del", "delete 6",
        "CLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nLIGHT\n-LEVEL [2]");
    row("move first down with subtree", 0, "key Alt+Down", "down 0",
        "LIGHT\n-LEVEL [2]\nCLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nEXIT");
    row("move BACK up", 3, "key Alt+Up", "up 3",
        "CLOCK\n-SET TIME [2]\n-BACK\n-ALARM *BYTE [1]\nLIGHT\n-LEVEL [2]\nEXIT");
    row("move last up", 6, "key Alt+Up", "up 6",
        "CLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nEXIT\nLIGHT\n-LEVEL [2]");
    row("indent", 4, "key Alt+Right", "indent 4");
    row("outdent property", 2, "key Alt+Left", "outdent 2");
    row("kind callback to property", 1, "kind int", "kind 1 int");
    row("kind property to plain", 2, "kind plain", "kind 2 plain",
        "CLOCK\n-SET TIME [2]\n-ALARM\n-BACK\nLIGHT\n-LEVEL [2]\nEXIT");
    row("drop into a submenu", 5, "drop-into 0", "move 5 0 3");
    row("drop before the first", 4, "drop-before 0", "move 4 -1 0",
        "LIGHT\n-LEVEL [2]\nCLOCK\n-SET TIME [2]\n-ALARM *BYTE [1]\n-BACK\nEXIT");
}

void TestLiveEdit::treeEditThroughKeys()
{
    QFETCH(int, line);
    QFETCH(QString, action);
    QFETCH(QString, operation);
    QFETCH(QString, after);

    Editor(FForm)->setPlainText(kMenu);
    WaitForTree(FForm);
    const TOutlineChange expected = RunOutlineOperation(TOutlineEdit(kMenu), operation);
    QVERIFY2(expected.ok, qPrintable(expected.error));
    const QString expectedText = ApplyOutlineChange(kMenu, expected);
    if (!after.isEmpty())
        QCOMPARE(expectedText, after);

    SelectLine(FForm, line);
    const QString verb = action.section(u' ', 0, 0);
    const QString what = action.section(u' ', 1);
    if (verb == u"key") {
        const QKeySequence key(what);
        QTest::keyClick(Tree(FForm), Qt::Key(key[0].key()), key[0].keyboardModifiers());
    } else if (verb == u"kind") {
        for (const auto& [name, kind] : kKindNames) {
            if (what == QLatin1String(name))
                QVERIFY(TreeEditor(FForm)->SetKind(kind));
        }
    } else {
        const QRect target
            = Tree(FForm)->visualItemRect(TreeEditor(FForm)->ItemOfLine(what.toInt()));
        QVERIFY(!target.isEmpty());
        QVERIFY(TreeEditor(FForm)->DropAt(
            verb == u"drop-into" ? target.center() : QPoint(target.center().x(), target.top())));
    }
    QCOMPARE(Editor(FForm)->toPlainText(), expectedText);
    WaitForTree(FForm);
    // The edited item is selected, and the tree is the text's.
    QCOMPARE(Tree(FForm)->currentItem(), TreeEditor(FForm)->ItemOfLine(expected.itemLine));

    // One undo step takes the edit back.
    Editor(FForm)->setFocus();
    QTest::keyClick(Editor(FForm), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Editor(FForm)->toPlainText(), kMenu);
}

void TestLiveEdit::renameInTreeAndSave()
{
    Editor(FForm)->setPlainText(kMenu);
    WaitForTree(FForm);
    SelectLine(FForm, 2);
    QTest::keyClick(Tree(FForm), Qt::Key_F2);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    // The box offers the title alone.
    QCOMPARE(box->text(), QStringLiteral("ALARM"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("WAKE UP"));
    QTest::keyClick(box, Qt::Key_Return);
    const QString renamed = QStringLiteral(
        "CLOCK\n-SET TIME [2]\n-WAKE UP *BYTE [1]\n-BACK\nLIGHT\n-LEVEL [2]\nEXIT");
    QTRY_COMPARE(Editor(FForm)->toPlainText(), renamed);
    WaitForTree(FForm);
    QVERIFY(Tree(FForm)->currentItem()->text(0).startsWith(QStringLiteral("WAKE UP")));

    const QString path = FStore->filePath(QStringLiteral("menu.txt"));
    OnNextModal([path](QWidget* modal) { ChooseInFileDialog(modal, path); });
    QVERIFY(FForm->SaveMenuAs());
    QCOMPARE(ReadFile(path), renamed.toLatin1().replace("\n", "\r\n") + "\r\n");
}

void TestLiveEdit::treeAndCursorFollowEachOther()
{
    Editor(FForm)->setPlainText(kMenu);
    WaitForTree(FForm);
    SelectLine(FForm, 5);
    QCOMPARE(Editor(FForm)->textCursor().blockNumber(), 5);
    QTextCursor cursor(Editor(FForm)->document()->findBlockByNumber(1));
    Editor(FForm)->setTextCursor(cursor);
    QCOMPARE(Tree(FForm)->currentItem(), TreeEditor(FForm)->ItemOfLine(1));
}

void TestLiveEdit::refusedEditSaysWhy()
{
    Editor(FForm)->setPlainText(kMenu);
    WaitForTree(FForm);
    // A BACK item holds no submenu and does not leave its menu.
    SelectLine(FForm, 3);
    QTest::keyClick(Tree(FForm), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(Editor(FForm)->toPlainText(), kMenu);
    QVERIFY(!FForm->StatusText().isEmpty());
}

void TestLiveEdit::expansionKeptAcrossUpdates()
{
    Editor(FForm)->setPlainText(kMenu);
    WaitForTree(FForm);
    TreeEditor(FForm)->ItemOfLine(0)->setExpanded(false);
    SelectLine(FForm, 5);
    QTextCursor cursor(Editor(FForm)->document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("\nMORE"));
    WaitForTree(FForm);
    QVERIFY(!TreeEditor(FForm)->ItemOfLine(0)->isExpanded());
    QVERIFY(TreeEditor(FForm)->ItemOfLine(4)->isExpanded());
    QCOMPARE(Tree(FForm)->currentItem(), TreeEditor(FForm)->ItemOfLine(5));
}

void TestLiveEdit::visualCheckWinsOverLiveCheck()
{
    Type(Editor(FForm), QStringLiteral("a\n-b [2]"));
    QVERIFY(FForm->LiveCheckPending());
    ClickMiddle(Control<QToolButton>(FForm, "AdvGlowButton2"));
    // The pending check is dropped: the button's listing and tree stay.
    QVERIFY(!FForm->LiveCheckPending());
    const QString listing = Editor(FForm)->toPlainText();
    QVERIFY(listing != QStringLiteral("a\n-b [2]"));
    QTest::qWait(TForm1::kLiveCheckPause * 2);
    QCOMPARE(Editor(FForm)->toPlainText(), listing);
    QVERIFY(!FForm->LiveResult() || FForm->LiveResult()->text != listing);
    QVERIFY(TreeEditor(FForm)->LinesCurrent());
}

QTEST_MAIN(TestLiveEdit)
#include "tst_liveedit.moc"
