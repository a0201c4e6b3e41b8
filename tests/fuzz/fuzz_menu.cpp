// Menu bytes as a file holds them: decode, editor text, Visual check (the first byte picks
// "Use only EN alphabet"), numbered listing and generation. Invariants:
// - the listing has one line per item of the tree;
// - Visual check of its own output gives the same text and the same tree, and the plain
//   listing, read back as a menu file is read, gives the same tree (for every menu whose
//   titles the listing can write back, see ListingWritesBack);
// - generating twice gives the same C;
// - outside comments and string or character literals, the generated C holds only valid
//   identifiers, numbers, punctuators and blanks (a title never leaks into a name).
#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"
#include "project/MenuProjectFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what, const QByteArray& detail = {})
{
    std::fprintf(stderr, "fuzz_menu: %s\n%s\n", what, detail.constData());
    std::abort();
}

// One line per node in pre-order: depth, kind, child count and text.
QStringList TreeShape(const TMenuTree& tree)
{
    QStringList shape;
    for (const TMenuNode* node : tree.PreOrder()) {
        shape << QStringLiteral("%1|%2|%3|%4")
                     .arg(node->Level())
                     .arg(int(node->Kind()))
                     .arg(node->ChildCount())
                     .arg(node->Text());
    }
    return shape;
}

// The listing writes a node as one dash a level followed by its text, and reading counts every
// leading dash as a level before the text is trimmed. A text that itself begins with '-' (read
// from a line with blanks or low characters before its dashes, which trimming took away) is
// therefore written as a deeper node without those dashes, and Visual check, which reads its
// own listing once more, settles on another tree than that of the text. Such texts can only
// come from the first reading of the typed text; every other menu must survive the round trip.
bool ListingWritesBack(const QString& text, bool enOnly)
{
    QString upper = UpperCaseChars(text);
    TMenuTree firstReading;
    ParseMenuText(upper, enOnly, firstReading);
    for (const TMenuNode* node : firstReading.PreOrder()) {
        if (node->Text().startsWith(u'-'))
            return false;
    }
    return true;
}

// Both trees, for a failure message.
QByteArray ShapeDetail(const QStringList& shape, const TMenuTree& other)
{
    return (QStringLiteral("want:\n") + shape.join(u'\n') + QStringLiteral("\ngot:\n")
        + TreeShape(other).join(u'\n'))
        .toUtf8();
}

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierChar(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

// A decimal, octal or hexadecimal integer with an optional u/l suffix.
bool IsIntegerLiteral(const QByteArray& token)
{
    qsizetype i = 0;
    const bool hex = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
    if (hex)
        i = 2;
    const qsizetype digitsFrom = i;
    while (i < token.size()
        && ((token[i] >= '0' && token[i] <= '9')
            || (hex && std::strchr("abcdefABCDEF", token[i]) != nullptr)))
        ++i;
    if (i == digitsFrom)
        return false;
    while (i < token.size() && std::strchr("uUlL", token[i]) != nullptr)
        ++i;
    return i == token.size();
}

// Checks the C text token by token; returns an empty text when it is sound, else what is wrong.
QByteArray CheckCTokens(const QByteArray& c)
{
    static const char kPunctuators[] = "{}[]()<>;:,.*&|^!~+-/%=?#";
    qsizetype i = 0;
    const qsizetype n = c.size();
    while (i < n) {
        const char ch = c[i];
        if (ch == '/' && i + 1 < n && c[i + 1] == '/') {
            while (i < n && c[i] != '\n')
                ++i;
        } else if (ch == '/' && i + 1 < n && c[i + 1] == '*') {
            const qsizetype end = c.indexOf("*/", i + 2);
            if (end < 0)
                return "unterminated comment at " + QByteArray::number(i);
            i = end + 2;
        } else if (ch == '"' || ch == '\'') {
            const qsizetype from = i++;
            while (i < n && c[i] != ch) {
                if (c[i] == '\n' || c[i] == '\r')
                    return "line break in a literal at " + c.mid(from, 40);
                i += c[i] == '\\' ? 2 : 1;
            }
            if (i >= n)
                return "unterminated literal at " + c.mid(from, 40);
            ++i;
        } else if (ch == '#' && c.mid(i, 9) == "#include ") {
            // A header name between angle brackets is no expression.
            i = c.indexOf('\n', i);
            if (i < 0)
                i = n;
        } else if (IsIdentifierStart(ch)) {
            while (i < n && IsIdentifierChar(c[i]))
                ++i;
        } else if (ch >= '0' && ch <= '9') {
            const qsizetype from = i;
            while (i < n && IsIdentifierChar(c[i]))
                ++i;
            if (!IsIntegerLiteral(c.mid(from, i - from)))
                return "not a number nor a name: " + c.mid(from, i - from);
        } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'
            || (ch != '\0' && std::strchr(kPunctuators, ch) != nullptr)) {
            ++i;
        } else {
            return "stray byte " + QByteArray::number(uchar(ch)) + " at " + c.mid(i, 40);
        }
    }
    return {};
}

void CheckC(const char* name, const QByteArray& c)
{
    const QByteArray fault = CheckCTokens(c);
    if (!fault.isEmpty())
        Fail(name, fault);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const bool enOnly = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = EditorPlainText(DecodeMenuProjectBytes(bytes));

    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(text, enOnly, tree);
    if (check.emptyMenu)
        return 0;
    const QString numbered = BuildMenuListing(tree, true);
    const qsizetype items = qsizetype(tree.PreOrder().size()) - 1; // the main menu node has no line
    if (SplitEditorLines(numbered).size() != items)
        Fail("numbered listing and tree differ in length");
    // A text of remarks or dashes alone holds no item: it checks to an empty text, which a
    // second check reports as the empty menu, and Create files refuses both.
    if (items == 0)
        return 0;
    const QStringList shape = TreeShape(tree);

    if (ListingWritesBack(text, enOnly)) {
        TMenuTree again;
        const TVisualCheckResult second = VisualCheck(check.text, enOnly, again);
        if (second.emptyMenu || second.text != check.text)
            Fail("Visual check changes its own output", check.text.toUtf8());
        if (TreeShape(again) != shape)
            Fail("Visual check of its own output gives another tree", ShapeDetail(shape, again));

        TMenuTree readBack;
        QString listing = check.text;
        ParseMenuText(listing, false, readBack);
        if (TreeShape(readBack) != shape)
            Fail("the listing parses to another tree", ShapeDetail(shape, readBack));
    }

    TGeneratorOptions options;
    options.createdOn = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const TGeneratorResult first = GenerateMenuSources(numbered, options);
    const TGeneratorResult repeat = GenerateMenuSources(numbered, options);
    if (first.source != repeat.source || first.header != repeat.header
        || first.properties != repeat.properties || first.switchList != repeat.switchList)
        Fail("two runs generate different C");
    CheckC("menu_items.c", first.source);
    CheckC("menu_items.h", first.header);
    CheckC("vq_properties.c", first.properties);
    CheckC("switch skeleton", first.switchList);
    return 0;
}
