/*
 * Draws the simulator's frame at an integer zoom, centred inside a bezel, and turns keys, wheel
 * turns and left clicks into KeyInput signals. SetFrame stores the frame and asks for a repaint,
 * and paintEvent works the zoom out again from the current size on each paint. Wheel angles add up
 * in FWheelRest, so a fine-grained wheel gives one step per full notch.
 */
#include "TSimPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// One notch of a common mouse wheel.
constexpr int kWheelStep = 120;

} // namespace

TSimPanel::TSimPanel(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(140, 76);
    // The OLED buffer starts as 1024 zero bytes, so a panel shown before any SetFrame still has a
    // frame to draw.
    FFrame.oled = QByteArray(1024, '\0');
}

void TSimPanel::SetFrame(const TSimFrame& frame)
{
    FFrame = frame;
    update();
}

QSize TSimPanel::NaturalSize() const
{
    return FrameImage(FFrame, 1).size();
}

int TSimPanel::Zoom() const
{
    const QSize natural = NaturalSize();
    // The 8 leaves room for the 4-pixel bezel on each side. For example, a natural size of 128x64
    // in a 300x200 panel gives min(292/128, 192/64) = min(2, 3) = 2. A panel smaller than the
    // natural size gives 0 or less, which the clamp raises to 1.
    const int zoom = std::min((width() - 8) / natural.width(), (height() - 8) / natural.height());
    return std::clamp(zoom, 1, 16);
}

void TSimPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x2b, 0x2f, 0x36));
    const QImage image = FrameImage(FFrame, Zoom());
    // When the image is larger than the panel, the offset is negative and the image is drawn
    // clipped.
    const QPoint at((width() - image.width()) / 2, (height() - image.height()) / 2);
    // A bezel around the glass; the focus shows as a lighter edge.
    painter.fillRect(QRect(at, image.size()).adjusted(-4, -4, 4, 4),
        hasFocus() ? QColor(0x6a, 0x8c, 0xbd) : QColor(0x15, 0x18, 0x1d));
    painter.drawImage(at, image);
}

void TSimPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit KeyInput(TSimKey::Up);
        return;
    case Qt::Key_Down:
        emit KeyInput(TSimKey::Down);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit KeyInput(TSimKey::Press);
        return;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        emit KeyInput(TSimKey::Back);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TSimPanel::wheelEvent(QWheelEvent* event)
{
    // Wheel away from the user: the highlight moves up, as a turn to the left does.
    FWheelRest += event->angleDelta().y();
    // For example, a wheel that sends 40 per event gives one Up on the third event, and a single
    // event of 240 gives two. Whatever is left under a notch waits for the next event, in either
    // direction.
    while (FWheelRest >= kWheelStep) {
        FWheelRest -= kWheelStep;
        emit KeyInput(TSimKey::Up);
    }
    while (FWheelRest <= -kWheelStep) {
        FWheelRest += kWheelStep;
        emit KeyInput(TSimKey::Down);
    }
    event->accept();
}

void TSimPanel::mousePressEvent(QMouseEvent* event)
{
    // Any button takes the focus, so the keys reach the panel afterwards. Only the left button
    // also presses.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        emit KeyInput(TSimKey::Press);
}
