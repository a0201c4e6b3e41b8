/*
 * Small text helpers for listing lines: blank and control-character trimming, delimiter splitting,
 * dash counting, ASCII-fast upper-casing, single-pass replacement and a byte-level Polish fold
 * through Windows-1250. The view functions (SpacesTrimmed, LowCharsTrimmed) do the scanning. Their
 * QString counterparts return the input itself when nothing is removed, so the result shares its
 * data. SplitAtDelimiter and CutField consume their text argument, so repeated calls walk a line
 * field by field from left to right.
 */
#include "VqTools.h"

#include "Win1250.h"

#include <algorithm>

QString TrimLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString TrimTrailingSpaces(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

QString TrimSpaces(const QString& text)
{
    const QStringView trimmed = SpacesTrimmed(text);
    // Equal sizes mean no blank was cut, so the original string is returned and keeps sharing its
    // buffer instead of being copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView SpacesTrimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QStringView LowCharsTrimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

QString TrimLowChars(QString text)
{
    const QStringView trimmed = LowCharsTrimmed(text);
    if (trimmed.size() == text.size())
        return text;
    // The view starts at text's own data only when no leading character was cut. Then truncating
    // the moved-in string drops the tail in place; otherwise the view is copied.
    if (trimmed.constData() != text.constData())
        return trimmed.toString();
    text.truncate(trimmed.size());
    return text;
}

bool IsLowCharsOnly(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

QString UpperCaseChars(const QString& text)
{
    // A code point and its upper case take the same number of UTF-16 units (a surrogate pair
    // stays a pair), so the result has the text's length and is written in place.
    const qsizetype n = text.size();
    QString out(n, Qt::Uninitialized);
    const QChar* from = text.constData();
    QChar* to = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = from[i];
        if (c.unicode() < 0x80) {
            // ASCII is upper-cased by arithmetic: 'a' (0x61) minus 0x20 gives 'A' (0x41).
            to[i] = c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - 0x20) : c;
        } else if (c.isHighSurrogate() && i + 1 < n && from[i + 1].isLowSurrogate()) {
            // The upper case is taken on the whole code point and written back as a pair, and i
            // skips the low surrogate it consumed.
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, from[i + 1]));
            to[i] = QChar(QChar::highSurrogate(upper));
            to[++i] = QChar(QChar::lowSurrogate(upper));
        } else {
            // A lone surrogate or any other character of the basic plane goes through
            // QChar::toUpper.
            to[i] = c.toUpper();
        }
    }
    return out;
}

qsizetype FindChar(QStringView text, QChar c)
{
    const QChar* const begin = text.data();
    const QChar* const end = begin + text.size();
    const QChar* const at = std::find(begin, end, c);
    return at == end ? -1 : at - begin;
}

namespace {

// Where delimiter first occurs in text, -1 when it does not: a delimiter of one character (the
// common case) is looked for as a character, which is much faster than a search for a string.
qsizetype FindDelimiter(const QString& text, const QString& delimiter)
{
    return delimiter.size() == 1 ? text.indexOf(delimiter.at(0)) : text.indexOf(delimiter);
}

} // namespace

QString TextBefore(const QString& text, const QString& delimiter)
{
    const qsizetype pos = FindDelimiter(text, delimiter);
    // With no delimiter the whole text comes back: TextBefore("ab", "|") gives "ab".
    return pos < 0 ? text : text.left(pos);
}

QString TextAfter(const QString& text, const QString& delimiter)
{
    const qsizetype pos = FindDelimiter(text, delimiter);
    // Also the whole text, not an empty one: TextAfter("a|b", "|") gives "b", but TextAfter("ab",
    // "|") gives "ab".
    return pos < 0 ? text : text.mid(pos + delimiter.size());
}

QString SplitAtDelimiter(QString& text, const QString& delimiter)
{
    const qsizetype pos = FindDelimiter(text, delimiter);
    if (pos < 0) {
        QString field = std::move(text);
        // Assigning an empty string leaves text in a known empty state after the move.
        text = QString();
        return field;
    }
    QString field = text.left(pos);
    text = text.mid(pos + delimiter.size());
    return field;
}

namespace {

// The part of text from begin to end without the blanks at both ends.
QString SpacesTrimmed(const QString& text, qsizetype begin, qsizetype end)
{
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    // Returning text itself when nothing is cut avoids a copy.
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

} // namespace

QString CutField(QString& text, const QString& delimiter)
{
    const qsizetype pos = FindDelimiter(text, delimiter);
    if (pos < 0) {
        QString field = SpacesTrimmed(text, 0, text.size());
        text = QString();
        return field;
    }
    // Example: "  ab | 3 " with "|" gives the field "ab" and leaves "3" in text.
    QString field = SpacesTrimmed(text, 0, pos);
    text = SpacesTrimmed(text, pos + delimiter.size(), text.size());
    return field;
}

int CountDashes(QStringView text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == u'-')
        ++n;
    return n;
}

QString StripDashes(const QString& text)
{
    return text.mid(CountDashes(text));
}

QString ReplaceAllChars(const QString& text, QChar oldChar, const QString& newText)
{
    // One left-to-right pass gives the same result as searching again from the start
    // after each replacement, because the new character differs from the old one.
    if (!text.contains(oldChar))
        return text;
    // A one-character replacement keeps the length, so it is written into a copy in place.
    // Otherwise the text is rebuilt, and an empty newText deletes each oldChar.
    if (newText.size() == 1) {
        QString out = text;
        for (QChar& c : out) {
            if (c == oldChar)
                c = newText.at(0);
        }
        return out;
    }
    QString out;
    // Only a size hint: a longer newText makes out grow beyond it.
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == oldChar)
            out.append(newText);
        else
            out.append(c);
    }
    return out;
}

QString ReplaceAllText(const QString& text, QStringView oldText, QStringView newText)
{
    qsizetype hit = text.indexOf(oldText);
    // An empty oldText would match at every position without advancing, so the text is returned
    // unchanged.
    if (hit < 0 || oldText.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    // Each search resumes after the previous hit, so hits never overlap. Example: "aXbXc" with "X"
    // to "--" gives "a--b--c".
    for (; hit >= 0; hit = text.indexOf(oldText, from)) {
        out.append(QStringView(text).mid(from, hit - from));
        out.append(newText);
        from = hit + oldText.size();
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QByteArray TransliteratePolish(const QByteArray& win1250)
{
    static const char from[]
        = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F\xB9\xE6\xEA\xB3\xF1\xF3\x9C\xBF\x9F";
    static const char to[] = "ACELNOSZZacelnoszz";
    // Each array holds 18 bytes plus its terminating NUL, so k below 18 stays inside both and
    // pairs from[k] with to[k].
    static_assert(sizeof(from) == 19 && sizeof(to) == 19);

    QByteArray out = win1250;
    // Each byte found in from is replaced by the byte at the same position in to; every other byte
    // passes unchanged.
    for (char& byte : out) {
        for (int k = 0; k < 18; ++k) {
            if (byte == from[k]) {
                byte = to[k];
                break;
            }
        }
    }
    return out;
}

QString TransliteratePolishText(const QString& text)
{
    // Characters the code page cannot hold are already '?' after encoding, so the result keeps
    // only what Windows-1250 represents, with the listed letters folded.
    return DecodeWin1250(TransliteratePolish(EncodeWin1250(text)));
}
