#pragma once

#include "diagnostics/TFinding.h"

#include <QColor>
#include <QWidget>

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
    explicit TBuilderPage(QTreeWidget* tree, QWidget* parent = nullptr);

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
    // A sample menu as the editor holds it (its line ends), through the sample's hidden holder.
    QString HeldSample(bool second, const QString& sample);

    // Mirrors the tree of the document into the tree view, with its selected item current.
    void ShowTree(const TMenuTree& tree);
    // Opens every branch and scrolls the current item into view.
    void RevealTree();
    // The findings in the list under the editor; the list hides while there are none.
    void ShowProblems(const TFindings& findings);
    // The menu of recent files, which the open button offers as its drop-down part.
    QMenu* NewRecentFilesMenu();

signals:
    void VisualCheckClick();
    void OpenClick();
    void SaveClick();
    void FirstSampleClick();
    void SecondSampleClick();
    void ClearClick();
    void EditorChange();
    // A menu file dropped onto the editor, to be opened once the drop has finished.
    void MenuFileDrop(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildEditor();
    bool EditorEvent(QEvent* event);
    void ProblemsItemClick(QTreeWidgetItem* item);

    QTreeWidget* FTree = nullptr;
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
