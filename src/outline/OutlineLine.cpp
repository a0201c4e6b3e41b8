/*
 * Reads and writes one line of the menu text by the parser's rules. ReadOutlineLine finds an
 * item's dashes and core text as offsets into the line. KindOfItemText and TitleOfItemText read
 * the "[1]" and "[2]" markers and the type word after "*" from that core. ItemTextOf and
 * RetitledItemText write a core back, keeping the markers as typed when they can, and TitleProblem
 * vets a title before it is written.
 */
#include "OutlineLine.h"

#include "menu/VqTools.h"

#include <algorithm>

namespace {

// The bool kind's empty word matches a "*" with nothing after it before "[", and makes ItemTextOf
// write "* [1]".
struct TTypeWord
{
    TOutlineKind kind;
    const char16_t* word;
};

// The property types of the runtime and the words that name them after "*".
constexpr TTypeWord kTypeWords[] = {
    { TOutlineKind::PropertyBool, u"" },
    { TOutlineKind::PropertyByte, u"BYTE" },
    { TOutlineKind::PropertyInt, u"INT" },
    { TOutlineKind::PropertyStr, u"STR" },
    { TOutlineKind::PropertyIp, u"IP" },
    { TOutlineKind::PropertyRgb, u"RGB" },
};

bool IsProperty(TOutlineKind kind)
{
    return kind != TOutlineKind::Plain && kind != TOutlineKind::Callback;
}

// Where the first of the markers (and, for a property, "*") stands in the item text.
qsizetype MarkerStart(QStringView core, TOutlineKind kind)
{
    // Starting at the core's size, a text with no marker yields its whole length; the star counts
    // only for a property, whose title cannot hold one.
    qsizetype at = core.size();
    for (QStringView marker : { QStringView(u"[1]"), QStringView(u"[2]") }) {
        const qsizetype found = core.indexOf(marker);
        if (found >= 0)
            at = std::min(at, found);
    }
    const qsizetype star = FindChar(core, u'*');
    if (IsProperty(kind) && star >= 0)
        at = std::min(at, star);
    return at;
}

} // namespace

TOutlineLine ReadOutlineLine(QStringView line)
{
    TOutlineLine read;
    qsizetype cut = -1;
    for (QChar remark : { QChar(u'('), QChar(u'|') }) {
        const qsizetype at = FindChar(line, remark);
        if (at >= 0 && (cut < 0 || at < cut))
            cut = at;
    }
    QStringView kept = line;
    qsizetype keptStart = 0;
    // Without a remark the whole line is kept, leading blanks too. With one, "  --Wifi (x)" is cut
    // at 9 and kept from 2 as "--Wifi": depth 2, dashStart 2, core [4, 8).
    if (cut >= 0) {
        // The cut trims blanks at both ends of what it keeps, those before the dashes too.
        qsizetype end = cut;
        while (keptStart < end && line.at(keptStart) == u' ')
            ++keptStart;
        while (end > keptStart && line.at(end - 1) == u' ')
            --end;
        kept = line.sliced(keptStart, end - keptStart);
    }
    const int depth = CountDashes(kept);
    // Six dashes or more is deeper than the parser reads, so the line is no item.
    if (depth >= 6)
        return read;
    const QStringView core = LowCharsTrimmed(kept.sliced(depth));
    if (core.isEmpty())
        return read;
    read.isItem = true;
    read.depth = depth;
    read.dashStart = keptStart;
    read.coreStart = core.data() - line.data();
    read.coreEnd = read.coreStart + core.size();
    return read;
}

