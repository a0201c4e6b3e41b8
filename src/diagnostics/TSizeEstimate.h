#pragma once

#include "MenuDiagnostics.h"

class TMenuFacts;

// Bytes of one memory that the firmware uses, and what the chip has.
struct TMemoryUse
{
    int used = 0;
    int available = 0;

    int Percent() const
    {
        return available > 0 ? int((100LL * used + available / 2) / available) : 0;
    }
    bool Fits() const { return used <= available; }
};

// What the menu's firmware needs on the chosen chip: flash (code and constant data, as
// avr-size counts .text + .data), static RAM (.data + .bss) and EEPROM.
struct TSizeEstimate
{
    TChip chip;
    TMemoryUse flash;
    TMemoryUse ram;
    TMemoryUse eeprom;

    // The parts that the menu adds to the firmware without a menu.
    int nodeTableBytes = 0; // the TNODE records
    int titleBytes = 0; // title strings and the main menu name
    int propertyRecordBytes = 0; // one TPROPERTY record
    int propertyCount = 0;
    int levelListBytes = 0; // nodes_list
    bool secondSample = false; // the project carries the sample's editors and table
};

// The estimate for a menu: the firmware of the written project (engine, starter files, main.c
// from its template and the display and encoder libraries) plus the menu's own tables.
TSizeEstimate EstimateSize(
    const std::vector<TItemValues>& items, const TDiagnosticsOptions& options);
TSizeEstimate EstimateSize(const TMenuFacts& items, const TDiagnosticsOptions& options);

// Errors when a memory does not fit, a warning when little RAM is left for the stack.
void CheckSize(const TSizeEstimate& estimate, TFindings& findings);

// "Flash 5,482 / 32,768 bytes (17%)", one line each for flash, RAM and EEPROM.
QStringList SizeEstimateLines(const TSizeEstimate& estimate);
// One short line for a status bar.
QString SizeEstimateSummary(const TSizeEstimate& estimate);

// RAM that should stay free for the stack and the callbacks' locals.
inline constexpr int kStackReserve = 256;
