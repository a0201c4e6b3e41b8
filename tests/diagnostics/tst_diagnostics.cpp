// Every finding with the smallest menu that shows it and a menu just under its limit that
// does not; the chip table and the parts of the size estimate.
#include "diagnostics/KeptFileChecks.h"
#include "diagnostics/MenuDiagnostics.h"
#include "diagnostics/SizePerItem.h"
#include "diagnostics/TDisplayModel.h"
#include "diagnostics/TMenuFacts.h"
#include "diagnostics/TSizeEstimate.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/Win1250.h"
#include "model/TItemAnalyser.h"
#include "model/TMenuModel.h"
#include "model/TreeItemValues.h"
#include "project/SampleMenus.h"
#include "project/TTemplateStore.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Options as a test names them: "lcd" or "oled" for the display, "noprogmem", "noasterisk",
// and "mcu=<part>".
TDiagnosticsOptions OptionsFor(const QString& words)
{
    // Starts from the default options, and each space-separated word overrides one field. A word
    // it does not know is ignored. The display comes from the line height: "lcd" sets "1" and
    // "oled" sets "8", which displayModel maps to a 16-column character display and a 128-pixel
    // graphic one.
    TDiagnosticsOptions options;
    // Empty pieces are skipped, so runs of blanks are harmless. Words are matched with exact case,
    // so "LCD" would be ignored.
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        // Prefixed words drop their prefix by its length before taking the value. For example,
        // "columns=20" gives mid(8) = "20" and then 20, and "mcu=atmega2560" passes "atmega2560"
        // to FindChip, whose result is not checked here.
        if (word == QLatin1String("lcd"))
            options.generator.lineHeight = QStringLiteral("1");
        else if (word == QLatin1String("oled"))
            options.generator.lineHeight = QStringLiteral("8");
        else if (word == QLatin1String("noprogmem"))
            options.generator.progmemText.clear();
        else if (word == QLatin1String("noasterisk"))
            options.useAsteriskDefaults = false;
        else if (word.startsWith(QLatin1String("mcu=")))
            FindChip(word.mid(4), &options.chip);
        else if (word.startsWith(QLatin1String("lines=")))
            options.generator.menuLinesCount = word.mid(6);
        else if (word.startsWith(QLatin1String("name=")))
            options.generator.mainMenuName = word.mid(5);
        else if (word.startsWith(QLatin1String("columns=")))
            options.displayColumns = word.mid(8).toInt();
    }
    // No display width is checked unless a case asks for one.
    if (!words.contains(QLatin1String("lcd")) && !words.contains(QLatin1String("oled")))
        options.generator.lineHeight = QStringLiteral("2");
    // When neither "lcd" nor "oled" appears in the words, the line height has been set to "2".
    // DisplayForLineHeight reads that as an unknown display of width 0, so no title or header
    // width is measured. The "no width without a known display" row relies on this.
    return options;
}

// Runs the typed lines through Visual check and then the listing and the item analyser, so the
// tests see the items after the check has changed them. For example, the check adds BACK at the
// end of a submenu and EXIT to the main menu, and the rows below count those added nodes.
std::vector<TItemValues> CheckedItems(const QStringList& menu)
{
    TMenuTree tree;
    // Lines are joined with CR LF as typed text. The check's returned text is dropped; only the
    // tree it fills is used.
    VisualCheck(menu.join(QStringLiteral("\r\n")), false, tree);
    return AnalyseMenuItems(BuildMenuListing(tree, true));
}

// count lines made from pattern, %1 being the running number.
QStringList Lines(int count, const QString& pattern)
{
    // Numbers run from 0. Lines(3, "F%1 [2]") gives "F0 [2]", "F1 [2]" and "F2 [2]", so in a
    // 129-line menu the last line reads "F128".
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << pattern.arg(i);
    return lines;
}

// Appends one line to a copy of the list, so rows can write Lines(...) + "SAVE [2]" without
// changing the list on the left.
QStringList operator+(const QStringList& a, const char* line)
{
    return QStringList(a) << QString::fromUtf8(line);
}

// Literals are decoded as UTF-8, so "CAFÉ" and "ŻÓŁTY" reach the check as those letters rather
// than as their bytes.
QStringList Menu(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

// Renders findings as "severity:line message [code]", one per text line. It is the failure text of
// the QVERIFY2 checks and the value oddNodeTexts compares. Message and code go through one
// multi-argument arg(), so a "%1" inside a message is not replaced again.
QString Describe(const TFindings& findings)
{
    QStringList lines;
    for (const TFinding& f : findings)
        lines << QStringLiteral("%1:%2 %3 [%4]")
                     .arg(SeverityName(f.severity))
                     .arg(f.line)
                     .arg(f.message, f.code);
    return lines.join(u'\n');
}

} // namespace

// QtTest runs each private slot as a test function. Each slot named X_data adds the rows, and
// QtTest calls X once for each row, where QFETCH reads that row's columns.
class TstDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void samplesAreClean_data();
    void samplesAreClean();
    void messagesNameTheItem();
    void sizeEstimateParts();
    void sizeSharesOfItemsAndTypes();
    void hundredCallbacksKeepTheirCalls();
    void sizeFindings();
    void stackThresholds_data();
    void stackThresholds();
    void stackNeedOfTheBoard_data();
    void stackNeedOfTheBoard();
    void chipTable();
    void displayModel_data();
    void displayModel();
    void findingsSorted();
    void longFindingListSorted();
    void oddNodeTexts_data();
    void oddNodeTexts();
    void titleWidthMessages_data();
    void titleWidthMessages();
    void percentSignsInMessages_data();
    void percentSignsInMessages();
    void keptPropertiesTable_data();
    void keptPropertiesTable();
    void keptCallbacks();
    void typedText_data();
    void typedText();
};

