#include "TVqImage.h"

#include "VqAppTools.h"

#include <QMouseEvent>
#include <QPainter>

TVqImage::TVqImage(QWidget* parent)
    : QWidget(parent)
{ }

void TVqImage::SetPicture(const QString& name, const QSize& size, bool autoSize)
{
    FPictureName = name;
    FPictureSize = size;
    SetPixmap(PicturePixmap(name, size, devicePixelRatioF()));
    if (autoSize)
        resize(size);
}

void TVqImage::SetPixmap(const QPixmap& pixmap)
{
    FPixmap = pixmap;
    update();
}

void TVqImage::SetMouseTransparent(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

void TVqImage::paintEvent(QPaintEvent*)
{
    if (FPixmap.isNull())
        return;
    // Take the picture's other rendering when the screen's pixel ratio calls for it.
    if (!FPictureName.isEmpty()
        && !qFuzzyCompare(FPixmap.devicePixelRatio(), PictureRatio(devicePixelRatioF())))
        FPixmap = PicturePixmap(FPictureName, FPictureSize, devicePixelRatioF());
    QPainter painter(this);
    // Between the rendered ratios (1.25, 1.75) the picture's next one up is scaled down
    // smoothly; a pixmap given as such (the keyed about card) keeps its hard edge.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !FPictureName.isEmpty());
    painter.drawPixmap(0, 0, FPixmap);
}

void TVqImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        FPressed = true;
        if (FPressOffset)
            move(pos() + QPoint(1, 1));
    }
    emit MouseDown(event->button(), event->globalPosition().toPoint());
}

void TVqImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = FPressed && event->button() == Qt::LeftButton;
    if (wasPressed) {
        FPressed = false;
        if (FPressOffset)
            move(pos() - QPoint(1, 1));
    }
    emit MouseUp(event->button());
    // A click needs the release over the picture, as with any button: pressing and
    // releasing elsewhere cancels it.
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit Click();
}

void TVqImage::enterEvent(QEnterEvent*)
{
    emit MouseEnter();
}

void TVqImage::leaveEvent(QEvent*)
{
    emit MouseLeave();
}
