/*
 * Checks the menu parser against fixed inputs. ParseMenuText builds a TMenuTree in one pass,
 * VisualCheck fills the tree and returns the checked text, and BuildMenuListing writes a tree back
 * as plain or numbered lines. Trees are compared through Dump, which prints one node a line in
 * pre-order, and listings through Lines, which joins the expected lines with JoinCrLf. Round-trip
 * tests feed a checked text or a listing back into the parser and require the same text or the
 * same tree.
 */
#include "../support/SampleListings.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "project/SampleMenus.h"

#include <QTest>

namespace {

// The tree as indented text, one node a line: level tabs, kind digit, text. Compact enough
// to write expected trees in test tables.
QString Dump(const TMenuTree& tree)
{
    // The indent is Level() spaces, not tabs, followed by the integer value of Kind(). For
    // example, a level-2 node of kind value 2 with text "SAVE  (0)" prints as "  2:SAVE  (0)".
    QStringList lines;
    for (const TMenuNode* node : tree.PreOrder()) {
        lines << QString(node->Level(), u' ') + QString::number(int(node->Kind())) + u':'
                + node->Text();
    }
    return lines.join(u'\n');
}

QString Lines(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    // Joining with JoinCrLf gives expected listings the same CR LF breaks that secondSample splits
    // BuildMenuListing output on.
    return JoinCrLf(list);
}

TMenuNode* FindNode(const TMenuTree& tree, const QString& text)
{
    // Returns the first node in pre-order whose text matches exactly, or nullptr when none does.
    for (TMenuNode* node : tree.PreOrder()) {
        if (node->Text() == text)
            return node;
    }
    return nullptr;
}

} // namespace

class TestMenuParser : public QObject
{
    Q_OBJECT

private slots:
    void firstSample();
    void secondSample();
    void singleParse_data();
    void singleParse();
    void visualCheck_data();
    void visualCheck();
    void emptyMenu_data();
    void emptyMenu();
    void selectionAfterPostPass();
    void listingOfHandBuiltTrees();
    void listingWhenLineCountDiffers();
    void numberedListingParsesToSameTree();
};

void TestMenuParser::firstSample()
{
    TMenuTree tree;
    const TVisualCheckResult result = VisualCheck(FirstSampleMenuText(), false, tree);
    QVERIFY(!result.emptyMenu);
    QCOMPARE(result.text, JoinCrLf(kFirstSampleChecked));
    // In the numbered listing the figure after the bar is the node's child count. For example,
    // ZEGAREK |3 counts USTAW CZAS, USTAW DATE and BACK. Each numbered item moves its (n) after
    // its marker.
    QCOMPARE(BuildMenuListing(tree, true),
        Lines({ "ZEGAREK |3", "-USTAW CZAS * [1] (0) |0", "-USTAW DATE * [1] (1) |0", "-BACK |0",
            "LCD KOLOR |4", "-BALANS BIELI * [1] (2) |0", "-KOREKTA RGB * [1] (3) |0",
            "-SZYNA DANYCH * [1] (4) |0", "-BACK |0", "SIEC |4", "-NR IP * [1] (5) |0",
            "-DHCP * [1] (6) |0", "-BRAMA DOMYSLNA * [1] (7) |0", "-BACK |0", "EXIT |0" }));
    QCOMPARE(Dump(tree),
        QStringLiteral("0:MENU\n"
                       " 0:ZEGAREK\n  1:USTAW CZAS *  (0)\n  1:USTAW DATE *  (1)\n  0:BACK\n"
                       " 0:LCD KOLOR\n  1:BALANS BIELI *  (2)\n  1:KOREKTA RGB *  (3)\n"
                       "  1:SZYNA DANYCH *  (4)\n  0:BACK\n"
                       " 0:SIEC\n  1:NR IP *  (5)\n  1:DHCP *  (6)\n  1:BRAMA DOMYSLNA *  (7)\n"
                       "  0:BACK\n"
                       " 0:EXIT"));
    QCOMPARE(tree.MainMenuNode(), tree.First());
}

