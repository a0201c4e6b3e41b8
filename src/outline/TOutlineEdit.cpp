/*
 * Plans tree edits on the menu text as line replacements, never changing the text it holds. The
 * constructor reads every line once into FRead and numbers the item lines: FItems maps an item
 * index to its line and FItemOfLine maps back, so items stand in text order and an item's subtree
 * is the run of following items deeper than it. Each public edit takes a line number, checks the
 * request against the parser's rules and returns a refusal or a TOutlineChange for the same text;
 * every move ends in MoveBlock.
 */
#include "TOutlineEdit.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"

#include <algorithm>

namespace {

// The parser reads six levels of items (no dash to five dashes).
constexpr int kDeepestLevel = 5;

// A refusal has ok false and no lines, so applying it leaves the text as it was.
TOutlineChange Refused(const QString& why)
{
    TOutlineChange change;
    change.error = why;
    return change;
}

// An accepted change with no lines; the accepted changes below start from it so that ok is set and
// itemLine names the line to select.
TOutlineChange Unchanged(int line)
{
    TOutlineChange change;
    change.ok = true;
    change.itemLine = line;
    return change;
}

// A new line before the given line, which is where the new item then stands.
TOutlineChange NewLine(int line, const QString& text)
{
    TOutlineChange change = Unchanged(line);
    change.startLine = line;
    change.insertedLines << text;
    return change;
}

QString NoItemText(int line)
{
    return QStringLiteral("Line %1 holds no menu item.").arg(line + 1);
}

QString TooDeepText()
{
    return QStringLiteral("Menus nest %1 levels deep at most.").arg(kDeepestLevel + 1);
}

QString ClosingItemText()
{
    return QStringLiteral("A BACK or EXIT item closes its menu: it can only move up or down.");
}

QString NoSubmenuText()
{
    return QStringLiteral("A BACK or EXIT item holds no submenu.");
}

} // namespace

TOutlineEdit::TOutlineEdit(const QString& text)
    : FText(text)
    , FLines(EditorLineViews(FText))
{
    // FRead and FItemOfLine get one entry per line, -1 marking lines without an item; FItems holds
    // item lines in ascending order, which the subtree and sibling searches rely on.
    FRead.reserve(std::size_t(FLines.size()));
    FItemOfLine.assign(std::size_t(FLines.size()), -1);
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        FRead.push_back(ReadOutlineLine(FLines.at(i)));
        if (FRead.back().isItem) {
            FItemOfLine[std::size_t(i)] = int(FItems.size());
            FItems.push_back(int(i));
        }
    }
}

int TOutlineEdit::ItemIndex(int line) const
{
    // -1 for a line outside the text or one that holds no item.
    if (line < 0 || line >= LineCount())
        return -1;
    return FItemOfLine[std::size_t(line)];
}

int TOutlineEdit::Depth(int line) const
{
    const int item = ItemIndex(line);
    return item < 0 ? -1 : ItemDepth(item);
}

QString TOutlineEdit::Title(int line) const
{
    const int item = ItemIndex(line);
    return item < 0 ? QString() : TitleOfItemText(Core(item));
}

TOutlineKind TOutlineEdit::Kind(int line) const
{
    const int item = ItemIndex(line);
    return item < 0 ? TOutlineKind::Plain : KindOfItemText(Core(item));
}

QStringView TOutlineEdit::Core(int item) const
{
    const int line = FItems[std::size_t(item)];
    const TOutlineLine& read = FRead[std::size_t(line)];
    return FLines.at(line).sliced(read.coreStart, read.coreEnd - read.coreStart);
}

bool TOutlineEdit::IsBackOrExit(int item) const
{
    return item >= 0 && IsBackOrExitText(Core(item));
}

// The first item after the subtree, as following items deeper than this one belong to it: depths
// 0, 1, 2, 1, 0 give SubtreeEnd(0) = 4.
int TOutlineEdit::SubtreeEnd(int item) const
{
    const int depth = ItemDepth(item);
    int end = item + 1;
    while (end < int(FItems.size()) && ItemDepth(end) > depth)
        ++end;
    return end;
}

// The line after the subtree's last item: blank or remark lines inside the block move with it,
// those after its last item do not.
int TOutlineEdit::BlockEnd(int item) const
{
    return FItems[std::size_t(SubtreeEnd(item) - 1)] + 1;
}

