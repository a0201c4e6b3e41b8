// The menu document: the rules and the state between runs that the window and the command
// line share, on real files in temporary folders.
#include "document/TMenuDocument.h"
#include "document/WriteSummary.h"
#include "generator/MenuSources.h"
#include "menu/MenuParser.h"
#include "menu/Win1250.h"
#include "project/DestinationFolder.h"
#include "project/FileIo.h"
#include "project/SampleMenus.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Registers TWriteResult with Qt's meta-type system. Without it, QTest::addColumn<TWriteResult>
// and QFETCH in writeSummary could not store and read whole write results as row data.
Q_DECLARE_METATYPE(TWriteResult)

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls each slot that has a _data partner once for every row that partner adds. QFETCH
    // reads the current row's columns by their names.
    void createFilesAllowed_data();
    void createFilesAllowed();
    void emptyMenuLeavesTreeAlone();
    void createFilesKeepsOutputs();
    void visualCheckEmptiesSourceAndHeader();
    void rootOnlyTreeGivesFixedParts();
    void diagnoseFindingLines_data();
    void diagnoseFindingLines();
    void misplacedItemKeepsItsListingLine_data();
    void misplacedItemKeepsItsListingLine();
    void diagnoseWithoutItems();
    void diagnoseKnowsTheSecondSample();
    void loadSimulator_data();
    void loadSimulator();
    void writeProjectReportsKeptFiles();
    void restoreDestination_data();
    void restoreDestination();
    void chooseDestination_data();
    void chooseDestination();
    void writeProjectFromLastRun();
    void writeProjectBeforeAnyRun();
    void callbackWiredWhenFolderChosenFirst();
    void writeProjectCountsNewAndReplaced();
    void writeProjectAfterCheckWritesLastRun();
    void writeProjectWithoutDestination();
    void needsVisualCheck_data();
    void needsVisualCheck();
    void writeSummary_data();
    void writeSummary();
    void writeSources();
    void writeSourcesIntoAFile();
    void writeSourcesKeepsTheOldSet_data();
    void writeSourcesKeepsTheOldSet();
    void exportSampleArchive_data();
    void exportSampleArchive();
};

namespace {

// Reads the whole file through ReadWholeFile. On failure it only prints the error as a warning and
// lets the test go on, so the next comparison against expected bytes reports the mismatch.
QByteArray FileBytes(const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, &bytes, &error))
        qWarning("%s", qPrintable(error));
    return bytes;
}

// Generator options with a fixed UTC creation time. Repeated CreateFiles runs then carry the same
// stamp, and writeProjectAfterCheckWritesLastRun can compare the reported generatedAt with it.
TGeneratorOptions FixedTimeOptions()
{
    TGeneratorOptions options;
    options.createdOn = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
    return options;
}

} // namespace

// Each row's texts are checked in order on one document, Clear follows when clearAfter is set, and
// allowed is what CanCreateFiles must then answer. A blank text after a good one keeps the
// permission, because the failed check leaves the earlier tree (see emptyMenuLeavesTreeAlone);
// Clear takes it away.
void TestDocument::createFilesAllowed_data()
{
    QTest::addColumn<QStringList>("texts"); // checked one after the other
    QTest::addColumn<bool>("clearAfter");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("fresh document") << QStringList() << false << false;
    QTest::newRow("checked menu") << QStringList { QStringLiteral("A\r\n-B") } << false << true;
    QTest::newRow("blank menu") << QStringList { QStringLiteral(" \t ") } << false << false;
    QTest::newRow("blank after a menu")
        << QStringList { QStringLiteral("A"), QStringLiteral("  ") } << false << true;
    QTest::newRow("cleared") << QStringList { QStringLiteral("A\r\n-B") } << true << false;
}

void TestDocument::createFilesAllowed()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, clearAfter);
    QFETCH(bool, allowed);

    // A fresh document with no check at all must refuse CreateFiles, as the first row expects.
    TMenuDocument document;
    for (const QString& text : texts)
        document.VisualCheck(text, false);
    if (clearAfter)
        document.Clear();
    QCOMPARE(document.CanCreateFiles(), allowed);
}

// A text of only spaces, tabs and line ends fails the check with emptyMenu set and
// kEmptyMenuMessage as its error. The listing from the earlier good check must stay byte for byte
// the same.
void TestDocument::emptyMenuLeavesTreeAlone()
{
    TMenuDocument document;
    QVERIFY(document.VisualCheck(FirstSampleMenuText(), false).ok);
    // The listing is taken before the failing check so the two listings can be compared
    // afterwards.
    const QString listing = document.Listing(true);

    const TCheckResult result = document.VisualCheck(QStringLiteral("  \r\n\t"), false);
    QVERIFY(!result.ok);
    QVERIFY(result.emptyMenu);
    QCOMPARE(result.error, kEmptyMenuMessage);
    QCOMPARE(document.Listing(true), listing);
}

