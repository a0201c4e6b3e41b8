// WriteProjectFolder on real temporary folders: which rows are written, kept or replaced,
// the second sample menu, the asterisk line, and how failures end a run.
#include "ProjectTestSupport.h"

#include "menu/Win1250.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"
#include "project/TTemplateStore.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The folder prefixes end in a slash, so prefix plus file name is a relative path, and chopped(1)
// gives the bare folder name.
const QString kLib = QStringLiteral("VQ_MENU_LIB/");
const QString kUser = QStringLiteral("VQ_MENU_USER_FILES/");
const QString kDoc = QStringLiteral("VQ_MENU_DOC/");

// The documentation copies in the order they are written into VQ_MENU_DOC. ExpectedOrder appends
// them in this order when documentation is on.
const QStringList kDocCopies = {
    QStringLiteral("vq_menu_display.c.txt"),
    QStringLiteral("vq_menu_display.h.txt"),
    QStringLiteral("vq_menu_exe.c.txt"),
    QStringLiteral("vq_menu_exe.h.txt"),
    QStringLiteral("vq_properties.c.txt"),
    QStringLiteral("vq_properties.h.txt"),
    QStringLiteral("change_ip.c.txt"),
    QStringLiteral("change_ip.h.txt"),
    QStringLiteral("change_prop_template.c.txt"),
    QStringLiteral("change_prop_template.h.txt"),
    QStringLiteral("main.c.template.txt"),
};

// Editor sources for the user folder, written only for the second sample menu.
const QStringList kEditors = {
    QStringLiteral("change_ip.c"),
    QStringLiteral("change_ip.h"),
    QStringLiteral("change_prop_template.c"),
    QStringLiteral("change_prop_template.h"),
};

// The rows of a run on an empty destination, in the order of writing (relative paths).
QStringList ExpectedOrder(bool doc, bool secondSample)
{
    QStringList rows
        = { kLib + QStringLiteral("menu_items.c"), kLib + QStringLiteral("menu_items.h") };
    if (doc) {
        for (const QString& copy : kDocCopies)
            rows.append(kDoc + copy);
    }
    for (const char* file : { "vq_menu_display.c", "vq_menu_display.h", "vq_menu_exe.c",
             "vq_menu_exe.h", "vq_properties.c" })
        rows.append(kUser + QLatin1String(file));
    // For the second sample the editors follow, and vq_properties.c is listed a second time
    // because the stored table replaces the one just written.
    if (secondSample) {
        for (const QString& editor : kEditors)
            rows.append(kUser + editor);
        rows.append(kUser + QStringLiteral("vq_properties.c"));
    }
    rows.append(kUser + QStringLiteral("vq_properties.h")); // written when missing
    rows.append(kUser + QStringLiteral("vq_properties.h")); // then its asterisk line is set
    // The engine files come last. undeletableEngineSourceSkipsCore drops exactly these three rows.
    for (const char* file : { "vq_menu.c", "vq_menu.h", "vq_menu_include.h" })
        rows.append(kLib + QLatin1String(file));
    return rows;
}

// editorText only sets secondSample. The generated bytes stay the same, so passing the sample's
// text changes just the sample-specific files.
TProjectFolderInputs SmallInputs(const QString& editorText = QStringLiteral("A\r\n-B [2]"))
{
    TProjectFolderInputs inputs;
    inputs.menuItemsC = WindowTextFileBytes(
        QString::fromUtf8("/* menu_items.c */\r\nconst char s[] = \"ŻÓŁW\";"));
    inputs.menuItemsH = WindowTextFileBytes(QStringLiteral("#ifndef X\n#define X\n#endif\n"));
    // The trailing blanks must reach the disk unchanged, as kPropertiesBytes shows.
    inputs.properties = WindowTextFileBytes(QStringLiteral("int p;  \r\n"));
    inputs.secondSample = IsSecondSampleMenu(editorText);
    return inputs;
}

// The files as the small inputs above must reach the disk: Windows-1250, CR LF after every line.
const QByteArray kMenuItemsCBytes = "/* menu_items.c */\r\nconst char s[] = \"\xAF\xD3\xA3W\";\r\n";
// LF line ends in the input come out as CR LF.
const QByteArray kMenuItemsHBytes = "#ifndef X\r\n#define X\r\n#endif\r\n";
const QByteArray kPropertiesBytes = "int p;  \r\n";

