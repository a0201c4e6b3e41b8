#pragma once

#include "simulator/SimFrameImage.h"
#include "simulator/SimKeys.h"
#include "simulator/TSimFrame.h"

#include <QImage>
#include <QWidget>

// The simulated display: the frame as the real part looks, at the largest integer zoom that
// fits, centred. It takes the inputs while it has the focus: the wheel and Up/Down turn the
// encoder, Enter, Space and a click press it, Escape and Backspace go back.
class TSimPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TSimPanel(QWidget* parent = nullptr);

    void SetFrame(const TSimFrame& frame);
    const TSimFrame& Frame() const { return FFrame; }
    int Zoom() const;

signals:
    void KeyInput(TSimKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSize NaturalSize() const;

    TSimFrame FFrame;
    int FWheelRest = 0; // wheel angle not yet turned into a step (fine-grained wheels)
};
