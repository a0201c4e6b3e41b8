#pragma once

#include "diagnostics/TFinding.h"
#include "project/TextEncoding.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <vector>

class QAction;
class QEvent;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMenuTree;
class TMenuTreeEditor;
class TVqFormSR;

// The "MENU builder" page: the menu text editor with the problems list under it, "Visual
// check" with its "Use only EN alphabet" choice, open and save, the two sample menus and
// "clear"; and the menu tree in the panel beside the pages. The page
// shows what the window hands it and reports what the user asks for; the window runs the
// document operations.
class TBuilderPage : public QWidget
{
    Q_OBJECT

public:
    // The menu tree of the page, filling treeSide (the panel left of the pages). Made before
    // the pages, so that it comes first in the window's focus order.
    static QTreeWidget* NewMenuTree(QWidget* treeSide);
    TBuilderPage(QTreeWidget* tree, TVqFormSR* store, QWidget* parent = nullptr);

    // The editor's text as the core reads it.
    QString EditorText() const;
    // The editor's document: its undo history and whether it holds unsaved changes.
    QTextDocument* TextDocument() const;
    // Replaces the editor's text as one undoable step; with markSaved the text counts as saved
    // (opened from a file, a sample), else the menu stays unmodified when it was.
    void ReplaceEditorText(const QString& text, bool markSaved);
    void SetEditorColor(const QColor& color);
    void FocusEditor();
    // "Use only EN alphabet" is chosen in the Visual check button's menu.
    bool EnglishOnly() const;
    // Empties the editor as an edit like any other: undoable, and it leaves the menu changed.
    void ClearEditor();

    // The open menu file ("" for none) and whether the editor holds unsaved changes.
    QString MenuFileName() const { return FMenuFileName; }
    // The encoding the menu file came in, which a save writes again (Windows-1250 for a new menu).
    TTextEncoding MenuFileEncoding() const { return FMenuEncoding; }
    bool IsMenuModified() const;
    // The last menu files opened or saved, newest first.
    QStringList RecentFiles() const;
    // Asks "Save changes to the menu?" when the editor holds unsaved work; false when the
    // user cancels (or the save fails), so that the caller stops.
    bool MaybeSaveChanges();
    // Save writes to the open file (or asks for a name), save as always asks; each returns
    // whether the menu was written.
    bool SaveMenu();
    bool SaveMenuAs();
    // Asks for a menu file and opens it, first asking about unsaved changes.
    void OpenMenu();
    // Opens a menu file into the editor, first asking about unsaved changes.
    bool OpenMenuFile(const QString& path);

    // Mirrors the tree of the document into the tree view, keeping the open branches and the
    // selected item when keepSelection (else the tree's selected node is selected). nodeLines
    // gives each node's editor line in pre-order (empty: not known); selectLine, when not -1,
    // selects the item on that line.
    void ShowTree(const TMenuTree& tree, const std::vector<int>& nodeLines = {},
        int selectLine = -1, bool keepSelection = false);
    // The tree's edits of the text, and whether the tree's lines are the editor's.
    TMenuTreeEditor* TreeEditor() const { return FTreeEditor; }
    // Opens every branch and scrolls the current item into view.
    void RevealTree();
    // The findings in the list under the editor, and underlined at their lines in it (the
    // message as the line's tooltip); the list hides while there are none.
    void ShowProblems(const TFindings& findings);
    // The findings a tooltip on an editor line (0-based) gives; empty for none.
    QString ProblemsOfLine(int line) const;

signals:
    void VisualCheckClick();
    void ClearClick();
    void EditorChange();
    // A tree edit changed the text; the edited item stands on itemLine.
    void TreeEdited(int itemLine);
    // A tree edit was refused, with the reason.
    void TreeEditRefused(const QString& reason);
    // A stored sample menu is put in the editor (the second one when second).
    void SampleLoad(bool second);
    // Another menu file is open, or none.
    void MenuFileChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildEditor();
    bool EditorEvent(QEvent* event);
    void ProblemsItemClick(QTreeWidgetItem* item);
    void BuildRecentFilesMenu();
    // A sample menu as the editor holds it (its line ends), through the sample's hidden holder.
    QString HeldSample(bool second, const QString& sample);
    void LoadSample(bool second, const QString& sample);
    bool LoadMenuFile(const QString& path);
    bool WriteMenuFile(const QString& path);
    void SetMenuFileName(const QString& path);
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void FillRecentMenu();

    TVqFormSR* FStore = nullptr;
    QString FMenuFileName;
    TTextEncoding FMenuEncoding = TTextEncoding::Win1250;
    QMenu* FRecentMenu = nullptr;

    QTreeWidget* FTree = nullptr;
    TMenuTreeEditor* FTreeEditor = nullptr;
    // The messages of the findings shown, by their editor line (0-based).
    QHash<int, QStringList> FLineProblems;
    TFindings FShownFindings;
    QToolButton* FVisualCheckButton = nullptr;
    QMenu* FVisualCheckMenu = nullptr;
    QAction* FEnglishOnlyAction = nullptr;
    QToolButton* FOpenButton = nullptr;
    QToolButton* FSaveButton = nullptr;
    QPushButton* FFirstSampleButton = nullptr;
    QPushButton* FSecondSampleButton = nullptr;
    QPushButton* FClearButton = nullptr;
    QFrame* FEditorPanel = nullptr;
    QPlainTextEdit* FEditor = nullptr;
    QTreeWidget* FProblems = nullptr;
    // Hidden holders the samples pass through on their way into the editor.
    QPlainTextEdit* FFirstSampleHolder = nullptr;
    QPlainTextEdit* FSecondSampleHolder = nullptr;
    QPlainTextEdit* FSpareSampleHolder = nullptr;
};
