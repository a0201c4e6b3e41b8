// The C colouring of the code viewers, element by element, on real text documents.
#include "TCodeStyler.h"
#include "TCodeViewer.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using E = TCodeStyler::TElement;

namespace {

// The format the styler gave the character at column of line.
QTextCharFormat FormatAt(QTextDocument& doc, int line, int column)
{
    // Walks the format ranges the styler left on the block's layout. A column covered by none,
    // such as one in a block never coloured, gives an empty format.
    const QTextBlock block = doc.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        if (column >= r.start && column < r.start + r.length)
            return r.format;
    }
    return QTextCharFormat();
}

// Only colour, weight, underline and background are compared, so formats that differ in other
// properties still count as the same look.
bool SameLook(const QTextCharFormat& a, const QTextCharFormat& b)
{
    return a.foreground() == b.foreground() && a.fontWeight() == b.fontWeight()
        && a.fontUnderline() == b.fontUnderline() && a.background() == b.background();
}

} // namespace

// Registers the element enum with the meta-type system, so it can be a test data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(TCodeStyler::TElement)

class TestCodeStyler : public QObject
{
    Q_OBJECT

private slots:
    void elements_data();
    void elements();
    void blockCommentSpansLines();
    void looks_data();
    void looks();
    void viewerSettings();
    void viewerColoursShownLines();
};

void TestCodeStyler::elements_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("token"); // its first occurrence is looked at
    QTest::addColumn<TCodeStyler::TElement>("element");

    QTest::newRow("line comment") << "x = 1; // set x"
                                  << "set" << E::Comment;
    QTest::newRow("block comment") << "a /* note */ b"
                                   << "note" << E::Comment;
    QTest::newRow("decimal") << "x = 125;"
                             << "125" << E::Number;
    QTest::newRow("hex") << "x = 0x1F;"
                         << "0x1F" << E::Number;
    QTest::newRow("unsigned suffix") << "x = 10UL;"
                                     << "10UL" << E::Number;
    // Digits inside a name, or a name that starts with a digit, must not be coloured as a number.
    QTest::newRow("digits in a name") << "uint8_t a1;"
                                      << "a1" << E::Plain;
    QTest::newRow("name starting with a digit") << "1_wire_7 = 0;"
                                                << "1_wire_7" << E::Plain;
    QTest::newRow("group 1") << "static const uint8_t x;"
                             << "uint8_t" << E::Keyword1;
    QTest::newRow("group 1 delay") << "_delay_ms(5);"
                                   << "_delay_ms" << E::Keyword1;
    QTest::newRow("group 2 include") << "#include <avr/io.h>"
                                     << "#include" << E::Keyword2;
    // A word in both group 2 and group 3 must take group 2's look.
    QTest::newRow("overlap goes to group 2") << "#define X 1"
                                             << "#define" << E::Keyword2;
    QTest::newRow("group 3 only") << "#error stop"
                                  << "#error" << E::Keyword3;
    QTest::newRow("group 3 if") << "#if X"
                                << "#if" << E::Keyword3;
    QTest::newRow("register lower") << "porta = 1;"
                                    << "porta" << E::Register;
    QTest::newRow("register upper") << "PORTB |= 1;"
                                    << "PORTB" << E::Register;
    QTest::newRow("register pin h") << "x = PINH;"
                                    << "PINH" << E::Register;
    QTest::newRow("no register i") << "x = PORTI;"
                                   << "PORTI" << E::Plain;
    QTest::newRow("keyword case kept") << "VOID f();"
                                       << "VOID" << E::Plain;
    // A comment marker inside a string stays part of the literal.
    QTest::newRow("string") << "s = \"a // b\";"
                            << "//" << E::Literal;
    // The escaped quote does not end the string, so "b;" after it is still literal.
    QTest::newRow("escaped quote") << "s = \"a\\\"b;\" ;"
                                   << "b;" << E::Literal;
    QTest::newRow("char") << "c = 'x';"
                          << "x'" << E::Literal;
    QTest::newRow("symbol") << "a[1] = b;"
                            << "[" << E::Symbol;
    QTest::newRow("symbol pipe") << "a = b | c;"
                                 << "|" << E::Symbol;
    QTest::newRow("web address") << "// see https://example.invalid/menu"
                                 << "https" << E::Link;
    QTest::newRow("www address") << "x; www.example.invalid"
                                 << "www" << E::Link;
    QTest::newRow("plain word") << "menu_items"
                                << "menu_items" << E::Plain;
}

