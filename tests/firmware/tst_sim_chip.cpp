// The device simulator against the chip. Both sample menus and random menus are written with
// zelmora-cli project, built once each with the folder's own Makefile and run in simavr with
// the display and the encoder simulated at the pins, playing a random key script (turns,
// presses, back as a long press, now and then the idle timeout); a menu with a property of
// every type walks each editor on the OLED and the LCD. Every screen the board shows equals
// the simulator's frame after the same keys, pixel for pixel on the OLED and character for
// character on the LCD. The same builds check the size estimate of zelmora-cli size against
// avr-size.
//
// The menus, display settings, chips and scripts come from one seed, a new one each run (from
// the clock), so that runs over time explore more menus than one run could; it is printed at
// the start and with a failure as the line that repeats the run. ZELMORA_SIM_CHIP_SEED repeats
// a run, ZELMORA_SIM_CHIP_MENUS sets the number of random menus (default 20),
// ZELMORA_SIM_CHIP_ONLY runs only the cases whose name starts with its text (for
// example "random 7,"). The project folders of a failed run are kept, and with
// ZELMORA_SIM_CHIP_KEEP=1 those of any run; their place is printed.
#include "BoardTestSupport.h"
#include "ParallelRuns.h"
#include "SimTestSupport.h"

#include "project/SampleMenus.h"
#include "simulator/SimKeys.h"
#include "simulator/TSimulator.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace {

constexpr int kDefaultRandomMenus = 20;
constexpr int kWorkers = 2;

// One menu on one board: what is written, built and played.
struct TChipCase
{
    QString name;
    QStringList menu;
    TGeneratorOptions generator; // the display fields and the main menu name
    QString preset; // --preset before the fields, where they alone do not tell the display
    bool asterisk = true;
    QString mcu;
    TSimDisplay display = TSimDisplay::Oled128x64;
    QList<TSimKey> keys; // drawn at random unless given
    // Texts the chip must show after a number of the keys, so that a walk proves what it
    // walks and not only that both sides agree.
    QList<QPair<int, QString>> shows;
};

// What the chip gave: the screens after the start and after each key, and the sizes.
struct TChipRun
{
    QString error; // writing, building or running failed
    QString root; // the project folder
    QList<QPair<QString, QString>> screens;
    int flash = -1; // avr-size: Program, Data, EEPROM
    int ram = -1;
    int eeprom = -1;
    QString estimate; // zelmora-cli size
};

QString KeyWords(const QList<TSimKey>& keys)
{
    QStringList letters;
    for (TSimKey key : keys)
        letters << QString(KeyLetter(key));
    return letters.join(u' ');
}

bool IsLcd(const TChipCase& c)
{
    return IsCharacterDisplay(c.display);
}

QString Describe(const TChipCase& c)
{
    const TGeneratorOptions& g = c.generator;
    return QStringLiteral("%1: %2, lines %3, first line %4, line height %5, main name \"%6\", "
                          "asterisk %7\nkeys: %8\nmenu:\n%9")
        .arg(c.name, c.mcu, g.menuLinesCount, g.firstLinePos, g.lineHeight, g.mainMenuName,
            c.asterisk ? QStringLiteral("on") : QStringLiteral("off"), KeyWords(c.keys),
            c.menu.join(u'\n'));
}

// The generator options of a case on the command line.
QStringList GeneratorArgs(const TChipCase& c)
{
    QStringList args;
    if (!c.preset.isEmpty())
        args << QStringLiteral("--preset") << c.preset;
    args << QStringList { QStringLiteral("--lines"), c.generator.menuLinesCount,
        QStringLiteral("--first-line"), c.generator.firstLinePos, QStringLiteral("--line-height"),
        c.generator.lineHeight, QStringLiteral("--main-name"), c.generator.mainMenuName };
    if (!c.asterisk)
        args << QStringLiteral("--no-asterisk");
    return args;
}

QString Pick(QRandomGenerator& rng, const QStringList& list)
{
    return list.at(int(rng.bounded(int(list.size()))));
}