void TestMenuParser::secondSample()
{
    TMenuTree tree;
    const TVisualCheckResult result = VisualCheck(SecondSampleMenuText(), false, tree);
    QCOMPARE(result.text, SecondSampleMenuText());
    QCOMPARE(SecondSampleMenuLines().size(), 51);
    // 51 lines give 52 nodes: one node per line plus the main menu node.
    QCOMPARE(tree.NodeCount(), 52);

    // Function numbers 0 to 29 in line order.
    int expected = 0;
    // Every node that is not Plain takes the next number in pre-order, so 30 such items run from
    // (0) to (29).
    for (const TMenuNode* node : tree.PreOrder()) {
        if (node->Kind() == MenuItemKind::Plain)
            continue;
        QVERIFY2(
            node->Text().endsWith(QStringLiteral("(%1)").arg(expected)), qPrintable(node->Text()));
        ++expected;
    }
    QCOMPARE(expected, 30);
    const TMenuNode* sck = tree.MainMenuNode()->FirstChild();
    QCOMPARE(sck->Child(1)->Text(), QStringLiteral("SAVE  (1)"));
    QCOMPARE(sck->Child(1)->Kind(), MenuItemKind::Function);
    QCOMPARE(tree.NodeAt(49)->Text(), QStringLiteral("SAVE  (29)"));

    const QStringList numbered = BuildMenuListing(tree, true).split(QStringLiteral("\r\n"));
    QCOMPARE(numbered.size(), 51);
    QCOMPARE(numbered.at(4), QStringLiteral("RTC |4"));
    QCOMPARE(numbered.at(5), QStringLiteral("-TIME |4"));
    QCOMPARE(numbered.at(6), QStringLiteral("--NTP SYNC * [1] (2) |0"));
    // The byte property keeps its type word BYTE before the [1] marker.
    QCOMPARE(numbered.at(1), QStringLiteral("-PIN NR *BYTE [1] (0) |0"));
}

