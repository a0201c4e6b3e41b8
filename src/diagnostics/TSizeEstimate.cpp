#include "TSizeEstimate.h"

#include "TDisplayModel.h"
#include "TMenuFacts.h"

#include <algorithm>
#include <utility>

namespace {

// sizeof(TNODE) on AVR: node_id, function, property (1 byte each) and five 2-byte pointers.
constexpr int kNodeRecordBytes = 13;
// sizeof(TPROPERTY): the type byte, the 4-byte value and, with asterisk defaults, the default.
constexpr int kPropertyBytes = 5;
constexpr int kPropertyWithDefaultBytes = 9;
// nodes_count, nodes_cursor and screen_cursor.
constexpr int kEngineCursorBytes = 3;
// With the board files' Makefile, which links with --gc-sections, main.c keeps its host name
// text, and the code that hands it to the tenth property, only when the menu has ten
// properties or more (MENU_PROPERTY_COUNT > 9). Measured with avr-size on both chips and both
// displays; the second sample's bases include it.
constexpr int kHostNameFlash = 32;
constexpr int kHostNameRam = 12;
// The engine's loops over the screen lines fold away when one line is shown (MENU_LINES_COUNT
// 1): some 70 bytes of code less. The board bases are measured on the display presets, the
// LCD 2x16 with one line and the OLED 128x64 with six.
constexpr int kSingleLineFlash = 70;
// What the board files' main.c and encoder library add to the bases below for the long press
// (back), the idle timeout and the calls into the engine they bring: measured with avr-size,
// per chip like the bases (the second sample's build keeps a little more of it).
constexpr int kBoardInputFlash328 = 421;
constexpr int kBoardInputFlash2560 = 425;
constexpr int kBoardInputSampleFlash = 21;
constexpr int kBoardInputRam = 15;
// The property editors (VQ_EDIT), linked when the callback file of a menu other than the
// second sample calls them, that is when the menu has a property: code per display and
// chip, and in RAM the record being edited and three bytes of state.
constexpr int kEditorsFlashOled328 = 1507;
constexpr int kEditorsFlashOled2560 = 1545;
constexpr int kEditorsFlashLcd328 = 1469;
constexpr int kEditorsFlashLcd2560 = 1507;
constexpr int kEditorsRamBeyondRecord = 7;
// The board's EEPROM check at start (VQ_MENU_LIB/vq_eeprom_layout.c): its code, measured with
// avr-size on both displays (570 to 660 bytes for a menu with properties; 444 on both chips for
// a menu without, where the loops over the table fall away), and the key table in flash, a
// word per property and one more.
constexpr int kEepromCheckFlash = 620;
constexpr int kEepromCheckFlashWithoutProperties = 444;
// The board firmware grows by 2 bytes of flash per property beyond its record and its key,
// measured with avr-size on menus of 10, 50 and 99 BYTE properties on the LCD.
constexpr int kBoardPropertyCodeFlash = 2;
// The callback file's switch( fun_id ): avr-gcc folds the property cases, which all call the
// editor, into one range test while the switch has fewer than 100 cases; from 100 cases on each
// keeps its own call, 14 bytes a case, and the folded test (10 bytes more than its base) goes.
// Measured with avr-size on menus of 99, 100 and 120 BYTE properties on both chips.
constexpr int kSwitchFoldLimit = 100;
constexpr int kUnfoldedCaseFlash = 14;
constexpr int kFoldedCasesFlash = 10;

// The firmware of a written project without any menu table: engine, starter files, main.c and
// the libraries, built with -Os. Measured with avr-size and kept per chip, per library set (the
// board files for the OLED or the LCD, built by their Makefile, or, without board files, the
// smallest libraries the starter files link with), per kind of callback file (the second
// sample's own, with its editors and stored table, or the generated switch) and per asterisk
// option, which changes the starter files' code.
enum class TLibraries { Minimal, BoardOled, BoardLcd };

struct TFirmwareBase
{
    const char* mcu;
    TLibraries libraries;
    bool secondSample;
    bool asteriskDefaults;
    int flash;
    int ram;
};

const TFirmwareBase kBases[] = {
    { "atmega328p", TLibraries::Minimal, false, true, 5059, 52 },
    { "atmega328p", TLibraries::Minimal, false, false, 4843, 52 },
    { "atmega2560", TLibraries::Minimal, false, true, 5209, 52 },
    { "atmega2560", TLibraries::Minimal, false, false, 4993, 52 },
    { "atmega328p", TLibraries::Minimal, true, true, 6603, 64 },
    { "atmega328p", TLibraries::Minimal, true, false, 6369, 64 },
    { "atmega2560", TLibraries::Minimal, true, true, 6821, 64 },
    { "atmega2560", TLibraries::Minimal, true, false, 6587, 64 },
    { "atmega328p", TLibraries::BoardOled, false, true, 7413, 1059 },
    { "atmega328p", TLibraries::BoardOled, false, false, 7227, 1059 },
    { "atmega2560", TLibraries::BoardOled, false, true, 7567, 1059 },
    { "atmega2560", TLibraries::BoardOled, false, false, 7381, 1059 },
    { "atmega328p", TLibraries::BoardOled, true, true, 9203, 1083 },
    { "atmega328p", TLibraries::BoardOled, true, false, 8969, 1083 },
    { "atmega2560", TLibraries::BoardOled, true, true, 9425, 1083 },
    { "atmega2560", TLibraries::BoardOled, true, false, 9191, 1083 },
    { "atmega328p", TLibraries::BoardLcd, false, true, 4589, 32 },
    { "atmega328p", TLibraries::BoardLcd, false, false, 4403, 32 },
    { "atmega2560", TLibraries::BoardLcd, false, true, 4747, 32 },
    { "atmega2560", TLibraries::BoardLcd, false, false, 4561, 32 },
    { "atmega328p", TLibraries::BoardLcd, true, true, 5403, 47 },
    { "atmega328p", TLibraries::BoardLcd, true, false, 5187, 47 },
    { "atmega2560", TLibraries::BoardLcd, true, true, 5617, 47 },
    { "atmega2560", TLibraries::BoardLcd, true, false, 5401, 47 },
};

const TFirmwareBase& BaseFor(
    const TChip& chip, TLibraries libraries, bool secondSample, bool asteriskDefaults)
{
    // Parts with more than 128 KB of flash use 3-byte calls and a longer vector table, as
    // the atmega2560 does; the smaller ones are closest to the atmega328p.
    const QLatin1String like(chip.flash > 131072 ? "atmega2560" : "atmega328p");
    const TFirmwareBase* fallback = &kBases[0];
    for (const TFirmwareBase& base : kBases) {
        if (base.libraries != libraries || base.secondSample != secondSample
            || base.asteriskDefaults != asteriskDefaults)
            continue;
        if (chip.name == QLatin1String(base.mcu))
            return base;
        if (like == QLatin1String(base.mcu))
            fallback = &base;
    }
    return *fallback;
}

// The items a firmware linked with --gc-sections keeps: a level's items after its end (BACK,
// or a C name with "back_") and everything below them are linked from no shown node, so the
// linker drops their records and titles.
std::vector<bool> LinkedItems(const TMenuFacts& items)
{
    std::vector<bool> linked;
    std::vector<bool> levelEnded; // per depth, of the level now being read
    std::vector<bool> lastLinked; // per depth, whether the latest item there is linked
    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        const std::size_t depth = std::size_t(std::max(item.depth, 0));
        levelEnded.resize(depth + 1, false); // deeper levels are finished, a new one begins
        lastLinked.resize(depth + 1, true);
        const bool parentLinked = depth == 0 || lastLinked[depth - 1];
        const bool itemLinked = parentLinked && !levelEnded[depth];
        lastLinked[depth] = itemLinked;
        levelEnded[depth] = levelEnded[depth] || item.isLevelEnd;
        linked.push_back(itemLinked);
    }
    return linked;
}

