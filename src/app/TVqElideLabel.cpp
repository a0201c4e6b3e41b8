/*
 * Paints the text cut at the right with an ellipsis to fit the contents rectangle, and asks
 * layouts only for room to show four zeros and an ellipsis.
 */
#include "TVqElideLabel.h"

#include <QPainter>
#include <QStyle>

QSize TVqElideLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(QStringLiteral("0000\u2026")), metrics.height());
}

bool TVqElideLabel::IsElided() const
{
    // Compares the whole text's width with the contents width, the same room paintEvent elides to.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void TVqElideLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(
        &painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
