#include "GeneratorCliOptions.h"

#include "project/DisplayPresets.h"

#include <algorithm>

namespace {

const QString kNoProgmem = QStringLiteral("no-progmem");
const QString kPreset = QStringLiteral("preset");
const QString kLines = QStringLiteral("lines");
const QString kFirstLine = QStringLiteral("first-line");
const QString kLineHeight = QStringLiteral("line-height");
const QString kMainName = QStringLiteral("main-name");

} // namespace

QList<TCliOption> GeneratorCliOptions()
{
    const QString text = QStringLiteral("TEXT");
    return {
        { { kNoProgmem }, QStringLiteral("AVR PROGMEM off: declarations without PROGMEM.") },
        { { kPreset },
            QStringLiteral("Display preset filling the three display fields: \"%1\".")
                .arg(DisplayPresetNames().mid(1).join(QStringLiteral("\", \""))),
            QStringLiteral("NAME") },
        { { kLines }, QStringLiteral("Menu lines count (MENU_LINES_COUNT), default 1."), text },
        { { kFirstLine }, QStringLiteral("First line pos (FIRST_LINE_POS), default 1."), text },
        { { kLineHeight }, QStringLiteral("Line height (LINE_HEIGHT), default 1."), text },
        { { kMainName }, QStringLiteral("Main MENU name (main_menu_string), default MENU."), text },
        EnOnlyOption(),
    };
}

bool ReadGeneratorOptions(const TCliArgs& args, TGeneratorOptions* options, QString* error)
{
    if (args.IsSet(kNoProgmem))
        options->progmemText.clear();
    if (args.IsSet(kPreset)) {
        const qsizetype index = DisplayPresetNames().indexOf(args.Value(kPreset));
        TDisplayFields fields { options->menuLinesCount, options->firstLinePos,
            options->lineHeight };
        if (index < 0) {
            *error = QStringLiteral("Unknown display preset \"%1\"; choose one of \"%2\".")
                         .arg(args.Value(kPreset),
                             DisplayPresetNames().join(QStringLiteral("\", \"")));
            return false;
        }
        ApplyDisplayPreset(int(index), fields);
        options->menuLinesCount = fields.menuLinesCount;
        options->firstLinePos = fields.firstLinePos;
        options->lineHeight = fields.lineHeight;
    }
    if (args.IsSet(kLines))
        options->menuLinesCount = args.Value(kLines);
    if (args.IsSet(kFirstLine))
        options->firstLinePos = args.Value(kFirstLine);
    if (args.IsSet(kLineHeight))
        options->lineHeight = args.Value(kLineHeight);
    if (args.IsSet(kMainName))
        options->mainMenuName = args.Value(kMainName);
    return BannerTime(options, error);
}

int ChosenPreset(const TCliArgs& args)
{
    return args.IsSet(kPreset) ? std::max(0, DisplayPresetIndex(args.Value(kPreset))) : 0;
}

bool BannerTime(TGeneratorOptions* options, QString* error)
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) {
        options->createdOn = QDateTime::currentDateTime();
        return true;
    }
    bool ok = false;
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
