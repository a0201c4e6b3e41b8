// The board files of the project folder writer: the display and encoder libraries, main.c
// and the Makefile in the project root, the callback file built around the menu's own
// switch and the character-display variant of the display callbacks. What is on disk
// already is never touched.
#include "ProjectTestSupport.h"

#include "menu/Win1250.h"
#include "project/BoardProject.h"
#include "project/DisplayPresets.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleArchive.h"
#include "project/SampleMenus.h"
#include "project/TBoardFileStore.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ends in a slash so a store item name can be appended as it stands, e.g. "Makefile" becomes the
// Makefile path in the board source folder.
const QString kBoardSource = QStringLiteral(ZELMORA_SOURCE_DIR "/templates/board/");

// Reads the on-disk source of a board item; a missing file gives empty bytes because ReadFileBytes
// returns an empty array when the open fails.
QByteArray BoardSourceBytes(const QString& item)
{
    return ReadFileBytes(kBoardSource + item);
}

// Builds writer inputs with placeholder menu sources, board files on and doc files off. Whether
// the sample path is taken follows from the editor text, so passing SecondSampleMenuText() gives
// the second sample and kOwnMenu the own-menu path.
TProjectFolderInputs BoardInputs(const QString& editorText, bool characterDisplay)
{
    TProjectFolderInputs inputs;
    inputs.menuItemsC = WindowTextFileBytes(QStringLiteral("/* menu_items.c */"));
    inputs.menuItemsH = WindowTextFileBytes(QStringLiteral("/* menu_items.h */"));
    inputs.properties = WindowTextFileBytes(QStringLiteral("/* vq_properties.c */"));
    inputs.secondSample = IsSecondSampleMenu(editorText);
    inputs.generateDocFiles = false;
    inputs.boardFiles = true;
    inputs.characterDisplay = characterDisplay;
    // A three-line switch with one callback case (its id ends in _F); boardFilesWritten expects it
    // in the callback file with one more tab and CRLF endings, "\t\tcase ... break;\r\n\t};".
    inputs.switchLines = { QStringLiteral("switch( fun_id ) {"),
        QStringLiteral("\tcase /* func 00 */ id_b_1_F:  break;"), QStringLiteral("};") };
    return inputs;
}

// A two-line editor text with CRLF line ends that the tests use as the own menu, i.e. one for
// which IsSecondSampleMenu is expected to be false.
const QString kOwnMenu = QStringLiteral("A\r\n-B [2]");

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name reads with QFETCH.
class TestBoardFiles : public QObject
{
    Q_OBJECT

private slots:
    void storeHoldsTheBoardFolder();
    void characterDisplayLineHeight_data();
    void characterDisplayLineHeight();
    void boardFilesWritten_data();
    void boardFilesWritten();
    void userCopiesStayUntouched();
    void makefileNamesTheDisplay_data();
    void makefileNamesTheDisplay();
    void otherDisplayWrittenBeside_data();
    void otherDisplayWrittenBeside();
    void nothingWithoutTheOption();
    void callbackSourceOfOwnMenu();
    void callbackCasesOfOwnMenu_data();
    void callbackCasesOfOwnMenu();
    void callbackSourceNeedsItsPieces_data();
    void callbackSourceNeedsItsPieces();
    void lcdSampleArchiveHoldsTheLcdProjectFiles();
};

// Every file of templates/board is an item, byte for byte, and nothing else is.
void TestBoardFiles::storeHoldsTheBoardFolder()
{
    // FilesBelow recurses and sorts by name, giving paths such as "VA_RIZU/x.c", so the store's
    // item list must match both the names and this order.
    QStringList onDisk = FilesBelow(kBoardSource);
    QCOMPARE(TBoardFileStore::ItemNames(), onDisk);
    for (const QString& item : onDisk) {
        QByteArray bytes;
        QString error;
        QVERIFY2(TBoardFileStore::Find(item, &bytes, &error), qPrintable(error));
        QCOMPARE(bytes, BoardSourceBytes(item));
    }
    // A library folder with no items fails, and the folder name is the failure message.
    for (const QString& folder : BoardLibraryFolders())
        QVERIFY2(!TBoardFileStore::ItemsIn(folder).isEmpty(), qPrintable(folder));
    QByteArray bytes;
    QString error;
    // A folder name is not an item: only files are.
    QVERIFY(!TBoardFileStore::Find(QStringLiteral("VA_RIZU"), &bytes, &error));
    // A path that climbs out of the board folder is refused even though the file it names exists
    // in templates/.
    QVERIFY(!TBoardFileStore::Find(QStringLiteral("../templates/vq_menu.c"), &bytes, &error));
    // The error text checked here comes from the last Find call, the one with the climbing path.
    QVERIFY(error.contains(QStringLiteral("No board file")));
}

