/*
 * Keeps the menu item tree as nodes owned through vectors of unique_ptr, each node knowing its
 * parent, its tree and its index among its siblings, so that NextSibling is a direct look-up.
 * Every AddChild or AddFirstTopLevel marks the cached pre-order stale, and PreOrder rebuilds it on
 * its next call; NodeAt, PreOrderLevels and SameTree all read through that cache. Free functions
 * select a child by its normalized text and compare two trees node by node.
 */
#include "TMenuTree.h"

#include "VqTools.h"

TMenuNode* TMenuNode::NextSibling() const
{
    // A top-level node has no parent, so its siblings are the tree's top-level list; the result
    // relies on FIndexInParent being current.
    const auto& siblings = FParent ? FParent->FChildren : FTree->FTopLevel;
    const std::size_t next = std::size_t(FIndexInParent) + 1;
    return next < siblings.size() ? siblings[next].get() : nullptr;
}

int TMenuNode::Level() const
{
    int level = 0;
    // Counts by walking the parent chain, so the cost grows with the depth of the node.
    for (const TMenuNode* p = FParent; p; p = p->FParent)
        ++level;
    return level;
}

void TMenuTree::Clear()
{
    FTopLevel.clear();
    FNodeCount = 0;
    FSelected = nullptr;
    FMainMenuNode = nullptr;
    FPreOrder.clear();
    // An empty forest has an empty pre-order, so the cleared cache is already correct.
    FPreOrderValid = true;
}

TMenuNode* TMenuTree::AddFirstTopLevel(const QString& text, MenuItemKind kind)
{
    auto node = std::unique_ptr<TMenuNode>(new TMenuNode(text, kind, nullptr, this, 0));
    TMenuNode* raw = node.get();
    FTopLevel.insert(FTopLevel.begin(), std::move(node));
    // Inserting at the front shifts every other top-level node by one; their indices from 1 on are
    // renumbered so NextSibling stays right, while the new node was built with index 0.
    for (std::size_t i = 1; i < FTopLevel.size(); ++i)
        FTopLevel[i]->FIndexInParent = int(i);
    ++FNodeCount;
    FPreOrderValid = false;
    return raw;
}

TMenuNode* TMenuTree::AddChild(TMenuNode* parent, const QString& text, MenuItemKind kind)
{
    auto& siblings = parent ? parent->FChildren : FTopLevel;
    siblings.push_back(
        std::unique_ptr<TMenuNode>(new TMenuNode(text, kind, parent, this, int(siblings.size()))));
    ++FNodeCount;
    FPreOrderValid = false;
    return siblings.back().get();
}

std::vector<int> TMenuTree::PreOrderLevels() const
{
    const std::vector<TMenuNode*>& nodes = PreOrder();
    std::vector<int> levels;
    levels.reserve(nodes.size());
    // The ancestors of the node at hand, the walk's path from the top: its length is the level.
    std::vector<const TMenuNode*> path;
    for (const TMenuNode* node : nodes) {
        // In pre-order a node's parent is somewhere on the path, so popping until it is on top
        // leaves exactly the ancestors. For A, A1, B with B top-level: at B the path is A, A1; B's
        // parent is null, both are popped, and B gets level 0.
        while (!path.empty() && path.back() != node->Parent())
            path.pop_back();
        levels.push_back(int(path.size()));
        path.push_back(node);
    }
    return levels;
}

const std::vector<TMenuNode*>& TMenuTree::PreOrder() const
{
    if (!FPreOrderValid) {
        FPreOrder.clear();
        FPreOrder.reserve(std::size_t(FNodeCount));
        // Iterative pre-order walk: menus can be long and the stack stays flat.
        std::vector<TMenuNode*> stack;
        // Pushed in reverse so that the first top-level node, and later the first child, is popped
        // and listed first.
        for (auto it = FTopLevel.rbegin(); it != FTopLevel.rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            TMenuNode* node = stack.back();
            stack.pop_back();
            FPreOrder.push_back(node);
            for (auto it = node->FChildren.rbegin(); it != node->FChildren.rend(); ++it)
                stack.push_back(it->get());
        }
        FPreOrderValid = true;
    }
    return FPreOrder;
}

TMenuNode* TMenuTree::NodeAt(int index) const
{
    const auto& order = PreOrder();
    return index >= 0 && std::size_t(index) < order.size() ? order[std::size_t(index)] : nullptr;
}

bool SelectChildByText(TMenuTree& tree, TMenuNode* node, const QString& text)
{
    // With no nodes at all the selection is left as it is; otherwise it moves to the first node
    // even when no child matches.
    if (!tree.First())
        return false;
    tree.Select(tree.First());
    if (!node || node->ChildCount() == 0)
        return false;
    const QString wanted = UpperCaseChars(TrimLowChars(text));
    for (int i = 0; i < node->ChildCount(); ++i) {
        TMenuNode* child = node->Child(i);
        // Most children differ in length once trimmed: only those of the same length are
        // upper-cased for the comparison.
        const QStringView trimmed = LowCharsTrimmed(child->Text());
        if (trimmed.size() == wanted.size() && UpperCaseChars(trimmed.toString()) == wanted) {
            tree.Select(child);
            return true;
        }
    }
    return false;
}

bool SameTree(const TMenuTree& a, const TMenuTree& b)
{
    const auto& pa = a.PreOrder();
    const auto& pb = b.PreOrder();
    // Pre-order with the level and child count of each node fixes the shape, so equal sizes and
    // equal entries mean the same tree.
    if (pa.size() != pb.size())
        return false;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        if (pa[i]->Text() != pb[i]->Text() || pa[i]->Kind() != pb[i]->Kind()
            || pa[i]->Level() != pb[i]->Level() || pa[i]->ChildCount() != pb[i]->ChildCount())
            return false;
    }
    return true;
}