// CreateFiles keeps its outputs on the document. Each getter returns exactly what the create
// result carried, and the editor text stays the plain listing the check produced.
void TestDocument::createFilesKeepsOutputs()
{
    TMenuDocument document;
    const TCheckResult check = document.VisualCheck(SecondSampleMenuText(), false);
    QVERIFY(check.ok);
    QVERIFY(check.findings.isEmpty());
    // The fixed time keeps the generated bytes the same for every run of this test.
    const TCreateResult created = document.CreateFiles(FixedTimeOptions());
    QVERIFY(created.ok);

    // The editor shows the plain listing afterwards, the same text Visual check left.
    QCOMPARE(created.editorText, check.editorText);
    QCOMPARE(created.editorText, document.Listing(false));
    QCOMPARE(document.MenuItemsC(), created.generated.source);
    QCOMPARE(document.MenuItemsH(), created.generated.header);
    QCOMPARE(document.Properties(), created.generated.properties);
    // The document holds the switch skeleton as lines, so the comparison goes through
    // GeneratedLines of the generated switch text.
    QCOMPARE(document.SwitchList(), GeneratedLines(created.generated.switchList));
    // value(1) is the switch's second line. QList::value gives an empty string for a missing
    // index, so a short list fails the comparison instead of reading out of range.
    QCOMPARE(document.SwitchList().value(1),
        QStringLiteral("\tcase /* func 00 */ id_pin_nr_0_FP:  break;"));
    // The model of the check: one item a line of the second sample's listing.
    QCOMPARE(document.Model().items.size(), std::size_t(51));
    // The first model item's C node name shows the order of the model follows the listing.
    QCOMPARE(document.Model().items.front().CNodeName(), QStringLiteral("sck_out_0"));
    // The document recognises the second sample from the checked text itself.
    QVERIFY(document.IsSecondSample());
}

// A new Visual check empties the menu_items source and header but leaves the properties source and
// the switch lines until the next CreateFiles.
void TestDocument::visualCheckEmptiesSourceAndHeader()
{
    TMenuDocument document;
    document.VisualCheck(FirstSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    const QByteArray properties = document.Properties();
    const QStringList switchList = document.SwitchList();
    QVERIFY(!document.MenuItemsC().isEmpty());

    // A two-item text whose Y has a bracketed value; the check adds BACK and EXIT, giving the four
    // model items counted below.
    QVERIFY(document.VisualCheck(QStringLiteral("X\r\n-Y [2]"), false).ok);
    QVERIFY(document.MenuItemsC().isEmpty());
    QVERIFY(document.MenuItemsH().isEmpty());
    // The properties source and the switch skeleton stay until the next run; the model is the
    // new check's.
    QCOMPARE(document.Properties(), properties);
    QCOMPARE(document.SwitchList(), switchList);
    QCOMPARE(document.Model().items.size(), std::size_t(4)); // X, Y and the added BACK, EXIT

    // After a new CreateFiles the switch follows the new model: its first case now names Y's
    // function instead of the sample's first.
    document.CreateFiles(FixedTimeOptions());
    QCOMPARE(
        document.SwitchList().value(1), QStringLiteral("\tcase /* func 00 */ id_y_0_F:  break;"));
}

// CreateFiles with no check still succeeds on an empty model. The header gets a level-node count
// of 1, and the source has no first_node_ptr, as there is no first node to point at.
void TestDocument::rootOnlyTreeGivesFixedParts()
{
    TMenuDocument document;
    const TCreateResult created = document.CreateFiles(FixedTimeOptions());
    QVERIFY(created.ok);
    QVERIFY(document.Model().IsEmpty());
    QVERIFY(document.MenuItemsH().contains("#define MAX_LEVEL_NODES    1\r\n"));
    QVERIFY(!document.MenuItemsC().contains("first_node_ptr"));
}

// Each row picks how Diagnose numbers finding lines. Expected entries read "code line
// message-start" and are matched against the findings in order.
void TestDocument::diagnoseFindingLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("expected"); // "code line message-start" of each finding

    // Typed line 3 is too deep and dropped; "1 WIRE" on typed line 4 gives a C name that
    // starts with a digit. In the listing, Visual check has added a BACK item under A.
    QTest::newRow("typed") << int(TFindingLines::Typed)
                           << QStringList { "depth 3 \"", "c-name 4 \"1 WIRE\"" };
    QTest::newRow("listing") << int(TFindingLines::Listing)
                             << QStringList { "depth 0 Typed line 3: ", "c-name 4 \"1 WIRE\"" };
}

// Each row gives a typed text, the typed line of its one misplaced item and the line that item
// gets in the listing after the check has moved it.
void TestDocument::misplacedItemKeepsItsListingLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("typedLine");
    QTest::addColumn<int>("listingLine");

    // Worked by hand from the parser's rules: an item whose level above has no item yet goes
    // to the top level, after everything else, so after the EXIT that the main menu gets; an
    // item deeper than the item above it goes under the last item one level up.
    QTest::newRow("to the end of the main menu")
        << QStringLiteral("A\r\n--LOST\r\nB\r\n") << 2 << 4; // A, B, EXIT, LOST
    QTest::newRow("three levels under one")
        << QStringLiteral("A\r\n-B\r\n---DEEP\r\nC\r\n") << 3 << 6; // A, -B, -BACK, C, EXIT, DEEP
    QTest::newRow("child of an earlier item")
        << QStringLiteral("A\r\n-B\r\nC\r\n--D\r\n") << 4 << 3; // A, -B, --D, --BACK, ...
    // Remarks and blank lines in the typed text move the lines apart.
    QTest::newRow("remarks and blanks")
        << QStringLiteral("\r\nA (first)\r\n\r\n--LOST | note\r\nB\r\n") << 4 << 4;
}

