#pragma once

#include <QString>
#include <QStringView>

// What a tree edit can make of an item: plain (a submenu or an entry), a callback ("[2]") or a
// property of one of the runtime's types ("[1]", the type word after "*").
enum class TOutlineKind {
    Plain,
    Callback,
    PropertyBool,
    PropertyByte,
    PropertyInt,
    PropertyStr,
    PropertyIp,
    PropertyRgb,
};

// One line of the menu text, read by the parser's rules, as positions into the line so that an
// edit can replace one part and keep the rest byte for byte.
struct TOutlineLine
{
    bool isItem = false; // false: blank, a remark alone, dashes alone or too deep
    int depth = 0;
    qsizetype dashStart = 0; // the leading dashes are [dashStart, dashStart + depth)
    qsizetype coreStart = 0; // the item text without the blanks around it
    qsizetype coreEnd = 0;
};

// Reads a line as the parser does: the remark cut at the first "(" or "|" (which also drops the
// blanks before the dashes), blank lines, the depth, the item text.
TOutlineLine ReadOutlineLine(QStringView line);

// The kind an item text (its core) gives the item; an unknown type word counts as bool.
TOutlineKind KindOfItemText(QStringView core);
// The item's title: the text without its markers and, for a property, without "*" and type.
QString TitleOfItemText(QStringView core);
// The item text for a title and a kind, written as the plain listing writes it.
QString ItemTextOf(const QString& title, TOutlineKind kind);
// The item text with its title replaced: in place when the text is the title followed by its
// markers, else written anew from the new title and the kind.
QString RetitledItemText(QStringView core, const QString& title);

// True for a BACK or EXIT item: the parser knows them by their text (any case, trimmed).
bool IsBackOrExitText(QStringView core);

// Why a title cannot be written into a line, or an empty text when it can: it must hold
// something, no line break, no remark character, no marker, no leading '-', and for a
// property no "*".
QString TitleProblem(const QString& title, TOutlineKind kind);