// A menu a user could write: one to six levels, titles of one letter to past the display's
// width with Polish letters (lower case too, which Visual check raises), every property type,
// callbacks, and now and then a BACK of the user's own, in the middle of a level (the items
// after it are never shown) or at its end, and an EXIT at the end of the top level. Only
// plain items open a level, so the menu has warnings at most, never errors.
QStringList RandomBoardMenu(QRandomGenerator& rng)
{
    static const QStringList words = { QStringLiteral("CZAS"), QStringLiteral("ŻÓŁW"),
        QStringLiteral("ŚWIATŁO"), QStringLiteral("GĘŚ"), QStringLiteral("PIN"),
        QStringLiteral("ZAPIS"), QStringLiteral("ŹRÓDŁO"), QStringLiteral("MOC"),
        QStringLiteral("ĆMA"), QStringLiteral("SIEĆ"), QStringLiteral("TRYB"), QStringLiteral("A"),
        QStringLiteral("X"), QStringLiteral("JASNOŚĆ"), QStringLiteral("PRZEKAŹNIK"),
        QStringLiteral("TEMPERATURA"), QStringLiteral("zegar"), QStringLiteral("łąka"),
        QStringLiteral("ON/OFF"), QStringLiteral("1-WIRE"), QStringLiteral("UART"),
        QStringLiteral("RS485"), QStringLiteral("PWM") };
    static const QStringList markers
        = { QStringLiteral(" * [1]"), QStringLiteral(" [1]"), QStringLiteral(" *BYTE [1]"),
              QStringLiteral(" *INT [1]"), QStringLiteral(" *STR [1]"), QStringLiteral(" *IP [1]"),
              QStringLiteral(" *RGB [1]"), QStringLiteral(" [2]"), QStringLiteral(" [2]") };

    QStringList lines;
    const int count = int(rng.bounded(3, 25));
    const int maxDepth = int(rng.bounded(0, 6));
    int depth = 0;
    bool opens = false; // the line before is a plain item that may open a level
    for (int i = 0; i < count; ++i) {
        depth = int(rng.bounded(0, qMin(depth + (opens ? 1 : 0), maxDepth) + 1));
        if (depth > 0 && rng.bounded(12) == 0) {
            lines << QString(depth, u'-')
                    + Pick(rng, { QStringLiteral("BACK"), QStringLiteral("back") });
            opens = false;
            continue;
        }
        // The first word never starts with a digit: a C name cannot.
        QString title = Pick(rng, words);
        while (title.at(0).isDigit())
            title = Pick(rng, words);
        for (int more = int(rng.bounded(3)); more > 0; --more)
            title += u' ' + Pick(rng, words);
        if (rng.bounded(3) == 0)
            title += QString::number(i);
        const int roll = int(rng.bounded(100));
        const QString marker = roll < 45 ? QString() : Pick(rng, markers);
        lines << QString(depth, u'-') + title + marker;
        opens = marker.isEmpty();
    }
    if (rng.bounded(6) == 0)
        lines << QStringLiteral("EXIT");
    return lines;
}

// Turns and presses as a user tries a menu: mostly turns, a press now and then, a long press
// (back) less often; the first key opens the menu more often than not. One script in three
// also lets the menu time out once, which takes half a minute on the chip.
QList<TSimKey> RandomKeys(QRandomGenerator& rng, int count)
{
    QList<TSimKey> keys;
    for (int i = 0; i < count; ++i) {
        const int roll = int(rng.bounded(100));
        if ((i == 0 && roll < 80) || (i > 0 && roll < 35))
            keys << TSimKey::Press;
        else if (i > 0 && roll >= 92)
            keys << TSimKey::Back;
        else
            keys << (roll < 75 ? TSimKey::Down : TSimKey::Up);
    }
    if (count > 2 && rng.bounded(3) == 0)
        keys[int(rng.bounded(1, count))] = TSimKey::Timeout;
    return keys;
}