// The deepest stack of the board firmware, in bytes below the top of RAM: the deepest stack of
// the main program (the engine, a property editor, the display refresh) plus the most that an
// interrupt (the encoder's pin changes and its 1 ms tick; the I2C and the LCD are polled)
// pushes on top of the stack it interrupts. Measured with tests/firmware/tst_stack_need, which runs
// the written projects of the second sample and of a menu with INT, BYTE and on/off properties in
// simavr with the board runner, watches the stack pointer after every instruction and walks into
// every submenu and every property editor; it fails when a measured figure exceeds the one
// kept here, so rerun it when the board files change. Chips with more than 128 KB of flash
// push 3-byte return addresses, as the atmega2560 does.
struct TBoardStack
{
    bool characterDisplay;
    bool longCalls;
    int bytes;
};

const TBoardStack kBoardStacks[] = {
    { false, false, 167 }, // atmega328p, OLED: the second sample's byte editor and 25 bytes of
                           // interrupt
    { false, true, 182 }, // atmega2560, OLED: 31 bytes of interrupt
    { true, false, 157 }, // atmega328p, LCD: the editors of a menu of one's own
    { true, true, 172 }, // atmega2560, LCD
};

// Flash the menu lines count adds to or takes from a board base.
int LinesCountFlash(TLibraries libraries, const QString& linesField)
{
    const QString field = linesField.trimmed();
    bool number = field.isEmpty(); // the generator makes an empty field 1
    const int lines = number ? 1 : field.toInt(&number);
    if (!number || libraries == TLibraries::Minimal)
        return 0;
    if (libraries == TLibraries::BoardLcd)
        return lines == 1 ? 0 : kSingleLineFlash;
    return lines == 1 ? -kSingleLineFlash : 0;
}

