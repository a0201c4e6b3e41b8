#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Dragging with the left button on any of the watched controls moves their window: through
// the window system's interactive move where it offers one, else by following the mouse.
// The move starts once the mouse has left the press point by the drag distance, so that a
// click or double click on the control stays the control's (a window manager that takes over
// the pointer at the press would swallow the second click). Other buttons do nothing.
class TWindowDrag : public QObject
{
    Q_OBJECT

public:
    explicit TWindowDrag(QObject* parent = nullptr);

    void Watch(QWidget* control);
    // Starts the move of control's window; false when the window system refused it and the
    // drag falls back to following the mouse.
    bool Start(QWidget* control, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FManualWindow;
    QPoint FGrabOffset;
    // The control pressed and where, until the mouse moves far enough to start the move.
    QPointer<QWidget> FPressed;
    QPoint FPressPos;
};
