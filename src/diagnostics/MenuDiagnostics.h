#pragma once

#include "TChip.h"
#include "TFinding.h"

#include "generator/MenuSources.h"
#include "model/TItemValues.h"

#include <vector>

struct TSizeEstimate;

// What the diagnostics need besides the menu: the generator options (PROGMEM, display fields,
// main menu name), the project option that sizes a property record, and the chip.
struct TDiagnosticsOptions
{
    TGeneratorOptions generator;
    bool useAsteriskDefaults = true;
    TChip chip = DefaultChip();
    // The project gets the second sample's own callback file, editors and property table.
    bool secondSampleMenu = false;
    // The project gets our display and encoder libraries, main.c and the Makefile (for the
    // character display with a line height of 1, else for the OLED).
    bool boardFiles = false;
    // Text columns of the character display chosen (the preset's, 16 or 20); 0 counts as 16.
    int displayColumns = 0;
};

// Limits of the engine's TNODE fields and cursors (vq_menu.h, vq_menu.c).
inline constexpr int kMaxCallbackIds = 128; // TNODE.function is int8_t: ids 0 to 127
inline constexpr int kMaxPropertyIds = 128; // TNODE.property is int8_t: ids 0 to 127
inline constexpr int kMaxLevelNodes = 128; // nodes_cursor is int8_t: indexes 0 to 127
inline constexpr int kMaxNodeIds = 256; // TNODE.node_id is uint8_t

// Every finding about the menu: limits, levels, C names, display widths and options. Line n
// is item n-1 of the listing. Pure: the same items and options give the same findings. With
// size, also the size estimate of the same items.
TFindings DiagnoseMenuItems(const std::vector<TItemValues>& items,
    const TDiagnosticsOptions& options, TSizeEstimate* size = nullptr);

// The menu text as typed: lines deeper than 6 levels (dropped by Visual check) and lines
// without the item they nest under. Line n is line n of that text.
TFindings CheckMenuText(const QString& editorText);

// The findings of the items (lines of the plain listing that Visual check wrote) moved onto the
// lines of the typed text they came from, with the findings of CheckMenuText. When Visual
// check reshaped the text so that its lines no longer match, listing lines stay.
TFindings FindingsForTypedText(
    const TFindings& itemFindings, const QString& typedText, const QString& plainListing);
// The same with the findings that CheckMenuText gave for typedText already at hand.
TFindings FindingsForTypedText(const TFindings& itemFindings, const TFindings& textFindings,
    const QString& typedText, const QString& plainListing);

// For each line of the typed text, the line of the plain listing that its item became (its
// depth may have changed), or 0 for a line that gave no item. Empty when Visual check
// reshaped the titles so that the items cannot be followed.
QList<int> ListingLinesOfTypedText(const QString& typedText, const QString& plainListing);

// The findings about the options alone (PROGMEM, display fields, main menu name).
void CheckOptions(const TDiagnosticsOptions& options, TFindings& findings);