// Splits into lines without their breaks; a lone LF also ends a line. A final break would leave an
// empty last element, which is removed, so "a\r\nb\r\n" gives two lines.
QByteArrayList CrLfLines(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    QByteArrayList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// writtenFiles and keptFiles hold absolute paths. This turns them into paths such as
// VQ_MENU_LIB/menu_items.c for comparison with ExpectedOrder.
QStringList Relative(const QString& root, const QStringList& paths)
{
    QStringList relative;
    for (const QString& path : paths)
        relative.append(QDir(root).relativeFilePath(path));
    return relative;
}

// Any name other than utf8, win1250 and utf8bom is taken as UTF-16, little-endian only for
// "utf16le". The UTF-16 forms get their byte order mark in front.
QByteArray EncodeAs(const QString& text, const QByteArray& encoding)
{
    if (encoding == "utf8")
        return text.toUtf8();
    if (encoding == "win1250")
        return EncodeWin1250(text);
    if (encoding == "utf8bom")
        return "\xEF\xBB\xBF" + text.toUtf8();
    const bool le = encoding == "utf16le";
    QStringEncoder encoder(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2)) + QByteArray(encoder(text));
}

} // namespace

// init gives every test function and every data row a fresh, empty destination, so no row sees
// files left by an earlier one.
class TestProjectFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowTextBytes_data();
    void windowTextBytes();
    void freshDestination_data();
    void freshDestination();
    void secondRunKeepsUserEdits();
    void nothingGeneratedYet();
    void secondSampleMenu_data();
    void secondSampleMenu();
    void asteriskLineFollowsOption_data();
    void asteriskLineFollowsOption();
    void asteriskLineRules_data();
    void asteriskLineRules();
    void headerWithoutWordNotRewritten();
    void docFilesUnticked_data();
    void docFilesUnticked();
    void unwritableFileEndsRun_data();
    void unwritableFileEndsRun();
    void missingDestinationWritesNothing_data();
    void missingDestinationWritesNothing();
    void undeletableEngineSourceSkipsCore();
    void hazardsAreSkipped_data();
    void hazardsAreSkipped();

private:
    // Dest ends in a separator, so At can append a relative path directly.
    QString Dest() const { return FDir->path() + u'/'; }
    QString At(const QString& relative) const { return Dest() + relative; }

    // Held by pointer so that init can replace it. The previous folder is removed when the
    // unique_ptr takes the new one.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestProjectFolder::initTestCase()
{
    // Before any write is tested, every stored item except the zip must be embedded and non-empty.
    for (const QString& item : AllStoredItems()) {
        if (item == QLatin1String("VQ_MENU_USER_FILES.zip"))
            continue; // never written into a project folder
        if (!TTemplateStore::Contains(item))
            QFAIL(qPrintable(QStringLiteral("The stored item \"%1\" is not embedded.").arg(item)));
        QVERIFY2(!StoredItemBytes(item).isEmpty(), qPrintable(item));
    }
}

void TestProjectFolder::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

// These rows fix the rule for every generated file. Each line ends in CR LF, a final break adds no
// line, a lone LF or CR becomes CR LF, and the text is encoded as Windows-1250. Even empty text
// gives one empty line.
void TestProjectFolder::windowTextBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty text is one empty line") << QString() << QByteArray("\r\n");
    QTest::newRow("last line gets CR LF") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("final break adds no line")
        << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF and CR become CR LF")
        << QStringLiteral("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("inner empty lines and trailing spaces stay")
        << QStringLiteral("a  \r\n\r\n b") << QByteArray("a  \r\n\r\n b\r\n");
    QTest::newRow("Polish letters in Windows-1250")
        << QString::fromUtf8("ąćęłńóśźż") << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\r\n");
}

void TestProjectFolder::windowTextBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(WindowTextFileBytes(text), bytes);
}

void TestProjectFolder::freshDestination_data()
{
    QTest::addColumn<bool>("doc");
    QTest::addColumn<bool>("asterisk");
    QTest::addColumn<bool>("secondSample");
    QTest::newRow("DOC, asterisk on") << true << true << false;
    QTest::newRow("DOC, asterisk off") << true << false << false;
    QTest::newRow("no DOC") << false << true << false;
    QTest::newRow("second sample menu") << true << true << true;
}