// Each row gives a menu, option words, a finding code, and the severity and listing line (1-based,
// 0 for the whole menu) expected for that code.
void TstDiagnostics::findings_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("line"); // -1: no finding of this code

    // Severities are stored as int so they fit a QTest column. findings() compares them as int
    // too.
    const int error = int(TSeverity::Error);
    const int warning = int(TSeverity::Warning);
    const int note = int(TSeverity::Note);

    // Callback ids: 128 items with a callback fit TNODE.function, the 129th does not.
    QTest::newRow("128 callbacks")
        << Lines(128, QStringLiteral("F%1 [2]")) << QString() << "function-id" << error << -1;
    // The 129th callback item, "F128", gets id 128, one past what an int8_t holds. The finding
    // sits on its own listing line, 129.
    QTest::newRow("129 callbacks")
        << Lines(129, QStringLiteral("F%1 [2]")) << QString() << "function-id" << error << 129;
    // The same 128/129 limit for property ids. "noasterisk" turns off useAsteriskDefaults.
    QTest::newRow("128 properties") << Lines(128, QStringLiteral("P%1 [1]")) << "noasterisk"
                                    << "property-id" << error << -1;
    QTest::newRow("129 properties") << Lines(129, QStringLiteral("P%1 [1]")) << "noasterisk"
                                    << "property-id" << error << 129;
    // The 129th callback is a function item after 128 properties: property ids still fit.
    QTest::newRow("property ids count properties only")
        << Lines(128, QStringLiteral("P%1 [1]")) + "SAVE [2]"
        << "noasterisk"
        << "property-id" << error << -1;

    // One level: EXIT is added, so 127 items make 128 nodes.
    QTest::newRow("128 nodes in the main menu")
        << Lines(127, QStringLiteral("I%1")) << QString() << "level-size" << error << -1;
    QTest::newRow("129 nodes in the main menu")
        << Lines(128, QStringLiteral("I%1")) << QString() << "level-size" << error << 129;
    QTest::newRow("129 nodes in a submenu") << QStringList { QStringLiteral("A") }
            + Lines(128, QStringLiteral("-I%1")).join(u'\n').split(u'\n')
                                            << QString() << "level-size" << error << 130;

    // node_id: 256 items in all fit, 257 do not.
    QTest::newRow("256 items") << QStringList { QStringLiteral("A") }
            + Lines(253, QStringLiteral("-I%1"))
                               << QString() << "node-id" << warning << -1;
    QTest::newRow("257 items") << QStringList { QStringLiteral("A") }
            + Lines(254, QStringLiteral("-I%1"))
                               << QString() << "node-id" << warning << 257;

    // EEPROM of the atmega328p: 1024 bytes, 9 bytes a property with defaults, 5 without.
    QTest::newRow("113 properties with defaults")
        << Lines(113, QStringLiteral("P%1 *BYTE [1]")) << QString() << "eeprom" << error << -1;
    // 113 × 9 = 1017 bytes fit in 1024, but 114 × 9 = 1026 do not. The EEPROM finding is about the
    // whole menu, so its line is 0.
    QTest::newRow("114 properties with defaults")
        << Lines(114, QStringLiteral("P%1 *BYTE [1]")) << QString() << "eeprom" << error << 0;
    // Without defaults a property takes 5 bytes: 114 × 5 = 570 bytes fit.
    QTest::newRow("114 properties without defaults")
        << Lines(114, QStringLiteral("P%1 *BYTE [1]")) << "noasterisk"
        << "eeprom" << error << -1;
    // The atmega2560 has 4096 bytes of EEPROM (see chipTable), so 1026 bytes fit.
    QTest::newRow("114 properties on the atmega2560")
        << Lines(114, QStringLiteral("P%1 *BYTE [1]")) << "mcu=atmega2560"
        << "eeprom" << error << -1;

    QTest::newRow("PROGMEM on") << Menu({ "A" }) << QString() << "progmem" << error << -1;
    QTest::newRow("PROGMEM off") << Menu({ "A" }) << "noprogmem"
                                 << "progmem" << error << 0;

    // 16-column LCD: mark, title from column 1, value right-aligned.
    QTest::newRow("LCD title of 15") << Menu({ "ABCDEFGHIJKLMNO" }) << "lcd"
                                     << "title-width" << warning << -1;
    // The mark takes column 0, so a 16-letter title needs 17 of the 16 columns. titleWidthMessages
    // checks that exact wording.
    QTest::newRow("LCD title of 16") << Menu({ "ABCDEFGHIJKLMNOP" }) << "lcd"
                                     << "title-width" << warning << 1;
    // 1 column for the mark plus 9 letters leaves 6 columns for the value, which is enough; one
    // more letter is flagged.
    QTest::newRow("LCD byte property of 9") << Menu({ "EXIT", "ABCDEFGHI *BYTE [1]" }) << "lcd"
                                            << "title-width" << warning << -1;
    QTest::newRow("LCD byte property of 10") << Menu({ "ABCDEFGHIJ *BYTE [1]" }) << "lcd"
                                             << "title-width" << warning << 1;
    // The LCD 4x20: the same with 20 columns.
    QTest::newRow("LCD 4x20 title of 19") << Menu({ "ABCDEFGHIJKLMNOPQRS" }) << "lcd columns=20"
                                          << "title-width" << warning << -1;
    // With columns=20 every limit moves up by 4: titles fit up to 19 letters and byte properties
    // up to 13.
    QTest::newRow("LCD 4x20 title of 20") << Menu({ "ABCDEFGHIJKLMNOPQRST" }) << "lcd columns=20"
                                          << "title-width" << warning << 1;
    QTest::newRow("LCD 4x20 byte property of 13")
        << Menu({ "EXIT", "ABCDEFGHIJKLM *BYTE [1]" }) << "lcd columns=20"
        << "title-width" << warning << -1;
    QTest::newRow("LCD 4x20 header of 21")
        << Menu({ "A" }) << "lcd columns=20 name=ABCDEFGHIJKLMNOPQRSTU"
        << "header-width" << warning << 0;
    QTest::newRow("LCD 4x20 header of 20")
        << Menu({ "A" }) << "lcd columns=20 name=ABCDEFGHIJKLMNOPQRST"
        << "header-width" << warning << -1;
    // 6-pixel characters from x 9; the last column of a character is its spacing.
    QTest::newRow("OLED title of 20") << Menu({ "ABCDEFGHIJKLMNOPQRST" }) << "oled"
                                      << "title-width" << warning << -1;
    // With 6-pixel characters from x 9, minus the last spacing column: 20 letters end at 9 + 120 −
    // 1 = 128, which fits, and 21 end at 134, over the 128 pixels.
    QTest::newRow("OLED title of 21") << Menu({ "ABCDEFGHIJKLMNOPQRSTU" }) << "oled"
                                      << "title-width" << warning << 1;
    // With a bool value beside it, a title fits up to 14 letters.
    QTest::newRow("OLED bool property of 14") << Menu({ "ABCDEFGHIJKLMN * [1]", "EXIT" }) << "oled"
                                              << "title-width" << warning << -1;
    QTest::newRow("OLED bool property of 15") << Menu({ "ABCDEFGHIJKLMNO * [1]" }) << "oled"
                                              << "title-width" << warning << 1;
    // An IP value leaves room for 9 title letters on the OLED.
    QTest::newRow("OLED IP property of 9") << Menu({ "ABCDEFGHI *IP [1]" }) << "oled"
                                           << "title-width" << warning << -1;
    QTest::newRow("OLED IP property of 10") << Menu({ "ABCDEFGHIJ *IP [1]" }) << "oled"
                                            << "title-width" << warning << 1;
    // On the LCD the IP value alone fills the line, so even the two-letter "IP" is flagged.
    QTest::newRow("LCD IP property") << Menu({ "IP *IP [1]" }) << "lcd"
                                     << "title-width" << warning << 1;
    // With no display word, the fallback line height of "2" means an unknown display, so even 26
    // letters give no width finding.
    QTest::newRow("no width without a known display")
        << Menu({ "ABCDEFGHIJKLMNOPQRSTUVWXYZ" }) << QString() << "title-width" << warning << -1;
    QTest::newRow("LCD main menu name of 16") << Menu({ "A" }) << "lcd name=ABCDEFGHIJKLMNOP"
                                              << "header-width" << warning << -1;
    QTest::newRow("LCD main menu name of 17") << Menu({ "A" }) << "lcd name=ABCDEFGHIJKLMNOPQ"
                                              << "header-width" << warning << 0;

    // A title whose C name would start with a digit is an error on its own line. A digit later in
    // the title is accepted.
    QTest::newRow("title beginning with a digit")
        << Menu({ "1 WIRE" }) << QString() << "c-name" << error << 1;
    QTest::newRow("digit later") << Menu({ "WIRE 1" }) << QString() << "c-name" << error << -1;
    QTest::newRow("colon in a title")
        << Menu({ "A", "TIME: NOW" }) << QString() << "c-name" << error << 2;
    QTest::newRow("letter outside A to Z")
        << Menu({ "CAFÉ" }) << QString() << "c-name" << error << 1;
    // Polish letters are folded before the C name is made, so ŻÓŁTY is not flagged the way É is.
    QTest::newRow("Polish letters are folded")
        << Menu({ "ŻÓŁTY" }) << QString() << "c-name" << error << -1;

    // The generator escapes both in its C strings: titles may hold them.
    QTest::newRow("double quote") << Menu({ "SAY \"HI\"" }) << QString() << "title-literal" << error
                                  << -1;
    QTest::newRow("backslash") << Menu({ "A", "B\\C" }) << QString() << "title-literal" << error
                               << -1;

    QTest::newRow("unknown property type")
        << Menu({ "X *FOO [1]" }) << QString() << "property-type" << error << 1;
    // The complete set of accepted type words: none, BYTE, INT, STR, IP and RGB.
    QTest::newRow("every known type")
        << Menu({ "A * [1]", "B *BYTE [1]", "C *INT [1]", "D *STR [1]", "E *IP [1]", "F *RGB [1]" })
        << QString() << "property-type" << error << -1;

    // "7" as item 3 gives str3_7 as its string, "STR3" as item 7 the node str3_7.
    QTest::newRow("node name meets a string name")
        << Menu({ "A", "B", "C", "7", "D", "E", "F", "STR3" }) << QString() << "name-clash" << error
        << 8;
    // Node names are the lower-cased title plus "_" and the item's index. Here STR3 is item 6, so
    // its node name is str3_6, which does not meet the str3_7 of the item "7".
    QTest::newRow("one item earlier") << Menu({ "A", "B", "C", "7", "D", "E", "STR3" }) << QString()
                                      << "name-clash" << error << -1;

    QTest::newRow("item after BACK")
        << Menu({ "A", "-BACK", "-X" }) << QString() << "hidden-item" << warning << 3;
    QTest::newRow("BACK last") << Menu({ "A", "-X", "-BACK" }) << QString() << "hidden-item"
                               << warning << -1;
    // "GO BACK" ends the level the same way BACK does.
    QTest::newRow("item after GO BACK")
        << Menu({ "A", "-GO BACK", "-X" }) << QString() << "hidden-item" << warning << 3;

    // A callback item is not accepted as the last item of the main menu. The finding is on that
    // item.
    QTest::newRow("callback on the last item of the main menu")
        << Menu({ "EXIT", "SAVE [2]" }) << QString() << "last-item" << error << 2;
    QTest::newRow("callback before EXIT")
        << Menu({ "SAVE [2]", "EXIT" }) << QString() << "last-item" << error << -1;
    // A FEEDBACK item with a callback ends its level, so the last-item rule applies to it even
    // with "-X" after it.
    QTest::newRow("FEEDBACK with a callback ends its level")
        << Menu({ "A", "-FEEDBACK [2]", "-X" }) << QString() << "last-item" << error << 2;
    // A plain FEEDBACK at the end of a level stands in for BACK, and only a note is given.
    QTest::newRow("FEEDBACK as a plain last item acts as BACK")
        << Menu({ "A", "-X", "-FEEDBACK" }) << QString() << "level-end" << note << 3;

    // EXIT before the other items is a warning on EXIT itself.
    QTest::newRow("EXIT in the middle")
        << Menu({ "EXIT", "A" }) << QString() << "exit-position" << warning << 1;
    QTest::newRow("EXIT last") << Menu({ "A", "EXIT" }) << QString() << "exit-position" << warning
                               << -1;

    // An item with a callback is not allowed to have children; the error is on the parent.
    QTest::newRow("callback with a submenu")
        << Menu({ "A [2]", "-X" }) << QString() << "callback-submenu" << error << 1;
    QTest::newRow("submenu without a callback")
        << Menu({ "A", "-X" }) << QString() << "callback-submenu" << error << -1;

    QTest::newRow("menu lines count not a number") << Menu({ "A" }) << "lines=4x"
                                                   << "display-field" << error << 0;
    QTest::newRow("menu lines count 0") << Menu({ "A" }) << "lines=0"
                                        << "display-field" << error << 0;
    QTest::newRow("menu lines count 255") << Menu({ "A" }) << "lines=255"
                                          << "display-field" << error << -1;

    // Flash of the 8 KB atmega88: the firmware takes about 5 KB, each item 13 bytes and its title.
    QTest::newRow("50 items on the atmega88")
        << Lines(50, QStringLiteral("ITEM WITH A LONG TITLE %1")) << "mcu=atmega88"
        << "flash" << error << -1;
    // 120 × about 38 bytes ≈ 4.6 KB on top of the firmware goes past 8192 bytes.
    QTest::newRow("120 items on the atmega88")
        << Lines(120, QStringLiteral("ITEM WITH A LONG TITLE %1")) << "mcu=atmega88"
        << "flash" << error << 0;
    // Without PROGMEM the node table is copied into RAM as well.
    QTest::newRow("RAM without PROGMEM") << Lines(120, QStringLiteral("ITEM %1")) << "noprogmem"
                                         << "ram" << error << 0;
    QTest::newRow("RAM with PROGMEM")
        << Lines(120, QStringLiteral("ITEM %1")) << QString() << "ram" << error << -1;
    // The stack needs about 165 bytes and a 64-byte margin: some 360 bytes left is close, some
    // 130 bytes is an overrun on the chip.
    QTest::newRow("little RAM left") << Lines(70, QStringLiteral("ITEM %1")) << "noprogmem"
                                     << "stack" << warning << 0;
    QTest::newRow("too little RAM left for the stack")
        << Lines(80, QStringLiteral("ITEM %1")) << "noprogmem"
        << "stack" << error << 0;
}

