#pragma once

#include <QString>
#include <QStringView>

// What the starter display callbacks (vq_menu_display.c) put on one menu line, in the units of
// the display: columns of a character LCD, or pixels of the 128 pixel wide OLED.
struct TDisplayModel
{
    enum class TKind { Unknown, Character, Graphic };

    TKind kind = TKind::Unknown;
    int width = 0; // columns or pixels across
    int charWidth = 1; // columns or pixels of one character of a title
    int smallCharWidth = 1; // of one character of an IP address (the OLED draws it smaller)
    int titleStart = 1; // where a title starts, after the highlight mark
    int charGap = 0; // blank columns at the right of a character, which may leave the screen

    bool IsKnown() const { return kind != TKind::Unknown; }
    QString Unit() const; // "columns" or "pixels"
    QString Name() const; // "16-column character display", "128-pixel OLED"
};

// The display that the line height of the generator page stands for: 1 (a text row) is a
// 16-column character LCD, 6 or more (pixel rows) the 128 pixel wide OLED; anything else
// (or a field that is no number) is unknown, and no width is checked.
TDisplayModel DisplayForLineHeight(const QString& lineHeight);

// Characters the starter callbacks draw for a property value of that type word at its widest,
// the leading asterisk or blank included; 0 when the width depends on the application (STR).
int PropertyValueChars(QStringView typeWord);