// On an empty destination, every row of ExpectedOrder must be written in that order, and the
// folder must hold exactly those files afterwards.
void TestProjectFolder::freshDestination()
{
    QFETCH(bool, doc);
    QFETCH(bool, asterisk);
    QFETCH(bool, secondSample);
    TProjectFolderInputs inputs
        = secondSample ? SmallInputs(SecondSampleMenuText()) : SmallInputs();
    inputs.generateDocFiles = doc;
    inputs.useAsteriskDefaults = asterisk;

    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.libraryFolderMissing);
    QVERIFY(!result.coreFilesSkipped);

    const QStringList order = ExpectedOrder(doc, secondSample);
    QCOMPARE(Relative(Dest(), result.writtenFiles), order);
    // vq_properties.h, and for the second sample vq_properties.c, are listed twice in the order.
    // Duplicates are removed before comparing with the sorted list of files on disk.
    QStringList onDisk = order;
    onDisk.removeDuplicates();
    onDisk.sort();
    QCOMPARE(FilesBelow(Dest()), onDisk); // the editors only for the second sample
    QCOMPARE(QFileInfo::exists(At(kDoc)), doc);

    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.c")), kMenuItemsCBytes);
    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.h")), kMenuItemsHBytes);
    // For the second sample, vq_properties.c holds the stored table rather than the generated one.
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.c")),
        secondSample ? StoredItemBytes("vq_properties.c.txt") : kPropertiesBytes);
    if (secondSample) {
        for (const QString& editor : kEditors)
            QCOMPARE(ReadFileBytes(At(kUser + editor)), StoredItemBytes(editor + ".txt"));
    }
    if (doc) {
        for (const QString& copy : kDocCopies)
            QCOMPARE(ReadFileBytes(At(kDoc + copy)), StoredItemBytes(copy));
    }
    // User file templates are stored with a .txt suffix and written without it. The engine sources
    // are stored under their own names.
    for (const char* file :
        { "vq_menu_display.c", "vq_menu_display.h", "vq_menu_exe.c", "vq_menu_exe.h" })
        QCOMPARE(ReadFileBytes(At(kUser + file)), StoredItemBytes(QLatin1String(file) + ".txt"));
    for (const char* file : { "vq_menu.c", "vq_menu.h", "vq_menu_include.h" })
        QCOMPARE(ReadFileBytes(At(kLib + file)), StoredItemBytes(QLatin1String(file)));

    // The written header is the stored one with only its define line set from the option.
    const QByteArrayList stored = CrLfLines(StoredItemBytes("vq_properties.h.txt"));
    const QByteArrayList written = CrLfLines(ReadFileBytes(At(kUser + "vq_properties.h")));
    QCOMPARE(written.size(), stored.size());
    int changed = 0;
    // Only the first line that holds the word is replaced, and every other line must equal the
    // stored one. The final check on changed also proves that the stored header holds the word at
    // all.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i).contains("USE_ASTERISK_DEFAULTS") && changed == 0) {
            ++changed;
            QCOMPARE(written.at(i),
                QByteArray("#define USE_ASTERISK_DEFAULTS\t\t") + (asterisk ? "1" : "0"));
        } else {
            QCOMPARE(written.at(i), stored.at(i));
        }
    }
    QCOMPARE(changed, 1);
    QVERIFY(ReadFileBytes(At(kUser + "vq_properties.h")).endsWith("\r\n"));
}

