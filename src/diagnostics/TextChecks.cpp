// The menu text as typed, before Visual check rewrites it: lines that the parser drops and
// lines whose parent is not the line above them. Line numbers are those of the typed text.
#include "MenuDiagnostics.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"

#include <array>

TFindings CheckMenuText(const QString& editorText)
{
    TFindings findings;
    const QStringList lines = SplitEditorLines(editorText);
    // The line of the last item at each depth 0 to 4, as the parser's level slots hold them.
    std::array<int, 5> lastAtDepth {};
    int previousDepth = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        QString line = lines.at(i);
        if (line.contains(u'('))
            line = CutField(line, QStringLiteral("("));
        if (line.contains(u'|'))
            line = CutField(line, QStringLiteral("|"));
        if (IsLowCharsOnly(line))
            continue;
        const int depth = CountDashes(line);
        const int number = i + 1;
        if (depth >= 6) {
            findings << TFinding(TSeverity::Warning, QStringLiteral("depth"), number,
                QStringLiteral("\"%1\" is %2 levels deep, but a menu has at most 6 levels (0 to "
                               "5 dashes): Visual check drops the line.")
                    .arg(TrimLowChars(line))
                    .arg(depth + 1));
            continue;
        }
        if (depth > 0 && IsLowCharsOnly(StripDashes(line)))
            continue;
        if (depth > 0 && lastAtDepth[std::size_t(depth - 1)] == 0) {
            findings << TFinding(TSeverity::Warning, QStringLiteral("nesting"), number,
                QStringLiteral("\"%1\" has %2 dash%3 but no item above it is %4 level%5 "
                               "deep: Visual check moves it to the main menu.")
                    .arg(TrimLowChars(line))
                    .arg(depth)
                    .arg(depth == 1 ? QString() : QStringLiteral("es"))
                    .arg(depth - 1)
                    .arg(depth == 2 ? QString() : QStringLiteral("s")));
        } else if (depth > previousDepth + 1 && previousDepth >= 0) {
            const int parent = lastAtDepth[std::size_t(depth - 1)];
            findings << TFinding(TSeverity::Warning, QStringLiteral("nesting"), number,
                QStringLiteral("\"%1\" is %2 levels deeper than the item above it: Visual check "
                               "makes it a child of line %3.")
                    .arg(TrimLowChars(line))
                    .arg(depth - previousDepth)
                    .arg(parent));
        }
        if (depth <= 4)
            lastAtDepth[std::size_t(depth)] = number;
        previousDepth = depth;
    }
    return findings;
}

namespace {

// What identifies an item line in the typed text and in the listing alike: its depth and its
// title, upper-cased, before any marker.
QString ItemKey(const QString& line)
{
    const int depth = CountDashes(line);
    QString title = UpperCaseChars(StripDashes(line));
    const qsizetype star = title.indexOf(u'*');
    const qsizetype bracket = title.indexOf(u'[');
    qsizetype end = title.size();
    if (star >= 0)
        end = std::min(end, star);
    if (bracket >= 0)
        end = std::min(end, bracket);
    return QString::number(depth) + u'|' + TrimLowChars(title.left(end));
}

// For each line of the plain listing, the typed line it came from; 0 for the BACK and EXIT
// items that Visual check adds. Empty when the two cannot be matched line by line (a text
// that Visual check reshapes).
QList<int> TypedLinesOfListing(const QString& typedText, const QString& plainListing)
{
    QList<QPair<QString, int>> typed;
    const QStringList lines = SplitEditorLines(typedText);
    for (int i = 0; i < int(lines.size()); ++i) {
        QString line = lines.at(i);
        if (line.contains(u'('))
            line = CutField(line, QStringLiteral("("));
        if (line.contains(u'|'))
            line = CutField(line, QStringLiteral("|"));
        if (IsLowCharsOnly(line) || CountDashes(line) >= 6 || IsLowCharsOnly(StripDashes(line)))
            continue;
        typed.append({ ItemKey(line), i + 1 });
    }
    QList<int> result;
    qsizetype next = 0;
    for (const QString& line : SplitEditorLines(plainListing)) {
        if (next < typed.size() && typed.at(next).first == ItemKey(line))
            result.append(typed.at(next++).second);
        else
            result.append(0);
    }
    if (next != typed.size())
        result.clear();
    return result;
}

} // namespace

TFindings FindingsForTypedText(
    const TFindings& itemFindings, const QString& typedText, const QString& plainListing)
{
    TFindings findings = CheckMenuText(typedText);
    const QList<int> typedLines = TypedLinesOfListing(typedText, plainListing);
    for (TFinding f : itemFindings) {
        if (f.file.isEmpty() && f.line > 0 && !typedLines.isEmpty()) {
            const int typed = typedLines.value(f.line - 1);
            if (typed == 0)
                f.message = QStringLiteral("(an item that Visual check adds) ") + f.message;
            f.line = typed;
        }
        findings << f;
    }
    SortFindings(findings);
    return findings;
}