// One menu with a property of every type, and the keys that walk each editor: INT and the
// first BYTE changed and confirmed, the second BYTE changed and cancelled (back), on/off
// toggled, the address and the colour stepped through their numbers, the text shown and
// closed both ways; then the menu times out inside the address editor, is opened again and
// left from the top level with back.
QStringList EveryPropertyMenu()
{
    return { QStringLiteral("ZASILACZ"), QStringLiteral("-NAPIĘCIE *INT [1]"),
        QStringLiteral("-PRĄD *BYTE [1]"), QStringLiteral("-LIMIT *BYTE [1]"),
        QStringLiteral("-WYJŚCIE * [1]"), QStringLiteral("-ADRES *IP [1]"),
        QStringLiteral("-KOLOR *RGB [1]"), QStringLiteral("-NAZWA *STR [1]"),
        QStringLiteral("-ZAPISZ [2]") };
}

QList<TSimKey> EveryPropertyKeys()
{
    QList<TSimKey> keys;
    QString error;
    const bool parsed
        = ParseKeyScript(QStringLiteral("p p " // the menu, then ZASILACZ
                                        "p d d d u p " // INT: 3 up, 1 down, confirmed
                                        "d p u u d p " // BYTE: held at 0, then 1, confirmed
                                        "d p d d b " // the second BYTE: 2, cancelled
                                        "d p " // on/off: on
                                        "d p d p d d p p p " // IP: 1.2.0.0
                                        "d p d p d d p d p " // RGB: 1, 2, 1
                                        "d p p d p " // STR shown and closed; the callback item
                                        "u p d b " // STR again, closed with back
                                        "u u p d t " // the menu times out in the IP editor
                                        "p b p"), // opened, left with back, opened again
            &keys, &error);
    Q_ASSERT(parsed);
    Q_UNUSED(parsed);
    return keys;
}

// The display settings of a case: the presets of the generator page and custom fields, on the
// OLED (line heights 8 to 12) and on the 2- and 4-row LCD, 16 or 20 columns wide.
void RandomDisplay(QRandomGenerator& rng, TChipCase* c)
{
    int lines = 1;
    int first = 1;
    int height = 1;
    switch (rng.bounded(6)) {
    case 0: // OLED 128x64
        lines = 6, first = 2, height = 8;
        break;
    case 1: // OLED 128x32
        lines = 3, first = 1, height = 8;
        break;
    case 2:
        height = Pick(rng,
            { QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                QStringLiteral("12") })
                     .toInt();
        first = int(rng.bounded(1, 3));
        lines = int(rng.bounded(1, 64 / height - first + 1));
        break;
    case 3: // LCD 2x16
        break;
    case 4: // LCD 4x16 or, chosen by its preset, LCD 4x20
        lines = 3;
        if (rng.bounded(2) == 0)
            c->preset = QStringLiteral("LCD 4x20");
        break;
    default:
        first = int(rng.bounded(1, 3));
        lines = int(rng.bounded(1, 4 - first + 1));
        break;
    }
    c->generator.menuLinesCount = QString::number(lines);
    c->generator.firstLinePos = QString::number(first);
    c->generator.lineHeight = QString::number(height);
    c->display = height != 1   ? TSimDisplay::Oled128x64
        : !c->preset.isEmpty() ? TSimDisplay::Lcd4x20
        : first + lines <= 2   ? TSimDisplay::Lcd2x16
                               : TSimDisplay::Lcd4x16;
}

// The runner script: the start (long enough for the first start to copy the factory values
// into the erased EEPROM, some 3.4 ms a byte), then each key, each followed by a screen.
QByteArray RunnerScript(const TChipCase& c, int propertyCount)
{
    const int eepromBytes = propertyCount * (c.asterisk ? 9 : 5);
    QByteArray script
        = QByteArray("wait ") + QByteArray::number(400 + 4 * eepromBytes) + "\nscreen 0\n";
    for (int i = 0; i < c.keys.size(); ++i) {
        // back: the switch held past the long press (600 ms); timeout: past the idle time
        // (30 s, counted in whole seconds by the encoder's timer)
        const TSimKey key = c.keys.at(i);
        script += key == TSimKey::Press ? "press\n"
            : key == TSimKey::Back      ? "hold 800\n"
            : key == TSimKey::Timeout   ? "wait 31000\n"
            : key == TSimKey::Down      ? "right 1\n"
                                        : "left 1\n";
        script += "screen " + QByteArray::number(i + 1) + '\n';
    }
    return script;
}

