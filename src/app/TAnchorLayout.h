#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Places child widgets at their designed rectangles and keeps them at the edges they are
// anchored to when the container's size differs from its designed size: anchored left and
// right, a control stretches with the width; anchored right only, it moves with the right
// edge; likewise for top and bottom.
class TAnchorLayout : public QLayout
{
    Q_OBJECT

public:
    enum TAnchor : int {
        kLeft = 1,
        kTop = 2,
        kRight = 4,
        kBottom = 8,
        kTopLeft = kLeft | kTop,
        kTopRight = kTop | kRight,
        kAll = kLeft | kTop | kRight | kBottom,
        // Width (and height) follow the control's size hint; with kRightJustify the right
        // edge stays where it was designed and the control grows to the left.
        kAutoSize = 16,
        kRightJustify = 32,
    };

    // designSize: the container's size the rectangles were designed for.
    explicit TAnchorLayout(QWidget* parent, const QSize& designSize);
    ~TAnchorLayout() override;

    void AddWidget(QWidget* widget, const QRect& designRect, int anchors = kTopLeft);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    // Small enough to shrink, large enough that no control is cut or runs into another.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct TEntry
    {
        QLayoutItem* item;
        QRect designRect;
        int anchors;
    };
    // Pixels kept between a control that moves with the far edge and one that stays.
    static constexpr int kMinimumGap = 3;

    static QRect AutoSized(const TEntry& e);
    int MinimumExtent(Qt::Orientation orientation) const;

    QList<TEntry> FEntries;
    QSize FDesignSize;
};
