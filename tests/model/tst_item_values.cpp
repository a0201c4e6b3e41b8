// Per-item values that the generator derives from lines of the numbered listing.
#include "model/TItemAnalyser.h"

#include <QTest>

// Tests that TItemAnalyser derives names, depth, flags, property markers and running counters from
// listing lines.
class TestItemValues : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void propertyMarker_data();
    void propertyMarker();
    void counters();
};

namespace {

// Analyses the listing lines in order and gives the values of the last one.
TItemValues LastItem(const QStringList& listing)
{
    // A single analyser takes every line because item indexes and counters run across calls; a
    // fresh analyser per line would restart them at 0.
    TItemAnalyser analyser;
    TItemValues item;
    for (const QString& line : listing)
        item = analyser.Analyse(line);
    return item;
}

// The line preceded by enough filler lines to give it the wanted item index.
QStringList AtIndex(int index, const QString& line)
{
    // Because the analyser numbers lines from 0, index filler lines at depth 0 put the tested line
    // at that item index.
    QStringList lines(index, QStringLiteral("FILLER |0"));
    lines << line;
    return lines;
}

} // namespace

void TestItemValues::names_data()
{
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("nodeName");
    QTest::addColumn<QString>("stringName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("depthCode");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("isBack");
    QTest::addColumn<bool>("isLevelEnd");

    // Each leading dash is one level: two give depth code n2 and an indent of 8, four per level.
    // The node name appends the item index and the string name prefixes str with it, so index 12
    // gives on_off_12 and str12_on_off.
    QTest::newRow("ON/OFF at depth 2") << AtIndex(12, "--ON/OFF * [1] (18) |0") << "on_off"
                                       << "on_off_12"
                                       << "str12_on_off"
                                       << "ON/OFF"
                                       << "n2" << 8 << false << false;
    // The Polish letters fold to ASCII in the names only; the title keeps them.
    QTest::newRow("Polish letters folded in the name only")
        << AtIndex(3, QString::fromUtf8("-ŻÓŁTY ŚWIATŁO [2] (0) |0")) << "zolty_swiatlo"
        << "zolty_swiatlo_3"
        << "str3_zolty_swiatlo" << QString::fromUtf8("ŻÓŁTY ŚWIATŁO") << "n1" << 4 << false
        << false;
    // A leading digit is neither dropped nor escaped in the names. This |2 line gets depth code
    // b0, where the |0 rows get n codes.
    QTest::newRow("leading digit kept") << AtIndex(7, "1 WIRE |2") << "1_wire"
                                        << "1_wire_7"
                                        << "str7_1_wire"
                                        << "1 WIRE"
                                        << "b0" << 0 << false << false;
    // BACK alone is the only row that sets isBack, and it also ends its level.
    QTest::newRow("BACK") << AtIndex(3, "-BACK |0") << "back"
                          << "back_3"
                          << "str3_back"
                          << "BACK"
                          << "n1" << 4 << true << true;
    // GO BACK and FEEDBACK end their level without being BACK items; BACKUP below, which only
    // starts with BACK, does not.
    QTest::newRow("GO BACK ends its level, keeps its string")
        << AtIndex(5, "--GO BACK [2] (4) |0") << "go_back"
        << "go_back_5"
        << "str5_go_back"
        << "GO BACK"
        << "n2" << 8 << false << true;
    QTest::newRow("FEEDBACK ends its level") << AtIndex(7, "-FEEDBACK |0") << "feedback"
                                             << "feedback_7"
                                             << "str7_feedback"
                                             << "FEEDBACK"
                                             << "n1" << 4 << false << true;
    QTest::newRow("BACKUP does not") << AtIndex(2, "-BACKUP |0") << "backup"
                                     << "backup_2"
                                     << "str2_backup"
                                     << "BACKUP"
                                     << "n1" << 4 << false << false;
    // Dashes after the leading run belong to the title and become underscores in the names.
    QTest::newRow("inner dash becomes underscore")
        << AtIndex(1, "---ON-OFF * [1] (0) |0") << "on_off"
        << "on_off_1"
        << "str1_on_off"
        << "ON-OFF"
        << "n3" << 12 << false << false;
    // Each punctuation character here, and the space, becomes one underscore in the names, while
    // the title keeps them all.
    QTest::newRow("19 punctuation characters")
        << AtIndex(0, "A.B,C/D\\E+F%G^H!I&J{K}L\"M?N<O>P$Q#R S |0")
        << "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s"
        << "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s_0"
        << "str0_a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s"
        << "A.B,C/D\\E+F%G^H!I&J{K}L\"M?N<O>P$Q#R S"
        << "n0" << 0 << false << false;
    // These characters are not replaced; they reach the names as they are, only lower-cased.
    QTest::newRow("other characters stay") << AtIndex(0, "A'B:C;D=E@F]G |0") << "a'b:c;d=e@f]g"
                                           << "a'b:c;d=e@f]g_0"
                                           << "str0_a'b:c;d=e@f]g"
                                           << "A'B:C;D=E@F]G"
                                           << "n0" << 0 << false << false;
    // Ω, which the code page lacks, and the space each give one underscore, hence __meter.
    QTest::newRow("outside the code page")
        << AtIndex(0, QString::fromUtf8("Ω METER |0")) << "__meter"
        << "__meter_0"
        << "str0___meter" << QString::fromUtf8("Ω METER") << "n0" << 0 << false << false;
    // The title stops at the first [, so both [A] and [2] are left out of it.
    QTest::newRow("title cut at the first [") << AtIndex(0, "-RANGE [A] [2] (0) |0") << "range"
                                              << "range_0"
                                              << "str0_range"
                                              << "RANGE"
                                              << "n1" << 4 << false << false;
    QTest::newRow("depth 5") << AtIndex(0, "-----DEEP |0") << "deep"
                             << "deep_0"
                             << "str0_deep"
                             << "DEEP"
                             << "n5" << 20 << false << false;
    // Depth 6 is the deepest level that still gets 4 per level; from depth 7 on, the code keeps
    // counting (n7) but the indent is 0.
    QTest::newRow("depth 6, the deepest with an indent") << AtIndex(0, "------SIX |0") << "six"
                                                         << "six_0"
                                                         << "str0_six"
                                                         << "SIX"
                                                         << "n6" << 24 << false << false;
    QTest::newRow("deeper than 6 has no indent") << AtIndex(0, "-------SEVEN |0") << "seven"
                                                 << "seven_0"
                                                 << "str0_seven"
                                                 << "SEVEN"
                                                 << "n7" << 0 << false << false;
}

void TestItemValues::names()
{
    QFETCH(QStringList, listing);
    const TItemValues item = LastItem(listing);
    // QTEST fetches the expected column by name and compares it, so these columns need no QFETCH.
    QTEST(item.identifier, "identifier");
    QTEST(item.NodeName(), "nodeName");
    QTEST(item.StringName(), "stringName");
    QTEST(item.title, "title");
    QTEST(item.DepthCode(), "depthCode");
    QTEST(item.indentWidth, "indent");
    QTEST(item.isBack, "isBack");
    QTEST(item.isLevelEnd, "isLevelEnd");
}

void TestItemValues::propertyMarker_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasMarker");
    QTest::addColumn<QString>("typeWord");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");

    // A * before [1] marks a property. The word after it is the type word, and the comment carries
    // the property index in parentheses followed by the title.
    QTest::newRow("byte") << "-PIN NR *BYTE [1] (0) |0" << true << "BYTE"
                          << "\t  //  (0) PIN NR"
                          << "pin_nr"
                          << "PIN NR"
                          << "_FP";
    // A bare * gives the type word bool.
    QTest::newRow("bool") << "--NTP SYNC * [1] (2) |0" << true << "bool"
                          << "\t  //  (0) NTP SYNC"
                          << "ntp_sync"
                          << "NTP SYNC"
                          << "_FP";
    // A blank inside the type word is dropped, so "*B YTE" reads as BYTE, and the type word stays
    // out of the title.
    QTest::newRow("space inside the type word") << "-LEVEL *B YTE [1] (0) |0" << true << "BYTE"
                                                << "\t  //  (0) LEVEL"
                                                << "level"
                                                << "LEVEL"
                                                << "_FP";
    // The comment drops the dash that the identifier turns into an underscore.
    QTest::newRow("dash in the comment dropped") << "-ON-OFF * [1] (0) |0" << true << "bool"
                                                 << "\t  //  (0) ONOFF"
                                                 << "on_off"
                                                 << "ON-OFF"
                                                 << "_FP";
    // A star on a [2] item still gives a bool marker and a comment, but the suffix is _F rather
    // than the _FP of [1] items.
    QTest::newRow("star on a [2] item") << "-SAVE * [2] (1) |0" << true << "bool"
                                        << "\t  //  (0) SAVE"
                                        << "save"
                                        << "SAVE"
                                        << "_F";
    // Without a star there is no marker, no type word and no comment; the suffix still follows
    // from [2].
    QTest::newRow("no star") << "-SAVE [2] (1) |0" << false << ""
                             << ""
                             << "save"
                             << "SAVE"
                             << "_F";
    // On an item without [1] or [2] the parser keeps "*" as text; so does the generator.
    QTest::newRow("star on a plain item") << "A*B |2" << false << ""
                                          << ""
                                          << "a_b"
                                          << "A*B"
                                          << "";
}