// After a first run, the user files are edited and the library and documentation files are
// overwritten with stale text. The second run must keep the former and restore the latter.
void TestProjectFolder::secondRunKeepsUserEdits()
{
    QVERIFY(WriteProjectFolder(Dest(), SmallInputs()).ok);

    const QByteArray edited = "/* edited by the user */\r\n";
    const QStringList userEdits = { kUser + "vq_menu_display.c", kUser + "vq_menu_exe.c",
        kUser + "vq_properties.c", kUser + "vq_menu_display.h", kUser + "vq_menu_exe.h" };
    for (const QString& file : userEdits)
        QVERIFY(WriteFileBytes(At(file), edited));
    // Stale copies of what is always brought up to date.
    const QStringList replaced = { kLib + "menu_items.c", kLib + "menu_items.h", kLib + "vq_menu.c",
        kLib + "vq_menu.h", kLib + "vq_menu_include.h", kDoc + "vq_menu_exe.c.txt",
        kDoc + "main.c.template.txt" };
    for (const QString& file : replaced)
        QVERIFY(WriteFileBytes(At(file), "stale"));

    TProjectFolderInputs inputs = SmallInputs();
    // A new menu_items.c shows that generated files are rewritten from the current inputs, not
    // copied from the earlier run.
    inputs.menuItemsC = WindowTextFileBytes(QStringLiteral("int second;"));
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));

    for (const QString& file : userEdits) {
        QCOMPARE(ReadFileBytes(At(file)), edited);
        // writtenFiles hold absolute paths, so At(file) is how a write of this file would be
        // listed.
        QVERIFY(!result.writtenFiles.contains(At(file)));
    }
    // Reported as kept: the user's files, and vq_properties.h, whose define line is set
    // already (a kept file that would come out the same is not written again).
    QStringList kept = Relative(Dest(), result.keptFiles);
    kept.sort();
    QStringList expectedKept = userEdits + QStringList { kUser + "vq_properties.h" };
    expectedKept.sort();
    QCOMPARE(kept, expectedKept);
    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.c")), QByteArray("int second;\r\n"));
    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.h")), kMenuItemsHBytes);
    QCOMPARE(ReadFileBytes(At(kLib + "vq_menu.c")), StoredItemBytes("vq_menu.c"));
    QCOMPARE(ReadFileBytes(At(kLib + "vq_menu.h")), StoredItemBytes("vq_menu.h"));
    QCOMPARE(ReadFileBytes(At(kLib + "vq_menu_include.h")), StoredItemBytes("vq_menu_include.h"));
    QCOMPARE(ReadFileBytes(At(kDoc + "vq_menu_exe.c.txt")), StoredItemBytes("vq_menu_exe.c.txt"));
    QCOMPARE(
        ReadFileBytes(At(kDoc + "main.c.template.txt")), StoredItemBytes("main.c.template.txt"));
}

void TestProjectFolder::nothingGeneratedYet()
{
    // A destination chosen before the first "Create files": the stored files are written, but
    // the generated ones are left as they are, and a missing vq_properties.c stays missing
    // (written as an empty line it would be kept as the user's file from then on).
    QVERIFY(WriteFileBytes(At(kLib + "menu_items.c"), "int old;\r\n"));
    QVERIFY(WriteFileBytes(At(kLib + "menu_items.h"), "int old_h;\r\n"));
    TProjectFolderInputs inputs;
    inputs.generated = false;
    // Marks the inputs as holding no generated files yet.
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.c")), QByteArray("int old;\r\n"));
    QCOMPARE(ReadFileBytes(At(kLib + "menu_items.h")), QByteArray("int old_h;\r\n"));
    QVERIFY(!QFile::exists(At(kUser + "vq_properties.c")));
    for (const QString& file : { kLib + "menu_items.c", kLib + "menu_items.h" })
        QVERIFY(!result.writtenFiles.contains(At(file)));
    QCOMPARE(ReadFileBytes(At(kLib + "vq_menu.c")), StoredItemBytes("vq_menu.c"));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_menu_exe.c")), StoredItemBytes("vq_menu_exe.c.txt"));

    // Generated: the bytes are written as they are, even none.
    const TProjectWriteResult empty = WriteProjectFolder(Dest(), TProjectFolderInputs {});
    QVERIFY2(empty.ok, qPrintable(empty.error));
    for (const QString& file :
        { kLib + "menu_items.c", kLib + "menu_items.h", kUser + "vq_properties.c" })
        QCOMPARE(ReadFileBytes(At(file)), QByteArray());
}

// Only text that matches the second sample up to its line-break style counts as the sample. A
// final CR LF or LF line ends still match. One changed letter, a trailing blank or an extra empty
// line do not.
void TestProjectFolder::secondSampleMenu_data()
{
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<bool>("isSample");
    const QString sample = SecondSampleMenuText();
    QTest::newRow("sample as loaded") << sample << true;
    QTest::newRow("sample with a final line break") << sample + QStringLiteral("\r\n") << true;
    QTest::newRow("sample with LF line ends") << SecondSampleMenuLines().join(u'\n') << true;
    QString oneChar = sample;
    oneChar.replace(QStringLiteral("VOLUME"), QStringLiteral("VOLUMe"));
    QTest::newRow("one character changed") << oneChar << false;
    QTest::newRow("trailing blank on a line")
        << QString(sample).replace(QStringLiteral("EXIT"), QStringLiteral("EXIT ")) << false;
    QTest::newRow("an empty line after it") << sample + QStringLiteral("\r\n\r\n") << false;
    QTest::newRow("first sample") << FirstSampleMenuText() << false;
}

