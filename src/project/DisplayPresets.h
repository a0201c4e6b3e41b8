#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The three display fields of the generator page as the user sees them: "Menu lines count"
// (edMLC), "First line pos" (edFLP) and "Line height" (edLH).
struct TDisplayFields
{
    QString menuLinesCount;
    QString firstLinePos;
    QString lineHeight;
};

// One entry of the display preset list (ComboBox1). "Custom" carries no values.
struct TDisplayPreset
{
    QString name;
    bool setsFields = false;
    TDisplayFields fields;
    // The display on the board: an HD44780 character display of columns x rows, or the
    // SSD1306 OLED of columns x rows pixels.
    bool character = false;
    int columns = 0;
    int rows = 0;
};

// The preset list in the order of the drop-down list; entry 0 is "Custom".
const QList<TDisplayPreset>& DisplayPresets();
QStringList DisplayPresetNames();

// The first preset whose values the fields hold (blanks around a value do not count), or 0
// ("Custom") when none does: the display that the fields stand for.
int PresetForFields(const TDisplayFields& fields);

// ComboBox1Change: puts the chosen preset's values into the fields. "Custom" and an index
// outside the list leave the fields as they are. Returns whether the fields were set.
bool ApplyDisplayPreset(int index, TDisplayFields& fields);

// The preset that the first start, the window and the command line use when nothing else is
// chosen: "LCD 2x16", whose values are the fields' first-start values "1", "1", "1".
inline constexpr int kDefaultDisplayPreset = 1;

// The one rule for the display a project is written for, the simulator shows and the width
// checks measure (never 0):
// - the chosen preset (ComboBox1 or --preset) while the fields still hold its values;
// - else the first preset whose values the fields hold;
// - else a display of the fields' kind (a line height of 1, or empty, is a character
//   display): the chosen preset when it is of that kind, else "LCD 2x16" when the header
//   and the menu lines fit in two rows, "LCD 4x16" when they do not, "OLED 128x64" for pixels.
int DisplayPresetFor(const TDisplayFields& fields, int chosenPreset = 0);

// The preset of that name, or -1.
int DisplayPresetIndex(const QString& name);