// Objects that do not depend on the menu (the display and encoder libraries), built once per
// chip and display (the LCD's size is in its library's configuration) and put into later
// project folders before their make, which then finds them up to date. Which objects qualify is
// read from the dependency files make wrote: only those whose sources and headers all lie in the
// library folders or outside the project.
class TLibraryObjects
{
public:
    void Prime(const QString& root, const QString& buildDir, const QString& display)
    {
        std::lock_guard lock(FMutex);
        const auto known = FObjects.find(buildDir + u' ' + display);
        if (known == FObjects.end())
            return;
        const QString from = known->second.first;
        for (const QString& object : known->second.second) {
            for (const QString& file : { object, object.chopped(2) + QStringLiteral(".d") }) {
                const QString target = root + u'/' + file;
                QDir().mkpath(QFileInfo(target).absolutePath());
                QFile::copy(from + u'/' + file, target);
                // Newer than the sources just written, so make counts them up to date.
                QFile stamp(target);
                if (stamp.open(QIODevice::ReadWrite))
                    stamp.setFileTime(
                        QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            }
        }
    }

    void Learn(const QString& root, const QString& buildDir, const QString& display)
    {
        std::lock_guard lock(FMutex);
        const QString key = buildDir + u' ' + display;
        if (FObjects.count(key))
            return;
        QStringList objects;
        QDirIterator it(root + u'/' + buildDir, { QStringLiteral("*.d") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QString text = QString::fromUtf8(file.readAll());
            text.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
            bool shared = true;
            for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
                for (const QString& path : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                    shared = shared && (QDir::isAbsolutePath(path) || IsLibraryPath(path));
            }
            if (shared)
                objects << QDir(root).relativeFilePath(
                    file.fileName().chopped(2) + QStringLiteral(".o"));
        }
        FObjects[key] = { root, objects };
    }

private:
    static bool IsLibraryPath(const QString& path)
    {
        for (const char* folder : { "VA_RIZU/", "VU_ZIZ/", "DU_ZARAZUV2/" }) {
            if (path.startsWith(QLatin1String(folder)))
                return true;
        }
        return false;
    }

    std::mutex FMutex;
    // build folder and display -> the project that has them, the objects' paths in it
    std::map<QString, std::pair<QString, QStringList>> FObjects;
};

} // namespace

class TstSimChip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framesMatchTheChip_data();
    void framesMatchTheChip();
    void sizeEstimateMatchesAvrSize_data();
    void sizeEstimateMatchesAvrSize();
    void cleanupTestCase();

private:
    void AddCase(TChipCase c, QRandomGenerator& rng, int keyCount);
    TChipRun Run(int index);
    void AddRows();

    quint32 FSeed = 0;
    QString FRepeat; // the environment that repeats this run
    TBoardTools FTools;
    QTemporaryDir FDir;
    std::vector<TChipCase> FCases;
    TParallelRuns<TChipRun> FRuns;
    std::vector<int> FPropertyCounts;
    TLibraryObjects FLibraries;
    int FUnfinished = 0; // rows that failed
    // The largest estimate errors, in percent of avr-size's figure, and where they were.
    double FWorst[3] = { 0, 0, 0 };
    QString FWorstCase[3];
};

void TstSimChip::AddCase(TChipCase c, QRandomGenerator& rng, int keyCount)
{
    if (c.keys.isEmpty())
        c.keys = RandomKeys(rng, keyCount);
    FPropertyCounts.push_back(
        int(SimMenuFor(c.menu.join(u'\n'), c.generator).propertyKinds.size()));
    FCases.push_back(std::move(c));
}

