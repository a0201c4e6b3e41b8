/*
 * Keeps a QTreeWidget in step with the outline text of a QPlainTextEdit and turns tree gestures
 * into edits of that text. ShowTree builds or updates the items from a TMenuTree and records which
 * text line each item stands for; after that the selection follows in both directions through
 * TreeCurrentChange and EditorCursorChange, and FSyncing stops each from echoing the other. Each
 * command (shortcut, context menu, rename, drag and drop) finds the current item's line, asks a
 * TOutlineEdit built from the whole text for a TOutlineChange, applies it to the document with
 * Apply and emits Edited; the tree's items are never edited directly. Any typing clears
 * FLinesCurrent, and edits are refused until ShowTree is given lines again.
 */
#include "TMenuTreeEditor.h"

#include "VqAppTools.h"
#include "menu/TMenuTree.h"
#include "outline/TOutlineEdit.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>

namespace {

// The key of every item, in pre-order: the titles from the top down, each with its place
// among equal siblings, so that items keep their keys when others come or go.
void CollectPaths(QTreeWidgetItem* item, const QString& prefix, QHash<QString, int>& seen,
    std::vector<std::pair<QTreeWidgetItem*, QString>>& paths)
{
    // The key is the parent's key, then the title and its count among earlier siblings with the
    // same title, each part closed by a control character; two sibling "Setup" items get counts 0
    // and 1, so deleting an unrelated item leaves both keys unchanged.
    const QString text = item->text(0);
    const QString path = prefix + text + u'\x1f' + QString::number(seen[text]++) + u'\x1e';
    paths.emplace_back(item, path);
    // A fresh counter per item, so the counts run separately under each parent.
    QHash<QString, int> children;
    for (int i = 0; i < item->childCount(); ++i)
        CollectPaths(item->child(i), path, children, paths);
}

// The top-level items share one counter, as siblings under the tree's root.
std::vector<std::pair<QTreeWidgetItem*, QString>> ItemPaths(QTreeWidget* tree)
{
    std::vector<std::pair<QTreeWidgetItem*, QString>> paths;
    QHash<QString, int> seen;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        CollectPaths(tree->topLevelItem(i), QString(), seen, paths);
    return paths;
}

// One entry of the Kind submenu: the outline kind it sets and the action's text.
struct TKindChoice
{
    TOutlineKind kind;
    const char* text;
};

const TKindChoice kKindChoices[] = {
    { TOutlineKind::Plain, "Plain item" },
    { TOutlineKind::Callback, "Callback [2]" },
    { TOutlineKind::PropertyBool, "Property: bool [1]" },
    { TOutlineKind::PropertyByte, "Property: byte [1]" },
    { TOutlineKind::PropertyInt, "Property: int [1]" },
    { TOutlineKind::PropertyStr, "Property: str [1]" },
    { TOutlineKind::PropertyIp, "Property: ip [1]" },
    { TOutlineKind::PropertyRgb, "Property: rgb [1]" },
};

const QString kNewItemTitle = QStringLiteral("New item");

} // namespace

