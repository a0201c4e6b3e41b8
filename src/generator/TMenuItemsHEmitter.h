#pragma once

#include "TItemValues.h"

#include <QDateTime>
#include <QStringList>

// Writes menu_items.h: the display defines, the sizes, an extern for everything that
// menu_items.c defines and, when the menu has callbacks, the enum of function ids with a
// commented switch to copy.
class TMenuItemsHEmitter
{
public:
    explicit TMenuItemsHEmitter(const QDateTime& createdOn);

    void WriteHead(
        const QString& menuLinesCount, const QString& firstLinePos, const QString& lineHeight);
    void Reserve(qsizetype itemCount);
    void AddItem(const TItemValues& item);
    QStringList Finish(int propertyCount);

    // "\tid_<identifier>_<function index><suffix>=<function index>," per callback item.
    const QStringList& EnumEntries() const { return FEnumEntries; }
    // How many TNODE pointers nodes_list must hold: the most nodes one level shows.
    int LevelExtent() const;

private:
    QDateTime FCreatedOn;
    QStringList FText;
    QStringList FEnumEntries;
    int FTopLevelCount = 0;
    int FLargestChildCount = 0;
};
