/*
 * Rewrites the asterisk-defaults define in a header's raw bytes, and finds text after a byte-order
 * mark that would not decode. SetAsteriskDefaultsLine first asks UndecodableAfterBom whether a
 * marked file decodes whole, and refuses before changing anything when it does not. It then
 * decodes the text, replaces the first line that holds the word, and joins all lines with CR LF.
 * Last, it encodes the result back with the same mark, or as Latin-1 when the file has none.
 */
#include "AsteriskDefaultsLine.h"

#include "menu/MenuText.h"

namespace {

const QString kAsteriskWord = QStringLiteral("USE_ASTERISK_DEFAULTS");

} // namespace

bool SetAsteriskDefaultsLine(const QByteArray& fileBytes, bool useAsteriskDefaults,
    QByteArray* rewritten, QString* undecodable)
{
    // Without a byte-order mark every byte maps to one character and back (Latin-1), so the
    // bytes of any 8-bit or UTF-8 text survive untouched. With a mark the text must decode
    // whole: what cannot be decoded would not come back as it was.
    const TBomEncoding encoding = DetectBom(fileBytes);
    // A marked file is checked before it is decoded, so a file that would lose bytes is never
    // rewritten; rewritten is not written on any false return.
    if (encoding != TBomEncoding::None) {
        const QString problem = UndecodableAfterBom(fileBytes, encoding);
        if (!problem.isEmpty()) {
            if (undecodable)
                *undecodable = problem;
            return false;
        }
    }
    const QString text = encoding == TBomEncoding::None ? QString::fromLatin1(fileBytes)
                                                        : DecodeAfterBom(fileBytes, encoding);
    QStringList lines = SplitEditorLines(text);
    qsizetype index = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The match is a plain substring test, so the first line that holds the word anywhere is
        // replaced, whether it is a define, a comment or a longer name.
        if (lines.at(i).contains(kAsteriskWord)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;

    // With true the line becomes "#define USE_ASTERISK_DEFAULTS", two tabs and 1; whatever the
    // line held before is dropped.
    lines[index] = QStringLiteral("#define ") + kAsteriskWord + QStringLiteral("\t\t")
        + (useAsteriskDefaults ? u'1' : u'0');
    QString out;
    // Every line, the last one included, is followed by CR LF, whatever line endings the file had.
    for (const QString& line : lines) {
        out += line;
        out += QStringLiteral("\r\n");
    }
    *rewritten = encoding == TBomEncoding::None ? out.toLatin1() : EncodeWithBom(out, encoding);
    return true;
}

QString UndecodableAfterBom(const QByteArray& fileBytes, TBomEncoding encoding)
{
    if (encoding == TBomEncoding::None)
        return QString();
    const bool utf8 = encoding == TBomEncoding::Utf8;
    const qsizetype start = utf8 ? 3 : 2;
    int line = 1;
    if (!utf8) {
        const bool little = encoding == TBomEncoding::Utf16LE;
        // Units are read two bytes at a time in the mark's byte order. line counts the newline
        // units seen so far, the current one included, so the line in a report starts at 1.
        for (qsizetype i = start; i + 1 < fileBytes.size(); i += 2) {
            const char16_t unit = little
                ? char16_t(uchar(fileBytes.at(i)) | uchar(fileBytes.at(i + 1)) << 8)
                : char16_t(uchar(fileBytes.at(i)) << 8 | uchar(fileBytes.at(i + 1)));
            if (unit == u'\n')
                ++line;
            const bool high = unit >= 0xD800 && unit < 0xDC00;
            const bool low = unit >= 0xDC00 && unit < 0xE000;
            bool pairEnds = false;
            // A high surrogate passes only when the next unit is a low one, and i then skips that
            // low unit. So a low unit met at the top of the loop never has a high unit before it.
            if (high && i + 3 < fileBytes.size()) {
                const char16_t next = little
                    ? char16_t(uchar(fileBytes.at(i + 2)) | uchar(fileBytes.at(i + 3)) << 8)
                    : char16_t(uchar(fileBytes.at(i + 2)) << 8 | uchar(fileBytes.at(i + 3)));
                pairEnds = next >= 0xDC00 && next < 0xE000;
            }
            if (low || (high && !pairEnds))
                return QStringLiteral("line %1 holds half of a UTF-16 character pair").arg(line);
            if (high)
                i += 2;
        }
        // Past the two-byte mark, the bytes must pair up; an odd count leaves one byte that cannot
        // form a unit.
        if ((fileBytes.size() - start) % 2 != 0)
            return QStringLiteral("the file ends in a single byte, half of a UTF-16 character "
                                  "(line %1)")
                .arg(line);
        return QString();
    }
    // UTF-8: every lead byte followed by the continuation bytes it announces, no overlong
    // forms, no surrogates, nothing beyond U+10FFFF.
    for (qsizetype i = start; i < fileBytes.size();) {
        const uchar c = uchar(fileBytes.at(i));
        if (c == '\n')
            ++line;
        int length = 0;
        uint lowest = 0;
        uint value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            lowest = 0x80;
            value = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            lowest = 0x800;
            value = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            lowest = 0x10000;
            value = c & 0x07;
        }
        // Bytes 0x80 to 0xC1 and 0xF5 and above match no lead range, so length stays 0 and the
        // byte fails here. A sequence cut off by the end of the file fails too.
        bool valid = length > 0 && i + length <= fileBytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const uchar next = uchar(fileBytes.at(i + k));
            valid = (next & 0xC0) == 0x80;
            value = value << 6 | (next & 0x3F);
        }
        // For example, E2 82 AC builds 0x02, then 0x82, then 0x20AC, which is at least 0x800 and
        // passes. E0 80 80 builds 0, below 0x800, and is rejected as overlong.
        valid
            = valid && value >= lowest && value <= 0x10FFFF && !(value >= 0xD800 && value < 0xE000);
        if (!valid)
            return QStringLiteral("line %1 holds bytes that are not UTF-8 (byte 0x%2), though the "
                                  "file starts with a UTF-8 byte-order mark")
                .arg(line)
                .arg(uint(c), 2, 16, QLatin1Char('0'));
        i += length;
    }
    return QString();
}
