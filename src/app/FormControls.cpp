/*
 * Creates the main window's basic controls. Each factory makes a widget owned by its parent, names
 * it from a Latin-1 name, and gives it its kind's look: a panel's background, a label's font and
 * text colour, or a pointing-hand cursor on buttons. WithColor supplies the changed palettes, and
 * Place passes a placement table to an anchor layout.
 */
#include "FormControls.h"

#include "VqAppTools.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The palette comes by value, so the caller's own palette stays unchanged and the result can go
// straight into setPalette.
QPalette WithColor(QPalette pal, QPalette::ColorRole role, const QColor& color)
{
    pal.setColor(role, color);
    return pal;
}

QFrame* NewPanel(QWidget* parent, const char* name, const QColor& color, bool border)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // Without auto-fill the frame would not paint its Window colour, so the palette set below
    // would not show.
    panel->setAutoFillBackground(true);
    panel->setPalette(WithColor(panel->palette(), QPalette::Window, color));
    if (border)
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    return panel;
}

QLabel* NewLabel(
    QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setPalette(WithColor(label->palette(), QPalette::WindowText, color));
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* NewIconButton(
    QWidget* parent, const char* name, const QString& picture, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // One size serves both the icon request and the displayed icon size, so the two stay equal.
    const QSize iconSize(20, 20);
    button->setIcon(PictureIcon(picture, { iconSize }));
    button->setIconSize(iconSize);
    // A tool button keeps its own size; these take their designed rectangles.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

void Place(TAnchorLayout* layout, std::initializer_list<TPlacement> table)
{
    // Rows are added in table order, which becomes the layout's item order.
    for (const TPlacement& p : table)
        layout->AddWidget(p.control, p.rect, p.anchors);
}
