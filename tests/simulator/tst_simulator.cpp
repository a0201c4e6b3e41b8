// The simulator core: the run-time tables against the generated ones, the key script, and
// the stored firmware driven through real inputs on the host display models.
#include "SimTestSupport.h"

#include "project/DisplayPresets.h"

#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "model/TMenuModel.h"
#include "project/SampleMenus.h"
#include "simulator/SimFrameImage.h"
#include "simulator/SimKeys.h"
#include "simulator/TSimPicture.h"
#include "simulator/TSimulator.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

extern "C" {
#include "../../templates/board/VA_RIZU/va_rizu_base.h"
}

namespace {

const QString kSmallMenu
    = QStringLiteral("ONE\n-A * [1]\n-B *BYTE [1]\nTWO\n-C\n--D *INT [1]\nTHREE [2]\n");

TSimSetup Lcd(TSimDisplay display = TSimDisplay::Lcd2x16, bool asterisk = true)
{
    return { display, asterisk };
}

// Sends a key script, failing the test on an error; gives the frame after the last key.
TSimFrame Play(TSimulator& simulator, const QString& script)
{
    QList<TSimKey> keys;
    QString error;
    if (!ParseKeyScript(script, &keys, &error))
        qFatal("bad script %s", qPrintable(script));
    for (TSimKey key : keys) {
        if (!simulator.Send(key, &error))
            qFatal("Send: %s", qPrintable(error));
    }
    return simulator.Frame();
}

QList<TSimFrame> PlayFrames(TSimulator& simulator, const QList<TSimKey>& keys)
{
    QList<TSimFrame> frames { simulator.Frame() };
    QString error;
    for (TSimKey key : keys) {
        if (!simulator.Send(key, &error)) {
            qWarning("Send: %s", qPrintable(error));
            return {};
        }
        frames << simulator.Frame();
    }
    return frames;
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void tablesMatchGeneratedSource_data();
    void tablesMatchGeneratedSource();
    void buildRejects_data();
    void buildRejects();
    void polishCapitalsAreCapitals_data();
    void polishCapitalsAreCapitals();
    void levelLongerThanTheCursorIsRefused_data();
    void levelLongerThanTheCursorIsRefused();
    void keyScript_data();
    void keyScript();
    void secondSampleOnLcd_data();
    void secondSampleOnLcd();
    void eepromStartsErasedAndSurvivesRestart();
    void restartBehavesLikeAFreshChip();
    void newFirmwareKeepsSavedValues();
    void anotherSimulatorStopsTheFirst();
    void scrollingWindowOnFourRows();
    void longTitlesClippedAtTheLastColumn_data();
    void longTitlesClippedAtTheLastColumn();
    void plainMenuPropertyPressEdits();
    void asteriskOption();
    void oledFrameShowsHeaderBarAndCursor();
    void frameTextAndImage();
    void pngHoldsTheImage_data();
    void pngHoldsTheImage();
    void boardWalksMatchTheChip_data();
    void boardWalksMatchTheChip();
};

void TestSimulator::tablesMatchGeneratedSource_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("first sample") << FirstSampleMenuText();
    QTest::newRow("second sample") << SecondSampleMenuText();
    QTest::newRow("back inside a level")
        << QStringLiteral("A\n-X\n-BACK\n-Y\nB\n-Z\n--DEEP *IP\n-FEEDBACK [2]\nEXIT\n");
    QTest::newRow("deep") << QStringLiteral("A\n-B\n--C\n---D\n----E *\n-----F [2]\nG\n");
}