TMenuTreeEditor::TMenuTreeEditor(QTreeWidget* tree, QPlainTextEdit* editor, QObject* parent)
    : QObject(parent)
    , FTree(tree)
    , FEditor(editor)
{
    // Renaming starts from F2 and a double click only, so that a double click does not also
    // fold the branch.
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setExpandsOnDoubleClick(false);
    // Dragging stays inside the tree; the drop itself is caught by eventFilter before the view can
    // move any item.
    FTree->setDragEnabled(true);
    FTree->setAcceptDrops(true);
    FTree->setDropIndicatorShown(true);
    FTree->setDragDropMode(QAbstractItemView::InternalMove);
    // Right clicks emit customContextMenuRequested, which ShowContextMenu handles.
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Filtering the viewport, where drops arrive, lets eventFilter see them before the view does.
    FTree->viewport()->installEventFilter(this);

    // No handler is given, so AddAction connects this one to StartRename.
    AddAction(
        QStringLiteral("TreeRename"), QStringLiteral("Rename"), QKeySequence(Qt::Key_F2), nullptr);
    AddAction(QStringLiteral("TreeInsertAfter"), QStringLiteral("New item after"),
        QKeySequence(Qt::Key_Insert), &TMenuTreeEditor::InsertAfter);
    AddAction(QStringLiteral("TreeInsertChild"), QStringLiteral("New child"),
        QKeySequence(Qt::CTRL | Qt::Key_Insert), &TMenuTreeEditor::InsertChild);
    AddAction(QStringLiteral("TreeDelete"), QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
        &TMenuTreeEditor::Delete);
    AddAction(QStringLiteral("TreeMoveUp"), QStringLiteral("Move up"),
        QKeySequence(Qt::ALT | Qt::Key_Up), &TMenuTreeEditor::MoveUp);
    AddAction(QStringLiteral("TreeMoveDown"), QStringLiteral("Move down"),
        QKeySequence(Qt::ALT | Qt::Key_Down), &TMenuTreeEditor::MoveDown);
    AddAction(QStringLiteral("TreeIndent"), QStringLiteral("Indent"),
        QKeySequence(Qt::ALT | Qt::Key_Right), &TMenuTreeEditor::Indent);
    AddAction(QStringLiteral("TreeOutdent"), QStringLiteral("Outdent"),
        QKeySequence(Qt::ALT | Qt::Key_Left), &TMenuTreeEditor::Outdent);
    BuildKindMenu();

    // Double clicks open the rename box here, since the view's own edit triggers are off.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { StartRename(); });
    // Fires when the rename box commits; other text changes made by this class run with signals
    // blocked so they do not reach RenameCommitted.
    connect(FTree, &QTreeWidget::itemChanged, this, &TMenuTreeEditor::RenameCommitted);
    connect(FTree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        // Left without a change: the item shows its whole text again.
        if (FRenaming)
            FRenaming->setText(0, FRenamingText);
        FRenaming = nullptr;
    });
    connect(
        FTree, &QTreeWidget::customContextMenuRequested, this, &TMenuTreeEditor::ShowContextMenu);
    connect(FTree, &QTreeWidget::currentItemChanged, this, &TMenuTreeEditor::TreeCurrentChange);
    connect(FEditor, &QPlainTextEdit::cursorPositionChanged, this,
        &TMenuTreeEditor::EditorCursorChange);
    // Every text change, including those Apply makes, marks the line maps stale until ShowTree
    // brings lines again.
    connect(FEditor, &QPlainTextEdit::textChanged, this, [this] { FLinesCurrent = false; });
}

void TMenuTreeEditor::AddAction(const QString& name, const QString& text, const QKeySequence& key,
    bool (TMenuTreeEditor::*edit)())
{
    // Owned by the tree and added to it, so the shortcut works on the tree and ShowContextMenu can
    // list the action.
    auto* action = new QAction(text, FTree);
    action->setObjectName(name);
    action->setShortcut(key);
    // Only while the tree itself has the focus: keys typed into the rename box stay there.
    action->setShortcutContext(Qt::WidgetShortcut);
    FTree->addAction(action);
    if (edit)
        connect(action, &QAction::triggered, this, [this, edit] { (this->*edit)(); });
    else
        connect(action, &QAction::triggered, this, &TMenuTreeEditor::StartRename);
}

// The kind actions are owned by the editor rather than by a menu, so they outlive each context
// menu and are reused; each keeps its kind as an int to be checked against the item's.
void TMenuTreeEditor::BuildKindMenu()
{
    for (const TKindChoice& choice : kKindChoices) {
        auto* action = new QAction(QString::fromLatin1(choice.text), this);
        action->setCheckable(true);
        action->setData(int(choice.kind));
        connect(action, &QAction::triggered, this, [this, kind = choice.kind] { SetKind(kind); });
        FKindActions << action;
    }
}

