#include "MenuSources.h"

#include "SwitchSkeleton.h"
#include "TItemAnalyser.h"
#include "TMenuItemsCEmitter.h"
#include "TMenuItemsHEmitter.h"
#include "TPropertiesEmitter.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"

namespace {

QString OrDefault(const QString& field, const QString& fallback)
{
    return IsLowCharsOnly(field) ? fallback : field;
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

TGeneratorResult GenerateMenuSources(
    const QString& numberedListing, const TGeneratorOptions& options)
{
    TGeneratorResult result;
    result.mainMenuName = OrDefault(options.mainMenuName, QStringLiteral("MENU"));
    result.menuLinesCount = OrDefault(options.menuLinesCount, QStringLiteral("1"));
    result.firstLinePos = OrDefault(options.firstLinePos, QStringLiteral("1"));
    result.lineHeight = OrDefault(options.lineHeight, QStringLiteral("1"));

    TMenuItemsCEmitter source(options.progmemText, options.createdOn);
    source.WriteHead(result.mainMenuName);
    TMenuItemsHEmitter header(options.createdOn);
    header.WriteHead(result.menuLinesCount, result.firstLinePos, result.lineHeight);
    TPropertiesEmitter properties;
    properties.WriteHead();

    // Large menus: the line lists are sized once instead of growing step by step.
    const QStringList lines = SplitEditorLines(numberedListing);
    source.Reserve(lines.size());
    header.Reserve(lines.size());
    result.nodes.reserve(lines.size());

    TItemAnalyser analyser;
    for (const QString& line : lines) {
        const TItemValues item = analyser.Analyse(line);
        properties.AddItem(item);
        header.AddItem(item);
        source.AddItem(item);
        result.nodes << item.depthCode + u',' + item.nodeName;
    }

    result.header = header.Finish(analyser.PropertyCount());
    result.switchList = BuildSwitchSkeleton(header.EnumEntries());
    result.source = source.Finish();
    result.nodesStringList = source.NodeRecords();
    result.properties = properties.Finish();
    return result;
}
