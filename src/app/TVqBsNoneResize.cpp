/*
 * Lets the user resize a borderless window from this widget. Near the widget's own edges it shows
 * resize cursors, and a press starts a resize of the whole window. The window system is asked
 * first; otherwise the window's geometry follows the mouse until release. It paints a triangular
 * grip in the bottom-right corner and optional small grips on the right, left and top. With the
 * see-through strip on, it masks the top-level window down to the grips and its visible child
 * widgets. Event filters on the window and the children keep that mask current, and a maximised or
 * full-screen window gets neither resizing nor a mask.
 */
#include "TVqBsNoneResize.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWindow>

#include <algorithm>

TVqBsNoneResize::TVqBsNoneResize(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // With the see-through strip on, the mask cuts away every part of this background that is not
    // under a grip or a child.
    pal.setColor(QPalette::Window, QColor(255, 0, 255));
    setPalette(pal);
    // The filter on the window follows its resizes, shows, hides and state changes. With no
    // parent, window() is this widget itself, so event() installs the filter once it is given one.
    if (parent)
        window()->installEventFilter(this);
}

void TVqBsNoneResize::SetSizeGrip(bool value)
{
    if (FSizeGrip == value)
        return;
    FSizeGrip = value;
    update();
    // Size and visibility of the grips change the grip region, so the mask follows. The colour
    // setters only repaint.
    UpdateWindowShape();
}

void TVqBsNoneResize::SetSizeGripSize(int value)
{
    if (FSizeGripSize == value)
        return;
    // For example, 1 becomes 3 and 500 becomes 100.
    FSizeGripSize = std::clamp(value, 3, 100);
    update();
    UpdateWindowShape();
}

void TVqBsNoneResize::SetSizeGripColor(const QColor& value)
{
    if (FSizeGripColor == value)
        return;
    FSizeGripColor = value;
    update();
}

void TVqBsNoneResize::SetSizeGripBorderColor(const QColor& value)
{
    if (FSizeGripBorderColor == value)
        return;
    FSizeGripBorderColor = value;
    update();
}

void TVqBsNoneResize::SetSizeGripR(bool value)
{
    if (FSizeGripR == value)
        return;
    FSizeGripR = value;
    update();
    UpdateWindowShape();
}

void TVqBsNoneResize::SetSizeGripL(bool value)
{
    if (FSizeGripL == value)
        return;
    FSizeGripL = value;
    update();
    UpdateWindowShape();
}

void TVqBsNoneResize::SetSizeGripT(bool value)
{
    if (FSizeGripT == value)
        return;
    FSizeGripT = value;
    update();
    UpdateWindowShape();
}

void TVqBsNoneResize::SetSeeThroughStrip(bool value)
{
    // There is no equality check, so each call works the mask out again.
    FSeeThroughStrip = value;
    UpdateWindowShape();
}

bool TVqBsNoneResize::WindowMissingOrMaximised() const
{
    const QWidget* w = window();
    // When this widget is its own window, resizing it from inside is not attempted.
    return !w || w == this || w->isMaximized() || w->isFullScreen();
}

int TVqBsNoneResize::HitTest(const QPoint& pos)
{
    // The flag is reset on each call and stays 0 while the window is maximised or missing.
    FBorderResizeFlag = 0;
    if (WindowMissingOrMaximised()) {
        setCursor(Qt::ArrowCursor);
        return FBorderResizeFlag;
    }
    // Left is tested before right and bottom before top, so in a widget narrower than two bands a
    // point in both bands counts as left.
    if (pos.x() < kResizeBand)
        FBorderResizeFlag |= kLeft;
    else if (pos.x() >= width() - kResizeBand)
        FBorderResizeFlag |= kRight;
    if (pos.y() >= height() - kResizeBand)
        FBorderResizeFlag |= kBottom;
    else if (pos.y() < kResizeBand)
        FBorderResizeFlag |= kTop;
    // A top corner combines kTop with kLeft or kRight, which CursorFor maps to the arrow.
    setCursor(CursorFor(FBorderResizeFlag));
    return FBorderResizeFlag;
}

