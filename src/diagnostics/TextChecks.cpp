// The menu text as typed, before Visual check rewrites it: lines that the parser drops and
// lines whose parent is not the line above them. Line numbers are those of the typed text.
// The lines are read as views into the text: a long menu makes no string per line.
#include "MenuDiagnostics.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

bool LowCharsOnly(QStringView text)
{
    return LowCharsTrimmed(text).isEmpty();
}

// A typed line as the parser reads it: remarks cut off from the first "(" on, then from the
// first "|" on, blanks trimmed.
QStringView WithoutRemarks(QStringView line)
{
    const qsizetype open = FindChar(line, u'(');
    if (open >= 0)
        line = SpacesTrimmed(line.left(open));
    const qsizetype bar = FindChar(line, u'|');
    if (bar >= 0)
        line = SpacesTrimmed(line.left(bar));
    return line;
}

TFindings CheckMenuLines(const QList<QStringView>& lines)
{
    TFindings findings;
    // The line of the last item at each depth 0 to 4, as the parser's level slots hold them.
    std::array<int, 5> lastAtDepth {};
    int previousDepth = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        const QStringView line = WithoutRemarks(lines.at(i));
        if (LowCharsOnly(line))
            continue;
        const int depth = CountDashes(line);
        const int number = i + 1;
        if (depth >= 6) {
            findings << TFinding(TSeverity::Warning, QStringLiteral("depth"), number,
                QStringLiteral("\"%1\" is %2 levels deep, but a menu has at most 6 levels (0 to "
                               "5 dashes): Visual check drops the line.")
                    .arg(LowCharsTrimmed(line), QString::number(depth + 1)));
            continue;
        }
        if (depth > 0 && LowCharsOnly(line.mid(depth)))
            continue;
        if (depth > 0 && lastAtDepth[std::size_t(depth - 1)] == 0) {
            findings << TFinding(TSeverity::Warning, QStringLiteral("nesting"), number,
                QStringLiteral("\"%1\" has %2 dash%3 but no item above it is %4 level%5 "
                               "deep: Visual check moves it to the main menu.")
                    .arg(LowCharsTrimmed(line), QString::number(depth),
                        depth == 1 ? QString() : QStringLiteral("es"), QString::number(depth - 1),
                        depth == 2 ? QString() : QStringLiteral("s")));
        } else if (depth > previousDepth + 1 && previousDepth >= 0) {
            const int parent = lastAtDepth[std::size_t(depth - 1)];
            findings << TFinding(TSeverity::Warning, QStringLiteral("nesting"), number,
                QStringLiteral("\"%1\" is %2 levels deeper than the item above it: Visual check "
                               "makes it a child of line %3.")
                    .arg(LowCharsTrimmed(line), QString::number(depth - previousDepth),
                        QString::number(parent)));
        }
        if (depth <= 4)
            lastAtDepth[std::size_t(depth)] = number;
        previousDepth = depth;
    }
    return findings;
}

// The code units that UpperCaseChars makes of a text, one after the other.
class TUpperUnits
{
public:
    explicit TUpperUnits(QStringView text)
        : FText(text)
    { }

    bool Next(char16_t& unit)
    {
        if (FPending != 0) {
            unit = FPending;
            FPending = 0;
            return true;
        }
        if (FAt >= FText.size())
            return false;
        const QChar c = FText.at(FAt++);
        if (c.unicode() < 0x80) {
            unit = c >= u'a' && c <= u'z' ? char16_t(c.unicode() - ('a' - 'A')) : c.unicode();
        } else if (c.isHighSurrogate() && FAt < FText.size() && FText.at(FAt).isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, FText.at(FAt++)));
            unit = QChar::highSurrogate(upper);
            FPending = QChar::lowSurrogate(upper);
        } else {
            unit = c.toUpper().unicode();
        }
        return true;
    }

private:
    QStringView FText;
    qsizetype FAt = 0;
    char16_t FPending = 0; // the low surrogate of an upper-cased pair, never 0
};

// What identifies an item line in the typed text and in the listing alike: its depth and its
// title, upper-cased, before any marker, characters up to U+0020 trimmed.
struct TItemKey
{
    int depth = 0;
    QStringView title; // as typed; compared upper-cased
};