// Diagnose reports a "nesting" finding for the moved item. Its message must start with the typed
// line, and its line field must hold the listing line.
void TestDocument::misplacedItemKeepsItsListingLine()
{
    QFETCH(QString, typed);
    QFETCH(int, typedLine);
    QFETCH(int, listingLine);

    TMenuDocument document;
    QVERIFY(document.VisualCheck(typed, false).ok);
    const TDiagnoseResult result = document.Diagnose(TDiagnosticsOptions());
    // Only the first "nesting" finding is looked at; each row has a single misplaced item.
    const auto nesting = std::find_if(result.findings.cbegin(), result.findings.cend(),
        [](const TFinding& f) { return f.code == QStringLiteral("nesting"); });
    // Checked before the iterator is dereferenced below.
    QVERIFY(nesting != result.findings.cend());
    QVERIFY2(nesting->message.startsWith(QStringLiteral("Typed line %1: ").arg(typedLine)),
        qPrintable(nesting->message));
    QCOMPARE(nesting->line, listingLine);
}

// The same checked text is diagnosed with either line numbering. Each row's expected findings must
// be exactly the ones reported, no more and no fewer.
void TestDocument::diagnoseFindingLines()
{
    QFETCH(int, lines);
    QFETCH(QStringList, expected);

    TMenuDocument document;
    // "------TOO DEEP" has six dashes, deeper than any level the check allows, so the check drops
    // it. "1 WIRE" starts with a digit, which makes a bad C name.
    const TCheckResult check
        = document.VisualCheck(QStringLiteral("A\r\n-B\r\n------TOO DEEP\r\n1 WIRE\r\n"), false);
    QVERIFY(check.ok);
    // The check itself says what it found in the typed text.
    QCOMPARE(check.findings.size(), 1);
    QCOMPARE(check.findings.value(0).code, QStringLiteral("depth"));
    QCOMPARE(check.findings.value(0).line, 3);
    // The zero-based index 3 is the fourth listing line: A, -B, the added -BACK, then 1 WIRE.
    QCOMPARE(
        document.Listing(false).split(QStringLiteral("\r\n")).indexOf(QStringLiteral("1 WIRE")), 3);

    const TDiagnoseResult result = document.Diagnose(TDiagnosticsOptions(), TFindingLines(lines));
    QVERIFY(result.ok);
    QVERIFY(result.hasItems);
    QStringList found;
    for (const TFinding& f : result.findings) {
        const QString head = QStringLiteral("%1 %2 ").arg(f.code).arg(f.line);
        for (const QString& e : expected) {
            if (e.startsWith(head) && f.message.startsWith(e.mid(head.size())))
                found << e;
        }
    }
    QCOMPARE(found, expected);
    // The size check catches extra findings that matched no expected entry.
    QCOMPARE(result.findings.size(), expected.size());
}

// Without checked items, Diagnose has nothing to measure and reports no findings, even for a bad
// option. After a check, the same option yields an error and a flash estimate; after Clear,
// neither items nor errors remain.
void TestDocument::diagnoseWithoutItems()
{
    TMenuDocument document;
    TDiagnosticsOptions options;
    // A lines count that is not a number should give an option finding once items exist.
    options.generator.menuLinesCount = QStringLiteral("x"); // a wrong field: an option finding
    TDiagnoseResult result = document.Diagnose(options);
    QVERIFY(!result.hasItems);
    QVERIFY(result.findings.isEmpty());

    document.VisualCheck(FirstSampleMenuText(), false);
    result = document.Diagnose(options);
    QVERIFY(result.hasItems);
    QVERIFY(HasErrors(result.findings));
    QVERIFY(result.size.flash.used > 0);

    document.Clear();
    QVERIFY(!document.Diagnose(options).hasItems);
    QVERIFY(!HasErrors(document.Diagnose(options).findings));
}

// The secondSample flag passed in the options is overridden by what the document recognised from
// the last checked text, in both directions.
void TestDocument::diagnoseKnowsTheSecondSample()
{
    TMenuDocument document;
    TDiagnosticsOptions options;
    options.secondSampleMenu = false; // decided by the document from the checked text
    document.VisualCheck(SecondSampleMenuText(), false);
    QVERIFY(document.Diagnose(options).size.secondSample);
    document.VisualCheck(FirstSampleMenuText(), false);
    options.secondSampleMenu = true;
    QVERIFY(!document.Diagnose(options).size.secondSample);
}

// Rows cover both samples, no check, a lines count that is not a number, and an unknown property
// type. The error column is a part of the expected message.
void TestDocument::loadSimulator_data()
{
    QTest::addColumn<QString>("menu"); // empty: no Visual check
    QTest::addColumn<QString>("lines"); // the menu lines count
    QTest::addColumn<QString>("error"); // part of the error; empty: the menu loads
    QTest::addColumn<bool>("secondSample");

    QTest::newRow("first sample") << FirstSampleMenuText() << "1" << QString() << false;
    QTest::newRow("second sample") << SecondSampleMenuText() << "1" << QString() << true;
    QTest::newRow("not checked") << QString() << "1"
                                 << "Enter data with MENU items" << false;
    QTest::newRow("lines not a number") << FirstSampleMenuText() << "six"
                                        << "Menu lines count" << false;
    // "*WORD" asks for a property type the simulator load does not know; the error must name WORD.
    QTest::newRow("unknown property type") << QStringLiteral("A\r\n-B *WORD [1]") << "1"
                                           << "WORD" << false;
}

