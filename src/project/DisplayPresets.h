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