void TestProjectFolder::secondSampleMenu()
{
    QFETCH(QString, editorText);
    QFETCH(bool, isSample);

    // The user has already edited one editor and the properties table.
    const QByteArray edited = "/* mine */\r\n";
    // change_ip.c exists before the run to show that an editor is written only when it is missing.
    // The other three editors show whether the sample was recognised.
    QVERIFY(WriteFileBytes(At(kUser + "change_ip.c"), edited));
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.c"), edited));

    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs(editorText));
    QVERIFY2(result.ok, qPrintable(result.error));

    QCOMPARE(ReadFileBytes(At(kUser + "change_ip.c")), edited); // written only when missing
    // mid(1) skips change_ip.c, the editor prepared above.
    for (const QString& editor : kEditors.mid(1)) {
        QCOMPARE(QFileInfo::exists(At(kUser + editor)), isSample);
        if (isSample)
            QCOMPARE(ReadFileBytes(At(kUser + editor)), StoredItemBytes(editor + ".txt"));
    }
    // For the sample its stored table always replaces the user's copy.
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.c")),
        isSample ? StoredItemBytes("vq_properties.c.txt") : edited);
    // A run with the same text does it again.
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.c"), edited));
    QVERIFY(WriteProjectFolder(Dest(), SmallInputs(editorText)).ok);
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.c")),
        isSample ? StoredItemBytes("vq_properties.c.txt") : edited);
}

// The user's header comes in several encodings and line breaks. The rewrite must keep the file's
// encoding and mark while turning every break into CR LF.
void TestProjectFolder::asteriskLineFollowsOption_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("UTF-8 without mark, CR LF") << QByteArray("utf8") << QStringLiteral("\r\n");
    QTest::newRow("Windows-1250 bytes, LF") << QByteArray("win1250") << QStringLiteral("\n");
    QTest::newRow("UTF-8 with mark") << QByteArray("utf8bom") << QStringLiteral("\r\n");
    QTest::newRow("UTF-16 LE") << QByteArray("utf16le") << QStringLiteral("\r\n");
    QTest::newRow("UTF-16 BE") << QByteArray("utf16be") << QStringLiteral("\n");
}

void TestProjectFolder::asteriskLineFollowsOption()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, lineBreak);

    // A header the user has made their own: extra lines, Polish comments, another define.
    const QStringList before = { QStringLiteral("#ifndef VQ_MENU_DOC_VQ_PROPERTIES_H_"),
        QString::fromUtf8("// właściwości menu: zażółć gęślą jaźń"),
        QStringLiteral("#define USE_ASTERISK_DEFAULTS  0 // my note"),
        QStringLiteral("#define MY_OWN 5"), QStringLiteral("  #define USE_ASTERISK_DEFAULTS 7"),
        QStringLiteral("#endif") };
    const QByteArray original = EncodeAs(before.join(lineBreak), encoding); // no final break
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.h"), original));

    // Three runs, on, off and on, show that the line is rewritten each time and nothing else
    // drifts. Only the element at index 2 differs from the original. The indented define at index
    // 4 also holds the word but stays as it is.
    for (const bool asterisk : { true, false, true }) {
        TProjectFolderInputs inputs = SmallInputs();
        inputs.useAsteriskDefaults = asterisk;
        const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
        QVERIFY2(result.ok, qPrintable(result.error));

        QStringList expected = before;
        // The whole line is replaced, so the old value and the trailing note are dropped. A final
        // CR LF is added even though the original had none.
        expected[2]
            = QStringLiteral("#define USE_ASTERISK_DEFAULTS\t\t") + (asterisk ? u'1' : u'0');
        QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.h")),
            EncodeAs(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), encoding));
    }
}

