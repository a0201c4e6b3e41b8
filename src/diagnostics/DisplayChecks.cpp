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
    // buffer kept for them all, without a temporary string for every argument, and then copied
    // at its own length.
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

    const QString code = QStringLiteral("title-width");
    QString message;
    message.reserve(256);
    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        const int needed = neededWidth(item);
        if (needed <= display.width)
            continue;
        message.clear();
        if (display.titleStart + valueWidth(item) >= display.width) {
            message += QStringView(u"The value of \"");
            items.AppendTitle(message, i);
            message += QStringView(u"\" (");
            message += items.TypeWord(i);
            message += QStringView(u") alone fills the line of the ");
            message += name;
            message += QStringView(u": the title cannot be shown beside it.");
        } else {
            const int over = (needed - display.width + display.charWidth - 1) / display.charWidth;
            message += u'"';
            items.AppendTitle(message, i);
            message += QStringView(u"\" needs ");
            AppendNumber(message, needed);
            message += QStringView(u" of the ");
            AppendNumber(message, display.width);
            message += u' ';
            message += unit;
            message += QStringView(u" of the ");
            message += name;
            if (valueWidth(item) > 0)
                message += QStringView(u" with its value beside it");
            message += QStringView(u": shorten it by ");
            AppendNumber(message, over);
            message += over == 1 ? QStringView(u" character.") : QStringView(u" characters.");
        }
        findings << TFinding { TSeverity::Warning, code, i + 1,
            QString(message.constData(), message.size()) };
    }
}