void TestMenuParser::singleParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enOnly");
    QTest::addColumn<QString>("tree");

    // Markers and the blank left where a marker was removed.
    QTest::newRow("byte property") << Lines({ "A", "-PIN NR *BYTE [1]" }) << false
                                   << "0:MENU\n 0:A\n  1:PIN NR *BYTE  (0)\n  0:BACK\n 0:EXIT";
    // When the text already has a star, [1] is only removed, which leaves two blanks before (0).
    // In the next row there is no star, so [1] becomes the star and one blank is left.
    QTest::newRow("bool property with star")
        << Lines({ "A", "-ENABLED * [1]" }) << false
        << "0:MENU\n 0:A\n  1:ENABLED *  (0)\n  0:BACK\n 0:EXIT";
    QTest::newRow("[1] becomes star") << Lines({ "A", "-DATE [1]" }) << false
                                      << "0:MENU\n 0:A\n  1:DATE * (0)\n  0:BACK\n 0:EXIT";
    QTest::newRow("function") << Lines({ "A", "-SAVE [2]" }) << false
                              << "0:MENU\n 0:A\n  2:SAVE  (0)\n  0:BACK\n 0:EXIT";
    // With both markers the item is a function, but [1] still becomes a star: "X [1] [2]" gives "X
    // *  (0)".
    QTest::newRow("both markers: function")
        << Lines({ "X [1] [2]" }) << false << "0:MENU\n 2:X *  (0)\n 0:EXIT";
    // Everything from "(" on is cut before markers are read, so "SAVE (7) [2]" is a plain SAVE
    // with no number. In the next row the bar cuts "[1]" the same way.
    QTest::newRow("marker after remark is cut")
        << Lines({ "A", "-SAVE (7) [2]" }) << false << "0:MENU\n 0:A\n  0:SAVE\n  0:BACK\n 0:EXIT";
    QTest::newRow("marker after bar is cut")
        << Lines({ "A |3 [1]" }) << false << "0:MENU\n 0:A\n 0:EXIT";
    // Each [1] in the line becomes a star, while the line still takes only the one number (0).
    QTest::newRow("markers are case-sensitive text")
        << Lines({ "a [1] b [1]" }) << false << "0:MENU\n 1:a * b * (0)\n 0:EXIT";
    // Lines that create nothing.
    QTest::newRow("remark, bar, tabs")
        << Lines({ "(only a remark)", "|", "\t\t", "A" }) << false << "0:MENU\n 0:A\n 0:EXIT";
    // A six-dash line is dropped and takes no number, so B still gets (0).
    QTest::newRow("six dashes") << Lines({ "A", "------DEEP [2]", "-B [2]" }) << false
                                << "0:MENU\n 0:A\n  2:B  (0)\n  0:BACK\n 0:EXIT";
    QTest::newRow("dashes alone are dropped") << Lines({ "A", "-", "---", "- \t", "-B" }) << false
                                              << "0:MENU\n 0:A\n  0:B\n  0:BACK\n 0:EXIT";
    // Leading blanks: only a remark cut removes them.
    // "  -X" is a depth-0 item "-X"; with a remark cut, "  -Y (1)" is a depth-1 item "Y".
    QTest::newRow("leading blanks") << Lines({ "A", "  -X", "  -Y (1)" }) << false
                                    << "0:MENU\n 0:A\n 0:-X\n  0:Y\n  0:BACK\n 0:EXIT";
    // Function counter: one extra step after every depth-4 item.
    QTest::newRow("depth-4 numbering")
        << Lines({ "A", "-B", "--C", "---D", "----E [2]", "----F [1]", "---G [2]" }) << false
        << "0:MENU\n 0:A\n  0:B\n   0:C\n    0:D\n     2:E  (0)\n     1:F * (2)\n     0:BACK\n"
           "    2:G  (4)\n    0:BACK\n   0:BACK\n  0:BACK\n 0:EXIT";
    // In the row above, E (0) and F (2) each add the extra step, giving G (4). Here E is a plain
    // depth-4 item, yet the counter still steps after it, so F gets (1). The six-dash G is
    // dropped, and H joins F at depth 5.
    QTest::newRow("depth 5 is a leaf level")
        << Lines({ "A", "-B", "--C", "---D", "----E", "-----F [2]", "------G", "-----H" }) << false
        << "0:MENU\n 0:A\n  0:B\n   0:C\n    0:D\n     0:E\n      2:F  (1)\n      0:H\n      "
           "0:BACK\n"
           "     0:BACK\n    0:BACK\n   0:BACK\n  0:BACK\n 0:EXIT";
    // Orphans: an item whose level above has no item yet goes to the top level.
    QTest::newRow("orphans") << Lines({ "-X", "--Y [2]", "Z [1]" }) << false
                             << "0:MENU\n 1:Z * (1)\n 0:EXIT\n0:X\n 2:Y  (0)\n 0:BACK";
    // BACK and EXIT the user wrote.
    QTest::newRow("user back in the middle") << Lines({ "A", "-B", "-back", "-C" }) << false
                                             << "0:MENU\n 0:A\n  0:B\n  0:back\n  0:C\n 0:EXIT";
    // A BACK on the main menu ends it and no EXIT is added. BACK and EXIT are matched regardless
    // of case, as the lower-case rows show.
    QTest::newRow("back on the main menu")
        << Lines({ "A", "BACK" }) << false << "0:MENU\n 0:A\n 0:BACK";
    QTest::newRow("exit kept, not doubled")
        << Lines({ "exit", "A" }) << false << "0:MENU\n 0:exit\n 0:A";
    // Blanks and tabs around "back" are trimmed before it is recognised, so no second BACK is
    // added.
    QTest::newRow("back with blanks")
        << Lines({ "A", "-B", "- back\t" }) << false << "0:MENU\n 0:A\n  0:B\n  0:back\n 0:EXIT";
    // Use only EN alphabet.
    QTest::newRow("polish kept") << QString::fromUtf8("-ŚWIATŁO [2]") << false
                                 << QString::fromUtf8("0:MENU\n2:ŚWIATŁO  (0)");
    // "-ŚWIATŁO" has no parent item, so it becomes an orphan beside the main menu, and the empty
    // main menu then gets no EXIT. With enOnly the Polish letters fold to plain Latin ones.
    QTest::newRow("polish folded")
        << QString::fromUtf8("-ŚWIATŁO [2]") << true << "0:MENU\n2:SWIATLO  (0)";
    QTest::newRow("outside win1250 with en-only")
        << QString::fromUtf8("ЖУК") << true << "0:MENU\n 0:???\n 0:EXIT";
    QTest::newRow("outside win1250 without en-only")
        << QString::fromUtf8("ЖУК") << false << QString::fromUtf8("0:MENU\n 0:ЖУК\n 0:EXIT");
}

