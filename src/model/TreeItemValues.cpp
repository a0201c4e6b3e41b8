#include "TreeItemValues.h"

#include "TItemAnalyser.h"

#include "menu/TMenuTree.h"
#include "menu/VqTools.h"

#include <algorithm>

namespace {

// How the tree reading takes each character below U+0180: the character it becomes in an
// identifier, or 0 for a character left to the listing. Taken are printable ASCII and the
// Polish letters: they pass the listing's trip through Windows-1250 unchanged, upper-case one for
// one, and are never a line break or a tab, which would change the listing's lines or depths.
class TCharTable
{
public:
    TCharTable()
    {
        // As ItemIdentifier maps them: inner dashes and the characters no C name holds become
        // "_", Polish letters fold to ASCII, A to Z become lower case.
        const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        const QString folded = TransliteratePolishText(polish);
        for (char16_t c = 0x20; c < 0x7F; ++c)
            FIdentifier[c] = c;
        for (qsizetype i = 0; i < polish.size(); ++i)
            FIdentifier[polish.at(i).unicode()] = folded.at(i).unicode();
        for (char16_t c = 0; c < kSize; ++c) {
            FUpper[c] = FIdentifier[c] != 0 ? QChar(c).toUpper().unicode() : 0;
            if (FIdentifier[c] == u'-' || IsReplacedInIdentifier(QChar(FIdentifier[c])))
                FIdentifier[c] = u'_';
            else if (FIdentifier[c] >= u'A' && FIdentifier[c] <= u'Z')
                FIdentifier[c] = char16_t(FIdentifier[c] + ('a' - 'A'));
        }
    }

    char16_t Identifier(QChar c) const
    {
        return c.unicode() < kSize ? FIdentifier[c.unicode()] : 0;
    }
    char16_t Upper(QChar c) const { return FUpper[c.unicode()]; }

private:
    static constexpr char16_t kSize = 0x180;
    char16_t FIdentifier[kSize] = {};
    char16_t FUpper[kSize] = {};
};

const TCharTable& CharTable()
{
    static const TCharTable table;
    return table;
}

bool IsDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

qsizetype TrimmedEnd(const QChar* text, qsizetype end)
{
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return end;
}

// text[from, to) as a new string, each character mapped.
template <typename TMap> QString Mapped(const QChar* text, qsizetype from, qsizetype to, TMap map)
{
    QString out(to - from, Qt::Uninitialized);
    QChar* at = out.data();
    for (qsizetype i = from; i < to; ++i)
        *at++ = QChar(map(text[i]));
    return out;
}

// Where the parts of a node's text end, for a text that reads the same straight from the node
// as through the numbered listing (see ReadNodeText).
struct TNodeTextParts
{
    qsizetype titleEnd = 0; // the title (and the identifier) is text[0, titleEnd)
    qsizetype star = -1; // a property marker's "*", or -1 when the item has none
    qsizetype markedEnd = 0; // the type word is made of text(star, markedEnd) without blanks
};

// The parts of the node's text as the numbered listing would write it and the analyser read it
// back; false for a text outside what ItemValuesFromTree covers.
bool ReadNodeText(const TMenuNode& node, TNodeTextParts* parts)
{
    const QString& text = node.Text();
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    if (size == 0 || chars[0] == u' ' || chars[0] == u'-' || chars[size - 1] == u' ')
        return false;

    const TCharTable& table = CharTable();
    qsizetype open = -1;
    int parentheses = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (table.Identifier(c) == 0 || c == u'|' || c == u'[' || c == u']')
            return false;
        if (c == u'(' || c == u')') {
            ++parentheses;
            if (open < 0)
                open = i;
        }
    }

    *parts = TNodeTextParts();
    parts->titleEnd = size;
    if (node.Kind() != MenuItemKind::Plain) {
        // The parser's " (n)" after the title: the listing moves it behind the marker.
        if (parentheses != 2 || open < 1 || chars[open] != u'(' || chars[size - 1] != u')'
            || !IsDigits(QStringView(chars + open + 1, size - open - 2)))
            return false;
        parts->markedEnd = TrimmedEnd(chars, open);
        parts->titleEnd = parts->markedEnd;
        parts->star = FindChar(QStringView(chars, parts->markedEnd), u'*');
        if (parts->star >= 0)
            parts->titleEnd = TrimmedEnd(chars, parts->star);
    } else if (parentheses > 0) {
        return false;
    }
    return true;
}

// The level of each item of the numbered listing, the tree's nodes in pre-order after the
// main menu (1 for the main menu's children); false when the tree cannot stand for its listing.
bool ListedNodeLevels(const TMenuTree& tree, std::vector<int>* levels)
{
    levels->clear();
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    if (nodes.size() < 2 || nodes.front()->Text().contains(u"\r\n"))
        return false;
    // The items are the nodes after the main menu; one at level 0 is a second top-level node.
    *levels = tree.PreOrderLevels();
    levels->erase(levels->begin());
    if (std::find(levels->begin(), levels->end(), 0) != levels->end()) {
        levels->clear();
        return false;
    }
    return true;
}

} // namespace

bool ItemValuesFromTree(const TMenuTree& tree, std::vector<TItemValues>* items)
{
    items->clear();
    std::vector<int> levels;
    if (!ListedNodeLevels(tree, &levels))
        return false;
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    items->resize(levels.size());
    const TCharTable& table = CharTable();
    const auto identifierChar = [&table](QChar c) { return table.Identifier(c); };
    const auto titleChar = [&table](QChar c) { return table.Upper(c); };
    int functions = 0;
    int properties = 0;
    int markers = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const TMenuNode& node = *nodes[i];
        const int level = levels[i - 1];
        TNodeTextParts parts;
        if (!ReadNodeText(node, &parts)) {
            items->clear();
            return false;
        }
        const QChar* text = node.Text().constData();
        TItemValues& item = (*items)[i - 1];
        item.index = int(i - 1);
        item.depth = level - 1;
        item.childCount = node.ChildCount();
        item.opensBranch = node.ChildCount() != 0;
        item.indentWidth = item.depth >= 1 && item.depth <= 6 ? 4 * item.depth : 0;
        item.identifier = Mapped(text, 0, parts.titleEnd, identifierChar);
        item.cName = CIdentifier(item.identifier);
        item.title = Mapped(text, 0, parts.titleEnd, titleChar);
        item.isBack = item.identifier == QLatin1String("back");
        item.isLevelEnd = IsLevelEndIdentifier(item.identifier);

        item.isProperty = node.Kind() == MenuItemKind::Property;
        item.isFunction = node.Kind() == MenuItemKind::Function;
        if (item.isProperty || item.isFunction)
            item.functionIndex = functions++;
        if (item.isProperty)
            item.propertyIndex = properties++;

        if (parts.star >= 0) {
            item.hasPropertyMarker = true;
            for (qsizetype k = parts.star + 1; k < parts.markedEnd; ++k) {
                if (text[k] != u' ')
                    item.typeWord += text[k];
            }
            if (item.typeWord.isEmpty())
                item.typeWord = QStringLiteral("bool");
            // The title as typed up to the "*", its dashes dropped.
            QString comment = QStringView(text, TrimmedEnd(text, parts.star)).toString();
            comment.remove(u'-');
            item.propertyComment = QStringLiteral("\t  //  (") + QString::number(markers++)
                + QStringLiteral(") ") + comment;
        }
    }
    return true;
}
