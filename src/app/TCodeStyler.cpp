#include "TCodeStyler.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

enum : int { kNormalState = 0, kInBlockComment = 1 };

const QSet<QString>& KeywordGroup1()
{
    static const QSet<QString> words = [] {
        const char* list[] = { "_delay_ms", "abstract", "base", "bool", "break", "case", "catch",
            "char", "checked", "class", "const", "continue", "decimal", "default", "delegate", "do",
            "double", "else", "enum", "event", "explicit", "extern", "false", "finally", "fixed",
            "float", "for", "foreach", "function", "get", "goto", "if", "implementation",
            "implicit", "indef", "int", "interface", "internal", "is", "lock", "long", "namespace",
            "not", "null", "object", "operator", "override", "params", "private", "program",
            "property", "protected", "public", "published", "readonly", "ref", "return", "sbyte",
            "sealed", "set", "short", "static", "struct", "switch", "this", "throw", "to", "true",
            "try", "type", "typeof", "ubyte", "uint", "uint8_t", "int8_t", "uint16_t", "int16_t",
            "uint32_t", "int32_t", "uint64_t", "int64_t", "ulong", "unchecked", "unsafe", "ushort",
            "using", "value", "virtual", "void", "while", "volatile" };
        QSet<QString> set;
        for (const char* w : list)
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return words;
}

const QSet<QString>& KeywordGroup2()
{
    static const QSet<QString> words { QStringLiteral("#define"), QStringLiteral("#elif"),
        QStringLiteral("#else"), QStringLiteral("#end"), QStringLiteral("#endif"),
        QStringLiteral("#endregion"), QStringLiteral("#idef"), QStringLiteral("#ifndef"),
        QStringLiteral("#include"), QStringLiteral("#region") };
    return words;
}

const QSet<QString>& KeywordGroup3()
{
    static const QSet<QString> words { QStringLiteral("#define"), QStringLiteral("#else"),
        QStringLiteral("#endif"), QStringLiteral("#error"), QStringLiteral("#if"),
        QStringLiteral("#line"), QStringLiteral("#undef"), QStringLiteral("#warning") };
    return words;
}

bool IsAvrRegister(const QString& word)
{
    // ddra..ddrh, pina..pinh, porta..porth, in any letter case: AVR code writes PORTB.
    static const QRegularExpression re(
        QStringLiteral("^(ddr|pin|port)[a-h]$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(word).hasMatch();
}

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool IsSymbol(QChar c)
{
    static const QString symbols = QStringLiteral(",;:.()[]=-*/^%&<>|!~");
    return symbols.contains(c);
}

} // namespace

TCodeStyler::TCodeStyler(QTextDocument* document)
    : QSyntaxHighlighter(document)
{ }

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
    // Keywords match with their letter case as listed; the groups overlap on #define,
    // #else and #endif, where the directive group (2) wins.
    if (KeywordGroup2().contains(word))
        return TElement::Keyword2;
    if (KeywordGroup3().contains(word))
        return TElement::Keyword3;
    if (KeywordGroup1().contains(word))
        return TElement::Keyword1;
    if (IsAvrRegister(word))
        return TElement::Register;
    return TElement::Plain;
}

void TCodeStyler::Apply(int start, int length, TElement element)
{
    if (element != TElement::Plain && length > 0)
        setFormat(start, length, FormatOf(element));
}

void TCodeStyler::highlightBlock(const QString& text)
{
    const int n = int(text.size());
    int i = 0;
    setCurrentBlockState(kNormalState);

    if (previousBlockState() == kInBlockComment) {
        const int end = int(text.indexOf(QLatin1String("*/")));
        if (end < 0) {
            Apply(0, n, TElement::Comment);
            setCurrentBlockState(kInBlockComment);
            i = n;
        } else {
            Apply(0, end + 2, TElement::Comment);
            i = end + 2;
        }
    }

    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'/') {
            Apply(i, n - i, TElement::Comment);
            break;
        }
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            const int end = int(text.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0) {
                Apply(i, n - i, TElement::Comment);
                setCurrentBlockState(kInBlockComment);
                break;
            }
            Apply(i, end + 2 - i, TElement::Comment);
            i = end + 2;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            int j = i + 1;
            while (j < n && text.at(j) != c) {
                if (text.at(j) == u'\\')
                    ++j;
                ++j;
            }
            const int end = std::min(j + 1, n);
            Apply(i, end - i, TElement::Literal);
            i = end;
            continue;
        }
        if (c.isDigit()) {
            int j = i;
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
            if (j < n && IsWordChar(text.at(j))) {
                // Not a number after all (a malformed token): treat it as plain text.
                while (j < n && IsWordChar(text.at(j)))
                    ++j;
            } else {
                Apply(i, j - i, TElement::Number);
            }
            i = j;
            continue;
        }
        if (IsWordChar(c) || c == u'#') {
            int j = i + 1;
            while (j < n && IsWordChar(text.at(j)))
                ++j;
            Apply(i, j - i, ClassifyWord(text.mid(i, j - i)));
            i = j;
            continue;
        }
        if (IsSymbol(c))
            Apply(i, 1, TElement::Symbol);
        ++i;
    }

    // Web addresses stand out wherever they are, in comments too.
    static const QRegularExpression link(
        QStringLiteral(R"(\b(?:https?://|ftp://|www\.)[^\s"'<>()]+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Apply(int(m.capturedStart()), int(m.capturedLength()), TElement::Link);
    }
}
