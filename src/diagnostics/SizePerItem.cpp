/*
 * Splits a size estimate into the cost of one linked item, one property of each type and the rest,
 * then formats those shares as aligned lines. The rest is taken from the estimate's flash and RAM
 * totals, so the lines add up to them.
 */
#include "SizePerItem.h"

#include <map>

namespace {

QString TypeName(const TItemValues& item)
{
    // A property item with no type word is an on/off property and is listed as BOOL.
    return item.typeWord.isEmpty() ? QStringLiteral("BOOL") : item.typeWord.toUpper();
}

QString ShareLine(const QString& label, const TSizeShare& share, const QString& detail)
{
    // Pads the label to 13 characters and right-justifies flash to 5 so the columns line up.
    QString line = QStringLiteral("%1 %2 bytes of flash, %3 of RAM")
                       .arg(label.leftJustified(13), QString::number(share.flash).rightJustified(5))
                       .arg(share.ram);
    // Only property types carry EEPROM bytes, so the item and Rest lines end after RAM.
    if (share.eeprom > 0)
        line += QStringLiteral(", %1 of EEPROM").arg(share.eeprom);
    return line + QStringLiteral(" (%1)").arg(detail);
}

} // namespace

TSizeShares SizeShares(const std::vector<TItemValues>& items, const TSizeEstimate& estimate,
    const TDiagnosticsOptions& options)
{
    TSizeShares shares;
    const bool progmem = !options.generator.progmemText.isEmpty();
    const int nodes = estimate.nodeCount;
    shares.item.name = QStringLiteral("item");
    shares.item.count = nodes;
    if (nodes > 0) {
        const int perNode = estimate.nodeTableBytes / nodes;
        // Titles are spread over the nodes, rounded to the nearest byte: 500 title bytes over 51
        // nodes give (500 + 25) / 51 = 10.
        const int titles = (estimate.titleBytes + nodes / 2) / nodes;
        shares.item.flash = perNode + titles;
        // Without PROGMEM the table and titles are copied to RAM at start, so RAM equals flash.
        shares.item.ram = progmem ? 0 : shares.item.flash;
    }

    // Every property is one record of the same size, whatever its type: initial values in flash
    // (with the board files also a key of the EEPROM check), the live values in RAM and the saved
    // copy in EEPROM.
    std::map<std::pair<int, QString>, TSizeShare> byType;
    for (const TItemValues& item : items) {
        if (item.propertyIndex < 0)
            continue;
        const QString name = TypeName(item);
        const int order = int(PropertyTypeOf(name)); // unknown words last
        // The key is the type constant, then the word, so types come out in constant order and two
        // unknown words get separate entries.
        TSizeShare& share = byType[{ order < 0 ? 99 : order, name }];
        share.name = name;
        ++share.count;
        share.flash = estimate.propertyFlashBytes;
        share.ram = estimate.propertyRecordBytes;
        share.eeprom = estimate.propertyRecordBytes;
    }
    int menuFlash = nodes * shares.item.flash;
    int menuRam = nodes * shares.item.ram;
    for (auto& [key, share] : byType) {
        menuFlash += share.count * share.flash;
        menuRam += share.count * share.ram;
        shares.propertyTypes.push_back(share);
    }
    // Everything the item and property shares do not cover, title rounding included, falls to the
    // rest.
    shares.restFlash = estimate.flash.used - menuFlash;
    shares.restRam = estimate.ram.used - menuRam;
    return shares;
}

QStringList SizeShareLines(const TSizeShares& shares)
{
    const TSizeShare& item = shares.item;
    QStringList lines { ShareLine(QStringLiteral("Per item"), item,
        QStringLiteral("node record and title; %1 items").arg(item.count)) };
    for (const TSizeShare& type : shares.propertyTypes) {
        lines << ShareLine(QStringLiteral("Per %1").arg(type.name), type,
            QStringLiteral("%1 %2")
                .arg(type.count)
                .arg(type.count == 1 ? QStringLiteral("property") : QStringLiteral("properties")));
    }
    TSizeShare rest;
    rest.flash = shares.restFlash;
    rest.ram = shares.restRam;
    lines << ShareLine(QStringLiteral("Rest"), rest,
        QStringLiteral("engine, libraries, main.c, level list and editors"));
    return lines;
}