void TMenuTreeEditor::ShowContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = FTree->itemAt(pos);
    if (!item)
        return;
    // Made current first, because every action works on the current item.
    FTree->setCurrentItem(item);
    QMenu menu(FTree);
    menu.setObjectName(QStringLiteral("TreeMenu"));
    menu.addActions(FTree->actions());
    menu.addSeparator();
    QMenu* kinds = menu.addMenu(QStringLiteral("Kind"));
    const int line = ItemLine(item);
    // The kind is shown only for an item with a line while the maps are current; otherwise nothing
    // is checked and the submenu is disabled.
    const bool known = line >= 0 && FLinesCurrent;
    const TOutlineKind kind
        = known ? TOutlineEdit(FEditor->toPlainText()).Kind(line) : TOutlineKind::Plain;
    for (QAction* action : FKindActions) {
        action->setChecked(known && action->data().toInt() == int(kind));
        kinds->addAction(action);
    }
    kinds->setEnabled(known);
    // Blocks until the menu closes; the menu and its submenu then go, the kind actions stay.
    menu.exec(FTree->viewport()->mapToGlobal(pos));
}

void TMenuTreeEditor::ShowTree(
    const TMenuTree& tree, const std::vector<int>& nodeLines, int selectLine, bool keepSelection)
{
    // FSyncing and the blocked signals keep the item changes below from reaching
    // TreeCurrentChange, RenameCommitted or the view's own handlers.
    FSyncing = true;
    // An open rename is dropped, as its item may be replaced.
    FRenaming = nullptr;
    FTree->setUpdatesEnabled(false);
    FTree->blockSignals(true);
    FItemOfLine.clear();
    FLineOfItem.clear();
    const std::vector<int> levels = tree.PreOrderLevels();
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    QTreeWidgetItem* selected = nullptr;
    QTreeWidgetItem* treeSelected = nullptr;
    std::vector<QTreeWidgetItem*> items;
    // The shape is the list of pre-order levels, e.g. {0,1,1,0} for two top items, the first with
    // two children.
    if (levels == FShownLevels) {
        // The same shape (the usual case while a title is typed): the items are updated in
        // place, and stay open, closed and selected as they are.
        items.reserve(nodes.size());
        // With the same shape, the view's pre-order walk lines up index by index with nodes.
        for (QTreeWidgetItemIterator it(FTree); *it; ++it)
            items.push_back(*it);
        if (keepSelection)
            selected = FTree->currentItem();
    } else {
        // What the tree shows now: open branches and the selected item, by their paths.
        QString selectedPath;
        // FExpanded keeps the states of every earlier rebuild, so a branch that goes and comes
        // back opens as it was.
        for (const auto& [item, path] : ItemPaths(FTree)) {
            if (item->childCount() > 0)
                FExpanded.insert(path, item->isExpanded());
            if (item == FTree->currentItem())
                selectedPath = path;
        }
        FTree->clear();
        std::vector<QTreeWidgetItem*> parents;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // parents holds the ancestors of the next item; cutting it to the node's level keeps
            // just its parents. For {0,1,1,0}: top item, child of it, another child of it, new top
            // item.
            parents.resize(std::size_t(levels[i]));
            auto* item = parents.empty() ? new QTreeWidgetItem(FTree)
                                         : new QTreeWidgetItem(parents.back());
            item->setFlags(
                item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
            item->setText(0, nodes[i]->Text());
            items.push_back(item);
            parents.push_back(item);
        }
        // Branches open as they were; branches not seen before open, so that new items show.
        for (const auto& [item, path] : ItemPaths(FTree)) {
            if (item->childCount() > 0)
                item->setExpanded(FExpanded.value(path, true));
            if (keepSelection && !selected && path == selectedPath)
                selected = item;
        }
        FShownLevels = levels;
    }
    // Both paths end here: texts, kinds and line maps are set for every item.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TMenuNode* node = nodes[i];
        QTreeWidgetItem* item = items[i];
        // Compared first, so an unchanged title is not set again.
        if (item->text(0) != node->Text())
            item->setText(0, node->Text());
        const QVariant kind = item->data(0, Qt::UserRole);
        // The kind is cached in UserRole so bold changes only when the kind does; new items have
        // no data and are always set.
        if (!kind.isValid() || kind.toInt() != int(node->Kind())) {
            item->setData(0, Qt::UserRole, int(node->Kind()));
            SetNodeBold(item, node->Kind() == MenuItemKind::Property);
        }
        // Nodes past the end of nodeLines or with -1 have no line (the check's items and the main
        // menu): they map to -1 and stay out of FItemOfLine.
        const int line = i < nodeLines.size() ? nodeLines[i] : -1;
        FLineOfItem.insert(item, line);
        if (line >= 0)
            FItemOfLine.insert(line, item);
        if (node == tree.Selected())
            treeSelected = item;
    }
    // Order of choice: the item of selectLine, the kept selection, the tree's selected node, the
    // first top-level item.
    if (selectLine >= 0 && FItemOfLine.contains(selectLine))
        selected = FItemOfLine.value(selectLine);
    if (!selected)
        selected = treeSelected;
    if (!selected && FTree->topLevelItemCount() > 0)
        selected = FTree->topLevelItem(0);
    if (selected != FTree->currentItem())
        FTree->setCurrentItem(selected);
    FTree->blockSignals(false);
    FTree->setUpdatesEnabled(true);
    // Scrolled only when a line was asked for, so a plain refresh does not move the view.
    if (selected && selectLine >= 0)
        FTree->scrollToItem(selected);
    // With no lines given, edits stay refused.
    FLinesCurrent = !nodeLines.empty();
    FSyncing = false;
}