TItemKey ItemKey(QStringView line)
{
    // Upper-casing keeps every position, never makes or unmakes a "*", a "[" or a character up
    // to U+0020: the title is cut from the line as typed.
    TItemKey key;
    key.depth = CountDashes(line);
    QStringView title = line.mid(key.depth);
    qsizetype end = title.size();
    const qsizetype star = FindChar(title, u'*');
    const qsizetype bracket = FindChar(title, u'[');
    if (star >= 0)
        end = std::min(end, star);
    if (bracket >= 0)
        end = std::min(end, bracket);
    key.title = LowCharsTrimmed(title.left(end));
    return key;
}

bool IsItemLine(QStringView line)
{
    return !LowCharsOnly(line) && CountDashes(line) < 6
        && !LowCharsOnly(line.mid(CountDashes(line)));
}

// The title of an item key upper-cased as Visual check does it, as a hash key.
QString UpperTitle(const TItemKey& key)
{
    QString title;
    title.reserve(key.title.size());
    TUpperUnits units(key.title);
    char16_t unit = 0;
    while (units.Next(unit))
        title.append(QChar(unit));
    return title;
}

// For each typed line, the listing line its item became (1-based), or 0 for a line that
// gives no item. Visual check keeps the titles but may change an item's depth and move it (an
// item without a parent goes to the end of the main menu), so the items are followed by title:
// the n-th typed item of a title is the n-th listing line of that title. Empty when a typed
// title is not in the listing (a text that Visual check reshaped).
QList<int> ListingLinesOfTyped(const QList<QStringView>& typedLines, QStringView plainListing)
{
    const QList<QStringView> listing = EditorLineViews(plainListing);
    QHash<QString, QList<int>> linesOfTitle;
    for (qsizetype l = 0; l < listing.size(); ++l) {
        if (IsItemLine(listing.at(l)))
            linesOfTitle[UpperTitle(ItemKey(listing.at(l)))].append(int(l + 1));
    }
    QHash<QString, qsizetype> taken;
    QList<int> result(typedLines.size(), 0);
    for (qsizetype t = 0; t < typedLines.size(); ++t) {
        const QStringView typed = WithoutRemarks(typedLines.at(t));
        if (!IsItemLine(typed))
            continue;
        const QString title = UpperTitle(ItemKey(typed));
        const auto lines = linesOfTitle.constFind(title);
        qsizetype& next = taken[title];
        if (lines == linesOfTitle.cend() || next >= lines->size())
            return {};
        result[t] = lines->at(next++);
    }
    return result;
}

// For each line of the plain listing, the typed line it came from; 0 for the BACK and EXIT
// items that Visual check adds. Empty when the two cannot be matched (a text that Visual check
// reshapes).
QList<int> TypedLinesOfListing(const QList<QStringView>& typedLines, QStringView plainListing)
{
    const QList<int> listingOfTyped = ListingLinesOfTyped(typedLines, plainListing);
    if (listingOfTyped.isEmpty())
        return {};
    QList<int> result(EditorLineViews(plainListing).size(), 0);
    for (qsizetype t = 0; t < listingOfTyped.size(); ++t) {
        if (listingOfTyped.at(t) > 0)
            result[listingOfTyped.at(t) - 1] = int(t + 1);
    }
    return result;
}

} // namespace

QList<int> ListingLinesOfTypedText(const QString& typedText, const QString& plainListing)
{
    return ListingLinesOfTyped(EditorLineViews(typedText), plainListing);
}

TFindings CheckMenuText(const QString& editorText)
{
    return CheckMenuLines(EditorLineViews(editorText));
}

TFindings FindingsForTypedText(
    const TFindings& itemFindings, const QString& typedText, const QString& plainListing)
{
    return FindingsForTypedText(itemFindings, CheckMenuText(typedText), typedText, plainListing);
}

TFindings FindingsForTypedText(const TFindings& itemFindings, const TFindings& textFindings,
    const QString& typedText, const QString& plainListing)
{
    const QList<QStringView> typedLines = EditorLineViews(typedText);
    TFindings findings = textFindings;
    const QList<int> typedOfListing = TypedLinesOfListing(typedLines, plainListing);
    findings.reserve(findings.size() + itemFindings.size());
    for (TFinding f : itemFindings) {
        if (f.file.isEmpty() && f.line > 0 && !typedOfListing.isEmpty()) {
            const int typed = typedOfListing.value(f.line - 1);
            if (typed == 0)
                f.message = QStringLiteral("(an item that Visual check adds) ") + f.message;
            f.line = typed;
        }
        findings << f;
    }
    SortFindings(findings);
    return findings;
}
