// Random tree edits on noisy menu texts: after each edit, "Visual check" of the text gives the
// tree that the same edit gives when applied to a plain tree kept here (and then completed
// with BACK and EXIT items as every check completes it). The seed is printed; set
// ZELMORA_OUTLINE_SEED to run one again.
#include "OutlineOperation.h"

#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"
#include "outline/OutlineChange.h"
#include "outline/OutlineLine.h"
#include "outline/TOutlineEdit.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

// Deepest dash count an item may have; the plain tree refuses anything deeper, and trees are grown
// no deeper.
constexpr int kDeepest = 5;

// The root holds no item of its own: its children are the main menu.
struct TNode
{
    QString title;
    TOutlineKind kind = TOutlineKind::Plain;
    std::vector<TNode> children;
};

// A node of the plain tree in pre-order, found again after every edit.
struct TRef
{
    // Pointers into children vectors stay valid only until the tree changes, so each edit collects
    // them afresh. An entry's position in PreOrder is the test's item number, the same as its
    // index in TOutlineEdit::ItemLines.
    TNode* node;
    TNode* parent;
    int index; // in the parent's children
    int depth;
};

// A parent comes before its children; the root's children get depth 0, matching their dash count.
void Collect(TNode& parent, int depth, std::vector<TRef>& out)
{
    for (int i = 0; i < int(parent.children.size()); ++i) {
        out.push_back({ &parent.children[std::size_t(i)], &parent, i, depth });
        Collect(parent.children[std::size_t(i)], depth + 1, out);
    }
}

std::vector<TRef> PreOrder(TNode& root)
{
    std::vector<TRef> refs;
    Collect(root, 0, refs);
    return refs;
}

// A leaf has height 0; depth plus height is the depth of the deepest item in the subtree, which is
// checked against kDeepest.
int Height(const TNode& node)
{
    int height = 0;
    for (const TNode& child : node.children)
        height = std::max(height, Height(child) + 1);
    return height;
}

// Counts the node itself, so a move into the item itself is caught as well.
bool Contains(const TNode& node, const TNode* other)
{
    if (&node == other)
        return true;
    for (const TNode& child : node.children) {
        if (Contains(child, other))
            return true;
    }
    return false;
}

// Only a plain item counts as closing; a callback or property with the same title does not.
bool IsClosing(const TNode& node)
{
    return node.kind == TOutlineKind::Plain && IsBackOrExitText(node.title);
}

// Where a new child or an indented item goes: last, before a closing BACK or EXIT.
std::size_t ChildPlace(const TNode& parent)
{
    // Children [X, BACK] give place 1, [X] gives 1, and an empty list gives 0.
    const bool closed = !parent.children.empty() && IsClosing(parent.children.back());
    return parent.children.size() - (closed ? 1 : 0);
}

// Indexed from PropertyBool, which gets no type word and is written as a bare star; the order must
// follow the property kinds in TOutlineKind.
const char* const kTypeWords[] = { "", "BYTE", "INT", "STR", "IP", "RGB" };

QString TypeWord(TOutlineKind kind)
{
    return QString::fromLatin1(kTypeWords[int(kind) - int(TOutlineKind::PropertyBool)]);
}

bool IsProperty(TOutlineKind kind)
{
    return kind != TOutlineKind::Plain && kind != TOutlineKind::Callback;
}

// The plain tree's edits, written once more on the tree itself with the same rules.
struct TPlainTree
{
    TNode root;

    // Item -1 stands for the main menu, which is the root.
    TNode* ParentOf(int item) { return item < 0 ? &root : PreOrder(root)[std::size_t(item)].node; }

