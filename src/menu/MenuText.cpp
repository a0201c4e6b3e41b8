#include "MenuText.h"

QString EditorPlainText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0x00A0:
            c = u' ';
            break;
        case 0x2028:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1:
            c = u'\n';
            break;
        default:
            break;
        }
    }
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
