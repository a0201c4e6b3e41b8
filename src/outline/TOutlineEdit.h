#pragma once

#include "OutlineChange.h"
#include "OutlineLine.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// The tree's edits worked out on the menu text. Items are addressed by their line (0-based);
// a parent line of -1 is the main menu. Each edit returns one replacement of whole lines and
// touches only what it must: the dashes of the lines it re-levels, the title and markers of
// the line it renames or re-kinds, the order of the lines it moves. Blank lines, remarks and
// odd spacing elsewhere stay as they are; "Visual check" remains the one canonical rewrite.
//
// An item's subtree is its line and the lines after it down to the last line of a deeper
// item; lines that are not items (blank, remarks) between them go with it. This is the
// parser's tree wherever no line is more than one level deeper than the item above it.
//
// BACK and EXIT items close their menu: they may be renamed, deleted and moved up and down
// within their menu, but they hold no submenu, keep the plain kind and do not leave their
// menu. New children, and items indented into a menu, go before a BACK or EXIT that closes it.
class TOutlineEdit
{
public:
    explicit TOutlineEdit(const QString& text);
    TOutlineEdit(const TOutlineEdit&) = delete;
    TOutlineEdit& operator=(const TOutlineEdit&) = delete;

    int LineCount() const { return int(FLines.size()); }
    // The lines that hold items, in order: the tree's items in pre-order.
    const std::vector<int>& ItemLines() const { return FItems; }
    bool IsItemLine(int line) const { return ItemIndex(line) >= 0; }
    int Depth(int line) const;
    QString Title(int line) const;
    TOutlineKind Kind(int line) const;

    TOutlineChange Rename(int line, const QString& title) const;
    TOutlineChange InsertAfter(int line, const QString& title) const;
    // The new item becomes the last child of the item (or of the main menu for -1).
    TOutlineChange InsertChild(int parentLine, const QString& title) const;
    TOutlineChange Delete(int line) const;
    TOutlineChange MoveUp(int line) const;
    TOutlineChange MoveDown(int line) const;
    // Into the previous sibling, as its last child.
    TOutlineChange Indent(int line) const;
    // Out of its parent, as the item right after it.
    TOutlineChange Outdent(int line) const;
    // Drag and drop: position counts the new parent's children as they are before the move
    // (0 = first, their count = last).
    TOutlineChange Move(int line, int newParentLine, int position) const;
    TOutlineChange SetKind(int line, TOutlineKind kind) const;

private:
    int ItemIndex(int line) const;
    int ItemDepth(int item) const { return FRead[std::size_t(FItems[std::size_t(item)])].depth; }
    QStringView Core(int item) const;
    bool IsBackOrExit(int item) const;
    int SubtreeEnd(int item) const;
    int BlockEnd(int item) const;
    int Height(int item) const;
    int Parent(int item) const;
    int PreviousSibling(int item) const;
    int NextSibling(int item) const;
    std::vector<int> Children(int parent) const;
    int ChildInsertLine(int parent) const;
    QString LineWithDepth(int line, int depth) const;
    TOutlineChange ReplaceLine(int line, const QString& text) const;
    TOutlineChange SwapWithSibling(int line, bool up) const;
    TOutlineChange Trimmed(TOutlineChange change) const;
    TOutlineChange MoveBlock(int item, int depth, int targetLine) const;

    QString FText;
    QList<QStringView> FLines; // views into FText
    std::vector<TOutlineLine> FRead; // one per line
    std::vector<int> FItems; // item lines in order
    std::vector<int> FItemOfLine; // item index per line, -1 for other lines
};
