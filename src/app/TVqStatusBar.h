#pragma once

#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>

// One panel of the status bar: centred text, plain or rich (the small subset of HTML a
// QLabel renders, plus <blink>), shown as a button when it acts as one.
class TVqStatusPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TVqStatusPanel(QWidget* parent = nullptr);

    void SetPanelText(const QString& text, bool richText);
    QString PanelText() const { return FText; }
    // A longer form of the text for the tooltip ("" for the text itself).
    void SetFullText(const QString& text);
    bool IsRichText() const { return FRichText; }
    void SetButton(bool on);
    bool IsButton() const { return FButton; }
    // The look of a panel that calls for attention: dark face, light text.
    void SetDark(bool on);
    // A plain text that does not fit is shortened after its last whole word that fits ("..."),
    // the whole text is the tooltip: the panel takes its share of the bar and never widens the
    // window. A rich text
    // (a notice to click) is never shortened: the panel is then as wide as that text.
    void SetElide(bool on);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowText();
    void UpdateLook();

    QString FText;
    QString FFullText;
    bool FRichText = false;
    bool FButton = false;
    bool FDark = false;
    bool FHot = false;
    bool FDown = false;
    bool FBlinkOn = true;
    bool FElide = false;
    int FElideMinimum = 0; // the minimum width while the text is plain
    QTimer FBlinkTimer;
};

// The window's status bar: a row of panels acting as buttons.
class TVqStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit TVqStatusBar(QWidget* parent = nullptr);

    // Adds a panel; width 0 lets it take the rest of the bar.
    TVqStatusPanel* AddPanel(const QString& text, int width);
    int PanelCount() const { return int(FPanels.size()); }
    TVqStatusPanel* Panel(int index) const { return FPanels.value(index); }

signals:
    void PanelClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<TVqStatusPanel*> FPanels;
};
