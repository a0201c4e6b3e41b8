#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// A picture control: draws its picture at its own size from the top-left corner (never
// stretched) and reports presses, clicks and hovering. With PressOffset set it moves one
// pixel down and right while pressed, the pushed look of the title-bar and about buttons.
class TVqImage : public QWidget
{
    Q_OBJECT

public:
    explicit TVqImage(QWidget* parent = nullptr);

    // Shows our picture <name> at size (PicturePixmap); with autoSize the control takes that size.
    void SetPicture(const QString& name, const QSize& size, bool autoSize = true);
    void SetPixmap(const QPixmap& pixmap);
    const QPixmap& Pixmap() const { return FPixmap; }
    QString PictureName() const { return FPictureName; }
    QSize PictureSize() const { return FPictureSize; }

    void SetPressOffset(bool on) { FPressOffset = on; }
    // Lets mouse input through to what lies beneath (the hover pictures).
    void SetMouseTransparent(bool on);

signals:
    void MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void MouseUp(Qt::MouseButton button);
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap FPixmap;
    QString FPictureName;
    QSize FPictureSize;
    bool FPressOffset = false;
    bool FPressed = false;
};