// Gives the current item's line, or -1 for the main menu when mainMenuAllowed; every other case
// emits Refused with its reason and returns false.
bool TMenuTreeEditor::CurrentLine(int& line, bool mainMenuAllowed)
{
    QTreeWidgetItem* item = FTree->currentItem();
    if (!item) {
        emit Refused(QStringLiteral("Select an item of the tree first."));
        return false;
    }
    if (!FLinesCurrent) {
        emit Refused(QStringLiteral("The tree is still following the text: try again."));
        return false;
    }
    line = ItemLine(item);
    // A top-level item without a line is the main menu.
    if (line >= 0 || (mainMenuAllowed && !item->parent()))
        return true;
    emit Refused(item->parent()
            ? QStringLiteral("This item is added by the check; it is not in the text.")
            : QStringLiteral("The main menu holds the items; it is not a line of the text."));
    return false;
}

bool TMenuTreeEditor::Apply(const TOutlineChange& change)
{
    if (!change.ok) {
        emit Refused(change.error);
        return false;
    }
    // An empty change succeeds without touching the text, so textChanged does not fire.
    if (change.IsEmpty())
        return true;
    QTextDocument* document = FEditor->document();
    QTextCursor cursor(document);
    const QString inserted = change.insertedLines.join(u'\n');
    const QTextBlock first = document->findBlockByNumber(change.startLine);
    // The whole change is one undo step.
    cursor.beginEditBlock();
    if (change.removedLines > 0) {
        const QTextBlock last
            = document->findBlockByNumber(change.startLine + change.removedLines - 1);
        int start = first.position();
        // A block's length counts its break, so -1 ends the selection at its last character.
        int end = last.position() + last.length() - 1;
        if (change.insertedLines.isEmpty()) {
            // The lines go with their breaks: the one after them, else the one before.
            if (last.next().isValid())
                ++end;
            else if (start > 0)
                --start;
        }
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        if (change.insertedLines.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(inserted);
    } else if (first.isValid() && !(first == document->lastBlock() && first.length() == 1)) {
        cursor.setPosition(first.position());
        cursor.insertText(inserted + u'\n');
    } else {
        // After the last line: a text without a break at its end gets one first.
        cursor.movePosition(QTextCursor::End);
        // Bare means empty, or ending with a break: "A\nB" plus C gives "A\nB\nC", "A\n" gives
        // "A\nC\n", an empty text gives "C".
        const bool bare = document->characterCount() <= 1 || document->lastBlock().length() == 1;
        cursor.insertText(bare && document->blockCount() > 1 ? inserted + u'\n'
                : bare                                       ? inserted
                                                             : u'\n' + inserted);
    }
    cursor.endEditBlock();
    // The cursor goes to the edited item's line; the tree follows once the text is checked.
    const QTextBlock target = document->findBlockByNumber(change.itemLine);
    if (change.itemLine >= 0 && target.isValid()) {
        // FSyncing keeps EditorCursorChange from moving the tree through maps that no longer match
        // the text.
        FSyncing = true;
        FEditor->setTextCursor(QTextCursor(target));
        FSyncing = false;
    }
    emit Edited(change.itemLine);
    return true;
}

// Opens the rename box for the current item; the main menu and the check's items are refused.
void TMenuTreeEditor::StartRename()
{
    int line = -1;
    if (!CurrentLine(line, false))
        return;
    QTreeWidgetItem* item = FTree->currentItem();
    // The box offers the title alone; the kind's markers stay as they are.
    FTree->blockSignals(true);
    // The full text is kept to be restored if the box closes unchanged or the rename is refused.
    FRenamingText = item->text(0);
    item->setText(0, TOutlineEdit(FEditor->toPlainText()).Title(line));
    FTree->blockSignals(false);
    FRenaming = item;
    // editItem opens the box even though the view's edit triggers are off.
    FTree->editItem(item, 0);
}

void TMenuTreeEditor::RenameCommitted(QTreeWidgetItem* item)
{
    // Other itemChanged signals, or one after the rename ended, are ignored.
    if (!item || item != FRenaming)
        return;
    FRenaming = nullptr;
    const QString title = item->text(0).trimmed();
    // On refusal the item shows its old text again; on success the typed title stays until
    // ShowTree runs.
    if (!Rename(title)) {
        FTree->blockSignals(true);
        item->setText(0, FRenamingText);
        FTree->blockSignals(false);
    }
}

// The edit runs only if CurrentLine accepts the item, on a TOutlineEdit of the current text; its
// change goes to Apply.
bool TMenuTreeEditor::Edit(
    bool mainMenuAllowed, const std::function<TOutlineChange(const TOutlineEdit&, int)>& edit)
{
    int line = -1;
    return CurrentLine(line, mainMenuAllowed)
        && Apply(edit(TOutlineEdit(FEditor->toPlainText()), line));
}

bool TMenuTreeEditor::Rename(const QString& title)
{
    return Edit(false, [&](const TOutlineEdit& e, int line) { return e.Rename(line, title); });
}

bool TMenuTreeEditor::InsertAfter()
{
    // The main menu has no line of its own: a new item after it is its new last item.
    return Edit(true, [](const TOutlineEdit& e, int line) {
        return line < 0 ? e.InsertChild(-1, kNewItemTitle) : e.InsertAfter(line, kNewItemTitle);
    });
}

bool TMenuTreeEditor::InsertChild()
{
    // For the main menu the line is -1, so the new item becomes a top-level item of the text.
    return Edit(
        true, [](const TOutlineEdit& e, int line) { return e.InsertChild(line, kNewItemTitle); });
}

bool TMenuTreeEditor::Delete()
{
    // Like the other item edits, this refuses the main menu and the check's items.
    return Edit(false, [](const TOutlineEdit& e, int line) { return e.Delete(line); });
}

bool TMenuTreeEditor::MoveUp()
{
    return Edit(false, [](const TOutlineEdit& e, int line) { return e.MoveUp(line); });
}

bool TMenuTreeEditor::MoveDown()
{
    return Edit(false, [](const TOutlineEdit& e, int line) { return e.MoveDown(line); });
}

bool TMenuTreeEditor::Indent()
{
    return Edit(false, [](const TOutlineEdit& e, int line) { return e.Indent(line); });
}

bool TMenuTreeEditor::Outdent()
{
    return Edit(false, [](const TOutlineEdit& e, int line) { return e.Outdent(line); });
}

bool TMenuTreeEditor::SetKind(TOutlineKind kind)
{
    return Edit(false, [kind](const TOutlineEdit& e, int line) { return e.SetKind(line, kind); });
}

// Moves the current item's lines to where it was dropped: before, after or into the target, as the
// drop's height within the target's row decides.
bool TMenuTreeEditor::DropAt(const QPoint& pos)
{
    int line = -1;
    if (!CurrentLine(line, false))
        return false;
    QTreeWidgetItem* target = FTree->itemAt(pos);
    // Dropping an item on itself does nothing.
    if (!target || target == FTree->currentItem())
        return false;
    // The upper quarter of an item drops before it, the lower quarter after it, the middle
    // into it as its last child.
    const QRect rect = FTree->visualItemRect(target);
    // A row 20 high gives a margin of 5: within 5 of its top drops before, within 5 of its bottom
    // after, the rest into it.
    const int margin = qMax(2, rect.height() / 4);
    QTreeWidgetItem* parent = target;
    int treeIndex = target->childCount();
    // A top-level target, the main menu, always takes the drop into itself.
    if (target->parent() && pos.y() < rect.top() + margin) {
        parent = target->parent();
        treeIndex = parent->indexOfChild(target);
    } else if (target->parent() && pos.y() >= rect.bottom() - margin) {
        parent = target->parent();
        treeIndex = parent->indexOfChild(target) + 1;
    }
    // The main menu as parent gives -1, which Move is passed as it is.
    const int parentLine = ItemLine(parent);
    if (parentLine < 0 && parent->parent()) {
        emit Refused(QStringLiteral("This item is added by the check; it holds no items."));
        return false;
    }
    // The position counts the children in the text: not those the check adds.
    int position = 0;
    for (int i = 0; i < treeIndex && i < parent->childCount(); ++i) {
        if (ItemLine(parent->child(i)) >= 0)
            ++position;
    }
    return Apply(TOutlineEdit(FEditor->toPlainText()).Move(line, parentLine, position));
}

bool TMenuTreeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FTree->viewport() && event->type() == QEvent::Drop) {
        // The text moves, not the tree's items: the tree follows the text.
        auto* drop = static_cast<QDropEvent*>(event);
        // Drops from elsewhere are left to the view.
        if (drop->source() == FTree) {
            DropAt(drop->position().toPoint());
            // Ignoring the action and consuming the event keeps InternalMove from moving the items
            // itself; the tree is rebuilt from the text.
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TMenuTreeEditor::TreeCurrentChange(QTreeWidgetItem* current)
{
    const int line = ItemLine(current);
    // Skipped while syncing, while the maps are stale, and for items without a line.
    if (FSyncing || !FLinesCurrent || line < 0)
        return;
    const QTextBlock block = FEditor->document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    FSyncing = true;
    FEditor->setTextCursor(QTextCursor(block));
    // The line is centred so the text around it shows.
    FEditor->centerCursor();
    FSyncing = false;
}

void TMenuTreeEditor::EditorCursorChange()
{
    if (FSyncing || !FLinesCurrent)
        return;
    // Lines without an item give null and leave the tree as it is.
    QTreeWidgetItem* item = FItemOfLine.value(FEditor->textCursor().blockNumber());
    if (!item || item == FTree->currentItem())
        return;
    FSyncing = true;
    FTree->setCurrentItem(item);
    FTree->scrollToItem(item);
    FSyncing = false;
}