void TestSimulator::tablesMatchGeneratedSource()
{
    QFETCH(QString, menu);
    TMenuTree tree;
    VisualCheck(menu, false, tree);
    const TMenuModel model = ReadMenuModel(tree);
    const TGeneratorResult generated = GenerateMenuSources(model, TGeneratorOptions());
    TSimMenu sim;
    QString error;
    QVERIFY2(BuildSimMenu(model, TGeneratorOptions(), false, &sim, &error), qPrintable(error));

    // The node constants of the generated source in order, each with its eight field values,
    // and the title of every string.
    const QStringList source = GeneratedLines(generated.source);
    static const QRegularExpression nodeLine(QStringLiteral("^const TNODE (\\w+) PROGMEM = \\{$"));
    static const QRegularExpression stringLine(
        QStringLiteral("const char (\\w+)\\[\\] PROGMEM = \"(.*)\";"));
    QStringList names;
    QList<QStringList> records;
    QHash<QString, QString> titles;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (const auto m = stringLine.match(source[i]); m.hasMatch())
            titles.insert(m.captured(1), m.captured(2));
        const auto m = nodeLine.match(source[i]);
        if (!m.hasMatch())
            continue;
        names << m.captured(1);
        QStringList fields;
        for (qsizetype f = 1; f <= 8; ++f)
            fields << source.value(i + f).section(u',', 0, 0).trimmed();
        records << fields;
    }

    QCOMPARE(qsizetype(sim.nodes.size()), records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringList& values = records[i];
        const TSimNode& node = sim.nodes[std::size_t(i)];
        QCOMPARE(QString::fromLatin1(node.title), titles.value(values.at(1)));
        QCOMPARE(int(node.function), values.at(2).toInt());
        QCOMPARE(int(node.property), values.at(3).toInt());
        for (int link = 0; link < 4; ++link) {
            const QString target = values.at(4 + link);
            const int expected
                = target == QLatin1String("NULL") ? -1 : int(names.indexOf(target.mid(1)));
            QCOMPARE(node.links[link], expected);
        }
    }
}

void TestSimulator::buildRejects_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QStringLiteral("1") << QStringLiteral("MENU items");
    QTest::newRow("lines not a number") << QStringLiteral("A |0\r\n") << QStringLiteral("six")
                                        << QStringLiteral("Menu lines count");
    QTest::newRow("unknown type") << QStringLiteral("A *FOO [1] (0) |0\r\n") << QStringLiteral("1")
                                  << QStringLiteral("FOO");
    QString wide;
    for (int i = 0; i < 256; ++i)
        wide += QStringLiteral("I%1 |0\r\n").arg(i);
    QTest::newRow("256 in a level") << wide << QStringLiteral("1") << QStringLiteral("128");
    QString props;
    for (int i = 0; i < 129; ++i)
        props += QStringLiteral("P%1 * [1] (%1) |0\r\n").arg(i);
    QTest::newRow("129 properties") << props << QStringLiteral("1") << QStringLiteral("128");
}

void TestSimulator::buildRejects()
{
    QFETCH(QString, listing);
    QFETCH(QString, lines);
    QFETCH(QString, expected);
    TGeneratorOptions options;
    options.menuLinesCount = lines;
    TSimMenu menu;
    QString error;
    QVERIFY(!BuildSimMenu(MenuModelOfListing(listing), options, false, &menu, &error));
    QVERIFY2(error.contains(expected), qPrintable(error));
}

namespace {

// A submenu "SUB" of the given items (the parser adds its BACK) beside the main menu's EXIT.
QString SubmenuOf(const QStringList& items)
{
    return QStringLiteral("SUB\n-") + items.join(QStringLiteral("\n-")) + u'\n';
}

QStringList Numbered(const QString& prefix, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << prefix + QString::number(i);
    return items;
}

} // namespace

namespace {

// A character of the board library's 6x8 font as it draws: 8 rows of 5 columns, '#' lit.
QStringList Glyph(uchar code)
{
    rz_cls();
    rz_set_font(rz_font_6x8);
    rz_putc(0, 0, char(code), RZ_WHITE);
    QStringList rows;
    for (int y = 0; y < 8; ++y) {
        QString row;
        for (int x = 0; x < 5; ++x)
            row += rz_get_pixel(x, y) ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

// Every lit pixel of the letter's rows 0 to 6, moved right by shift, is lit in the glyph (a
// pixel moved out of the cell aside).
bool HoldsLetter(const QStringList& glyph, const QStringList& letter, int shift)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (letter.at(y).at(x) != u'#')
                continue;
            if (x + shift < 5 && glyph.at(y).at(x + shift) != u'#')
                return false;
        }
    }
    return true;
}

