/*
 * Builds the menu model from item values. One pass counts top-level items, properties and the
 * largest child count while collecting a link record per item; a TNodeLinker then answers each
 * item's four links. The two entry points differ only in how the item values are obtained.
 */
#include "TMenuModel.h"

#include "TItemAnalyser.h"
#include "TNodeLinker.h"
#include "TreeItemValues.h"

#include "menu/MenuListing.h"

TMenuModel MenuModelOfItems(std::vector<TItemValues> items)
{
    TMenuModel model;
    model.items = std::move(items);
    std::vector<TLinkRecord> records;
    records.reserve(model.items.size());
    for (const TItemValues& item : model.items) {
        if (item.depth == 0)
            ++model.topLevelCount;
        if (item.isProperty)
            ++model.propertyCount;
        model.largestChildCount = std::max(model.largestChildCount, item.childCount);
        records.push_back({ item.depth, item.opensBranch, item.isLevelEnd });
    }
    const TNodeLinker linker(std::move(records));
    model.links.resize(model.items.size());
    // Order matches TMenuModel::links: branch next, branch prev, node next, node prev.
    for (int j = 0; j < int(model.items.size()); ++j) {
        model.links[std::size_t(j)] = { linker.FindFirstChild(j), linker.FindParent(j),
            linker.FindNextSameDepth(j), linker.FindPrevSibling(j) };
    }
    return model;
}

TMenuModel MenuModelOfListing(const QString& numberedListing)
{
    return MenuModelOfItems(AnalyseMenuItems(numberedListing));
}

TMenuModel ReadMenuModel(const TMenuTree& tree)
{
    std::vector<TItemValues> items;
    // When the tree's nodes cannot yield the values, its numbered listing is analysed instead.
    if (!ItemValuesFromTree(tree, &items))
        items = AnalyseMenuItems(BuildMenuListing(tree, true));
    return MenuModelOfItems(std::move(items));
}
