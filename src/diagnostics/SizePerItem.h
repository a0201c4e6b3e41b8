#pragma once

#include "TSizeEstimate.h"

#include <vector>

// What one part of the menu costs in the firmware, in bytes each, and how many there are.
struct TSizeShare
{
    QString name; // "item", or the property type word in capitals ("BYTE", "IP")
    int count = 0;
    int flash = 0;
    int ram = 0;
    int eeprom = 0;
};

// The estimate taken apart: the bytes of one linked item (its node record and, on average,
// its title), of one property of each type used, and the rest of the firmware (engine,
// libraries, main.c), so that flash and RAM add up to the estimate's totals.
struct TSizeShares
{
    TSizeShare item;
    std::vector<TSizeShare> propertyTypes; // in the order of the type constants
    int restFlash = 0;
    int restRam = 0;
};

TSizeShares SizeShares(const std::vector<TItemValues>& items, const TSizeEstimate& estimate,
    const TDiagnosticsOptions& options);

// "Per item         18 bytes of flash, 0 of RAM (node record and title; 51 items)", a "Per BYTE"
// line for each property type and a "Rest" line.
QStringList SizeShareLines(const TSizeShares& shares);
