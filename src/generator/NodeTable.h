#pragma once

#include "TItemValues.h"

#include <QStringList>

#include <array>
#include <vector>

// The four links of every node record of menu_items.c: branch next, branch prev, node next,
// node prev, each the index of the linked item or -1 for NULL.
std::vector<std::array<int, 4>> NodeLinks(const std::vector<TItemValues>& items);

// For every item, the item whose C string it shows: itself, or for a BACK item the first BACK
// item's, since every BACK shows the same text.
std::vector<int> StringOwners(const std::vector<TItemValues>& items);

// The node lists a window keeps of a run: nodes, "<depth code>,<node name>" per item, and
// nodesStringList, per item its node name and the eight TNODE values, linked, separated by ",".
void BuildNodeLists(
    const std::vector<TItemValues>& items, QStringList* nodes, QStringList* nodeRecords);
