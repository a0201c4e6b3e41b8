#include "TAnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

TAnchorLayout::TAnchorLayout(QWidget* parent, const QSize& designSize)
    : QLayout(parent)
    , FDesignSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
}

TAnchorLayout::~TAnchorLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TAnchorLayout::AddWidget(QWidget* widget, const QRect& designRect, int anchors)
{
    addChildWidget(widget);
    FEntries.append({ new QWidgetItem(widget), designRect, anchors });
    invalidate();
}

void TAnchorLayout::SetDesignRect(QWidget* widget, const QRect& designRect)
{
    for (TEntry& e : FEntries) {
        if (e.item->widget() == widget)
            e.designRect = designRect;
    }
    invalidate();
}

void TAnchorLayout::addItem(QLayoutItem* item)
{
    FEntries.append({ item, QRect(QPoint(0, 0), item->sizeHint()), kTopLeft });
}

QLayoutItem* TAnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < FEntries.size() ? FEntries.at(index).item : nullptr;
}

QLayoutItem* TAnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= FEntries.size())
        return nullptr;
    return FEntries.takeAt(index).item;
}

int TAnchorLayout::count() const
{
    return int(FEntries.size());
}

QSize TAnchorLayout::sizeHint() const
{
    return FDesignSize;
}

QSize TAnchorLayout::minimumSize() const
{
    return QSize(0, 0);
}

void TAnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int dw = rect.width() - FDesignSize.width();
    const int dh = rect.height() - FDesignSize.height();
    for (const TEntry& e : FEntries) {
        QRect r = e.designRect;
        if (e.anchors & kAutoSize) {
            const QSize hint = e.item->sizeHint();
            const int w = std::max(hint.width(), r.width());
            if (e.anchors & kRightJustify)
                r.setLeft(r.right() + 1 - w);
            else
                r.setWidth(w);
        }
        if ((e.anchors & kLeft) && (e.anchors & kRight))
            r.setWidth(std::max(0, r.width() + dw));
        else if (e.anchors & kRight)
            r.translate(dw, 0);
        if ((e.anchors & kTop) && (e.anchors & kBottom))
            r.setHeight(std::max(0, r.height() + dh));
        else if (e.anchors & kBottom)
            r.translate(0, dh);
        e.item->setGeometry(r.translated(rect.topLeft()));
    }
}