Qt::CursorShape TVqBsNoneResize::CursorFor(int flag)
{
    switch (flag) {
    case kLeft:
    case kRight:
        return Qt::SizeHorCursor;
    case kBottom:
    case kTop:
        return Qt::SizeVerCursor;
    // The bottom-left corner takes the rising diagonal and the bottom-right the falling one.
    case kLeft | kBottom:
        return Qt::SizeBDiagCursor;
    case kRight | kBottom:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

Qt::Edges TVqBsNoneResize::ResizeEdges(int flag)
{
    // The two top corners start no resize: the frame has no grip there.
    switch (flag) {
    case kLeft:
        return Qt::LeftEdge;
    case kRight:
        return Qt::RightEdge;
    case kBottom:
        return Qt::BottomEdge;
    case kTop:
        return Qt::TopEdge;
    case kLeft | kBottom:
        return Qt::LeftEdge | Qt::BottomEdge;
    case kRight | kBottom:
        return Qt::RightEdge | Qt::BottomEdge;
    default:
        return {};
    }
}

void TVqBsNoneResize::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // While a manual resize runs, moves drive the geometry rather than the cursor.
    if (FManualEdges) {
        ManualResize(event->globalPosition().toPoint());
        return;
    }
    if (!WindowMissingOrMaximised())
        HitTest(event->position().toPoint());
}

void TVqBsNoneResize::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (WindowMissingOrMaximised())
        return;
    // A press with no move before it has no flag yet.
    if (FBorderResizeFlag == 0)
        HitTest(event->position().toPoint());
    const Qt::Edges edges = ResizeEdges(FBorderResizeFlag);
    if (!edges) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    QWindow* handle = window()->windowHandle();
    // startSystemResize returns false where the window system cannot resize interactively.
    if (handle && handle->startSystemResize(edges))
        return;
    // No interactive resize from the window system: follow the mouse ourselves.
    FManualEdges = edges;
    // The start point and geometry are kept, so each move is measured from the press and errors do
    // not add up.
    FManualStart = event->globalPosition().toPoint();
    FManualGeometry = window()->geometry();
    // The signal goes out although the manual resize follows.
    emit ResizeRefused(edges);
}

void TVqBsNoneResize::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Releasing any button ends the manual resize.
    FManualEdges = {};
}

void TVqBsNoneResize::ManualResize(const QPoint& globalPos)
{
    QWidget* w = window();
    // For example, dragging the left edge from x=500 to 450 on a window spanning 400..799 with
    // widths 200..1000 gives d.x=-50. The new left is clamp(350, -200, 600) = 350, so the right
    // edge stays put and the width grows to 450.
    const QPoint d = globalPos - FManualStart;
    QRect g = FManualGeometry;
    const QSize minSize = w->minimumSize();
    const QSize maxSize = w->maximumSize();
    if (FManualEdges & Qt::LeftEdge)
        g.setLeft(std::clamp(
            g.left() + d.x(), g.right() + 1 - maxSize.width(), g.right() + 1 - minSize.width()));
    if (FManualEdges & Qt::RightEdge)
        g.setWidth(std::clamp(g.width() + d.x(), minSize.width(), maxSize.width()));
    if (FManualEdges & Qt::TopEdge)
        g.setTop(std::clamp(
            g.top() + d.y(), g.bottom() + 1 - maxSize.height(), g.bottom() + 1 - minSize.height()));
    if (FManualEdges & Qt::BottomEdge)
        g.setHeight(std::clamp(g.height() + d.y(), minSize.height(), maxSize.height()));
    w->setGeometry(g);
}

void TVqBsNoneResize::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Clearing the flag makes the next press test its position again.
    FBorderResizeFlag = 0;
    setCursor(Qt::ArrowCursor);
}

