/*
 * This is an event filter that tracks a left press on each watched control. Once the mouse has
 * moved the style's drag distance, it asks the window system to move the window. When that is
 * refused, each later move with the left button places the window at the mouse minus the grab
 * offset. A release ends both states.
 */
#include "TWindowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

TWindowDrag::TWindowDrag(QObject* parent)
    : QObject(parent)
{ }

void TWindowDrag::Watch(QWidget* control)
{
    control->installEventFilter(this);
}

bool TWindowDrag::Start(QWidget* control, const QPoint& globalPos)
{
    QWidget* w = control->window();
    // Returning true keeps the filter from falling back to following the mouse.
    if (w->isMaximized())
        return true; // a maximised window stays where it is
    QWindow* handle = w->windowHandle();
    if (handle && handle->startSystemMove())
        return true;
    FManualWindow = w;
    // This is the offset from the window's top-left to the press point, so that the same spot of
    // the window stays under the mouse. It is taken from the press, not from the current position.
    FGrabOffset = globalPos - w->pos();
    return false;
}

bool TWindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            FPressed = control;
            FPressPos = e->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton))
            break;
        const QPoint global = e->globalPosition().toPoint();
        if (FPressed == control
            && (global - FPressPos).manhattanLength()
                >= QGuiApplication::styleHints()->startDragDistance()) {
            // Cleared so the move is started only once per press.
            FPressed = nullptr;
            if (Start(control, FPressPos))
                break;
        }
        // On the manual fallback this same event already moves the window.
        if (FManualWindow)
            FManualWindow->move(global - FGrabOffset);
        break;
    }
    case QEvent::MouseButtonRelease:
        FPressed = nullptr;
        FManualWindow = nullptr;
        break;
    default:
        break;
    }
    // The event is never consumed, so the control still sees its presses and clicks.
    return false;
}
