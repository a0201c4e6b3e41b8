/*
 * Data-driven Qt tests for the menu code's text helpers: trimming, splitting and cutting at
 * delimiters, leading-dash counts, tab replacement, Polish transliteration, one-for-one
 * upper-casing, the Windows-1250 table, character search and editor line splitting. Each _data
 * slot builds a table of named rows with addColumn and newRow. The slot of the same name then runs
 * once per row, fetches the columns and compares each helper's result with the expected column.
 * The code-page check compares the built-in table with Qt's QTextCodec only when Core5Compat is
 * built in, and is skipped otherwise. QTEST_APPLESS_MAIN runs all slots without creating an
 * application object.
 */
#include "menu/MenuText.h"
#include "menu/VqTools.h"
#include "menu/Win1250.h"

#include <QTest>
#ifdef ZELMORA_HAVE_CORE5COMPAT
#include <QTextCodec>
#endif

// QtTest pairs each X_data slot with the slot X by name, so renaming one of a pair alone leaves
// the test without rows.
class TestVqTools : public QObject
{
    Q_OBJECT

private slots:
    void trims_data();
    void trims();
    void textBeforeAfter_data();
    void textBeforeAfter();
    void cutField_data();
    void cutField();
    void cutFieldWalksARecord();
    void stripDashes_data();
    void stripDashes();
    void replaceAllChars_data();
    void replaceAllChars();
    void transliterate_data();
    void transliterate();
    void upperCaseOneForOne_data();
    void upperCaseOneForOne();
    void win1250RoundTrip_data();
    void win1250RoundTrip();
    void win1250MatchesSystemCodec();
    void findChar_data();
    void findChar();
    void splitEditorLines_data();
    void splitEditorLines();
};

void TestVqTools::trims_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("spaces"); // TrimSpaces
    QTest::addColumn<QString>("leading"); // TrimLeadingSpaces
    QTest::addColumn<QString>("trailing"); // TrimTrailingSpaces
    QTest::addColumn<QString>("low"); // TrimLowChars

    QTest::newRow("blanks") << "  A B  "
                            << "A B"
                            << "A B  "
                            << "  A B"
                            << "A B";
    // The three space trims remove only the space character, so the tab survives them, while
    // TrimLowChars strips the tab as well.
    QTest::newRow("tab kept by TrimSpaces") << "\tA "
                                            << "\tA"
                                            << "\tA "
                                            << "\tA"
                                            << "A";
    // Control characters are not spaces to the space trims, but TrimLowChars removes them: "\x01
    // A\x1f" becomes "A".
    QTest::newRow("control chars") << "\x01 A\x1f"
                                   << "\x01 A\x1f"
                                   << "\x01 A\x1f"
                                   << "\x01 A\x1f"
                                   << "A";
    // No-break space U+00A0 and U+0085 count neither as spaces nor as low characters, so every
    // trim leaves this text whole.
    QTest::newRow("unicode spaces stay")
        << QString::fromUtf8("\u00a0A\u0085") << QString::fromUtf8("\u00a0A\u0085")
        << QString::fromUtf8("\u00a0A\u0085") << QString::fromUtf8("\u00a0A\u0085")
        << QString::fromUtf8("\u00a0A\u0085");
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << ""
                                 << ""
                                 << "";
}

void TestVqTools::trims()
{
    QFETCH(QString, spaces);
    QFETCH(QString, leading);
    QFETCH(QString, trailing);
    QFETCH(QString, low);
    QFETCH(QString, input);
    QCOMPARE(TrimSpaces(input), spaces);
    QCOMPARE(TrimLeadingSpaces(input), leading);
    QCOMPARE(TrimTrailingSpaces(input), trailing);
    QCOMPARE(TrimLowChars(input), low);
    // IsLowCharsOnly must agree with TrimLowChars leaving nothing; in these rows that is true only
    // for "" and "   ".
    QCOMPARE(IsLowCharsOnly(input), TrimLowChars(input).isEmpty());
}

