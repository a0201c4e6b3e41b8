// The parts of menu_items.h and vq_properties.c that every menu shares, which the simulator's
// build tool takes from the generator: they are the very lines of real runs.
#include "generator/FixedSourceParts.h"
#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "menu/VqTools.h"
#include "project/SampleMenus.h"

#include <QRegularExpression>
#include <QTest>

// Checks that the header parts from MenuItemsHeaderFixedParts and the functions from
// PropertyFunctionsSource equal the lines of real generator runs. The checks cover menus with and
// without callbacks.
class TestFixedSourceParts : public QObject
{
    Q_OBJECT

private slots:
    void sharedByRuns_data();
    void sharedByRuns();
};

namespace {

// Builds the tree with VisualCheck and the listing from it, then generates. An empty menu stops
// the test binary through qFatal.
TGeneratorResult Run(const QString& menu, const TGeneratorOptions& options)
{
    TMenuTree tree;
    if (VisualCheck(menu, false, tree).emptyMenu)
        qFatal("test menu is empty");
    return GenerateMenuSources(BuildMenuListing(tree, true), options);
}

// The trailing space in the prefix keeps a name from matching a longer one that begins with it. A
// missing define gives an empty string, which toInt() reads as 0.
QString Define(const QStringList& header, const QString& name)
{
    for (const QString& line : header) {
        if (line.startsWith(QStringLiteral("#define ") + name + u' '))
            return TrimSpaces(line.mid(8 + name.size()));
    }
    return QString();
}

// The header's lines without the banner's date, the enum of callbacks with its switch, and
// the externs of the menu's nodes: what is left is what every menu's header holds.
QStringList SharedHeaderLines(const QByteArray& header)
{
    static const QRegularExpression nodeExtern(QStringLiteral("^ *extern const TNODE \\w+;$"));
    QStringList lines = GeneratedLines(header);
    // The fourth line is the banner date, so two runs with different dates still compare equal.
    lines[3] = QStringLiteral("<date>");
    const qsizetype enumStart = lines.indexOf(QStringLiteral("enum { "));
    if (enumStart >= 0) {
        // The block runs from "enum { " through "//};". The count adds the three empty lines after
        // it. For example, enumStart 40 and switchEnd 60 remove 24 lines, indexes 40 to 63.
        const qsizetype switchEnd = lines.indexOf(QStringLiteral("//};"), enumStart);
        lines.remove(enumStart, switchEnd + 4 - enumStart); // with its three empty lines
    }
    // Node externs differ between menus and are dropped wherever they stand.
    lines.removeIf([](const QString& line) { return nodeExtern.match(line).hasMatch(); });
    return lines;
}

} // namespace

void TestFixedSourceParts::sharedByRuns_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuLinesCount");
    QTest::addColumn<bool>("callbacks");
    QTest::newRow("first sample") << FirstSampleMenuText() << QStringLiteral("4") << true;
    // "(4)" is passed through as text, so the fixed parts must copy the field as given rather than
    // as a number.
    QTest::newRow("second sample") << SecondSampleMenuText() << QStringLiteral("(4)") << true;
    QTest::newRow("no callbacks, no properties")
        << QStringLiteral("One\r\nTwo\r\n\tThree\r\n") << QStringLiteral("2") << false;
}

void TestFixedSourceParts::sharedByRuns()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuLinesCount);
    QFETCH(bool, callbacks);
    TGeneratorOptions options;
    options.menuLinesCount = menuLinesCount;
    options.firstLinePos = QStringLiteral("2");
    options.lineHeight = QStringLiteral("10");
    // A fixed UTC date with a fixed format keeps both sides of the comparison independent of the
    // clock and locale.
    options.createdOn = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    options.fixedDateFormat = true;
    const TGeneratorResult run = Run(menu, options);
    const QStringList header = GeneratedLines(run.header);
    QCOMPARE(header.contains(QStringLiteral("enum { ")), callbacks);

    // The property count and level width are read back from the run's own header, so the fixed
    // parts are given the same numbers the run used.
    const QByteArray fixedHeader = MenuItemsHeaderFixedParts(menuLinesCount, options.firstLinePos,
        options.lineHeight, Define(header, QStringLiteral("MENU_PROPERTY_COUNT")).toInt(),
        Define(header, QStringLiteral("MAX_LEVEL_NODES")).toInt());
    QVERIFY(fixedHeader.endsWith("#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */\r\n"));
    QCOMPARE(SharedHeaderLines(fixedHeader), SharedHeaderLines(run.header));

    const QByteArray functions = PropertyFunctionsSource();
    QVERIFY(functions.startsWith("void copy_property_from_flash_to_ram_and_eeprom( void ) {\r\n"));
    QVERIFY(functions.contains("void update_property_in_eeprom( void ) {\r\n"));
    // The property source must end with the shared functions, and the size check requires at least
    // 200 further bytes before them.
    QVERIFY(run.properties.endsWith(functions));
    QVERIFY(run.properties.size() > functions.size() + 200); // the tables come before them
}

QTEST_GUILESS_MAIN(TestFixedSourceParts)
#include "tst_fixed_source_parts.moc"