// Flash and RAM of the board files' input handling and editors on top of a board base.
std::pair<int, int> BoardExtras(
    const TChip& chip, TLibraries libraries, bool secondSample, int properties, int recordBytes)
{
    if (libraries == TLibraries::Minimal)
        return { 0, 0 };
    const bool large = chip.flash > 131072;
    int flash = (large ? kBoardInputFlash2560 : kBoardInputFlash328)
        + (secondSample ? kBoardInputSampleFlash : 0);
    int ram = kBoardInputRam;
    if (!secondSample && properties > 0) {
        flash += libraries == TLibraries::BoardLcd
            ? (large ? kEditorsFlashLcd2560 : kEditorsFlashLcd328)
            : (large ? kEditorsFlashOled2560 : kEditorsFlashOled328);
        ram += recordBytes + kEditorsRamBeyondRecord;
    }
    return { flash, ram };
}

QString Bytes(int n)
{
    return QString::number(n);
}

QString UseLine(const QString& name, const TMemoryUse& use)
{
    return QStringLiteral("%1 %2 / %3 bytes (%4%)")
        .arg(name, Bytes(use.used), Bytes(use.available))
        .arg(use.Percent());
}

} // namespace

TSizeEstimate EstimateSize(
    const std::vector<TItemValues>& items, const TDiagnosticsOptions& options)
{
    return EstimateSize(TMenuFacts(items), options);
}

