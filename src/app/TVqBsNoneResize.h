#pragma once

#include <QColor>
#include <QList>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

// The frame of a borderless window: a panel that fills the window and turns the thin strip
// its children leave uncovered into resize bands with small coloured grips. The strip is
// see-through: the panel gives its window a mask made of its children and the grips, so
// only the grips are visible there and take the mouse.
class TVqBsNoneResize : public QWidget
{
    Q_OBJECT

public:
    // Bits of FBorderResizeFlag: the edges under the mouse.
    enum : int { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

    explicit TVqBsNoneResize(QWidget* parent = nullptr);

    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);
    int SizeGripSize() const { return FSizeGripSize; }
    void SetSizeGripSize(int value);
    QColor SizeGripColor() const { return FSizeGripColor; }
    void SetSizeGripColor(const QColor& value);
    QColor SizeGripBorderColor() const { return FSizeGripBorderColor; }
    void SetSizeGripBorderColor(const QColor& value);
    bool SizeGripR() const { return FSizeGripR; }
    void SetSizeGripR(bool value);
    bool SizeGripL() const { return FSizeGripL; }
    void SetSizeGripL(bool value);
    bool SizeGripT() const { return FSizeGripT; }
    void SetSizeGripT(bool value);

    // Shape the window: only the children and the grips are part of it.
    bool SeeThroughStrip() const { return FSeeThroughStrip; }
    void SetSeeThroughStrip(bool value);

    int BorderResizeFlag() const { return FBorderResizeFlag; }
    // The edges for a position in the panel's coordinates; also sets the cursor.
    int HitTest(const QPoint& pos);
    // The Qt edges for a flag value; empty for the values that start no resize (0, 9, 10).
    static Qt::Edges ResizeEdges(int flag);
    static Qt::CursorShape CursorFor(int flag);

    // The region the window keeps: children plus grips (the whole panel while maximised).
    QRegion WindowShape() const;
    void UpdateWindowShape();

signals:
    // Emitted when the window system refused the interactive resize (some platforms have
    // none); carries the edges that were asked for.
    void ResizeRefused(Qt::Edges edges);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool WindowMissingOrMaximised() const;
    QRegion GripRegion() const;
    QPolygon CornerGrip() const;
    // The edge grips that are switched on: middle of the right, left and top edges.
    QList<QRect> EdgeGrips() const;
    void ManualResize(const QPoint& globalPos);

    // The width of the strip along each edge where a press starts a resize: the frame
    // margin the window's layout leaves uncovered.
    static constexpr int kResizeBand = 3;
    bool FSizeGrip = true;
    int FSizeGripSize = 20;
    QColor FSizeGripColor = QColor(128, 128, 255);
    QColor FSizeGripBorderColor = QColor(0, 0, 255);
    bool FSizeGripR = false;
    bool FSizeGripL = false;
    bool FSizeGripT = false;
    bool FSeeThroughStrip = false;
    int FBorderResizeFlag = 0;

    // Manual resize where the window system offers no interactive one.
    Qt::Edges FManualEdges;
    QPoint FManualStart;
    QRect FManualGeometry;
};