void TestBoardFiles::characterDisplayLineHeight_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("character");
    QTest::newRow("LCD presets") << QStringLiteral("1") << true;
    // An empty field is taken as a line height of 1, so it also counts as a character display.
    QTest::newRow("empty field counts as 1") << QString() << true;
    QTest::newRow("blanks around") << QStringLiteral(" 1\t") << true;
    QTest::newRow("OLED presets") << QStringLiteral("8") << false;
    QTest::newRow("custom pixels") << QStringLiteral("10") << false;
    // "01" is refused, so the field is compared as trimmed text and not as a number.
    QTest::newRow("leading zero is not a text row") << QStringLiteral("01") << false;
}

void TestBoardFiles::characterDisplayLineHeight()
{
    QFETCH(QString, field);
    QFETCH(bool, character);
    QCOMPARE(IsCharacterDisplayLineHeight(field), character);
}

void TestBoardFiles::boardFilesWritten_data()
{
    QTest::addColumn<bool>("secondSample");
    QTest::addColumn<bool>("characterDisplay");
    // All four combinations of menu kind and display kind go through one write each.
    QTest::newRow("own menu, OLED") << false << false;
    QTest::newRow("own menu, LCD") << false << true;
    QTest::newRow("second sample, OLED") << true << false;
    QTest::newRow("second sample, LCD") << true << true;
}

