#pragma once

#include "TItemValues.h"

#include <vector>

// Characters that cannot stand in a C name and become "_" in an identifier (besides inner
// dashes).
bool IsReplacedInIdentifier(QChar c);

// The lower-case C name of a listing line's item text (the part before its first "[").
QString ItemIdentifier(const QString& itemText);

// The text of the item's C string: the part before the first "[", blanks trimmed, without
// leading dashes, upper-cased one character for one. Not transliterated, not escaped.
QString TitleString(const QString& itemText);

// Reads the lines of the numbered listing one after the other and derives each item's values.
// Keeps the run's counters, so one analyser serves exactly one run.
class TItemAnalyser
{
public:
    TItemValues Analyse(const QString& line);

    int ItemCount() const { return FItemCount; }
    int FunctionCount() const { return FFunctionCount; }
    int PropertyCount() const { return FPropertyCount; }

private:
    void TakePropertyMarker(QString& line, TItemValues& item);

    int FItemCount = 0;
    int FFunctionCount = 0;
    int FPropertyCount = 0;
    int FMarkerCount = 0; // property entries written so far; numbers the comments
};

// The per-item values of every line of a numbered listing, as a generator run derives them.
std::vector<TItemValues> AnalyseMenuItems(const QString& numberedListing);
