#pragma once

#include "TItemValues.h"

#include <vector>

class TMenuTree;

// Every item's values read straight from the tree that Visual check left, the very values that
// TItemAnalyser reads from the tree's numbered listing, without making that listing. False (and
// items empty) when the tree cannot stand for its listing (no items, a line break in the main
// menu's text, a node outside the walk from the main menu) or a node holds text outside what
// this reading covers: characters that the tables do not take (all but printable ASCII and the
// Polish letters), a leading or trailing blank or a leading dash (which change the line's
// depth), "|", "[" or "]" anywhere, parentheses in a plain item, and anything but a trailing
// " (number)" after the title of a property or function item.
bool ItemValuesFromTree(const TMenuTree& tree, std::vector<TItemValues>* items);
