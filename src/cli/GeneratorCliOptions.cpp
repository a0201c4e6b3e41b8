#include "GeneratorCliOptions.h"

#include "project/DisplayPresets.h"

#include <algorithm>

TGeneratorCliOptions::TGeneratorCliOptions()
    : FNoProgmem(QStringLiteral("no-progmem"),
        QStringLiteral("AVR PROGMEM off: declarations without PROGMEM."))
    , FPreset(QStringLiteral("preset"),
          QStringLiteral("Display preset filling the three display fields: \"%1\".")
              .arg(DisplayPresetNames().mid(1).join(QStringLiteral("\", \""))),
          QStringLiteral("NAME"))
    , FLines(QStringLiteral("lines"),
          QStringLiteral("Menu lines count (MENU_LINES_COUNT), default 1."), QStringLiteral("TEXT"))
    , FFirstLine(QStringLiteral("first-line"),
          QStringLiteral("First line pos (FIRST_LINE_POS), default 1."), QStringLiteral("TEXT"))
    , FLineHeight(QStringLiteral("line-height"),
          QStringLiteral("Line height (LINE_HEIGHT), default 1."), QStringLiteral("TEXT"))
    , FMainName(QStringLiteral("main-name"),
          QStringLiteral("Main MENU name (main_menu_string), default MENU."),
          QStringLiteral("TEXT"))
    , FEnOnly(QStringLiteral("en-only"),
          QStringLiteral("Use only EN alphabet: fold Polish letters to ASCII."))
{ }

void TGeneratorCliOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOptions({ FNoProgmem, FPreset, FLines, FFirstLine, FLineHeight, FMainName, FEnOnly });
}

bool TGeneratorCliOptions::Read(
    const QCommandLineParser& parser, TGeneratorOptions* options, QString* error) const
{
    if (parser.isSet(FNoProgmem))
        options->progmemText.clear();
    if (parser.isSet(FPreset)) {
        const qsizetype index = DisplayPresetNames().indexOf(parser.value(FPreset));
        TDisplayFields fields { options->menuLinesCount, options->firstLinePos,
            options->lineHeight };
        if (index < 0) {
            *error = QStringLiteral("Unknown display preset \"%1\"; choose one of \"%2\".")
                         .arg(parser.value(FPreset),
                             DisplayPresetNames().join(QStringLiteral("\", \"")));
            return false;
        }
        ApplyDisplayPreset(int(index), fields);
        options->menuLinesCount = fields.menuLinesCount;
        options->firstLinePos = fields.firstLinePos;
        options->lineHeight = fields.lineHeight;
    }
    if (parser.isSet(FLines))
        options->menuLinesCount = parser.value(FLines);
    if (parser.isSet(FFirstLine))
        options->firstLinePos = parser.value(FFirstLine);
    if (parser.isSet(FLineHeight))
        options->lineHeight = parser.value(FLineHeight);
    if (parser.isSet(FMainName))
        options->mainMenuName = parser.value(FMainName);
    return BannerTime(options, error);
}

int TGeneratorCliOptions::ChosenPreset(const QCommandLineParser& parser) const
{
    return parser.isSet(FPreset) ? std::max(0, DisplayPresetIndex(parser.value(FPreset))) : 0;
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
