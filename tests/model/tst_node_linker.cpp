// The link searches against a plain record-by-record walk that follows their definition
// word for word (quadratic, kept here as the reference).
#include "model/TNodeLinker.h"

#include <QRandomGenerator>
#include <QTest>

// Each case builds records, runs both the reference walk and TNodeLinker on them, and requires the
// four links of every record to match.
class TestNodeLinker : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheRecordWalk_data();
    void matchesTheRecordWalk();
    void randomRecordsMatchTheRecordWalk();
};

namespace {

// One menu record: its depth, its code (a 'b' or 'n' letter followed by the depth digits) and a
// name whose suffix is its index, so names within a case differ.
struct TRecord
{
    int depth;
    QString depthCode;
    QString nodeName;
};

// The four links of one record, each written as "&name" or "NULL"; the defaulted == compares all
// four strings.
struct TLinks
{
    QString branchNext, branchPrev, nodeNext, nodePrev;
    bool operator==(const TLinks&) const = default;
};

QString Ref(const TRecord& r)
{
    return u'&' + r.nodeName;
}

// Reference walk: for each record j, forward or backward scans over the list. The backward scan
// for the previous link reads links[k] of records already done, so records must be handled
// strictly in order.
QList<TLinks> WalkRecords(const QList<TRecord>& records)
{
    const QString null = QStringLiteral("NULL");
    QList<TLinks> links;
    for (qsizetype j = 0; j < records.size(); ++j) {
        const TRecord& r = records[j];
        TLinks l { null, null, null, null };
        // A name that contains "back_" anywhere, as go_back_4 and feedback_6 do, gets no next
        // link.
        if (!r.nodeName.contains(QStringLiteral("back_"))) {
            for (qsizetype k = j + 1; k < records.size(); ++k) {
                if (records[k].depth == r.depth) {
                    l.nodeNext = Ref(records[k]);
                    break;
                }
            }
        }
        // Parent: the nearest earlier record one level up; depth 0, and a record with no shallower
        // one before it, keep NULL.
        if (r.depth != 0) {
            for (qsizetype k = j - 1; k >= 0; --k) {
                if (records[k].depth == r.depth - 1) {
                    l.branchPrev = Ref(records[k]);
                    break;
                }
            }
        }
        // A record directly after a branch is that branch's first child, so the scan stops at once
        // and its previous link stays NULL. Otherwise the scan may pass shallower records: in "n2
        // a_0, n0 b_1, n2 c_2" the previous of c_2 is a_0.
        for (qsizetype k = j - 1; k >= 0; --k) {
            if (links[k].branchNext == Ref(r))
                break;
            if (records[k].depth == r.depth) {
                l.nodePrev = Ref(records[k]);
                break;
            }
        }
        // First child is simply the next record, for a 'b' code not at the end; "b0 b_1" as the
        // last record keeps NULL.
        if (r.depthCode.startsWith(u'b') && j + 1 < records.size())
            l.branchNext = Ref(records[j + 1]);
        links << l;
    }
    return links;
}

// The linker gets each record's depth, whether its code starts with 'b' and whether its name
// contains "back_"; each Find result is an index turned into a reference, a negative one meaning
// NULL.
QList<TLinks> Linked(const QList<TRecord>& records)
{
    std::vector<TLinkRecord> input;
    for (const TRecord& r : records)
        input.push_back({ r.depth, r.depthCode.startsWith(u'b'),
            r.nodeName.contains(QStringLiteral("back_")) });
    const TNodeLinker linker(input);
    const auto ref = [&](int i) { return i < 0 ? QStringLiteral("NULL") : Ref(records[i]); };
    QList<TLinks> links;
    for (int j = 0; j < int(records.size()); ++j) {
        links << TLinks { ref(linker.FindFirstChild(j)), ref(linker.FindParent(j)),
            ref(linker.FindNextSameDepth(j)), ref(linker.FindPrevSibling(j)) };
    }
    return links;
}

// Records from "depth code name" words, e.g. "b0 a_0".
QList<TRecord> Records(const QStringList& words)
{
    QList<TRecord> records;
    for (const QString& w : words) {
        const QStringList parts = w.split(u' ');
        // The depth is the code without its first letter: "n3" gives 3, "b0" gives 0.
        records << TRecord { parts[0].mid(1).toInt(), parts[0], parts[1] };
    }
    return records;
}

// One line per record with its four links, used only in failure messages.
QString Describe(const QList<TRecord>& records, const QList<TLinks>& links)
{
    QString text;
    for (qsizetype j = 0; j < records.size(); ++j) {
        text += QStringLiteral("%1 %2: next %3 prev %4 br_next %5 br_prev %6\n")
                    .arg(records[j].depthCode, records[j].nodeName, links[j].nodeNext,
                        links[j].nodePrev, links[j].branchNext, links[j].branchPrev);
    }
    return text;
}

} // namespace

