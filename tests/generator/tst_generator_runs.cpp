// Whole generator runs on small menus: Visual check, numbered listing, GenerateMenuSources.
#include "document/TMenuDocument.h"
#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"
#include "project/SampleMenus.h"

#include <QTest>

// Runs the generator on small menus and on the two samples, and checks specific lines: node links,
// string layout, counts, case numbering and the corrected option values.
class TestGeneratorRuns : public QObject
{
    Q_OBJECT

private slots:
    void sampleFigures_data();
    void sampleFigures();
    void links_data();
    void links();
    void commentColumn_data();
    void commentColumn();
    void maxLevelNodes_data();
    void maxLevelNodes();
    void backStringShared();
    void stringsSectionGroups();
    void starOnFunctionItem();
    void caseNumbers();
    void noCallbacksNoEnum();
    void emptyTree();
    void optionFields_data();
    void optionFields();
};

namespace {

// A run's four files as lines, with the other outputs of the run.
struct TRunLines
{
    QStringList source;
    QStringList header;
    QStringList properties;
    QStringList switchList;
    // The option values the run actually used after correction, next to the file lines.
    QString menuLinesCount;
    QString firstLinePos;
    QString lineHeight;
    QString mainMenuName;
};

TRunLines AsLines(const TGeneratorResult& result)
{
    return { GeneratedLines(result.source), GeneratedLines(result.header),
        GeneratedLines(result.properties), GeneratedLines(result.switchList), result.menuLinesCount,
        result.firstLinePos, result.lineHeight, result.mainMenuName };
}

// The run of "Create files" on the menu.
TRunLines Generate(const QStringList& menu, const TGeneratorOptions& options = {})
{
    // Lines are joined with CR LF as a menu file would hold them. A failed visual check stops the
    // test binary.
    TMenuDocument document;
    if (!document.VisualCheck(menu.join(QStringLiteral("\r\n")), false).ok)
        qFatal("test menu is empty");
    return AsLines(document.CreateFiles(options).generated);
}

// The eight field values of a node constant in menu_items.c, in TNODE order.
QStringList NodeFields(const QStringList& source, const QString& nodeName)
{
    // The trailing space keeps "a_1" from matching "a_10".
    const QString opening = QStringLiteral("const TNODE ") + nodeName + u' ';
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (!source[i].startsWith(opening))
            continue;
        QStringList fields;
        // Each field is the trimmed text before the first comma of one of the next eight lines,
        // fewer if the file ends first. The rows below show the order: id, string, function index,
        // property index, then the first child, parent, next and previous node.
        for (qsizetype f = 1; f <= 8 && i + f < source.size(); ++f)
            fields << TrimSpaces(TextBefore(source[i + f], QStringLiteral(",")));
        return fields;
    }
    return {};
}

int CountLinesStartingWith(const QStringList& lines, const QString& prefix)
{
    return int(std::count_if(lines.begin(), lines.end(),
        [&](const QString& line) { return TrimSpaces(line).startsWith(prefix); }));
}

// Unlike an empty result, "<missing>" never equals an expected value, so an absent define fails
// visibly.
QString Define(const QStringList& header, const QString& name)
{
    for (const QString& line : header) {
        if (line.startsWith(QStringLiteral("#define ") + name + u' '))
            return TrimSpaces(line.mid(8 + name.size()));
    }
    return QStringLiteral("<missing>");
}

} // namespace

void TestGeneratorRuns::sampleFigures_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<int>("stringLines");
    QTest::addColumn<int>("externs");
    QTest::addColumn<QString>("propertyCount");
    QTest::addColumn<QString>("maxLevelNodes");
    QTest::addColumn<QString>("firstCase");
    QTest::addColumn<QString>("lastCase");

    QTest::newRow("first sample") << FirstSampleMenuLines() << 13 << 15 << "8"
                                  << "5"
                                  << "\tcase /* func 00 */ id_ustaw_czas_0_FP:  break;"
                                  << "\tcase /* func 07 */ id_brama_domyslna_7_FP:  break;";
    QTest::newRow("second sample") << SecondSampleMenuLines() << 42 << 51 << "20"
                                   << "10"
                                   << "\tcase /* func 00 */ id_pin_nr_0_FP:  break;"
                                   << "\tcase /* func 29 */ id_save_29_F:  break;";
}

