#include "MenuSources.h"

#include "FileBanner.h"
#include "SwitchSkeleton.h"
#include "TItemAnalyser.h"
#include "TMenuItemsCEmitter.h"
#include "TMenuItemsHEmitter.h"
#include "TPropertiesEmitter.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"
#include "menu/Win1250.h"

#include <algorithm>

namespace {

QString OrDefault(const QString& field, const QString& fallback)
{
    return IsLowCharsOnly(field) ? fallback : field;
}

// One pass over the numbered listing: every item's values and the run's counts.
TMenuPass ReadListing(const QString& numberedListing)
{
    TMenuPass pass;
    const QStringList lines = SplitEditorLines(numberedListing);
    pass.items.reserve(std::size_t(lines.size()));
    TItemAnalyser analyser;
    for (const QString& line : lines) {
        pass.items.push_back(analyser.Analyse(line));
        const TItemValues& item = pass.items.back();
        if (item.depth == 0)
            ++pass.topLevelCount;
        pass.largestChildCount = std::max(pass.largestChildCount, item.childCount.toInt());
    }
    pass.propertyCount = analyser.PropertyCount();
    return pass;
}

} // namespace

QString LinesToText(const QStringList& lines)
{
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
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString GeneratedViewerText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.endsWith("\r\n"))
        text.chop(2);
    text.replace("\r\n", "\n");
    return DecodeWin1250(text);
}

TGeneratorResult GenerateMenuSources(
    const QString& numberedListing, const TGeneratorOptions& options)
{
    TGeneratorResult result;
    result.mainMenuName = OrDefault(options.mainMenuName, QStringLiteral("MENU"));
    result.menuLinesCount = OrDefault(options.menuLinesCount, QStringLiteral("1"));
    result.firstLinePos = OrDefault(options.firstLinePos, QStringLiteral("1"));
    result.lineHeight = OrDefault(options.lineHeight, QStringLiteral("1"));
    const QString bannerDate = BannerDateText(options.createdOn, options.fixedDateFormat);

    const TMenuPass pass = ReadListing(numberedListing);
    result.nodes.reserve(qsizetype(pass.items.size()));
    for (const TItemValues& item : pass.items)
        result.nodes << item.depthCode + u',' + item.nodeName;

    result.source = TMenuItemsCEmitter(options.progmemText, result.mainMenuName, bannerDate)
                        .Emit(pass, &result.nodesStringList);
    result.header = TMenuItemsHEmitter(
        result.menuLinesCount, result.firstLinePos, result.lineHeight, bannerDate)
                        .Emit(pass);
    result.properties = TPropertiesEmitter().Emit(pass);
    result.switchList = BuildSwitchSkeleton(pass);
    return result;
}
