// The small operations the window calls around the project output: the destination label,
// the remembered folders, the display presets and the sample archive export.
#include "ProjectTestSupport.h"

#include "project/DestinationFolder.h"
#include "project/DisplayPresets.h"
#include "project/SampleArchive.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed-width font: every character is 7 pixels wide.
int FixedWidth(const QString& text)
{
    // Each UTF-16 unit of the text costs 7 pixels, so a label width of chars * 7 pixels holds
    // exactly that many characters, and the rows below can be counted by hand.
    return int(text.size()) * 7;
}

} // namespace

// Qt Test runs each private slot once for every row its matching _data slot adds, fetching the
// columns by name; slots with no _data companion run once.
class TestProjectHelpers : public QObject
{
    Q_OBJECT

private slots:
    void shortenDestination_data();
    void shortenDestination();
    void shortenStopsAsSoonAsItFits();
    void folderParts_data();
    void folderParts();
    void chosenDestination_data();
    void chosenDestination();
    void displayPresets_data();
    void displayPresets();
    void displayOfPresets_data();
    void displayOfPresets();
    void displayPresetRule_data();
    void displayPresetRule();
    void presetThenCustomKeepsFields();
    void exportSampleArchive_data();
    void exportSampleArchive();
    void exportSampleArchiveFailure_data();
    void exportSampleArchiveFailure();

private:
    // Created with the test object and removed when it is destroyed, so the folder that the
    // chosenDestination rows treat as existing is still there when those rows run.
    QTemporaryDir FDir;
};

void TestProjectHelpers::shortenDestination_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("chars"); // label width in characters of the fixed-width font
    QTest::addColumn<QString>("shown");
    const QString d = QStringLiteral("c:\\a\\b\\c\\");
    // "c:\a\b\c\*.*" is 12 characters and the label holds 12, so it is shown as it stands; the
    // label always ends in "*.*" after the folder.
    QTest::newRow("fits") << d << 12 << QStringLiteral("c:\\a\\b\\c\\*.*");
    // The full text is 16 characters, over 15; the first folder is replaced by "..." to give
    // "c:\...\b\c\*.*", which is 14 characters and fits.
    QTest::newRow("first folder elided")
        << QStringLiteral("c:\\alpha\\b\\c\\") << 15 << QStringLiteral("c:\\...\\b\\c\\*.*");
    // At 13 characters the 14-character step is still too wide, so the next folder joins the
    // ellipsis: "c:\...\c\*.*" is 12 characters.
    QTest::newRow("two folders gone")
        << QStringLiteral("c:\\alpha\\b\\c\\") << 13 << QStringLiteral("c:\\...\\c\\*.*");
    // Eliding a one-letter folder makes the text longer (14, then 12 characters), so only
    // "c:\...\*.*" at 10 characters fits in 11.
    QTest::newRow("all folders gone") << d << 11 << QStringLiteral("c:\\...\\*.*");
    // With every folder gone and "c:\...\*.*" still over 9, the drive goes next, leaving "...\*.*"
    // at 7 characters.
    QTest::newRow("drive dropped") << d << 9 << QStringLiteral("...\\*.*");
    QTest::newRow("only the name") << d << 6 << QStringLiteral("*.*");
    // Not even the 3-character "*.*" fits in 1, but it is still returned: the last step is shown
    // whether or not it fits.
    QTest::newRow("nothing fits") << d << 1 << QStringLiteral("*.*");
#ifdef Q_OS_WIN
    // On Windows the no-destination value is shown like any drive root; on other systems it and an
    // empty string show kNoFolderChosenText instead.
    QTest::newRow("nothing chosen") << kNoDestinationFolder << 6 << QStringLiteral("c:\\*.*");
#else
    QTest::newRow("nothing chosen") << kNoDestinationFolder << 6 << kNoFolderChosenText;
    QTest::newRow("nothing chosen, empty") << QString() << 6 << kNoFolderChosenText;