void TestGeneratorRuns::sampleFigures()
{
    QFETCH(QStringList, menu);
    const TRunLines result = Generate(menu);
    QTEST(CountLinesStartingWith(result.source, QStringLiteral("const char str")), "stringLines");
    // "extern const TNODE * const first_node_ptr;" starts with the same prefix, so it is
    // subtracted to count only node externs.
    QTEST(CountLinesStartingWith(result.header, QStringLiteral("extern const TNODE ")) - 1,
        "externs");
    QTEST(Define(result.header, QStringLiteral("MENU_PROPERTY_COUNT")), "propertyCount");
    QTEST(Define(result.header, QStringLiteral("MAX_LEVEL_NODES")), "maxLevelNodes");
    // The first case follows the opening "switch( fun_id ) {" line; the last one comes just before
    // the closing "};".
    QTEST(result.switchList.value(1), "firstCase");
    QTEST(result.switchList.value(result.switchList.size() - 2), "lastCase");
    QCOMPARE(result.switchList.first(), QStringLiteral("switch( fun_id ) {"));
    QCOMPARE(result.switchList.last(), QStringLiteral("};"));
}

void TestGeneratorRuns::links_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("nodeName");
    QTest::addColumn<QStringList>("fields");

    const QStringList sample1 = FirstSampleMenuLines();
    // A submenu item has no parent and no previous node and links to its first child and to the
    // next top-level item.
    QTest::newRow("submenu item") << sample1 << "zegarek_0"
                                  << QStringList { "0", "str0_zegarek", "-1", "-1", "&ustaw_czas_1",
                                         "NULL", "&lcd_kolor_4", "NULL" };
    QTest::newRow("second child") << sample1 << "ustaw_date_2"
                                  << QStringList { "2", "str2_ustaw_date", "1", "1", "NULL",
                                         "&zegarek_0", "&back_3", "&ustaw_czas_1" };
    // back_8 names str3_back, the string of the first BACK, and has no string of its own.
    QTest::newRow("later BACK uses the first BACK string")
        << sample1 << "back_8"
        << QStringList { "8", "str3_back", "-1", "-1", "NULL", "&lcd_kolor_4", "NULL",
               "&szyna_danych_7" };
    QTest::newRow("EXIT ends the top level")
        << sample1 << "exit_14"
        << QStringList { "14", "str14_exit", "-1", "-1", "NULL", "NULL", "NULL", "&siec_9" };

    // A user's BACK written first: the submenu's last item links on into the next submenu.
    const QStringList backFirst = { "A", "-BACK", "-X [2]", "B", "-Y [2]" };
    // With BACK written first, X is not last in its level, so its next pointer goes on to Y in the
    // following submenu.
    QTest::newRow("BACK first, last item links on")
        << backFirst << "x_2"
        << QStringList { "2", "str2_x", "0", "-1", "NULL", "&a_0", "&y_4", "&back_1" };
    QTest::newRow("BACK first is a first child")
        << backFirst << "back_1"
        << QStringList { "1", "str1_back", "-1", "-1", "NULL", "&a_0", "NULL", "NULL" };
    QTest::newRow("first child of the next submenu")
        << backFirst << "y_4"
        << QStringList { "4", "str4_y", "1", "-1", "NULL", "&b_3", "&back_5", "NULL" };

    const QStringList levelEnds = { "A", "-GO BACK [2]", "-FEEDBACK", "-Z" };
    // Both items have a NULL next pointer although Z follows them.
    QTest::newRow("GO BACK ends its level")
        << levelEnds << "go_back_1"
        << QStringList { "1", "str1_go_back", "0", "-1", "NULL", "&a_0", "NULL", "NULL" };
    QTest::newRow("FEEDBACK ends its level")
        << levelEnds << "feedback_2"
        << QStringList { "2", "str2_feedback", "-1", "-1", "NULL", "&a_0", "NULL", "&go_back_1" };

    // EXIT written first becomes the previous node of A.
    QTest::newRow("EXIT placed before a submenu")
        << QStringList { "EXIT", "A", "-X [2]" } << "a_1"
        << QStringList { "1", "str1_a", "-1", "-1", "&x_2", "NULL", "NULL", "&exit_0" };
}

