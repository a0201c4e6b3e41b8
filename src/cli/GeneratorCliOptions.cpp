/*
 * Maps the generator settings onto command-line options and reads them back into
 * TGeneratorOptions. Declaration and reading use the same kName strings, so the two cannot drift
 * apart. Reading applies a display preset first, then lets each single field override it, and ends
 * with the banner time. ChosenPreset turns --preset back into an index for callers that need the
 * preset rather than its fields.
 */
#include "GeneratorCliOptions.h"

#include "project/DisplayPresets.h"

#include <algorithm>

namespace {

// The option names, as GeneratorCliOptions declares them and ReadGeneratorOptions reads them.
const struct
{
    // The last name of each option, the key TCliArgs::IsSet and Value take.
    QString noProgmem = QStringLiteral("no-progmem");
    QString preset = QStringLiteral("preset");
    QString lines = QStringLiteral("lines");
    QString firstLine = QStringLiteral("first-line");
    QString lineHeight = QStringLiteral("line-height");
    QString mainName = QStringLiteral("main-name");
} kName;

} // namespace

QList<TCliOption> GeneratorCliOptions()
{
    const QString text = QStringLiteral("TEXT");
    return {
        { { kName.noProgmem }, QStringLiteral("AVR PROGMEM off: declarations without PROGMEM.") },
        { { kName.preset },
            QStringLiteral("Display preset filling the three display fields: \"%1\".")
                .arg(DisplayPresetNames().mid(1).join(QStringLiteral("\", \""))),
            QStringLiteral("NAME") },
        { { kName.lines }, QStringLiteral("Menu lines count (MENU_LINES_COUNT), default 1."),
            text },
        { { kName.firstLine }, QStringLiteral("First line pos (FIRST_LINE_POS), default 1."),
            text },
        { { kName.lineHeight }, QStringLiteral("Line height (LINE_HEIGHT), default 1."), text },
        { { kName.mainName }, QStringLiteral("Main MENU name (main_menu_string), default MENU."),
            text },
        EnOnlyOption(),
    };
}

bool ReadGeneratorOptions(const TCliArgs& args, TGeneratorOptions* options, QString* error)
{
    // --no-progmem works by clearing the PROGMEM text, so declarations are written without it.
    if (args.IsSet(kName.noProgmem))
        options->progmemText.clear();
    if (args.IsSet(kName.preset)) {
        const qsizetype index = DisplayPresetNames().indexOf(args.Value(kName.preset));
        // The fields start from the current options, so ApplyDisplayPreset works on the values
        // already set.
        TDisplayFields fields { options->menuLinesCount, options->firstLinePos,
            options->lineHeight };
        if (index < 0) {
            *error = QStringLiteral("Unknown display preset \"%1\"; choose one of \"%2\".")
                         .arg(args.Value(kName.preset),
                             DisplayPresetNames().join(QStringLiteral("\", \"")));
            return false;
        }
        ApplyDisplayPreset(int(index), fields);
        options->menuLinesCount = fields.menuLinesCount;
        options->firstLinePos = fields.firstLinePos;
        options->lineHeight = fields.lineHeight;
    }
    if (args.IsSet(kName.lines))
        options->menuLinesCount = args.Value(kName.lines);
    if (args.IsSet(kName.firstLine))
        options->firstLinePos = args.Value(kName.firstLine);
    if (args.IsSet(kName.lineHeight))
        options->lineHeight = args.Value(kName.lineHeight);
    if (args.IsSet(kName.mainName))
        options->mainMenuName = args.Value(kName.mainName);
    // The banner time is read last, so its error only comes once every option above has been
    // applied.
    return BannerTime(options, error);
}

int ChosenPreset(const TCliArgs& args)
{
    // A negative index from DisplayPresetIndex becomes 0, the same as giving no --preset at all.
    return args.IsSet(kName.preset) ? std::max(0, DisplayPresetIndex(args.Value(kName.preset))) : 0;
}

bool BannerTime(TGeneratorOptions* options, QString* error)
{
    // An unset or empty variable means a banner with the current local time.
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) {
        options->createdOn = QDateTime::currentDateTime();
        return true;
    }
    bool ok = false;
    // Surrounding blanks are trimmed, so "42\n" reads as 42. Text that is not a number, or a
    // negative count, is rejected.
    const qint64 seconds = epoch.trimmed().toLongLong(&ok);
    if (!ok || seconds < 0) {
        *error = QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds, not \"%1\".")
                     .arg(QString::fromLocal8Bit(epoch));
        return false;
    }
    // A reproducible run: the same bytes whatever the machine's time zone and language.
    options->createdOn = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    options->fixedDateFormat = true;
    return true;
}
