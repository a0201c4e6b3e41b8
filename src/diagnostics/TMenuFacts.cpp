#include "TMenuFacts.h"

#include "TDisplayModel.h"

#include "menu/TMenuTree.h"
#include "menu/VqTools.h"

#include <QVarLengthArray>

namespace {

// The letters of Windows-1250 that identifiers fold to ASCII, and what they fold to.
const QString& PolishLetters()
{
    static const QString letters = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    return letters;
}

const QString& FoldedLetters()
{
    static const QString folded = TransliteratePolishText(PolishLetters());
    return folded;
}

// Characters that ReadTree takes as they are: printable ASCII and the Polish letters. They pass
// the listing's trip through Windows-1250 unchanged, upper-case one for one, and are never a
// line break or a tab, which would change the listing's lines or depths.
bool IsPlainChar(QChar c)
{
    return (c.unicode() >= 0x20 && c.unicode() < 0x7F) || PolishLetters().contains(c);
}

// What one character of a title becomes in the identifier, as ItemIdentifier maps it.
QChar IdentifierChar(QChar c)
{
    static const QString replaced = QStringLiteral(" .,/\\+%^!&*{}\"?<>$#");
    if (c == u'-')
        return u'_';
    if (c.unicode() >= 0x80) {
        const qsizetype letter = PolishLetters().indexOf(c);
        if (letter >= 0)
            c = FoldedLetters().at(letter);
    }
    if (replaced.contains(c))
        return u'_';
    if (c >= u'A' && c <= u'Z')
        return QChar(c.unicode() + ('a' - 'A'));
    return c;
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

qsizetype TrimmedEnd(const QString& text, qsizetype end)
{
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return end;
}

// The facts of one node, read from its text as the numbered listing would write it and the
// generator's analyser read it back. False for a text outside what this covers: characters
// beyond IsPlainChar, a leading or trailing blank or a leading dash (which change the line's
// depth), "|", "[" or "]" anywhere, parentheses in a plain item, and anything but a trailing
// " (number)" after the title of a property or function item.
bool ReadNode(const TMenuNode& node, TItemFacts& facts)
{
    const QString& text = node.Text();
    const qsizetype size = text.size();
    if (node.Level() < 1 || size == 0 || text.front() == u' ' || text.front() == u'-'
        || text.back() == u' ')
        return false;
    qsizetype open = -1;
    int parentheses = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!IsPlainChar(c) || c == u'|' || c == u'[' || c == u']')
            return false;
        if (c == u'(' || c == u')') {
            ++parentheses;
            if (open < 0)
                open = i;
        }
    }

    qsizetype titleEnd = size;
    const bool marked = node.Kind() != MenuItemKind::Plain;
    if (marked) {
        // The parser's " (n)" after the title: the listing moves it behind the marker.
        if (parentheses != 2 || open < 1 || text.at(open) != u'(' || text.back() != u')'
            || !IsDigits(QStringView(text).mid(open + 1, size - open - 2)))
            return false;
        titleEnd = TrimmedEnd(text, open);
        const qsizetype star = QStringView(text).left(titleEnd).indexOf(u'*');
        if (star >= 0) {
            facts.hasPropertyMarker = true;
            facts.typeStart = int(star + 1);
            facts.typeEnd = int(titleEnd);
            titleEnd = TrimmedEnd(text, star);
        }
    } else if (parentheses > 0) {
        return false;
    }

    QVarLengthArray<QChar, 64> identifier(titleEnd);
    for (qsizetype i = 0; i < titleEnd; ++i) {
        const QChar c = text.at(i);
        facts.titleBreaksLiteral = facts.titleBreaksLiteral || c == u'"' || c == u'\\';
        identifier[i] = IdentifierChar(c);
    }
    SetIdentifierFacts(QStringView(identifier.constData(), identifier.size()), facts);

    QVarLengthArray<QChar, 16> typeWord;
    for (int i = facts.typeStart; i < facts.typeEnd; ++i) {
        if (text.at(i) != u' ')
            typeWord.append(text.at(i));
    }
    if (facts.hasPropertyMarker && typeWord.isEmpty())
        SetTypeFacts(u"bool", facts);
    else
        SetTypeFacts(QStringView(typeWord.constData(), typeWord.size()), facts);

    facts.text = &text;
    facts.depth = node.Level() - 1;
    facts.childCount = node.ChildCount();
    facts.hasChildren = facts.childCount != 0;
    facts.titleSize = int(titleEnd);
    return true;
}

} // namespace

void SetIdentifierFacts(QStringView identifier, TItemFacts& facts)
{
    facts.isBack = identifier == u"back";
    facts.isExit = identifier == u"exit";
    // The node name is the identifier, "_" and the index.
    facts.isLevelEnd = identifier.contains(u"back_") || identifier.endsWith(u"back");
    facts.strDigitName
        = identifier.startsWith(u"str") && identifier.size() > 3 && identifier.at(3).isDigit();
    facts.nameProblem = TNameProblem::None;
    if (!identifier.isEmpty() && identifier.front().isDigit()) {
        facts.nameProblem = TNameProblem::LeadingDigit;
        return;
    }
    for (QChar c : identifier) {
        if (!IsCNameChar(c)) {
            facts.nameProblem = TNameProblem::BadChar;
            facts.badChar = c;
            return;
        }
    }
}

void SetTypeFacts(QStringView typeWord, TItemFacts& facts)
{
    static const char* const known[] = { "bool", "byte", "int", "str", "ip", "rgb" };
    facts.knownType = false;
    for (const char* word : known) {
        if (typeWord.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            facts.knownType = true;
    }
    facts.ipType = typeWord.compare(QLatin1String("ip"), Qt::CaseInsensitive) == 0;
    facts.valueChars = PropertyValueChars(typeWord);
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
        facts.titleBreaksLiteral = item.title.contains(u'"') || item.title.contains(u'\\');
        facts.hasPropertyMarker = item.hasPropertyMarker;
    }
}

bool TMenuFacts::ReadTree(const TMenuTree& tree)
{
    FValues = nullptr;
    FItems.clear();
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    // The listing leaves out the first node, the main menu.
    if (nodes.size() < 2)
        return false;
    FItems.resize(nodes.size() - 1);
    int functions = 0;
    int properties = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        TItemFacts& facts = FItems[i - 1];
        if (!ReadNode(*nodes[i], facts)) {
            FItems.clear();
            return false;
        }
        const MenuItemKind kind = nodes[i]->Kind();
        if (kind != MenuItemKind::Plain)
            facts.functionIndex = functions++;
        if (kind == MenuItemKind::Property)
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
    // Plain characters hold no surrogates: upper-casing one code unit at a time is
    // UpperCaseChars.
    const TItemFacts& facts = FItems[std::size_t(i)];
    out.reserve(out.size() + facts.titleSize);
    for (int k = 0; k < facts.titleSize; ++k)
        out += facts.text->at(k).toUpper();
}

QString TMenuFacts::Identifier(int i) const
{
    if (FValues)
        return (*FValues)[std::size_t(i)].identifier;
    const TItemFacts& facts = FItems[std::size_t(i)];
    QString identifier(facts.titleSize, Qt::Uninitialized);
    for (int k = 0; k < facts.titleSize; ++k)
        identifier[k] = IdentifierChar(facts.text->at(k));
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
    QString typeWord;
    for (int k = facts.typeStart; k < facts.typeEnd; ++k) {
        if (facts.text->at(k) != u' ')
            typeWord += facts.text->at(k);
    }
    return typeWord.isEmpty() ? QStringLiteral("bool") : typeWord;
}
