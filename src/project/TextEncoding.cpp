/*
 * Detects, decodes and encodes the encodings of text files. A byte-order mark decides first:
 * DetectBom, DecodeAfterBom and EncodeWithBom handle marked UTF-8 and UTF-16 through Qt's
 * converters. Unmarked bytes are judged by IsMultiByteUtf8 and a check for Polish Windows-1250
 * letters, and TTextEncoding keeps the outcome so that EncodeText writes a file back the way
 * DecodeText read it. Windows-1250 conversion and its missing characters come from the Win1250
 * functions.
 */
#include "TextEncoding.h"

#include "menu/Win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <cstring>

namespace {

QByteArray BomBytes(TBomEncoding encoding)
{
    switch (encoding) {
    case TBomEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF");
    case TBomEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case TBomEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    // None has no mark, so it yields the empty array and a mark size of 0.
    case TBomEncoding::None:
        break;
    }
    return QByteArray();
}

QStringConverter::Encoding ConverterEncoding(TBomEncoding encoding)
{
    switch (encoding) {
    case TBomEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case TBomEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case TBomEncoding::Utf8:
    // Marked and unmarked UTF-8 both convert as UTF-8; only the mark differs.
    case TBomEncoding::None:
        break;
    }
    return QStringConverter::Utf8;
}

} // namespace

TBomEncoding DetectBom(const QByteArray& bytes)
{
    // Bytes shorter than a mark, empty ones included, match none and give None.
    for (TBomEncoding encoding :
        { TBomEncoding::Utf8, TBomEncoding::Utf16LE, TBomEncoding::Utf16BE }) {
        if (bytes.startsWith(BomBytes(encoding)))
            return encoding;
    }
    return TBomEncoding::None;
}

QString DecodeAfterBom(const QByteArray& bytes, TBomEncoding encoding)
{
    QStringDecoder decoder(ConverterEncoding(encoding));
    // The mark's two or three bytes are cut off first; with None nothing is cut and the whole
    // input decodes as UTF-8.
    return decoder(bytes.mid(BomBytes(encoding).size()));
}

QByteArray EncodeWithBom(const QString& text, TBomEncoding encoding)
{
    QStringEncoder encoder(ConverterEncoding(encoding));
    return BomBytes(encoding) + QByteArray(encoder(text));
}

// An empty list gives empty bytes; every line gets its CR LF before one conversion of the whole
// text.
QByteArray EncodeCrLfLinesWin1250(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeWin1250(text);
}

namespace {

// Every byte ASCII or one of the Polish letters of Windows-1250.
bool IsAsciiOrPolish(QByteArrayView bytes)
{
    // Built once, on first call, from the 18 Polish letters; any byte at or above 0x80 not among
    // them fails the test.
    static const QByteArray polish = EncodeWin1250(QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"));
    for (const char byte : bytes) {
        if (uchar(byte) >= 0x80 && !polish.contains(byte))
            return false;
    }
    return true;
}

} // namespace

bool IsMultiByteUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const end = p + bytes.size();
    bool multiByte = false;
    while (p < end) {
        // Runs of ASCII, the bulk of a menu, eight bytes at a time.
        if (end - p >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, p, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                p += 8;
                continue;
            }
        }
        const uchar lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The well-formed sequences: the lead byte fixes the length and the range of the
        // second byte (which keeps out overlong forms, surrogates and code points past
        // U+10FFFF); every further byte is 0x80 to 0xBF.
        int length = 0;
        // For example lead 0xE0 raises the second byte's floor to 0xA0, so E0 9F BF, an overlong
        // U+07FF, is refused; lead 0xED caps it at 0x9F, keeping out surrogates.
        uchar secondLow = 0x80;
        uchar secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            // Stray continuation bytes 0x80 to 0xBF, the overlong leads 0xC0 and 0xC1 and leads
            // from 0xF5 up all end up here.
            return false;
        }
        // The length test comes first, so a sequence cut short by the end is refused without
        // reading past the buffer.
        if (end - p < length || p[1] < secondLow || p[1] > secondHigh)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
        multiByte = true;
    }
    // ASCII-only or empty input gives false, which DetectTextEncoding turns into Windows-1250.
    return multiByte;
}

TTextEncoding DetectTextEncoding(const QByteArray& bytes)
{
    switch (DetectBom(bytes)) {
    case TBomEncoding::Utf8:
        return TTextEncoding::Utf8Bom;
    case TBomEncoding::Utf16LE:
        return TTextEncoding::Utf16LE;
    case TBomEncoding::Utf16BE:
        return TTextEncoding::Utf16BE;
    case TBomEncoding::None:
        break;
    }
    if (!IsMultiByteUtf8(bytes))
        return TTextEncoding::Win1250;
    // Polish capitals in Windows-1250 can form well-formed UTF-8 by chance: "GĘŚ" is 0xCA 0x8C,
    // the UTF-8 of U+028C, and "DÓŁ" holds 0xD3 0xA3, that of U+04E3. When the UTF-8 reading
    // holds a character Windows-1250 lacks while the Windows-1250 reading holds nothing but
    // ASCII and Polish letters, the file is a Windows-1250 menu.
    if (!CharsOutsideWin1250(QString::fromUtf8(bytes)).isEmpty() && IsAsciiOrPolish(bytes))
        return TTextEncoding::Win1250;
    return TTextEncoding::Utf8;
}

namespace {

// Maps marked encodings to their mark; Win1250 and Utf8 give None, but DecodeText and EncodeText
// handle those two before calling it.
TBomEncoding MarkOf(TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8Bom:
        return TBomEncoding::Utf8;
    case TTextEncoding::Utf16LE:
        return TBomEncoding::Utf16LE;
    case TTextEncoding::Utf16BE:
        return TBomEncoding::Utf16BE;
    case TTextEncoding::Win1250:
    case TTextEncoding::Utf8:
        break;
    }
    return TBomEncoding::None;
}

} // namespace

QString DecodeText(const QByteArray& bytes, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Win1250:
        return DecodeWin1250(bytes);
    case TTextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TTextEncoding::Utf8Bom:
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        break;
    }
    return DecodeAfterBom(bytes, MarkOf(encoding));
}

QByteArray EncodeText(const QString& text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Win1250:
        return EncodeWin1250(text);
    case TTextEncoding::Utf8:
        return text.toUtf8();
    case TTextEncoding::Utf8Bom:
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        break;
    }
    return EncodeWithBom(text, MarkOf(encoding));
}

QString CharsNotEncodable(QStringView text, TTextEncoding encoding)
{
    // The UTF encodings hold every character, so only Windows-1250 is checked.
    return encoding == TTextEncoding::Win1250 ? CharsOutsideWin1250(text) : QString();
}

QString TextEncodingName(TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Win1250:
        return QStringLiteral("Windows-1250");
    case TTextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TTextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 with BOM");
    case TTextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TTextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    }
    // Reached only by a value outside the enum; gives an empty name.
    return QString();
}
