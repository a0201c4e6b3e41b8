#pragma once

#include "model/TItemValues.h"

#include <vector>

// For every item, the item whose C string it shows: itself, or for a BACK item the first BACK
// item's, since every BACK shows the same text.
std::vector<int> StringOwners(const std::vector<TItemValues>& items);
