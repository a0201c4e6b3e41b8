#pragma once

#include "outline/OutlineChange.h"
#include "outline/OutlineLine.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QEvent;
class QPlainTextEdit;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class TMenuTree;
class TOutlineEdit;

// Makes the menu tree an editor of the menu text. Each edit (rename in place, new item after,
// new child, delete, move up and down, indent and outdent, drag and drop, the item's kind) is
// worked out on the editor's text and applied to the editor as one undo step that replaces
// only the lines it touches; the tree then follows the text through the next check. Selecting
// an item puts the editor's cursor on its line, and moving the cursor selects the item.
class TMenuTreeEditor : public QObject
{
    Q_OBJECT

public:
    TMenuTreeEditor(QTreeWidget* tree, QPlainTextEdit* editor, QObject* parent = nullptr);

    // Shows a checked menu, keeping which branches are open (matched by their titles from the
    // top). nodeLines gives each node's editor line in pre-order (empty: none known). The item
    // on selectLine is selected, else with keepSelection the item selected so far, else the
    // tree's own selected node.
    void ShowTree(const TMenuTree& tree, const std::vector<int>& nodeLines, int selectLine = -1,
        bool keepSelection = false);
    // Whether the tree's lines are those of the editor's text (no edit since the tree was built).
    bool LinesCurrent() const { return FLinesCurrent; }
    // The tree item on an editor line, or null.
    QTreeWidgetItem* ItemOfLine(int line) const { return FItemOfLine.value(line); }
    // The editor line a tree item stands on (0-based), -1 for none.
    int ItemLine(const QTreeWidgetItem* item) const { return FLineOfItem.value(item, -1); }

    // The edits on the current item, as the keys and the context menu run them; false when
    // refused (the reason went out through Refused).
    bool Rename(const QString& title);
    bool InsertAfter();
    bool InsertChild();
    bool Delete();
    bool MoveUp();
    bool MoveDown();
    bool Indent();
    bool Outdent();
    bool SetKind(TOutlineKind kind);
    // Drops the current item with its subtree onto the tree at pos (viewport coordinates):
    // before or after the item there, or into it as its last child.
    bool DropAt(const QPoint& pos);

signals:
    // The text was changed by a tree edit; the edited item stands on itemLine.
    void Edited(int itemLine);
    // A tree edit was refused, with the reason for the user.
    void Refused(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAction(const QString& name, const QString& text, const QKeySequence& key,
        bool (TMenuTreeEditor::*edit)());
    void BuildKindMenu();
    void ShowContextMenu(const QPoint& pos);
    void StartRename();
    void RenameCommitted(QTreeWidgetItem* item);
    // The editor line of the current item; -1 (with a message) when it has none.
    bool CurrentLine(int& line, bool mainMenuAllowed);
    bool Apply(const TOutlineChange& change);
    // Runs an edit of the outline on the current item's line and applies it.
    bool Edit(
        bool mainMenuAllowed, const std::function<TOutlineChange(const TOutlineEdit&, int)>& edit);
    void TreeCurrentChange(QTreeWidgetItem* current);
    void EditorCursorChange();

    QTreeWidget* FTree = nullptr;
    QPlainTextEdit* FEditor = nullptr;
    QList<QAction*> FKindActions;
    QHash<int, QTreeWidgetItem*> FItemOfLine;
    QHash<const QTreeWidgetItem*, int> FLineOfItem;
    // Open state of every branch seen, by its path of titles.
    QHash<QString, bool> FExpanded;
    std::vector<int> FShownLevels; // the level of each item shown, in pre-order
    QTreeWidgetItem* FRenaming = nullptr;
    QString FRenamingText; // what the item being renamed showed before
    bool FLinesCurrent = false;
    bool FSyncing = false; // guards the tree and the editor cursor against following each other
};