void TestBoardFiles::boardFilesWritten()
{
    QFETCH(bool, secondSample);
    QFETCH(bool, characterDisplay);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is passed with a trailing slash, as every other write in these tests does.
    const TProjectWriteResult result = WriteProjectFolder(dir.path() + u'/',
        BoardInputs(secondSample ? SecondSampleMenuText() : kOwnMenu, characterDisplay));
    QVERIFY2(result.ok, qPrintable(result.error));

    const QString root = dir.path() + u'/';
    // Each item of each library folder is written at its store path below the root, byte for byte.
    for (const QString& folder : BoardLibraryFolders()) {
        for (const QString& item : TBoardFileStore::ItemsIn(folder))
            QCOMPARE(ReadFileBytes(root + item), BoardSourceBytes(item));
    }
    // The board files come after every row of the layout, main.c before the Makefile.
    const QStringList written = result.writtenFiles;
    // The last two written paths are main.c and then the Makefile.
    QCOMPARE(written.last(), root + QStringLiteral("Makefile"));
    QCOMPARE(written.at(written.size() - 2), root + QStringLiteral("main.c"));
    // A menu library file is written before the first file of the VA_RIZU library.
    QVERIFY(written.indexOf(root + QStringLiteral("VQ_MENU_LIB/vq_menu_include.h"))
        < written.indexOf(root + QStringLiteral("VA_RIZU/va_rizu_base.h")));

    const QByteArray makefile = ReadFileBytes(root + QStringLiteral("Makefile"));
    // The newlines on both sides require the assignment on a line of its own; exactly one of the
    // two display values holds for each row.
    QCOMPARE(makefile.contains("\nPROJECT_DISPLAY := lcd\n"), characterDisplay);
    QCOMPARE(makefile.contains("\nPROJECT_DISPLAY := oled\n"), !characterDisplay);
    // The stored Makefile is the one for the default display, LCD 2x16.
    QCOMPARE(makefile == BoardSourceBytes(QStringLiteral("Makefile")), characterDisplay);

    // The stored main.c form is chosen by the display kind.
    QCOMPARE(ReadFileBytes(root + QStringLiteral("main.c")),
        BoardSourceBytes(characterDisplay ? kBoardMainLcd : kBoardMainOled));
    // OLED keeps the stored display callbacks as they are; LCD gets the board's character-display
    // variant.
    QCOMPARE(ReadFileBytes(root + QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c")),
        characterDisplay ? BoardSourceBytes(kBoardDisplayLcd)
                         : StoredItemBytes(QStringLiteral("vq_menu_display.c.txt")));

    const QByteArray callback
        = ReadFileBytes(root + QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"));
    // The second sample keeps the stored callback file unchanged; the own menu gets the switch
    // from BoardInputs, and none of the sample's change_ editors or its id_pin_nr_0_FP id remain.
    if (secondSample) {
        QCOMPARE(callback, StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt")));
    } else {
        QVERIFY(callback.contains("\t\tcase /* func 00 */ id_b_1_F:  break;\r\n\t};\r\n}"));
        QVERIFY(!callback.contains("change_"));
        QVERIFY(!callback.contains("id_pin_nr_0_FP"));
    }
}

// A user's own library folder (or a file of that name), main.c, Makefile and starters stay
// as they are; nothing is added to the user's library folder.
void TestBoardFiles::userCopiesStayUntouched()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + u'/';
    // Files the user has before any write, among them one inside the VA_RIZU library folder and
    // the two user callback files.
    const QList<QPair<QString, QByteArray>> own = {
        { QStringLiteral("VA_RIZU/my_oled.c"), "int oled;\n" },
        { QStringLiteral("main.c"), "int main(void) { return 0; }\n" },
        { QStringLiteral("Makefile"), "all:\n" },
        { QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"), "/* mine */\n" },
        { QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"), "/* mine too */\n" },
    };
    for (const auto& [file, bytes] : own)
        QVERIFY(WriteFileBytes(root + file, bytes));
    // VU_ZIZ is a plain file where the writer would place a library folder; the write must still
    // succeed and leave it a file.
    QVERIFY(WriteFileBytes(root + QStringLiteral("VU_ZIZ"), "a file, not a folder"));

    // The second run meets the first run's output as well, so the checks also cover writing into a
    // folder the writer has filled before.
    for (int run = 0; run < 2; ++run) {
        const TProjectWriteResult result = WriteProjectFolder(root, BoardInputs(kOwnMenu, true));
        QVERIFY2(result.ok, qPrintable(result.error));
        for (const auto& [file, bytes] : own)
            QCOMPARE(ReadFileBytes(root + file), bytes);
        // The user's VA_RIZU folder ends up holding only the user's file.
        QCOMPARE(FilesBelow(root + QStringLiteral("VA_RIZU")), QStringList { "my_oled.c" });
        QVERIFY(QFileInfo(root + QStringLiteral("VU_ZIZ")).isFile());
        // DU_ZARAZUV2, absent before, gets exactly its store items; section(u'/', 1) keeps
        // everything after the first slash, e.g. "DU_ZARAZUV2/sub/a.c" becomes "sub/a.c", matching
        // FilesBelow's relative paths.
        QCOMPARE(FilesBelow(root + QStringLiteral("DU_ZARAZUV2")), [] {
            QStringList names;
            for (const QString& item : TBoardFileStore::ItemsIn(QStringLiteral("DU_ZARAZUV2")))
                names << item.section(u'/', 1);
            return names;
        }());
        // The written list names nothing in the user's library folder and no main.c, since those
        // were kept.
        for (const QString& path : result.writtenFiles) {
            QVERIFY2(!path.contains(QStringLiteral("/VA_RIZU/")), qPrintable(path));
            QVERIFY2(!path.endsWith(QStringLiteral("/main.c")), qPrintable(path));
        }
    }
}

void TestBoardFiles::makefileNamesTheDisplay_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("projectDisplay");
    // Each row gives a preset name, the comment line the Makefile must carry and the value of
    // PROJECT_DISPLAY; both LCD sizes share "lcd" and both OLED sizes share "oled".
    QTest::newRow("LCD 2x16") << "LCD 2x16"
                              << QByteArray("# Display: LCD 2x16 (HD44780 through VU_ZIZ; its size "
                                            "is set in VU_ZIZ/vu_ziz_config.h)\n")
                              << QByteArray("lcd");
    QTest::newRow("LCD 4x20") << "LCD 4x20"
                              << QByteArray("# Display: LCD 4x20 (HD44780 through VU_ZIZ; its size "
                                            "is set in VU_ZIZ/vu_ziz_config.h)\n")
                              << QByteArray("lcd");
    QTest::newRow("OLED 128x64") << "OLED 128x64"
                                 << QByteArray("# Display: OLED 128x64 (SSD1306 on I2C through "
                                               "VA_RIZU)\n")
                                 << QByteArray("oled");
    QTest::newRow("OLED 128x32") << "OLED 128x32"
                                 << QByteArray("# Display: OLED 128x32 (SSD1306 on I2C through "
                                               "VA_RIZU)\n")
                                 << QByteArray("oled");
}

// The written Makefile says which display it builds for, in its comment and in the one
// variable that the build reads; nothing else of it changes.
void TestBoardFiles::makefileNamesTheDisplay()
{
    QFETCH(QString, preset);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, projectDisplay);
    const QByteArray stored = BoardSourceBytes(QStringLiteral("Makefile"));
    // The preset name is turned into its index before the stored Makefile is rewritten for it.
    const QByteArray makefile = MakefileForDisplay(stored, DisplayPresetIndex(preset));
    QVERIFY2(makefile.contains("\n" + line), makefile.constData());
    // One display comment and one assignment, so the rewrite replaces lines and does not append a
    // second copy.
    QCOMPARE(makefile.count("# Display: "), 1);
    QVERIFY(makefile.contains("\nPROJECT_DISPLAY := " + projectDisplay + "\n"));
    QCOMPARE(makefile.count("PROJECT_DISPLAY := "), 1);
    // No conditional default for either display is left beside the fixed assignment.
    QVERIFY(!makefile.contains("?= oled"));
    QVERIFY(!makefile.contains("?= lcd"));
}

void TestBoardFiles::otherDisplayWrittenBeside_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("beside"); // the .new files, below the project folder
    // Switching between OLED and LCD changes the display callbacks, main.c and the Makefile, so
    // each goes beside as .new, in this order.
    QTest::newRow("OLED, then LCD 2x16")
        << "OLED 128x64"
        << "LCD 2x16"
        << QStringList { "VQ_MENU_USER_FILES/vq_menu_display.c.new", "main.c.new", "Makefile.new" };
    QTest::newRow("LCD 4x16, then OLED")
        << "LCD 4x16"
        << "OLED 128x32"
        << QStringList { "VQ_MENU_USER_FILES/vq_menu_display.c.new", "main.c.new", "Makefile.new" };
    // Between two LCD sizes only the size config differs, so only that file goes beside.
    QTest::newRow("LCD 2x16, then LCD 4x20")
        << "LCD 2x16"
        << "LCD 4x20" << QStringList { "VU_ZIZ/vu_ziz_config.h.new" };
    // The same display or another OLED size writes nothing beside and gives no warning.
    QTest::newRow("same display again") << "LCD 4x20"
                                        << "LCD 4x20" << QStringList();
    QTest::newRow("OLED 128x64, then 128x32") << "OLED 128x64"
                                              << "OLED 128x32" << QStringList();
}

// A project of one display written over one of another: the kept main.c, display callbacks,
// Makefile and LCD size stay as they are, the new display's files go beside them as .new, and
// a warning names them.
void TestBoardFiles::otherDisplayWrittenBeside()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, beside);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + u'/';
    // The display comes from displayPreset, set here and changed before the second write.
    TProjectFolderInputs inputs = BoardInputs(kOwnMenu, false);
    inputs.displayPreset = DisplayPresetIndex(first);
    TProjectWriteResult result = WriteProjectFolder(root, inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The first write into an empty folder keeps nothing, so nothing goes beside.
    QVERIFY(result.otherDisplayFiles.isEmpty());
    // Files whose bytes after the first write must survive the second write unchanged.
    const QStringList kept = { QStringLiteral("main.c"), QStringLiteral("Makefile"),
        QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"),
        QStringLiteral("VU_ZIZ/vu_ziz_config.h") };
    QHash<QString, QByteArray> before;
    for (const QString& file : kept)
        before.insert(file, ReadFileBytes(root + file));

    inputs.displayPreset = DisplayPresetIndex(second);
    result = WriteProjectFolder(root, inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    for (const QString& file : kept)
        QCOMPARE(ReadFileBytes(root + file), before.value(file));

    QStringList expected;
    for (const QString& file : beside)
        expected << root + file;
    // The .new paths come back absolute below the root, in the row's order.
    QCOMPARE(result.otherDisplayFiles, expected);
    // Each .new file is also reported among the fresh copies.
    for (const QString& path : expected)
        QVERIFY2(result.freshCopies.contains(path), qPrintable(path));

    // The fresh files are what a new project of the second display gets.
    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    // A reference project written for the second display in an empty folder; chopped(4) drops
    // ".new", e.g. "main.c.new" becomes "main.c".
    QVERIFY(WriteProjectFolder(fresh.path() + u'/', inputs).ok);
    for (const QString& file : beside)
        QCOMPARE(ReadFileBytes(root + file), ReadFileBytes(fresh.path() + u'/' + file.chopped(4)));

    // Only findings with the code "other-display" are gathered.
    const TFindings warnings = [&result] {
        TFindings found;
        for (const TFinding& finding : result.findings) {
            if (finding.code == QLatin1String("other-display"))
                found << finding;
        }
        return found;
    }();
    // All the .new files share one warning, and there is none when nothing went beside.
    QCOMPARE(warnings.size(), beside.isEmpty() ? 0 : 1);
    if (beside.isEmpty())
        return;
    QCOMPARE(warnings.constFirst().severity, TSeverity::Warning);
    // The message names the second preset, e.g. "for the LCD 2x16", and each .new file in native
    // separators.
    QVERIFY2(warnings.constFirst().message.contains(QStringLiteral("for the %1").arg(second)),
        qPrintable(warnings.constFirst().message));
    for (const QString& file : beside) {
        QVERIFY2(warnings.constFirst().message.contains(QDir::toNativeSeparators(file)),
            qPrintable(warnings.constFirst().message));
    }

    // Written again: the kept files and the .new files stay as they are.
    const TProjectWriteResult again = WriteProjectFolder(root, inputs);
    // A third write with the same inputs still reports the same .new files, because the kept files
    // still belong to the first display.
    QVERIFY(again.ok);
    QCOMPARE(again.otherDisplayFiles, expected);
    for (const QString& file : kept)
        QCOMPARE(ReadFileBytes(root + file), before.value(file));
}

void TestBoardFiles::nothingWithoutTheOption()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TProjectFolderInputs inputs = BoardInputs(kOwnMenu, true);
    // With board files off, characterDisplay is still true, which shows that the LCD variants come
    // only with the board files.
    inputs.boardFiles = false;
    const QString root = dir.path() + u'/';
    QVERIFY(WriteProjectFolder(root, inputs).ok);
    // Neither a library folder nor main.c nor the Makefile is created.
    for (const QString& name : BoardLibraryFolders()
            + QStringList { QStringLiteral("main.c"), QStringLiteral("Makefile") })
        QVERIFY2(!QFileInfo::exists(root + name), qPrintable(name));
    // Both user callback files are the stored ones, the display file in its OLED form despite
    // characterDisplay.
    QCOMPARE(ReadFileBytes(root + QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c")),
        StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt")));
    QCOMPARE(ReadFileBytes(root + QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c")),
        StoredItemBytes(QStringLiteral("vq_menu_display.c.txt")));
}

// The stored file's structure with the menu's switch: everything outside the sample's
// switch, its comment and the editors' includes stays byte for byte.
void TestBoardFiles::callbackSourceOfOwnMenu()
{
    const QByteArray stored = StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt"));
    // One callback case and one property case; the non-ASCII letter in the first id checks that
    // the output is encoded in Windows-1250.
    const QStringList switchLines = { QStringLiteral("switch( fun_id ) {"),
        QStringLiteral("\tcase /* func 00 */ id_ż_0_F:  break;"),
        QStringLiteral("\tcase /* func 01 */ id_x_1_FP:  break;"), QStringLiteral("};") };
    QByteArray source;
    QString error;
    // MenuCallbackSource returns false and fills error when the stored file lacks a piece it
    // needs, as callbackSourceNeedsItsPieces checks.
    QVERIFY2(MenuCallbackSource(stored, switchLines, &source, &error), qPrintable(error));

    // The source is Windows-1250 bytes, decoded here so it can be compared with QString literals.
    const QString text = DecodeWin1250(source);
    // The switch follows the two unused-parameter marks, each case gets one more tab, and the _FP
    // case gets the editor call inserted before its break.
    QVERIFY(text.contains(QStringLiteral("\t(void)this_node;\r\n\t(void)prop_id;\r\n\r\n"
                                         "\tswitch( fun_id ) {\r\n"
                                         "\t\tcase /* func 00 */ id_ż_0_F:  break;\r\n"
                                         "\t\tcase /* func 01 */ id_x_1_FP:  "
                                         "vq_edit_property( prop_id, get_actual_cursor_y() );  "
                                         "break;\r\n"
                                         "\t};\r\n}\r\n")));
    // The file ends right after the handler's closing brace.
    QVERIFY(source.endsWith("\t};\r\n}\r\n"));
    // The editor's include takes the place of the sample's change_ includes.
    QVERIFY(text.contains(QStringLiteral("#include \"../VQ_EDIT/vq_edit.h\"\r\n")));
    QVERIFY(!text.contains(QStringLiteral("change_prop_template.h")));
    QVERIFY(!text.contains(QStringLiteral("change_ip.h")));
    QVERIFY(!text.contains(QStringLiteral("drugiego przykładowego")));
    // Up to the editors' include the file is the stored one.
    const qsizetype head = stored.indexOf("#include \"change_prop_template.h\"");
    // Greater than zero means found and not at the very start, so the prefix compared below is not
    // empty.
    QVERIFY(head > 0);
    QCOMPARE(source.left(head), stored.left(head));
    // A function of the stored file outside the handler is kept.
    QVERIFY(text.contains(QStringLiteral("void update_eem_proc( uint8_t y ) {")));
}

void TestBoardFiles::callbackCasesOfOwnMenu_data()
{
    QTest::addColumn<QString>("caseLine");
    QTest::addColumn<QString>("written");
    // The editor call goes between the two spaces after the colon and the break.
    const QString editor = QStringLiteral("vq_edit_property( prop_id, get_actual_cursor_y() );  ");
    QTest::newRow("property") << QStringLiteral("\tcase /* func 00 */ id_moc_0_FP:  break;")
                              << QStringLiteral("\tcase /* func 00 */ id_moc_0_FP:  ") + editor
            + QStringLiteral("break;");
    // The width of the case number does not matter: a three-digit id is matched the same way.
    QTest::newRow("property, three digits")
        << QStringLiteral("\tcase /* func 100 */ id_ip_100_FP:  break;")
        << QStringLiteral("\tcase /* func 100 */ id_ip_100_FP:  ") + editor
            + QStringLiteral("break;");
    // Only the id's ending decides: _F stays empty, and "fp" inside the title, as in the next two
    // rows, does not count as a property.
    QTest::newRow("callback") << QStringLiteral("\tcase /* func 01 */ id_zapis_1_F:  break;")
                              << QStringLiteral("\tcase /* func 01 */ id_zapis_1_F:  break;");
    QTest::newRow("callback whose title reads FP")
        << QStringLiteral("\tcase /* func 02 */ id_fp_2_F:  break;")
        << QStringLiteral("\tcase /* func 02 */ id_fp_2_F:  break;");
    QTest::newRow("callback whose title ends in FP")
        << QStringLiteral("\tcase /* func 03 */ id_tryb_fp_3_F:  break;")
        << QStringLiteral("\tcase /* func 03 */ id_tryb_fp_3_F:  break;");
}

// Every node with a property opens its editor; a callback's case stays empty for the user's
// code.
void TestBoardFiles::callbackCasesOfOwnMenu()
{
    QFETCH(QString, caseLine);
    QFETCH(QString, written);
    const QByteArray stored = StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt"));
    QByteArray source;
    QString error;
    QVERIFY2(MenuCallbackSource(stored,
                 { QStringLiteral("switch( fun_id ) {"), caseLine, QStringLiteral("};") }, &source,
                 &error),
        qPrintable(error));
    const QString text = DecodeWin1250(source);
    // The expected text has the switch line, then a tab before a case line that already starts
    // with one, then the closing brace.
    QVERIFY2(text.contains(QStringLiteral("\tswitch( fun_id ) {\r\n\t") + written
                 + QStringLiteral("\r\n\t};\r\n")),
        qPrintable(text));
}

void TestBoardFiles::callbackSourceNeedsItsPieces_data()
{
    // Each row removes one piece the writer relies on; replace drops every occurrence of it.
    QTest::addColumn<QByteArray>("remove");
    QTest::newRow("editor include") << QByteArray("#include \"change_prop_template.h\"\r\n");
    QTest::newRow("handler") << QByteArray("void execute_node(");
    QTest::newRow("switch") << QByteArray("\tswitch( fun_id ) {\r\n");
    QTest::newRow("end of switch") << QByteArray("\r\n\t};\r\n");
    QTest::newRow("unused node mark") << QByteArray("\t(void)this_node;\r\n");
}

void TestBoardFiles::callbackSourceNeedsItsPieces()
{
    QFETCH(QByteArray, remove);
    QByteArray stored = StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt"));
    // The piece must be present first, so that its removal really changes the stored file.
    QVERIFY(stored.contains(remove));
    stored.replace(remove, "");
    QByteArray source;
    QString error;
    // The switch lines hardly matter here, since the failure comes from the stored file; the error
    // names vq_menu_exe.c.
    QVERIFY(!MenuCallbackSource(stored, { QStringLiteral("switch( fun_id ) {") }, &source, &error));
    QVERIFY(error.contains(QStringLiteral("vq_menu_exe.c")));
}

// The LCD sample archive holds the files a project folder for a character display and the
// second sample menu gets, byte for byte, at the same places. tst_board builds that folder
// with make and avr-gcc for both chips without a warning ("second sample, LCD 2x16"), so the
// archive's sources compile as they are; no second build is needed here.
void TestBoardFiles::lcdSampleArchiveHoldsTheLcdProjectFiles()
{
    // findExecutable returns an empty string when unzip is not on the PATH, and the test then
    // fails with an install hint.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QVERIFY2(!unzip.isEmpty(), "unzip is not installed (scripts/install-deps.sh installs it)");
    QTemporaryDir project;
    QTemporaryDir unpacked;
    QVERIFY(project.isValid() && unpacked.isValid());
    // The reference project: second sample menu with a character display.
    const TProjectWriteResult result
        = WriteProjectFolder(project.path() + u'/', BoardInputs(SecondSampleMenuText(), true));
    QVERIFY2(result.ok, qPrintable(result.error));

    // The archive is written inside the unpack folder and removed after unzip, so FilesBelow then
    // sees only the entries.
    const QString archive = unpacked.filePath(kLcdSampleArchiveFileName);
    QString error;
    QVERIFY2(ExportLcdSampleArchive(archive, &error), qPrintable(error));
    QProcess process;
    process.start(unzip, { QStringLiteral("-q"), archive, QStringLiteral("-d"), unpacked.path() });
    // Waits at most 60 seconds for unzip.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::remove(archive));

    const QStringList entries = FilesBelow(unpacked.path());
    // FilesBelow sorts by name with case, so "main.c" comes after the upper-case folder, as in
    // LcdSampleArchiveEntries.
    QCOMPARE(entries, LcdSampleArchiveEntries());
    for (const QString& entry : entries) {
        const QByteArray bytes = ReadFileBytes(unpacked.filePath(entry));
        // An entry must not be empty, so an empty read of a missing project file cannot pass as
        // equal.
        QVERIFY2(!bytes.isEmpty(), qPrintable(entry));
        QVERIFY2(bytes == ReadFileBytes(project.filePath(entry)), qPrintable(entry));
    }
    // The character-display forms, not the OLED starters the other projects get.
    QCOMPARE(ReadFileBytes(unpacked.filePath(QStringLiteral("main.c"))),
        BoardSourceBytes(kBoardMainLcd));
    // The display callbacks are likewise the board's LCD variant.
    QCOMPARE(
        ReadFileBytes(unpacked.filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"))),
        BoardSourceBytes(kBoardDisplayLcd));
}

// Provides main with a non-GUI application object, enough for these file and process tests.
QTEST_GUILESS_MAIN(TestBoardFiles)
#include "tst_boardfiles.moc"