    // Returns whether the edit is accepted; every refusal returns before the tree is touched, and
    // item numbers refer to the tree before the edit.
    bool Apply(const QString& name, int item, const QString& title, int parentItem, int position,
        TOutlineKind kind)
    {
        std::vector<TRef> refs = PreOrder(root);
        if (name == u"child") {
            TNode* parent = ParentOf(item);
            const int depth = item < 0 ? 0 : refs[std::size_t(item)].depth + 1;
            // A child of a BACK or EXIT item, a child deeper than five, or a title refused as a
            // plain title is refused.
            if ((item >= 0 && IsClosing(*parent)) || depth > kDeepest
                || !TitleProblem(title, TOutlineKind::Plain).isEmpty())
                return false;
            parent->children.insert(parent->children.begin() + qsizetype(ChildPlace(*parent)),
                TNode { LowCharsTrimmed(title).toString(), TOutlineKind::Plain, {} });
            return true;
        }
        // Every other operation needs an existing item; the caller passes -1 only with child.
        const TRef ref = refs[std::size_t(item)];
        TNode& node = *ref.node;
        std::vector<TNode>& siblings = ref.parent->children;
        const auto at = siblings.begin() + ref.index;
        if (name == u"rename") {
            // The title is checked against the item's own kind, so a star is refused for a
            // property.
            if (!TitleProblem(title, node.kind).isEmpty())
                return false;
            node.title = LowCharsTrimmed(title).toString();
            return true;
        }
        if (name == u"after") {
            if (!TitleProblem(title, TOutlineKind::Plain).isEmpty())
                return false;
            // The new item goes right after the node, which in the text is after its whole
            // subtree.
            siblings.insert(at + 1, TNode { LowCharsTrimmed(title).toString(), {}, {} });
            return true;
        }
        // Delete is never refused here, and the subtree goes with the node.
        if (name == u"delete") {
            siblings.erase(at);
            return true;
        }
        // Only a neighbour within the same parent is swapped; closing items may move this way too.
        if (name == u"up" || name == u"down") {
            const int other = ref.index + (name == u"up" ? -1 : 1);
            if (other < 0 || other >= int(siblings.size()))
                return false;
            std::swap(siblings[std::size_t(ref.index)], siblings[std::size_t(other)]);
            return true;
        }
        if (name == u"indent") {
            // For example, an item at depth 3 with a subtree of height 2 would reach 3 + 1 + 2 = 6
            // and is refused.
            if (IsClosing(node) || ref.index == 0 || IsClosing(*(at - 1))
                || ref.depth + 1 + Height(node) > kDeepest)
                return false;
            // The node is moved out before erase shifts its later siblings; the previous sibling
            // lies before it and keeps index - 1.
            TNode moved = std::move(node);
            siblings.erase(at);
            TNode& parent = siblings[std::size_t(ref.index - 1)];
            parent.children.insert(
                parent.children.begin() + qsizetype(ChildPlace(parent)), std::move(moved));
            return true;
        }
        if (name == u"outdent") {
            if (IsClosing(node) || ref.depth == 0)
                return false;
            // The parent's entry is looked up while refs still match the tree.
            const TRef parentRef = *std::find_if(
                refs.begin(), refs.end(), [&](const TRef& r) { return r.node == ref.parent; });
            // Out of a submenu of a BACK or EXIT item would make it one more child there.
            if (parentRef.depth > 0 && IsClosing(*parentRef.parent))
                return false;
            TNode moved = std::move(node);
            siblings.erase(at);
            std::vector<TNode>& outer = parentRef.parent->children;
            // Right after the parent in the grandparent's list, which in the text is after the
            // parent's subtree; the erase touched only the parent's own list, so parentRef.index
            // still holds.
            outer.insert(outer.begin() + parentRef.index + 1, std::move(moved));
            return true;
        }
        if (name == u"move") {
            TNode* parent = ParentOf(parentItem);
            const int depth = parentItem < 0 ? 0 : refs[std::size_t(parentItem)].depth + 1;
            // Refused: a parent inside the moved subtree, a BACK or EXIT parent, a closing item
            // leaving its parent, a result deeper than five, or a position outside 0 to the
            // parent's child count before the move.
            if (Contains(node, parent) || (parentItem >= 0 && IsClosing(*parent))
                || (IsClosing(node) && parent != ref.parent) || depth + Height(node) > kDeepest
                || position < 0 || position > int(parent->children.size()))
                return false;
            // The item's own place, or the one after it, leaves the tree as it is but is accepted.
            if (parent == ref.parent && (position == ref.index || position == ref.index + 1))
                return true;
            // Taking the item out moves its later siblings in memory: the parent is found
            // again by what it is.
            const TNode* const parentBefore = parent;
            const int parentPlace = parent == &root
                ? -1
                : int(std::find_if(refs.begin(), refs.end(), [&](const TRef& r) {
                      return r.node == parentBefore;
                  }) - refs.begin());
            // Number of pre-order entries in the moved subtree, the node included.
            const int itemSize = int(std::count_if(
                refs.begin(), refs.end(), [&](const TRef& r) { return Contains(node, r.node); }));
            TNode moved = std::move(node);
            siblings.erase(at);
            // For example, moving A among [A, B, C] to 3: once A is taken out, position 2 is the
            // end.
            if (parent == ref.parent && position > ref.index)
                --position;
            // A parent earlier in pre-order is an ancestor, or sits in an earlier sibling or an
            // unrelated branch, none of which the erase shifts, so its old pointer holds.
            TNode* target = parentPlace < 0 ? &root
                : parentPlace < item        ? refs[std::size_t(parentPlace)].node
                                            : nullptr;
            // A later parent moves back by the subtree's size: a three-entry subtree at item 2 and
            // a parent at 7 leave the parent at 4.
            if (parentPlace > item)
                target = PreOrder(root)[std::size_t(parentPlace - itemSize)].node;
            // The item's old parent is its ancestor and stays where it was.
            if (parent == ref.parent)
                target = ref.parent;
            target->children.insert(target->children.begin() + position, std::move(moved));
            return true;
        }
        // kind
        if (IsClosing(node) || !TitleProblem(node.title, kind).isEmpty())
            return false;
        // Only kind reaches here: BACK and EXIT items, and titles the new kind forbids, are
        // refused above, while setting the kind an item already has is accepted.
        node.kind = kind;
        return true;
    }
};

