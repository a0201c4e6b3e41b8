#pragma once

#include <QString>

// What the generator knows of one item: everything is derived from its line of the
// numbered listing by TItemAnalyser.
struct TItemValues
{
    int index = 0; // position in the listing; the node's node_id
    int depth = 0; // leading '-' characters of the line
    QString childCount; // text after the first "|", blanks trimmed
    QString depthCode; // "n<depth>" for a leaf ("|0"), "b<depth>" otherwise
    QString depthIndent; // four spaces per level for depth 1 to 6, else empty
    QString identifier; // lower-case C name built from the title
    QString nodeName; // identifier + "_" + index
    QString stringName; // "str" + index + "_" + identifier
    QString title; // text of the item's C string

    bool isProperty = false; // "[1]" item
    bool isFunction = false; // "[2]" item
    int functionIndex = -1; // running count over "[1]" and "[2]" items
    int propertyIndex = -1; // running count over "[1]" items
    QString suffix; // "_FP" for "[1]", "_F" for "[2]", else empty

    bool hasPropertyMarker = false; // a "*" that yields a property entry
    QString typeWord; // word after "*", blanks dropped; "bool" when none
    QString propertyComment; // "\t  //  (n) TITLE" of the property entry

    bool isBack = false; // identifier is exactly "back": shares the BACK string
    bool isLevelEnd = false; // node name contains "back_": no next node
};
