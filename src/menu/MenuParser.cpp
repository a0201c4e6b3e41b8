#include "MenuParser.h"

#include "MenuListing.h"
#include "MenuText.h"
#include "TMenuTree.h"
#include "VqTools.h"

#include <QHash>

#include <array>

void ResetMenuTree(TMenuTree& tree)
{
    tree.Clear();
    tree.SetMainMenuNode(tree.AddFirstTopLevel(QStringLiteral("MENU")));
}

void ParseMenuText(QString& editorText, bool enOnly, TMenuTree& tree, std::vector<int>* nodeLines)
{
    if (enOnly)
        editorText = TransliteratePolishText(editorText);

    ResetMenuTree(tree);
    TMenuNode* mainNode = tree.MainMenuNode();

    int functionCounter = -1;
    // Last node created at each depth 0..4; depth-5 items never become parents.
    std::array<TMenuNode*, 5> levelSlots {};

    // The line each node came from; nodes are created in line order, but an item without a
    // parent joins the top level, so pre-order is made at the end.
    QHash<const TMenuNode*, int> lineOfNode;
    int lineIndex = -1;

    // The lines are read as views into the text: only an item's own text becomes a string.
    for (QStringView line : EditorLineViews(editorText)) {
        ++lineIndex;
        // Remarks: everything from the first "(" on, then from the first "|" on; what is left
        // of the line loses its blanks at both ends.
        for (QChar remark : { QChar(u'('), QChar(u'|') }) {
            const qsizetype at = FindChar(line, remark);
            if (at >= 0)
                line = SpacesTrimmed(line.first(at));
        }
        if (LowCharsTrimmed(line).isEmpty())
            continue;

        const qsizetype depth = CountDashes(line);
        if (depth >= 6)
            continue;

        const QStringView itemText = line.sliced(depth);
        // A line of dashes alone (possibly with blanks) names no item: it is dropped, so
        // that it neither creates an untitled entry nor becomes the parent of what follows.
        if (LowCharsTrimmed(itemText).isEmpty())
            continue;

        MenuItemKind kind = MenuItemKind::Plain;
        QString nodeText;
        // Most lines hold no "[" at all: one look for the character spares two searches.
        const bool hasBracket = FindChar(itemText, u'[') >= 0;
        const bool hasProperty = hasBracket && itemText.contains(u"[1]");
        const bool hasFunction = hasBracket && itemText.contains(u"[2]");
        if (hasProperty || hasFunction) {
            QString marked = itemText.toString();
            marked = ReplaceAllText(
                marked, u"[1]", marked.contains(u'*') ? QStringView() : QStringView(u"*"));
            marked = ReplaceAllText(marked, u"[2]", QStringView());
            kind = hasFunction ? MenuItemKind::Function : MenuItemKind::Property;
            ++functionCounter;
            marked += QStringLiteral(" (") + QString::number(functionCounter) + QLatin1Char(')');
            nodeText = TrimLowChars(marked);
        } else {
            nodeText = LowCharsTrimmed(itemText).toString();
        }

        TMenuNode* parent = depth == 0 ? mainNode : levelSlots[std::size_t(depth - 1)];
        TMenuNode* node = tree.AddChild(parent, nodeText, kind);
        if (nodeLines)
            lineOfNode.insert(node, lineIndex);
        if (depth <= 4)
            levelSlots[std::size_t(depth)] = node;
        if (depth == 4)
            ++functionCounter;
    }

    AddBackAndExitItems(tree);

    if (nodeLines) {
        nodeLines->clear();
        nodeLines->reserve(std::size_t(tree.NodeCount()));
        for (const TMenuNode* node : tree.PreOrder())
            nodeLines->push_back(lineOfNode.value(node, -1));
    }
}

void AddBackAndExitItems(TMenuTree& tree)
{
    const QString back = QStringLiteral("BACK");
    const QString exit = QStringLiteral("EXIT");
    // One pre-order visit. An appended BACK or EXIT is a leaf, so visiting it changes
    // nothing; the snapshot of the order therefore covers every node that needs a look.
    const std::vector<TMenuNode*> order = tree.PreOrder();
    for (TMenuNode* node : order) {
        if (node->ChildCount() == 0)
            continue;
        if (SelectChildByText(tree, node, back))
            continue;
        if (node != tree.MainMenuNode()) {
            tree.Select(tree.AddChild(node, back));
        } else if (!SelectChildByText(tree, node, exit)) {
            tree.AddChild(node, exit);
        }
    }
}

TVisualCheckResult VisualCheck(const QString& editorText, bool enOnly, TMenuTree& tree)
{
    TVisualCheckResult result;
    if (IsLowCharsOnly(editorText)) {
        result.emptyMenu = true;
        result.text = editorText;
        return result;
    }

    QString text = UpperCaseChars(editorText);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> passLines;
        ParseMenuText(text, enOnly, tree, &passLines);
        if (pass == 0) {
            result.nodeLines = std::move(passLines);
        } else {
            // This pass read the first one's listing, whose line j is that tree's node j + 1.
            for (int& line : passLines) {
                const std::size_t firstNode = std::size_t(line + 1);
                line = line >= 0 && firstNode < result.nodeLines.size()
                    ? result.nodeLines[firstNode]
                    : -1;
            }
            result.nodeLines = std::move(passLines);
        }
        QString listing = BuildMenuListing(tree, false);
        // A text that is its own listing (a saved menu) would parse to the same tree again.
        const bool settled = listing == text;
        text = std::move(listing);
        if (settled)
            break;
    }
    result.text = text;
    return result;
}