// Adds the menu tree node for one plain node, then its subtree, with the text the parser gives
// such an item.
void AddToTree(TMenuTree& tree, TMenuNode* parent, const TNode& node)
{
    QString text = node.title;
    if (IsProperty(node.kind))
        text += QStringLiteral(" *") + TypeWord(node.kind);
    // The parser follows a marked item's text with its function number: a callback titled
    // BACK is not the menu's BACK item.
    if (node.kind != TOutlineKind::Plain)
        text += QStringLiteral(" (0)");
    // Every property kind maps to one menu property kind; the type shows only in the text.
    const MenuItemKind kind = node.kind == TOutlineKind::Plain ? MenuItemKind::Plain
        : node.kind == TOutlineKind::Callback                  ? MenuItemKind::Function
                                                               : MenuItemKind::Property;
    TMenuNode* added = tree.AddChild(parent, text, kind);
    for (const TNode& child : node.children)
        AddToTree(tree, added, child);
}

// A tree's items as lines of level, kind and text, the function numbers left out and
// property types written one way, upper-cased as "Visual check" writes them.
QStringList Shape(const TMenuTree& tree)
{
    // Each item becomes "level kind TEXT". A marked item's text is cut at its last "(" to drop the
    // function number, and a property is rebuilt around its first star with the blanks after it
    // removed, so "Łąka 3 *INT (0)" gives "Łąka 3 *INT" before upper-casing.
    QStringList lines;
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    const std::vector<int> levels = tree.PreOrderLevels();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QString text = nodes[i]->Text();
        if (nodes[i]->Kind() != MenuItemKind::Plain) {
            const qsizetype number = text.lastIndexOf(u'(');
            if (number >= 0)
                text.truncate(number);
            const qsizetype star = text.indexOf(u'*');
            if (nodes[i]->Kind() == MenuItemKind::Property && star >= 0)
                text = TrimLowChars(text.first(star)) + QStringLiteral(" *")
                    + text.sliced(star + 1).remove(u' ');
        }
        lines << QStringLiteral("%1 %2 %3")
                     .arg(levels[i])
                     .arg(int(nodes[i]->Kind()))
                     .arg(UpperCaseChars(TrimLowChars(text)));
    }
    return lines;
}

QStringList ExpectedShape(const TPlainTree& plain)
{
    // Starts from a reset tree and puts the plain tree's main menu items under its main menu node.
    TMenuTree tree;
    ResetMenuTree(tree);
    for (const TNode& child : plain.root.children)
        AddToTree(tree, tree.MainMenuNode(), child);
    AddBackAndExitItems(tree);
    return Shape(tree);
}

QStringList CheckedShape(const QString& text)
{
    TMenuTree tree;
    // An empty menu is replaced by a reset tree, the same start ExpectedShape uses, so an empty
    // plain tree compares equal.
    const TVisualCheckResult result = VisualCheck(text, false, tree);
    if (result.emptyMenu)
        ResetMenuTree(tree);
    return Shape(tree);
}

// Titles with non-ASCII letters, a blank, a dot and a star; the counter suffix makes each
// generated title different.
const QStringList kTitles = {
    QStringLiteral("ZEGAR"),
    QStringLiteral("żółw"),
    QStringLiteral("Łąka"),
    QStringLiteral("Pin nr"),
    QStringLiteral("jasność"),
    QStringLiteral("a.b"),
    QStringLiteral("x*y"),
};

