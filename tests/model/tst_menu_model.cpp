// The menu model of a checked tree: its items, counts and links, read from the tree or from its
// numbered listing.
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "model/TMenuModel.h"

#include <QTest>

class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void namesCountsAndLinks();
    void treeAndListingGiveOneModel_data();
    void treeAndListingGiveOneModel();
    void propertyTypes_data();
    void propertyTypes();
};

namespace {

TMenuModel CheckedModel(const QString& menu, TMenuTree& tree)
{
    if (VisualCheck(menu, false, tree).emptyMenu)
        qFatal("test menu is empty");
    return ReadMenuModel(tree);
}

QString LinkText(const TMenuModel& model, std::size_t i)
{
    QStringList names;
    for (int target : model.links[i])
        names << (target < 0 ? QStringLiteral("NULL")
                             : model.items[std::size_t(target)].CNodeName());
    return names.join(u',');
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
    QCOMPARE(nodes, QStringList({ "b0,sck_out_0", "n1,pin_nr_1", "n1,back_2", "n0,exit_3" }));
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

void TestMenuModel::treeAndListingGiveOneModel_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("plain") << "A\r\n-B\r\n--C [2]\r\n-D *INT [1]";
    QTest::newRow("Polish letters") << QString::fromUtf8("ŻÓŁW\r\n-ŚWIATŁO *BYTE [1]");
    // Parentheses in a plain title are left to the listing reading.
    QTest::newRow("listing only") << "A (x)\r\n-B [2]";
}

void TestMenuModel::treeAndListingGiveOneModel()
{
    QFETCH(QString, menu);
    TMenuTree tree;
    const TMenuModel model = CheckedModel(menu, tree);
    const TMenuModel listed = MenuModelOfListing(BuildMenuListing(tree, true));
    QCOMPARE(model.items.size(), listed.items.size());
    QVERIFY(model.links == listed.links);
    for (std::size_t i = 0; i < model.items.size(); ++i) {
        QCOMPARE(model.items[i].CNodeName(), listed.items[i].CNodeName());
        QCOMPARE(model.items[i].title, listed.items[i].title);
        QCOMPARE(model.items[i].typeWord, listed.items[i].typeWord);
        QCOMPARE(model.items[i].propertyComment, listed.items[i].propertyComment);
    }
    QCOMPARE(model.propertyCount, listed.propertyCount);
    QCOMPARE(model.LevelExtent(), listed.LevelExtent());
}

void TestMenuModel::propertyTypes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("type");
    QTest::newRow("bool") << "bool" << int(TPropertyType::Bool);
    QTest::newRow("BYTE") << "BYTE" << int(TPropertyType::Byte);
    QTest::newRow("Int") << "Int" << int(TPropertyType::Int);
    QTest::newRow("str") << "str" << int(TPropertyType::Str);
    QTest::newRow("IP") << "IP" << int(TPropertyType::Ip);
    QTest::newRow("rgb") << "rgb" << int(TPropertyType::Rgb);
    QTest::newRow("unknown") << "WORD" << int(TPropertyType::Unknown);
    QTest::newRow("prefix only") << "by" << int(TPropertyType::Unknown);
    QTest::newRow("empty") << "" << int(TPropertyType::Unknown);
}

void TestMenuModel::propertyTypes()
{
    QFETCH(QString, word);
    QTEST(int(PropertyTypeOf(word)), "type");
}

QTEST_GUILESS_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
