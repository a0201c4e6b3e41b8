#include "TWindowDrag.h"

#include <QMouseEvent>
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
    if (w->isMaximized())
        return true; // a maximised window stays where it is
    QWindow* handle = w->windowHandle();
    if (handle && handle->startSystemMove())
        return true;
    FManualWindow = w;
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
        if (e->button() == Qt::LeftButton)
            Start(control, e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (FManualWindow && (e->buttons() & Qt::LeftButton))
            FManualWindow->move(e->globalPosition().toPoint() - FGrabOffset);
        break;
    }
    case QEvent::MouseButtonRelease:
        FManualWindow = nullptr;
        break;
    default:
        break;
    }
    return false;
}