// 4 draws in 100 give a closing word, 4 one of the titles that refused_data shows refused, and the
// rest a numbered title.
QString RandomTitle(QRandomGenerator& rng, int& counter)
{
    const int roll = int(rng.bounded(100));
    if (roll < 4)
        return rng.bounded(2) ? QStringLiteral("back") : QStringLiteral("EXIT");
    if (roll < 8) {
        static const QStringList bad = { QString(), QStringLiteral("A (B)"), QStringLiteral("-X"),
            QStringLiteral("A|B"), QStringLiteral("X [2]"), QStringLiteral("  \t") };
        return bad.at(int(rng.bounded(bad.size())));
    }
    return kTitles.at(int(rng.bounded(kTitles.size()))) + u' ' + QString::number(++counter);
}

// Plain half the time, else any of the eight kinds, so plain comes out 9 times in 16.
TOutlineKind RandomKind(QRandomGenerator& rng)
{
    return rng.bounded(2) ? TOutlineKind::Plain : TOutlineKind(rng.bounded(8));
}

void GrowChildren(QRandomGenerator& rng, TNode& node, int depth, int& counter)
{
    // The root gets 1 to 5 items; at depth d, bounded(6 - d) - 1 runs from -1 to 4 - d, and a
    // negative count adds none, so depth 3 gets at most one child and depth 4 none.
    const int count = depth == 0 ? int(rng.bounded(1, 6)) : int(rng.bounded(6 - depth)) - 1;
    for (int i = 0; i < count; ++i) {
        TNode child { kTitles.at(int(rng.bounded(kTitles.size()))) + u' '
                + QString::number(++counter),
            RandomKind(rng), {} };
        // A star in a property's title would be refused, so such a node becomes a callback.
        if (IsProperty(child.kind) && child.title.contains(u'*'))
            child.kind = TOutlineKind::Callback;
        if (depth < kDeepest)
            GrowChildren(rng, child, depth + 1, counter);
        node.children.push_back(std::move(child));
        // One time in 15 a stray BACK follows a child, in the middle of the list or at its end.
        if (rng.bounded(15) == 0)
            node.children.push_back({ QStringLiteral("BACK"), TOutlineKind::Plain, {} });
    }
    // Half the lists end with a closing item: EXIT in the main menu, "Back" deeper down.
    if (!node.children.empty() && rng.bounded(2))
        node.children.push_back(
            { depth == 0 ? QStringLiteral("EXIT") : QStringLiteral("Back"), {}, {} });
}

// The item's line as a user may have typed it: remarks, blanks, tabs, markers without blanks.
QString NoisyLine(QRandomGenerator& rng, const TNode& node, int depth)
{
    const QString dashes(depth, u'-');
    QString text = node.title;
    if (node.kind == TOutlineKind::Callback)
        text += rng.bounded(2) ? QStringLiteral(" [2]") : QStringLiteral("[2]");
    else if (IsProperty(node.kind))
        text += rng.bounded(2) ? QStringLiteral(" *") + TypeWord(node.kind) + QStringLiteral(" [1]")
                               : u'*' + TypeWord(node.kind) + QStringLiteral("[1]");
    // Four of the eight layouts add noise: a remark, leading blanks with a bar suffix, a tab after
    // the dashes, or trailing blanks; the rest write the line bare.
    switch (rng.bounded(8)) {
    case 0:
        return dashes + text + QStringLiteral(" (uwaga)");
    case 1:
        return QStringLiteral("  ") + dashes + text + QStringLiteral(" |3");
    case 2:
        return dashes + u'\t' + text;
    case 3:
        return dashes + text + QStringLiteral("   ");
    default:
        return dashes + text;
    }
}

void WriteNoisy(QRandomGenerator& rng, const TNode& node, int depth, QStringList& lines)
{
    // Lines that the item count check at every step requires not to read as items.
    static const QStringList noise = { QString(), QStringLiteral("   "), QStringLiteral("(remark)"),
        QStringLiteral("|"), QStringLiteral("------ZA GŁĘBOKO"), QStringLiteral("---") };
    for (const TNode& child : node.children) {
        if (rng.bounded(6) == 0)
            lines << noise.at(int(rng.bounded(noise.size())));
        lines << NoisyLine(rng, child, depth);
        WriteNoisy(rng, child, depth + 1, lines);
    }
}

