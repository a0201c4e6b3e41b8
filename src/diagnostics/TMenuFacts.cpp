#include "TMenuFacts.h"

#include "TDisplayModel.h"

#include "menu/TMenuTree.h"
#include "menu/VqTools.h"

#include <QVarLengthArray>

namespace {

// How ReadTree takes each character below U+0180: the character it becomes in an identifier, or
// 0 for a character that ReadTree leaves to the listing. Taken are printable ASCII and the
// Polish letters: they pass the listing's trip through Windows-1250 unchanged, upper-case one for
// one, and are never a line break or a tab, which would change the listing's lines or depths.
class TCharTable
{
public:
    TCharTable()
    {
        // As ItemIdentifier maps them: inner dashes and these characters become "_", Polish
        // letters fold to ASCII, A to Z become lower case.
        const QString replaced = QStringLiteral("-.,/\\+%^!&*{}\"?<>$# ");
        const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        const QString folded = TransliteratePolishText(polish);
        for (char16_t c = 0x20; c < 0x7F; ++c)
            FIdentifier[c] = c;
        for (qsizetype i = 0; i < polish.size(); ++i)
            FIdentifier[polish.at(i).unicode()] = folded.at(i).unicode();
        for (char16_t c = 0; c < kSize; ++c) {
            FUpper[c] = FIdentifier[c] != 0 ? QChar(c).toUpper().unicode() : 0;
            if (replaced.contains(QChar(FIdentifier[c])))
                FIdentifier[c] = u'_';
            else if (FIdentifier[c] >= u'A' && FIdentifier[c] <= u'Z')
                FIdentifier[c] = char16_t(FIdentifier[c] + ('a' - 'A'));
        }
    }

    // The identifier character of c, or 0 when ReadTree does not take c.
    char16_t Identifier(QChar c) const
    {
        return c.unicode() < kSize ? FIdentifier[c.unicode()] : 0;
    }
    // The title character of a character that ReadTree takes: c upper-cased.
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

bool IsCNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_';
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
// generator's analyser read it back. False for a text outside what this covers: characters that
// the table does not take, a leading or trailing blank or a leading dash (which change the line's
// depth), "|", "[" or "]" anywhere, parentheses in a plain item, and anything but a trailing
// " (number)" after the title of a property or function item.
bool ReadNode(const TMenuNode& node, const TCharTable& table, TItemFacts& facts)
{
    const QString& text = node.Text();
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    if (size == 0 || chars[0] == u' ' || chars[0] == u'-' || chars[size - 1] == u' ')
        return false;

    // The identifier of the title, made as the text goes by; on the stack for all but long
    // texts.
    char16_t shortIdentifier[64];
    std::vector<char16_t> longIdentifier;
    char16_t* identifier = shortIdentifier;
    if (size > 64) {
        longIdentifier.resize(std::size_t(size));
        identifier = longIdentifier.data();
    }
    qsizetype open = -1;
    int parentheses = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        const char16_t mapped = table.Identifier(c);
        if (mapped == 0 || c == u'|' || c == u'[' || c == u']')
            return false;
        if (c == u'(' || c == u')') {
            ++parentheses;
            if (open < 0)
                open = i;
        }
        identifier[i] = mapped;
    }

    qsizetype titleEnd = size;
    TMarkedTitle marked;
    if (node.Kind() != MenuItemKind::Plain) {
        // The parser's " (n)" after the title: the listing moves it behind the marker.
        if (parentheses != 2 || open < 1 || chars[open] != u'(' || chars[size - 1] != u')'
            || !IsDigits(QStringView(chars + open + 1, size - open - 2)))
            return false;
        marked = ReadMarkedTitle(chars, open);
        titleEnd = marked.end;
        if (marked.star >= 0) {
            facts.hasPropertyMarker = true;
            titleEnd = TrimmedEnd(chars, marked.star);
        }
    } else if (parentheses > 0) {
        return false;
    }

    facts.text = &text;
    facts.titleSize = int(titleEnd);
    SetIdentifierFacts(QStringView(identifier, titleEnd), facts);

    if (facts.hasPropertyMarker) {
        QVarLengthArray<QChar, 16> typeWord;
        AppendTypeWord(chars, marked, typeWord);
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
        facts.childCount = item.childCount.toInt();
        facts.hasChildren = item.childCount != QLatin1String("0");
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
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    // The listing leaves out the first node, the main menu; a line break in its text would
    // still shift the listing's lines.
    if (nodes.size() < 2 || nodes.front()->Text().contains(u"\r\n"))
        return false;
    FItems.resize(nodes.size() - 1);
    const TCharTable& table = CharTable();
    int functions = 0;
    int properties = 0;
    // The ancestors of the node at hand, the pre-order walk's path from the top: its length is
    // the node's level.
    std::vector<const TMenuNode*> path { nodes.front() };
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const TMenuNode& node = *nodes[i];
        while (!path.empty() && path.back() != node.Parent())
            path.pop_back();
        const int level = int(path.size());
        path.push_back(&node);
        TItemFacts& facts = FItems[i - 1];
        if (level < 1 || !ReadNode(node, table, facts)) {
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
    const TCharTable& table = CharTable();
    const qsizetype at = out.size();
    out.resize(at + facts.titleSize);
    QChar* title = out.data() + at;
    const QChar* text = facts.text->constData();
    for (int k = 0; k < facts.titleSize; ++k)
        title[k] = QChar(table.Upper(text[k]));
}

QString TMenuFacts::Identifier(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].identifier;
    const TItemFacts& facts = FItems[std::size_t(i)];
    const TCharTable& table = CharTable();
    QString identifier(facts.titleSize, Qt::Uninitialized);
    for (int k = 0; k < facts.titleSize; ++k)
        identifier[k] = QChar(table.Identifier(facts.text->at(k)));
    return identifier;
}

QString TMenuFacts::NodeName(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].nodeName;
    return Identifier(i) + u'_' + QString::number(i);
}

QString TMenuFacts::StringName(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].stringName;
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
