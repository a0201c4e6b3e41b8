/*
 * Checks that WriteTypedSettings and ParseTypedSettings convert between a QSettings map and the
 * typed text format. The checks cover exact round trips, the exact text written, which value kinds
 * the writer turns into others or drops, and how the parser skips damaged input. A last test feeds
 * the parser random bytes and requires that whatever it reads survives another write and read
 * unchanged.
 */
#include "settings/TypedSettingsFormat.h"

#include <QRandomGenerator>
#include <QTest>

using TMap = QSettings::SettingsMap;

class TestTypedSettingsFormat : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenText();
    void writeNormalisesKinds();
    void parse_data();
    void parse();
    void randomBytesNeverCrash();
};

void TestTypedSettingsFormat::roundTrip_data()
{
    QTest::addColumn<TMap>("map");

    QTest::newRow("empty") << TMap();
    // The int extremes must come back exactly, including the minimum, which is built from its bit
    // pattern.
    QTest::newRow("numbers") << TMap { { "zero", 0 }, { "one", 1 }, { "minus", -1 },
        { "max", 2147483647 }, { "min", int(0x80000000u) } };
    // Backslashes, quotes, line breaks, tabs, control characters, a text of digits, a leading @
    // and outer blanks must all come back as written. None of them may be trimmed or read as a
    // number.
    QTest::newRow("texts") << TMap { { "empty", QString() },
        { "path", QStringLiteral("c:\\dir\\") }, { "quote", QStringLiteral("say \"hi\"") },
        { "lines", QStringLiteral("a\r\nb\tc") },
        { "controls", QString::fromUtf16(u"\x01\x1f\x7f\0end", 8) },
        { "digits", QStringLiteral("200") }, { "at sign", QStringLiteral("@Variant(x)") },
        { "blanks", QStringLiteral("  both ends  ") } };
    // The lone high surrogate has no valid UTF-8 form, yet it must still come back as the same
    // QString.
    QTest::newRow("unicode") << TMap { { QString::fromUtf8("zażółć"), QString::fromUtf8("GĘŚLĄ") },
        { "pair", QString::fromUtf8("\U0001F600") }, { "lone", QString(QChar(0xd800)) + u'x' } };
    // Keys with several slashes and a group name full of format characters must round trip, even
    // though the parser refuses a value name that contains '/'.
    QTest::newRow("groups") << TMap { { "top", 1 }, { "Form1/Width", QStringLiteral("750") },
        { "Form1/maximized", QStringLiteral("0") }, { "frmAboutReg/Top", QStringLiteral("-20") },
        { "a/b/c", QStringLiteral("deep") }, { "odd group [\"]=/name", 5 } };
    QTest::newRow("odd names") << TMap { { "a = b", 1 }, { "[x]", 2 }, { ";c", 3 }, { "q\"\\", 4 },
        { " ", 5 } };
}

void TestTypedSettingsFormat::roundTrip()
{
    QFETCH(TMap, map);
    TMap back;
    ParseTypedSettings(WriteTypedSettings(map), &back);
    QCOMPARE(back, map);
    // Equal maps are not enough: a text such as "200" must come back as text and a number as a
    // number.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QCOMPARE(back.value(it.key()).typeId(), it.value().typeId());
}

void TestTypedSettingsFormat::writtenText()
{
    const TMap map { { "pnl8", QStringLiteral("200") }, { "avr_progmem", 1 },
        { "save_chfiles_dir", QStringLiteral("c:\\") }, { "Form1/maximized", QStringLiteral("2") },
        { "Form1/Width", QStringLiteral("750") }, { "Form1_x.ini/Top", QStringLiteral("5") } };
    // The expected text has a comment header, then the top-level values sorted by name, then one
    // bracketed group per prefix with a blank line before it. Each value is quoted with its kind:
    // dword for numbers and sz for text. Backslashes inside a text are doubled.
    const QByteArray expected = "; Zelmora settings: dword = 32-bit number, sz = text\n"
                                "\"avr_progmem\" = dword:1\n"
                                "\"pnl8\" = sz:\"200\"\n"
                                "\"save_chfiles_dir\" = sz:\"c:\\\\\"\n"
                                "\n[\"Form1\"]\n"
                                "\"Width\" = sz:\"750\"\n"
                                "\"maximized\" = sz:\"2\"\n"
                                "\n[\"Form1_x.ini\"]\n"
                                "\"Top\" = sz:\"5\"\n";
    QCOMPARE(WriteTypedSettings(map), expected);
}

void TestTypedSettingsFormat::writeNormalisesKinds()
{
    // Truth values and unsigned numbers go in as 32-bit numbers; kinds the store cannot
    // hold are left out rather than written as something else.
    const TMap map { { "yes", true }, { "no", false }, { "big", 4294967295u },
        { "list", QStringList { "a" } }, { "bytes", QByteArray("b") }, { "wide", qint64(1) } };
    TMap back;
    ParseTypedSettings(WriteTypedSettings(map), &back);
    // For example, 4294967295u is stored as the 32-bit number with all bits set and reads back as
    // the int -1.
    const TMap expected { { "yes", 1 }, { "no", 0 }, { "big", -1 } };
    QCOMPARE(back, expected);
}

