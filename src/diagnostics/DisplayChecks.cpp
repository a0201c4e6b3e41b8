// Titles and headers against the width of the display, as the starter display callbacks draw
// them: the highlight mark, the title, and the property value right-aligned on the same line.
#include "MenuChecks.h"

#include "TDisplayModel.h"

#include <charconv>

namespace {

void AppendNumber(QString& out, int n)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
    out += QLatin1String(digits, end.ptr);
}

} // namespace

void CheckDisplayWidths(
    const TMenuFacts& items, const TDiagnosticsOptions& options, TFindings& findings)
{
    const TDisplayModel display = DisplayForLineHeight(options.generator.lineHeight);
    if (!display.IsKnown())
        return;

    const QString& mainName = options.generator.mainMenuName;
    const QString unit = display.Unit();
    const QString name = display.Name();
    if (mainName.size() * display.charWidth > display.width) {
        findings << TFinding { TSeverity::Warning, QStringLiteral("header-width"), 0,
            QStringLiteral("The main menu name \"%1\" needs %2 of the %3 %4 of the %5.")
                .arg(mainName)
                .arg(mainName.size() * display.charWidth)
                .arg(display.width)
                .arg(unit, name) };
    }

    // A long menu can have a finding on most of its lines: each message is put together in one
    // buffer, without a temporary string for every argument.
    const QString code = QStringLiteral("title-width");
    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        const int titleWidth = item.titleSize * display.charWidth;
        int valueWidth = 0;
        if (item.propertyIndex >= 0)
            valueWidth = item.valueChars * (item.ipType ? display.smallCharWidth : display.charWidth);
        const int needed = display.titleStart + titleWidth - (titleWidth > 0 ? display.charGap : 0)
            + valueWidth;
        if (needed <= display.width)
            continue;
        QString message;
        message.reserve(item.titleSize + 160);
        if (display.titleStart + valueWidth >= display.width) {
            message += QLatin1String("The value of \"");
            items.AppendTitle(message, i);
            message += QLatin1String("\" (");
            message += items.TypeWord(i);
            message += QLatin1String(") alone fills the line of the ");
            message += name;
            message += QLatin1String(": the title cannot be shown beside it.");
        } else {
            const int over = (needed - display.width + display.charWidth - 1) / display.charWidth;
            message += u'"';
            items.AppendTitle(message, i);
            message += QLatin1String("\" needs ");
            AppendNumber(message, needed);
            message += QLatin1String(" of the ");
            AppendNumber(message, display.width);
            message += u' ';
            message += unit;
            message += QLatin1String(" of the ");
            message += name;
            if (valueWidth > 0)
                message += QLatin1String(" with its value beside it");
            message += QLatin1String(": shorten it by ");
            AppendNumber(message, over);
            message += over == 1 ? QLatin1String(" character.") : QLatin1String(" characters.");
        }
        findings << TFinding { TSeverity::Warning, code, i + 1, message };
    }
}