#endif
    QTest::newRow("drive root") << QStringLiteral("d:\\") << 6 << QStringLiteral("d:\\*.*");
    // A drive root has no folders to elide, and "...\*.*" is wider still, so 5 characters leave
    // only "*.*".
    QTest::newRow("drive root too wide") << QStringLiteral("d:\\") << 5 << QStringLiteral("*.*");
    // The full text is 30 characters and the first step 29; folders join the ellipsis until 23
    // fits. With no drive, the leading "/" stays in front of the "...".
    QTest::newRow("folder path") << QStringLiteral("/home/janek/projekty/zegar/") << 23
                                 << QStringLiteral("/.../projekty/zegar/*.*");
    QTest::newRow("folder path, short")
        << QStringLiteral("/home/janek/projekty/zegar/") << 7 << QStringLiteral(".../*.*");
    // The server name is elided like a first folder while the leading "\\" stays: 22 characters
    // become 19.
    QTest::newRow("network path") << QStringLiteral("\\\\server\\share\\dir\\") << 19
                                  << QStringLiteral("\\\\...\\share\\dir\\*.*");
}

void TestProjectHelpers::shortenDestination()
{
    QFETCH(QString, folder);
    QFETCH(int, chars);
    QFETCH(QString, shown);
    // The width handed over is in pixels and the measure is FixedWidth, so each row's chars column
    // reads as a character count.
    QCOMPARE(DestinationLabelText(folder, chars * 7, FixedWidth), shown);
}

void TestProjectHelpers::shortenStopsAsSoonAsItFits()
{
    // Each step is measured, and the first text that fits is taken.
    QStringList measured;
    // Records every candidate in order and returns its length, so here 16 is a width in
    // characters.
    const auto measure = [&measured](const QString& text) {
        measured.append(text);
        return int(text.size());
    };
    // Unlike DestinationLabelText this takes the text with "*.*" already appended. The full text
    // is 20 characters; the first step, "c:\...\two\three\*.*", is also 20; the second is 16 and
    // fits.
    QCOMPARE(ShortenDestinationText(QStringLiteral("c:\\one\\two\\three\\*.*"), 16, measure),
        QStringLiteral("c:\\...\\three\\*.*"));
    const QStringList steps = { QStringLiteral("c:\\one\\two\\three\\*.*"),
        QStringLiteral("c:\\...\\two\\three\\*.*"), QStringLiteral("c:\\...\\three\\*.*") };
    // The full text is measured first, and nothing after the first fit, so shortening never goes
    // past the widest text that fits.
    QCOMPARE(measured, steps);
}

void TestProjectHelpers::folderParts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("withSeparator");
    QTest::addColumn<QString>("folderOfFile");
    // On Windows a path from the root is on the current drive, and its absolute form says so.
#ifdef Q_OS_WIN
    const QString drive = QDir::currentPath().left(2);
#else
    // Elsewhere the prefix is empty, so the expected folder is the input's own folder.
    const QString drive;
#endif
    // A separator is appended even when the input names a file.
    QTest::newRow("file in a folder")
        << QStringLiteral("/tmp/x/menu.txt") << QStringLiteral("/tmp/x/menu.txt/")
        << drive + QStringLiteral("/tmp/x/");
    QTest::newRow("file in the root") << QStringLiteral("/menu.txt") << QStringLiteral("/menu.txt/")
                                      << drive + QStringLiteral("/");
    QTest::newRow("folder with separator")
        << QStringLiteral("/tmp/x/") << QStringLiteral("/tmp/x/") << QStringLiteral("/tmp/x/");
    // An empty expected folder tells folderParts to skip FolderPartWithSeparator for this row; the
    // backslash ending counts as a separator already there.
    QTest::newRow("backslash kept")
        << QStringLiteral("c:\\x\\") << QStringLiteral("c:\\x\\") << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestProjectHelpers::folderParts()
{
    QFETCH(QString, input);
    QFETCH(QString, withSeparator);
    QFETCH(QString, folderOfFile);
    QCOMPARE(WithTrailingSeparator(input), withSeparator);
    // Only rows with an expected folder check it, so the backslash and empty rows test
    // WithTrailingSeparator alone.
    if (!folderOfFile.isEmpty())
        QCOMPARE(FolderPartWithSeparator(input), folderOfFile);
}