void TestCodeStyler::elements()
{
    QFETCH(QString, text);
    QFETCH(QString, token);
    QFETCH(TCodeStyler::TElement, element);
    QTextDocument doc;
    TCodeStyler styler(&doc);
    doc.setPlainText(text);
    // Colours every block before the formats are read.
    styler.rehighlight();
    // The first occurrence is taken. For "x = 0x1F;" and token "0x1F", columns 4 to 7 are each
    // checked against the element's look.
    const int column = int(text.indexOf(token));
    QVERIFY(column >= 0);
    const QTextCharFormat expected = TCodeStyler::FormatOf(element);
    for (int i = column; i < column + token.size(); ++i)
        QVERIFY2(SameLook(FormatAt(doc, 0, i), expected),
            qPrintable(QStringLiteral("column %1").arg(i)));
}

void TestCodeStyler::blockCommentSpansLines()
{
    QTextDocument doc;
    TCodeStyler styler(&doc);
    doc.setPlainText(QStringLiteral("int a; /* one\nint two\nthree */ int b;\nint c;"));
    styler.rehighlight();
    const QTextCharFormat comment = TCodeStyler::FormatOf(E::Comment);
    QVERIFY(SameLook(FormatAt(doc, 0, 9), comment));
    QVERIFY(SameLook(FormatAt(doc, 1, 0), comment)); // "int" inside the comment
    QVERIFY(SameLook(FormatAt(doc, 2, 2), comment));
    QVERIFY(SameLook(FormatAt(doc, 2, 9), TCodeStyler::FormatOf(E::Keyword1)));
    QVERIFY(SameLook(FormatAt(doc, 3, 0), TCodeStyler::FormatOf(E::Keyword1)));
    // A web address inside the comment is shown as a link.
    QTextCursor link(doc.findBlockByNumber(1));
    // The inserted text is 20 characters long. Column 2 falls in the address, and column 22 in the
    // "int" that is still inside the comment, which must keep the comment look, not a keyword's.
    link.insertText(QStringLiteral("www.example.invalid "));
    styler.rehighlight();
    QVERIFY(SameLook(FormatAt(doc, 1, 2), TCodeStyler::FormatOf(E::Link)));
    QVERIFY(SameLook(FormatAt(doc, 1, 22), comment));
    // Closing the comment earlier re-colours the lines after it.
    QTextCursor cursor(doc.findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" */"));
    styler.rehighlight();
    QVERIFY(SameLook(FormatAt(doc, 1, 20), TCodeStyler::FormatOf(E::Keyword1)));
    QVERIFY(SameLook(FormatAt(doc, 1, 2), TCodeStyler::FormatOf(E::Link)));
}

void TestCodeStyler::looks_data()
{
    QTest::addColumn<TCodeStyler::TElement>("element");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::newRow("comment") << E::Comment << QColor(0, 128, 64) << false;
    QTest::newRow("number") << E::Number << QColor(128, 0, 255) << true;
    QTest::newRow("group 1") << E::Keyword1 << QColor(166, 0, 166) << true;
    QTest::newRow("group 2") << E::Keyword2 << QColor(166, 0, 166) << true;
    QTest::newRow("group 3") << E::Keyword3 << QColor(0, 0, 255) << true;
    QTest::newRow("registers") << E::Register << QColor(0, 128, 255) << true;
    QTest::newRow("literal") << E::Literal << QColor(0, 0, 255) << false;
    QTest::newRow("symbol") << E::Symbol << QColor(0, 128, 255) << false;
}

void TestCodeStyler::looks()
{
    QFETCH(TCodeStyler::TElement, element);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    const QTextCharFormat f = TCodeStyler::FormatOf(element);
    // The colours are compared exactly, and the weight only as bold or not.
    QCOMPARE(f.foreground().color(), colour);
    QCOMPARE(f.fontWeight() == QFont::Bold, bold);
    QVERIFY(!f.hasProperty(QTextFormat::FontFamilies)); // the viewer's font stays
}

