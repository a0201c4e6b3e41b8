#include "TVqLinkLabel.h"

#include <QMouseEvent>

TVqLinkLabel::TVqLinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
    , FCaption(caption)
{
    setCursor(Qt::PointingHandCursor);
    ShowLook(false);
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
    setText(hot && !FHoverCaption.isEmpty() ? FHoverCaption : FCaption);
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
