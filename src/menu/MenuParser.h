#pragma once

#include <QString>

#include <vector>

class TMenuTree;

// Message and caption of the empty-menu report of "Visual check".
inline const QString kEmptyMenuMessage = QStringLiteral("Enter data with MENU items!");
inline const QString kEmptyMenuCaption = QStringLiteral(" B\u0141\u0104D !");

// Empties the tree and adds the main menu node "MENU" as its first top-level node.
void ResetMenuTree(TMenuTree& tree);

// Parses the editor text into the tree (replacing it). With enOnly the editor text is first
// folded to the English alphabet, and editorText is updated with that folded text.
// With nodeLines, also the line of the text (0-based) that each node of the tree, in pre-order,
// came from; -1 for the main menu node and the BACK and EXIT items that the parse adds.
void ParseMenuText(
    QString& editorText, bool enOnly, TMenuTree& tree, std::vector<int>* nodeLines = nullptr);

// Appends BACK to every submenu that lacks one and EXIT to a main menu that has neither.
void AddBackAndExitItems(TMenuTree& tree);

struct TVisualCheckResult
{
    bool emptyMenu = false; // nothing but blanks: the tree and the text are untouched
    QString text; // the editor text after the check: the tree's plain listing
    // For each node of the tree in pre-order, the line of the text as given (0-based) that it
    // came from, followed through both parses; -1 for the main menu node and the BACK and EXIT
    // items that the check adds.
    std::vector<int> nodeLines;
};

// "Visual check" without the window: upper-cases the text, parses it, writes the plain
// listing and parses that once more so that tree and text agree.
TVisualCheckResult VisualCheck(const QString& editorText, bool enOnly, TMenuTree& tree);