void TestMenuParser::singleParse()
{
    QFETCH(QString, text);
    QFETCH(bool, enOnly);
    QFETCH(QString, tree);
    TMenuTree menu;
    // This is a single ParseMenuText pass with no visual check, so numbering and orphans stay as
    // one parse leaves them.
    ParseMenuText(text, enOnly, menu);
    QCOMPARE(Dump(menu), tree);
}

void TestMenuParser::visualCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enOnly");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("tree");

    // The same lines number G (4) after the single parse in singleParse_data. After Visual check G
    // ends at (5), and F gains a star in the listing.
    QTest::newRow("numbering after two passes")
        << Lines({ "A", "-B", "--C", "---D", "----E [2]", "----F [1]", "---G [2]" }) << false
        << Lines({ "A", "-B", "--C", "---D", "----E [2]", "----F * [1]", "----BACK", "---G [2]",
               "---BACK", "--BACK", "-BACK", "EXIT" })
        << "0:MENU\n 0:A\n  0:B\n   0:C\n    0:D\n     2:E  (0)\n     1:F *  (2)\n     0:BACK\n"
           "    2:G  (5)\n    0:BACK\n   0:BACK\n  0:BACK\n 0:EXIT";
    // Y is listed without a dash, so the second pass reads X, Y and BACK as main-menu items after
    // EXIT. Z is now first in line order and takes (0).
    QTest::newRow("orphans settle beside the main menu")
        << Lines({ "-X", "--Y [2]", "Z [1]" }) << false
        << Lines({ "Z * [1]", "EXIT", "X", "Y [2]", "BACK" })
        << "0:MENU\n 1:Z *  (0)\n 0:EXIT\n 0:X\n 2:Y  (1)\n 0:BACK";
    // The blank between the two dashes is removed, so "- -X" reads as depth 2 and X becomes a
    // child of B.
    QTest::newRow("a dash inside the text moves a level")
        << Lines({ "A", "-B", "- -X" }) << false
        << Lines({ "A", "-B", "--X", "--BACK", "-BACK", "EXIT" })
        << "0:MENU\n 0:A\n  0:B\n   0:X\n   0:BACK\n  0:BACK\n 0:EXIT";
    // A remark alone lists as empty text, yet it does not count as an empty menu. visualCheck then
    // expects that empty listing to be reported as empty on the second run.
    QTest::newRow("only a remark")
        << QStringLiteral("(note)") << false << QString() << QStringLiteral("0:MENU");
    // Text is upper-cased, and "(" or "|" cut the rest of the line along with its markers. A
    // leading tab sets no depth, so BLANK-LED stays on the main menu.
    QTest::newRow("lower case and remarks")
        << Lines({ "zegarek (clock) [2]", "-ustaw | hidden [1]", "\tblank-led" }) << false
        << Lines({ "ZEGAREK", "-USTAW", "-BACK", "BLANK-LED", "EXIT" })
        << "0:MENU\n 0:ZEGAREK\n  0:USTAW\n  0:BACK\n 0:BLANK-LED\n 0:EXIT";
    QTest::newRow("tab inside a text becomes a dash")
        << Lines({ "A\tB", "-C\tD [2]" }) << false << Lines({ "A-B", "-C-D [2]", "-BACK", "EXIT" })
        << "0:MENU\n 0:A-B\n  2:C-D  (0)\n  0:BACK\n 0:EXIT";
    QTest::newRow("polish upper-cased and kept")
        << QString::fromUtf8("żółty\r\n-świeć [2]") << false
        << QString::fromUtf8("ŻÓŁTY\r\n-ŚWIEĆ [2]\r\n-BACK\r\nEXIT")
        << QString::fromUtf8("0:MENU\n 0:ŻÓŁTY\n  2:ŚWIEĆ  (0)\n  0:BACK\n 0:EXIT");
    QTest::newRow("polish folded") << QString::fromUtf8("żółty\r\n-świeć [2]") << true
                                   << Lines({ "ZOLTY", "-SWIEC [2]", "-BACK", "EXIT" })
                                   << "0:MENU\n 0:ZOLTY\n  2:SWIEC  (0)\n  0:BACK\n 0:EXIT";
    // Lone CR, lone LF and CR LF each end a line, and the empty line between them makes no item.
    QTest::newRow("line ends of every kind") << QStringLiteral("a\r-b [2]\n\nc\r\n") << false
                                             << Lines({ "A", "-B [2]", "-BACK", "C", "EXIT" })
                                             << "0:MENU\n 0:A\n  2:B  (0)\n  0:BACK\n 0:C\n 0:EXIT";
    // Blanks before the star stay. Those after the type word and after the marker shrink to one in
    // the listing, while the tree keeps its double blank before (0).
    QTest::newRow("type word kept, blanks around it trimmed")
        << Lines({ "net", "-ip   *IP   [1]   " }) << false
        << Lines({ "NET", "-IP   *IP [1]", "-BACK", "EXIT" })
        << "0:MENU\n 0:NET\n  1:IP   *IP  (0)\n  0:BACK\n 0:EXIT";
}