void TstSimChip::initTestCase()
{
    QString error;
    QVERIFY2(FindBoardTools(&FTools, &error), qPrintable(error));
    QVERIFY(FDir.isValid());

    bool ok = true;
    const QByteArray seedText = qgetenv("ZELMORA_SIM_CHIP_SEED");
    FSeed
        = seedText.isEmpty() ? quint32(QDateTime::currentMSecsSinceEpoch()) : seedText.toUInt(&ok);
    QVERIFY2(ok, "ZELMORA_SIM_CHIP_SEED is not a whole number");
    int randomMenus = kDefaultRandomMenus;
    if (qEnvironmentVariableIsSet("ZELMORA_SIM_CHIP_MENUS"))
        randomMenus = qEnvironmentVariableIntValue("ZELMORA_SIM_CHIP_MENUS", &ok);
    QVERIFY2(ok && randomMenus >= 0, "ZELMORA_SIM_CHIP_MENUS is not a count");
    FRepeat = QStringLiteral("ZELMORA_SIM_CHIP_SEED=%1 ZELMORA_SIM_CHIP_MENUS=%2")
                  .arg(FSeed)
                  .arg(randomMenus);
    qInfo(
        "seed %u, %d random menus (%s repeats this run)", FSeed, randomMenus, qPrintable(FRepeat));

    QRandomGenerator rng(FSeed);
    // The samples on the displays they are written for, on both chips; the second sample's
    // callback file brings the byte and IP editors and the save. Two menus hold what the size
    // estimate must know about the board's link: items after a BACK, which nothing refers to,
    // and the tenth property, which keeps main.c's host name (on the LCD, whose firmware has
    // little RAM, that is more than 5%).
    // The hidden part is large enough that counting it would put the estimate past 5%.
    QStringList afterBack = { QStringLiteral("NET"), QStringLiteral("-ADDRESS *IP [1]"),
        QStringLiteral("-BACK"), QStringLiteral("-HIDDEN LEVEL") };
    for (int i = 0; i < 12; ++i)
        afterBack << QStringLiteral("--NEVER SHOWN, WITH A LONG TITLE %1 [2]").arg(i);
    afterBack << QStringLiteral("TIME [2]");
    QStringList tenProperties;
    for (int i = 0; i < 10; ++i)
        tenProperties << QStringLiteral("VALUE %1 %2 [1]").arg(i).arg(i == 9 ? "*STR" : "*INT");
    // Titles and a header wider than every display: each ends at the last column, on the chip
    // as in the simulator, and never runs on into another row.
    const QStringList longTitles = { QStringLiteral("USTAWIENIA ZASILACZA LABORATORYJNEGO"),
        QStringLiteral("-NAPIĘCIE WYJŚCIOWE ZASILACZA *INT [1]"),
        QStringLiteral("-OGRANICZENIE PRĄDU WYJŚCIOWEGO *BYTE [1]"),
        QStringLiteral("-WYJŚCIE ZASILACZA WŁĄCZONE * [1]"),
        QStringLiteral("-ADRES SIECIOWY ZASILACZA *IP [1]"),
        QStringLiteral("INFORMACJE O URZĄDZENIU I WERSJI OPROGRAMOWANIA [2]") };
    const struct
    {
        const char* name;
        QStringList menu;
        int lines, first, height;
        const char* mcu;
        TSimDisplay display;
    } fixed[] = {
        { "first sample, OLED 128x64", FirstSampleMenuLines(), 6, 2, 8, "atmega328p",
            TSimDisplay::Oled128x64 },
        { "first sample, LCD 2x16", FirstSampleMenuLines(), 1, 1, 1, "atmega2560",
            TSimDisplay::Lcd2x16 },
        { "second sample, OLED 128x64", SecondSampleMenuLines(), 6, 2, 8, "atmega328p",
            TSimDisplay::Oled128x64 },
        { "second sample, LCD 4x16", SecondSampleMenuLines(), 3, 1, 1, "atmega2560",
            TSimDisplay::Lcd4x16 },
        { "items after a BACK, LCD 2x16", afterBack, 1, 1, 1, "atmega328p", TSimDisplay::Lcd2x16 },
        { "ten properties, LCD 2x16", tenProperties, 1, 1, 1, "atmega328p", TSimDisplay::Lcd2x16 },
        { "long titles, LCD 2x16", longTitles, 1, 1, 1, "atmega328p", TSimDisplay::Lcd2x16 },
        { "long titles, LCD 4x20", longTitles, 3, 1, 1, "atmega2560", TSimDisplay::Lcd4x20 },
        { "long titles, OLED 128x64", longTitles, 6, 2, 8, "atmega328p", TSimDisplay::Oled128x64 },
    };
    for (const auto& editors : { std::pair { "every property editor, OLED 128x64", false },
             std::pair { "every property editor, LCD 2x16", true } }) {
        TChipCase c;
        c.name = QLatin1String(editors.first);
        c.menu = EveryPropertyMenu();
        const bool lcd = editors.second;
        c.generator.menuLinesCount = QString::number(lcd ? 1 : 6);
        c.generator.firstLinePos = QString::number(lcd ? 1 : 2);
        c.generator.lineHeight = QString::number(lcd ? 1 : 8);
        c.mcu = QStringLiteral("atmega328p");
        c.display = lcd ? TSimDisplay::Lcd2x16 : TSimDisplay::Oled128x64;
        c.keys = EveryPropertyKeys();
        // on the LCD: the INT editor after 3 up and 1 down, then the saved value; the address
        // in its editor with the second number selected, then saved
        if (lcd) {
            c.shows = { { 7, QStringLiteral("[2]") }, { 8, QStringLiteral("(2)") },
                { 27, QStringLiteral(" 001[002]000.000") }, { 30, QStringLiteral("1.2.0.0") } };
        }
        AddCase(c, rng, 0);
    }
    for (const auto& menu : fixed) {
        TChipCase c;
        c.name = QLatin1String(menu.name);
        c.menu = menu.menu;
        c.generator.menuLinesCount = QString::number(menu.lines);
        c.generator.firstLinePos = QString::number(menu.first);
        c.generator.lineHeight = QString::number(menu.height);
        c.mcu = QLatin1String(menu.mcu);
        c.display = menu.display;
        if (menu.display == TSimDisplay::Lcd4x20)
            c.preset = QStringLiteral("LCD 4x20");
        AddCase(c, rng, 30);
    }
    for (int i = 0; i < randomMenus; ++i) {
        TChipCase c;
        c.menu = RandomBoardMenu(rng);
        RandomDisplay(rng, &c);
        c.asterisk = rng.bounded(4) != 0;
        c.mcu = rng.bounded(4) == 0 ? QStringLiteral("atmega2560") : QStringLiteral("atmega328p");
        c.generator.mainMenuName = Pick(rng,
            { QStringLiteral("MENU"), QStringLiteral("M"), QStringLiteral("USTAWIENIA"),
                QStringLiteral("GŁÓWNE MENU"), QStringLiteral("KONFIGURACJA URZĄDZENIA") });
        c.name
            = QStringLiteral("random %1, %2 %3x%4x%5")
                  .arg(i)
                  .arg(c.display == TSimDisplay::Lcd4x20 ? QStringLiteral("LCD 4x20")
                          : IsLcd(c)                     ? QStringLiteral("LCD")
                                                         : QStringLiteral("OLED"),
                      c.generator.menuLinesCount, c.generator.firstLinePos, c.generator.lineHeight);
        AddCase(c, rng, int(rng.bounded(8, 17)));
    }

    // All cases are drawn first, so that a chosen one is the same as in the whole run.
    const QString only = qEnvironmentVariable("ZELMORA_SIM_CHIP_ONLY");
    for (std::size_t i = FCases.size(); !only.isEmpty() && i-- > 0;) {
        if (!FCases[i].name.startsWith(only)) {
            FCases.erase(FCases.begin() + std::ptrdiff_t(i));
            FPropertyCounts.erase(FPropertyCounts.begin() + std::ptrdiff_t(i));
        }
    }
    QVERIFY2(!FCases.empty(), "ZELMORA_SIM_CHIP_ONLY names no case");
    FRuns.Start(int(FCases.size()), kWorkers, [this](int index) { return Run(index); });
}