// How many levels the subtree reaches below the item, for the depth limit of a move.
int TOutlineEdit::Height(int item) const
{
    int deepest = ItemDepth(item);
    for (int i = item + 1, end = SubtreeEnd(item); i < end; ++i)
        deepest = std::max(deepest, ItemDepth(i));
    return deepest - ItemDepth(item);
}

int TOutlineEdit::Parent(int item) const
{
    // The parser's rule: the last item before it one level higher.
    const int depth = ItemDepth(item);
    for (int i = item - 1; depth > 0 && i >= 0; --i) {
        if (ItemDepth(i) == depth - 1)
            return i;
    }
    return -1;
}

// Walking back, the first item not deeper than this one decides: at the same depth it is the
// sibling, shallower it is the parent and there is none.
int TOutlineEdit::PreviousSibling(int item) const
{
    const int depth = ItemDepth(item);
    for (int i = item - 1; i >= 0; --i) {
        if (ItemDepth(i) <= depth)
            return ItemDepth(i) == depth ? i : -1;
    }
    return -1;
}

int TOutlineEdit::NextSibling(int item) const
{
    const int next = SubtreeEnd(item);
    return next < int(FItems.size()) && ItemDepth(next) == ItemDepth(item) ? next : -1;
}

// parent -1 stands for the main menu: every depth-0 item, scanned from item 0.
std::vector<int> TOutlineEdit::Children(int parent) const
{
    std::vector<int> children;
    const int depth = parent < 0 ? 0 : ItemDepth(parent) + 1;
    const int end = parent < 0 ? int(FItems.size()) : SubtreeEnd(parent);
    for (int i = parent + 1; i < end; ++i) {
        if (ItemDepth(i) == depth)
            children.push_back(i);
    }
    return children;
}

// A new child goes after the last child's block, but before a closing BACK or EXIT so that it
// stays last; a childless menu gets it right after its own line, the main menu at the end of the
// text.
int TOutlineEdit::ChildInsertLine(int parent) const
{
    const std::vector<int> children = Children(parent);
    if (children.empty())
        return parent < 0 ? LineCount() : FItems[std::size_t(parent)] + 1;
    const int last = children.back();
    return IsBackOrExit(last) ? FItems[std::size_t(last)] : BlockEnd(last);
}

QString TOutlineEdit::LineWithDepth(int line, int depth) const
{
    const QStringView text = FLines.at(line);
    const TOutlineLine& read = FRead[std::size_t(line)];
    return text.first(read.dashStart) + QString(depth, u'-')
        + text.sliced(read.dashStart + read.depth);
}

TOutlineChange TOutlineEdit::ReplaceLine(int line, const QString& text) const
{
    if (text == FLines.at(line))
        return Unchanged(line);
    TOutlineChange change = Unchanged(line);
    change.startLine = line;
    change.removedLines = 1;
    change.insertedLines << text;
    return change;
}

TOutlineChange TOutlineEdit::Trimmed(TOutlineChange change) const
{
    // Lines a move leaves as they were (a BACK that takes another BACK's place) stay out of
    // the edit, so that the editor touches only lines that change.
    while (change.removedLines > 0 && !change.insertedLines.isEmpty()
        && change.insertedLines.first() == FLines.at(change.startLine)) {
        change.insertedLines.removeFirst();
        ++change.startLine;
        --change.removedLines;
    }
    while (change.removedLines > 0 && !change.insertedLines.isEmpty()
        && change.insertedLines.last() == FLines.at(change.startLine + change.removedLines - 1)) {
        change.insertedLines.removeLast();
        --change.removedLines;
    }
    return change;
}

