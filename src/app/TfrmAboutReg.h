#pragma once

#include <QDialog>

class QLabel;
class TVqFormSR;
class TVqImage;
class TWindowDrag;

// The about window: a small borderless picture window shaped by its pictures. It serves as
// the start-up splash (shown without being modal) and as the about box (modal).
class TfrmAboutReg : public QDialog
{
    Q_OBJECT

public:
    // Private message posted to itself when shown: repaint once it is up.
    static constexpr int kRepaintMessage = 1424;

    explicit TfrmAboutReg(QWidget* parent = nullptr);

    TVqFormSR* Store() const { return FStore; }
    // The shape the pictures give the window (in window coordinates).
    QRegion PictureShape() const { return FShape; }
    int RepaintMessagesHandled() const { return FRepaints; }
    // The plate the header picture draws behind the version (in window coordinates).
    static QRect VersionPlate();

protected:
    void showEvent(QShowEvent* event) override;
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildShape();
    void FitTitle();

    TVqFormSR* FStore;
    TVqImage* FBackground;
    TVqImage* FCloseButton;
    TVqImage* FHeader;
    QLabel* FTitle;
    QLabel* FVersionLabel;
    TWindowDrag* FDrag;
    QRegion FShape;
    int FRepaints = 0;
};
