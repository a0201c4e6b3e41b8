#pragma once

#include "TAnchorLayout.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The small factories of the main window's controls, shared by the frame and its pages: each
// makes a control with its object name (the name the settings store and the window tests find
// it by) and the looks the window gives every control of its kind.

QPalette WithColor(QPalette pal, QPalette::ColorRole role, const QColor& color);
QFrame* NewPanel(QWidget* parent, const char* name, const QColor& color, bool border);
QLabel* NewLabel(
    QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& color);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption);
// A tool button showing our picture <picture>, sized by its designed rectangle.
QToolButton* NewIconButton(
    QWidget* parent, const char* name, const QString& picture, const QString& tip);
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption);

// One row of a designed layout: a control, its rectangle in pixels of the container's designed
// size, and the edges it keeps when the container is resized.
struct TPlacement
{
    QWidget* control;
    QRect rect;
    int anchors = TAnchorLayout::kTopLeft;
};

// Places every control of the table in layout, in the table's order.
void Place(TAnchorLayout* layout, std::initializer_list<TPlacement> table);
