#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Pressing the left button on any of the watched controls drags their window: through the
// window system's interactive move where it offers one, else by following the mouse.
// Other buttons do nothing.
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
};
