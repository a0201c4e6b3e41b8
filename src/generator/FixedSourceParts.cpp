#include "FixedSourceParts.h"

#include "TMenuItemsHEmitter.h"
#include "TPropertiesEmitter.h"
#include "model/TMenuModel.h"

QByteArray MenuItemsHeaderFixedParts(const QString& menuLinesCount, const QString& firstLinePos,
    const QString& lineHeight, int propertyCount, int levelNodes)
{
    // Without items the emitter writes no enum, no switch and no node externs: what is left
    // is what every menu's header holds.
    TMenuModel pass;
    pass.propertyCount = propertyCount;
    pass.largestChildCount = levelNodes;
    return TMenuItemsHEmitter(menuLinesCount, firstLinePos, lineHeight, QString()).Emit(pass);
}

QByteArray PropertyFunctionsSource()
{
    // The emitter's own output for a menu without properties, from the first function on:
    // everything before it is the tables, which hold the menu's entries.
    const QByteArray source = TPropertiesEmitter().Emit(TMenuModel());
    const qsizetype first = source.indexOf("\r\nvoid copy_property_from_flash_to_ram_and_eeprom(");
    return first < 0 ? QByteArray() : source.mid(first + 2);
}