// The glyph's rows 1 to 6 are the letter's rows 0 to 6 less one: the letter one row shorter,
// under a mark in row 0.
bool IsLetterUnderMark(const QStringList& glyph, const QStringList& letter)
{
    for (int dropped = 0; dropped < 7; ++dropped) {
        QStringList shorter = letter.mid(0, 7);
        shorter.removeAt(dropped);
        if (glyph.mid(1, 6) == shorter)
            return true;
    }
    return false;
}

} // namespace

void TestSimulator::polishCapitalsAreCapitals_data()
{
    // Windows-1250 codes of a Polish capital and its small letter, the plain letter they are
    // built on, and where the capital's mark sits: below or across the letter (the base
    // capital stays whole; a stroke may move the stem a column right) or above it (the base
    // capital loses a row to make room).
    QTest::addColumn<uchar>("capital");
    QTest::addColumn<uchar>("small");
    QTest::addColumn<char>("base");
    QTest::addColumn<bool>("markAbove");
    QTest::newRow("A ogonek") << uchar(0xA5) << uchar(0xB9) << 'A' << false;
    QTest::newRow("C acute") << uchar(0xC6) << uchar(0xE6) << 'C' << true;
    QTest::newRow("E ogonek") << uchar(0xCA) << uchar(0xEA) << 'E' << false;
    QTest::newRow("L stroke") << uchar(0xA3) << uchar(0xB3) << 'L' << false;
    QTest::newRow("N acute") << uchar(0xD1) << uchar(0xF1) << 'N' << true;
    QTest::newRow("O acute") << uchar(0xD3) << uchar(0xF3) << 'O' << true;
    QTest::newRow("S acute") << uchar(0x8C) << uchar(0x9C) << 'S' << true;
    QTest::newRow("Z acute") << uchar(0x8F) << uchar(0x9F) << 'Z' << true;
    QTest::newRow("Z dot") << uchar(0xAF) << uchar(0xBF) << 'Z' << true;
}

void TestSimulator::polishCapitalsAreCapitals()
{
    QFETCH(uchar, capital);
    QFETCH(uchar, small);
    QFETCH(char, base);
    QFETCH(bool, markAbove);
    const QStringList capitalGlyph = Glyph(capital);
    const QStringList smallGlyph = Glyph(small);
    const QStringList baseCapital = Glyph(uchar(base));
    const QStringList baseSmall = Glyph(uchar(QChar::toLower(char16_t(base))));
    const QString shown = QStringLiteral("\n") + capitalGlyph.join(u'\n');

    QVERIFY2(capitalGlyph != smallGlyph, qPrintable(shown));
    if (markAbove) {
        QVERIFY2(IsLetterUnderMark(capitalGlyph, baseCapital), qPrintable(shown));
        QVERIFY2(capitalGlyph.at(0).count(u'#') > 0, qPrintable(shown));
    } else {
        QVERIFY2(HoldsLetter(capitalGlyph, baseCapital, 0)
                || (base == 'L' && HoldsLetter(capitalGlyph, baseCapital, 1)),
            qPrintable(shown));
    }
    // The small letter is its plain small letter with the mark added.
    QVERIFY2(HoldsLetter(smallGlyph, baseSmall, 0), qPrintable(smallGlyph.join(u'\n')));
}

void TestSimulator::levelLongerThanTheCursorIsRefused_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("shown"); // items the submenu shows, BACK included; 0: refused
    QTest::newRow("128 shown") << SubmenuOf(Numbered(QStringLiteral("I"), 127)) << 128;
    QTest::newRow("129 shown") << SubmenuOf(Numbered(QStringLiteral("I"), 128)) << 0;
    QTest::newRow("141 items") << SubmenuOf(Numbered(QStringLiteral("I"), 141)) << 0;
    QTest::newRow("129 in the main menu") << Numbered(QStringLiteral("M"), 129).join(u'\n') << 0;
    // Items after a BACK are never listed: the level the engine walks stays short.
    QTest::newRow("200 hidden after BACK")
        << SubmenuOf(QStringList { QStringLiteral("A"), QStringLiteral("BACK") }
               + Numbered(QStringLiteral("H"), 200))
        << 2;
}