// Keeps only the findings of the row's code. Findings of other codes are allowed.
void TstDiagnostics::findings()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, options);
    QFETCH(QString, code);
    QFETCH(int, severity);
    QFETCH(int, line);

    // The full path from typed lines to findings: check, listing, analysis, then diagnosis.
    const TFindings findings = DiagnoseMenuItems(CheckedItems(menu), OptionsFor(options));
    TFindings ofCode;
    for (const TFinding& f : findings) {
        if (f.code == code)
            ofCode << f;
    }
    // A negative line means the code must not appear at all. The failure text lists what was
    // found.
    if (line < 0) {
        QVERIFY2(ofCode.isEmpty(), qPrintable(Describe(ofCode)));
        return;
    }
    // Exactly one finding of the code is expected: a second one fails the row even if the first is
    // on the right line. The failure text then prints every finding of the menu.
    QVERIFY2(ofCode.size() == 1, qPrintable(Describe(findings)));
    QCOMPARE(ofCode.front().line, line);
    QCOMPARE(int(ofCode.front().severity), severity);
    QVERIFY(!ofCode.front().message.isEmpty());
}

// The rows also run the first sample with no display word. Width is then not measured, but the
// atmega2560 limits are applied.
void TstDiagnostics::samplesAreClean_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("options");
    QTest::newRow("first sample, OLED") << FirstSampleMenuLines() << "oled";
    QTest::newRow("second sample, OLED") << SecondSampleMenuLines() << "oled";
    QTest::newRow("first sample, atmega2560") << FirstSampleMenuLines() << "mcu=atmega2560";
}

// The built-in samples are what a user starts from: not one finding.
void TstDiagnostics::samplesAreClean()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, options);
    const TFindings findings = DiagnoseMenuItems(CheckedItems(menu), OptionsFor(options));
    QVERIFY2(findings.isEmpty(), qPrintable(Describe(findings)));
}

// Messages quote the item they are about. Renaming the 129th callback lets the test find its title
// in the text, together with its id, 128.
void TstDiagnostics::messagesNameTheItem()
{
    QStringList menu = Lines(129, QStringLiteral("F%1 [2]"));
    menu[128] = QStringLiteral("LAST ONE [2]");
    const TFindings findings = DiagnoseMenuItems(CheckedItems(menu), OptionsFor(QString()));
    const auto it = std::find_if(findings.begin(), findings.end(),
        [](const TFinding& f) { return f.code == QLatin1String("function-id"); });
    QVERIFY(it != findings.end());
    QVERIFY2(it->message.contains(QStringLiteral("\"LAST ONE\"")), qPrintable(it->message));
    QVERIFY2(it->message.contains(QStringLiteral("128")), qPrintable(it->message));

    const TFindings hidden = DiagnoseMenuItems(
        CheckedItems(Menu({ "A", "-BACK", "-X", "-Y" })), OptionsFor(QString()));
    QCOMPARE(hidden.size(), 1);
    QVERIFY2(hidden.front().message.contains(QStringLiteral("\"X\" and 1 more")),
        qPrintable(hidden.front().message));
    QVERIFY2(hidden.front().message.contains(QStringLiteral("line 2")),
        qPrintable(hidden.front().message));
}

