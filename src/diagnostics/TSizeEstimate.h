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
    int nodeCount = 0; // the linked items, each a TNODE record
    int titleBytes = 0; // title strings and the main menu name
    int propertyRecordBytes = 0; // one TPROPERTY record
    int propertyFlashBytes = 0; // the flash of one property: its record, key and code
    int propertyCount = 0;
    int levelListBytes = 0; // nodes_list
    bool secondSample = false; // the project carries the sample's editors and table
    int stackBytes = 0; // the deepest stack of the firmware, interrupts included
};

// The estimate for a menu: the firmware of the written project (engine, starter files, main.c
// from its template and the display and encoder libraries) plus the menu's own tables.
TSizeEstimate EstimateSize(
    const std::vector<TItemValues>& items, const TDiagnosticsOptions& options);
TSizeEstimate EstimateSize(const TMenuFacts& items, const TDiagnosticsOptions& options);

// The deepest stack of the board files' firmware on the chip with the OLED or the character
// display: the menu engine, the property editors, the display refresh and the encoder's
// interrupts on top of them, measured in simavr.
int BoardStackBytes(const TChip& chip, bool characterDisplay);

// RAM left after the static data below which the firmware is taken to overrun its stack (an
// error) or to come close (a warning): the stack need plus a margin for the user's own
// callbacks, and twice that.
inline constexpr int kStackMargin = 64;
inline int StackErrorBelow(const TSizeEstimate& estimate)
{
    return estimate.stackBytes + kStackMargin;
}
inline int StackWarningBelow(const TSizeEstimate& estimate)
{
    return 2 * StackErrorBelow(estimate);
}

// Errors when a memory does not fit or the RAM left is below the stack the firmware needs, a
// warning when little more is left.
void CheckSize(const TSizeEstimate& estimate, TFindings& findings);

// "Flash  5482 / 32768 bytes (17%)", one line each for flash, RAM and EEPROM, and one for the
// stack: "Stack  167 bytes needed and a 64-byte margin, 762 bytes left".
QStringList SizeEstimateLines(const TSizeEstimate& estimate);
// One short line for a status bar.
QString SizeEstimateSummary(const TSizeEstimate& estimate);