void TestSimulator::levelLongerThanTheCursorIsRefused()
{
    QFETCH(QString, menu);
    QFETCH(int, shown);
    TMenuTree tree;
    VisualCheck(menu, false, tree);
    TSimMenu sim;
    QString error;
    const bool built = BuildSimMenu(ReadMenuModel(tree), TGeneratorOptions(), false, &sim, &error);
    if (shown == 0) {
        QVERIFY(!built);
        QVERIFY2(error.startsWith(QStringLiteral("The board cannot run this menu: ")),
            qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("reaches only 128")), qPrintable(error));
        return;
    }
    QVERIFY2(built, qPrintable(error));
    // Down to the level's last item and a press on it: the engine leaves the level.
    TSimulator simulator;
    QVERIFY2(simulator.Load(sim, Lcd(), &error), qPrintable(error));
    QList<TSimKey> keys { TSimKey::Press, TSimKey::Press };
    for (int i = 1; i < shown; ++i)
        keys << TSimKey::Down;
    keys << TSimKey::Press;
    const QList<TSimFrame> frames = PlayFrames(simulator, keys);
    QCOMPARE(frames.size(), keys.size() + 1);
    QCOMPARE(
        Rows(frames.at(frames.size() - 2)), QStringLiteral("SUB             |>BACK           "));
    QCOMPARE(Rows(frames.last()), QStringLiteral("MENU            |>SUB            "));
}

void TestSimulator::keyScript_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("letters"); // empty: rejected
    QTest::newRow("issue example") << QStringLiteral("p d d p u b") << QStringLiteral("pddpub");
    QTest::newRow("blanks and timeout") << QStringLiteral("  t\tp  ") << QStringLiteral("tp");
    QTest::newRow("empty") << QString() << QStringLiteral("");
    QTest::newRow("unknown letter") << QStringLiteral("p x") << QString();
    QTest::newRow("letters not separated") << QStringLiteral("pd") << QString();
    QTest::newRow("upper case") << QStringLiteral("P") << QString();
}

void TestSimulator::keyScript()
{
    QFETCH(QString, script);
    QFETCH(QString, letters);
    QList<TSimKey> keys;
    QString error;
    const bool ok = ParseKeyScript(script, &keys, &error);
    QCOMPARE(ok, !letters.isNull());
    if (!ok) {
        QVERIFY(error.contains(u'"'));
        return;
    }
    QString played;
    for (TSimKey key : keys)
        played += KeyLetter(key);
    QCOMPARE(played, letters);
}

void TestSimulator::secondSampleOnLcd_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("rows");
    QTest::newRow("start") << QString() << QStringLiteral("VQ MENU Test... |EEMEM Fact. RST ");
    QTest::newRow("menu opens") << QStringLiteral("p")
                                << QStringLiteral("MENU            |>SCK OUT        ");
    QTest::newRow("no move above the first")
        << QStringLiteral("p u") << QStringLiteral("MENU            |>SCK OUT        ");
    QTest::newRow("submenu with a byte")
        << QStringLiteral("p p") << QStringLiteral("SCK OUT         |>PIN NR     *(0)");
    QTest::newRow("byte editor") << QStringLiteral("p p p d d")
                                 << QStringLiteral("SCK OUT         |>PIN NR <> [002]");
    QTest::newRow("byte editor wraps down")
        << QStringLiteral("p p p u") << QStringLiteral("SCK OUT         |>PIN NR <> [255]");
    QTest::newRow("edited value") << QStringLiteral("p p p d p")
                                  << QStringLiteral("SCK OUT         |>PIN NR      (1)");
    QTest::newRow("bool toggles") << QStringLiteral("p d d p p")
                                  << QStringLiteral("MODBUS          |>ENABLED    (ON)");
    QTest::newRow("int steps to OFF") << QStringLiteral("p d d p d p p p p p p p p p")
                                      << QStringLiteral("MODBUS          |>REG ADR   (OFF)");
    QTest::newRow("back leaves the level")
        << QStringLiteral("p d d p d b") << QStringLiteral("MENU            |>MODBUS         ");
    QTest::newRow("last item leaves the level")
        << QStringLiteral("p p d d p") << QStringLiteral("MENU            |>SCK OUT        ");
    QTest::newRow("timeout hides")
        << QStringLiteral("p d t") << QStringLiteral("                |                ");
    QTest::newRow("back on top hides")
        << QStringLiteral("p b") << QStringLiteral("                |                ");
    QTest::newRow("editor ignores back")
        << QStringLiteral("p p p b d") << QStringLiteral("SCK OUT         |>PIN NR <> [001]");
}