void TestTypedSettingsFormat::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TMap>("expected");

    // Headerless input with CRLF endings, tabs, blanks around every token, and comment lines
    // starting with ';' or '#' is still read.
    QTest::newRow("no header, crlf, blanks, comments")
        << QByteArray("\r\n  ; note\r\n# note\r\n \"a\"=dword:7 \r\n\t\"b\"\t=\tsz:\"x\"\t\r\n")
        << TMap { { "a", 7 }, { "b", QStringLiteral("x") } };
    // Both an empty group "[]" and a quoted empty name go back to the top level.
    QTest::newRow("explicit top level after a group")
        << QByteArray("[\"W\"]\n\"a\" = dword:1\n[]\n\"b\" = dword:2\n[ \"\" ]\n\"c\" = dword:3\n")
        << TMap { { "W/a", 1 }, { "b", 2 }, { "c", 3 } };
    QTest::newRow("last duplicate wins") << QByteArray("\"a\" = dword:1\n\"a\" = sz:\"2\"\n")
                                         << TMap { { "a", QStringLiteral("2") } };
    // Only plain decimal digits up to 4294967295 are accepted, and that maximum wraps to the int
    // -1. Values that are too large, signed, hexadecimal or empty are dropped, and so are eleven
    // digits even when their value is 1.
    QTest::newRow("dword range") << QByteArray(
        "\"max\" = dword:4294967295\n\"over\" = dword:4294967296\n"
        "\"minus\" = dword:-1\n\"hex\" = dword:0x10\n\"empty\" = dword:\n"
        "\"long\" = dword:00000000001\n\"plus\" = dword:+1\n")
                                 << TMap { { "max", -1 } };
    QTest::newRow("damaged value lines are skipped")
        << QByteArray("\"ok1\" = dword:1\n"
                      "\"open = dword:1\n"
                      "\"bad escape\" = sz:\"\\q\"\n"
                      "\"short unicode\" = sz:\"\\u12\"\n"
                      "\"unterminated\" = sz:\"abc\n"
                      "\"junk after\" = sz:\"a\" b\n"
                      "\"junk after number\" = dword:1 2\n"
                      "\"unknown kind\" = qword:1\n"
                      "\"no kind\" = 1\n"
                      "\"no equals\" dword:1\n"
                      "bare = dword:1\n"
                      "\"\" = dword:1\n"
                      "\"a/b\" = dword:1\n"
                      "\"ok2\" = sz:\"\\u0041\\\"\"\n")
        << TMap { { "ok1", 1 }, { "ok2", QStringLiteral("A\"") } };
    // After an unreadable group header, the following values are dropped until the next valid
    // header, instead of being filed under the previous or the top-level group.
    QTest::newRow("values under a damaged group stay out of the top level")
        << QByteArray("\"a\" = dword:1\n[\"Form1\n\"Width\" = sz:\"1\"\n[Form2]\n"
                      "\"Top\" = sz:\"2\"\n[\"Form3\"] x\n\"Left\" = sz:\"3\"\n"
                      "[\"Form4\"]\n\"Height\" = sz:\"4\"\n")
        << TMap { { "a", 1 }, { "Form4/Height", QStringLiteral("4") } };
    QTest::newRow("invalid utf-8 line skipped")
        << QByteArray("\"a\" = sz:\"\xc3\x28\"\n\"b\" = sz:\"\xc3\xb3\"\n")
        << TMap { { "b", QString::fromUtf8("ó") } };
    // A final line with no closing quote and no newline is dropped.
    QTest::newRow("truncated last line")
        << QByteArray("\"a\" = dword:1\n\"b\" = sz:\"tex") << TMap { { "a", 1 } };
    // The explicit length of 32 keeps the NUL bytes, which would otherwise end the array at the
    // first one. A NUL inside a line makes that line unreadable.
    QTest::newRow("nul bytes") << QByteArray("\"a\" = dword:1\n\0\0\0\n\"b\"\0= dword:2\n", 32)
                               << TMap { { "a", 1 } };
}

void TestTypedSettingsFormat::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(TMap, expected);
    TMap map;
    ParseTypedSettings(text, &map);
    QCOMPARE(map, expected);
}

void TestTypedSettingsFormat::randomBytesNeverCrash()
{
    // A fixed seed makes every run parse the same bytes, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 200; ++round) {
        // Each round uses between 1 and 3999 bytes.
        QByteArray bytes(random.bounded(1, 4000), Qt::Uninitialized);
        for (char& byte : bytes) {
            // Mostly the format's own characters, so that the parser gets deep into lines.
            static const char kAlphabet[] = "\"\\=:[]; \n\rdwordsz0123456789u/aX\xc3\xff";
            // The minus one keeps the array's terminating NUL out of the choice.
            byte = kAlphabet[random.bounded(int(sizeof(kAlphabet) - 1))];
        }
        TMap map;
        ParseTypedSettings(bytes, &map);
        // Whatever was read is written and read back the same.
        TMap again;
        ParseTypedSettings(WriteTypedSettings(map), &again);
        QCOMPARE(again, map);
    }
}

QTEST_GUILESS_MAIN(TestTypedSettingsFormat)
#include "tst_typedsettingsformat.moc"
