/*
 * Colours C code one line at a time. ScanLine walks a line from the state the previous line left,
 * hands each comment, literal, number, word, symbol and web link to a callback, and returns the
 * line's end state. LineFormats paints those elements into a per-character array, later ones over
 * earlier ones, then turns the runs into format ranges whose formats are built once. LineEndState
 * runs the same scan without the word lookups or the link search, for lines whose end state is all
 * that is needed. highlightBlock passes the previous block's state in and stores the end state, so
 * a block comment opened on one line carries into the lines below.
 */
#include "TCodeStyler.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// The end state of a line that does not finish inside a block comment; kInBlockComment (1) is the
// only other state.
enum : int { kNormalState = 0 };

// A keyword group as a set, asked without a copy of the word.
class TWordSet
{
public:
    TWordSet(std::initializer_list<const char*> words)
    {
        for (const char* w : words)
            FWords.insert(QString::fromLatin1(w));
    }
    // The lookup is case-sensitive: "Int" is not found when "int" is listed.
    bool Contains(QStringView word) const
    {
        // QSet<QString> hashes a view as it hashes the equal string.
        return FWords.contains(word.toString());
    }

private:
    QSet<QString> FWords;
};

const TWordSet& KeywordGroup1()
{
    static const TWordSet words { "_delay_ms", "abstract", "base", "bool", "break", "case", "catch",
        "char", "checked", "class", "const", "continue", "decimal", "default", "delegate", "do",
        "double", "else", "enum", "event", "explicit", "extern", "false", "finally", "fixed",
        "float", "for", "foreach", "function", "get", "goto", "if", "implementation", "implicit",
        "indef", "int", "interface", "internal", "is", "lock", "long", "namespace", "not", "null",
        "object", "operator", "override", "params", "private", "program", "property", "protected",
        "public", "published", "readonly", "ref", "return", "sbyte", "sealed", "set", "short",
        "static", "struct", "switch", "this", "throw", "to", "true", "try", "type", "typeof",
        "ubyte", "uint", "uint8_t", "int8_t", "uint16_t", "int16_t", "uint32_t", "int32_t",
        "uint64_t", "int64_t", "ulong", "unchecked", "unsafe", "ushort", "using", "value",
        "virtual", "void", "while", "volatile" };
    return words;
}

const TWordSet& KeywordGroup2()
{
    static const TWordSet words { "#define", "#elif", "#else", "#end", "#endif", "#endregion",
        "#idef", "#ifndef", "#include", "#region" };
    return words;
}

const TWordSet& KeywordGroup3()
{
    static const TWordSet words { "#define", "#else", "#endif", "#error", "#if", "#line", "#undef",
        "#warning" };
    return words;
}

// Example: "PORTB" has length 5, its last letter 'b' lies in a..h, and its stem "PORT" matches
// "port", so it is a register; "DDRI" fails on 'i', and "ddrab" fails because its stem is "ddra".
bool IsAvrRegister(QStringView word)
{
    // ddra..ddrh, pina..pinh, porta..porth, in any letter case: AVR code writes PORTB.
    if (word.size() < 4 || word.size() > 5)
        return false;
    const QChar port = word.back().toLower();
    if (port < u'a' || port > u'h')
        return false;
    const QStringView stem = word.chopped(1);
    return stem.compare(u"ddr", Qt::CaseInsensitive) == 0
        || stem.compare(u"pin", Qt::CaseInsensitive) == 0
        || stem.compare(u"port", Qt::CaseInsensitive) == 0;
}

// Letters and digits of any script count. '#' may start a word in ScanLine but never continues
// one.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Each listed character is coloured on its own; braces, '+', '?' and quotes are not listed, so
// they stay plain here.
bool IsSymbol(QChar c)
{
    static const QString symbols = QStringLiteral(",;:.()[]=-*/^%&<>|!~");
    return symbols.contains(c);
}

} // namespace

TCodeStyler::TCodeStyler(QTextDocument* document)
    : QSyntaxHighlighter(document)
{ }