void TestItemValues::propertyMarker()
{
    QFETCH(QString, line);
    const TItemValues item = LastItem({ line });
    QTEST(item.hasPropertyMarker, "hasMarker");
    QTEST(item.typeWord, "typeWord");
    QTEST(item.propertyComment, "comment");
    QTEST(item.identifier, "identifier");
    QTEST(item.title, "title");
    // Suffix() is converted with fromLatin1, so it is compared as 8-bit text.
    QTEST(QString::fromLatin1(item.Suffix()), "suffix");
}

void TestItemValues::counters()
{
    // Function indexes count [1] and [2] items, property indexes [1] items only; a "*" on a
    // [2] item numbers a property comment but takes no property index.
    const QStringList listing = {
        "A |5",
        "-P * [1] (0) |0",
        "-F [2] (1) |0",
        "-G * [2] (2) |0",
        "-Q *INT [1] (3) |0",
        "-BACK |0",
    };
    TItemAnalyser analyser;
    QList<TItemValues> items;
    for (const QString& line : listing)
        items << analyser.Analyse(line);

    // In order the lines are a plain item, a [1] property, a [2] function, a starred [2], an INT
    // property and BACK; the plain items get -1 for both indexes.
    const QList<int> functionIndexes = { -1, 0, 1, 2, 3, -1 };
    const QList<int> propertyIndexes = { -1, 0, -1, -1, 1, -1 };
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].index, i);
        QCOMPARE(items[i].functionIndex, functionIndexes[i]);
        QCOMPARE(items[i].propertyIndex, propertyIndexes[i]);
    }
    // G's star numbers its comment (1) after P's (0), so Q's comment is (2) even though Q takes
    // property index 1.
    QCOMPARE(items[3].propertyComment, QStringLiteral("\t  //  (1) G"));
    QCOMPARE(items[4].propertyComment, QStringLiteral("\t  //  (2) Q"));
    // The totals are one past the highest indexes: two properties and four functions.
    QCOMPARE(analyser.PropertyCount(), 2);
    QCOMPARE(analyser.FunctionCount(), 4);
}

QTEST_GUILESS_MAIN(TestItemValues)
#include "tst_item_values.moc"
