// The layout of the property table that the board keeps beside it in EEPROM: the keys, the
// signature and vq_properties_layout.h, worked out by hand for a small menu; read back as the
// checks of a kept header read it; the second sample's stored table.
#include "document/TMenuDocument.h"
#include "generator/MenuSources.h"
#include "generator/PropertiesLayout.h"
#include "menu/Win1250.h"
#include "project/TTemplateStore.h"

#include <QTest>

// Qt Test treats each private slot as a test function, and each slot ending in _data fills a table
// of rows that its paired slot reads column by column with QFETCH.
class TstPropertiesLayout : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void signatureFollowsOrderAndTypes();
    void headerOfAMenu();
    void headerOfAMenuWithoutProperties();
    void readBack_data();
    void readBack();
    void secondSampleTable();
};

namespace {

// Joins the lines with CRLF into one text and runs the menu check on it; if the check fails, the
// result is default-constructed, so the caller's comparisons fail instead of working on files
// generated from a broken menu.
TGeneratorResult Generate(const QStringList& menu)
{
    TMenuDocument document;
    if (!document.VisualCheck(menu.join(QStringLiteral("\r\n")), false).ok)
        return {};
    return document.CreateFiles(TGeneratorOptions()).generated;
}

// Three properties in table order: NAPIĘCIE as INT, PRĄD as BYTE, and WYJŚCIE, whose bare "*" with
// no type word comes out as _bool in headerOfAMenu; the -BACK line closes the submenu.
const QStringList kPowerSupply = { QStringLiteral("ZASILACZ"), QStringLiteral("-NAPIĘCIE *INT [1]"),
    QStringLiteral("-PRĄD *BYTE [1]"), QStringLiteral("-WYJŚCIE * [1]"), QStringLiteral("-BACK") };

} // namespace

// CRC-16 with the polynomial 0x1021 from 0xFFFF over "type name" in Windows-1250, worked out
// apart from this code.
void TstPropertiesLayout::keys_data()
{
    // The Polish rows pin down that the name is hashed as its Windows-1250 bytes, so a UTF-8
    // encoding of Ę, Ą or Ś would give a different key.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("byte") << QStringLiteral("_byte") << QStringLiteral("PIN NR") << 0x82A9;
    QTest::newRow("bool") << QStringLiteral("_bool") << QStringLiteral("NTP SYNC") << 0xAF57;
    QTest::newRow("Polish letters, int")
        << QStringLiteral("_int") << QStringLiteral("NAPIĘCIE") << 0x9291;
    QTest::newRow("Polish letters, byte")
        << QStringLiteral("_byte") << QStringLiteral("PRĄD") << 0x7817;
    QTest::newRow("Polish letters, bool")
        << QStringLiteral("_bool") << QStringLiteral("WYJŚCIE") << 0xBBF6;
}

void TstPropertiesLayout::keys()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, key);
    // PropertyLayoutKey returns a 16-bit value, so it is cast to int to match the int column.
    QCOMPARE(int(PropertyLayoutKey({ type, name })), key);
}

void TstPropertiesLayout::signatureFollowsOrderAndTypes()
{
    // Each variant built below differs from this base in exactly one way (order, one type, one
    // more entry), so each check isolates one input that the signature must depend on.
    const QList<TPropertyLayoutEntry> layout = { { QStringLiteral("_int"), QStringLiteral("A") },
        { QStringLiteral("_byte"), QStringLiteral("B") } };
    QList<TPropertyLayoutEntry> swapped = { layout.at(1), layout.at(0) };
    QList<TPropertyLayoutEntry> retyped = layout;
    // Only the type changes and the names stay "A" and "B", so a signature built from names alone
    // would fail this check.
    retyped[0].typeConstant = QStringLiteral("_byte");
    QList<TPropertyLayoutEntry> longer = layout;
    longer.append({ QStringLiteral("_bool"), QStringLiteral("C") });
    const quint16 signature = PropertyLayoutSignature(layout);
    QVERIFY(PropertyLayoutSignature(swapped) != signature);
    QVERIFY(PropertyLayoutSignature(retyped) != signature);
    QVERIFY(PropertyLayoutSignature(longer) != signature);
    // No property: the CRC of the count 0 alone.
    QCOMPARE(int(PropertyLayoutSignature({})), 0x1D0F);
}

