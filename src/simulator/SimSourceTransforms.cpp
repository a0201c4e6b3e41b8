/*
 * Rewrites a stored source line by line and pulls one block out of a header. CharacterDisplayForm
 * splits on '\n', takes off a trailing '\r' before matching and puts it back afterwards, and gives
 * each line at most one change: a graphic call is blanked, otherwise a commented LCD call or
 * include is uncommented. A blanked line stays in place, so the line count does not change.
 */
#include "SimSourceTransforms.h"

#include <QList>
#include <QRegularExpression>

QByteArray CharacterDisplayForm(const QByteArray& source)
{
    // Latin-1 maps every byte to one character and back, so Windows-1250 text survives.
    static const QRegularExpression lcdComment(QStringLiteral("^(\\s*)//\\s*(lcd_\\w+\\s*\\(.*)$"));
    static const QRegularExpression lcdInclude(
        QStringLiteral("^(\\s*)//\\s*(#include\\s+\"(\\.\\./)?VU_ZIZ/vu_ziz44780\\.h\".*)$"));
    static const QRegularExpression graphicCall(QStringLiteral("^\\s*rz_\\w+\\s*\\("));

    QList<QByteArray> lines = source.split('\n');
    for (QByteArray& line : lines) {
        const bool cr = line.endsWith('\r');
        QString text = QString::fromLatin1(cr ? line.chopped(1) : line);
        if (graphicCall.match(text).hasMatch()) {
            text.clear();
        } else if (const auto m = lcdComment.match(text); m.hasMatch()) {
            text = m.captured(1) + m.captured(2);
        } else if (const auto m = lcdInclude.match(text); m.hasMatch()) {
            text = m.captured(1) + m.captured(2);
        }
        line = text.toLatin1();
        if (cr)
            line += '\r';
    }
    return lines.join('\n');
}

QStringList CallbackIdEnum(const QStringList& header)
{
    // indexOf compares whole lines, so the line must be exactly "enum { ", with no trailing text.
    const qsizetype start = header.indexOf(QStringLiteral("enum { "));
    if (start < 0)
        return {};
    // Example: {"x", "enum { ", "A,", "};"} gives start 1 and stops at i 3, so mid(1, 3) returns
    // the last three lines.
    for (qsizetype i = start + 1; i < header.size(); ++i) {
        if (header.at(i).startsWith(QStringLiteral("};")))
            return header.mid(start, i - start + 1);
    }
    return {};
}
