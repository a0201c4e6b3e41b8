// Properties that must hold for any menu text, checked over many random menus.
#include "RandomMenu.h"

#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"

#include <QRandomGenerator>
#include <QTest>

class TestMenuProperty : public QObject
{
    Q_OBJECT

private slots:
    void visualCheckIsStable_data();
    void visualCheckIsStable();
};

void TestMenuProperty::visualCheckIsStable_data()
{
    QTest::addColumn<bool>("enOnly");
    QTest::newRow("all letters") << false;
    QTest::newRow("EN alphabet only") << true;
}

void TestMenuProperty::visualCheckIsStable()
{
    QFETCH(bool, enOnly);
    QRandomGenerator rng(20261213u + (enOnly ? 1u : 0u));
    int checked = 0;
    for (int round = 0; round < 2000; ++round) {
        const QString text = RandomMenuText(rng, int(rng.bounded(1, 40)));
        TMenuTree tree;
        const TVisualCheckResult first = VisualCheck(text, enOnly, tree);
        if (first.emptyMenu || first.text.isEmpty())
            continue;
        ++checked;

        // Visual check of its own output leaves the text unchanged. (The tree may still
        // differ: items left beside the main menu node are listed like its own items.)
        TMenuTree again;
        const TVisualCheckResult second = VisualCheck(first.text, enOnly, again);
        if (second.text != first.text) {
            QFAIL(qPrintable(QStringLiteral("round %1, input:\n%2\nfirst:\n%3\nsecond:\n%4")
                                 .arg(round)
                                 .arg(text, first.text, second.text)));
        }

        // The numbered listing parses to the same tree as the plain listing.
        QString plain = BuildMenuListing(tree, false);
        QString numbered = BuildMenuListing(tree, true);
        TMenuTree fromPlain;
        TMenuTree fromNumbered;
        ParseMenuText(plain, false, fromPlain);
        ParseMenuText(numbered, false, fromNumbered);
        if (!SameTree(fromPlain, fromNumbered))
            QFAIL(qPrintable(
                QStringLiteral("round %1:\n%2\nnumbered:\n%3").arg(round).arg(plain, numbered)));
    }
    QVERIFY(checked > 1500);
}

QTEST_APPLESS_MAIN(TestMenuProperty)
#include "tst_menuproperty.moc"
