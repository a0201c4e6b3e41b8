#include "OutlineChange.h"

#include <QList>

namespace {

struct TLineSpan
{
    qsizetype start;
    qsizetype end; // where the line's text ends, its break excluded
};

// The lines as the editor splits them: at CR LF, CR or LF, no empty line after a final break.
QList<TLineSpan> LineSpans(const QString& text, QString& lineBreak)
{
    QList<TLineSpan> spans;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        spans.append({ start, i });
        const bool crLf = c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n';
        if (lineBreak.isEmpty())
            lineBreak = crLf ? QStringLiteral("\r\n") : QString(c);
        if (crLf)
            ++i;
        start = i + 1;
    }
    if (start < n)
        spans.append({ start, n });
    if (lineBreak.isEmpty())
        lineBreak = QStringLiteral("\r\n");
    return spans;
}

} // namespace

QString ApplyOutlineChange(const QString& text, const TOutlineChange& change)
{
    if (!change.ok || change.IsEmpty())
        return text;
    QString lineBreak;
    const QList<TLineSpan> spans = LineSpans(text, lineBreak);
    const qsizetype count = spans.size();
    const qsizetype first = qBound(qsizetype(0), qsizetype(change.startLine), count);
    const qsizetype last = qBound(first, first + change.removedLines, count);
    const bool openEnd = count == 0 || spans.last().end == text.size();

    qsizetype from = first < count ? spans.at(first).start : text.size();
    const qsizetype to = last < count ? spans.at(last).start : text.size();
    QString inserted;
    for (const QString& line : change.insertedLines)
        inserted += line + lineBreak;
    if (to == text.size() && openEnd) {
        // The replaced lines run to a last line without a break: the new last line has none.
        if (!inserted.isEmpty() && first == count && count > 0)
            inserted = lineBreak + inserted; // appending after that line
        if (!inserted.isEmpty())
            inserted.chop(lineBreak.size());
        else if (first > 0)
            from = spans.at(first - 1).end; // its break goes with the lines removed
    }
    QString out = text;
    out.replace(from, to - from, inserted);
    return out;
}
