#pragma once

#include "generator/MenuSources.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One record of the run-time node table: what the generated TNODE constant holds.
struct TSimNode
{
    QByteArray title; // the title string as the generated file holds it (Windows-1250)
    int8_t function = -1;
    int8_t property = -1;
    // branch next, branch prev, node next, node prev: record indexes, -1 for NULL
    int links[4] = { -1, -1, -1, -1 };
};

// A menu as the simulator runs it: the values the generated menu_items.h, menu_items.c and
// properties source would hold, built from the generator's per-item values.
struct TSimMenu
{
    int menuLinesCount = 1;
    int firstLinePos = 1;
    int lineHeight = 1;
    QByteArray mainMenuName; // main_menu_string (Windows-1250)
    std::vector<TSimNode> nodes; // in listing order; nodes[0] is first_node_ptr
    std::vector<uint8_t> propertyKinds; // _bool .. _rgb, one per property in order
    // The layout of the property table (vq_properties_layout.h): a key per property and the
    // signature over them, which the board's EEPROM check compares with the saved ones.
    std::vector<uint16_t> layoutKeys;
    uint16_t layoutSignature = 0;
    // The project folder gets the stored callback file and properties table of the second
    // sample menu; every other menu its generated switch and properties source.
    bool secondSample = false;
};

// Builds the menu from the menu model of a Visual check, with the generator options as the
// written project would get them. Fails, with a message for the user, where the written
// project would not build or the engine could not hold the menu: an empty menu, a display
// field that is not a whole number, a property type the library lacks, more properties than a
// signed byte indexes, a level that the diagnostics find longer than the engine's cursor
// reaches ("The board cannot run this menu: ..."), a level of more than 255 nodes.
bool BuildSimMenu(const TMenuModel& model, const TGeneratorOptions& options, bool secondSample,
    TSimMenu* menu, QString* error);
