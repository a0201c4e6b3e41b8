#pragma once

#include <QLabel>
#include <QTimer>

// A label that acts as a link: under the mouse it is underlined and blue, and may show a
// different caption ("copy menu_items.c" over "menu_items.c"); a click emits Click(). It is
// always as wide as its longest caption, so that the layout does not move under the mouse.
class TVqLinkLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kConfirmMilliseconds = 1500;

    explicit TVqLinkLabel(const QString& caption, QWidget* parent = nullptr);

    // The caption shown while the mouse is over the label; empty keeps the caption.
    void SetHoverCaption(const QString& caption);
    QString Caption() const { return FCaption; }
    bool IsHot() const { return FHot; }
    // Shows text (for example "copied") for a moment, then the caption again.
    void Confirm(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowLook(bool hot);

    QString FCaption;
    QString FHoverCaption;
    QString FConfirmation;
    QTimer FConfirmTimer;
    bool FHot = false;
};
