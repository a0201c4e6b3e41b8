#include "TDisplayModel.h"

#include <algorithm>

QString TDisplayModel::Unit() const
{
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
    if (!number)
        return display;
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
    // The type word lower-cased as QString::toLower does it; for ASCII that is a compare
    // without case, which needs no copy.
    const bool ascii
        = std::all_of(typeWord.begin(), typeWord.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QString lower = ascii ? QString() : typeWord.toString().toLower();
    const auto is = [&](QLatin1String word) {
        return ascii
            ? typeWord.size() == word.size() && typeWord.compare(word, Qt::CaseInsensitive) == 0
            : lower == word;
    };
    if (is(QLatin1String("bool")) || is(QLatin1String("byte")))
        return 6; // "*(OFF)", " (255)"
    if (is(QLatin1String("int")))
        return 8; // " (32767)"
    if (is(QLatin1String("ip")))
        return 16; // " 255.255.255.255"
    if (is(QLatin1String("str")))
        return 0;
    return 1; // the mark alone
}
