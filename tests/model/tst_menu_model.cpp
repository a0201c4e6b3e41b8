// The menu model of a checked tree: its items, counts and links, read from the tree or from its
// numbered listing.
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "model/TItemAnalyser.h"
#include "model/TMenuModel.h"
#include "model/TreeItemValues.h"
#include "project/SampleMenus.h"

#include <QRandomGenerator>
#include <QTest>

class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void namesCountsAndLinks();
    void treeReadLikeListing_data();
    void treeReadLikeListing();
    void propertyTypes_data();
    void propertyTypes();
};

namespace {

// Runs the visual check on the menu text into tree and reads the model from the checked tree. An
// empty menu stops the whole test run with qFatal instead of failing one slot.
TMenuModel CheckedModel(const QString& menu, TMenuTree& tree)
{
    if (VisualCheck(menu, false, tree).emptyMenu)
        qFatal("test menu is empty");
    return ReadMenuModel(tree);
}

// Joins the links of item i in model.links order, naming each target by its C node name and a
// negative target as NULL.
QString LinkText(const TMenuModel& model, std::size_t i)
{
    QStringList names;
    for (int target : model.links[i])
        names << (target < 0 ? QStringLiteral("NULL")
                             : model.items[std::size_t(target)].CNodeName());
    return names.join(u',');
}

// A random menu of count lines from words; depths change by one level at a time, now and then
// by more, and a quarter of the items are properties or callbacks.
QString RandomMenu(QRandomGenerator& random, int count, const QStringList& words)
{
    QStringList lines;
    int depth = 0;
    for (int i = 0; i < count; ++i) {
        // Steps 0 to 2 go one level deeper while depth is below 5. Otherwise steps up to 5 go one
        // level up when depth is above 0, so at depth 5 a step of 0 to 2 also goes up. Step 9
        // jumps to any depth from 0 to 6, and other steps keep the depth.
        const int step = random.bounded(10);
        if (step < 3 && depth < 5)
            ++depth;
        else if (step < 6 && depth > 0)
            --depth;
        else if (step == 9)
            depth = random.bounded(7);
        QString line(depth, u'-');
        // One to four words, each but the last followed by a blank two times in three, so words
        // may also run together.
        for (int n = 1 + random.bounded(4); n > 0; --n) {
            line += words.at(random.bounded(int(words.size())));
            if (n > 1 && random.bounded(3) > 0)
                line += u' ';
        }
        static const char* const markers[] = { " [1]", " *BYTE [1]", " [2]", " *IP [1]" };
        // Marker values 0 to 3 of the eight pick one of the four endings; values 4 to 7 add none.
        const int marker = random.bounded(8);
        if (marker < 4)
            line += QString::fromLatin1(markers[marker]);
        lines << line;
    }
    // Lines are joined with CR LF, as the sample menus are.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void TestMenuModel::namesCountsAndLinks()
{
    TMenuTree tree;
    const TMenuModel model = CheckedModel(QStringLiteral("SCK OUT\r\n-PIN NR *BYTE [1]"), tree);
    QCOMPARE(model.items.size(), std::size_t(4)); // with the BACK and EXIT that are added
    QStringList nodes;
    for (const TItemValues& item : model.items)
        nodes << item.DepthCode() + u',' + item.CNodeName();
    // Node names carry the item index; the added BACK closes the PIN NR level and EXIT follows at
    // depth 0.
    QCOMPARE(nodes, QStringList({ "b0,sck_out_0", "n1,pin_nr_1", "n1,back_2", "n0,exit_3" }));
    // The one property comes from *BYTE [1]; the two top-level items are SCK OUT and the added
    // EXIT.
    QCOMPARE(model.propertyCount, 1);
    QCOMPARE(model.topLevelCount, 2);
    QCOMPARE(model.largestChildCount, 2);
    QCOMPARE(model.LevelExtent(), 3);
    // Branch next, branch prev, node next, node prev.
    QCOMPARE(LinkText(model, 0), QStringLiteral("pin_nr_1,NULL,exit_3,NULL"));
    QCOMPARE(LinkText(model, 1), QStringLiteral("NULL,sck_out_0,back_2,NULL"));
    QCOMPARE(LinkText(model, 2), QStringLiteral("NULL,sck_out_0,NULL,pin_nr_1"));
    QCOMPARE(LinkText(model, 3), QStringLiteral("NULL,NULL,NULL,sck_out_0"));
}

void TestMenuModel::treeReadLikeListing_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("readsTree"); // 1: read from the tree, 0: from the listing, -1: either

    const auto add = [](const char* name, const char* menu, int readsTree) {
        QTest::newRow(name) << QString::fromUtf8(menu) << readsTree;
    };
    QTest::newRow("first sample") << FirstSampleMenuLines().join(QStringLiteral("\r\n")) << 1;
    QTest::newRow("second sample") << SecondSampleMenuLines().join(QStringLiteral("\r\n")) << 1;
    add("inner dashes and signs", "A-B\nX.Y/Z\nC:D\nE=F@G~H`I'J\n_K", 1);
    add("quotes and backslashes", "SAY \"HI\"\nB\\C\nE \"\\ [2]", 1);
    add("percent signs", "%1 %2 PERCENT SIGNS IN A LONG TITLE\nP%3 *BYTE [1]", 1);
    add("star in a plain item", "A * B\n-C ** D", 1);
    add("type words", "P *byte [1]\nQ * i p [1]\nR ** [1]\nS *FOO [1]\nT *ŁÓDŹ [1]\nU *STR [1]", 1);
    add("nothing before the star", "*BYTE [1]\n* [1]\n-*IP [2]", 1);
    add("callback with a submenu", "A [2]\n-X\n--Y *INT [1]", 1);
    add("level ends", "A\n-FEEDBACK\n-X\nB\n-BACK_X [2]\n-GO BACK\nXBACK\nBACKUP", 1);
    add("EXIT in the middle", "EXIT\nA\nexit [2]", 1);
    add("node name meets a string name", "A\nB\nC\n7\nD\nE\nF\nSTR3\nSTR0X", 1);
    add("Polish letters and digits", "ŻÓŁTY\n-łączy 1\n1 WIRE\n-2ND [2]", 1);
    // A letter outside ASCII and the Polish letters, or a no-break space, is expected to make the
    // model read from the listing instead of the tree.
    add("letter beyond ASCII and the Polish letters", "CAFÉ\nA", 0);
    add("no-break space inside a title", "A\u00A0B\nC", 0);
    add("character outside the code page: Visual check leaves a ?", "A\U0001F600\nC", 1);
    add("remark and bar", "A (remark)\nB | 3\n-C", 1);

    // A fixed seed makes the random rows identical on every run, so a failing row can be rerun by
    // its name.
    QRandomGenerator random(20261213);
    const QStringList plain = { "A", "b", "ITEM", "pozycja", "łączy", "ŻÓŁĆ", "7", "12", "STR3",
        "str0", "BACK", "back", "EXIT", "FEEDBACK", "back_x", "x-y", "*", "*BYTE", "*IP", "*FOO",
        "* byte", "**", "\"", "\\", ":", "%7", "_", ".", "#", "'", "ABCDEFGHIJKLMNOPQRSTUVWXY",
        "1 WIRE", "?" };
    const QStringList odd = plain
        + QStringList { "-", "[1]", "[2]", "[", "]", "(", ")", "|", "é", "ß", "\u00A0", "\t",
              "\U0001F600", "€", "ǅ" };
    // The first 40 plain menus have up to 15 lines and the last 20 up to 200. The odd word list
    // adds markers, brackets, bars, tabs and characters outside the code page.
    for (int i = 0; i < 60; ++i) {
        QTest::addRow("random plain %d", i)
            << RandomMenu(random, 1 + random.bounded(i < 40 ? 15 : 200), plain) << -1;
    }
    for (int i = 0; i < 30; ++i)
        QTest::addRow("random odd %d", i) << RandomMenu(random, 1 + random.bounded(40), odd) << -1;
}

// The model reads the items straight from the tree where the node texts allow, else from the
// numbered listing: every value, and so every finding and every output byte, is the same
// either way.
void TestMenuModel::treeReadLikeListing()
{
    QFETCH(QString, menu);
    QFETCH(int, readsTree);

    TMenuTree tree;
    VisualCheck(menu, false, tree);
    // The reference values come from analysing the numbered listing built from the checked tree.
    const std::vector<TItemValues> items = AnalyseMenuItems(BuildMenuListing(tree, true));
    std::vector<TItemValues> treeItems;
    const bool fromTree = ItemValuesFromTree(tree, &treeItems);
    // Rows marked -1 accept either path; the others must take the one they name.
    if (readsTree >= 0)
        QCOMPARE(fromTree, readsTree == 1);
    // With no tree items the per-item checks are skipped, and only the model comparison below
    // runs.
    if (!treeItems.empty()) {
        QCOMPARE(treeItems.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TItemValues& a = treeItems[i];
            const TItemValues& b = items[i];
            // Names the item for the grouped checks, whose failure messages would otherwise not
            // say which item failed.
            const QString where = QStringLiteral("item %1: %2").arg(i).arg(b.NodeName());
            QVERIFY2(a.index == b.index && a.depth == b.depth && a.childCount == b.childCount
                    && a.opensBranch == b.opensBranch && a.indentWidth == b.indentWidth,
                qPrintable(where));
            QCOMPARE(a.identifier, b.identifier);
            QCOMPARE(a.cName, b.cName);
            QCOMPARE(a.title, b.title);
            QVERIFY2(a.isProperty == b.isProperty && a.isFunction == b.isFunction
                    && a.functionIndex == b.functionIndex && a.propertyIndex == b.propertyIndex
                    && a.isBack == b.isBack && a.isLevelEnd == b.isLevelEnd,
                qPrintable(where));
            QCOMPARE(a.hasPropertyMarker, b.hasPropertyMarker);
            QCOMPARE(a.typeWord, b.typeWord);
            QCOMPARE(a.propertyComment, b.propertyComment);
        }
    }
    // The counts and links follow from the values: the model is the same either way.
    const TMenuModel model = ReadMenuModel(tree);
    const TMenuModel listed = MenuModelOfItems(items);
    QCOMPARE(model.items.size(), listed.items.size());
    // The links are compared as a whole, which covers every item's four targets at once.
    QVERIFY(model.links == listed.links);
    QCOMPARE(model.propertyCount, listed.propertyCount);
    QCOMPARE(model.LevelExtent(), listed.LevelExtent());
}

void TestMenuModel::propertyTypes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("type");
    // Type words match in any case: bool, BYTE, Int, str, IP and rgb each map to their type.
    QTest::newRow("bool") << "bool" << int(TPropertyType::Bool);
    QTest::newRow("BYTE") << "BYTE" << int(TPropertyType::Byte);
    QTest::newRow("Int") << "Int" << int(TPropertyType::Int);
    QTest::newRow("str") << "str" << int(TPropertyType::Str);
    QTest::newRow("IP") << "IP" << int(TPropertyType::Ip);
    QTest::newRow("rgb") << "rgb" << int(TPropertyType::Rgb);
    QTest::newRow("unknown") << "WORD" << int(TPropertyType::Unknown);
    // A mere prefix of a type word does not match, and an empty word is Unknown as well.
    QTest::newRow("prefix only") << "by" << int(TPropertyType::Unknown);
    QTest::newRow("empty") << "" << int(TPropertyType::Unknown);
    // The table's type constant keeps A to Z only: "ſTR" would be "_tr", no type at all.
    QTest::newRow("letter beyond ASCII") << QString::fromUtf8("ſTR") << int(TPropertyType::Unknown);
}

void TestMenuModel::propertyTypes()
{
    QFETCH(QString, word);
    // The enum is cast to int to match the int column.
    QTEST(int(PropertyTypeOf(word)), "type");
}

QTEST_GUILESS_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
