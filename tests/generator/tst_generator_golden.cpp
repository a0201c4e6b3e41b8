// The four generated files of both sample menus, PROGMEM on and off, byte for byte.
#include "GoldenFiles.h"

#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/Win1250.h"
#include "project/SampleMenus.h"

#include <QtTest>

class TestGeneratorGolden : public QObject
{
    Q_OBJECT

private slots:
    void samples_data();
    void samples();
    void diffPointsAtTheChange();
};

void TestGeneratorGolden::samples_data()
{
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("progmem");

    QTest::newRow("sample1") << FirstSampleMenuText() << "PROGMEM";
    QTest::newRow("sample1_no_progmem") << FirstSampleMenuText() << "";
    QTest::newRow("sample2") << SecondSampleMenuText() << "PROGMEM";
    QTest::newRow("sample2_no_progmem") << SecondSampleMenuText() << "";
}

void TestGeneratorGolden::samples()
{
    QFETCH(QString, menuText);
    QFETCH(QString, progmem);

    TMenuTree tree;
    QVERIFY(!VisualCheck(menuText, false, tree).emptyMenu);
    TGeneratorOptions options;
    options.progmemText = progmem;
    options.createdOn = GoldenCreatedOn();
    const TGeneratorResult result = GenerateMenuSources(BuildMenuListing(tree, true), options);

    const QList<QPair<QString, QStringList>> files = {
        { QStringLiteral("menu_items.c"), result.source },
        { QStringLiteral("menu_items.h"), result.header },
        { QStringLiteral("vq_properties.c"), result.properties },
        { QStringLiteral("switch.txt"), result.switchList },
    };
    QString failures;
    for (const auto& [name, lines] : files) {
        QString report;
        if (!MatchesGolden(QString::fromLatin1(QTest::currentDataTag()), name,
                EncodeWin1250(LinesToText(lines)), options.createdOn, &report))
            failures += report + u'\n';
    }
    if (!failures.isEmpty())
        QFAIL(qPrintable(failures));
}

void TestGeneratorGolden::diffPointsAtTheChange()
{
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << QString::number(i);
    QStringList actual = expected;
    actual[9] = QStringLiteral("ten");

    QCOMPARE(UnifiedDiff(expected, actual),
        QStringLiteral(
            "--- expected\n+++ actual\n@@ -7,7 +7,7 @@\n 7\n 8\n 9\n-10\n+ten\n 11\n 12\n 13\n"));
}

QTEST_GUILESS_MAIN(TestGeneratorGolden)
#include "tst_generator_golden.moc"