void TestGeneratorRuns::links()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, nodeName);
    QTEST(NodeFields(Generate(menu).source, nodeName), "fields");
}

void TestGeneratorRuns::commentColumn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stringLine");
    QTest::addColumn<int>("column");

    // str1_ + identifier: 24 characters leave one blank, 25 and more exactly two.
    QTest::newRow("24") << "ABCDEFGHIJKLMNOPQRS"
                        << "        str1_abcdefghijklmnopqrs, // node string" << 34;
    QTest::newRow("25") << "ABCDEFGHIJKLMNOPQRST"
                        << "        str1_abcdefghijklmnopqrst,  // node string" << 36;
    QTest::newRow("long") << "A VERY LONG TITLE OF A MENU ITEM"
                          << "        str1_a_very_long_title_of_a_menu_item,  // node string" << 48;
    QTest::newRow("short") << "AB"
                           << "        str1_ab,                  // node string" << 34;
}

void TestGeneratorRuns::commentColumn()
{
    QFETCH(QString, title);
    QFETCH(QString, stringLine);
    // The title is a single [2] child of MAIN, so its string is always str1.
    const TRunLines result = Generate({ "MAIN", "-" + title + " [2]" });
    QVERIFY2(result.source.contains(stringLine), qPrintable(result.source.join(u'\n')));
    // The column is measured in the expected line itself, which pins the layout rule the row
    // states.
    QTEST(int(stringLine.indexOf(QStringLiteral("//"))), "column");
}

void TestGeneratorRuns::maxLevelNodes_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("value");

    // A, B and C plus the added EXIT make four nodes, and one more gives 5.
    QTest::newRow("top level with the added EXIT, plus one")
        << QStringList { "A", "B", "C" } << "5";
    // A's six children outnumber the top level, so the widest submenu sets the value.
    QTest::newRow("a submenu wider than the top level") << QStringList { "A", "-B1", "--X", "-B2",
        "--X", "-B3", "--X", "-C1", "-C2", "-C3" } << "7";
    QTest::newRow("first sample") << FirstSampleMenuLines() << "5";
}

void TestGeneratorRuns::maxLevelNodes()
{
    QFETCH(QStringList, menu);
    QTEST(Define(Generate(menu).header, QStringLiteral("MAX_LEVEL_NODES")), "value");
}

void TestGeneratorRuns::backStringShared()
{
    // Every BACK node names the first BACK's string; GO BACK keeps its own.
    const TRunLines result = Generate({ "A", "-X", "-BACK", "B", "-GO BACK [2]", "-Y" });
    // The second BACK (node 6) writes no string line and its node names str2_back instead, while
    // GO BACK keeps its own string.
    QCOMPARE(CountLinesStartingWith(result.source, QStringLiteral("const char str2_back[]")), 1);
    QCOMPARE(CountLinesStartingWith(result.source, QStringLiteral("const char str6_back[]")), 0);
    QCOMPARE(
        NodeFields(result.source, QStringLiteral("back_6")).value(1), QStringLiteral("str2_back"));
    QCOMPARE(CountLinesStartingWith(result.source, QStringLiteral("const char str4_go_back[]")), 1);
}