void TestVqTools::textBeforeAfter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("splitField");
    QTest::addColumn<QString>("splitRest");

    // With no delimiter, TextBefore and TextAfter both give the whole text, while SplitAtDelimiter
    // gives the whole text as the field and leaves the rest empty.
    QTest::newRow("missing") << "ABC"
                             << "|"
                             << "ABC"
                             << "ABC"
                             << "ABC"
                             << "";
    QTest::newRow("middle") << "A|B|C"
                            << "|"
                            << "A"
                            << "B|C"
                            << "A"
                            << "B|C";
    QTest::newRow("at start") << "|AB"
                              << "|"
                              << ""
                              << "AB"
                              << ""
                              << "AB";
    QTest::newRow("at end") << "AB|"
                            << "|"
                            << "AB"
                            << ""
                            << "AB"
                            << "";
    // None of these helpers trims, so the blanks on both sides of the delimiter stay; CutField
    // below behaves differently.
    QTest::newRow("blanks kept") << " A ( B "
                                 << "("
                                 << " A "
                                 << " B "
                                 << " A "
                                 << " B ";
}

void TestVqTools::textBeforeAfter()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, splitField);
    QFETCH(QString, splitRest);
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QCOMPARE(TextBefore(text, delimiter), before);
    QCOMPARE(TextAfter(text, delimiter), after);
    // SplitAtDelimiter rewrites its argument to the part after the first delimiter, so it is given
    // a copy and the fetched text stays as it was.
    QString rest = text;
    QCOMPARE(SplitAtDelimiter(rest, delimiter), splitField);
    QCOMPARE(rest, splitRest);
}

void TestVqTools::cutField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rest");

    // CutField trims blanks from both the field it returns and the rest: "-SAVE  (1)" cut at "("
    // gives "-SAVE" and leaves "1)".
    QTest::newRow("function number") << "-SAVE  (1)"
                                     << "("
                                     << "-SAVE"
                                     << "1)";
    QTest::newRow("closing paren") << "1)"
                                   << ")"
                                   << "1"
                                   << "";
    QTest::newRow("delimiter last") << "AB|"
                                    << "|"
                                    << "AB"
                                    << "";
    QTest::newRow("delimiter first") << "|AB"
                                     << "|"
                                     << ""
                                     << "AB";
    // With no delimiter, the trimmed whole text is the field and the rest becomes empty.
    QTest::newRow("missing") << " AB "
                             << "|"
                             << "AB"
                             << "";
    // Only spaces are trimmed: the tab before A and the tab after B stay, while the spaces around
    // | go.
    QTest::newRow("tabs are not blanks") << "\tA | B\t"
                                         << "|"
                                         << "\tA"
                                         << "B\t";
}

void TestVqTools::cutField()
{
    QFETCH(QString, delimiter);
    QFETCH(QString, field);
    QFETCH(QString, rest);
    QFETCH(QString, text);
    // CutField rewrites text in place to the rest, which is why text is compared with the rest
    // column afterwards.
    const QString cut = CutField(text, delimiter);
    QCOMPARE(cut, field);
    QCOMPARE(text, rest);
}

void TestVqTools::cutFieldWalksARecord()
{
    // Repeated cuts walk a comma list field by field: "A, B,C" yields A, then B with its leading
    // blank trimmed, then C, leaving the record empty.
    QString record = QStringLiteral("A, B,C");
    QCOMPARE(CutField(record, QStringLiteral(",")), QStringLiteral("A"));
    QCOMPARE(CutField(record, QStringLiteral(",")), QStringLiteral("B"));
    QCOMPARE(CutField(record, QStringLiteral(",")), QStringLiteral("C"));
    QVERIFY(record.isEmpty());
    // Once the record is empty, another cut returns an empty field and does not fail.
    QCOMPARE(CutField(record, QStringLiteral(",")), QString());
}