TSizeEstimate EstimateSize(const TMenuFacts& items, const TDiagnosticsOptions& options)
{
    const bool secondSample = options.secondSampleMenu;
    TSizeEstimate estimate;
    estimate.chip = options.chip;
    estimate.secondSample = secondSample;
    estimate.propertyRecordBytes
        = options.useAsteriskDefaults ? kPropertyWithDefaultBytes : kPropertyBytes;

    int topLevel = 0;
    int largestChildCount = 0;
    bool backSeen = false;
    int nodes = 0;
    int switchCases = 0;
    int editorCases = 0; // switch cases that open a property's editor
    int titleBytes = int(options.generator.mainMenuName.size()) + 1;
    // The board files' Makefile drops what nothing refers to; other builds are taken to keep
    // everything.
    const bool gcSections = options.boardFiles;
    const std::vector<bool> linked
        = gcSections ? LinkedItems(items) : std::vector<bool>(std::size_t(items.Count()), true);
    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        if (item.propertyIndex >= 0)
            ++estimate.propertyCount;
        if (item.functionIndex >= 0) {
            ++switchCases;
            editorCases += item.propertyIndex >= 0 ? 1 : 0;
        }
        if (item.depth == 0)
            ++topLevel;
        largestChildCount = std::max(largestChildCount, item.childCount);
        if (!linked[std::size_t(i)])
            continue;
        ++nodes;
        // All BACK items share one string.
        if (!item.isBack || !backSeen)
            titleBytes += item.titleSize + 1;
        backSeen = backSeen || item.isBack;
    }
    const int firstNodePointer = nodes > 0 ? 2 : 0;
    estimate.nodeCount = nodes;
    estimate.nodeTableBytes = kNodeRecordBytes * nodes;
    estimate.titleBytes = titleBytes;
    estimate.levelListBytes = 2 * std::max(topLevel + 1, largestChildCount);
    const int propertyTable = estimate.propertyRecordBytes * estimate.propertyCount;

    TLibraries libraries = TLibraries::Minimal;
    if (options.boardFiles) {
        libraries = DisplayForLineHeight(options.generator.lineHeight).kind
                == TDisplayModel::TKind::Character
            ? TLibraries::BoardLcd
            : TLibraries::BoardOled;
    }
    const TFirmwareBase& base
        = BaseFor(options.chip, libraries, secondSample, options.useAsteriskDefaults);
    // Without PROGMEM the node table and the titles are initialised data: in flash and,
    // copied at start, in RAM as well.
    const int menuConstants = estimate.nodeTableBytes + titleBytes + firstNodePointer;
    const bool progmem = !options.generator.progmemText.isEmpty();
    const bool hostName = gcSections && !secondSample && estimate.propertyCount > 9;
    const auto [boardFlash, boardRam] = BoardExtras(options.chip, libraries, secondSample,
        estimate.propertyCount, estimate.propertyRecordBytes);
    int eepromCheck = 0;
    estimate.propertyFlashBytes = estimate.propertyRecordBytes;
    if (options.boardFiles) {
        eepromCheck = estimate.propertyCount > 0
            ? kEepromCheckFlash + 2 * (estimate.propertyCount + 1)
                + kBoardPropertyCodeFlash * estimate.propertyCount
            : kEepromCheckFlashWithoutProperties;
        estimate.propertyFlashBytes += 2 + kBoardPropertyCodeFlash;
    }
    const int unfoldedSwitch = gcSections && !secondSample && switchCases >= kSwitchFoldLimit
        ? kUnfoldedCaseFlash * editorCases - kFoldedCasesFlash
        : 0;
    estimate.flash = { base.flash + menuConstants + propertyTable + (hostName ? kHostNameFlash : 0)
            + LinesCountFlash(libraries, options.generator.menuLinesCount) + boardFlash
            + eepromCheck + unfoldedSwitch,
        options.chip.flash };
    estimate.ram = { base.ram + estimate.levelListBytes + kEngineCursorBytes + propertyTable
            + (progmem ? 0 : menuConstants) + (hostName ? kHostNameRam : 0) + boardRam,
        options.chip.ram };
    estimate.eeprom = { propertyTable, options.chip.eeprom };
    // Without the board files the display library is the user's own: the deeper of the two
    // board figures stands in for it.
    estimate.stackBytes = libraries == TLibraries::Minimal
        ? std::max(BoardStackBytes(options.chip, false), BoardStackBytes(options.chip, true))
        : BoardStackBytes(options.chip, libraries == TLibraries::BoardLcd);
    return estimate;
}