// The simulator runs the model of the last check, with the second sample's own table.
void TestDocument::loadSimulator()
{
    QFETCH(QString, menu);
    QFETCH(QString, lines);
    QFETCH(QString, error);
    QFETCH(bool, secondSample);

    TMenuDocument document;
    // An empty menu column means the document is never checked, so loading must fail with the
    // request to enter MENU items.
    if (!menu.isEmpty())
        QVERIFY(document.VisualCheck(menu, false).ok);
    QCOMPARE(document.IsSecondSample(), secondSample);
    TGeneratorOptions options;
    options.menuLinesCount = lines;
    const TSimulatorLoadResult loaded = document.LoadSimulator(options);
    // The load succeeds exactly when the row expects no error.
    QCOMPARE(loaded.ok, error.isEmpty());
    // An empty expected error is contained in any string, so successful rows pass this line too.
    QVERIFY2(loaded.error.contains(error), qPrintable(loaded.error));
    if (!loaded.ok)
        return;
    // The loaded menu has one node for each model item and one property kind for each model
    // property.
    QCOMPARE(loaded.menu.nodes.size(), document.Model().items.size());
    QCOMPARE(loaded.menu.secondSample, secondSample);
    QCOMPARE(int(loaded.menu.propertyKinds.size()), document.Model().propertyCount);
}

// The first write creates vq_properties.c. Once the model has a second property, the next write
// leaves that file alone. It reports a finding naming the file and puts the new properties beside
// it as vq_properties.c.new.
void TestDocument::writeProjectReportsKeptFiles()
{
    QTemporaryDir tmp;
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    TProjectOptions options;
    // Doc files are left out, as they are not the point of this test.
    options.generateDocFiles = false;
    document.VisualCheck(QStringLiteral("A *BYTE [1]"), false);
    TCreateResult created = document.CreateFiles(FixedTimeOptions());
    TWriteResult written = document.WriteProject(options);
    QVERIFY2(written.ok, qPrintable(written.error));
    QVERIFY(written.findings.isEmpty());

    // A second property: the kept vq_properties.c no longer matches and stays as it is.
    const QString kept = tmp.path() + QStringLiteral("/VQ_MENU_USER_FILES/vq_properties.c");
    const QByteArray keptBytes = FileBytes(kept);
    document.VisualCheck(QStringLiteral("A *BYTE [1]\r\nB *BYTE [1]"), false);
    created = document.CreateFiles(FixedTimeOptions());
    written = document.WriteProject(options);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(FileBytes(kept), keptBytes);
    QVERIFY(std::any_of(written.findings.begin(), written.findings.end(),
        [&](const TFinding& f) { return f.file == QDir::toNativeSeparators(kept); }));
    QVERIFY(written.freshCopies.contains(kept + QStringLiteral(".new")));
    QCOMPARE(FileBytes(kept + QStringLiteral(".new")), document.Properties());
}

// @TMP@ stands for the temporary folder made in the test. Only an existing folder is restored; a
// missing folder, an empty value and kNoDestinationFolder all leave no destination.
void TestDocument::restoreDestination_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");

    QTest::newRow("existing folder") << QStringLiteral("@TMP@/") << true;
    QTest::newRow("missing folder") << QStringLiteral("@TMP@/gone/") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("none chosen") << kNoDestinationFolder << false;
}

void TestDocument::restoreDestination()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    QTemporaryDir tmp;
    stored.replace(QStringLiteral("@TMP@"), tmp.path());

    TMenuDocument document;
    document.RestoreDestination(stored);
    QCOMPARE(document.Destination(), kept ? stored : QString());
    QCOMPARE(document.HasDestination(), kept);
    // Saving on its own happens only with a restored destination and only when asked with true;
    // false never turns it on in these rows.
    QCOMPARE(document.AutoSaves(true), kept);
    QVERIFY(!document.AutoSaves(false));
}

// A picked folder is kept with one trailing separator: "/work/x" and "/work/x/" both become
// "/work/x/". A cancelled pick (empty) and kNoDestinationFolder are refused.
void TestDocument::chooseDestination_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("destination"); // empty: the pick is refused

    QTest::newRow("cancelled") << QString() << QString();
    QTest::newRow("none chosen value") << kNoDestinationFolder << QString();
    QTest::newRow("folder") << QStringLiteral("/work/x") << QStringLiteral("/work/x/");
    QTest::newRow("folder with separator")
        << QStringLiteral("/work/x/") << QStringLiteral("/work/x/");
}

void TestDocument::chooseDestination()
{
    QFETCH(QString, selected);
    QFETCH(QString, destination);

    TMenuDocument document;
    QCOMPARE(document.ChooseDestination(selected), !destination.isEmpty());
    // Destination is reported with native separators, so the expected value is converted before
    // comparing.
    QCOMPARE(document.Destination(),
        destination.isEmpty() ? QString() : QDir::toNativeSeparators(destination));
}

