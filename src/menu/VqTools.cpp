#include "VqTools.h"

#include "Win1250.h"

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
    return TrimTrailingSpaces(TrimLeadingSpaces(text));
}

QString TrimLowChars(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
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
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, text.at(i + 1)));
            out.append(QChar::highSurrogate(upper));
            out.append(QChar::lowSurrogate(upper));
            ++i;
        } else {
            out.append(c.toUpper());
        }
    }
    return out;
}

QString TextBefore(const QString& text, const QString& delimiter)
{
    const qsizetype pos = text.indexOf(delimiter);
    return pos < 0 ? text : text.left(pos);
}

QString TextAfter(const QString& text, const QString& delimiter)
{
    const qsizetype pos = text.indexOf(delimiter);
    return pos < 0 ? text : text.mid(pos + delimiter.size());
}

QString SplitAtDelimiter(QString& text, const QString& delimiter)
{
    const qsizetype pos = text.indexOf(delimiter);
    if (pos < 0) {
        QString field = text;
        text.clear();
        return field;
    }
    QString field = text.left(pos);
    text = text.mid(pos + delimiter.size());
    return field;
}

QString CutField(QString& text, const QString& delimiter)
{
    const QString field = TrimSpaces(SplitAtDelimiter(text, delimiter));
    text = TrimSpaces(text);
    return field;
}

int CountDashes(const QString& text)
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
    QString out;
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
    if (hit < 0 || oldText.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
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
    static_assert(sizeof(from) == 19 && sizeof(to) == 19);

    QByteArray out = win1250;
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
    return DecodeWin1250(TransliteratePolish(EncodeWin1250(text)));
}