// Carries the lines [start, end) to targetLine, reindenting only item lines by the depth change.
TOutlineChange TOutlineEdit::MoveBlock(int item, int depth, int targetLine) const
{
    const int start = FItems[std::size_t(item)];
    const int end = BlockEnd(item);
    const int shift = depth - ItemDepth(item);
    // Moving past lines that are not items changes no place in the tree: those stay put.
    auto itemIn = [&](int from, int to) {
        return std::any_of(FRead.begin() + from, FRead.begin() + to,
            [](const TOutlineLine& read) { return read.isItem; });
    };
    if ((targetLine < start && !itemIn(targetLine, start))
        || (targetLine > end && !itemIn(end, targetLine)))
        targetLine = start;
    QStringList block;
    for (int line = start; line < end; ++line) {
        const TOutlineLine& read = FRead[std::size_t(line)];
        block << (read.isItem && shift != 0 ? LineWithDepth(line, read.depth + shift)
                                            : FLines.at(line).toString());
    }
    // A target inside the block or at either of its ends leaves the lines in place: only a depth
    // change is written.
    if (targetLine >= start && targetLine <= end) {
        if (shift == 0)
            return Unchanged(start);
        TOutlineChange change = Unchanged(start);
        change.startLine = start;
        change.removedLines = end - start;
        change.insertedLines = block;
        return change;
    }
    TOutlineChange change = Unchanged(start);
    if (targetLine < start) {
        change.startLine = targetLine;
        change.removedLines = end - targetLine;
        change.insertedLines = block;
        for (int line = targetLine; line < start; ++line)
            change.insertedLines << FLines.at(line).toString();
        change.itemLine = targetLine;
    } else {
        change.startLine = start;
        change.removedLines = targetLine - start;
        for (int line = end; line < targetLine; ++line)
            change.insertedLines << FLines.at(line).toString();
        change.insertedLines += block;
        change.itemLine = start + (targetLine - end);
    }
    return Trimmed(std::move(change));
}

// The title is checked against the item's current kind, and only the core is rewritten, so dashes,
// blanks and any remark stay as typed.
TOutlineChange TOutlineEdit::Rename(int line, const QString& title) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const QStringView core = Core(item);
    const QString problem = TitleProblem(title, KindOfItemText(core));
    if (!problem.isEmpty())
        return Refused(problem);
    const QStringView text = FLines.at(line);
    const TOutlineLine& read = FRead[std::size_t(line)];
    return ReplaceLine(line,
        text.first(read.coreStart) + RetitledItemText(core, LowCharsTrimmed(title).toString())
            + text.sliced(read.coreEnd));
}

TOutlineChange TOutlineEdit::InsertAfter(int line, const QString& title) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const QString problem = TitleProblem(title, TOutlineKind::Plain);
    if (!problem.isEmpty())
        return Refused(problem);
    // The new plain item takes the item's depth and goes after its whole block, so it becomes its
    // next sibling.
    return NewLine(BlockEnd(item), QString(ItemDepth(item), u'-') + LowCharsTrimmed(title));
}

TOutlineChange TOutlineEdit::InsertChild(int parentLine, const QString& title) const
{
    const int parent = parentLine < 0 ? -1 : ItemIndex(parentLine);
    if (parentLine >= 0 && parent < 0)
        return Refused(NoItemText(parentLine));
    if (IsBackOrExit(parent))
        return Refused(NoSubmenuText());
    const int depth = parent < 0 ? 0 : ItemDepth(parent) + 1;
    if (depth > kDeepestLevel)
        return Refused(TooDeepText());
    const QString problem = TitleProblem(title, TOutlineKind::Plain);
    if (!problem.isEmpty())
        return Refused(problem);
    return NewLine(ChildInsertLine(parent), QString(depth, u'-') + LowCharsTrimmed(title));
}

TOutlineChange TOutlineEdit::Delete(int line) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const int end = BlockEnd(item);
    TOutlineChange change = Unchanged(-1);
    change.startLine = line;
    change.removedLines = end - line;
    const int next = NextSibling(item);
    const int previous = PreviousSibling(item);
    const int parent = Parent(item);
    if (next >= 0)
        change.itemLine = FItems[std::size_t(next)] - change.removedLines;
    else if (previous >= 0)
        change.itemLine = FItems[std::size_t(previous)];
    else if (parent >= 0)
        change.itemLine = FItems[std::size_t(parent)];
    return change;
}

TOutlineChange TOutlineEdit::MoveUp(int line) const
{
    return SwapWithSibling(line, true);
}

TOutlineChange TOutlineEdit::MoveDown(int line) const
{
    return SwapWithSibling(line, false);
}

// Up, the block goes before the previous sibling's line; down, after the next sibling's whole
// block, so the sibling's subtree stays together. The depth stays.
TOutlineChange TOutlineEdit::SwapWithSibling(int line, bool up) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const int sibling = up ? PreviousSibling(item) : NextSibling(item);
    if (sibling < 0)
        return Refused(up ? QStringLiteral("The item is already the first of its menu.")
                          : QStringLiteral("The item is already the last of its menu."));
    return MoveBlock(item, ItemDepth(item), up ? FItems[std::size_t(sibling)] : BlockEnd(sibling));
}

