/*
 * Maps the generator's line height to a display model, and gives the widest value text the starter
 * callbacks draw for each property type.
 */
#include "TDisplayModel.h"

#include "model/TItemValues.h"

QString TDisplayModel::Unit() const
{
    // Character displays are measured in columns and the OLED in pixels; an Unknown kind also
    // reports pixels.
    return kind == TKind::Character ? QStringLiteral("columns") : QStringLiteral("pixels");
}

QString TDisplayModel::Name() const
{
    return kind == TKind::Character ? QStringLiteral("%1-column character display").arg(width)
                                    : QStringLiteral("%1-pixel wide OLED").arg(width);
}

TDisplayModel DisplayForLineHeight(const QString& lineHeight)
{
    bool number = false;
    const int height = lineHeight.trimmed().toInt(&number);
    TDisplayModel display;
    // A field that is not a number leaves the kind Unknown, so no width is checked.
    if (!number)
        return display;
    // Heights 2 to 5, zero and negatives match neither branch and also stay Unknown.
    if (height == 1) {
        // '>' in column 0, the title from column 1, the value right-aligned to column 16.
        display.kind = TDisplayModel::TKind::Character;
        display.width = 16;
        display.charWidth = 1;
        display.smallCharWidth = 1;
        display.titleStart = 1;
    } else if (height >= 6) {
        // The 6x8 font from x 9 (after the 6-pixel arrow), an IP address in the 4x6 font.
        display.kind = TDisplayModel::TKind::Graphic;
        display.width = 128;
        display.charWidth = 6;
        display.smallCharWidth = 4;
        display.titleStart = 9;
        display.charGap = 1;
    }
    return display;
}

int PropertyValueChars(QStringView typeWord)
{
    switch (PropertyTypeOf(typeWord)) {
    case TPropertyType::Bool:
    case TPropertyType::Byte:
        return 6; // "*(OFF)", " (255)"
    case TPropertyType::Int:
        return 8; // " (32767)"
    case TPropertyType::Ip:
        return 16; // " 255.255.255.255"
    case TPropertyType::Str:
        return 0;
    case TPropertyType::Rgb:
    // RGB and unknown words leave the switch and count only the one-character mark.
    case TPropertyType::Unknown:
        break;
    }
    return 1; // the mark alone
}