// Writes, builds, sizes and plays one case; on a worker thread.
TChipRun TstSimChip::Run(int index)
{
    const TChipCase& c = FCases[std::size_t(index)];
    TChipRun run;
    run.root = FDir.filePath(QStringLiteral("case-%1").arg(index, 3, 10, QLatin1Char('0')));
    const QStringList options = GeneratorArgs(c);
    if (!WriteBoardProject(FTools.cli, run.root, c.menu,
            options + QStringList { QStringLiteral("--no-doc") }, &run.error))
        return run;

    const QString display = IsLcd(c) ? QStringLiteral("lcd") : QStringLiteral("oled");
    const QString buildDir = QStringLiteral("build/%1-%2").arg(c.mcu, display);
    FLibraries.Prime(run.root, buildDir, DisplayName(c.display));
    const QString mcu = QStringLiteral("MCU=") + c.mcu;
    const TProcessResult build = RunProgram(FTools.make, { QStringLiteral("-s"), mcu }, run.root);
    if (!build.finished || build.exitCode != 0 || build.err.contains(QStringLiteral("warning"))) {
        run.error = QStringLiteral("make: ") + Describe(build);
        return run;
    }
    FLibraries.Learn(run.root, buildDir, DisplayName(c.display));

    const TProcessResult size
        = RunProgram(FTools.make, { QStringLiteral("-s"), mcu, QStringLiteral("size") }, run.root);
    run.flash = SizeField(size.out, QStringLiteral("Program"));
    run.ram = SizeField(size.out, QStringLiteral("Data"));
    run.eeprom = SizeField(size.out, QStringLiteral("EEPROM"));
    const TProcessResult estimate = RunProgram(FTools.cli,
        QStringList { QStringLiteral("size"), run.root + QStringLiteral(".txt"),
            QStringLiteral("--mcu"), c.mcu }
            + options,
        run.root);
    if (!size.finished || size.exitCode != 0 || !estimate.finished || estimate.exitCode != 0) {
        run.error = QStringLiteral("size: ") + Describe(size) + Describe(estimate);
        return run;
    }
    run.estimate = estimate.out;

    QStringList runnerArgs = { QStringLiteral("-m"), c.mcu, QStringLiteral("-d"), display };
    if (IsLcd(c))
        runnerArgs
            << QStringLiteral("-l")
            << QStringLiteral("%1x%2").arg(DisplayColumns(c.display)).arg(DisplayRows(c.display));
    runnerArgs << buildDir + QStringLiteral("/firmware.elf");
    const TProcessResult board = RunProgram(
        FTools.runner, runnerArgs, run.root, RunnerScript(c, FPropertyCounts[std::size_t(index)]));
    if (!board.finished || board.exitCode != 0) {
        run.error = QStringLiteral("board runner: ") + Describe(board);
        return run;
    }
    run.screens = RunnerScreens(board.out);
    return run;
}