void TestGeneratorRuns::stringsSectionGroups()
{
    // An empty line wherever the indent changes from one item to the next. A later BACK writes
    // no string but still counts as the item before the next one: the lone BACK of Y's submenu
    // gives an empty line before it and another one after it.
    const TRunLines result = Generate({ "X", "-A", "Y", "-BACK" });
    // The section runs from the MENU marker line to the first node constant.
    const qsizetype from = result.source.indexOf("//---------------- MENU ---------------");
    QVERIFY(from > 0);
    qsizetype to = from;
    while (to < result.source.size() && !result.source[to].startsWith("const TNODE "))
        ++to;
    // Y's BACK writes no line, so an empty line stands on each side of where its string would be.
    QCOMPARE(result.source.mid(from + 1, to - from - 1),
        QStringList({
            "",
            "const char str0_x[] PROGMEM = \"X\";",
            "",
            "    const char str1_a[] PROGMEM = \"A\";",
            "    const char str2_back[] PROGMEM = \"BACK\";",
            "",
            "const char str3_y[] PROGMEM = \"Y\";",
            "",
            "",
            "const char str5_exit[] PROGMEM = \"EXIT\";",
            "",
            "",
            "",
        }));
}

void TestGeneratorRuns::starOnFunctionItem()
{
    // "*" on a [2] item gives a property entry that shifts the later comment numbers, but the
    // node takes no property index.
    const TRunLines result = Generate({ "A", "-SAVE * [2]", "-P * [1]" });
    QVERIFY(result.properties.contains("\t{ .type = _bool }, \t\t  //  (0) SAVE"));
    QVERIFY(result.properties.contains("\t{ .type = _bool }, \t\t  //  (1) P"));
    // SAVE keeps function index 0 but gets property index -1, although its entry shifts P's
    // comment to (1). P gets property index 0.
    QCOMPARE(NodeFields(result.source, "save_1").mid(2, 2), QStringList({ "0", "-1" }));
    QCOMPARE(NodeFields(result.source, "p_2").mid(2, 2), QStringList({ "1", "0" }));
    // Only P counts, even though the flash table has two entries.
    QCOMPARE(Define(result.header, "MENU_PROPERTY_COUNT"), QStringLiteral("1"));
    QVERIFY(result.header.contains("\tid_save_0_F=0,"));
    QVERIFY(result.header.contains("\tid_p_1_FP=1,"));
}

void TestGeneratorRuns::caseNumbers()
{
    QStringList menu { "A" };
    // 101 function items F0 to F100, enough to reach a three-digit case number.
    for (int i = 0; i < 101; ++i)
        menu << QStringLiteral("-F%1 [2]").arg(i);
    const TRunLines result = Generate(menu);
    // 101 cases plus the opening and closing lines.
    QCOMPARE(result.switchList.size(), 103);
    // Numbers below ten are padded to two digits; 100 is written with all three.
    QCOMPARE(result.switchList[1], QStringLiteral("\tcase /* func 00 */ id_f0_0_F:  break;"));
    QCOMPARE(result.switchList[10], QStringLiteral("\tcase /* func 09 */ id_f9_9_F:  break;"));
    QCOMPARE(result.switchList[11], QStringLiteral("\tcase /* func 10 */ id_f10_10_F:  break;"));
    QCOMPARE(
        result.switchList[101], QStringLiteral("\tcase /* func 100 */ id_f100_100_F:  break;"));
    // The header holds a commented-out copy of the switch.
    QVERIFY(result.header.contains("//\tcase /* func 04 */ id_f4_4_F:  break;"));
}

void TestGeneratorRuns::noCallbacksNoEnum()
{
    const TRunLines result = Generate({ "A", "-B", "C" });
    const qsizetype globals = result.header.indexOf("extern uint8_t nodes_count;");
    QVERIFY(globals > 0);
    // With no callbacks the enum block is absent, and the first node extern follows the globals
    // after one empty line.
    QCOMPARE(result.header.mid(globals + 1, 2), QStringList({ "", "extern const TNODE a_0;" }));
    QVERIFY(!result.header.join(u'\n').contains("enum"));
    QCOMPARE(result.switchList, QStringList({ "switch( fun_id ) {", "};" }));
    QCOMPARE(Define(result.header, "MENU_PROPERTY_COUNT"), QStringLiteral("0"));
    // The flash table is empty: its opening line is followed by its closing line.
    const qsizetype table
        = result.properties.indexOf("const TPROPERTY menu_property_P[ MENU_PROPERTY_COUNT ] "
                                    "PROGMEM = {\t// Properties in FLASH");
    // The table's opening line is followed directly by its closing line.
    QCOMPARE(result.properties.value(table + 1), QStringLiteral("};"));
}

