#pragma once

#include "TItemValues.h"

#include <QChar>

#include <vector>

class TMenuNode;
class TMenuTree;

// Where the parts of a node's text end, for a text that reads the same straight from the node
// as through the numbered listing (see ReadNodeText).
struct TNodeTextParts
{
    qsizetype titleEnd = 0; // the title (and the identifier) is text[0, titleEnd)
    qsizetype star = -1; // a property marker's "*", or -1 when the item has none
    qsizetype markedEnd = 0; // the type word is made of text(star, markedEnd) without blanks
};

// The identifier character of c, or 0 for a character that ReadNodeText does not take.
char16_t TreeIdentifierChar(QChar c);
// The title character of a character that ReadNodeText takes: c upper-cased.
char16_t TreeTitleChar(QChar c);

// The parts of the node's text as the numbered listing would write it and the generator's
// analyser read it back. False for a text outside what this covers: characters that the
// tables do not take (all but printable ASCII and the Polish letters), a leading or trailing
// blank or a leading dash (which change the line's depth), "|", "[" or "]" anywhere,
// parentheses in a plain item, and anything but a trailing " (number)" after the title of a
// property or function item.
bool ReadNodeText(const TMenuNode& node, TNodeTextParts* parts);

// The level of each item of the numbered listing, the tree's nodes in pre-order after the
// main menu (1 for the main menu's children). False when the tree cannot stand for its listing:
// no items, a line break in the main menu's text (it would shift the listing's lines), or a
// node outside the walk from the main menu.
bool ListedNodeLevels(const TMenuTree& tree, std::vector<int>* levels);

// Every item's values read straight from the tree that Visual check left, the very values that
// TItemAnalyser reads from the tree's numbered listing. False (and items empty) when a node
// holds text that ReadNodeText does not cover.
bool ItemValuesFromTree(const TMenuTree& tree, std::vector<TItemValues>* items);