// The first sample taken apart: an item is its 13-byte node record and its share of the titles,
// in RAM as well without PROGMEM; a property of each type its record, and in flash with the
// board files its key and code; the rest makes up the totals.
void TstDiagnostics::sizeSharesOfItemsAndTypes()
{
    const std::vector<TItemValues> items = CheckedItems(FirstSampleMenuLines());
    // The shares must add up to the estimate both when the data stays in flash and when it is
    // copied into RAM.
    for (const bool progmem : { true, false }) {
        TDiagnosticsOptions options = OptionsFor(progmem ? QString() : QStringLiteral("noprogmem"));
        // boardFiles changes the counted code: with it, each property type adds its key and code
        // in flash.
        options.boardFiles = true;
        const TSizeEstimate estimate = EstimateSize(items, options);
        const TSizeShares shares = SizeShares(items, estimate, options);
        QCOMPARE(shares.item.count, 15);
        // Titles are shared out with rounding to the nearest byte. With the 124 title bytes
        // counted in sizeEstimateParts, (124 + 7) / 15 = 8, so each item is 13 + 8 = 21 bytes.
        QCOMPARE(shares.item.flash, 13 + (estimate.titleBytes + 7) / 15);
        // An item costs RAM only when PROGMEM is off, and then as much as it costs in flash.
        QCOMPARE(shares.item.ram, progmem ? 0 : shares.item.flash);
        int properties = 0;
        // Rebuilds the totals from the parts: per-item shares times the count, plus the rest, plus
        // each type below. They must match the estimate byte for byte.
        int flash = shares.item.count * shares.item.flash + shares.restFlash;
        int ram = shares.item.count * shares.item.ram + shares.restRam;
        for (const TSizeShare& type : shares.propertyTypes) {
            // A property type is 9 bytes of record in each memory. Flash adds 4 more for its key
            // and code.
            QCOMPARE(type.flash, 9 + 4);
            QCOMPARE(type.ram, 9);
            QCOMPARE(type.eeprom, 9);
            properties += type.count;
            flash += type.count * type.flash;
            ram += type.count * type.ram;
        }
        QCOMPARE(properties, 8);
        // The first sample's properties are all "[1]" without a type word, which is reported as
        // BOOL.
        QCOMPARE(shares.propertyTypes.size(), std::size_t(1)); // "[1]" without a type word
        QCOMPARE(shares.propertyTypes.front().name, QStringLiteral("BOOL"));
        QCOMPARE(flash, estimate.flash.used);
        QCOMPARE(ram, estimate.ram.used);
        // The rest holds the firmware itself, hence more than 5000 bytes of flash.
        QVERIFY(shares.restRam > 0 && shares.restFlash > 5000);
        const QStringList lines = SizeShareLines(shares);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.front().startsWith(QStringLiteral("Per item ")), qPrintable(lines.front()));
    }
}

// With the board files, a callback switch of 100 cases no longer folds its property cases into
// one test: each keeps its 14-byte call.
void TstDiagnostics::hundredCallbacksKeepTheirCalls()
{
    // Flash used by a menu of count byte properties on the LCD with the board files.
    const auto bytes = [](int count) {
        QStringList menu;
        for (int i = 1; i <= count; ++i)
            menu << QStringLiteral("VALUE %1 *BYTE [1]").arg(i);
        TDiagnosticsOptions options = OptionsFor(QStringLiteral("lcd"));
        options.boardFiles = true;
        return EstimateSize(CheckedItems(menu), options).flash.used;
    };
    // One more property: its node record, its title "VALUE n", its record, key and code.
    QCOMPARE(bytes(99) - bytes(98), 13 + 9 + 13);
    // The title "VALUE 100" takes 10 bytes. At 100 cases each of the 100 calls is kept at 14
    // bytes, less the 10 shown here.
    QCOMPARE(bytes(100) - bytes(99), 13 + 10 + 13 + 14 * 100 - 10);
    // After that step each further property adds only its own 14-byte call.
    QCOMPARE(bytes(101) - bytes(100), 13 + 10 + 13 + 14);
}

// The menu's share of the estimate, counted by hand for the first sample: 15 nodes, 13
// strings (three BACK items share one), 8 properties, 5 nodes in the largest level.
void TstDiagnostics::sizeEstimateParts()
{
    // Default options: PROGMEM on, defaults taken from asterisks, atmega328p, no board files.
    const std::vector<TItemValues> items = CheckedItems(FirstSampleMenuLines());
    TDiagnosticsOptions options = OptionsFor(QString());
    const TSizeEstimate with = EstimateSize(items, options);
    QCOMPARE(with.nodeTableBytes, 15 * 13);
    // The 13 title strings counted by hand; each count includes its terminator. Three BACK items
    // share one string, which is why 15 nodes give 13 strings.
    const int titles = 8 + 11 + 11 + 5 + 10 + 13 + 12 + 13 + 5 + 6 + 5 + 15 + 5;
    // "MENU" is 4 letters plus its terminator.
    QCOMPARE(with.titleBytes, titles + 5); // and "MENU"
    QCOMPARE(with.propertyCount, 8);
    QCOMPARE(with.propertyRecordBytes, 9);
    // 8 properties × 9 bytes = 72 of the 1024 bytes of EEPROM.
    QCOMPARE(with.eeprom.used, 72);
    QCOMPARE(with.eeprom.available, 1024);
    // Two bytes for each of the 5 nodes of the largest level.
    QCOMPARE(with.levelListBytes, 10);
    QCOMPARE(with.flash.available, 32768);
    QCOMPARE(with.ram.available, 2048);

    options.useAsteriskDefaults = false;
    const TSizeEstimate without = EstimateSize(items, options);
    // Without defaults each property takes 5 bytes: 8 × 5 = 40. RAM drops by the 8 × 4 bytes no
    // longer used.
    QCOMPARE(without.eeprom.used, 40);
    QVERIFY(without.ram.used == with.ram.used - 32);
    QVERIFY(without.flash.used < with.flash.used - 32); // the starter files' code as well

    // A longer title adds its bytes to flash and nothing to RAM.
    options.generator.mainMenuName = QStringLiteral("MENU1234");
    const TSizeEstimate longer = EstimateSize(items, options);
    // "MENU1234" is 4 letters longer than "MENU". That adds 4 bytes of flash and nothing in RAM
    // while PROGMEM is on.
    QCOMPARE(longer.flash.used, without.flash.used + 4);
    QCOMPARE(longer.ram.used, without.ram.used);

    options.generator.progmemText.clear();
    const TSizeEstimate inRam = EstimateSize(items, options);
    // With PROGMEM off, RAM also holds the 15 × 13 = 195 bytes of the node table, the 119 title
    // bytes and 11 bytes more. Flash stays the same.
    QCOMPARE(inRam.ram.used, longer.ram.used + 15 * 13 + titles + 9 + 2);
    QCOMPARE(inRam.flash.used, longer.flash.used);

    QCOMPARE(SizeEstimateLines(with).size(), 4);
    // 72 / 1024 is 7.03%, which shows as 7%.
    QVERIFY2(SizeEstimateLines(with).at(2).contains(QStringLiteral("72 / 1024 bytes (7%)")),
        qPrintable(SizeEstimateLines(with).at(2)));
    QVERIFY(SizeEstimateSummary(with).startsWith(QStringLiteral("atmega328p: flash ")));
}