void TestCodeStyler::viewerSettings()
{
    TCodeViewer viewer;
    QVERIFY(viewer.isReadOnly());
    QVERIFY(viewer.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(viewer.lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(viewer.font().pixelSize(), 13);
    QCOMPARE(viewer.palette().color(QPalette::Highlight), QColor(0, 0, 128));
    QCOMPARE(viewer.palette().color(QPalette::HighlightedText), QColor(255, 255, 255));
    // Trailing spaces stay; a copy is plain text only.
    viewer.setPlainText(QStringLiteral("int x;   \n// \u00f3"));
    // Lines() hands back the text line by line, trailing spaces included.
    QCOMPARE(
        viewer.Lines(), QStringList({ QStringLiteral("int x;   "), QStringLiteral("// \u00f3") }));
    viewer.selectAll();
    viewer.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("int x;   \n// \u00f3"));
    QVERIFY(!data->hasHtml());
}

// The viewer colours the lines it shows, as the styler colours the whole text, and no others:
// a block comment opened in lines never shown still colours the lines below it.
void TestCodeStyler::viewerColoursShownLines()
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i) {
        if (i == 1000)
            lines << QStringLiteral("x = 0x1F; /* opened out of sight");
        else if (i == 1990)
            lines << QStringLiteral("closed */ int y = 2; // www.example.invalid");
        else
            lines << QStringLiteral("static const uint8_t v%1 = %1; // PORTB").arg(i);
    }
    const QString text = lines.join(u'\n');
    // The reference document is coloured whole, as the expected result for every line.
    QTextDocument reference;
    TCodeStyler styler(&reference);
    reference.setPlainText(text);
    styler.rehighlight();

    // 200 pixels show about a dozen lines of the 13-pixel font: line 1500 lies far below the
    // first view, and the last view (from some line after 1900) lies below the comment opened
    // on line 1000 and closes it on line 1990.
    TCodeViewer viewer;
    viewer.resize(400, 200);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.setPlainText(text);
    // Paints at once, so the viewer colours the lines it shows before they are read.
    viewer.viewport()->repaint();
    const auto sameAsReference = [&](int line) {
        const QTextBlock block = viewer.document()->findBlockByNumber(line);
        // length() counts the block's separator, hence the minus one.
        for (int column = 0; column < block.length() - 1; ++column) {
            if (!SameLook(
                    FormatAt(*viewer.document(), line, column), FormatAt(reference, line, column)))
                return false;
        }
        return true;
    };
    QVERIFY(sameAsReference(0));
    QVERIFY(sameAsReference(3));
    // Far below the view nothing is coloured yet.
    QVERIFY(viewer.document()->findBlockByNumber(1500).layout()->formats().isEmpty());

    // Scrolls to the end so that the last lines are shown.
    viewer.verticalScrollBar()->setValue(viewer.verticalScrollBar()->maximum());
    viewer.viewport()->repaint();
    // The block at the viewport's top-left corner is the first line shown.
    const int firstShown = viewer.cursorForPosition(QPoint(0, 0)).blockNumber();
    QVERIFY2(firstShown > 1900 && firstShown <= 1989, qPrintable(QString::number(firstShown)));
    QVERIFY(SameLook(FormatAt(*viewer.document(), 1989, 0), TCodeStyler::FormatOf(E::Comment)));
    // The line just above the view stays uncoloured: only shown lines are coloured.
    QVERIFY(viewer.document()->findBlockByNumber(firstShown - 1).layout()->formats().isEmpty());
    for (int line = firstShown; line < 2000; ++line)
        QVERIFY2(sameAsReference(line), qPrintable(QString::number(line)));

    // New text is coloured afresh.
    viewer.setPlainText(QStringLiteral("int a;"));
    viewer.viewport()->repaint();
    // The replaced text's first word must be coloured as a keyword after a repaint.
    QVERIFY(SameLook(FormatAt(*viewer.document(), 0, 0), TCodeStyler::FormatOf(E::Keyword1)));
}

// Creates the application and runs each private slot as a test, each _data slot feeding the rows
// of the slot with its name.
QTEST_MAIN(TestCodeStyler)
#include "tst_codestyler.moc"
