// The files of the board's EEPROM check in a written project: the layout header of the menu's
// property table (for the second sample, of its stored table) and the check itself in
// VQ_MENU_LIB, replaced on every write; and the warning when a write over an earlier one
// changes the type of a property that keeps its name.
#include "ProjectTestSupport.h"

#include "diagnostics/KeptFileChecks.h"
#include "document/TMenuDocument.h"
#include "generator/PropertiesLayout.h"
#include "menu/Win1250.h"
#include "project/SampleMenus.h"
#include "project/TBoardFileStore.h"

#include <QTemporaryDir>
#include <QTest>

// Each slot writes into its own QTemporaryDir, so no slot sees another's files. Qt Test feeds each
// *_data slot's rows to the slot of the same name without the suffix.
class TstEepromLayoutFiles : public QObject
{
    Q_OBJECT

private slots:
    void layoutFilesWithTheBoardFiles();
    void layoutFilesOnlyWithTheBoardFiles();
    void secondSampleLayoutIsItsStoredTable();
    void typeChangeOverAnEarlierWrite_data();
    void typeChangeOverAnEarlierWrite();
    void checkAgainstAnEarlierWrite();
    void keptLayoutChecks_data();
    void keptLayoutChecks();
};

namespace {

// Builds the write options every test here shares. boardFiles decides whether the EEPROM check
// files join VQ_MENU_LIB and is on by default. The line height is fixed at "8" so that each write
// uses the same value.
TProjectOptions BoardOptions(bool boardFiles = true)
{
    TProjectOptions options;
    options.boardFiles = boardFiles;
    options.lineHeight = QStringLiteral("8");
    return options;
}

// Visual check, Create files and a project write of the menu into folder.
TWriteResult WriteMenu(
    TMenuDocument& document, const QStringList& menu, const QString& folder, bool boardFiles)
{
    // The menu lines are joined with CR LF before Visual check. If the check fails, a
    // default-constructed TWriteResult is returned and nothing is written into the folder.
    const QString text = menu.join(QStringLiteral("\r\n"));
    if (!document.VisualCheck(text, false).ok)
        return {};
    const TCreateResult created = document.CreateFiles(TGeneratorOptions());
    return document.WriteProjectTo(folder, BoardOptions(boardFiles));
}

// Reads back the layout header that a write put under VQ_MENU_LIB, decoding it from Windows-1250
// before parsing. Positions such as at(5) in the tests are indexes into this list.
QList<TPropertyLayoutEntry> WrittenLayout(const QString& folder)
{
    QList<TPropertyLayoutEntry> layout;
    ReadPropertiesLayoutHeader(DecodeWin1250(ReadFileBytes(
                                   folder + QStringLiteral("/VQ_MENU_LIB/vq_properties_layout.h"))),
        &layout);
    return layout;
}

// A root, three properties typed INT, BYTE and none, and a BACK item. Indexes 1 to 3 are the
// property lines that the data rows below overwrite to change one type at a time.
const QStringList kPowerSupply = { QStringLiteral("ZASILACZ"), QStringLiteral("-NAPIĘCIE *INT [1]"),
    QStringLiteral("-PRĄD *BYTE [1]"), QStringLiteral("-WYJŚCIE * [1]"), QStringLiteral("-BACK") };

// Keeps only the messages with the given code, in the order the findings hold them, so that a test
// can compare them with an expected list position by position.
QStringList Findings(const TFindings& findings, const QString& code)
{
    QStringList messages;
    for (const TFinding& f : findings) {
        if (f.code == code)
            messages << f.message;
    }
    return messages;
}

} // namespace

// Checks three things: the written layout header matches a fresh generation, each listed board
// file is on disk byte for byte as stored, and a later write replaces an edited check file.
void TstEepromLayoutFiles::layoutFilesWithTheBoardFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMenuDocument document;
    const TWriteResult written = WriteMenu(document, kPowerSupply, dir.path(), true);
    QVERIFY2(written.ok, qPrintable(written.error));
    const QString lib = dir.filePath(QStringLiteral("VQ_MENU_LIB/"));
    // CreateFiles runs again here only to get the generated header for the comparison. The
    // document still holds the same menu as the write, so the bytes must agree.
    QCOMPARE(ReadFileBytes(lib + QStringLiteral("vq_properties_layout.h")),
        document.CreateFiles(TGeneratorOptions()).generated.propertiesLayout);
    // The exact list pins the three board files, so any file added to or renamed in the store
    // under VQ_MENU_LIB fails this comparison.
    const QStringList items = TBoardFileStore::ItemsIn(QStringLiteral("VQ_MENU_LIB"));
    QCOMPARE(items,
        QStringList({ QStringLiteral("VQ_MENU_LIB/vq_eeprom_image.h"),
            QStringLiteral("VQ_MENU_LIB/vq_eeprom_layout.c"),
            QStringLiteral("VQ_MENU_LIB/vq_eeprom_layout.h") }));
    for (const QString& item : items) {
        QByteArray stored;
        QVERIFY(TBoardFileStore::Find(item, &stored, nullptr));
        QCOMPARE(ReadFileBytes(dir.filePath(item)), stored);
    }

    // A user's edit of the check is replaced with the rest of the library.
    QVERIFY(WriteFileBytes(lib + QStringLiteral("vq_eeprom_layout.c"), "edited"));
    // Same menu and same folder as the first write. The check file must be overwritten even though
    // its content was changed on disk.
    QVERIFY(WriteMenu(document, kPowerSupply, dir.path(), true).ok);
    QVERIFY(ReadFileBytes(lib + QStringLiteral("vq_eeprom_layout.c")) != "edited");
}

