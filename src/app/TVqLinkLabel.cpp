/*
 * Switches the label between its plain and hot look on enter and leave, and reports a left release
 * inside the label as a click. For its text it picks the confirmation, the hover caption or the
 * caption. Confirm starts a single-shot timer whose timeout clears the confirmation and redraws in
 * whichever look the mouse left.
 */
#include "TVqLinkLabel.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>

TVqLinkLabel::TVqLinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
    , FCaption(caption)
{
    setCursor(Qt::PointingHandCursor);
    FConfirmTimer.setSingleShot(true);
    FConfirmTimer.setInterval(kConfirmMilliseconds);
    // Restoring with FHot keeps the hover look if the mouse is still over the label when the
    // confirmation expires.
    connect(&FConfirmTimer, &QTimer::timeout, this, [this] {
        FConfirmation.clear();
        ShowLook(FHot);
    });
    ShowLook(false);
}

void TVqLinkLabel::SetHoverCaption(const QString& caption)
{
    FHoverCaption = caption;
    updateGeometry();
}

void TVqLinkLabel::Confirm(const QString& text)
{
    FConfirmation = text;
    FConfirmTimer.start();
    ShowLook(FHot);
    updateGeometry();
}

QSize TVqLinkLabel::sizeHint() const
{
    QFont underlined = font();
    underlined.setUnderline(true);
    const QFontMetrics metrics(underlined);
    int width = 0;
    // The width is the widest of the three texts in the underlined font, so changing caption or
    // look never asks the layout for more room. An empty text adds nothing.
    for (const QString& text : { FCaption, FHoverCaption, FConfirmation })
        width = std::max(width, metrics.horizontalAdvance(text));
    const QMargins m = contentsMargins();
    return QSize(width + 2 * margin() + m.left() + m.right() + 1,
        metrics.height() + 2 * margin() + m.top() + m.bottom());
}

void TVqLinkLabel::ShowLook(bool hot)
{
    FHot = hot;
    QFont f = font();
    f.setUnderline(hot);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, hot ? QColor(0, 0, 255) : QColor(0, 0, 0));
    setPalette(pal);
    // A pending confirmation is shown in place of both captions, hot or not.
    if (!FConfirmation.isEmpty())
        setText(FConfirmation);
    else
        setText(hot && !FHoverCaption.isEmpty() ? FHoverCaption : FCaption);
    // Placed by a layout, the label keeps its place; on its own it takes its size.
    if (!parentWidget() || !parentWidget()->layout())
        adjustSize();
}

void TVqLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    ShowLook(true);
}

void TVqLinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    ShowLook(false);
}

void TVqLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