// After CreateFiles, WriteProject writes the three generated files with the document's bytes.
// menu_items.c comes first in writtenFiles, and there is no VQ_MENU_DOC folder while doc files are
// off.
void TestDocument::writeProjectFromLastRun()
{
    QTemporaryDir tmp;
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    document.VisualCheck(FirstSampleMenuText(), false);
    const TCreateResult created = document.CreateFiles(FixedTimeOptions());

    TProjectOptions noDocFiles;
    noDocFiles.generateDocFiles = false;
    const TWriteResult written = document.WriteProject(noDocFiles);
    QVERIFY2(written.ok, qPrintable(written.error));
    const QString c = tmp.path() + QStringLiteral("/VQ_MENU_LIB/menu_items.c");
    QCOMPARE(written.writtenFiles.value(0), c);
    QCOMPARE(FileBytes(c), document.MenuItemsC());
    QCOMPARE(
        FileBytes(tmp.path() + QStringLiteral("/VQ_MENU_LIB/menu_items.h")), document.MenuItemsH());
    QCOMPARE(FileBytes(tmp.path() + QStringLiteral("/VQ_MENU_USER_FILES/vq_properties.c")),
        document.Properties());
    QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("/VQ_MENU_DOC")));
}

void TestDocument::writeProjectBeforeAnyRun()
{
    // A folder picked before "Create files": an earlier run's generated files stay as they
    // are, no empty vq_properties.c appears (it would be kept as the user's from then on),
    // and the rest of the project is written.
    QTemporaryDir tmp;
    const QString lib = tmp.path() + QStringLiteral("/VQ_MENU_LIB/");
    // The library folder is made by hand so that an earlier run's menu_items.c can be placed there
    // first.
    QVERIFY(QDir().mkpath(lib));
    const QByteArray earlier("const char earlier[] = \"menu\";\r\n");
    QString error;
    QVERIFY2(WriteFileAtomically(lib + QStringLiteral("menu_items.c"), earlier, &error),
        qPrintable(error));
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    document.VisualCheck(FirstSampleMenuText(), false);
    // No CreateFiles has run, so the document has nothing generated to write.
    QVERIFY(!document.HasGenerated());
    // Default project options.
    const TWriteResult written = document.WriteProject({});
    QVERIFY2(written.ok, qPrintable(written.error));
    // The result says no generated files were written, which the summary uses for its "Nothing
    // generated yet" opening.
    QVERIFY(!written.generatedFiles);
    QCOMPARE(FileBytes(lib + QStringLiteral("menu_items.c")), earlier);
    QVERIFY(!QFileInfo::exists(lib + QStringLiteral("menu_items.h")));
    QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("/VQ_MENU_USER_FILES/vq_properties.c")));
    // The non-generated project files still arrive, vq_menu.c among them.
    QVERIFY(QFileInfo::exists(lib + QStringLiteral("vq_menu.c")));
    QVERIFY(!written.writtenFiles.contains(lib + QStringLiteral("menu_items.c")));
}

// The folder chosen before the first "Create files", with the board files: the callback file
// with the menu's switch arrives at the first write after generation, not an empty starter
// that would be kept as the user's from then on.
void TestDocument::callbackWiredWhenFolderChosenFirst()
{
    QTemporaryDir tmp;
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    const TCheckResult checked = document.VisualCheck(FirstSampleMenuText(), false);
    TProjectOptions options;
    options.boardFiles = true;
    // The first write, with board files, comes before any generation; the second, after
    // CreateFiles, must bring the real callback file.
    QVERIFY(document.WriteProject(options).ok);
    const TCreateResult created = document.CreateFiles(FixedTimeOptions());
    const TWriteResult written = document.WriteProject(options);
    QVERIFY2(written.ok, qPrintable(written.error));
    const QByteArray callback
        = FileBytes(tmp.path() + QStringLiteral("/VQ_MENU_USER_FILES/vq_menu_exe.c"));
    const QStringList lines = document.SwitchList();
    QVERIFY(lines.size() > 2);
    // Every case label of the menu's switch is in the file (the body of a property's case
    // opens its editor there, so only the labels are the switch's own).
    for (const QString& line : lines) {
        // Only case lines are compared, since the case bodies in the callback file differ from the
        // skeleton's.
        if (!line.trimmed().startsWith(QStringLiteral("case ")))
            continue;
        const QString label = line.left(line.indexOf(u':') + 1).trimmed();
        // The file is searched as raw bytes, so the label is encoded with EncodeWin1250 before the
        // search.
        QVERIFY2(callback.contains(EncodeWin1250(label)), qPrintable(label));
    }
}

// In a fresh folder the first write replaces nothing and the summary counts every new file as
// written. A second write replaces menu_items.c and the summary gives the replaced count.
void TestDocument::writeProjectCountsNewAndReplaced()
{
    QTemporaryDir tmp;
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    const TCheckResult checked = document.VisualCheck(FirstSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    const TWriteResult first = document.WriteProject({});
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.replacedFiles.isEmpty());
    QVERIFY(ProjectWriteSummary(tmp.path(), first)
                .contains(QStringLiteral(": %1 files written, 0 kept").arg(first.newFiles.size())));
    const TWriteResult second = document.WriteProject({});
    QVERIFY(
        second.replacedFiles.contains(tmp.path() + QStringLiteral("/VQ_MENU_LIB/menu_items.c")));
    QVERIFY(ProjectWriteSummary(tmp.path(), second)
                .contains(QStringLiteral("%1 replaced").arg(second.replacedFiles.size())));
}