void TestMenuParser::visualCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, enOnly);
    QFETCH(QString, listing);
    QFETCH(QString, tree);

    TMenuTree menu;
    const TVisualCheckResult result = VisualCheck(text, enOnly, menu);
    QVERIFY(!result.emptyMenu);
    QCOMPARE(result.text, listing);
    QCOMPARE(Dump(menu), tree);

    // Visual check of its own output changes nothing.
    TMenuTree again;
    const TVisualCheckResult second = VisualCheck(result.text, enOnly, again);
    // An empty listing parses as an empty menu, which leaves no text or tree to compare.
    if (result.text.isEmpty()) {
        QVERIFY(second.emptyMenu);
        return;
    }
    QCOMPARE(second.text, result.text);
    // Besides giving the same text, the second run must build a tree equal to the first one.
    QVERIFY(SameTree(menu, again));
}

void TestMenuParser::emptyMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // The control character \x01 counts, along with blanks and line breaks, as no content.
    QTest::newRow("blanks and breaks") << QStringLiteral("  \r\n\t\r\n\x01");
}

void TestMenuParser::emptyMenu()
{
    QFETCH(QString, text);
    TMenuTree tree;
    // The tree is filled first so the test can show that an empty menu leaves it untouched.
    VisualCheck(QStringLiteral("A\r\n-B"), false, tree);
    const QString before = Dump(tree);

    const TVisualCheckResult result = VisualCheck(text, false, tree);
    QVERIFY(result.emptyMenu);
    QCOMPARE(result.text, text);
    QCOMPARE(Dump(tree), before);
    QCOMPARE(kEmptyMenuMessage, QStringLiteral("Enter data with MENU items!"));
    QCOMPARE(kEmptyMenuCaption, QString::fromUtf8(" BŁĄD !"));
}

void TestMenuParser::selectionAfterPostPass()
{
    TMenuTree tree;
    VisualCheck(FirstSampleMenuText(), false, tree);
    // The last search of the post-pass finds the BACK of the last submenu in pre-order.
    QCOMPARE(tree.Selected(), tree.NodeAt(14));
    QCOMPARE(tree.Selected()->Parent()->Text(), QStringLiteral("SIEC"));

    // A main menu without submenus: one parse appends EXIT after a failed search, which
    // leaves the main menu node selected; the second parse of Visual check then finds it.
    QString text = QStringLiteral("A\r\nB");
    ParseMenuText(text, false, tree);
    QCOMPARE(tree.Selected(), tree.MainMenuNode());
    VisualCheck(text, false, tree);
    QCOMPARE(tree.Selected()->Text(), QStringLiteral("EXIT"));

    // ResetMenuTree leaves only the main menu node, which lists as empty text in both forms.
    ResetMenuTree(tree);
    QCOMPARE(tree.NodeCount(), 1);
    QCOMPARE(tree.MainMenuNode()->Text(), QStringLiteral("MENU"));
    QCOMPARE(BuildMenuListing(tree, false), QString());
    QCOMPARE(BuildMenuListing(tree, true), QString());
}

