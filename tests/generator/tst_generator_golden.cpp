// Every golden case (tests/generator/golden/<case>/) run through the menu document: the four
// generated files, byte for byte.
#include "GoldenFiles.h"

#include "document/TMenuDocument.h"
#include "generator/FileBanner.h"

#include <QTest>

// Runs every golden case in process through TMenuDocument rather than the command-line program,
// and compares all four outputs with the golden files.
class TestGeneratorGolden : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void everyCaseIsComplete();
    void diffPointsAtTheChange();
};

void TestGeneratorGolden::cases_data()
{
    AddGoldenCaseRows();
}

void TestGeneratorGolden::cases()
{
    QFETCH(QString, menuText);
    QFETCH(QStringList, args);

    TGeneratorOptions options;
    bool enOnly = false;
    QString error;
    // GoldenOptions turns the case's command-line options into generator options and the
    // English-only flag, and fails on options it cannot read.
    QVERIFY2(GoldenOptions(args, &options, &enOnly, &error), qPrintable(error));
    // The fixed creation time the golden banners hold.
    options.createdOn = GoldenCreatedOn();

    TMenuDocument document;
    QVERIFY(document.VisualCheck(menuText, enOnly).ok);
    QVERIFY(document.CanCreateFiles());
    const TGeneratorResult result = document.CreateFiles(options).generated;
    // Listed in the order of kGoldenOutputs, since files[i] is compared with the golden file named
    // kGoldenOutputs[i].
    const QList<QByteArray> files
        = { result.source, result.header, result.properties, result.switchList };
    // Mismatches are collected instead of stopping at the first, so one failure reports every
    // differing file.
    QString failures;
    for (qsizetype i = 0; i < kGoldenOutputs.size(); ++i) {
        QString report;
        if (!MatchesGolden(QString::fromLatin1(QTest::currentDataTag()), kGoldenOutputs[i],
                files[i], BannerDateText(options.createdOn), &report))
            failures += report + u'\n';
    }
    if (!failures.isEmpty())
        QFAIL(qPrintable(failures));
}

// Each case folder must hold all four golden outputs, and its options must parse, even if no test
// row reaches it.
void TestGeneratorGolden::everyCaseIsComplete()
{
    QList<TGoldenCase> cases;
    QString error;
    QVERIFY2(GoldenCases(&cases, &error), qPrintable(error));
    for (const TGoldenCase& c : cases) {
        const QDir dir = QFileInfo(c.menuPath).dir();
        for (const QString& name : kGoldenOutputs)
            QVERIFY2(dir.exists(name), qPrintable(c.name + u'/' + name));
        TGeneratorOptions options;
        bool enOnly = false;
        QVERIFY2(GoldenOptions(c.args, &options, &enOnly, &error), qPrintable(error));
    }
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