// With boardFiles false, neither the layout header nor the check appears, only the five menu
// files. QDir sorts entries by name by default, which is why the expected list is alphabetical.
void TstEepromLayoutFiles::layoutFilesOnlyWithTheBoardFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMenuDocument document;
    QVERIFY(WriteMenu(document, kPowerSupply, dir.path(), false).ok);
    const QStringList lib
        = QDir(dir.filePath(QStringLiteral("VQ_MENU_LIB"))).entryList(QDir::Files);
    QCOMPARE(lib,
        QStringList({ QStringLiteral("menu_items.c"), QStringLiteral("menu_items.h"),
            QStringLiteral("vq_menu.c"), QStringLiteral("vq_menu.h"),
            QStringLiteral("vq_menu_include.h") }));
}

// The second sample compiles its stored table, whose types differ from the generated one in
// three places; the names are the menu's.
void TstEepromLayoutFiles::secondSampleLayoutIsItsStoredTable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMenuDocument document;
    QVERIFY(WriteMenu(document, SecondSampleMenuLines(), dir.path(), true).ok);
    const QList<TPropertyLayoutEntry> layout = WrittenLayout(dir.path());
    // The indexes are zero-based positions in the written header. Entries 5, 14 and 19 are checked
    // for their stored types, and entries 4 and 5 for their menu names.
    QCOMPARE(layout.size(), 20);
    QCOMPARE(layout.at(5).typeConstant, QStringLiteral("_int"));
    QCOMPARE(layout.at(5).name, QStringLiteral("REG ADR"));
    QCOMPARE(layout.at(4).name, QStringLiteral("ENABLED"));
    QCOMPARE(layout.at(14).typeConstant, QStringLiteral("_int"));
    QCOMPARE(layout.at(19).typeConstant, QStringLiteral("_byte"));
}

// Each row gives the menu of the second write and the names the warnings must quote, in order.
// Only a property that keeps its name but changes type warns. Inserting LIMIT shifts the positions
// but warns of nothing. Renaming PRĄD to PRĄD MAX while retyping it also warns of nothing, since
// the old name is gone.
void TstEepromLayoutFiles::typeChangeOverAnEarlierWrite_data()
{
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<QStringList>("warned");
    QStringList retyped = kPowerSupply;
    // NAPIĘCIE goes from INT to BYTE, so one warning names it.
    retyped[1] = QStringLiteral("-NAPIĘCIE *BYTE [1]");
    QTest::newRow("INT to BYTE") << retyped << QStringList { QStringLiteral("NAPIĘCIE") };
    QStringList inserted = kPowerSupply;
    inserted.insert(1, QStringLiteral("-LIMIT *BYTE [1]"));
    QTest::newRow("a property inserted") << inserted << QStringList();
    QStringList renamed = kPowerSupply;
    renamed[2] = QStringLiteral("-PRĄD MAX *INT [1]");
    QTest::newRow("renamed and retyped") << renamed << QStringList();
    QStringList twoRetyped = kPowerSupply;
    // Two retypes in one write give two messages in table order, PRĄD before WYJŚCIE.
    twoRetyped[2] = QStringLiteral("-PRĄD *IP [1]");
    twoRetyped[3] = QStringLiteral("-WYJŚCIE *BYTE [1]");
    QTest::newRow("two retyped") << twoRetyped
                                 << QStringList { QStringLiteral("PRĄD"),
                                        QStringLiteral("WYJŚCIE") };
}