void TestVqTools::stripDashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << "AB-C"
                          << "AB-C" << 0;
    // StripDashes removes only the leading run of dashes and CountDashes counts that run: "---X-Y"
    // gives "X-Y" and 3, and the inner dash stays.
    QTest::newRow("three") << "---X-Y"
                           << "X-Y" << 3;
    // A blank ends the run, so "- -X" loses one dash and keeps " -X".
    QTest::newRow("blank stops") << "- -X"
                                 << " -X" << 1;
    QTest::newRow("only dashes") << "---"
                                 << "" << 3;
}

void TestVqTools::stripDashes()
{
    QFETCH(QString, stripped);
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(StripDashes(text), stripped);
    QCOMPARE(CountDashes(text), count);
}

void TestVqTools::replaceAllChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tab to dash") << "A\tB\t"
                                 << "-"
                                 << "A-B-";
    // An empty replacement deletes each tab.
    QTest::newRow("delete tabs") << "A\tB\t"
                                 << ""
                                 << "AB";
    QTest::newRow("no tab") << "AB"
                            << "-"
                            << "AB";
}

void TestVqTools::replaceAllChars()
{
    QFETCH(QString, newText);
    QFETCH(QString, expected);
    QFETCH(QString, text);
    // The character replaced is always the tab. Because the replacement is a string, it may be
    // longer than one character or empty.
    QCOMPARE(ReplaceAllChars(text, u'\t', newText), expected);
}

void TestVqTools::transliterate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the Polish letters with diacritics fold to their base ASCII letters, in both cases.
    QTest::newRow("capitals") << QString::fromUtf8("ĄĆĘŁŃÓŚŻŹ") << "ACELNOSZZ";
    QTest::newRow("small") << QString::fromUtf8("ąćęłńóśżź") << "acelnoszz";
    QTest::newRow("ascii") << "ABC"
                           << "ABC";
    // Other letters that Windows-1250 can hold, such as Č and Ä, are kept as they are.
    QTest::newRow("other win1250 letters stay")
        << QString::fromUtf8("ČÄ") << QString::fromUtf8("ČÄ");
    // Ж, which Windows-1250 cannot hold, becomes '?', while € is kept.
    QTest::newRow("outside the code page") << QString::fromUtf8("Ж€") << QString::fromUtf8("?€");
}

void TestVqTools::transliterate()
{
    QFETCH(QString, expected);
    QFETCH(QString, text);
    QCOMPARE(TransliteratePolishText(text), expected);
}

void TestVqTools::upperCaseOneForOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("polish") << QString::fromUtf8("ustaw żółty") << QString::fromUtf8("USTAW ŻÓŁTY");
    // QString::toUpper would turn ß into "SS"; UpperCaseChars keeps it as one character, so
    // positions in the text do not shift.
    QTest::newRow("sharp s stays one char")
        << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
    QTest::newRow("symbols") << "a[1]*b"
                             << "A[1]*B";
    // A supplementary character, a surrogate pair in UTF-16, is upper-cased as a whole and still
    // takes two code units.
    QTest::newRow("supplementary")
        << QString::fromUtf8("\U00010428") << QString::fromUtf8("\U00010400");
}

void TestVqTools::upperCaseOneForOne()
{
    QFETCH(QString, expected);
    QFETCH(QString, text);
    const QString upper = UpperCaseChars(text);
    QCOMPARE(upper, expected);
    // This enforces the one-for-one rule: the result has exactly as many UTF-16 code units as the
    // input.
    QCOMPARE(upper.size(), text.size());
}

void TestVqTools::win1250RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("polish") << QString::fromUtf8("ŚWIATŁO") << QString::fromUtf8("ŚWIATŁO");
    // Characters the code page lacks come back as '?'.
    QTest::newRow("cyrillic") << QString::fromUtf8("AЖB") << "A?B";
    // The emoji is a surrogate pair, yet it turns into a single '?', not one '?' per code unit.
    QTest::newRow("emoji is one char") << QString::fromUtf8("A\U0001F600B") << "A?B";
    // Tab and control characters below the space survive the round trip unchanged.
    QTest::newRow("tab and controls") << "A\tB\x01"
                                      << "A\tB\x01";
}

