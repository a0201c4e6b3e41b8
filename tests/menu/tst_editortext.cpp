// The editor's rule for no-break spaces and Unicode separators, and the one-pass text
// replacement of the parser: the core must give what the window's editor gives.
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"

#include <QTest>
#include <QTextDocument>

class TestEditorText : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheEditor_data();
    void sameAsTheEditor();
    void replaceAllText_data();
    void replaceAllText();
    void manyPropertyMarkers();
};

void TestEditorText::sameAsTheEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no-break space in a title") << QString::fromUtf8("VOLT\u00A0MAX [1]");
    QTest::newRow("line separator") << QString::fromUtf8("A\u2028-B [2]");
    QTest::newRow("paragraph separator") << QString::fromUtf8("A\u2029-B\u2029--C [1]");
    QTest::newRow("all together") << QString::fromUtf8("\u00A0X\u2028\u2029-Y\u00A0\u00A0[1]\n-Z");
    // The rows put U+00A0, U+2028 and U+2029 inside titles, between items and next to markers. The
    // last row holds only other space characters, which must come through just as the editor
    // leaves them.
    QTest::newRow("other spaces stay") << QString::fromUtf8("A\u2007B\u202FC\u3000D");
}

void TestEditorText::sameAsTheEditor()
{
    QFETCH(QString, text);
    // QTextDocument serves as the reference. setPlainText followed by toPlainText gives what the
    // window's editor holds, and EditorPlainText must return that same string for every data row.
    QTextDocument editor;
    editor.setPlainText(text);
    QCOMPARE(EditorPlainText(text), editor.toPlainText());
    // And so the tree from either is the same.
    TMenuTree fromCore;
    // Separate trees keep each parse free of anything the other one left behind.
    TMenuTree fromEditor;
    QCOMPARE(VisualCheck(EditorPlainText(text), false, fromCore).text,
        VisualCheck(editor.toPlainText(), false, fromEditor).text);
}

void TestEditorText::replaceAllText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::newRow("none") << "ABC"
                          << "[1]"
                          << "*";
    QTest::newRow("one") << "A[1]B"
                         << "[1]"
                         << "*";
    QTest::newRow("adjacent") << "[1][1][1]"
                              << "[1]"
                              << "*";
    QTest::newRow("removed") << "X[2]Y[2]"
                             << "[2]"
                             << "";
    // QString::replace does not rescan text it has just changed. Removing the inner "[1]" from
    // "[[1]1]]" therefore gives "[1]]", and ReplaceAllText must leave the "[1]" that the removal
    // forms.
    QTest::newRow("overlapping candidates") << "[[1]1]]"
                                            << "[1]"
                                            << "";
    QTest::newRow("longer replacement") << "a[1]b[1]"
                                        << "[1]"
                                        << "<one>";
}

void TestEditorText::replaceAllText()
{
    QFETCH(QString, text);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    // The expected value comes from QString::replace, which changes each non-overlapping match in
    // one left-to-right pass.
    QString expected = text;
    expected.replace(oldText, newText);
    QCOMPARE(ReplaceAllText(text, oldText, newText), expected);
}

void TestEditorText::manyPropertyMarkers()
{
    // 200,000 markers on one line: one pass over the line, one property item.
    const QString line = QStringLiteral("A") + QString(QStringLiteral("[1]")).repeated(200000);
    TMenuTree tree;
    const TVisualCheckResult result = VisualCheck(line, false, tree);
    // Each "[1]" turns into a single '*'. The text then begins with "A" and 200,000 stars, and
    // startsWith leaves room for what the parser adds after them, such as the item's number.
    QVERIFY(result.text.startsWith(QStringLiteral("A") + QString(200000, u'*')));
}

QTEST_MAIN(TestEditorText)
#include "tst_editortext.moc"