// Plain returns an empty format, so nothing is applied; the other elements set only colour,
// weight, background or underline, never the font family. Keyword1 and Keyword2 look the same.
QTextCharFormat TCodeStyler::FormatOf(TElement element)
{
    QTextCharFormat f;
    switch (element) {
    case TElement::Plain:
        break;
    case TElement::Comment:
        f.setForeground(QColor(0, 128, 64));
        break;
    case TElement::Number:
        f.setForeground(QColor(128, 0, 255));
        f.setFontWeight(QFont::Bold);
        break;
    case TElement::Keyword1:
    case TElement::Keyword2:
        f.setForeground(QColor(166, 0, 166));
        f.setFontWeight(QFont::Bold);
        break;
    case TElement::Keyword3:
        f.setForeground(QColor(0, 0, 255));
        f.setFontWeight(QFont::Bold);
        break;
    case TElement::Register:
        f.setForeground(QColor(0, 128, 255));
        f.setFontWeight(QFont::Bold);
        break;
    case TElement::Literal:
        f.setForeground(QColor(0, 0, 255));
        break;
    case TElement::Symbol:
        f.setForeground(QColor(0, 128, 255));
        break;
    case TElement::Link:
        f.setForeground(QColor(0, 0, 255));
        f.setBackground(QColor(255, 255, 255));
        f.setFontUnderline(true);
        break;
    }
    return f;
}

TCodeStyler::TElement TCodeStyler::ClassifyWord(const QString& word)
{
    return ClassifyWord(QStringView(word));
}

TCodeStyler::TElement TCodeStyler::ClassifyWord(QStringView word)
{
    // Keywords match with their letter case as listed; the groups overlap on #define,
    // #else and #endif, where the directive group (2) wins.
    if (word.startsWith(u'#')) {
        if (KeywordGroup2().Contains(word))
            return TElement::Keyword2;
        if (KeywordGroup3().Contains(word))
            return TElement::Keyword3;
    }
    if (KeywordGroup1().Contains(word))
        return TElement::Keyword1;
    if (IsAvrRegister(word))
        return TElement::Register;
    return TElement::Plain;
}

namespace {

// One line of code from the start state to its end state; apply(start, length, element) gets
// every element in order (a later one over an earlier one where they overlap), and words only
// when classify is set.
template <typename TApply>
int ScanLine(const QString& text, int previousState, bool classify, TApply apply)
{
    using E = TCodeStyler::TElement;
    const int n = int(text.size());
    int i = 0;
    int state = kNormalState;

    if (previousState == TCodeStyler::kInBlockComment) {
        const int end = int(text.indexOf(QLatin1String("*/")));
        if (end < 0) {
            apply(0, n, E::Comment);
            state = TCodeStyler::kInBlockComment;
            i = n;
        } else {
            apply(0, end + 2, E::Comment);
            i = end + 2;
        }
    }

    while (i < n) {
        const QChar c = text.at(i);
        // A line comment runs to the end of the line and leaves the state normal.
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'/') {
            apply(i, n - i, E::Comment);
            break;
        }
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            const int end = int(text.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0) {
                apply(i, n - i, E::Comment);
                state = TCodeStyler::kInBlockComment;
                break;
            }
            apply(i, end + 2 - i, E::Comment);
            i = end + 2;
            continue;
        }
        // A backslash skips the next character. For "a\"b" the scan passes the escaped quote and
        // stops at the last one, giving a literal of length 6. An unterminated literal is clamped
        // to the line end, and it never carries into the next line.
        if (c == u'"' || c == u'\'') {
            int j = i + 1;
            while (j < n && text.at(j) != c) {
                if (text.at(j) == u'\\')
                    ++j;
                ++j;
            }
            const int end = std::min(j + 1, n);
            apply(i, end - i, E::Literal);
            i = end;
            continue;
        }
        if (c.isDigit()) {
            int j = i;
            // "0x" with no hex digits after it is still a Number of length 2, unless a word
            // character follows.
            if (c == u'0' && j + 1 < n && (text.at(j + 1) == u'x' || text.at(j + 1) == u'X')) {
                j += 2;
                while (j < n && QStringLiteral("0123456789abcdefABCDEF").contains(text.at(j)))
                    ++j;
            } else {
                while (j < n && text.at(j).isDigit())
                    ++j;
            }
            // Suffixes such as 10UL or 8u stay with the number.
            while (j < n && QStringLiteral("uUlL").contains(text.at(j)))
                ++j;
            // Example: in "123abc" the digits end at 3 and 'a' is a word character, so all six
            // characters are skipped and get no element. "0x1Fu" stays a Number of length 5, while
            // "1.5" is a number, a symbol and a number.
            if (j < n && IsWordChar(text.at(j))) {
                // Not a number after all (a malformed token): treat it as plain text.
                while (j < n && IsWordChar(text.at(j)))
                    ++j;
            } else {
                apply(i, j - i, E::Number);
            }
            i = j;
            continue;
        }
        // Digits are handled above, so a word here starts with a letter, '_' or '#'. When classify
        // is off the word is only skipped, because words never change the state.
        if (IsWordChar(c) || c == u'#') {
            int j = i + 1;
            while (j < n && IsWordChar(text.at(j)))
                ++j;
            if (classify)
                apply(i, j - i, TCodeStyler::ClassifyWord(QStringView(text).sliced(i, j - i)));
            i = j;
            continue;
        }
        if (IsSymbol(c))
            apply(i, 1, E::Symbol);
        // Anything else, whitespace included, stays plain.
        ++i;
    }

    // Web addresses stand out wherever they are, in comments too.
    static const QRegularExpression link(
        QStringLiteral(R"(\b(?:https?://|ftp://|www\.)[^\s"'<>()]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Links come last, so they paint over comment and literal colours. The cheap contains test
    // keeps the regex off most lines. Links never affect the returned state.
    if (classify
        && (text.contains(QLatin1String("://")) || text.contains(u"www.", Qt::CaseInsensitive))) {
        for (QRegularExpressionMatchIterator it = link.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            apply(int(m.capturedStart()), int(m.capturedLength()), E::Link);
        }
    }
    return state;
}

// The formats of every element, made once.
const QTextCharFormat& CachedFormat(TCodeStyler::TElement element)
{
    // One entry per TElement, indexed by the enum value, so the size 10 must match the enum's
    // count.
    static const std::array<QTextCharFormat, 10> formats = [] {
        std::array<QTextCharFormat, 10> f;
        for (std::size_t e = 0; e < f.size(); ++e)
            f[e] = TCodeStyler::FormatOf(TCodeStyler::TElement(e));
        return f;
    }();
    return formats[std::size_t(element)];
}

} // namespace

