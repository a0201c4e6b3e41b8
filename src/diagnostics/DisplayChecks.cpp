// Titles and headers against the width of the display, as the starter display callbacks draw
// them: the highlight mark, the title, and the property value right-aligned on the same line.
#include "MenuDiagnostics.h"

#include "TDisplayModel.h"

namespace {

bool IsIpType(const QString& typeWord)
{
    return typeWord.compare(QLatin1String("ip"), Qt::CaseInsensitive) == 0;
}

} // namespace

void CheckDisplayWidths(const std::vector<TItemValues>& items, const TDiagnosticsOptions& options,
    TFindings& findings)
{
    const TDisplayModel display = DisplayForLineHeight(options.generator.lineHeight);
    if (!display.IsKnown())
        return;

    const QString& mainName = options.generator.mainMenuName;
    if (mainName.size() * display.charWidth > display.width) {
        findings << TFinding { TSeverity::Warning, QStringLiteral("header-width"), 0,
            QStringLiteral("The main menu name \"%1\" needs %2 of the %3 %4 of the %5.")
                .arg(mainName)
                .arg(mainName.size() * display.charWidth)
                .arg(display.width)
                .arg(display.Unit(), display.Name()) };
    }

    for (int i = 0; i < int(items.size()); ++i) {
        const TItemValues& item = items[std::size_t(i)];
        const int titleWidth = int(item.title.size()) * display.charWidth;
        int valueWidth = 0;
        if (item.propertyIndex >= 0) {
            valueWidth = PropertyValueChars(item.typeWord)
                * (IsIpType(item.typeWord) ? display.smallCharWidth : display.charWidth);
        }
        const int needed = display.titleStart + titleWidth - (titleWidth > 0 ? display.charGap : 0)
            + valueWidth;
        if (needed > display.width && display.titleStart + valueWidth >= display.width) {
            findings << TFinding { TSeverity::Warning, QStringLiteral("title-width"), i + 1,
                QStringLiteral("The value of \"%1\" (%2) alone fills the line of the %3: the "
                               "title cannot be shown beside it.")
                    .arg(item.title, item.typeWord, display.Name()) };
        } else if (needed > display.width) {
            const int over = (needed - display.width + display.charWidth - 1) / display.charWidth;
            findings << TFinding { TSeverity::Warning, QStringLiteral("title-width"), i + 1,
                QStringLiteral("\"%1\" needs %2 of the %3 %4 of the %5%6: shorten it by %7 "
                               "character%8.")
                    .arg(item.title)
                    .arg(needed)
                    .arg(display.width)
                    .arg(display.Unit(), display.Name(),
                        valueWidth > 0 ? QStringLiteral(" with its value beside it") : QString())
                    .arg(over)
                    .arg(over == 1 ? QString() : QStringLiteral("s")) };
        }
    }
}