// Builds an estimate by hand, so that only CheckSize is tested and not the counting.
void TstDiagnostics::sizeFindings()
{
    TSizeEstimate estimate;
    estimate.chip = DefaultChip();
    estimate.flash = { 100, 200 };
    estimate.stackBytes = 150;
    // Sets RAM so that the bytes left equal StackWarningBelow exactly. EEPROM is exactly full.
    // Being at a limit must give no finding.
    estimate.ram = { 2048 - StackWarningBelow(estimate), 2048 };
    estimate.eeprom = { 1024, 1024 };
    TFindings findings;
    CheckSize(estimate, findings);
    QVERIFY2(findings.isEmpty(), qPrintable(Describe(findings)));

    // One byte over in RAM and EEPROM, and one in flash, appended to the same (empty) list.
    estimate.ram.used += 1;
    estimate.eeprom.used += 1;
    estimate.flash.used = 201;
    CheckSize(estimate, findings);
    QStringList codes;
    for (const TFinding& f : findings)
        codes << f.code;
    // RAM overflow shows up as the stack finding, and the codes come out in this order.
    QCOMPARE(codes, QStringList({ "eeprom", "flash", "stack" }));
}

// The RAM left after the static data against the stack the firmware needs: an error below
// the need plus the margin, a warning below twice that, nothing from there on.
void TstDiagnostics::stackThresholds_data()
{
    QTest::addColumn<int>("stackBytes");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("severity"); // empty: no finding
    // For each stack need the error limit is the need plus kStackMargin, and the warning limit is
    // twice that. With a margin of 64, a 165-byte need gives 229 and 458.
    for (const int stack : { 165, 240 }) {
        const int error = stack + kStackMargin;
        const int warning = 2 * error;
        // The rows probe each side of both limits: one byte below is the worse severity, at the
        // limit it is the milder one.
        QTest::addRow("%d: none left", stack) << stack << 0 << "error";
        QTest::addRow("%d: 48 left", stack) << stack << 48 << "error";
        QTest::addRow("%d: one below the error", stack) << stack << error - 1 << "error";
        QTest::addRow("%d: at the error", stack) << stack << error << "warning";
        QTest::addRow("%d: one below the warning", stack) << stack << warning - 1 << "warning";
        QTest::addRow("%d: at the warning", stack) << stack << warning << "";
        QTest::addRow("%d: plenty", stack) << stack << 1500 << "";
    }
}

void TstDiagnostics::stackThresholds()
{
    QFETCH(int, stackBytes);
    QFETCH(int, left);
    QFETCH(QString, severity);
    TSizeEstimate estimate;
    estimate.chip = DefaultChip();
    estimate.flash = { 9000, estimate.chip.flash };
    estimate.eeprom = { 100, estimate.chip.eeprom };
    // Sets RAM so that exactly `left` bytes stay free. Flash and EEPROM are kept well inside the
    // chip, so only the stack can be reported.
    estimate.ram = { estimate.chip.ram - left, estimate.chip.ram };
    estimate.stackBytes = stackBytes;
    TFindings findings;
    CheckSize(estimate, findings);
    if (severity.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(Describe(findings)));
        return;
    }
    QCOMPARE(findings.size(), 1);
    const TFinding& f = findings.front();
    QCOMPARE(f.code, QStringLiteral("stack"));
    QCOMPARE(SeverityName(f.severity), severity);
    QVERIFY2(
        f.message.contains(QStringLiteral("%1 bytes are left").arg(left)), qPrintable(f.message));
    QVERIFY2(f.message.contains(QStringLiteral("needs about %1 bytes").arg(stackBytes)),
        qPrintable(f.message));
    // The fourth line of the estimate text states the stack need.
    QVERIFY2(SizeEstimateLines(estimate).at(3).contains(
                 QStringLiteral("%1 bytes needed").arg(stackBytes)),
        qPrintable(SizeEstimateLines(estimate).at(3)));
}

// The estimate takes the stack need of the board files for its chip and display; without the
// board files, the deeper of the two.
void TstDiagnostics::stackNeedOfTheBoard_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("boardFiles");
    QTest::addColumn<bool>("lcd");
    QTest::newRow("OLED, atmega328p") << "oled" << true << false;
    QTest::newRow("LCD, atmega328p") << "lcd" << true << true;
    QTest::newRow("OLED, atmega2560") << "oled mcu=atmega2560" << true << false;
    QTest::newRow("LCD, atmega2560") << "lcd mcu=atmega2560" << true << true;
    QTest::newRow("own libraries, OLED fields") << "oled" << false << false;
    QTest::newRow("own libraries, LCD fields") << "lcd" << false << true;
}

void TstDiagnostics::stackNeedOfTheBoard()
{
    QFETCH(QString, words);
    QFETCH(bool, boardFiles);
    QFETCH(bool, lcd);
    TDiagnosticsOptions options = OptionsFor(words);
    options.boardFiles = boardFiles;
    const TSizeEstimate estimate = EstimateSize(CheckedItems(SecondSampleMenuLines()), options);
    // The second argument is true for a character display.
    const int oled = BoardStackBytes(options.chip, false);
    const int character = BoardStackBytes(options.chip, true);
    QVERIFY(oled > 0 && character > 0);
    // With board files the need follows the display. Without them the larger of the two needs is
    // taken, since either display could be used.
    QCOMPARE(
        estimate.stackBytes, boardFiles ? (lcd ? character : oled) : std::max(oled, character));
}

void TstDiagnostics::chipTable()
{
    TChip chip;
    // Lookup ignores case; the stored name is lower case.
    QVERIFY(FindChip(QStringLiteral("ATmega2560"), &chip));
    QCOMPARE(chip.name, QStringLiteral("atmega2560"));
    QCOMPARE(chip.flash, 262144);
    QCOMPARE(chip.ram, 8192);
    QCOMPARE(chip.eeprom, 4096);
    QVERIFY(!FindChip(QStringLiteral("atmega9999"), &chip));
    QCOMPARE(DefaultChip().name, QStringLiteral("atmega328p"));
    QCOMPARE(KnownChipNames().front(), QStringLiteral("atmega328p"));
    // Each known chip has more flash than RAM, some EEPROM, and a name that occurs once in the
    // list.
    for (const TChip& known : KnownChips()) {
        QVERIFY(known.flash > known.ram);
        QVERIFY(known.eeprom > 0);
        QCOMPARE(KnownChipNames().count(known.name), 1);
    }
}

void TstDiagnostics::displayModel_data()
{
    QTest::addColumn<QString>("lineHeight");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::newRow("text rows") << "1" << int(TDisplayModel::TKind::Character) << 16;
    QTest::newRow("pixel rows") << "8" << int(TDisplayModel::TKind::Graphic) << 128;
    // Blanks around the number are ignored. Heights other than "1" and "2" shown here map to the
    // 128-pixel graphic display.
    QTest::newRow("blank around") << " 10 " << int(TDisplayModel::TKind::Graphic) << 128;
    QTest::newRow("two") << "2" << int(TDisplayModel::TKind::Unknown) << 0;
    QTest::newRow("no number") << "x" << int(TDisplayModel::TKind::Unknown) << 0;
}

void TstDiagnostics::displayModel()
{
    QFETCH(QString, lineHeight);
    QFETCH(int, kind);
    QFETCH(int, width);
    const TDisplayModel display = DisplayForLineHeight(lineHeight);
    QCOMPARE(int(display.kind), kind);
    QCOMPARE(display.width, width);
}