void TestGeneratorRuns::emptyTree()
{
    TMenuTree tree;
    // The tree is emptied directly and GenerateMenuSources is called without a visual check,
    // because Generate() aborts on an empty menu.
    ResetMenuTree(tree);
    const TRunLines result = AsLines(GenerateMenuSources(BuildMenuListing(tree, true), {}));
    const QString source = result.source.join(u'\n');
    QVERIFY(!source.contains("first_node_ptr"));
    QVERIFY(!source.contains("const TNODE "));
    // menu_items.c ends with the screen_cursor global and three empty lines, with no node
    // constants or first node pointer.
    QCOMPARE(result.source.mid(result.source.size() - 4),
        QStringList({ "int8_t screen_cursor;", "", "", "" }));
    QVERIFY(result.header.contains("extern const TNODE * const first_node_ptr;"));
    QCOMPARE(Define(result.header, "MENU_PROPERTY_COUNT"), QStringLiteral("0"));
    // An empty tree still gives one, matching the rule of widest level plus one with a level of
    // zero nodes.
    QCOMPARE(Define(result.header, "MAX_LEVEL_NODES"), QStringLiteral("1"));
    // The fixed parts only: the engine globals end the header, with no enum block after them.
    const qsizetype globals = result.header.indexOf("extern uint8_t nodes_count;");
    QVERIFY(globals > 0);
    // After the globals come only two empty lines and the include guard's end.
    QCOMPARE(result.header.mid(globals + 1),
        QStringList({ "", "", "#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */" }));
    QCOMPARE(result.switchList, QStringList({ "switch( fun_id ) {", "};" }));
}

void TestGeneratorRuns::optionFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("mainName");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("correctedName");

    QTest::newRow("as typed") << "16"
                              << "START"
                              << "16"
                              << "START";
    // A field holding only blanks or tabs, or nothing, is replaced by "1", and the main name by
    // "MENU".
    QTest::newRow("blank becomes the default") << "   "
                                               << "  "
                                               << "1"
                                               << "MENU";
    QTest::newRow("empty becomes the default") << ""
                                               << ""
                                               << "1"
                                               << "MENU";
    QTest::newRow("tab only is blank too") << "\t"
                                           << "\t "
                                           << "1"
                                           << "MENU";
    // Values that are not blank are kept as typed, blanks around them included.
    QTest::newRow("surrounding blanks kept") << " 2 "
                                             << " MAIN "
                                             << " 2 "
                                             << " MAIN ";
}

void TestGeneratorRuns::optionFields()
{
    QFETCH(QString, field);
    QFETCH(QString, mainName);
    QFETCH(QString, corrected);
    QFETCH(QString, correctedName);

    TGeneratorOptions options;
    options.menuLinesCount = field;
    options.firstLinePos = field;
    options.lineHeight = field;
    options.mainMenuName = mainName;
    // The same text goes into all three numeric fields, so one corrected value must show up in
    // each.
    const TRunLines result = Generate({ "A" }, options);

    QCOMPARE(result.menuLinesCount, corrected);
    QCOMPARE(result.firstLinePos, corrected);
    QCOMPARE(result.lineHeight, corrected);
    QCOMPARE(result.mainMenuName, correctedName);
    // The header writes the corrected values, not the raw fields.
    QVERIFY(result.header.contains("#define MENU_LINES_COUNT      " + corrected));
    QVERIFY(result.header.contains("#define FIRST_LINE_POS        " + corrected));
    QVERIFY(result.header.contains("#define LINE_HEIGHT           " + corrected));
    QVERIFY(result.source.contains(
        "const char main_menu_string[] PROGMEM = {\"" + correctedName + "\"};"));
}

QTEST_GUILESS_MAIN(TestGeneratorRuns)
#include "tst_generator_runs.moc"