// SetAsteriskDefaultsLine replaces the first line containing the exact word with the define,
// whatever else that line held. It returns false and leaves the output alone when no line has the
// word or the input is empty.
void TestProjectFolder::asteriskLineRules_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("asterisk");
    QTest::addColumn<QByteArray>("output"); // empty: not rewritten
    // The comment line comes first and contains the word, so it is the line replaced, and the
    // actual define below is left as it was.
    QTest::newRow("comment above the define is the line replaced")
        << QByteArray("// set USE_ASTERISK_DEFAULTS below\r\n#define USE_ASTERISK_DEFAULTS 0\r\n")
        << true
        << QByteArray("#define USE_ASTERISK_DEFAULTS\t\t1\r\n#define USE_ASTERISK_DEFAULTS 0\r\n");
    QTest::newRow("word is case-sensitive")
        << QByteArray("#define use_asterisk_defaults 1\r\n") << false << QByteArray();
    QTest::newRow("CR-only line ends become CR LF")
        << QByteArray("a\r#define USE_ASTERISK_DEFAULTS 1\rb") << false
        << QByteArray("a\r\n#define USE_ASTERISK_DEFAULTS\t\t0\r\nb\r\n");
    QTest::newRow("empty lines survive")
        << QByteArray("\r\n\r\nxUSE_ASTERISK_DEFAULTSx\r\n\r\n") << true
        << QByteArray("\r\n\r\n#define USE_ASTERISK_DEFAULTS\t\t1\r\n\r\n");
    // The header is handled as bytes, so bytes outside Windows-1250 and UTF-8 sequences pass
    // through unchanged.
    QTest::newRow("bytes that are no Windows-1250 survive")
        << QByteArray("\x81\x83\x88\x90\x98 UTF-8: \xC5\xBC\r\nUSE_ASTERISK_DEFAULTS\r\n") << true
        << QByteArray(
               "\x81\x83\x88\x90\x98 UTF-8: \xC5\xBC\r\n#define USE_ASTERISK_DEFAULTS\t\t1\r\n");
    QTest::newRow("empty file") << QByteArray() << true << QByteArray();
}

void TestProjectFolder::asteriskLineRules()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, asterisk);
    QFETCH(QByteArray, output);
    // rewritten starts as a marker, so a false return is seen to leave the output untouched.
    QByteArray rewritten = "untouched";
    QCOMPARE(SetAsteriskDefaultsLine(input, asterisk, &rewritten), !output.isEmpty());
    QCOMPARE(rewritten, output.isEmpty() ? QByteArray("untouched") : output);
}

void TestProjectFolder::headerWithoutWordNotRewritten()
{
    // LF line ends and no final break: any rewrite would show.
    const QByteArray header = "#ifndef H\n#define OTHER 1\n#endif";
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.h"), header));
    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.h")), header);
    // It is also not listed as written, and the run still reaches the engine files.
    QVERIFY(!result.writtenFiles.contains(At(kUser + "vq_properties.h")));
    QVERIFY(QFileInfo::exists(At(kLib + "vq_menu_include.h"))); // the run went on
}

void TestProjectFolder::docFilesUnticked_data()
{
    QTest::addColumn<bool>("docFolderExists");
    QTest::newRow("no documentation folder") << false;
    QTest::newRow("an old documentation folder") << true;
}

// With documentation off, VQ_MENU_DOC is neither created nor cleaned: an old copy stays as it was,
// and no folder appears when there was none.
void TestProjectFolder::docFilesUnticked()
{
    QFETCH(bool, docFolderExists);
    if (docFolderExists)
        QVERIFY(WriteFileBytes(At(kDoc + "vq_menu_exe.c.txt"), "old copy"));
    TProjectFolderInputs inputs = SmallInputs();
    inputs.generateDocFiles = false;
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(QFileInfo::exists(At(kDoc)), docFolderExists);
    if (docFolderExists) {
        QCOMPARE(FilesBelow(At(kDoc)), QStringList { QStringLiteral("vq_menu_exe.c.txt") });
        QCOMPARE(ReadFileBytes(At(kDoc + "vq_menu_exe.c.txt")), QByteArray("old copy"));
    }
    QCOMPARE(Relative(Dest(), result.writtenFiles), ExpectedOrder(false, false));
}

void TestProjectFolder::unwritableFileEndsRun_data()
{
    QTest::addColumn<QString>("blocked"); // relative path of the file that cannot be written
    QTest::addColumn<QString>("how");
    // Each row blocks one file in a different way: read-only, a folder in its place, or a file
    // standing where the user folder must be created.
    QTest::newRow("read-only menu_items.h") << kLib + "menu_items.h"
                                            << "read-only";
    QTest::newRow("read-only vq_properties.h at its asterisk line") << kUser + "vq_properties.h"
                                                                    << "read-only";
    QTest::newRow("folder in the place of menu_items.h") << kLib + "menu_items.h"
                                                         << "folder";
    QTest::newRow("folder in the place of a documentation copy") << kDoc + "vq_properties.c.txt"
                                                                 << "folder";
    QTest::newRow("user files folder cannot be made") << kUser + "vq_menu_display.c"
                                                      << "parent is a file";
}

