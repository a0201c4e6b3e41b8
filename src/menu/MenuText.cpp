#include "MenuText.h"

#include <algorithm>

namespace {

// A character as the menu editor holds it.
QChar EditorChar(QChar c)
{
    switch (c.unicode()) {
    case 0x00A0:
        return u' ';
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return u'\n';
    default:
        return c;
    }
}

} // namespace

QString EditorPlainText(const QString& text)
{
    // Most texts hold none of those characters: they are kept as they are, without a copy.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return EditorChar(c) == c; }))
        return text;
    QString out = text;
    for (QChar& c : out)
        c = EditorChar(c);
    return out;
}

QList<QStringView> EditorLineViews(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // One allocation for the list: a line has about 20 characters.
    lines.reserve(n / 16 + 1);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

QStringList SplitEditorLines(const QString& text)
{
    const QList<QStringView> views = EditorLineViews(text);
    QStringList lines;
    lines.reserve(views.size());
    for (QStringView line : views)
        lines.append(line.toString());
    return lines;
}

QString JoinCrLf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}
