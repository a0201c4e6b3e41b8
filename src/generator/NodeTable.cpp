/*
 * Maps each item to the item whose C string it uses, so all BACK items share one string.
 */
#include "NodeTable.h"

std::vector<int> StringOwners(const std::vector<TItemValues>& items)
{
    std::vector<int> owners(items.size());
    int firstBack = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        owners[i] = int(i);
        if (!items[i].isBack)
            continue;
        if (firstBack < 0)
            firstBack = int(i);
        // With BACK items at 3 and 7, both map to 3.
        owners[i] = firstBack;
    }
    return owners;
}