void TestSimulator::secondSampleOnLcd()
{
    QFETCH(QString, script);
    QFETCH(QString, rows);
    TSimulator simulator;
    QString error;
    QVERIFY2(simulator.Load(SimMenuFor(SecondSampleMenuText()), Lcd(), &error), qPrintable(error));
    QCOMPARE(Rows(Play(simulator, script)), rows);
}

void TestSimulator::eepromStartsErasedAndSurvivesRestart()
{
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(SecondSampleMenuText()), Lcd(), &error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEMEM Fact. RST "));

    // Changed but not saved: a restart shows the factory value again, now from EEPROM.
    Play(simulator, QStringLiteral("p p p d p"));
    QVERIFY(simulator.Restart(&error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEMEM Prop. OK  "));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p p"))),
        QStringLiteral("SCK OUT         |>PIN NR     *(0)"));

    // Saved: the value survives the restart and is the new default (asterisk).
    Play(simulator, QStringLiteral("p d d d p d p"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("u"))),
        QStringLiteral("SCK OUT         |>PIN NR     *(3)"));
    QVERIFY(simulator.Restart(&error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p p"))),
        QStringLiteral("SCK OUT         |>PIN NR     *(3)"));
    uint8_t value[4] = {};
    uint8_t kind = 0xFF;
    QVERIFY(simulator.PropertyValue(0, value, &kind));
    QCOMPARE(int(kind), 1); // _byte
    QCOMPARE(int(value[0]), 3);

    // Loading the menu again is a new chip: erased EEPROM.
    QVERIFY(simulator.Load(simulator.Menu(), simulator.Setup(), &error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEMEM Fact. RST "));
}

// The board's EEPROM check, run by the simulator as on the chip: the second sample saves
// PIN NR = 3; a firmware with a property inserted before it keeps that value and says so; one
// in which PIN NR is an INT starts it at its factory value.
void TestSimulator::newFirmwareKeepsSavedValues()
{
    QString inserted = SecondSampleMenuText();
    inserted.replace(
        QStringLiteral("-PIN NR *BYTE [1]"), QStringLiteral("-GAIN *BYTE [1]\n-PIN NR *BYTE [1]"));
    QString retyped = inserted;
    retyped.replace(QStringLiteral("-PIN NR *BYTE [1]"), QStringLiteral("-PIN NR *INT [1]"));
    QVERIFY(inserted != SecondSampleMenuText() && retyped != inserted);

    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(SecondSampleMenuText()), Lcd(), &error));
    Play(simulator, QStringLiteral("p p p d d d p d p"));
    uint8_t value[4] = {};
    uint8_t kind = 0xFF;
    QVERIFY(simulator.PropertyValue(0, value, &kind));
    QCOMPARE(int(value[0]), 3);

    QVERIFY2(simulator.Reflash(SimMenuFor(inserted), &error), qPrintable(error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEPROM updated  "));
    QVERIFY(simulator.PropertyValue(1, value, &kind));
    QCOMPARE(int(kind), 1); // _byte
    QCOMPARE(int(value[0]), 3);
    QVERIFY(simulator.PropertyValue(0, value, &kind));
    QCOMPARE(int(value[0]), 0);
    QVERIFY(simulator.Restart(&error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEMEM Prop. OK  "));
    QVERIFY(simulator.PropertyValue(1, value, &kind));
    QCOMPARE(int(value[0]), 3);

    QVERIFY(simulator.Reflash(SimMenuFor(retyped), &error));
    QCOMPARE(Rows(simulator.Frame()), QStringLiteral("VQ MENU Test... |EEPROM updated  "));
    QVERIFY(simulator.PropertyValue(1, value, &kind));
    QCOMPARE(int(kind), 2); // _int
    QCOMPARE(int(value[0]), 0);
}

void TestSimulator::restartBehavesLikeAFreshChip()
{
    const QList<TSimKey> keys = { TSimKey::Press, TSimKey::Down, TSimKey::Press, TSimKey::Down,
        TSimKey::Down, TSimKey::Press, TSimKey::Up, TSimKey::Back, TSimKey::Down, TSimKey::Press };
    TSimulator fresh;
    QString error;
    QVERIFY(fresh.Load(SimMenuFor(kSmallMenu), Lcd(TSimDisplay::Lcd4x20), &error));
    const QList<TSimFrame> expected = PlayFrames(fresh, keys);
    QCOMPARE(expected.size(), keys.size() + 1);

    // The same script after a run that left the menu deep in a level.
    TSimulator used;
    QVERIFY(used.Load(SimMenuFor(kSmallMenu), Lcd(TSimDisplay::Lcd4x20), &error));
    Play(used, QStringLiteral("p d p d p"));
    QVERIFY(used.Restart(&error));
    // Only the start differs: the EEPROM is no longer erased.
    const QList<TSimFrame> again = PlayFrames(used, keys);
    QCOMPARE(again.size(), expected.size());
    QVERIFY(Rows(again.at(0)).startsWith(QStringLiteral("VQ MENU Test...     |EEMEM Prop. OK")));
    QCOMPARE(again.mid(1), expected.mid(1));
}

void TestSimulator::anotherSimulatorStopsTheFirst()
{
    TSimulator first;
    TSimulator second;
    QString error;
    QVERIFY(first.Load(SimMenuFor(SecondSampleMenuText()), Lcd(), &error));
    Play(first, QStringLiteral("p p p d d p")); // PIN NR = 2, not saved
    const TSimFrame firstFrame = first.Frame();

    QVERIFY(second.Load(SimMenuFor(kSmallMenu), Lcd(), &error));
    QVERIFY(!first.IsRunning());
    QCOMPARE(first.Frame(), firstFrame);
    QVERIFY(!first.Send(TSimKey::Press, &error));
    QCOMPARE(Rows(Play(second, QStringLiteral("p"))),
        QStringLiteral("MENU            |>ONE            "));

    // The first one starts again with its own EEPROM (factory values written at its start).
    QVERIFY(first.Restart(&error));
    QVERIFY(!second.IsRunning());
    QCOMPARE(Rows(first.Frame()), QStringLiteral("VQ MENU Test... |EEMEM Prop. OK  "));
}

void TestSimulator::longTitlesClippedAtTheLastColumn_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("level"); // the first level, the long title on its cursor line
    QTest::addColumn<QString>("inside"); // its submenu, the long title as the header
    QTest::newRow("LCD 2x16") << "LCD 2x16" << int(TSimDisplay::Lcd2x16)
                              << "MENU            |>A LONG TITLE TH"
                              << "A LONG TITLE THA|>X              ";
    QTest::newRow("LCD 4x16")
        << "LCD 4x16" << int(TSimDisplay::Lcd4x16)
        << "MENU            |>A LONG TITLE TH| B              | EXIT           "
        << "A LONG TITLE THA|>X              | Y              | BACK           ";
    QTest::newRow("LCD 4x20")
        << "LCD 4x20" << int(TSimDisplay::Lcd4x20)
        << "MENU                |>A LONG TITLE THAT G| B                  | EXIT               "
        << "A LONG TITLE THAT GO|>X                  | Y                  | BACK               ";
}

// A title wider than the panel ends at its last column: the controller would carry it on into
// another row (the header into row 2 of a four-row panel, row 1 into row 0).
void TestSimulator::longTitlesClippedAtTheLastColumn()
{
    QFETCH(QString, preset);
    QFETCH(int, display);
    QFETCH(QString, level);
    QFETCH(QString, inside);
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(QStringLiteral("A LONG TITLE THAT GOES ON FOR FORTY CHARS\n"
                                                     "-X\n-Y\nB\n"),
                               DisplayPresetIndex(preset)),
        Lcd(TSimDisplay(display)), &error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p"))), level);
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p"))), inside);
}

void TestSimulator::scrollingWindowOnFourRows()
{
    // Three menu lines on rows 1 to 3 of a 4x20 panel (rows 2 and 3 continue rows 0 and 1
    // in the controller's memory).
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(
        SimMenuFor(QStringLiteral("A\nB\nC\nD\nE\n"), 2), Lcd(TSimDisplay::Lcd4x20), &error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p"))),
        QStringLiteral(
            "MENU                |>A                  | B                  | C                  "));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d d d"))),
        QStringLiteral(
            "MENU                | B                  | C                  |>D                  "));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d"))),
        QStringLiteral(
            "MENU                | C                  | D                  |>E                  "));
    // EXIT was added as the last item.
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d d"))),
        QStringLiteral(
            "MENU                | D                  | E                  |>EXIT               "));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("u u u"))),
        QStringLiteral(
            "MENU                |>C                  | D                  | E                  "));
    // Pressing EXIT hides the menu.
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d d d p"))),
        QStringLiteral(
            "                    |                    |                    |                    "));
}