void TestProjectFolder::unwritableFileEndsRun()
{
    QFETCH(QString, blocked);
    QFETCH(QString, how);
    const QString path = At(blocked);
    if (how == QLatin1String("read-only")) {
        // The asterisk row needs a header that holds the word; any file will do for the other.
        QVERIFY(WriteFileBytes(path, "#define USE_ASTERISK_DEFAULTS 0\r\n"));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // An account that can write read-only files would not fail this row, so the row is
        // skipped.
        if (QFileInfo(path).isWritable())
            QSKIP("Running with rights that write read-only files (root)");
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
    } else {
        // A file named VQ_MENU_USER_FILES makes the folder impossible to create.
        QVERIFY(WriteFileBytes(At(kUser.chopped(1)), "a file, not a folder"));
    }

    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    // Write permission is restored before any check can end the slot, so the temporary folder can
    // still be removed.
    if (how == QLatin1String("read-only"))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    // The error must be more than 12 characters longer than the path, so an error that is only the
    // path does not pass.
    QVERIFY2(
        result.error.size() > QDir::toNativeSeparators(path).size() + 12, qPrintable(result.error));

    // Every file is written complete before any is put in place: nothing before the blocked
    // file was written either, and the error says that the folder holds its old files.
    QVERIFY2(
        result.error.contains(QStringLiteral("Nothing was written")), qPrintable(result.error));
    QVERIFY(result.writtenFiles.isEmpty());
    // Only the blocked path may exist afterwards, and for the read-only and folder rows the test
    // itself created it.
    for (const QString& file : ExpectedOrder(true, false)) {
        if (file != blocked)
            QVERIFY2(!QFileInfo::exists(At(file)), qPrintable(file));
    }
}

void TestProjectFolder::missingDestinationWritesNothing_data()
{
    QTest::addColumn<QString>("destination");
    // Destinations where VQ_MENU_LIB cannot be reached: a missing folder with and without a
    // trailing separator, a file in the library folder's place, "c:\\" and an empty string.
    QTest::newRow("deleted destination") << QStringLiteral("gone/");
    QTest::newRow("deleted destination without separator") << QStringLiteral("gone");
    QTest::newRow("library folder cannot be made") << QStringLiteral("lib-is-file/");
    QTest::newRow("nothing chosen") << QStringLiteral("c:\\");
    QTest::newRow("empty") << QString();
}