void TestMenuParser::listingOfHandBuiltTrees()
{
    TMenuTree tree;
    ResetMenuTree(tree);
    // AddChild appends under the given parent. A null parent puts the node at the top level after
    // the main menu, as ORPHAN and F show.
    TMenuNode* a = tree.AddChild(tree.MainMenuNode(), QStringLiteral("A\tB"));
    TMenuNode* b = tree.AddChild(a, QStringLiteral("B"));
    tree.AddChild(b, QStringLiteral("SAVE  (29)"), MenuItemKind::Function);
    tree.AddChild(b, QStringLiteral("PIN NR *BYTE  (3)"), MenuItemKind::Property);
    TMenuNode* orphan = tree.AddChild(nullptr, QStringLiteral("ORPHAN"));
    tree.AddChild(orphan, QStringLiteral("C"));
    tree.AddChild(nullptr, QStringLiteral("F (4)"), MenuItemKind::Function);
    // ЖX is added after ORPHAN, yet it lists before it, because the main menu's subtree comes
    // first in pre-order.
    tree.AddChild(tree.MainMenuNode(), QString::fromUtf8("ЖX"));

    // In the plain listing the tab becomes a dash, and each number with its blanks is dropped in
    // favour of [2] or [1]. Ж is written as '?', and ORPHAN's child C carries no dash.
    QCOMPARE(BuildMenuListing(tree, false),
        Lines({ "A-B", "-B", "--SAVE [2]", "--PIN NR *BYTE [1]", "?X", "ORPHAN", "C", "F [2]" }));
    // Each numbered line gains " |n" with its child count, such as A-B |1 and -B |2, and numbered
    // items keep their number after the marker. ORPHAN itself gets no count.
    QCOMPARE(BuildMenuListing(tree, true),
        Lines({ "A-B |1", "-B |2", "--SAVE [2] (29) |0", "--PIN NR *BYTE [1] (3) |0", "?X |0",
            "ORPHAN", "C |0", "F [2] (4) |0" }));
    // The main menu node's own text never appears, whatever it holds.
    QCOMPARE(tree.NodeAt(0)->Level(), 0);
    // Pre-order index 3 is SAVE, three levels below the main menu's level 0. Index 7 is C, after
    // ЖX at 5 and ORPHAN at 6.
    QCOMPARE(tree.NodeAt(3)->Level(), 3);
    QCOMPARE(tree.NodeAt(7)->Text(), QStringLiteral("C"));
    QCOMPARE(orphan->NextSibling()->Text(), QStringLiteral("F (4)"));
}

void TestMenuParser::listingWhenLineCountDiffers()
{
    // A node text with a line break makes the export longer than the tree: the lines then
    // keep their dashes as exported and carry no markers.
    TMenuTree tree;
    ResetMenuTree(tree);
    TMenuNode* a = tree.AddChild(tree.MainMenuNode(), QStringLiteral("A\r\nZ"));
    tree.AddChild(a, QStringLiteral("S (1)"), MenuItemKind::Function);
    // A at level 1 gets one dash and S at level 2 gets two. S keeps "(1)" in its text, and no bar
    // counts are added.
    QCOMPARE(BuildMenuListing(tree, true), Lines({ "-A", "Z", "--S (1)" }));
}

void TestMenuParser::numberedListingParsesToSameTree()
{
    for (const QString& text : { FirstSampleMenuText(), SecondSampleMenuText() }) {
        TMenuTree tree;
        VisualCheck(text, false, tree);
        QString plain = BuildMenuListing(tree, false);
        QString numbered = BuildMenuListing(tree, true);
        TMenuTree fromPlain;
        TMenuTree fromNumbered;
        ParseMenuText(plain, false, fromPlain);
        ParseMenuText(numbered, false, fromNumbered);
        // The numbers written into the numbered listing leave the parsed tree equal to the one
        // built from the plain listing.
        QVERIFY(SameTree(fromPlain, fromNumbered));
        QVERIFY(SameTree(fromPlain, tree));
        // Only the second sample has 30 numbered items, reaching SAVE (29). The first stops at
        // (7).
        QCOMPARE(FindNode(fromNumbered, QStringLiteral("SAVE  (29)")) != nullptr,
            text == SecondSampleMenuText());
    }
}

QTEST_APPLESS_MAIN(TestMenuParser)
#include "tst_menuparser.moc"
