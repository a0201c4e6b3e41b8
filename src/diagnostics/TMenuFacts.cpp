#include "TMenuFacts.h"

#include "TDisplayModel.h"

#include "generator/TreeItemValues.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"

#include <QVarLengthArray>

namespace {

qsizetype TrimmedEnd(const QChar* text, qsizetype end)
{
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return end;
}

// Where the title and the type word of a property or function node end: before its " (n)",
// and the type word after the first "*" of what is left (-1 when there is none).
struct TMarkedTitle
{
    qsizetype end = 0;
    qsizetype star = -1;
};

TMarkedTitle ReadMarkedTitle(const QChar* text, qsizetype open)
{
    TMarkedTitle title;
    title.end = TrimmedEnd(text, open);
    title.star = QStringView(text, title.end).indexOf(u'*');
    return title;
}

// The type word of a property marker: the characters after the "*", blanks dropped.
template <typename TOut> void AppendTypeWord(const QChar* text, TMarkedTitle title, TOut& out)
{
    for (qsizetype i = title.star + 1; i < title.end; ++i) {
        if (text[i] != u' ')
            out.append(text[i]);
    }
}

// The facts of one node, read from its text as the numbered listing would write it and the
// generator's analyser read it back (see ReadNodeText). False for a text outside that.
bool ReadNode(const TMenuNode& node, TItemFacts& facts)
{
    TNodeTextParts parts;
    if (!ReadNodeText(node, &parts))
        return false;
    const QChar* chars = node.Text().constData();
    // The identifier of the title; on the stack for all but long texts.
    QVarLengthArray<char16_t, 64> identifier(parts.titleEnd);
    for (qsizetype i = 0; i < parts.titleEnd; ++i)
        identifier[i] = TreeIdentifierChar(chars[i]);

    facts.text = &node.Text();
    facts.titleSize = int(parts.titleEnd);
    facts.hasPropertyMarker = parts.star >= 0;
    SetIdentifierFacts(QStringView(identifier.constData(), parts.titleEnd), facts);

    if (facts.hasPropertyMarker) {
        QVarLengthArray<QChar, 16> typeWord;
        AppendTypeWord(chars, { parts.markedEnd, parts.star }, typeWord);
        if (typeWord.isEmpty())
            SetTypeFacts(u"bool", facts);
        else
            SetTypeFacts(QStringView(typeWord.constData(), typeWord.size()), facts);
    } else {
        SetTypeFacts(QStringView(), facts);
    }

    facts.childCount = node.ChildCount();
    facts.hasChildren = facts.childCount != 0;
    return true;
}

} // namespace

void SetIdentifierFacts(QStringView identifier, TItemFacts& facts)
{
    const qsizetype size = identifier.size();
    const auto isAt = [&](qsizetype at, const char16_t(&word)[5]) {
        return at + 4 <= size && identifier[at] == word[0] && identifier[at + 1] == word[1]
            && identifier[at + 2] == word[2] && identifier[at + 3] == word[3];
    };
    facts.isBack = size == 4 && isAt(0, u"back");
    facts.isExit = size == 4 && isAt(0, u"exit");
    facts.strDigitName = size > 3 && identifier[0] == u's' && identifier[1] == u't'
        && identifier[2] == u'r' && identifier[3].isDigit();
    facts.nameProblem = size > 0 && identifier.front().isDigit() ? TNameProblem::LeadingDigit
                                                                 : TNameProblem::None;
    // The node name is the identifier, "_" and the index: "back_" in it is "back" followed by
    // "_" or by the end of the identifier.
    facts.isLevelEnd = false;
    for (qsizetype at = 0; at < size; ++at) {
        const QChar c = identifier[at];
        if (c == u'b' && !facts.isLevelEnd && isAt(at, u"back"))
            facts.isLevelEnd = at + 4 == size || identifier[at + 4] == u'_';
        if (facts.nameProblem == TNameProblem::None && !IsCNameChar(c)) {
            facts.nameProblem = TNameProblem::BadChar;
            facts.badChar = c;
        }
    }
}

