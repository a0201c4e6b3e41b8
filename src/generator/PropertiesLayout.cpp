/*
 * Builds a property layout (one type constant and name per property) from the generator's items,
 * from a hand-written properties table, or from a previously written layout header, and hashes it.
 * Each entry's key is a CRC-16 of "type name" in Windows-1250. The signature carries one CRC over
 * the entry count and then each key, each as two bytes low byte first, so it depends on the order
 * as well as the keys. EmitPropertiesLayoutHeader writes the signature and the keys;
 * ReadPropertiesLayoutHeader parses the key lines back into entries.
 */
#include "PropertiesLayout.h"

#include "TOutputBuffer.h"

#include "menu/Win1250.h"

#include <QRegularExpression>

namespace {

// Most significant bit first, with no reflection and no final XOR: each byte is XORed into the
// high byte, then shifted out one bit at a time.
quint16 Crc16(quint16 crc, const QByteArray& bytes)
{
    for (const char byte : bytes) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Fixes the byte order of the CRC input regardless of the host: 0x1234 gives 0x34, 0x12.
QByteArray LowByteFirst(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
    return bytes;
}

const char* HexDigits = "0123456789ABCDEF";

// Always four upper-case digits after "0x": 0xA gives "0x000A", which is the form KeyLinePattern
// expects.
QByteArray Hex4(quint16 value)
{
    QByteArray text("0x");
    for (int shift = 12; shift >= 0; shift -= 4)
        text.append(HexDigits[(value >> shift) & 0xF]);
    return text;
}

// "\t0xABCD,\t\t// (n) _type NAME", with " //" after a name that would join the next line.
const QRegularExpression& KeyLinePattern()
{
    // Captures the index, the type constant starting with "_", and the rest of the line as the
    // name; the 0xFFFF end line has no comma after its value, so it never matches.
    static const QRegularExpression pattern(
        QStringLiteral("^\\t0x[0-9A-F]{4},\\t\\t// \\((\\d+)\\) (_[A-Za-z0-9_]*) (.*)$"));
    return pattern;
}

} // namespace

QString PropertyTypeConstant(const QString& typeWord)
{
    QString name = QStringLiteral("_") + typeWord;
    // "Byte" becomes "_byte" and "u int" becomes "_u_int"; any letter outside A to Z and a to z,
    // such as an accented one, becomes "_".
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
        else if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            c = u'_';
    }
    return name;
}

QList<TPropertyLayoutEntry> PropertyLayoutOfItems(const std::vector<TItemValues>& items)
{
    // The comment is "\t  //  (n) NAME"; the name is what follows the number.
    QList<TPropertyLayoutEntry> layout;
    for (const TItemValues& item : items) {
        if (!item.hasPropertyMarker)
            continue;
        // The name is everything after the first ") ": "\t  //  (3) SPEED" gives "SPEED"; without
        // ") " the name is empty.
        const qsizetype close = item.propertyComment.indexOf(QStringLiteral(") "));
        layout.append({ PropertyTypeConstant(item.typeWord),
            close < 0 ? QString() : item.propertyComment.mid(close + 2) });
    }
    return layout;
}

QList<TPropertyLayoutEntry> PropertyLayoutOfTable(const QString& propertiesSource)
{
    // Takes the type after ".type =" and the name after "// (n)"; the text between them must
    // contain no "/".
    static const QRegularExpression entry(QStringLiteral(
        "^\\s*\\{\\s*\\.type\\s*=\\s*(_[A-Za-z0-9_]*)[^/]*//\\s*\\(\\d+\\)\\s*(.*)$"));
    QList<TPropertyLayoutEntry> layout;
    // A trailing CR is dropped, so sources with CR LF and with LF line ends read the same.
    for (QString line : propertiesSource.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch())
            layout.append({ match.captured(1), match.captured(2).trimmed() });
    }
    return layout;
}

quint16 PropertyLayoutKey(const TPropertyLayoutEntry& entry)
{
    return Crc16(0xFFFF, EncodeWin1250(entry.typeConstant + u' ' + entry.name));
}

quint16 PropertyLayoutSignature(const QList<TPropertyLayoutEntry>& layout)
{
    // The count is hashed first, and each key then continues from the previous CRC in table order.
    quint16 crc = Crc16(0xFFFF, LowByteFirst(quint16(layout.size())));
    for (const TPropertyLayoutEntry& entry : layout)
        crc = Crc16(crc, LowByteFirst(PropertyLayoutKey(entry)));
    return crc;
}

QByteArray EmitPropertiesLayoutHeader(const QList<TPropertyLayoutEntry>& layout)
{
    TOutputBuffer out;
    // About 48 bytes per key line.
    out.Reserve(1024 + layout.size() * 48);
    out.Line("// vq_properties_layout.h: the layout of the property table, written anew with the")
        .Line("// project. At start the board compares it with the layout saved in EEPROM")
        .Line("// (vq_eeprom_layout.c): a new firmware keeps the saved value of every property")
        .Line("// whose key (type and name) it finds there, and gives the others their factory")
        .Line("// values.")
        .Line("#ifndef VQ_PROPERTIES_LAYOUT_H_")
        .Line("#define VQ_PROPERTIES_LAYOUT_H_")
        .Line("");
    out << "#define VQ_LAYOUT_SIGNATURE\t\t" << Hex4(PropertyLayoutSignature(layout)).constData();
    out.EndLine().Line("");
    out.Line("// one key per property, in table order: a CRC-16 of its type and name")
        .Line("static const uint16_t vq_layout_keys_P[] PROGMEM = {");
    int index = 0;
    for (const TPropertyLayoutEntry& entry : layout) {
        // The index is the entry's position from 0; the reader captures it but does not use it.
        out << "\t" << Hex4(PropertyLayoutKey(entry)).constData() << ",\t\t// (" << index++ << ") "
            << QStringView(entry.typeConstant) << " ";
        out.CommentText(entry.name).EndLine();
    }
    out.Line("\t0xFFFF\t\t\t// end").Line("};").Line("").Line("#endif");
    return out.Take();
}

bool ReadPropertiesLayoutHeader(const QString& text, QList<TPropertyLayoutEntry>* layout)
{
    // Only the signature define is required; its value is never read or checked against the keys.
    if (!text.contains(QStringLiteral("#define VQ_LAYOUT_SIGNATURE")))
        return false;
    // Cleared only after the text has been accepted, so on false the caller's list stays as it
    // was.
    layout->clear();
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QRegularExpressionMatch match = KeyLinePattern().match(line);
        if (!match.hasMatch())
            continue;
        QString name = match.captured(3);
        // The " //" that CommentText puts after a name which would join the next line.
        const QString bare = name.chopped(qMin(name.size(), qsizetype(3)));
        if (name.endsWith(QStringLiteral(" //"))
            && (bare.endsWith(u'\\') || bare.endsWith(QStringLiteral("?\?/"))))
            name = bare;
        layout->append({ match.captured(2), name });
    }
    return true;
}