TOutlineChange TOutlineEdit::Indent(int line) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const int previous = PreviousSibling(item);
    if (previous < 0)
        return Refused(QStringLiteral("The first item of a menu has no item above it to go into."));
    // The item becomes the previous sibling's last child, placed before a closing BACK or EXIT
    // when that is its last child.
    const std::vector<int> children = Children(previous);
    const bool closed = !children.empty() && IsBackOrExit(children.back());
    return Move(line, FItems[std::size_t(previous)], int(children.size()) - (closed ? 1 : 0));
}

TOutlineChange TOutlineEdit::Outdent(int line) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const int parent = Parent(item);
    if (parent < 0)
        return Refused(QStringLiteral("The item is already in the main menu."));
    // The item becomes the sibling right after its parent in the grandparent's menu; Move refuses
    // this for a BACK or EXIT, which cannot leave its menu.
    const int outer = Parent(parent);
    const std::vector<int> siblings = Children(outer);
    const auto at = std::find(siblings.begin(), siblings.end(), parent);
    return Move(line, outer < 0 ? -1 : FItems[std::size_t(outer)], int(at - siblings.begin()) + 1);
}

TOutlineChange TOutlineEdit::Move(int line, int newParentLine, int position) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    const int parent = newParentLine < 0 ? -1 : ItemIndex(newParentLine);
    if (newParentLine >= 0 && parent < 0)
        return Refused(NoItemText(newParentLine));
    // parent == item counts too: an item cannot go into itself or any item of its subtree.
    if (parent >= item && parent < SubtreeEnd(item))
        return Refused(QStringLiteral("An item cannot go into its own submenu."));
    if (IsBackOrExit(parent))
        return Refused(NoSubmenuText());
    const bool sameParent = parent == Parent(item);
    if (IsBackOrExit(item) && !sameParent)
        return Refused(ClosingItemText());
    const int depth = parent < 0 ? 0 : ItemDepth(parent) + 1;
    // The moved subtree's deepest item must stay within the six levels: depth 3 with Height 3
    // would reach depth 6 and is refused.
    if (depth + Height(item) > kDeepestLevel)
        return Refused(TooDeepText());
    const std::vector<int> children = Children(parent);
    if (position < 0 || position > int(children.size()))
        return Refused(QStringLiteral("The menu has no place %1.").arg(position));
    // In the same menu, position counts the item itself: its own place and the place just after it
    // both leave it where it is.
    if (sameParent) {
        const auto at = std::find(children.begin(), children.end(), item);
        const int index = int(at - children.begin());
        if (position == index || position == index + 1)
            return Unchanged(line);
    }
    // The target is the line of the child now at that place, else the end of the last child's
    // block, else the line after the parent or the end of the text.
    int target;
    if (position < int(children.size()))
        target = FItems[std::size_t(children[std::size_t(position)])];
    else if (!children.empty())
        target = BlockEnd(children.back());
    else
        target = parent < 0 ? LineCount() : FItems[std::size_t(parent)] + 1;
    return MoveBlock(item, depth, target);
}

TOutlineChange TOutlineEdit::SetKind(int line, TOutlineKind kind) const
{
    const int item = ItemIndex(line);
    if (item < 0)
        return Refused(NoItemText(line));
    if (IsBackOrExit(item))
        return Refused(QStringLiteral("A BACK or EXIT item stays a plain item."));
    const QStringView core = Core(item);
    const QString title = TitleOfItemText(core);
    // The current title is checked against the new kind: a plain title holding "*" cannot become a
    // property.
    const QString problem = TitleProblem(title, kind);
    if (!problem.isEmpty())
        return Refused(problem);
    // A bool property is also what an unknown type word reads as: that one is written anew.
    if (KindOfItemText(core) == kind && kind != TOutlineKind::PropertyBool)
        return Unchanged(line);
    const QStringView text = FLines.at(line);
    const TOutlineLine& read = FRead[std::size_t(line)];
    // Only the core is rewritten, from the read title, so the markers take the form ItemTextOf
    // writes.
    return ReplaceLine(
        line, text.first(read.coreStart) + ItemTextOf(title, kind) + text.sliced(read.coreEnd));
}