void TestProjectHelpers::chosenDestination_data()
{
    QVERIFY(FDir.isValid());
    // The temporary folder with a separator added; both forms are used below.
    const QString existing = FDir.path() + u'/';
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("accepted"); // what the folder dialog's answer becomes
    QTest::addColumn<QString>("atStart"); // what a stored value becomes at start; empty: none
    // An empty answer, as a cancelled dialog gives, is neither chosen nor accepted, nor kept at
    // start.
    QTest::newRow("cancelled") << QString() << false << QString() << QString();
    QTest::newRow("none chosen") << kNoDestinationFolder << false << QString() << QString();
    // Only the exact "c:\" means none chosen. On Windows "C:\" is a folder that exists and
    // stays the destination at start; elsewhere it is no folder at all.
#ifdef Q_OS_WIN
    const QString upperDriveAtStart = QStringLiteral("C:\\");
#else
    const QString upperDriveAtStart;
#endif
    QTest::newRow("upper-case drive is a choice")
        << QStringLiteral("C:\\") << true << QStringLiteral("C:\\") << upperDriveAtStart;
    QTest::newRow("existing folder") << existing << true << existing << existing;
    // The dialog's answer gets a trailing separator, while a stored value kept at start comes back
    // exactly as stored, without one.
    QTest::newRow("existing folder without separator")
        << FDir.path() << true << existing << FDir.path();
    // A folder that no longer exists is still accepted from the dialog, but a stored one is
    // dropped at start.
    QTest::newRow("deleted folder") << existing + QStringLiteral("gone/") << true
                                    << existing + QStringLiteral("gone/") << QString();
}

void TestProjectHelpers::chosenDestination()
{
    QFETCH(QString, folder);
    QFETCH(bool, chosen);
    QFETCH(QString, accepted);
    QFETCH(QString, atStart);
    // The same input goes through all three functions, so each row fixes their agreement on one
    // value.
    QCOMPARE(IsDestinationChosen(folder), chosen);
    QCOMPARE(AcceptChosenDestination(folder), accepted);
    QCOMPARE(StartDestination(folder), atStart);
}

void TestProjectHelpers::displayPresets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("sets");
    QTest::addColumn<QStringList>("fields");
    // The same three values the test starts its fields with, so these rows expect the fields
    // untouched.
    const QStringList unchanged = { QStringLiteral("4"), QStringLiteral("16"), QStringLiteral("") };
    QTest::newRow("Custom") << 0 << false << unchanged;
    QTest::newRow("LCD 2x16") << 1 << true << QStringList { "1", "1", "1" };
    QTest::newRow("LCD 4x16") << 2 << true << QStringList { "3", "1", "1" };
    QTest::newRow("LCD 4x20") << 3 << true << QStringList { "3", "1", "1" };
    QTest::newRow("OLED 128x64") << 4 << true << QStringList { "6", "2", "8" };
    QTest::newRow("OLED 128x32") << 5 << true << QStringList { "3", "1", "8" };
    // Indexes outside the list, like index 0 for Custom, return false and change nothing.
    QTest::newRow("no selection") << -1 << false << unchanged;
    QTest::newRow("past the end") << 6 << false << unchanged;
}

void TestProjectHelpers::displayPresets()
{
    QFETCH(int, index);
    QFETCH(bool, sets);
    QFETCH(QStringList, fields);
    // Indexes in the rows follow this order, with Custom at 0.
    QCOMPARE(DisplayPresetNames(),
        QStringList(
            { "Custom", "LCD 2x16", "LCD 4x16", "LCD 4x20", "OLED 128x64", "OLED 128x32" }));
    TDisplayFields shown { QStringLiteral("4"), QStringLiteral("16"), QString() };
    QCOMPARE(ApplyDisplayPreset(index, shown), sets);
    // Fields are compared in the order menu lines, first line position, line height, the same
    // order as the columns.
    QCOMPARE(QStringList({ shown.menuLinesCount, shown.firstLinePos, shown.lineHeight }), fields);
}