void TestProjectFolder::missingDestinationWritesNothing()
{
    QFETCH(QString, destination);
    const bool libIsFile = destination.startsWith(QLatin1String("lib-is-file"));
    if (libIsFile)
        QVERIFY(WriteFileBytes(At(destination + kLib.chopped(1)), "not a folder"));
    const QStringList before = FilesBelow(Dest());
    const QStringList topBefore = QDir(Dest()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The empty and "c:" rows are passed as they are. Every other row is made absolute under the
    // temporary folder.
    const QString absolute = destination.isEmpty() || destination.startsWith(QLatin1String("c:"))
        ? destination
        : At(destination);

    // Relative names must not reach the working directory either.
    const QString oldCurrent = QDir::currentPath();
    // The working directory is moved into the temporary folder, so anything written through a
    // relative path would show in the comparisons below.
    QVERIFY(QDir::setCurrent(Dest()));
    const TProjectWriteResult result = WriteProjectFolder(absolute, SmallInputs());
    QDir::setCurrent(oldCurrent);

    // A missing library folder is not an error: ok stays true with an empty error, and only
    // libraryFolderMissing reports it.
    QVERIFY(result.ok);
    QVERIFY(result.error.isEmpty());
    QVERIFY(result.libraryFolderMissing);
    QVERIFY(result.writtenFiles.isEmpty());
    QCOMPARE(FilesBelow(Dest()), before);
    QCOMPARE(QDir(Dest()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), topBefore);
}

void TestProjectFolder::undeletableEngineSourceSkipsCore()
{
    // A non-empty folder named vq_menu.c cannot be deleted, like a locked engine source.
    QVERIFY(QDir().mkpath(At(kLib + "vq_menu.c/locked")));
    QVERIFY(WriteFileBytes(At(kLib + "vq_menu.h"), "old engine header"));

    // When the old engine source cannot be removed, all three engine rows are dropped together.
    // vq_menu.h keeps its old bytes and vq_menu_include.h is not created, while every earlier row
    // is written and the run succeeds.
    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    QVERIFY(result.coreFilesSkipped);

    QStringList expected = ExpectedOrder(true, false);
    // ExpectedOrder ends with the three engine files, so removing its last three rows leaves what
    // was written.
    expected.resize(expected.size() - 3);
    QCOMPARE(Relative(Dest(), result.writtenFiles), expected);
    QCOMPARE(ReadFileBytes(At(kLib + "vq_menu.h")), QByteArray("old engine header"));
    QVERIFY(!QFileInfo::exists(At(kLib + "vq_menu_include.h")));
    QVERIFY(QFileInfo(At(kLib + "vq_menu.c/locked")).isDir());
}

void TestProjectFolder::hazardsAreSkipped_data()
{
    // Each row places a link, a dangling link, a linked library folder or a named pipe where the
    // writer would write. It also names the path that the first skip report must contain.
    QTest::addColumn<QString>("hazard"); // relative path of what is placed
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reported"); // relative path the report names
    QTest::newRow("link to a file outside") << kLib + "menu_items.c"
                                            << "link" << kLib + "menu_items.c";
    QTest::newRow("dangling link in the place of a user file")
        << kUser + "vq_menu_exe.c"
        << "dangling" << kUser + "vq_menu_exe.c";
    // When the library folder itself is a link, the first file the writer meets inside it,
    // menu_items.c, is the one reported.
    QTest::newRow("linked library folder")
        << kLib.chopped(1) << "folder link" << kLib + "menu_items.c";
    QTest::newRow("named pipe as vq_properties.h") << kUser + "vq_properties.h"
                                                   << "fifo" << kUser + "vq_properties.h";
    QTest::newRow("link to a header outside, asterisk line") << kUser + "vq_properties.h"
                                                             << "link" << kUser + "vq_properties.h";
    QTest::newRow("link as engine source") << kLib + "vq_menu.c"
                                           << "link" << kLib + "vq_menu.c";
}

void TestProjectFolder::hazardsAreSkipped()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links and named pipes are made with POSIX calls here");
#else
    QFETCH(QString, hazard);
    QFETCH(QString, kind);
    QFETCH(QString, reported);
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(QStringLiteral("outside.h"));
    const QByteArray outsideBytes = "#define USE_ASTERISK_DEFAULTS 0\r\n";
    QVERIFY(WriteFileBytes(outside, outsideBytes));
    QVERIFY(QDir().mkpath(At(kLib)) && QDir().mkpath(At(kUser)));
    const QString path = At(hazard);
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(outside, path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(outsideDir.filePath(QStringLiteral("created.c")), path));
    } else if (kind == QLatin1String("folder link")) {
        // VQ_MENU_LIB was created above by mkpath, so it is removed to put the link in its place.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::link(outsideDir.path(), path));
    } else {
        // mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QStringList outsideBefore = FilesBelow(outsideDir.path());

    // A pipe would block the run forever; a link would lead the writer out of the destination.
    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(result.ok, qPrintable(result.error));
    // Nothing outside the destination may change: no new file appears there, and the linked file
    // keeps its bytes.
    QCOMPARE(FilesBelow(outsideDir.path()), outsideBefore);
    QCOMPARE(ReadFileBytes(outside), outsideBytes);
    QVERIFY(!result.skippedFiles.isEmpty());
    QVERIFY2(result.skippedFiles.constFirst().contains(QDir::toNativeSeparators(At(reported))),
        qPrintable(result.skippedFiles.join(u'|')));
    // No written path may lie at or below the hazard, which also covers files inside a linked
    // folder.
    for (const QString& written : result.writtenFiles)
        QVERIFY2(!written.startsWith(At(hazard)), qPrintable(written));
    // The run went on past the hazard as for a kept file.
    if (!hazard.startsWith(kLib.chopped(1)))
        QCOMPARE(
            ReadFileBytes(At(kLib + "vq_menu_include.h")), StoredItemBytes("vq_menu_include.h"));
    // Links are still links after the run. For the pipe row this only confirms that it is not a
    // link.
    QCOMPARE(QFileInfo(path).isSymLink(), kind != QLatin1String("fifo"));
#endif
}

QTEST_GUILESS_MAIN(TestProjectFolder)
#include "tst_projectfolder.moc"