// Any menu but the second sample gets the board's callback file: a press on a property opens
// its editor. On/off toggles at once and is saved; a BYTE changes with turns, a press saves
// it, back leaves it as it was; the saved values survive a reset of the board.
void TestSimulator::plainMenuPropertyPressEdits()
{
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(kSmallMenu), Lcd(), &error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p p"))),
        QStringLiteral("ONE             |>A        *(OFF)"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p"))),
        QStringLiteral("ONE             |>A          (ON)"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d p d d"))),
        QStringLiteral("ONE             |>B           [2]"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p"))),
        QStringLiteral("ONE             |>B           (2)"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p u b"))),
        QStringLiteral("ONE             |>B           (2)"));
    QVERIFY(simulator.Restart(&error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p p"))),
        QStringLiteral("ONE             |>A          (ON)"));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("d"))),
        QStringLiteral("ONE             |>B           (2)"));
}

void TestSimulator::asteriskOption()
{
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(kSmallMenu), Lcd(TSimDisplay::Lcd2x16, false), &error));
    QCOMPARE(Rows(Play(simulator, QStringLiteral("p p d"))),
        QStringLiteral("ONE             |>B           (0)"));
}

void TestSimulator::oledFrameShowsHeaderBarAndCursor()
{
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(
        SimMenuFor(SecondSampleMenuText(), DisplayPresetIndex("OLED 128x64")), {}, &error));
    TSimFrame frame = Play(simulator, QStringLiteral("p"));
    QVERIFY(frame.panelOn);
    QCOMPARE(frame.oled.size(), 1024);
    // Header frame: a 128 x 10 outline at the top.
    QVERIFY(frame.Pixel(0, 0) && frame.Pixel(127, 0) && frame.Pixel(0, 9) && frame.Pixel(127, 9));
    QVERIFY(!frame.Pixel(1, 1) && !frame.Pixel(126, 8));
    // The arrow on the first menu line (y 16): its middle column lights rows 1 to 6.
    QVERIFY(!frame.Pixel(3, 16) && frame.Pixel(3, 17) && frame.Pixel(3, 22) && !frame.Pixel(3, 23));
    frame = Play(simulator, QStringLiteral("d"));
    QVERIFY(!frame.Pixel(3, 17) && frame.Pixel(3, 25));
    // Timeout: the cleared screen.
    frame = Play(simulator, QStringLiteral("t"));
    QCOMPARE(frame.oled, QByteArray(1024, '\0'));
}