int BoardStackBytes(const TChip& chip, bool characterDisplay)
{
    const bool longCalls = chip.flash > 131072;
    for (const TBoardStack& stack : kBoardStacks) {
        if (stack.characterDisplay == characterDisplay && stack.longCalls == longCalls)
            return stack.bytes;
    }
    return 0;
}

void CheckSize(const TSizeEstimate& estimate, TFindings& findings)
{
    const QString chip = estimate.chip.name;
    if (!estimate.eeprom.Fits()) {
        findings << TFinding { TSeverity::Error, QStringLiteral("eeprom"), 0,
            QStringLiteral("The %1 properties need %2 bytes of EEPROM (%3 bytes each), but the "
                           "%4 has %5: the link fails with \"region 'eeprom' overflowed\".%6")
                .arg(estimate.propertyCount)
                .arg(estimate.eeprom.used)
                .arg(estimate.propertyRecordBytes)
                .arg(chip)
                .arg(estimate.eeprom.available)
                .arg(estimate.propertyRecordBytes == kPropertyWithDefaultBytes
                        ? QStringLiteral(" Without \"Use Asterisk Defaults\" a property takes "
                                         "%1 bytes.")
                              .arg(kPropertyBytes)
                        : QString()) };
    }
    if (!estimate.flash.Fits()) {
        findings << TFinding { TSeverity::Error, QStringLiteral("flash"), 0,
            QStringLiteral("The firmware needs about %1 bytes of flash, but the %2 has %3.")
                .arg(Bytes(estimate.flash.used), chip, Bytes(estimate.flash.available)) };
    }
    if (!estimate.ram.Fits()) {
        findings << TFinding { TSeverity::Error, QStringLiteral("ram"), 0,
            QStringLiteral("The firmware needs about %1 bytes of RAM before any stack, but the "
                           "%2 has %3.")
                .arg(Bytes(estimate.ram.used), chip, Bytes(estimate.ram.available)) };
    } else if (const int left = estimate.ram.available - estimate.ram.used;
               left < StackWarningBelow(estimate)) {
        const bool overrun = left < StackErrorBelow(estimate);
        findings << TFinding { overrun ? TSeverity::Error : TSeverity::Warning,
            QStringLiteral("stack"), 0,
            QStringLiteral("The firmware uses about %1 of the %2 bytes of RAM of the %3: %4 "
                           "bytes are left for the stack, which needs about %5 bytes and a "
                           "%6-byte margin for the callbacks.%7")
                .arg(Bytes(estimate.ram.used), Bytes(estimate.ram.available), chip)
                .arg(left)
                .arg(estimate.stackBytes)
                .arg(kStackMargin)
                .arg(overrun ? QStringLiteral(" The stack would run into the menu's data on "
                                              "the chip; PROGMEM, fewer properties or a chip "
                                              "with more RAM leave it room.")
                             : QString()) };
    }
}

QStringList SizeEstimateLines(const TSizeEstimate& estimate)
{
    return { UseLine(QStringLiteral("Flash "), estimate.flash),
        UseLine(QStringLiteral("RAM   "), estimate.ram),
        UseLine(QStringLiteral("EEPROM"), estimate.eeprom),
        QStringLiteral("Stack  %1 bytes needed and a %2-byte margin, %3 bytes left")
            .arg(estimate.stackBytes)
            .arg(kStackMargin)
            .arg(estimate.ram.available - estimate.ram.used) };
}

QString SizeEstimateSummary(const TSizeEstimate& estimate)
{
    return QStringLiteral("%1: flash %2%, RAM %3%, EEPROM %4%")
        .arg(estimate.chip.name)
        .arg(estimate.flash.Percent())
        .arg(estimate.ram.Percent())
        .arg(estimate.eeprom.Percent());
}
