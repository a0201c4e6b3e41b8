// Titles and headers against the width of the display, as the starter display callbacks draw
// them: the highlight mark, the title, and the property value right-aligned on the same line.
#include "MenuChecks.h"

#include "TDisplayModel.h"

#include <QHash>

void CheckDisplayWidths(
    const TMenuFacts& items, const TDiagnosticsOptions& options, TFindings& findings)
{
    TDisplayModel display = DisplayForLineHeight(options.generator.lineHeight);
    if (display.kind == TDisplayModel::TKind::Character && options.displayColumns > 0)
        display.width = options.displayColumns;
    if (!display.IsKnown())
        return;

    const QString& mainName = options.generator.mainMenuName;
    const QString unit = display.Unit();
    const QString name = display.Name();
    if (mainName.size() * display.charWidth > display.width) {
        findings << TFinding { TSeverity::Warning, QStringLiteral("header-width"), 0,
            QStringLiteral("The main menu name \"%1\" needs %2 of the %3 %4 of the %5.")
                .arg(mainName, QString::number(mainName.size() * display.charWidth),
                    QString::number(display.width), unit, name) };
    }

    const auto valueWidth = [&display](const TItemFacts& item) {
        if (item.propertyIndex < 0)
            return 0;
        return item.valueChars * (item.ipType ? display.smallCharWidth : display.charWidth);
    };
    const auto neededWidth = [&display, &valueWidth](const TItemFacts& item) {
        const int titleWidth = item.titleSize * display.charWidth;
        return display.titleStart + titleWidth - (titleWidth > 0 ? display.charGap : 0)
            + valueWidth(item);
    };
    qsizetype over = 0;
    for (int i = 0; i < items.Count(); ++i)
        over += neededWidth(items[i]) > display.width ? 1 : 0;
    findings.reserve(findings.size() + over);

    // A long menu can have a finding on most of its lines, and most of them differ only in the
    // title: what follows the title depends on the width needed and on the value beside it
    // alone, and is made once for each of the few pairs of those.
    QHash<int, QString> tails;
    const auto tailFor = [&](int needed, bool withValue) -> const QString& {
        QString& tail = tails[2 * needed + (withValue ? 1 : 0)];
        if (tail.isEmpty()) {
            const int over = (needed - display.width + display.charWidth - 1) / display.charWidth;
            tail = QStringLiteral("\" needs %1 of the %2 %3 of the %4%5: shorten it by %6 "
                                  "character%7.")
                       .arg(QString::number(needed), QString::number(display.width), unit, name,
                           withValue ? QStringLiteral(" with its value beside it") : QString(),
                           QString::number(over), over == 1 ? QString() : QStringLiteral("s"));
        }
        return tail;
    };

    const QString code = QStringLiteral("title-width");
    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        const int needed = neededWidth(item);
        if (needed <= display.width)
            continue;
        QString message;
        if (display.titleStart + valueWidth(item) >= display.width) {
            message = QStringLiteral("The value of \"%1\" (%2) alone fills the line of the %3: "
                                     "the title cannot be shown beside it.")
                          .arg(items.Title(i), items.TypeWord(i), name);
        } else {
            const QString& tail = tailFor(needed, valueWidth(item) > 0);
            message.reserve(1 + item.titleSize + tail.size());
            message += u'"';
            items.AppendTitle(message, i);
            message += tail;
        }
        findings << TFinding { TSeverity::Warning, code, i + 1, message };
    }
}