void TstDiagnostics::findingsSorted()
{
    // The fields are severity, code, line and message.
    TFindings findings = {
        { TSeverity::Warning, QStringLiteral("a"), 3, QStringLiteral("first of 3") },
        { TSeverity::Error, QStringLiteral("b"), 0, QStringLiteral("menu") },
        { TSeverity::Note, QStringLiteral("c"), 3, QStringLiteral("second of 3") },
        { TSeverity::Error, QStringLiteral("d"), 1, QStringLiteral("line 1") },
    };
    SortFindings(findings);
    QStringList order;
    for (const TFinding& f : findings)
        order << f.message;
    QCOMPARE(order, QStringList({ "menu", "line 1", "first of 3", "second of 3" }));
    QCOMPARE(CountFindings(findings, TSeverity::Error), 2);
    QVERIFY(HasErrors(findings));
    QCOMPARE(SeverityName(TSeverity::Note), QStringLiteral("note"));
}

// Many findings on few lines, in a shuffled order: sorted by line, those of one line in the
// order they came.
void TstDiagnostics::longFindingListSorted()
{
    // A fixed seed gives the same list on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    TFindings findings;
    for (int i = 0; i < 5000; ++i) {
        findings << TFinding { TSeverity::Warning, QStringLiteral("x"), random.bounded(300),
            QString::number(i) };
    }
    TFindings expected = findings;
    // stable_sort by line is the expected result: line order, with input order kept inside a line.
    std::stable_sort(expected.begin(), expected.end(),
        [](const TFinding& a, const TFinding& b) { return a.line < b.line; });
    SortFindings(findings);
    QCOMPARE(findings, expected);
    // Sorting a sorted list must leave it unchanged.
    SortFindings(findings);
    QCOMPARE(findings, expected);
}

void TstDiagnostics::oddNodeTexts_data()
{
    // "<level> <P|F|-> <text>" under the main menu node; "M <text>" is the main menu node.
    QTest::addColumn<QStringList>("nodes");
    // Whether ItemValuesFromTree accepts the tree (true) or gives up on it (false).
    QTest::addColumn<bool>("readsTree");

    // A property carries its number in parentheses after its type; a function item carries only
    // the number.
    QTest::newRow("plain") << QStringList { "1 - A", "2 P B *BYTE (0)", "1 F C (1)" } << true;
    QTest::newRow("tab") << QStringList { "1 - A\tB", "1 - C" } << false;
    QTest::newRow("line break") << QStringList { "1 - A\r\nB", "1 - C" } << false;
    QTest::newRow("leading dash") << QStringList { "1 - A", "2 - -B" } << false;
    QTest::newRow("leading blank") << QStringList { "1 -  A", "1 - B" } << false;
    QTest::newRow("trailing blank") << QStringList { "1 - A ", "1 - B" } << false;
    QTest::newRow("marker in a plain item") << QStringList { "1 - A [1] (0)", "1 - B" } << false;
    QTest::newRow("parentheses in a plain item") << QStringList { "1 - A (B)" } << false;
    QTest::newRow("property without its number") << QStringList { "1 P A *", "1 - B" } << false;
    QTest::newRow("number that is no number") << QStringList { "1 P A * (x)" } << false;
    QTest::newRow("two numbers") << QStringList { "1 F A (1) (2)" } << false;
    QTest::newRow("closing parenthesis first") << QStringList { "1 F A )1)" } << false;
    QTest::newRow("nothing before the number") << QStringList { "1 F (1)", "1 - B" } << false;
    // A level-0 node would be a second top-level node beside the main menu.
    QTest::newRow("second top-level node") << QStringList { "1 - A", "0 - B" } << false;
    QTest::newRow("line break in the main menu node")
        << QStringList { "M MENU\r\nX", "1 - A", "1 P B * (0)" } << false;
}

// Trees that Visual check never builds: where reading the tree stops, the listing takes over,
// and the findings stay those of the listing.
void TstDiagnostics::oddNodeTexts()
{
    QFETCH(QStringList, nodes);
    QFETCH(bool, readsTree);

    TMenuTree tree;
    // Starts from a fresh tree that has a main menu node, which is the parent of level-1 entries.
    ResetMenuTree(tree);
    std::vector<TMenuNode*> path { tree.MainMenuNode() };
    for (const QString& entry : nodes) {
        // "M <text>" clears the tree and starts again from a new top-level node with that text.
        if (entry.startsWith(u'M')) {
            tree.Clear();
            path = { tree.AddFirstTopLevel(entry.mid(2)) };
            continue;
        }
        const int level = entry.left(1).toInt();
        const MenuItemKind kind = entry.at(2) == u'P' ? MenuItemKind::Property
            : entry.at(2) == u'F'                     ? MenuItemKind::Function
                                                      : MenuItemKind::Plain;
        // Cutting the path to `level` entries leaves the parent at the back. For example, after "1
        // - A" the path is [main, A]; "2 P B" keeps both and hangs under A, while "1 - C" cuts
        // back to [main]. Level 0 empties the path and adds a parent-less node.
        path.resize(std::size_t(level));
        // The node text starts after the level, the kind letter and two blanks.
        path.push_back(tree.AddChild(level > 0 ? path.back() : nullptr, entry.mid(4), kind));
    }
    std::vector<TItemValues> treeItems;
    QCOMPARE(ItemValuesFromTree(tree, &treeItems), readsTree);
    for (const char* words : { "lcd", "oled noprogmem" }) {
        const TDiagnosticsOptions options = OptionsFor(QString::fromLatin1(words));
        const TFindings fromListing
            = DiagnoseMenuItems(AnalyseMenuItems(BuildMenuListing(tree, true)), options);
        // Whether or not the tree could be read, the findings from the model must be the same text
        // as those from the listing, on both displays.
        QCOMPARE(
            Describe(DiagnoseMenuItems(ReadMenuModel(tree).items, options)), Describe(fromListing));
    }
}

void TstDiagnostics::titleWidthMessages_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("message");

    // 17 letters plus the mark column need 18 of the 16 columns, so the title must lose 2
    // characters.
    QTest::newRow("LCD title") << "A VERY LONG TITLE"
                               << "lcd"
                               << "\"A VERY LONG TITLE\" needs 18 of the 16 columns of the "
                                  "16-column character display: shorten it by 2 characters.";
    // One over gives the singular "1 character".
    QTest::newRow("LCD title one over")
        << "ABCDEFGHIJKLMNOP"
        << "lcd"
        << "\"ABCDEFGHIJKLMNOP\" needs 17 of the 16 columns of the 16-column character display: "
           "shorten it by 1 character.";
    // The typed title is lower case and comes out upper-cased, Polish letters included. It needs
    // 134 of the 128 pixels, and one 6-pixel character covers the 6 over.
    QTest::newRow("OLED property") << "pozycja łączy 1 *BYTE [1]"
                                   << "oled"
                                   << "\"POZYCJA ŁĄCZY 1\" needs 134 of the 128 pixels of the "
                                      "128-pixel wide OLED with its value beside it: shorten it "
                                      "by 1 character.";
    // The type word is accepted in lower case.
    QTest::newRow("LCD IP value") << "NET *ip [1]"
                                  << "lcd"
                                  << "The value of \"NET\" (IP) alone fills the line of the "
                                     "16-column character display: the title cannot be shown "
                                     "beside it.";
    // A title is quoted as it is, whatever it holds (it once went through QString::arg).
    QTest::newRow("percent signs in the title")
        << "%1 AND %2 AND %8 AND %10"
        << "lcd"
        << "\"%1 AND %2 AND %8 AND %10\" needs 25 of the 16 columns of the 16-column character "
           "display: shorten it by 9 characters.";
}