// The first write into an empty folder has nothing earlier to compare with, so it must not warn.
// The second write over it must report exactly the retypes that the row names.
void TstEepromLayoutFiles::typeChangeOverAnEarlierWrite()
{
    QFETCH(QStringList, next);
    QFETCH(QStringList, warned);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMenuDocument document;
    const TWriteResult first = WriteMenu(document, kPowerSupply, dir.path(), true);
    QVERIFY(first.ok);
    QVERIFY(Findings(first.findings, QStringLiteral("eeprom-type-change")).isEmpty());
    const TWriteResult second = WriteMenu(document, next, dir.path(), true);
    QVERIFY2(second.ok, qPrintable(second.error));
    const QStringList messages = Findings(second.findings, QStringLiteral("eeprom-type-change"));
    QCOMPARE(messages.size(), warned.size());
    for (qsizetype i = 0; i < warned.size(); ++i)
        QVERIFY2(messages.at(i).contains(u'"' + warned.at(i) + u'"'), qPrintable(messages.at(i)));
    for (const TFinding& f : second.findings) {
        if (f.code == QStringLiteral("eeprom-type-change")) {
            // Each warning points into the layout header with a positive line and warning
            // severity. The write still succeeds with it, as second.ok above shows.
            QVERIFY(f.file.endsWith(QStringLiteral("vq_properties_layout.h")));
            QVERIFY(f.line > 0);
            QCOMPARE(f.severity, TSeverity::Warning);
        }
    }
}

// What "check --project" reports, without writing: the same warning as the write.
void TstEepromLayoutFiles::checkAgainstAnEarlierWrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMenuDocument document;
    QVERIFY(document.SavedLayoutFindings(dir.path()).isEmpty()); // nothing written yet
    QVERIFY(WriteMenu(document, kPowerSupply, dir.path(), true).ok);
    // Right after a write, the header on disk matches the document, so there is nothing to report.
    QVERIFY(document.SavedLayoutFindings(dir.path()).isEmpty());
    QStringList retyped = kPowerSupply;
    retyped[2] = QStringLiteral("-PRĄD *INT [1]");
    // Only the document changes here. Visual check takes the retyped menu in memory, and
    // SavedLayoutFindings compares it with the saved header without writing. PRĄD has gone from
    // BYTE to INT.
    QVERIFY(document.VisualCheck(retyped.join(QStringLiteral("\r\n")), false).ok);
    const TFindings findings = document.SavedLayoutFindings(dir.path());
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.at(0).code, QStringLiteral("eeprom-type-change"));
    QVERIFY2(findings.at(0).message.contains(QStringLiteral("\"PRĄD\"")),
        qPrintable(findings.at(0).message));

    // The second sample's write keeps its stored types: the menu as it stands warns of nothing.
    QTemporaryDir sampleDir;
    // The same document is reused, but a new folder keeps the earlier header out of this
    // comparison.
    QVERIFY(WriteMenu(document, SecondSampleMenuLines(), sampleDir.path(), true).ok);
    QVERIFY(document.SavedLayoutFindings(sampleDir.path()).isEmpty());
}

// Each row is the text of a kept file and the number of findings expected against the current
// table, A as _int and B as _bool. Text with no layout header gives none. A header emitted from
// the same entries gives none. A stored as _byte gives one.
void TstEepromLayoutFiles::keptLayoutChecks_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("count");
    const QList<TPropertyLayoutEntry> old = { { QStringLiteral("_int"), QStringLiteral("A") },
        { QStringLiteral("_bool"), QStringLiteral("B") } };
    QTest::newRow("no layout header") << QStringLiteral("int x;\r\n") << 0;
    // Emitting and then decoding puts the header through Windows-1250, as it would be read from
    // disk.
    QTest::newRow("same layout") << DecodeWin1250(EmitPropertiesLayoutHeader(old)) << 0;
    QTest::newRow("A was _byte") << DecodeWin1250(
        EmitPropertiesLayoutHeader({ { QStringLiteral("_byte"), QStringLiteral("A") }, old.at(1) }))
                                 << 1;
    // A name found with its old type elsewhere in the table keeps its value.
    QTest::newRow("A twice, once as _int") << DecodeWin1250(EmitPropertiesLayoutHeader(
        { { QStringLiteral("_byte"), QStringLiteral("A") }, old.at(0), old.at(1) }))
                                           << 0;
}

void TstEepromLayoutFiles::keptLayoutChecks()
{
    QFETCH(QString, kept);
    QFETCH(int, count);
    const QList<TPropertyLayoutEntry> now = { { QStringLiteral("_int"), QStringLiteral("A") },
        { QStringLiteral("_bool"), QStringLiteral("B") } };
    // Only the number of findings is compared, not their text or position.
    const TFindings findings = CheckKeptPropertiesLayout(QStringLiteral("h"), kept, now);
    QCOMPARE(findings.size(), count);
}

QTEST_GUILESS_MAIN(TstEepromLayoutFiles)
#include "tst_eeprom_layout_files.moc"