void TestSimulator::frameTextAndImage()
{
    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(SimMenuFor(kSmallMenu), Lcd(), &error));
    const TSimFrame frame = Play(simulator, QStringLiteral("p"));
    QCOMPARE(FrameText(frame),
        QStringLiteral("+----------------+\n|MENU            |\n|>ONE            |\n"
                       "+----------------+\n"));
    const QImage lcd = FrameImage(frame, 3);
    QCOMPARE(lcd.size(), QSize((8 + 16 * 6 - 1) * 3, (8 + 2 * 9 - 1) * 3));

    TSimulator oled;
    QVERIFY(oled.Load(SimMenuFor(kSmallMenu, DisplayPresetIndex("OLED 128x64")), {}, &error));
    const TSimFrame oledFrame = Play(oled, QStringLiteral("p"));
    const QImage image = FrameImage(oledFrame, 2);
    QCOMPARE(image.size(), QSize(256, 128));
    QCOMPARE(
        image.pixel(0, 0) != image.pixel(2, 2), oledFrame.Pixel(0, 0) != oledFrame.Pixel(1, 1));
    QVERIFY(image.pixel(0, 0) != image.pixel(4, 4)); // lit frame corner, dark inside
    QCOMPARE(FrameText(oledFrame).count(u'\n'), 34);
}

