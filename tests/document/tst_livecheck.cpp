// The check of the text as it is typed: the same tree, findings and simulator menu as the
// "Visual check" of that text, on the typed lines, and on a thread of its own where only the
// newest text reports.
#include "document/TLiveCheck.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(std::shared_ptr<const TLiveCheckResult>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Lower case, a remark line, a line too deep, missing BACK and EXIT items: everything
// "Visual check" would rewrite.
const QString kTyped = QStringLiteral("zegarek\n"
                                      "-ustaw czas [1]\n"
                                      "(a remark)\n"
                                      "-USTAW DATE *BYTE [1]\n"
                                      "SIEC\n"
                                      "-------too deep\n"
                                      "-nr ip *IP [1]");

TLiveCheckInput Input(const QString& text)
{
    TLiveCheckInput input;
    input.text = text;
    return input;
}

QString LongMenu(int submenus)
{
    QString text;
    for (int i = 0; i < submenus; ++i) {
        text += QStringLiteral("SUB %1\n").arg(i);
        for (int j = 0; j < 9; ++j)
            text += QStringLiteral("-ITEM %1 *BYTE [1]\n").arg(j);
    }
    return text;
}

} // namespace

class TestLiveCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<std::shared_ptr<const TLiveCheckResult>>(); }
    void sameAsVisualCheckOnTypedLines();
    void linesFollowTheItems_data();
    void linesFollowTheItems();
    void emptyText();
    void staleCheckStops();
    void onlyTheNewestTextReports();
    void cancelledChecksNeverReport();
};

void TestLiveCheck::sameAsVisualCheckOnTypedLines()
{
    const std::unique_ptr<TLiveCheckResult> live = RunLiveCheck(Input(kTyped), 7);
    QVERIFY(live);
    QCOMPARE(live->version, quint64(7));
    QCOMPARE(live->text, kTyped);
    QVERIFY(!live->emptyMenu);

    TMenuDocument checked;
    QVERIFY(checked.VisualCheck(kTyped, false).ok);
    QVERIFY(SameTree(live->document.Tree(), checked.Tree()));

    const TDiagnoseResult expected = checked.Diagnose(TDiagnosticsOptions(), TFindingLines::Typed);
    QCOMPARE(live->diagnosis.findings.size(), expected.findings.size());
    for (qsizetype i = 0; i < expected.findings.size(); ++i) {
        QCOMPARE(live->diagnosis.findings.at(i).line, expected.findings.at(i).line);
        QCOMPARE(live->diagnosis.findings.at(i).message, expected.findings.at(i).message);
    }
    // The line that is too deep is named by its typed line (1-based).
    QVERIFY(std::any_of(live->diagnosis.findings.cbegin(), live->diagnosis.findings.cend(),
        [](const TFinding& f) { return f.line == 6; }));
    QCOMPARE(live->diagnosis.size.flash.used, expected.size.flash.used);

    // MENU, ZEGAREK, USTAW CZAS, USTAW DATE, BACK (added), SIEC, NR IP, BACK and EXIT (added).
    const std::vector<int> lines { -1, 0, 1, 3, -1, 4, 6, -1, -1 };
    QCOMPARE(live->nodeLines, lines);
    QCOMPARE(live->NodeOfLine(3), 3);
    QCOMPARE(live->NodeOfLine(2), -1);
    QCOMPARE(live->NodeOfLine(5), -1);

    QVERIFY2(live->simulator.ok, qPrintable(live->simulator.error));
    QCOMPARE(live->simulator.menu.nodes.size(), checked.Model().items.size());
}

void TestLiveCheck::linesFollowTheItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("lines");
    // MENU, ZEGAREK, USTAW CZAS *X, DATE, BACK and EXIT added.
    QTest::newRow("typed after a marker") << QStringLiteral("ZEGAREK\n-USTAW CZAS [1]x\n-DATE [1]")
                                          << std::vector<int> { -1, 0, 1, 2, -1, -1 };
    // "- -X" is a child of A in the first parse and of B in the second: MENU, A, B, X, BACK of
    // B, BACK of A, EXIT.
    QTest::newRow("moved by the second parse")
        << QStringLiteral("A\n-B\n- -X") << std::vector<int> { -1, 0, 1, 2, -1, -1, -1 };
    // X and Y have no parent: they follow the main menu's Z and EXIT.
    QTest::newRow("items without a parent")
        << QStringLiteral("-X\n--Y [2]\nZ [1]") << std::vector<int> { -1, 2, -1, 0, 1, -1 };
    QTest::newRow("blank lines and remarks")
        << QStringLiteral("\n(remark)\nA\n\n-B | 3\n") << std::vector<int> { -1, 2, 4, -1, -1 };
}

void TestLiveCheck::linesFollowTheItems()
{
    QFETCH(QString, text);
    QFETCH(std::vector<int>, lines);
    const std::unique_ptr<TLiveCheckResult> live = RunLiveCheck(Input(text), 1);
    QVERIFY(live);
    QCOMPARE(live->nodeLines, lines);
}

void TestLiveCheck::emptyText()
{
    const std::unique_ptr<TLiveCheckResult> live = RunLiveCheck(Input(QStringLiteral(" \n\t")), 1);
    QVERIFY(live);
    QVERIFY(live->emptyMenu);
    QVERIFY(!live->document.CanCreateFiles());
    QVERIFY(!live->diagnosis.hasItems);
}

void TestLiveCheck::staleCheckStops()
{
    int asked = 0;
    QVERIFY(!RunLiveCheck(Input(kTyped), 1, [&asked] { return ++asked > 1; }));
    QCOMPARE(asked, 2);
}

void TestLiveCheck::onlyTheNewestTextReports()
{
    TLiveChecker checker;
    QSignalSpy spy(&checker, &TLiveChecker::Checked);
    const QString big = LongMenu(300);
    quint64 last = 0;
    for (int i = 0; i < 5; ++i)
        last = checker.Submit(Input(big + QStringLiteral("LAST %1").arg(i)));
    QCOMPARE(last, quint64(5));
    QVERIFY(checker.IsBusy());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QVERIFY(!checker.IsBusy());
    // Anything an older text had still on its way would have arrived with the newest.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
    const auto result = spy.at(0).at(0).value<std::shared_ptr<const TLiveCheckResult>>();
    QCOMPARE(result->version, last);
    QVERIFY(result->text.endsWith(QStringLiteral("LAST 4")));
    QCOMPARE(result->document.Tree().MainMenuNode()->ChildCount(), 302);
}

void TestLiveCheck::cancelledChecksNeverReport()
{
    {
        TLiveChecker checker;
        QSignalSpy spy(&checker, &TLiveChecker::Checked);
        checker.Submit(Input(LongMenu(300)));
        checker.Cancel();
        QVERIFY(!checker.IsBusy());
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);

        // A new text after the cancel reports as usual.
        const quint64 version = checker.Submit(Input(kTyped));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(
            spy.at(0).at(0).value<std::shared_ptr<const TLiveCheckResult>>()->version, version);
    }
    // Deleted while it checks: the check stops and nothing reaches the gone checker.
    auto* checker = new TLiveChecker;
    checker->Submit(Input(LongMenu(300)));
    delete checker;
    QTest::qWait(50);
}

QTEST_GUILESS_MAIN(TestLiveCheck)
#include "tst_livecheck.moc"