void TestProjectHelpers::displayOfPresets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("character");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("LCD 2x16") << "LCD 2x16" << true << 16 << 2;
    QTest::newRow("LCD 4x16") << "LCD 4x16" << true << 16 << 4;
    QTest::newRow("LCD 4x20") << "LCD 4x20" << true << 20 << 4;
    QTest::newRow("OLED 128x64") << "OLED 128x64" << false << 128 << 64;
    QTest::newRow("OLED 128x32") << "OLED 128x32" << false << 128 << 32;
}

// Each preset's display holds its fields: the header row(s) above the first menu line and the
// menu lines below, in text rows or 8-pixel rows.
void TestProjectHelpers::displayOfPresets()
{
    QFETCH(QString, preset);
    QFETCH(bool, character);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const int index = DisplayPresetIndex(preset);
    // Greater than zero rules out both Custom at index 0 and any negative result for a name not
    // found.
    QVERIFY(index > 0);
    const TDisplayPreset& display = DisplayPresets().at(index);
    QCOMPARE(display.character, character);
    QCOMPARE(display.columns, columns);
    QCOMPARE(display.rows, rows);
    // For example OLED 128x64 has fields 6, 2 and 8: (2 + 6) * 8 = 64 pixel rows; LCD 4x20 has 3,
    // 1 and 1: (1 + 3) * 1 = 4 text rows.
    const int lineRows
        = (display.fields.firstLinePos.toInt() + display.fields.menuLinesCount.toInt())
        * display.fields.lineHeight.toInt();
    QCOMPARE(lineRows, rows);
    // Only character displays use a line height of exactly 1.
    QCOMPARE(display.fields.lineHeight == QLatin1String("1"), character);
}

void TestProjectHelpers::displayPresetRule_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("chosen"); // the preset chosen last; empty: none
    QTest::addColumn<QString>("display");
    // Fields 1, 1, 1 with nothing chosen land on the first LCD preset.
    QTest::newRow("first start") << QStringList { "1", "1", "1" } << ""
                                 << "LCD 2x16";
    QTest::newRow("first start, default remembered") << QStringList { "1", "1", "1" } << "LCD 2x16"
                                                     << "LCD 2x16";
    QTest::newRow("4x16 fields, nothing chosen") << QStringList { "3", "1", "1" } << ""
                                                 << "LCD 4x16";
    // The 4x16 and 4x20 presets hold the same fields, so the preset chosen last decides between
    // them.
    QTest::newRow("4x16 fields, 4x20 chosen") << QStringList { "3", "1", "1" } << "LCD 4x20"
                                              << "LCD 4x20";
    QTest::newRow("4x20 chosen, then OLED values typed")
        << QStringList { "6", "2", "8" } << "LCD 4x20"
        << "OLED 128x64";
    // Blanks are trimmed, so these are the fields 3, 1, 8 of OLED 128x32.
    QTest::newRow("blanks around values") << QStringList { " 3", "1 ", "\t8" } << ""
                                          << "OLED 128x32";
    QTest::newRow("OLED 128x32 fields, 128x64 chosen")
        << QStringList { "3", "1", "8" } << "OLED 128x64"
        << "OLED 128x32";
    // Custom fields 2, 1, 8 need (1 + 2) * 8 = 24 pixel rows; the chosen 128x32 holds them and is
    // kept, while with an LCD chosen the OLED 128x64 preset is given.
    QTest::newRow("custom pixel rows, 128x32 chosen")
        << QStringList { "2", "1", "8" } << "OLED 128x32"
        << "OLED 128x32";
    QTest::newRow("custom pixel rows, LCD chosen") << QStringList { "2", "1", "8" } << "LCD 4x20"
                                                   << "OLED 128x64";
    // Text rows (0 + 1) * 1 = 1 fit the two-row LCD; in the next row (1 + 2) * 1 = 3 need the
    // four-row 4x16.
    QTest::newRow("custom text rows, two rows") << QStringList { "1", "0", "1" } << ""
                                                << "LCD 2x16";
    QTest::newRow("custom text rows, more than two") << QStringList { "2", "1", "1" } << ""
                                                     << "LCD 4x16";
    QTest::newRow("custom text rows, 4x20 chosen") << QStringList { "2", "1", "1" } << "LCD 4x20"
                                                   << "LCD 4x20";
    // Empty fields count as 1, giving the same answer as the first start.
    QTest::newRow("empty fields are ones") << QStringList { "", "", "" } << ""
                                           << "LCD 2x16";
    QTest::newRow("Custom chosen is no choice") << QStringList { "3", "1", "1" } << "Custom"
                                                << "LCD 4x16";
}

