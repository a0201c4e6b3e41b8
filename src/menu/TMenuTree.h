#pragma once

#include <QString>

#include <memory>
#include <vector>

enum class MenuItemKind : int {
    Plain = 0,
    Property = 1,
    Function = 2,
};

class TMenuTree;

// One item of the menu item tree. Nodes are owned by their parent (or by the tree for
// top-level nodes) and are created only through TMenuTree.
class TMenuNode
{
public:
    const QString& Text() const { return FText; }
    MenuItemKind Kind() const { return FKind; }
    TMenuNode* Parent() const { return FParent; }

    int ChildCount() const { return int(FChildren.size()); }
    TMenuNode* Child(int i) const { return FChildren.at(std::size_t(i)).get(); }
    TMenuNode* FirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    TMenuNode* NextSibling() const;

    // Number of ancestors: 0 for a top-level node.
    int Level() const;

private:
    friend class TMenuTree;
    TMenuNode(const QString& text, MenuItemKind kind, TMenuNode* parent, TMenuTree* tree, int index)
        : FText(text)
        , FKind(kind)
        , FParent(parent)
        , FTree(tree)
        , FIndexInParent(index)
    { }

    QString FText;
    MenuItemKind FKind;
    TMenuNode* FParent;
    TMenuTree* FTree;
    int FIndexInParent;
    std::vector<std::unique_ptr<TMenuNode>> FChildren;
};

// The menu item tree: a forest whose first top-level node is normally the main menu node.
// Bold and expanded state belong to the view; the selection is kept here because the
// parser's post-pass decides where it stands and the view mirrors it.
class TMenuTree
{
public:
    TMenuTree() = default;
    TMenuTree(const TMenuTree&) = delete;
    TMenuTree& operator=(const TMenuTree&) = delete;

    void Clear();
    TMenuNode* AddFirstTopLevel(const QString& text, MenuItemKind kind = MenuItemKind::Plain);
    // Appends a child of parent, or a top-level node after the others when parent is null.
    TMenuNode* AddChild(
        TMenuNode* parent, const QString& text, MenuItemKind kind = MenuItemKind::Plain);

    int TopLevelCount() const { return int(FTopLevel.size()); }
    TMenuNode* TopLevel(int i) const { return FTopLevel.at(std::size_t(i)).get(); }
    TMenuNode* First() const { return FTopLevel.empty() ? nullptr : FTopLevel.front().get(); }

    int NodeCount() const { return FNodeCount; }
    // Node at a pre-order index (0 = first top-level node); null when out of range.
    TMenuNode* NodeAt(int index) const;
    // All nodes in pre-order.
    const std::vector<TMenuNode*>& PreOrder() const;
    // The level of every node of PreOrder(), in the same order: its number of ancestors.
    std::vector<int> PreOrderLevels() const;

    TMenuNode* Selected() const { return FSelected; }
    void Select(TMenuNode* node) { FSelected = node; }

    // The main menu node, kept by ResetMenuTree.
    TMenuNode* MainMenuNode() const { return FMainMenuNode; }
    void SetMainMenuNode(TMenuNode* node) { FMainMenuNode = node; }

private:
    friend class TMenuNode;
    std::vector<std::unique_ptr<TMenuNode>> FTopLevel;
    int FNodeCount = 0;
    TMenuNode* FSelected = nullptr;
    TMenuNode* FMainMenuNode = nullptr;
    mutable std::vector<TMenuNode*> FPreOrder;
    mutable bool FPreOrderValid = true;
};

// Looks for a child of node whose text, upper-cased and trimmed of low characters, equals
// text treated the same way. Selects the tree's first node, then the match when there is one.
bool SelectChildByText(TMenuTree& tree, TMenuNode* node, const QString& text);

// Structural equality of two trees: texts, kinds and shape.
bool SameTree(const TMenuTree& a, const TMenuTree& b);
