#pragma once

#include <QByteArray>
#include <QString>

// The parts of the generated sources that are the same for every menu, as the emitters write
// them (Windows-1250, every line ended by CR LF), for a build that compiles them around a menu
// of its own: the simulator's build tool takes them from here, so that what the generator writes
// reaches the simulator with the next build.

// menu_items.h of a menu without items: the banner (with an empty date), the three display
// defines holding the given texts, MENU_PROPERTY_COUNT and MAX_LEVEL_NODES holding the given
// counts, get_y_pos() and the externs of the engine's globals.
QByteArray MenuItemsHeaderFixedParts(const QString& menuLinesCount, const QString& firstLinePos,
    const QString& lineHeight, int propertyCount, int levelNodes);

// The functions that vq_properties.c holds after its tables, from the first line of
// copy_property_from_flash_to_ram_and_eeprom() to the end of the file; empty if the emitter
// no longer writes that function.
QByteArray PropertyFunctionsSource();