void SetTypeFacts(QStringView typeWord, TItemFacts& facts)
{
    // Items without a marker have none: their facts are those of the empty word.
    static const int emptyValueChars = PropertyValueChars(QStringView());
    facts.knownType = false;
    facts.ipType = false;
    if (typeWord.isEmpty()) {
        facts.valueChars = static_cast<unsigned char>(emptyValueChars);
        return;
    }
    static const QStringView known[] = { u"bool", u"byte", u"int", u"str", u"ip", u"rgb" };
    for (QStringView word : known) {
        if (typeWord.size() == word.size() && typeWord.compare(word, Qt::CaseInsensitive) == 0)
            facts.knownType = true;
    }
    facts.ipType = typeWord.size() == 2 && typeWord.compare(u"ip", Qt::CaseInsensitive) == 0;
    facts.valueChars = static_cast<unsigned char>(PropertyValueChars(typeWord));
}

TMenuFacts::TMenuFacts(const std::vector<TItemValues>& items)
    : FValues(&items)
{
    FItems.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        TItemFacts& facts = FItems[i];
        SetIdentifierFacts(item.identifier, facts);
        SetTypeFacts(item.typeWord, facts);
        facts.isBack = item.isBack;
        facts.isLevelEnd = item.isLevelEnd;
        facts.depth = item.depth;
        facts.childCount = item.childCount;
        facts.hasChildren = item.opensBranch;
        facts.functionIndex = item.functionIndex;
        facts.propertyIndex = item.propertyIndex;
        facts.titleSize = int(item.title.size());
        facts.hasPropertyMarker = item.hasPropertyMarker;
    }
}

bool TMenuFacts::ReadTree(const TMenuTree& tree)
{
    FValues = nullptr;
    FItems.clear();
    std::vector<int> levels;
    if (!ListedNodeLevels(tree, &levels))
        return false;
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    FItems.resize(levels.size());
    int functions = 0;
    int properties = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const TMenuNode& node = *nodes[i];
        const int level = levels[i - 1];
        TItemFacts& facts = FItems[i - 1];
        if (!ReadNode(node, facts)) {
            FItems.clear();
            return false;
        }
        facts.depth = level - 1;
        if (node.Kind() != MenuItemKind::Plain)
            facts.functionIndex = functions++;
        if (node.Kind() == MenuItemKind::Property)
            facts.propertyIndex = properties++;
    }
    return true;
}

QString TMenuFacts::Title(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].title;
    QString title;
    AppendTitle(title, i);
    return title;
}

void TMenuFacts::AppendTitle(QString& out, int i) const
{
    if (FValues) {
        out += (*FValues)[std::size_t(i)].title;
        return;
    }
    const TItemFacts& facts = FItems[std::size_t(i)];
    const qsizetype at = out.size();
    out.resize(at + facts.titleSize);
    QChar* title = out.data() + at;
    const QChar* text = facts.text->constData();
    for (int k = 0; k < facts.titleSize; ++k)
        title[k] = QChar(TreeTitleChar(text[k]));
}

QString TMenuFacts::Identifier(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].identifier;
    const TItemFacts& facts = FItems[std::size_t(i)];
    QString identifier(facts.titleSize, Qt::Uninitialized);
    for (int k = 0; k < facts.titleSize; ++k)
        identifier[k] = QChar(TreeIdentifierChar(facts.text->at(k)));
    return identifier;
}

QString TMenuFacts::NodeName(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].NodeName();
    return Identifier(i) + u'_' + QString::number(i);
}

QString TMenuFacts::StringName(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].StringName();
    return QStringLiteral("str") + QString::number(i) + u'_' + Identifier(i);
}

QString TMenuFacts::TypeWord(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].typeWord;
    const TItemFacts& facts = FItems[std::size_t(i)];
    if (!facts.hasPropertyMarker)
        return {};
    const QChar* text = facts.text->constData();
    QString typeWord;
    AppendTypeWord(text, ReadMarkedTitle(text, facts.text->indexOf(u'(')), typeWord);
    return typeWord.isEmpty() ? QStringLiteral("bool") : typeWord;
}