void TestDocument::writeProjectAfterCheckWritesLastRun()
{
    // "Visual check" empties the viewers; a write after it takes the last run's files and
    // names that run.
    QTemporaryDir tmp;
    TMenuDocument document;
    QVERIFY(document.ChooseDestination(tmp.path()));
    document.VisualCheck(FirstSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    const QByteArray generated = document.MenuItemsC();
    QVERIFY(document.VisualCheck(QStringLiteral("X\r\n-Y [2]"), false).ok);
    QVERIFY(document.MenuItemsC().isEmpty());
    const TWriteResult written = document.WriteProject({});
    QVERIFY2(written.ok, qPrintable(written.error));
    QVERIFY(written.generatedFiles);
    // The write names the run it took the files from by that run's fixed creation time.
    QCOMPARE(written.generatedAt, FixedTimeOptions().createdOn);
    QCOMPARE(FileBytes(tmp.path() + QStringLiteral("/VQ_MENU_LIB/menu_items.c")), generated);
}

// Without a chosen folder, the write reports the library folder as missing and writes nothing. No
// VQ_MENU_LIB appears under the kNoDestinationFolder value taken as a path.
void TestDocument::writeProjectWithoutDestination()
{
    TMenuDocument document;
    document.VisualCheck(FirstSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    const TWriteResult written = document.WriteProject({});
    QVERIFY(written.libraryFolderMissing);
    QVERIFY(written.writtenFiles.isEmpty());
    QVERIFY(!QFileInfo::exists(kNoDestinationFolder + QStringLiteral("VQ_MENU_LIB")));
}

// With replace false, typed is appended to the check's editor text; with replace true it becomes
// the whole editor text. The last row is the check's listing, with the added * in USTAW, -BACK and
// EXIT, written with CR LF ends; it must not need a new check, so the comparison goes by lines.
void TestDocument::needsVisualCheck_data()
{
    QTest::addColumn<QString>("typed"); // appended to the checked text, or the whole text
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("needed");
    QTest::newRow("as the check left it") << QString() << false << false;
    QTest::newRow("an item typed after") << QStringLiteral("-ALARM [2]\n") << false << true;
    QTest::newRow("another text") << QStringLiteral("OTHER\n") << true << true;
    QTest::newRow("emptied") << QString() << true << true;
    QTest::newRow("same lines, other line ends")
        << QStringLiteral("ZEGAR\r\n-USTAW * [1]\r\n-BACK\r\nEXIT") << true << false;
}

void TestDocument::needsVisualCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(bool, needed);
    TMenuDocument document;
    const TCheckResult checked = document.VisualCheck(QStringLiteral("ZEGAR\n-USTAW [1]"), false);
    QVERIFY(checked.ok);
    // The editor text exactly as the check returned it never needs another check.
    QVERIFY(!document.NeedsVisualCheck(checked.editorText));
    const QString editor = replace ? typed : checked.editorText + typed;
    QCOMPARE(document.NeedsVisualCheck(editor), needed);
    // "Create files" leaves the same listing: nothing to check again.
    const TCreateResult created = document.CreateFiles(FixedTimeOptions());
    // CreateFiles puts the same listing back, so the editor still matches the last check.
    QVERIFY(!document.NeedsVisualCheck(created.editorText));
}

// Each row builds a write result by hand and gives the exact summary for folder "/p/". The folder
// is shown with native separators, while file lists are shown by file name only.
void TestDocument::writeSummary_data()
{
    QTest::addColumn<TWriteResult>("result");
    QTest::addColumn<QString>("summary");
    const QString folder = QDir::toNativeSeparators(QStringLiteral("/p/"));
    const QString lib = QStringLiteral("/p/VQ_MENU_LIB/");
    const QString user = QStringLiteral("/p/VQ_MENU_USER_FILES/");
    TWriteResult written;
    // The local time of generatedAt appears in the summary as "at 10:20:30".
    written.generatedFiles = true;
    written.generatedAt = QDateTime(QDate(2026, 1, 2), QTime(10, 20, 30));
    written.writtenFiles
        = { lib + QStringLiteral("menu_items.c"), lib + QStringLiteral("vq_menu.c") };
    // Both written files count as replaced: "2 files replaced".
    written.replacedFiles = written.writtenFiles;
    QTest::newRow("generated")
        << written
        << QStringLiteral("Project written to %1: 2 files replaced, 0 kept; menu_items.c from "
                          "Create files at 10:20:30")
               .arg(folder);
    // A new, empty folder: nothing was there to be replaced.
    TWriteResult fresh = written;
    // With the same files listed as new instead, the summary says "2 files written".
    fresh.replacedFiles.clear();
    fresh.newFiles = written.writtenFiles;
    QTest::newRow("new folder")
        << fresh
        << QStringLiteral("Project written to %1: 2 files written, 0 kept; menu_items.c from "
                          "Create files at 10:20:30")
               .arg(folder);
    // The counts come from newFiles and replacedFiles: one new file gives the singular "1 file
    // written" beside "2 replaced", even though vq_menu_exe.c is not in writtenFiles.
    TWriteResult mixed = written;
    mixed.newFiles = { user + QStringLiteral("vq_menu_exe.c") };
    QTest::newRow("new and replaced files")
        << mixed
        << QStringLiteral("Project written to %1: 1 file written, 2 replaced, 0 kept; "
                          "menu_items.c from Create files at 10:20:30")
               .arg(folder);
    // Kept files are counted and named in brackets after the count.
    TWriteResult kept = written;
    kept.keptFiles = { user + QStringLiteral("vq_menu_exe.c"), QStringLiteral("/p/main.c") };
    QTest::newRow("kept files named")
        << kept
        << QStringLiteral("Project written to %1: 2 files replaced, 2 kept (kept: vq_menu_exe.c, "
                          "main.c); menu_items.c from Create files at 10:20:30")
               .arg(folder);
    // A backup is reported as the named file replaced with its earlier copy kept, and the .new
    // copies as written beside kept files.
    TWriteResult copies = written;
    copies.backupFiles = { user + QStringLiteral("vq_properties.c.bak") };
    copies.freshCopies = { user + QStringLiteral("vq_menu_exe.c.new") };
    QTest::newRow("backup and fresh copies named")
        << copies
        << QStringLiteral("Project written to %1: 2 files replaced, 0 kept, vq_properties.c "
                          "replaced, the earlier one kept as vq_properties.c.bak, written beside "
                          "kept files: vq_menu_exe.c.new; menu_items.c from Create files at "
                          "10:20:30")
               .arg(folder);
    // generatedFiles is false, so the summary opens with "Nothing generated yet" and the counts
    // follow under "Project files written".
    TWriteResult nothing;
    nothing.writtenFiles = { lib + QStringLiteral("vq_menu.c") };
    nothing.replacedFiles = nothing.writtenFiles;
    QTest::newRow("nothing generated yet")
        << nothing
        << QStringLiteral("Nothing generated yet: press Create files to write menu_items.c. "
                          "Project files written to %1: 1 file replaced, 0 kept")
               .arg(folder);
    // Skipped-file messages are appended verbatim after "Warning:".
    TWriteResult skipped = written;
    skipped.skippedFiles = { QStringLiteral("Skipped \"a\": it is a symbolic link."),
        QStringLiteral("Skipped \"b\": it is not a regular file.") };
    QTest::newRow("skipped files warned about")
        << skipped
        << QStringLiteral("Project written to %1: 2 files replaced, 0 kept; menu_items.c from "
                          "Create files at 10:20:30. Warning: Skipped \"a\": it is a symbolic "
                          "link. Skipped \"b\": it is not a regular file.")
               .arg(folder);
    // Board files of another display are kept, and this display's are written as .new beside them.
    // The summary adds a warning naming those copies.
    TWriteResult otherDisplay = written;
    otherDisplay.keptFiles = { QStringLiteral("/p/main.c"), QStringLiteral("/p/Makefile") };
    otherDisplay.otherDisplayFiles
        = { QStringLiteral("/p/main.c.new"), QStringLiteral("/p/Makefile.new") };
    otherDisplay.freshCopies = otherDisplay.otherDisplayFiles;
    QTest::newRow("files of another display kept, the new display's named")
        << otherDisplay
        << QStringLiteral("Project written to %1: 2 files replaced, 2 kept (kept: main.c, "
                          "Makefile), written beside kept files: main.c.new, Makefile.new; "
                          "menu_items.c from Create files at 10:20:30. Warning: the folder holds "
                          "board files of another display, kept as they are; this display's were "
                          "written beside them as main.c.new, Makefile.new")
               .arg(folder);
    // A failed write shows only the error; the counts are dropped.
    TWriteResult failed = written;
    failed.ok = false;
    failed.error = QStringLiteral("Cannot write \"x\": disk full");
    QTest::newRow("stopped")
        << failed
        << QStringLiteral("Writing the project to %1 stopped: Cannot write \"x\": disk full")
               .arg(folder);
    // With the library folder missing, the summary says nothing was written and names the folder.
    TWriteResult noLibrary;
    noLibrary.libraryFolderMissing = true;
    QTest::newRow("no folder") << noLibrary
                               << QStringLiteral("Nothing written: %1 is not a folder that can "
                                                 "be written")
                                      .arg(folder);
}

void TestDocument::writeSummary()
{
    QFETCH(TWriteResult, result);
    QFETCH(QString, summary);
    QCOMPARE(ProjectWriteSummary(QStringLiteral("/p/"), result), summary);
}

// WriteSources creates the missing "out/sub" folders and writes the last run's four outputs, each
// under its own name.
void TestDocument::writeSources()
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/out/sub");
    TMenuDocument document;
    document.VisualCheck(SecondSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());

    const TWriteResult written = document.WriteSources(folder);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(written.writtenFiles.size(), 4);
    // Each file holds the output of the last run under its own name, created with the missing
    // folders; what those outputs are byte for byte is for the generator's golden cases.
    const QList<QPair<QString, QByteArray>> files = {
        { QStringLiteral("menu_items.c"), document.MenuItemsC() },
        { QStringLiteral("menu_items.h"), document.MenuItemsH() },
        { QStringLiteral("vq_properties.c"), document.Properties() },
        { QStringLiteral("switch.txt"), document.SwitchSource() },
    };
    for (const auto& [name, generated] : files) {
        QVERIFY2(!generated.isEmpty(), qPrintable(name));
        QVERIFY2(FileBytes(folder + u'/' + name) == generated, qPrintable(name));
    }
    // The exact ending pins that the properties file reaches disk with its CR LF ends and the line
    // holding a single space.
    QVERIFY(FileBytes(folder + QStringLiteral("/vq_properties.c")).endsWith("}\r\n \r\n"));
}

