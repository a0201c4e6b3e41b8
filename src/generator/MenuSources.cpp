/*
 * Turns a menu model, or a numbered listing read into one, into the bytes of the generated files,
 * and turns those bytes back into text for display. GenerateMenuSources first replaces blank
 * options with their defaults and formats the banner date once. It then runs each emitter over the
 * same model and returns the corrected options with the bytes. The helpers decode Windows-1250
 * bytes with CR LF line ends, either into separate lines or into one LF-separated text.
 */
#include "MenuSources.h"

#include "FileBanner.h"
#include "PropertiesLayout.h"
#include "SwitchSkeleton.h"
#include "TMenuItemsCEmitter.h"
#include "TMenuItemsHEmitter.h"
#include "TPropertiesEmitter.h"

#include "menu/VqTools.h"
#include "menu/Win1250.h"

#include <algorithm>

namespace {

QString OrDefault(const QString& field, const QString& fallback)
{
    // Only a field that IsLowCharsOnly accepts is replaced; any other text is returned as typed,
    // leading and trailing blanks included.
    return IsLowCharsOnly(field) ? fallback : field;
}

} // namespace

QString LinesToText(const QStringList& lines)
{
    // Each line counts two extra characters for its CR LF, so one reserve covers the whole text:
    // {"ab","c"} needs 4 + 3 = 7, giving "ab\r\nc\r\n".
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList GeneratedLines(const QByteArray& bytes)
{
    QStringList lines = DecodeWin1250(bytes).split(QStringLiteral("\r\n"));
    // Because the last line also ends with CR LF, the split leaves one empty element at the end;
    // only that one is dropped, so "a\r\n\r\n" gives "a" and "".
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString GeneratedViewerText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    // The final CR LF goes first, so the result ends without a line end and the remaining CR LF
    // pairs become LF.
    if (text.endsWith("\r\n"))
        text.chop(2);
    text.replace("\r\n", "\n");
    return DecodeWin1250(text);
}

TGeneratorResult GenerateMenuSources(const TMenuModel& model, const TGeneratorOptions& options)
{
    TGeneratorResult result;
    result.mainMenuName = OrDefault(options.mainMenuName, QStringLiteral("MENU"));
    result.menuLinesCount = OrDefault(options.menuLinesCount, QStringLiteral("1"));
    result.firstLinePos = OrDefault(options.firstLinePos, QStringLiteral("1"));
    result.lineHeight = OrDefault(options.lineHeight, QStringLiteral("1"));
    // Formatted once, so the banners of menu_items.c and menu_items.h show the same text.
    const QString bannerDate = BannerDateText(options.createdOn, options.fixedDateFormat);

    result.source
        = TMenuItemsCEmitter(options.progmemText, result.mainMenuName, bannerDate).Emit(model);
    result.header = TMenuItemsHEmitter(
        result.menuLinesCount, result.firstLinePos, result.lineHeight, bannerDate)
                        .Emit(model);
    result.properties = TPropertiesEmitter().Emit(model);
    result.switchList = BuildSwitchSkeleton(model);
    result.propertiesLayout = EmitPropertiesLayoutHeader(PropertyLayoutOf(model));
    return result;
}

TGeneratorResult GenerateMenuSources(
    const QString& numberedListing, const TGeneratorOptions& options)
{
    // The listing is parsed into a model, and the run then continues exactly as for a model.
    return GenerateMenuSources(MenuModelOfListing(numberedListing), options);
}
