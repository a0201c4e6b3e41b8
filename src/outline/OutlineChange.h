#pragma once

#include <QString>
#include <QStringList>

// One tree edit as one replacement of whole lines of the menu text, so that the editor can
// apply it as one undo step and leave every other line alone.
struct TOutlineChange
{
    bool ok = false;
    QString error; // why the edit was refused, for the user
    int startLine = 0; // the first line replaced (0-based)
    int removedLines = 0; // how many lines from there are replaced
    QStringList insertedLines; // what takes their place
    // The edited item's line after the edit; after a delete the item that takes the selection
    // (next sibling, else previous, else parent), -1 for none.
    int itemLine = -1;

    // True for an accepted edit that changes nothing (the item already is as asked).
    bool IsEmpty() const { return removedLines == 0 && insertedLines.isEmpty(); }
};

// The text with the change applied. Lines outside it keep their bytes and line breaks; new
// lines end with the text's first line break (CR LF in a text without one), and a text that
// had no break after its last line has none after it again.
QString ApplyOutlineChange(const QString& text, const TOutlineChange& change);