// The target path is an existing plain file. The write fails, names that path with native
// separators and leaves its one byte as it was.
void TestDocument::writeSourcesIntoAFile()
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + QStringLiteral("/plain");
    QString error;
    QVERIFY(WriteFileAtomically(file, "x", &error));
    TMenuDocument document;
    const TWriteResult written = document.WriteSources(file);
    QVERIFY(!written.ok);
    QVERIFY2(written.error.contains(QDir::toNativeSeparators(file)), qPrintable(written.error));
    QCOMPARE(FileBytes(file), QByteArray("x"));
}

// Each row replaces one output of an earlier write with something that cannot be written over: a
// folder or a link.
void TestDocument::writeSourcesKeepsTheOldSet_data()
{
    QTest::addColumn<QString>("blocked"); // the output name that cannot be written
    QTest::addColumn<bool>("link"); // a link in its place, else a folder
    QTest::newRow("folder as the last file") << QStringLiteral("switch.txt") << false;
    QTest::newRow("link as the header") << QStringLiteral("menu_items.h") << true;
}

// The four files are one set: a failure at any of them leaves the old set, never a new
// menu_items.c beside an old menu_items.h; a link at an output name is not followed.
void TestDocument::writeSourcesKeepsTheOldSet()
{
    QFETCH(QString, blocked);
    QFETCH(bool, link);
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/out");
    TMenuDocument document;
    document.VisualCheck(FirstSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    QVERIFY(document.WriteSources(folder).ok);
    const QByteArray oldSource = FileBytes(folder + QStringLiteral("/menu_items.c"));
    const QString outside = tmp.path() + QStringLiteral("/outside.txt");
    // The earlier file is removed first so the link or folder can take its name.
    QVERIFY(QFile::remove(folder + u'/' + blocked));
    if (link) {
        QString error;
        QVERIFY(WriteFileAtomically(outside, "not ours", &error));
        QVERIFY(QFile::link(outside, folder + u'/' + blocked));
    } else {
        // The folder gets an inner folder so it is not empty.
        QVERIFY(QDir().mkpath(folder + u'/' + blocked + QStringLiteral("/inner")));
    }

    // A different menu, so a half-done write would leave new bytes in menu_items.c that differ
    // from the old ones.
    document.VisualCheck(SecondSampleMenuText(), false);
    document.CreateFiles(FixedTimeOptions());
    const TWriteResult written = document.WriteSources(folder);
    QVERIFY(!written.ok);
    QVERIFY2(written.error.contains(QDir::toNativeSeparators(folder + u'/' + blocked)),
        qPrintable(written.error));
    // The error must also say the files are as they were before.
    QVERIFY2(
        written.error.contains(QStringLiteral("as they were before")), qPrintable(written.error));
    QCOMPARE(FileBytes(folder + QStringLiteral("/menu_items.c")), oldSource);
    // The link was not followed: the file outside the folder still holds its own text.
    if (link)
        QCOMPARE(FileBytes(outside), QByteArray("not ours"));
    // Exactly four entries remain, the three old files and the blocked entry, so no temporary
    // files are left behind.
    QCOMPARE(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

void TestDocument::exportSampleArchive_data()
{
    QTest::addColumn<bool>("lcd");
    QTest::newRow("OLED") << false;
    QTest::newRow("LCD") << true;
}

// The document reports the one file it wrote, or the path it could not write; the archive's
// bytes are compared with the stored item in tst_projecthelpers.
void TestDocument::exportSampleArchive()
{
    QFETCH(bool, lcd);
    // Both exports are called without a document object, so they are static members of
    // TMenuDocument taking only a path.
    const auto exportArchive
        = lcd ? &TMenuDocument::ExportLcdSampleArchive : &TMenuDocument::ExportSampleArchive;
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/sample.zip");
    const TWriteResult written = exportArchive(path);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(written.writtenFiles, QStringList { path });
    const QByteArray bytes = FileBytes(path);
    // Starts with the ZIP local file header signature.
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    // Only the LCD archive holds the property editor's template.
    QCOMPARE(bytes.contains("VQ_MENU_USER_FILES/change_prop_template.c"), lcd);

    // A path under folders that do not exist: the export fails, reports no written file and names
    // the path with native separators.
    const QString missing = tmp.path() + QStringLiteral("/no/such/folder/sample.zip");
    const TWriteResult failed = exportArchive(missing);
    QVERIFY(!failed.ok);
    QVERIFY(failed.writtenFiles.isEmpty());
    QVERIFY2(failed.error.contains(QDir::toNativeSeparators(missing)), qPrintable(failed.error));
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
