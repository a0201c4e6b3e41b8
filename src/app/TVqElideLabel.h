#pragma once

#include <QLabel>

// A one-line label whose text, when the label is narrower than the text, is drawn shortened
// at the end ("..."); text() stays whole. It asks the layout only for a few characters, so a
// long text never widens the window: give the whole text to the user in the tooltip.
class TVqElideLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    // Whether the text is drawn shortened at the label's current width.
    bool IsElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