void TstPropertiesLayout::headerOfAMenu()
{
    const TGeneratorResult result = Generate(kPowerSupply);
    // The keys listed here equal the keys_data rows for the same type and name, so the header
    // holds one PropertyLayoutKey per entry, in table order, with 0xFFFF after the last one; every
    // line ends in CRLF.
    const QString expected = QStringLiteral(
        "// vq_properties_layout.h: the layout of the property table, written anew with the\r\n"
        "// project. At start the board compares it with the layout saved in EEPROM\r\n"
        "// (vq_eeprom_layout.c): a new firmware keeps the saved value of every property\r\n"
        "// whose key (type and name) it finds there, and gives the others their factory\r\n"
        "// values.\r\n"
        "#ifndef VQ_PROPERTIES_LAYOUT_H_\r\n"
        "#define VQ_PROPERTIES_LAYOUT_H_\r\n"
        "\r\n"
        "#define VQ_LAYOUT_SIGNATURE\t\t0x84B2\r\n"
        "\r\n"
        "// one key per property, in table order: a CRC-16 of its type and name\r\n"
        "static const uint16_t vq_layout_keys_P[] PROGMEM = {\r\n"
        "\t0x9291,\t\t// (0) _int NAPIĘCIE\r\n"
        "\t0x7817,\t\t// (1) _byte PRĄD\r\n"
        "\t0xBBF6,\t\t// (2) _bool WYJŚCIE\r\n"
        "\t0xFFFF\t\t\t// end\r\n"
        "};\r\n"
        "\r\n"
        "#endif\r\n");
    // The decoded comparison shows a readable difference in the text, and the byte comparison
    // proves that the file is stored in Windows-1250 and not in UTF-8.
    QCOMPARE(DecodeWin1250(result.propertiesLayout), expected);
    QCOMPARE(result.propertiesLayout, EncodeWin1250(expected));
}

void TstPropertiesLayout::headerOfAMenuWithoutProperties()
{
    // Neither item has a "*", so the layout is empty: the signature equals that of
    // PropertyLayoutSignature({}), and the key array holds only the end marker.
    const TGeneratorResult result = Generate({ QStringLiteral("ONE [2]"), QStringLiteral("TWO") });
    const QString text = DecodeWin1250(result.propertiesLayout);
    QVERIFY2(text.contains(QStringLiteral("#define VQ_LAYOUT_SIGNATURE\t\t0x1D0F\r\n")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("PROGMEM = {\r\n\t0xFFFF\t\t\t// end\r\n};")),
        qPrintable(text));
}

void TstPropertiesLayout::readBack_data()
{
    // Each row is emitted and then parsed back, and the two lists must match entry by entry.
    QTest::addColumn<QList<TPropertyLayoutEntry>>("layout");
    QTest::newRow("power supply") << QList<TPropertyLayoutEntry> { { QStringLiteral("_int"),
                                                                       QStringLiteral("NAPIĘCIE") },
        { QStringLiteral("_byte"), QStringLiteral("PRĄD") } };
    QTest::newRow("name ending in a backslash, empty name")
        << QList<TPropertyLayoutEntry> { { QStringLiteral("_bool"), QStringLiteral("A\\") },
               { QStringLiteral("_ip"), QString() },
               { QStringLiteral("_str"), QStringLiteral("(1) X //") },
               { QStringLiteral("_rgb"), QStringLiteral("Q?\?/") } };
    QTest::newRow("none") << QList<TPropertyLayoutEntry>();
}

void TstPropertiesLayout::readBack()
{
    QFETCH(QList<TPropertyLayoutEntry>, layout);
    // Starts with a leftover entry, so the size check proves the reader replaces the list and does
    // not append to it.
    QList<TPropertyLayoutEntry> read = { { QStringLiteral("_x"), QStringLiteral("stale") } };
    // Round trip through the same encoding the generator writes: bytes from
    // EmitPropertiesLayoutHeader, decoded from Windows-1250, then parsed.
    QVERIFY(ReadPropertiesLayoutHeader(DecodeWin1250(EmitPropertiesLayoutHeader(layout)), &read));
    QCOMPARE(read.size(), layout.size());
    for (qsizetype i = 0; i < layout.size(); ++i) {
        QCOMPARE(read.at(i).typeConstant, layout.at(i).typeConstant);
        QCOMPARE(read.at(i).name, layout.at(i).name);
    }
    // Text without the layout header is rejected with false.
    QVERIFY(!ReadPropertiesLayoutHeader(QStringLiteral("#define OTHER 1\r\n"), &read));
}

// The stored table of the second sample, as its 20 entries give the types compiled.
void TstPropertiesLayout::secondSampleTable()
{
    // Loads the bundled template by file name; on failure, error holds the reason and QVERIFY2
    // prints it.
    QByteArray table;
    QString error;
    QVERIFY2(TTemplateStore::Find(QStringLiteral("vq_properties.c.txt"), &table, &error),
        qPrintable(error));
    // PropertyLayoutOfTable gets the type and name of each entry from the C source of the table.
    const QList<TPropertyLayoutEntry> layout = PropertyLayoutOfTable(DecodeWin1250(table));
    const QStringList types = { "_byte", "_bool", "_bool", "_bool", "_bool", "_int", "_ip", "_ip",
        "_ip", "_str", "_bool", "_byte", "_bool", "_bool", "_int", "_byte", "_byte", "_bool",
        "_bool", "_byte" };
    QCOMPARE(layout.size(), types.size());
    for (qsizetype i = 0; i < layout.size(); ++i)
        QCOMPARE(layout.at(i).typeConstant, types.at(i));
    // These two entries are the same keys as the "byte" and "bool" rows of keys_data, with
    // types[0] and types[1] giving _byte and _bool.
    QCOMPARE(layout.at(0).name, QStringLiteral("PIN NR"));
    QCOMPARE(layout.at(1).name, QStringLiteral("NTP SYNC"));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file, and the
// guiless main runs without a GUI application object.
QTEST_GUILESS_MAIN(TstPropertiesLayout)
#include "tst_properties_layout.moc"