void TestNodeLinker::matchesTheRecordWalk_data()
{
    QTest::addColumn<QStringList>("records");

    QTest::newRow("first sample shape") << QStringList { "b0 zegarek_0", "n1 ustaw_czas_1",
        "n1 back_2", "b0 lcd_3", "n1 x_4", "n1 back_5", "n0 exit_6" };
    QTest::newRow("BACK written first") << QStringList { "b0 a_0", "n1 back_1", "n1 x_2", "b0 b_3",
        "n1 y_4", "n1 back_5", "n0 exit_6" };
    QTest::newRow("EXIT placed early")
        << QStringList { "n0 exit_0", "b0 a_1", "n1 x_2", "n1 back_3" };
    // Depth rises by one level per record here, and go_back_4 and feedback_6 contain "back_", so
    // they lose their next links like back items.
    QTest::newRow("depth jumps and a level end in the middle") << QStringList { "b0 a_0", "b1 b_1",
        "b2 c_2", "n3 d_3", "n3 go_back_4", "n3 e_5", "n1 feedback_6", "n1 f_7", "n0 exit_8" };
    QTest::newRow("branch with nothing after it") << QStringList { "n0 a_0", "b0 b_1" };
    QTest::newRow("first item deeper than 0") << QStringList { "n2 a_0", "n0 b_1", "n2 c_2" };
}

void TestNodeLinker::matchesTheRecordWalk()
{
    QFETCH(QStringList, records);
    const QList<TRecord> input = Records(records);
    const QList<TLinks> expected = WalkRecords(input);
    const QList<TLinks> actual = Linked(input);
    QVERIFY2(actual == expected,
        qPrintable(QStringLiteral("expected:\n%1actual:\n%2")
                       .arg(Describe(input, expected), Describe(input, actual))));
}

void TestNodeLinker::randomRecordsMatchTheRecordWalk()
{
    // Fixed seed: every run checks the same 3000 record lists.
    QRandomGenerator random(20260314);
    for (int round = 0; round < 3000; ++round) {
        QList<TRecord> records;
        const int count = 1 + int(random.bounded(40));
        int depth = 0;
        for (int i = 0; i < count; ++i) {
            // Mostly one level at a time, sometimes a jump either way.
            const int step = int(random.bounded(7)) - 3;
            depth = std::clamp(step > 1 ? depth + 1
                    : step < -1         ? depth - 1
                                        : depth + step / 2,
                0, 5);
            // One record in ten jumps straight to any depth from 0 to 5.
            if (random.bounded(10) == 0)
                depth = int(random.bounded(6));
            // Three of the five stems contain "back", and with "_" and the index appended they
            // contain "back_".
            static const char* const names[] = { "item", "back", "go_back", "feedback", "x" };
            const QString name
                = QString::fromLatin1(names[random.bounded(5)]) + u'_' + QString::number(i);
            // The branch letter is drawn independently of the next record's depth, so a branch may
            // be followed by a shallower record or be the last one.
            const QString code = QString(random.bounded(2) ? u'b' : u'n') + QString::number(depth);
            records << TRecord { depth, code, name };
        }
        const QList<TLinks> expected = WalkRecords(records);
        const QList<TLinks> actual = Linked(records);
        // The first round that differs fails the test with both tables printed.
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("round %1\nexpected:\n%2actual:\n%3")
                                 .arg(round)
                                 .arg(Describe(records, expected), Describe(records, actual))));
        }
    }
}

QTEST_GUILESS_MAIN(TestNodeLinker)
#include "tst_node_linker.moc"