void TstSimChip::AddRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(FCases.size()); ++i)
        QTest::newRow(qPrintable(FCases[std::size_t(i)].name)) << i;
}

void TstSimChip::framesMatchTheChip_data()
{
    AddRows();
}

// The simulator plays the case's keys on the same menu and display settings: the frame after
// the start and after every key equals the board's screen at that point.
void TstSimChip::framesMatchTheChip()
{
    QFETCH(int, index);
    const TChipCase& c = FCases[std::size_t(index)];
    const TChipRun& run = FRuns.Wait(index);
    ++FUnfinished; // a row that fails stops before the decrement below
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error + u'\n' + Describe(c)));
    QCOMPARE(run.screens.size(), c.keys.size() + 1);
    // The start screen shows main.c's greeting: the display is wired and drawn.
    const QString start = run.screens.at(0).second;
    QVERIFY2(IsLcd(c) ? start.contains(QStringLiteral("VQ MENU Test")) : start.count(u'#') > 100,
        qPrintable(start));

    for (const auto& [step, text] : c.shows) {
        QVERIFY2(run.screens.at(step).second.contains(text),
            qPrintable(QStringLiteral("after %1 keys the chip does not show %2:\n%3")
                           .arg(step)
                           .arg(text, run.screens.at(step).second)));
    }

    TSimulator simulator;
    QString error;
    QVERIFY2(simulator.Load(
                 SimMenuFor(c.menu.join(u'\n'), c.generator), { c.display, c.asterisk }, &error),
        qPrintable(error));
    for (int step = 0; step <= c.keys.size(); ++step) {
        if (step > 0)
            QVERIFY2(simulator.Send(c.keys.at(step - 1), &error), qPrintable(error));
        const QString board = run.screens.at(step).second;
        const QString simulated = RunnerScreen(simulator.Frame());
        QVERIFY2(simulated == board,
            qPrintable(
                QStringLiteral("after %1 of the keys, the simulator differs from the chip "
                               "at %2\n%3 repeats this run; project %4\n%5")
                    .arg(step)
                    .arg(FirstDifference(board, simulated), FRepeat, run.root, Describe(c))));
    }
    --FUnfinished;
}