void TestVqTools::win1250RoundTrip()
{
    QFETCH(QString, expected);
    QFETCH(QString, text);
    QCOMPARE(RoundTripWin1250(text), expected);
}

// The built-in code page table against Qt's codec: every byte decodes to the same character,
// and every UTF-16 code unit encodes to the same byte (or '?').
void TestVqTools::win1250MatchesSystemCodec()
{
#ifndef ZELMORA_HAVE_CORE5COMPAT
    // QSKIP reports the slot as skipped, not failed.
    QSKIP("Built without Qt Core5Compat: no codec to compare the table with");
#else
    QTextCodec* codec = QTextCodec::codecForName("Windows-1250");
    QVERIFY(codec);
    QByteArray bytes;
    // All 256 byte values in order, so a single decode compares the whole table with the codec.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    QCOMPARE(DecodeWin1250(bytes), codec->toUnicode(bytes));

    // Starting at 1 keeps NUL out, because its codec result is the byte 0, which the lines below
    // take to mean "outside the code page". Lone surrogate halves are skipped because they are not
    // characters that can be encoded.
    for (int c = 1; c < 0x10000; ++c) {
        const QChar ch = QChar(char16_t(c));
        if (ch.isSurrogate())
            continue;
        const QString text(ch);
        QByteArray expected = codec->fromUnicode(text);
        // Qt's codec gives '?' or 0 for a character outside the code page; the table gives '?'.
        if (expected == QByteArray(1, '\0') || expected.isEmpty())
            expected = "?";
        // The failure message names the offending code unit in hex.
        QVERIFY2(EncodeWin1250(text) == expected, qPrintable(QString::number(c, 16)));
    }
#endif
}

void TestVqTools::findChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("c");
    // The expected position comes from QString::indexOf, so only the first match counts and -1
    // means absent.
    QTest::newRow("first of two") << "A(B(C" << QChar(u'(');
    QTest::newRow("at the start") << "|X" << QChar(u'|');
    QTest::newRow("at the end") << "AB*" << QChar(u'*');
    QTest::newRow("absent") << "ABC" << QChar(u'[');
    QTest::newRow("empty") << "" << QChar(u'[');
    // The search also works for characters beyond Latin-1.
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("ŁĄKA") << QChar(u'Ą');
}

void TestVqTools::findChar()
{
    QFETCH(QString, text);
    QFETCH(QChar, c);
    QCOMPARE(FindChar(text, c), text.indexOf(c));
    // Within a part of the text only that part counts.
    const QStringView head = QStringView(text).left(text.size() / 2);
    // For odd sizes, left() rounds down: "A(B(C" halves to "A(", where '(' is at 1, and "AB*"
    // halves to "A", where '*' is absent.
    QCOMPARE(FindChar(head, c), head.toString().indexOf(c));
}

void TestVqTools::splitEditorLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // CR LF, a lone CR and a lone LF each end exactly one line.
    QTest::newRow("crlf") << "A\r\nB" << QStringList { "A", "B" };
    QTest::newRow("mixed") << "A\rB\nC\r\n\r\nD" << QStringList { "A", "B", "C", "", "D" };
    // A break at the very end adds no empty last line, but a second final break does: "A\n\n"
    // gives A and one empty line.
    QTest::newRow("final break adds no line") << "A\r\n" << QStringList { "A" };
    QTest::newRow("two final breaks") << "A\n\n" << QStringList { "A", "" };
    // Only CR and LF break lines; the Unicode line separator and the vertical tab stay inside the
    // text.
    QTest::newRow("other separators are text")
        << QString::fromUtf8("A\u2028B\x0b") << QStringList { QString::fromUtf8("A\u2028B\x0b") };
    // Empty text gives an empty list, not a list with one empty line.
    QTest::newRow("empty") << "" << QStringList {};
}

void TestVqTools::splitEditorLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(SplitEditorLines(text), lines);
}

QTEST_APPLESS_MAIN(TestVqTools)
#include "tst_vqtools.moc"
