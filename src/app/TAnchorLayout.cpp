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

QRect TAnchorLayout::AutoSized(const TEntry& e)
{
    QRect r = e.designRect;
    if (e.anchors & kAutoSize) {
        const int w = std::max(e.item->sizeHint().width(), r.width());
        if (e.anchors & kRightJustify)
            r.setLeft(r.right() + 1 - w);
        else
            r.setWidth(w);
    }
    return r;
}

int TAnchorLayout::MinimumExtent(Qt::Orientation o) const
{
    // The smallest container in which every control keeps at least its minimum size, stays
    // inside, and keeps a gap to every control it does not overlap as designed. Controls
    // anchored at the near edge stay put, controls anchored at both edges shrink with the
    // container, controls anchored at the far edge only move towards the near ones.
    const bool horizontal = o == Qt::Horizontal;
    const int nearAnchor = horizontal ? kLeft : kTop;
    const int farAnchor = horizontal ? kRight : kBottom;
    const int design = horizontal ? FDesignSize.width() : FDesignSize.height();
    const auto start = [horizontal](const QRect& r) { return horizontal ? r.left() : r.top(); };
    const auto end = [horizontal](const QRect& r) { return horizontal ? r.right() : r.bottom(); };
    const auto across = [horizontal](const QRect& a, const QRect& b) {
        return horizontal ? a.top() <= b.bottom() && b.top() <= a.bottom()
                          : a.left() <= b.right() && b.left() <= a.right();
    };
    int needed = 0;
    for (const TEntry& e : FEntries) {
        if (e.item->isEmpty())
            continue;
        const QRect r = AutoSized(e);
        const bool nearEdge = e.anchors & nearAnchor;
        const bool farEdge = e.anchors & farAnchor;
        if (nearEdge && farEdge) {
            const QSize min = e.item->minimumSize();
            const int minExtent = horizontal ? min.width() : min.height();
            const int extent = horizontal ? r.width() : r.height();
            needed = std::max(needed, design - std::max(0, extent - minExtent));
        } else if (!farEdge) {
            // Fixed at the near edge: it gives up width down to its minimum (see setGeometry).
            const QSize min = e.item->minimumSize();
            const int minExtent = horizontal ? min.width() : min.height();
            needed = std::max(needed, std::min(end(r) + 1, start(r) + minExtent));
        } else {
            // Moving towards the near edge: stop before the fixed controls beside it.
            needed = std::max(needed, design - start(r));
            for (const TEntry& other : FEntries) {
                const QRect o2 = AutoSized(other);
                if (&other == &e || other.item->isEmpty() || (other.anchors & farAnchor)
                    || !across(r, o2) || end(o2) >= start(r))
                    continue;
                needed = std::max(needed, design - (start(r) - end(o2) - 1 - kMinimumGap));
            }
        }
    }
    return needed;
}

QSize TAnchorLayout::minimumSize() const
{
    // The designed rectangles already include the container's margins.
    return QSize(MinimumExtent(Qt::Horizontal), MinimumExtent(Qt::Vertical));
}

void TAnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int dw = rect.width() - FDesignSize.width();
    const int dh = rect.height() - FDesignSize.height();
    for (const TEntry& e : FEntries) {
        QRect r = AutoSized(e);
        const QSize min = e.item->minimumSize();
        if ((e.anchors & kLeft) && (e.anchors & kRight))
            r.setWidth(std::max(0, r.width() + dw));
        else if (e.anchors & kRight)
            r.translate(dw, 0);
        else if (r.right() >= rect.width()) // cut by the edge: narrower, as far as it may
            r.setWidth(std::max(min.width(), rect.width() - r.left()));
        if ((e.anchors & kTop) && (e.anchors & kBottom))
            r.setHeight(std::max(0, r.height() + dh));
        else if (e.anchors & kBottom)
            r.translate(0, dh);
        else if (r.bottom() >= rect.height())
            r.setHeight(std::max(min.height(), rect.height() - r.top()));
        e.item->setGeometry(r.translated(rect.topLeft()));
    }
}