void TstSimChip::sizeEstimateMatchesAvrSize_data()
{
    AddRows();
}

// zelmora-cli size with the project's options and chip against make size (avr-size) of the
// built firmware: flash, RAM and EEPROM each within 5%.
void TstSimChip::sizeEstimateMatchesAvrSize()
{
    QFETCH(int, index);
    const TChipCase& c = FCases[std::size_t(index)];
    const TChipRun& run = FRuns.Wait(index);
    ++FUnfinished;
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    const QStringList lines = run.estimate.split(u'\n');
    const int actual[3] = { run.flash, run.ram, qMax(run.eeprom, 0) };
    const char* names[3] = { "Flash", "RAM", "EEPROM" };
    for (int m = 0; m < 3; ++m) {
        QVERIFY2(actual[m] >= 0, qPrintable(run.estimate));
        const QString line
            = lines.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(names[m]))))
                  .value(0);
        bool ok = false;
        const int estimated
            = line.section(u' ', 1, -1, QString::SectionSkipEmpty).section(u' ', 0, 0).toInt(&ok);
        QVERIFY2(ok, qPrintable(run.estimate));
        const double error = actual[m] > 0 ? 100.0 * qAbs(estimated - actual[m]) / actual[m]
                                           : (estimated == 0 ? 0.0 : 100.0);
        if (error >= FWorst[m]) {
            FWorst[m] = error;
            FWorstCase[m] = QStringLiteral("%1 (%2 estimated, %3 by avr-size)")
                                .arg(c.name)
                                .arg(estimated)
                                .arg(actual[m]);
        }
        QVERIFY2(error <= 5.0,
            qPrintable(QStringLiteral("%1: estimated %2 bytes, avr-size %3 (%4%)\n%5")
                           .arg(QLatin1String(names[m]))
                           .arg(estimated)
                           .arg(actual[m])
                           .arg(error, 0, 'f', 1)
                           .arg(Describe(c))));
    }
    --FUnfinished;
}

void TstSimChip::cleanupTestCase()
{
    FRuns.Stop();
    const char* names[3] = { "flash", "RAM", "EEPROM" };
    for (int m = 0; m < 3; ++m) {
        qInfo(
            "largest %s estimate error %.2f%%: %s", names[m], FWorst[m], qPrintable(FWorstCase[m]));
    }
    if (FUnfinished > 0)
        qInfo("a case failed: %s repeats this run", qPrintable(FRepeat));
    if (FUnfinished > 0 || qEnvironmentVariableIntValue("ZELMORA_SIM_CHIP_KEEP") == 1) {
        FDir.setAutoRemove(false);
        qInfo("project folders kept in %s", qPrintable(FDir.path()));
    }
}

QTEST_GUILESS_MAIN(TstSimChip)
#include "tst_sim_chip.moc"
