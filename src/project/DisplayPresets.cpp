#include "DisplayPresets.h"

const QList<TDisplayPreset>& DisplayPresets()
{
    // Each preset leaves the lines above the first menu line to the menu header; the OLED
    // presets count in 8-pixel rows, the character displays in text rows.
    static const QList<TDisplayPreset> presets = {
        { QStringLiteral("Custom"), false, {} },
        { QStringLiteral("LCD 2x16"), true,
            { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") } },
        { QStringLiteral("LCD 4x16"), true,
            { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1") } },
        { QStringLiteral("OLED 128x64"), true,
            { QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("8") } },
        { QStringLiteral("OLED 128x32"), true,
            { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("8") } },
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
    if (index < 0 || index >= presets.size() || !presets.at(index).setsFields)
        return false;
    fields = presets.at(index).fields;
    return true;
}

int PresetForFields(const TDisplayFields& fields)
{
    const QList<TDisplayPreset>& presets = DisplayPresets();
    for (int i = 0; i < presets.size(); ++i) {
        const TDisplayPreset& preset = presets.at(i);
        if (preset.setsFields && preset.fields.menuLinesCount == fields.menuLinesCount.trimmed()
            && preset.fields.firstLinePos == fields.firstLinePos.trimmed()
            && preset.fields.lineHeight == fields.lineHeight.trimmed())
            return i;
    }
    return 0;
}