QList<QTextLayout::FormatRange> TCodeStyler::LineFormats(
    const QString& text, int previousState, int* endState)
{
    // The element of every character, as the elements come one over the other; then the runs.
    QVarLengthArray<TElement, 256> elements(text.size());
    std::fill(elements.begin(), elements.end(), TElement::Plain);
    // Plain and zero-length elements are not painted, so a Plain word never erases what is already
    // there.
    const int state = ScanLine(text, previousState, true, [&](int start, int length, TElement e) {
        if (e != TElement::Plain && length > 0)
            std::fill_n(elements.begin() + start, length, e);
    });
    // A null endState is allowed; the state is then dropped.
    if (endState)
        *endState = state;
    QList<QTextLayout::FormatRange> ranges;
    // Only non-Plain runs are returned, so the ranges come in order and never overlap. Example:
    // "int x" gives one Keyword1 range of 0..3; the space and x are dropped.
    for (qsizetype i = 0; i < elements.size();) {
        qsizetype j = i + 1;
        while (j < elements.size() && elements[j] == elements[i])
            ++j;
        if (elements[i] != TElement::Plain)
            ranges.append({ int(i), int(j - i), CachedFormat(elements[i]) });
        i = j;
    }
    return ranges;
}

int TCodeStyler::LineEndState(const QString& text, int previousState)
{
    // Skips the classifying work but yields the same state as LineFormats, since only comments
    // decide it.
    return ScanLine(text, previousState, false, [](int, int, TElement) {});
}

void TCodeStyler::highlightBlock(const QString& text)
{
    // The first block's previousBlockState is -1, which differs from kInBlockComment and so is
    // treated as normal.
    int state = kNormalState;
    for (const QTextLayout::FormatRange& r : LineFormats(text, previousBlockState(), &state))
        setFormat(r.start, r.length, r.format);
    // When this state changes, QSyntaxHighlighter goes on to rehighlight the next block, which is
    // how an opened or closed comment reaches the lines below.
    setCurrentBlockState(state);
}
