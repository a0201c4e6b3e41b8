#pragma once

#include "TItemValues.h"

#include <algorithm>
#include <vector>

// What one pass over the numbered listing gives the emitters: every item's values in listing
// order and the counts of the whole run.
struct TMenuPass
{
    std::vector<TItemValues> items;
    int propertyCount = 0; // "[1]" items: MENU_PROPERTY_COUNT
    int topLevelCount = 0; // items of depth 0
    int largestChildCount = 0; // the most children of any item

    // How many TNODE pointers nodes_list must hold: the most nodes one level shows (the main
    // menu level shows its items plus one).
    int LevelExtent() const { return std::max(topLevelCount + 1, largestChildCount); }
};
