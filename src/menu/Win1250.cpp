#include "Win1250.h"

#include <QSet>

#include <array>

namespace {

// The characters of the bytes 0x80 to 0xFF; below 0x80 a byte is its ASCII character. The five
// bytes the code page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 control
// character of the same number, so that every byte survives a round trip.
// clang-format off
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

// Byte for every UTF-16 code unit; 0 marks "not in the code page".
const std::array<char, 0x10000>& EncodeTable()
{
    static const std::array<char, 0x10000> table = [] {
        std::array<char, 0x10000> t {};
        for (int b = 1; b < 0x80; ++b)
            t[std::size_t(b)] = char(b);
        for (int b = 0x80; b < 0x100; ++b)
            t[kHighHalf[b - 0x80]] = char(b);
        return t;
    }();
    return table;
}

} // namespace

qsizetype EncodeWin1250(char* to, QStringView text)
{
    const char* const table = EncodeTable().data();
    char* const start = to;
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from < end) {
        const char16_t c = *from++;
        if (c < 0x80) {
            *to++ = char(c);
            continue;
        }
        const char byte = table[c];
        *to++ = byte != '\0' ? byte : '?';
        // A surrogate pair is one character: it becomes one '?'.
        if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from))
            ++from;
    }
    return to - start;
}

void AppendWin1250(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    out.resize(start + EncodeWin1250(out.data() + start, text));
}

QByteArray EncodeWin1250(const QString& text)
{
    QByteArray out;
    AppendWin1250(out, text);
    return out;
}

char16_t Win1250Char(uchar byte)
{
    return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

QString CharsOutsideWin1250(QStringView text)
{
    const char* const table = EncodeTable().data();
    QString outside;
    QSet<char32_t> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || table[c] != '\0')
            continue;
        const bool pair
            = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text[i + 1].unicode()) : c;
        if (!seen.contains(code)) {
            seen.insert(code);
            outside += text.mid(i, pair ? 2 : 1);
        }
        if (pair)
            ++i;
    }
    return outside;
}

QString DecodeWin1250(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *to++ = Win1250Char(uchar(byte));
    return text;
}

QString RoundTripWin1250(const QString& text)
{
    return DecodeWin1250(EncodeWin1250(text));
}
