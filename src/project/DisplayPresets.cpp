/*
 * Holds the fixed list of display presets and maps between a preset and the display fields the
 * user edits. Index 0, Custom, sets no fields, so it can be neither applied nor matched; it stands
 * for fields that fit no other preset. DisplayPresetFor picks the preset to show for given fields
 * and keeps the user's chosen preset wherever the fields still allow it.
 */
#include "DisplayPresets.h"

#include "menu/VqTools.h"

const QList<TDisplayPreset>& DisplayPresets()
{
    // Each preset leaves the lines above the first menu line to the menu header; the OLED
    // presets count in 8-pixel rows, the character displays in text rows.
    static const QList<TDisplayPreset> presets = {
        { QStringLiteral("Custom"), false, {}, false, 0, 0 },
        { QStringLiteral("LCD 2x16"), true,
            { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") }, true, 16, 2 },
        { QStringLiteral("LCD 4x16"), true,
            { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1") }, true, 16, 4 },
        { QStringLiteral("LCD 4x20"), true,
            { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1") }, true, 20, 4 },
        { QStringLiteral("OLED 128x64"), true,
            { QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("8") }, false, 128, 64 },
        { QStringLiteral("OLED 128x32"), true,
            { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("8") }, false, 128, 32 },
    };
    return presets;
}

QStringList DisplayPresetNames()
{
    QStringList names;
    for (const TDisplayPreset& preset : DisplayPresets())
        names.append(preset.name);
    return names;
}

bool ApplyDisplayPreset(int index, TDisplayFields& fields)
{
    const QList<TDisplayPreset>& presets = DisplayPresets();
    // Custom and any index outside the list leave fields unchanged and return false.
    if (index < 0 || index >= presets.size() || !presets.at(index).setsFields)
        return false;
    fields = presets.at(index).fields;
    return true;
}

namespace {

bool HoldsValuesOf(const TDisplayPreset& preset, const TDisplayFields& fields)
{
    // Only the fields side is trimmed, with QString::trimmed; the preset values hold no blanks.
    return preset.setsFields && preset.fields.menuLinesCount == fields.menuLinesCount.trimmed()
        && preset.fields.firstLinePos == fields.firstLinePos.trimmed()
        && preset.fields.lineHeight == fields.lineHeight.trimmed();
}

} // namespace

int PresetForFields(const TDisplayFields& fields)
{
    const QList<TDisplayPreset>& presets = DisplayPresets();
    for (int i = 0; i < presets.size(); ++i) {
        if (HoldsValuesOf(presets.at(i), fields))
            return i;
    }
    // 0 stands both for Custom and for "no match".
    return 0;
}

int DisplayPresetIndex(const QString& name)
{
    // -1 for a name that is not in the list.
    return int(DisplayPresetNames().indexOf(name));
}

int DisplayPresetFor(const TDisplayFields& fields, int chosenPreset)
{
    const QList<TDisplayPreset>& presets = DisplayPresets();
    const bool chosen = chosenPreset > 0 && chosenPreset < presets.size();
    // LCD 4x16 and LCD 4x20 hold the same fields, so matching by values alone always finds 4x16.
    // Checking the chosen preset first keeps 4x20 when the user chose it.
    if (chosen && HoldsValuesOf(presets.at(chosenPreset), fields))
        return chosenPreset;
    if (const int matching = PresetForFields(fields); matching > 0)
        return matching;

    // Values of no preset: the generator reads an empty field as 1.
    const QString lineHeight = TrimLowChars(fields.lineHeight);
    const bool character = lineHeight.isEmpty() || lineHeight == QStringLiteral("1");
    // For fields that match no preset, the chosen preset stays when its kind, character or
    // graphic, agrees with the line height.
    if (chosen && presets.at(chosenPreset).character == character)
        return chosenPreset;
    if (!character)
        return DisplayPresetIndex(QStringLiteral("OLED 128x64"));
    const auto number = [](const QString& field) {
        const QString value = TrimLowChars(field);
        return value.isEmpty() ? 1 : value.toInt();
    };
    // An empty field counts as 1 and one that does not parse as 0. Fields 2 and 3 need 5 rows and
    // give LCD 4x16, while 1 and 1 need 2 and give LCD 2x16.
    const int rowsNeeded = number(fields.firstLinePos) + number(fields.menuLinesCount);
    return DisplayPresetIndex(
        rowsNeeded <= 2 ? QStringLiteral("LCD 2x16") : QStringLiteral("LCD 4x16"));
}
