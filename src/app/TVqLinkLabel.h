#pragma once

#include <QLabel>

// A label that acts as a link: under the mouse it is underlined and blue, and may show a
// different caption ("copy menu_items.c" over "menu_items.c"); a click emits Click().
class TVqLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TVqLinkLabel(const QString& caption, QWidget* parent = nullptr);

    // The caption shown while the mouse is over the label; empty keeps the caption.
    void SetHoverCaption(const QString& caption) { FHoverCaption = caption; }
    QString Caption() const { return FCaption; }
    bool IsHot() const { return FHot; }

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
    bool FHot = false;
};