TOutlineKind KindOfItemText(QStringView core)
{
    // "[2]" decides before "[1]", so a text with both is a callback.
    if (core.contains(u"[2]"))
        return TOutlineKind::Callback;
    if (!core.contains(u"[1]"))
        return TOutlineKind::Plain;
    const qsizetype star = FindChar(core, u'*');
    if (star < 0)
        return TOutlineKind::PropertyBool;
    // The type word runs from "*" to the next "[", blanks dropped and upper-cased: "Speed *int
    // [1]" gives "INT", so PropertyInt.
    QStringView rest = core.sliced(star + 1);
    const qsizetype bracket = FindChar(rest, u'[');
    if (bracket >= 0)
        rest = rest.first(bracket);
    QString word = rest.toString();
    word.remove(u' ');
    word = UpperCaseChars(word);
    for (const TTypeWord& type : kTypeWords) {
        if (word == QStringView(type.word))
            return type.kind;
    }
    return TOutlineKind::PropertyBool;
}

QString TitleOfItemText(QStringView core)
{
    const TOutlineKind kind = KindOfItemText(core);
    if (kind == TOutlineKind::Plain)
        return core.toString();
    // The parser's reading: "[1]" becomes "*" in a text without one, else goes, as does "[2]".
    QString text = core.toString();
    // "Light [1]" becomes "Light *" and is cut to "Light"; "Speed *INT [1]" only loses "[1]" and
    // is cut at its star to "Speed". A property text so always has a star to truncate at.
    text = ReplaceAllText(text, u"[1]", text.contains(u'*') ? QStringView() : QStringView(u"*"));
    text = ReplaceAllText(text, u"[2]", QStringView());
    if (IsProperty(kind))
        text.truncate(FindChar(text, u'*'));
    return TrimLowChars(std::move(text));
}

QString ItemTextOf(const QString& title, TOutlineKind kind)
{
    if (kind == TOutlineKind::Plain)
        return title;
    if (kind == TOutlineKind::Callback)
        return title + QStringLiteral(" [2]");
    for (const TTypeWord& type : kTypeWords) {
        if (type.kind == kind)
            return title + QStringLiteral(" *") + QStringView(type.word) + QStringLiteral(" [1]");
    }
    return title;
}

QString RetitledItemText(QStringView core, const QString& title)
{
    const TOutlineKind kind = KindOfItemText(core);
    if (kind == TOutlineKind::Plain)
        return title;
    // Renaming "Speed *int [1]" to "Rate" keeps " *int [1]" as typed; "[1] Light" has an empty
    // head before its first marker and is written anew as "Rate * [1]".
    const QStringView head = LowCharsTrimmed(core.first(MarkerStart(core, kind)));
    if (!head.isEmpty() && head == TitleOfItemText(core))
        return title + core.sliced(head.size());
    return ItemTextOf(title, kind);
}

bool IsBackOrExitText(QStringView core)
{
    const QString text = UpperCaseChars(LowCharsTrimmed(core).toString());
    return text == u"BACK" || text == u"EXIT";
}

QString TitleProblem(const QString& title, TOutlineKind kind)
{
    const QStringView text = LowCharsTrimmed(title);
    if (text.isEmpty())
        return QStringLiteral("A menu item needs a title.");
    // Control characters, the Unicode line and paragraph separators, and U+FDD0 and U+FDD1 all
    // count as a break.
    const bool breaksLine = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'\u2028' || c == u'\u2029' || c == u'\uFDD0'
            || c == u'\uFDD1';
    });
    if (breaksLine)
        return QStringLiteral("A title is one line of text.");
    if (FindChar(text, u'(') >= 0 || FindChar(text, u'|') >= 0)
        return QStringLiteral("A title cannot hold \"(\" or \"|\": they start a remark.");
    if (text.contains(u"[1]") || text.contains(u"[2]"))
        return QStringLiteral("A title cannot hold \"[1]\" or \"[2]\": choose the item's kind "
                              "instead.");
    if (text.startsWith(u'-'))
        return QStringLiteral("A title cannot start with \"-\": dashes give the item's level.");
    if (IsProperty(kind) && FindChar(text, u'*') >= 0)
        return QStringLiteral("A property's title cannot hold \"*\": it starts the type.");
    return QString();
}