// bounded(10) picks from this list by index.
const char* const kOperations[]
    = { "rename", "after", "child", "delete", "up", "down", "indent", "outdent", "move", "kind" };

} // namespace

class TestOutlineRandom : public QObject
{
    Q_OBJECT

private slots:
    void editsMatchThePlainTree();
};

void TestOutlineRandom::editsMatchThePlainTree()
{
    // Fixed default seed; the variable overrides it to replay a printed run.
    quint32 seed = 20261214u;
    if (qEnvironmentVariableIsSet("ZELMORA_OUTLINE_SEED"))
        seed = quint32(qEnvironmentVariableIntValue("ZELMORA_OUTLINE_SEED"));
    qInfo("seed %u", seed);
    QRandomGenerator rng(seed);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        int counter = 0;
        TPlainTree plain;
        GrowChildren(rng, plain.root, 0, counter);
        QStringList lines;
        WriteNoisy(rng, plain.root, 0, lines);
        // Each round's text uses LF or CRLF breaks throughout.
        QString text = lines.join(rng.bounded(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"));
        // The untouched noisy text must already parse to the plain tree.
        QCOMPARE(CheckedShape(text), ExpectedShape(plain));

        for (int step = 0; step < 40; ++step) {
            const TOutlineEdit edit(text);
            // Equal counts make item i of the plain tree the item on edit.ItemLines()[i].
            const int count = int(PreOrder(plain.root).size());
            QCOMPARE(int(edit.ItemLines().size()), count);
            const QString name = count == 0 ? QStringLiteral("child")
                                            : QString::fromLatin1(kOperations[rng.bounded(10)]);
            // child targets the main menu one time in 6; every other operation gets an existing
            // item.
            const int item = count == 0 || (name == u"child" && rng.bounded(6) == 0)
                ? -1
                : int(rng.bounded(count));
            // Parent -1 is the main menu; positions run from -1 to 5, so out-of-range positions
            // get tried.
            const int parentItem = int(rng.bounded(-1, count));
            const int position = int(rng.bounded(-1, 6));
            const QString title = RandomTitle(rng, counter);
            const TOutlineKind kind = TOutlineKind(rng.bounded(8));
            auto lineOf = [&](int i) { return i < 0 ? -1 : edit.ItemLines()[std::size_t(i)]; };

            QString operation = name + u' ' + QString::number(lineOf(item));
            if (name == u"rename" || name == u"after" || name == u"child")
                operation += u' ' + title;
            else if (name == u"move")
                operation += QStringLiteral(" %1 %2").arg(lineOf(parentItem)).arg(position);
            else if (name == u"kind")
                operation += u' ' + QLatin1String(kKindNames[std::size_t(kind)].first);
            const QString where = QStringLiteral("seed %1 round %2 step %3: %4 on\n%5")
                                      .arg(seed)
                                      .arg(round)
                                      .arg(step)
                                      .arg(operation, text);

            // Taken before the edit, for the operations that must keep the title.
            const QString oldTitle = item < 0 ? QString() : edit.Title(lineOf(item));
            const TOutlineChange change = RunOutlineOperation(edit, operation);
            // Both sides run the same operation and must agree on whether it is accepted.
            const bool plainOk = plain.Apply(name, item, title, parentItem, position, kind);
            QVERIFY2(change.ok == plainOk, qPrintable(where));
            if (!change.ok) {
                ++refused;
                continue;
            }
            ++accepted;
            text = ApplyOutlineChange(text, change);
            const QStringList checked = CheckedShape(text);
            const QStringList expected = ExpectedShape(plain);
            QVERIFY2(checked == expected,
                qPrintable(where + QStringLiteral("\nchecked:\n") + checked.join(u'\n')
                    + QStringLiteral("\nexpected:\n") + expected.join(u'\n')));
            // After any accepted edit but delete, the reported item line must hold the new trimmed
            // title, or the old title for edits that keep it.
            if (name != u"delete") {
                const bool titled = name == u"rename" || name == u"after" || name == u"child";
                QVERIFY2(TOutlineEdit(text).Title(change.itemLine)
                        == (titled ? LowCharsTrimmed(title).toString() : oldTitle),
                    qPrintable(where));
            }
        }
    }
    qInfo("%d edits made, %d refused", accepted, refused);
    // Both accepted and refused edits must have run a fair number of times.
    QVERIFY(accepted > 1000);
    QVERIFY(refused > 100);
}

QTEST_APPLESS_MAIN(TestOutlineRandom)
#include "tst_outlinerandom.moc"
