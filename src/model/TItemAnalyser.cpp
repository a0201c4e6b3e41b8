#include "TItemAnalyser.h"

#include "menu/MenuText.h"
#include "menu/VqTools.h"

#include <algorithm>

namespace {

const QString kPropertyMark = QStringLiteral("[1]");
const QString kFunctionMark = QStringLiteral("[2]");

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

bool IsReplacedInIdentifier(QChar c)
{
    static const QString replaced = QStringLiteral(" .,/\\+%^!&*{}\"?<>$#");
    return replaced.contains(c);
}

QString ItemIdentifier(const QString& itemText)
{
    // Inner dashes become "_", the leading ones (the depth) stay until the end.
    const int depth = CountDashes(itemText);
    QString text = QString(depth, u'-') + StripDashes(itemText).replace(u'-', u'_');
    // Plain ASCII passes the code page unchanged and holds no Polish letter.
    if (!IsAscii(text))
        text = TransliteratePolishText(text);
    text = CutField(text, QStringLiteral("["));
    for (QChar& c : text) {
        if (IsReplacedInIdentifier(c))
            c = u'_';
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return StripDashes(text);
}

QString TitleString(const QString& itemText)
{
    return UpperCaseChars(StripDashes(TrimSpaces(TextBefore(itemText, QStringLiteral("[")))));
}

void TItemAnalyser::TakePropertyMarker(QString& line, TItemValues& item)
{
    // A "*" counts only on a "[1]" or "[2]" item. On any other item it is ordinary text, as
    // the parser reads it; the type scan would otherwise run into the " |" part.
    const QString beforeBar = TextBefore(line, QStringLiteral("|"));
    if (!beforeBar.contains(kPropertyMark) && !beforeBar.contains(kFunctionMark))
        return;
    const qsizetype star = line.indexOf(u'*');
    if (star < 0)
        return;

    item.hasPropertyMarker = true;
    item.propertyComment = QStringLiteral("\t  //  (") + QString::number(FMarkerCount++)
        + QStringLiteral(") ") + TrimSpaces(line.left(star));
    item.propertyComment.remove(u'-');

    // The type word runs from the "*" to the next "["; blanks inside it are dropped.
    line.remove(star, 1);
    qsizetype end = line.indexOf(u'[', star);
    if (end < 0)
        end = line.size();
    for (qsizetype i = star; i < end; ++i) {
        if (line.at(i) != u' ')
            item.typeWord += line.at(i);
    }
    line.remove(star, end - star);
    if (item.typeWord.isEmpty())
        item.typeWord = QStringLiteral("bool");
}

TItemValues TItemAnalyser::Analyse(const QString& line)
{
    TItemValues item;
    item.index = FItemCount++;

    // Depth and child count come from the line as read.
    QString rest = line;
    item.depth = CountDashes(SplitAtDelimiter(rest, QStringLiteral("|")));
    const QString childCount = TrimSpaces(rest);
    item.childCount = childCount.toInt();
    item.opensBranch = childCount != QLatin1String("0");

    QString marked = line;
    TakePropertyMarker(marked, item);
    const QString itemText = CutField(marked, QStringLiteral("|"));

    item.isProperty = itemText.contains(kPropertyMark);
    item.isFunction = !item.isProperty && itemText.contains(kFunctionMark);

    item.identifier = ItemIdentifier(itemText);
    item.cName = CIdentifier(item.identifier);
    item.title = TitleString(itemText);
    const int indentDepth = CountDashes(itemText);
    if (indentDepth >= 1 && indentDepth <= 6)
        item.indentWidth = 4 * indentDepth;

    item.isBack = item.identifier == QLatin1String("back");
    item.isLevelEnd = IsLevelEndIdentifier(item.identifier);

    if (item.isProperty || item.isFunction)
        item.functionIndex = FFunctionCount++;
    if (item.isProperty)
        item.propertyIndex = FPropertyCount++;
    return item;
}

std::vector<TItemValues> AnalyseMenuItems(const QString& numberedListing)
{
    const QStringList lines = SplitEditorLines(numberedListing);
    std::vector<TItemValues> items;
    items.reserve(std::size_t(lines.size()));
    TItemAnalyser analyser;
    for (const QString& line : lines)
        items.push_back(analyser.Analyse(line));
    return items;
}
