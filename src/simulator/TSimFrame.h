#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The simulated displays: the 128 x 64 SSD1306 OLED and HD44780 character panels.
enum class TSimDisplay { Oled128x64, Lcd2x16, Lcd4x16, Lcd4x20 };

// The command line names (oled, lcd2x16, lcd4x16, lcd4x20).
QString DisplayName(TSimDisplay display);
bool DisplayFromName(const QString& name, TSimDisplay* display);
bool IsCharacterDisplay(TSimDisplay display);
int DisplayRows(TSimDisplay display); // character rows, or pixel rows of the OLED
int DisplayColumns(TSimDisplay display);
// The display that a preset of the generator page stands for (an index of DisplayPresets():
// "LCD 2x16", "LCD 4x16", "LCD 4x20", "OLED 128x64", "OLED 128x32"); false for "Custom".
bool DisplayForPreset(int presetIndex, TSimDisplay* display);

// What the panel shows: the OLED's display memory (8 pages of 128 column bytes, bit 0 the
// page's top row) or the character rows of the LCD, one byte a character as the
// controller holds it. Pixel() and the pictures show what the panel shows: nothing while it
// is off, the negative while it is inverted.
struct TSimFrame
{
    TSimDisplay display = TSimDisplay::Oled128x64;
    QByteArray oled; // 1024 bytes; empty for an LCD
    bool panelOn = false; // switched on by the library's init
    bool inverted = false; // OLED: the whole panel in negative
    QList<QByteArray> rows; // LCD rows, each of the panel's width

    bool Pixel(int x, int y) const;
    bool operator==(const TSimFrame& other) const = default;
};

// The frame as text: an LCD's rows in a box of '-' and '|' ("+" at the corners); the OLED
// as 32 text rows of 128 half-block characters (two pixel rows each).
QString FrameText(const TSimFrame& frame);