void TestSimulator::pngHoldsTheImage_data()
{
    QTest::addColumn<int>("display"); // TSimDisplay
    QTest::addColumn<int>("zoom");
    QTest::newRow("OLED zoom 1") << int(TSimDisplay::Oled128x64) << 1;
    QTest::newRow("OLED zoom 4") << int(TSimDisplay::Oled128x64) << 4;
    QTest::newRow("LCD 2x16 zoom 2") << int(TSimDisplay::Lcd2x16) << 2;
    QTest::newRow("LCD 4x20 zoom 4") << int(TSimDisplay::Lcd4x20) << 4;
}

// The command line writes pictures without QtGui: its PNG holds the very pixels of the image the
// window shows, every byte value of the display memory and every character code included.
void TestSimulator::pngHoldsTheImage()
{
    QFETCH(int, display);
    QFETCH(int, zoom);
    TSimFrame frame;
    frame.display = TSimDisplay(display);
    frame.panelOn = true;
    if (frame.display == TSimDisplay::Oled128x64) {
        for (int i = 0; i < 1024; ++i)
            frame.oled.append(char(i * 37));
    } else {
        for (int r = 0; r < DisplayRows(frame.display); ++r) {
            QByteArray row;
            for (int c = 0; c < DisplayColumns(frame.display); ++c)
                row.append(char(r * 61 + c * 13));
            frame.rows << row;
        }
    }
    const TSimPicture picture(frame, zoom);
    const QImage png = QImage::fromData(picture.Png(), "PNG");
    QVERIFY(!png.isNull());
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), FrameImage(frame, zoom));
}

void TestSimulator::boardWalksMatchTheChip_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("display"); // TSimDisplay
    QTest::newRow("OLED 128x64") << QStringLiteral("oled") << DisplayPresetIndex("OLED 128x64")
                                 << int(TSimDisplay::Oled128x64);
    QTest::newRow("LCD 2x16") << QStringLiteral("lcd") << 1 << int(TSimDisplay::Lcd2x16);
}

// The firmware tests walk the second sample's written project, built with avr-gcc, in simavr
// with the display modelled at its pins, and keep each screen as a golden file. The same walk
// on the simulator gives the same screens, pixel for pixel and character for character.
void TestSimulator::boardWalksMatchTheChip()
{
    QFETCH(QString, walk);
    QFETCH(int, preset);
    QFETCH(int, display);
    const QString firmware = QStringLiteral(ZELMORA_SOURCE_DIR "/tests/firmware/");
    QFile script(firmware + QStringLiteral("walks/second_sample_%1.walk").arg(walk));
    QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));

    TSimulator simulator;
    QString error;
    QVERIFY(simulator.Load(
        SimMenuFor(SecondSampleMenuText(), preset), { TSimDisplay(display), true }, &error));
    int screens = 0;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList words = line.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.at(0) == QLatin1String("wait"))
            continue;
        const QString word = words.at(0).section(u'-', 0, 0); // "right-bouncy" is a right
        const int count = words.size() > 1 ? words.at(1).toInt() : 1;
        if (word == QLatin1String("screen")) {
            QFile golden(firmware + QStringLiteral("golden/walk_%1/%2.txt").arg(walk, words.at(1)));
            QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
            QCOMPARE(RunnerScreen(simulator.Frame()), QString::fromLatin1(golden.readAll()));
            ++screens;
            continue;
        }
        const TSimKey key = word == QLatin1String("press") ? TSimKey::Press
            : word == QLatin1String("right")               ? TSimKey::Down
                                                           : TSimKey::Up;
        QVERIFY2(word == QLatin1String("press") || word == QLatin1String("right")
                || word == QLatin1String("left"),
            qPrintable(line));
        for (int i = 0; i < count; ++i)
            QVERIFY2(simulator.Send(key, &error), qPrintable(error));
    }
    QVERIFY(screens >= 10);
}

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
