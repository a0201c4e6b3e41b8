#pragma once

#include "TItemValues.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

class TMenuTree;

// The items of a menu as every part below the document reads them: each item's values in
// listing order, the counts of the whole menu and the four links of every node record. Made
// once per Visual check; the emitters, the checks, the size estimate and the simulator all
// take the same model.
struct TMenuModel
{
    std::vector<TItemValues> items;
    // Per item: branch next, branch prev, node next, node prev; the index of the linked item,
    // or -1 for NULL (see TNodeLinker).
    std::vector<std::array<int, 4>> links;
    int propertyCount = 0; // "[1]" items: MENU_PROPERTY_COUNT
    int topLevelCount = 0; // items of depth 0
    int largestChildCount = 0; // the most children of any item

    // How many TNODE pointers nodes_list must hold: the most nodes one level shows (the main
    // menu level shows its items plus one).
    int LevelExtent() const { return std::max(topLevelCount + 1, largestChildCount); }
    bool IsEmpty() const { return items.empty(); }
};

// The model of these item values: their counts and links.
TMenuModel MenuModelOfItems(std::vector<TItemValues> items);

// The model of a numbered listing (BuildMenuListing with numbering on), read line by line.
TMenuModel MenuModelOfListing(const QString& numberedListing);

// The model of the tree that Visual check left: the items are read straight from its nodes
// where their texts allow (ItemValuesFromTree), else from its numbered listing; the values
// are the same either way.
TMenuModel ReadMenuModel(const TMenuTree& tree);