// Both paths must give exactly one title-width message, and the same one.
void TstDiagnostics::titleWidthMessages()
{
    QFETCH(QString, menu);
    QFETCH(QString, options);
    QFETCH(QString, message);
    TMenuTree tree;
    VisualCheck(menu, false, tree);
    for (const TFindings& findings :
        { DiagnoseMenuItems(ReadMenuModel(tree).items, OptionsFor(options)),
            DiagnoseMenuItems(
                AnalyseMenuItems(BuildMenuListing(tree, true)), OptionsFor(options)) }) {
        QStringList messages;
        for (const TFinding& f : findings) {
            if (f.code == QLatin1String("title-width"))
                messages << f.message;
        }
        QCOMPARE(messages, QStringList { message });
    }
}

// Titles and typed lines are quoted as they are, whatever they hold: "%1" in one is text, not a
// place for the number that follows it in the message.
void TstDiagnostics::percentSignsInMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // Typed lines are joined with CR LF, as in the editor.
    const auto text = [](const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); };

    // The 19-character name is quoted with its percent signs as typed.
    QTest::newRow("header-width") << "A"
                                  << "lcd name=%2-MENU-%1-TOO-LONG"
                                  << "header-width"
                                  << "The main menu name \"%2-MENU-%1-TOO-LONG\" needs 19 of the "
                                     "16 columns of the 16-column character display.";

    // "%1 A" has 129 children. With the added BACK the submenu shows 130 items.
    QStringList submenu
        = QStringList { QStringLiteral("%1 A") } + Lines(129, QStringLiteral("-I%1"));
    // Index 129 is the last child (index 0 is the parent). It is the 129th node of the level, the
    // first one the int8_t cursor does not reach, so the message names it.
    submenu[129] = QStringLiteral("-%2 LAST");
    QTest::newRow("level-size")
        << text(submenu) << QString() << "level-size"
        << "the submenu \"%1 A\" shows 130 items, but the engine's int8_t cursor reaches only "
           "128: from \"%2 LAST\" on, a click reads outside nodes_list. Move items into submenus.";

    QTest::newRow("hidden-item")
        << text(Menu({ "A", "-BACK", "-%1 X", "-%2 Y" })) << QString() << "hidden-item"
        << "\"%1 X\" and 1 more items after it are never shown: \"BACK\" ends the level before "
           "them (line 2). Move the items above it.";

    // 257 typed items plus EXIT make 258. The last typed item has id 256, which a uint8_t holds as
    // 0, so from there ids repeat.
    QStringList nodes = Lines(257, QStringLiteral("I%1"));
    nodes[256] = QStringLiteral("%1 NODE");
    QTest::newRow("node-id") << text(nodes) << QString() << "node-id"
                             << "The menu has 258 items, but TNODE.node_id is uint8_t: from "
                                "\"%1 NODE\" on the ids repeat those of the first items (the "
                                "engine does not read them; code that tells nodes apart by "
                                "node_id does).";

    // The last of 129 callbacks gets id 128. Nothing comes after it, hence "the 0 items after it".
    QStringList functions = Lines(129, QStringLiteral("F%1 [2]"));
    functions[128] = QStringLiteral("%2 LAST [2]");
    QTest::newRow("function-id")
        << text(functions) << QString() << "function-id"
        << "\"%2 LAST\" gets callback id 128, but TNODE.function is int8_t (ids 0 to 127): its "
           "callback and those of the 0 items after it never run, or run with another item's "
           "id. The menu has 129 [1] and [2] items.";

    QStringList properties = Lines(129, QStringLiteral("P%1 [1]"));
    properties[128] = QStringLiteral("%1 LAST [1]");
    QTest::newRow("property-id")
        << text(properties) << "noasterisk"
        << "property-id"
        << "\"%1 LAST\" gets property id 128, but TNODE.property is int8_t (ids 0 to 127): its "
           "value and those of the 0 properties after it are never shown. The menu has 129 "
           "properties.";

    // "%2 1" as item 0 has the string name str0__2_1, the node name of "STR0 %2" as item 1.
    QTest::newRow("name-clash") << text(Menu({ "%2 1", "STR0 %2" })) << QString() << "name-clash"
                                << "\"STR0 %2\" and \"%2 1\" (line 1) both give the C name "
                                   "str0__2_1: menu_items.c will not compile. Change one of the "
                                   "titles.";

    // Six dashes mean 7 levels; only 0 to 5 dashes are allowed.
    const QStringList deep = Menu({ "a", "-b", "--c", "---d", "----e", "-----f", "------%1 g" });
    QTest::newRow("depth") << text(deep) << QString() << "depth"
                           << "\"------%1 g\" is 7 levels deep, but a menu has at most 6 levels "
                              "(0 to 5 dashes): Visual check drops the line.";

    QTest::newRow("nesting without a parent")
        << text(Menu({ "-%1 x", "y" })) << QString() << "nesting"
        << "\"-%1 x\" has 1 dash but no item above it is 0 levels deep: Visual check moves it "
           "to the main menu.";

    QTest::newRow("nesting too deep")
        << text(Menu({ "a", "-b", "c", "--%2 d" })) << QString() << "nesting"
        << "\"--%2 d\" is 2 levels deeper than the item above it: Visual check makes it a "
           "child of line 2.";
}

void TstDiagnostics::percentSignsInMessages()
{
    QFETCH(QString, typed);
    QFETCH(QString, options);
    QFETCH(QString, code);
    QFETCH(QString, message);
    TMenuTree tree;
    // The check's text is kept so that findings on listing lines can be placed on the typed lines.
    const TVisualCheckResult check = VisualCheck(typed, false, tree);
    const TDiagnosticsOptions diagnosticsOptions = OptionsFor(options);
    for (const TFindings& findings :
        { DiagnoseMenuItems(ReadMenuModel(tree).items, diagnosticsOptions),
            DiagnoseMenuItems(
                AnalyseMenuItems(BuildMenuListing(tree, true)), diagnosticsOptions) }) {
        QStringList messages;
        // Maps each finding to its typed line and typed text before the message is compared.
        for (const TFinding& f : FindingsForTypedText(findings, typed, check.text)) {
            if (f.code == code)
                messages << f.message;
        }
        QCOMPARE(messages, QStringList { message });
    }
}

namespace {

TGeneratorResult Generated(const QStringList& menu)
{
    TMenuTree tree;
    VisualCheck(menu.join(QStringLiteral("\r\n")), false, tree);
    // Generates the sources with default options from the listing of the checked menu.
    return GenerateMenuSources(BuildMenuListing(tree, true), TGeneratorOptions());
}

QString StoredText(const char* item)
{
    QByteArray bytes;
    QString error;
    // qFatal stops the whole test run if the stored template cannot be found.
    if (!TTemplateStore::Find(QString::fromLatin1(item), &bytes, &error))
        qFatal("%s", qPrintable(error));
    // Stored templates are Windows-1250 bytes.
    return DecodeWin1250(bytes);
}

} // namespace