void TestProjectHelpers::displayPresetRule()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, chosen);
    QFETCH(QString, display);
    // No preset chosen is passed as 0, the same index as Custom; the check stops a misspelled name
    // in a row from becoming a negative index.
    const int chosenIndex = chosen.isEmpty() ? 0 : DisplayPresetIndex(chosen);
    QVERIFY(chosenIndex >= 0);
    const int found = DisplayPresetFor({ fields.at(0), fields.at(1), fields.at(2) }, chosenIndex);
    // value returns an empty string for an index outside the list, so a bad result shows as a
    // mismatch.
    QCOMPARE(DisplayPresetNames().value(found), display);
}

void TestProjectHelpers::presetThenCustomKeepsFields()
{
    TDisplayFields shown { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") };
    // Index looked up by name, so the test does not depend on the preset's place in the list.
    QVERIFY(ApplyDisplayPreset(DisplayPresetNames().indexOf(QStringLiteral("OLED 128x64")), shown));
    // Choosing Custom afterwards returns false and keeps the values the preset wrote.
    QVERIFY(!ApplyDisplayPreset(0, shown));
    QCOMPARE(QStringList({ shown.menuLinesCount, shown.firstLinePos, shown.lineHeight }),
        QStringList({ "6", "2", "8" }));
}

void TestProjectHelpers::exportSampleArchive_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("lcd");
    QTest::newRow("OLED") << kSampleArchiveItem << kSampleArchiveFileName << false;
    QTest::newRow("LCD") << kLcdSampleArchiveItem << kLcdSampleArchiveFileName << true;
}

// The one place the exported archives are compared with the stored items byte for byte; the
// window, the document and the command line only check that they write the archive asked for.
// What the stored items hold is checked in tst_templatestore and tst_boardfiles.
void TestProjectHelpers::exportSampleArchive()
{
    QFETCH(QString, item);
    QFETCH(QString, fileName);
    QFETCH(bool, lcd);
    const QByteArray stored = StoredItemBytes(item);
    QVERIFY2(!stored.isEmpty(), "the sample archive is not embedded");
    // The stored bytes must begin with the ZIP local file header signature.
    QVERIFY(stored.startsWith("PK\x03\x04"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    // A longer file of that name is replaced without a question.
    QVERIFY(WriteFileBytes(path, QByteArray(stored.size() + 100, 'x')));

    QString error;
    // On failure the error text becomes the test's message.
    QVERIFY2(lcd ? ExportLcdSampleArchive(path, &error) : ExportSampleArchive(path, &error),
        qPrintable(error));
    QCOMPARE(ReadFileBytes(path), stored);
}

void TestProjectHelpers::exportSampleArchiveFailure_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("lcd");
    QTest::newRow("OLED") << kSampleArchiveFileName << false;
    QTest::newRow("LCD") << kLcdSampleArchiveFileName << true;
}

void TestProjectHelpers::exportSampleArchiveFailure()
{
    QFETCH(QString, fileName);
    QFETCH(bool, lcd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder in the path is never created, so writing must fail.
    const QString path = dir.filePath(QStringLiteral("missing-folder/") + fileName);
    QString error;
    QVERIFY(lcd ? !ExportLcdSampleArchive(path, &error) : !ExportSampleArchive(path, &error));
    // The error must name the path in the platform's native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // A failed export must leave no file behind.
    QVERIFY(!QFileInfo::exists(path));
}

// Runs the tests under a QCoreApplication, with no GUI application; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestProjectHelpers)
#include "tst_projecthelpers.moc"