namespace {

// A rectangle given by its edges as the grips are laid out: the right and bottom edges are
// not part of it, so a grip of size S covers S pixels.
QRect EdgeRect(int left, int top, int right, int bottom)
{
    // For example, EdgeRect(0, 0, 3, 3) covers a 3x3 square.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QPolygon TVqBsNoneResize::CornerGrip() const
{
    const int w = width();
    const int h = height();
    const int s = FSizeGripSize;
    // A right triangle in the bottom-right corner with both legs s pixels long.
    return QPolygon({ QPoint(w, h), QPoint(w - s, h), QPoint(w, h - s) });
}

QList<QRect> TVqBsNoneResize::EdgeGrips() const
{
    const int w = width();
    const int h = height();
    const int s = FSizeGripSize;
    QList<QRect> grips;
    if (FSizeGripR)
        grips.append(EdgeRect(w - s, h / 2 - s / 2, w, h / 2 + s / 2));
    if (FSizeGripL)
        grips.append(EdgeRect(0, h / 2 - s / 2, s, h / 2 + s / 2));
    if (FSizeGripT)
        grips.append(EdgeRect(w / 2 - s / 2, 0, w / 2 + s / 2, s));
    return grips;
}

QRegion TVqBsNoneResize::GripRegion() const
{
    QRegion region;
    // With the grips off, the window shape holds only the children.
    if (!FSizeGrip)
        return region;
    region += QRegion(CornerGrip());
    for (const QRect& grip : EdgeGrips())
        region += grip;
    return region;
}

void TVqBsNoneResize::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!FSizeGrip)
        return;
    QPainter painter(this);
    painter.setPen(QPen(FSizeGripBorderColor, 1));
    painter.setBrush(FSizeGripColor);
    // The corner is outlined with the border colour. The edge grips are only filled.
    painter.drawPolygon(CornerGrip());
    for (const QRect& grip : EdgeGrips())
        painter.fillRect(grip, FSizeGripColor);
}

QRegion TVqBsNoneResize::WindowShape() const
{
    // The full rectangle stands for no masking.
    if (!FSeeThroughStrip || WindowMissingOrMaximised())
        return QRegion(rect());
    QRegion region = GripRegion();
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Child windows and hidden children are left out. The geometry is in this widget's
        // coordinates, as the grips are.
        if (widget && !widget->isWindow() && widget->isVisibleTo(this))
            region += widget->geometry();
    }
    // The region is clipped to the widget's own rectangle.
    return region & rect();
}

namespace {

// Platforms without windows of their own (offscreen, minimal) have no window masks.
bool PlatformHasMasks()
{
    // Masks are skipped on the offscreen and minimal platforms.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void TVqBsNoneResize::UpdateWindowShape()
{
    QWidget* w = window();
    if (!w || w == this || !PlatformHasMasks())
        return;
    // The mask is cleared only when there is one, so repeated events do nothing.
    if (!FSeeThroughStrip || WindowMissingOrMaximised()) {
        if (!w->mask().isEmpty())
            w->clearMask();
        return;
    }
    // The mask is in window coordinates. A widget at (10, 20) inside the window shifts the shape
    // by (10, 20).
    const QRegion shape = WindowShape().translated(mapTo(w, QPoint(0, 0)));
    // The compare keeps an unchanged shape from being set again on every event.
    if (w->mask() != shape)
        w->setMask(shape);
}

void TVqBsNoneResize::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateWindowShape();
}

void TVqBsNoneResize::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // Children added later get the filter, so their shows, hides, moves and resizes reshape the
    // mask.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool TVqBsNoneResize::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // A move of the window itself leaves the mask, which is relative to the window, as it is.
        // A child's move, and every resize, show and hide, changes it.
        if (watched != window() || event->type() != QEvent::Move)
            UpdateWindowShape();
        break;
    case QEvent::WindowStateChange:
        UpdateWindowShape();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TVqBsNoneResize::event(QEvent* event)
{
    // A new parent can mean a new top-level window, which needs the filter.
    if (event->type() == QEvent::ParentChange && window() != this)
        window()->installEventFilter(this);
    return QWidget::event(event);
}