void TstDiagnostics::keptPropertiesTable_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("messages"); // a piece of each finding's message, in order
    QTest::addColumn<int>("line"); // of the first finding

    // Kept and wanted tables come from the generator itself, so only their contents differ: three
    // entries, two entries, or two in the other order.
    const QString three = DecodeWin1250(
        Generated(Menu({ "A", "-W *INT [1]", "-X *BYTE [1]", "-Y * [1]" })).properties);
    const QString two
        = DecodeWin1250(Generated(Menu({ "A", "-X *BYTE [1]", "-Y * [1]" })).properties);
    const QString swapped
        = DecodeWin1250(Generated(Menu({ "A", "-Y * [1]", "-X *BYTE [1]" })).properties);
    // Identical tables give no finding, so the line value is never checked.
    QTest::newRow("same table") << three << three << QStringList() << 0;
    QTest::newRow("one inserted") << two << three
                                  << QStringList { "has 2 entries, but the menu has 3",
                                         "Entry 0 of the kept table is _byte" }
                                  << 18;
    QTest::newRow("one removed") << three << two
                                 << QStringList { "has 3 entries, but the menu has 2",
                                        "Entry 0 of the kept table is _int" }
                                 << 18;
    QTest::newRow("order changed") << swapped << two
                                   << QStringList { "Entry 0 of the kept table is _bool, but the "
                                                    "menu's property 0, X, is _byte" }
                                   << 18;
    // The second sample's own table, read through its VALUE macro, has the sample's 20
    // entries; it was typed by hand and makes REG ADR an int (the writer always replaces it).
    QTest::newRow("stored sample table")
        << StoredText("vq_properties.c.txt")
        << DecodeWin1250(Generated(SecondSampleMenuLines()).properties)
        << QStringList { "Entry 5 of the kept table is _int, but the menu's property 5, REG ADR, "
                         "is _byte" }
        << -1;
    // A file without the table gives a single finding about the whole file.
    QTest::newRow("user's table without the array")
        << QStringLiteral("int x;\r\n") << two << QStringList { "no menu_property_P table" } << 0;
    // A commented-out entry is not an entry.
    QString commented = two;
    // Only the bool entry is commented out, so one entry is left to count.
    commented.replace(QStringLiteral("\t{ .type = _bool"), QStringLiteral("//\t{ .type = _bool"));
    QTest::newRow("entry commented out")
        << commented << two << QStringList { "has 1 entries, but the menu has 2" } << 18;
}

void TstDiagnostics::keptPropertiesTable()
{
    QFETCH(QString, kept);
    QFETCH(QString, wanted);
    QFETCH(QStringList, messages);
    QFETCH(int, line);
    const TFindings findings
        = CheckKeptPropertiesSource(QStringLiteral("dir/vq_properties.c"), kept, wanted);
    // One finding is expected for each expected piece, in the same order, all naming the kept file
    // and the kept-properties code.
    QCOMPARE(findings.size(), messages.size());
    for (int i = 0; i < findings.size(); ++i) {
        QVERIFY2(
            findings.at(i).message.contains(messages.at(i)), qPrintable(findings.at(i).message));
        QCOMPARE(findings.at(i).file, QStringLiteral("dir/vq_properties.c"));
        QCOMPARE(findings.at(i).code, QStringLiteral("kept-properties"));
    }
    // A negative line skips the line check.
    if (!findings.isEmpty() && line >= 0)
        QCOMPARE(findings.front().line, line);
}

void TstDiagnostics::keptCallbacks()
{
    const QString stored = StoredText("vq_menu_exe.c.txt");
    const QStringList sample2
        = CallbackIdNames(DecodeWin1250(Generated(SecondSampleMenuLines()).header));
    // The second sample has 30 callback ids, and the stored file has a case label for each of
    // them, so it gives no findings.
    QCOMPARE(sample2.size(), 30);
    QCOMPARE(sample2.front(), QStringLiteral("id_pin_nr_0_FP"));
    QVERIFY(CheckKeptCallbackSource(QStringLiteral("exe.c"), stored, sample2).isEmpty());

    // The first sample has other ids: every label of the stored file is reported at its line.
    const QStringList sample1
        = CallbackIdNames(DecodeWin1250(Generated(FirstSampleMenuLines()).header));
    // Against the first sample's ids, each of the 30 stored labels is an error. One warning lists
    // the 8 ids of the menu that have no label.
    const TFindings other = CheckKeptCallbackSource(QStringLiteral("exe.c"), stored, sample1);
    QCOMPARE(CountFindings(other, TSeverity::Error), 30);
    QCOMPARE(CountFindings(other, TSeverity::Warning), 1);
    const QStringList lines = stored.split(QStringLiteral("\r\n"));
    // Finding lines are 1-based, so subtracting 1 indexes the split text.
    QVERIFY(lines.value(other.front().line - 1).contains(QStringLiteral("id_pin_nr_0_FP:")));
    QVERIFY2(other.last().message.startsWith(
                 QStringLiteral("8 callback ids of the menu have no case label")),
        qPrintable(other.last().message));

    // A matching switch with one label dropped and a commented-out stale label.
    QString own = QStringLiteral("void execute_node(void) {\r\n")
        + DecodeWin1250(Generated(FirstSampleMenuLines()).switchList)
        + QStringLiteral("// case id_old_3_F: break;\r\n}\r\n");
    // Drops the case of one id, which must then be the only finding, a warning naming that id. The
    // commented-out label is not reported.
    own.remove(QStringLiteral("\tcase /* func 07 */ id_brama_domyslna_7_FP:  break;\r\n"));
    const TFindings missing = CheckKeptCallbackSource(QStringLiteral("exe.c"), own, sample1);
    QCOMPARE(missing.size(), 1);
    QCOMPARE(missing.front().severity, TSeverity::Warning);
    QVERIFY2(missing.front().message.contains(QStringLiteral("id_brama_domyslna_7_FP")),
        qPrintable(missing.front().message));
}

void TstDiagnostics::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected"); // "code line" of every finding, in order

    // "1 WIRE" is listing line 4 (after the BACK that Visual check adds), typed line 5.
    QTest::newRow("item findings move to their typed line")
        << QStringLiteral("\r\n\r\na\r\n-b\r\n1 wire (remark)\r\n") << QStringList { "c-name 5" };
    QTest::newRow("six dashes are dropped")
        << QStringLiteral("a\r\n-b\r\n--c\r\n---d\r\n----e\r\n-----f\r\n------g\r\n")
        << QStringList { "depth 7" };
    QTest::newRow("five dashes are kept")
        << QStringLiteral("a\r\n-b\r\n--c\r\n---d\r\n----e\r\n-----f\r\n") << QStringList();
    // X ends up after the EXIT that Visual check adds: the items are followed by title, so the
    // EXIT's finding points at no typed line (no typed line 2, "y", which has nothing wrong).
    QTest::newRow("no item to nest under")
        << QStringLiteral("-x\r\ny\r\n") << QStringList { "exit-position 0", "nesting 1" };
    QTest::newRow("two levels deeper")
        << QStringLiteral("a\r\n-b\r\nc\r\n--d\r\n") << QStringList { "nesting 4" };
    QTest::newRow("one level deeper")
        << QStringLiteral("a\r\n-b\r\n--c\r\nd\r\n-e\r\n") << QStringList();
    // Typed lines match the upper-cased listing whatever their case and their remarks.
    QTest::newRow("lower-case Polish letters")
        << QStringLiteral("zegar\r\n-łączy 1\r\n1 wire\r\n") << QStringList { "c-name 3" };
    QTest::newRow("marker and remark on the typed line")
        << QStringLiteral("x *foo [1] (remark)\r\nb\r\n") << QStringList { "property-type 1" };
    QTest::newRow("blank and remark-only lines")
        << QStringLiteral("\r\n(remark only)\r\n | bar\r\na\r\n-1b\r\n")
        << QStringList { "c-name 5" };
}

void TstDiagnostics::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(typed, false, tree);
    // Default options, so the display is unknown and no width findings come up.
    const TFindings findings = FindingsForTypedText(
        DiagnoseMenuItems(ReadMenuModel(tree).items, OptionsFor(QString())), typed, check.text);
    QStringList got;
    for (const TFinding& f : findings)
        got << f.code + u' ' + QString::number(f.line);
    QCOMPARE(got, expected);
}

// Runs the tests with a QCoreApplication, with no windows.
QTEST_GUILESS_MAIN(TstDiagnostics)
#include "tst_diagnostics.moc"
