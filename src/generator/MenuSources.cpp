#include "MenuSources.h"

#include "FileBanner.h"
#include "NodeTable.h"
#include "PropertiesLayout.h"
#include "SwitchSkeleton.h"
#include "TItemAnalyser.h"
#include "TMenuItemsCEmitter.h"
#include "TMenuItemsHEmitter.h"
#include "TPropertiesEmitter.h"
#include "TreeItemValues.h"

#include "menu/MenuListing.h"
#include "menu/MenuText.h"
#include "menu/VqTools.h"
#include "menu/Win1250.h"

#include <algorithm>

namespace {

QString OrDefault(const QString& field, const QString& fallback)
{
    return IsLowCharsOnly(field) ? fallback : field;
}

// The run's counts over every item's values.
TMenuPass PassOver(std::vector<TItemValues> items)
{
    TMenuPass pass;
    pass.items = std::move(items);
    for (const TItemValues& item : pass.items) {
        if (item.depth == 0)
            ++pass.topLevelCount;
        if (item.isProperty)
            ++pass.propertyCount;
        pass.largestChildCount = std::max(pass.largestChildCount, item.childCount);
    }
    return pass;
}

// One pass over the numbered listing: every item's values and the run's counts.
TMenuPass ReadListing(const QString& numberedListing)
{
    return PassOver(AnalyseMenuItems(numberedListing));
}

TGeneratorResult Generate(const TMenuPass& pass, const TGeneratorOptions& options)
{
    TGeneratorResult result;
    result.mainMenuName = OrDefault(options.mainMenuName, QStringLiteral("MENU"));
    result.menuLinesCount = OrDefault(options.menuLinesCount, QStringLiteral("1"));
    result.firstLinePos = OrDefault(options.firstLinePos, QStringLiteral("1"));
    result.lineHeight = OrDefault(options.lineHeight, QStringLiteral("1"));
    const QString bannerDate = BannerDateText(options.createdOn, options.fixedDateFormat);

    if (options.nodeLists)
        BuildNodeLists(pass.items, &result.nodes, &result.nodesStringList);

    result.source
        = TMenuItemsCEmitter(options.progmemText, result.mainMenuName, bannerDate).Emit(pass);
    result.header = TMenuItemsHEmitter(
        result.menuLinesCount, result.firstLinePos, result.lineHeight, bannerDate)
                        .Emit(pass);
    result.properties = TPropertiesEmitter().Emit(pass);
    result.switchList = BuildSwitchSkeleton(pass);
    result.propertiesLayout = EmitPropertiesLayoutHeader(PropertyLayoutOf(pass));
    return result;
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
    return Generate(ReadListing(numberedListing), options);
}

TGeneratorResult GenerateMenuSources(
    const TMenuTree& tree, const TGeneratorOptions& options, std::vector<TItemValues>* runItems)
{
    std::vector<TItemValues> items;
    if (!ItemValuesFromTree(tree, &items))
        items = AnalyseMenuItems(BuildMenuListing(tree, true));
    TMenuPass pass = PassOver(std::move(items));
    TGeneratorResult result = Generate(pass, options);
    if (runItems)
        *runItems = std::move(pass.items);
    return result;
}
