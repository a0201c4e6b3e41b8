/*
 * Tests the template store: the embedded text items, the two sample archives, and how they are
 * found by name and written to disk. The kTextItems table supplies the data rows. Each test gets
 * an item's bytes through Find (via StoredBytes) or WriteItem, then checks them against templates/
 * on disk, their line ends, encoding, header comment and include guards. The archive tests write
 * the stored zip into a temporary folder and inspect it with the external unzip program through
 * Run. The reproducibility test runs the archive script twice with Python and compares each result
 * with the embedded archive.
 */
#include "ProjectTestSupport.h"
#include "menu/Win1250.h"
#include "project/FileIo.h"
#include "project/TTemplateStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The item table: name, name of the written file, and whether it is one of the four
// property editor files (their header has no version line and no "wersja 3.x").
struct TItem
{
    // Name under which the store holds the item; Contains, Find and WriteItem are all keyed by it.
    const char* name;
    // Text that the second line of the header comment must give after " * ". It differs from name
    // where the stored name carries a .txt suffix or a template form.
    const char* writtenAs;
    // Read only by headerComment, where it flips the version and generator expectations.
    bool editor;
};

// Fourteen text items. With the two archives they must make up the store's whole item list, and
// all of templates/ except README.md.
const TItem kTextItems[] = {
    { "vq_menu.c", "vq_menu.c", false },
    { "vq_menu.h", "vq_menu.h", false },
    { "vq_menu_include.h", "vq_menu_include.h", false },
    { "vq_menu_display.c.txt", "vq_menu_display.c", false },
    { "vq_menu_display.h.txt", "vq_menu_display.h", false },
    { "vq_menu_exe.c.txt", "vq_menu_exe.c", false },
    { "vq_menu_exe.h.txt", "vq_menu_exe.h", false },
    { "vq_properties.c.txt", "vq_properties.c", false },
    { "vq_properties.h.txt", "vq_properties.h", false },
    { "change_ip.c.txt", "change_ip.c", true },
    { "change_ip.h.txt", "change_ip.h", true },
    { "change_prop_template.c.txt", "change_prop_template.c", true },
    { "change_prop_template.h.txt", "change_prop_template.h", true },
    { "main.c.template.txt", "main.c - template", false },
};

// The archives are stored items with no file in templates/, so tests that compare against the
// source folder add or skip them by these names.
const QString kArchive = QStringLiteral("VQ_MENU_USER_FILES.zip");
const QString kLcdArchive = QStringLiteral("VQ_MENU_USER_FILES_LCD.zip");
// The one item checked as UTF-8; every other text item is expected in Windows-1250 (see DecodeItem
// and textItemEncoding).
const QString kUtf8Item = QStringLiteral("vq_properties.h.txt");

// Returns an empty array and logs a warning when Find fails, so a missing item shows up as a
// failed comparison further on.
QByteArray StoredBytes(const QString& name)
{
    QByteArray bytes;
    QString error;
    if (!TTemplateStore::Find(name, &bytes, &error))
        qWarning("%s", qPrintable(error));
    return bytes;
}

// Runs a program to its end; the output is stdout, and false means it could not be run
// or ended with a non-zero code.
bool Run(const QString& program, const QStringList& args, QByteArray* output)
{
    QProcess process;
    process.start(program, args);
    // Waits at most 60 s. A timeout, a failure to start or a crash all count as not finished, and
    // the output is then left untouched.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("%s did not finish: %s", qPrintable(program), qPrintable(process.errorString()));
        return false;
    }
    *output = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.exitCode() == 0;
}

QString UnzipProgram()
{
    // Empty when unzip is not on PATH; WriteArchive turns that into a failed check.
    return QStandardPaths::findExecutable(QStringLiteral("unzip"));
}

// Bytes that Windows-1250 leaves undefined.
bool HasUndefinedWin1250Byte(const QByteArray& bytes)
{
    for (char c : bytes) {
        const uchar b = uchar(c);
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
            return true;
    }
    return false;
}

// Every line ends with CR LF, the last one too; no CR or LF stands alone.
QString LineEndFault(const QByteArray& bytes)
{
    // An empty array fails here, since it does not end with CR LF.
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("the last line does not end with CR LF");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // An LF at byte 0 has no CR before it. For "a\nb\r\n" this returns "LF without CR at byte
        // 1".
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return QStringLiteral("LF without CR at byte %1").arg(i);
        // The bound keeps bytes[i + 1] in range; after the endsWith check a CR can never be the
        // last byte.
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return QStringLiteral("CR without LF at byte %1").arg(i);
    }
    // An empty string means no fault; callers pass the result straight to QVERIFY2 as its message.
    return {};
}

// Decodes an item the way the tests expect it stored: UTF-8 for kUtf8Item, Windows-1250 for every
// other name.
QString DecodeItem(const QString& name, const QByteArray& bytes)
{
    if (name != kUtf8Item)
        return DecodeWin1250(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8.decode(bytes);
}

// Finds unzip and writes a stored archive into dir; a failure fails the calling test.
void WriteArchive(
    const QTemporaryDir& dir, QString* unzip, QString* path, const QString& archive = kArchive)
{
    *unzip = UnzipProgram();
    // QVERIFY2 returns from this helper only, not from the test, so callers must check
    // QTest::currentTestFailed after the call.
    QVERIFY2(!unzip->isEmpty(), "unzip is not installed (scripts/install-deps.sh installs it)");
    QVERIFY(dir.isValid());
    *path = dir.filePath(archive);
    QString error;
    QVERIFY2(TTemplateStore::WriteItem(archive, *path, &error), qPrintable(error));
}

} // namespace

// QTest runs the private slots in declaration order, and each _data slot fills the rows of the
// slot with the same name.
class TstTemplateStore : public QObject
{
    Q_OBJECT

private slots:
    void itemsAreExactlyTheTable();
    void findByExactName_data();
    void findByExactName();
    void unknownNameIsAnError_data();
    void unknownNameIsAnError();
    void writeItemIsByteExact_data();
    void writeItemIsByteExact();
    void writeItemReplacesAndReportsFailure();
    void textItemEncoding_data();
    void textItemEncoding();
    void headerComment_data();
    void headerComment();
    void includeGuards_data();
    void includeGuards();
    void asteriskLineIsTheFirstMention();
    void sampleArchiveStructure_data();
    void sampleArchiveStructure();
    void sampleArchiveEntries();
    void sampleArchiveIsReproducible_data();
    void sampleArchiveIsReproducible();
};

// Both lists are sorted before comparing, so the store's order does not matter; a missing or extra
// item on either side fails.
void TstTemplateStore::itemsAreExactlyTheTable()
{
    QStringList expected { kArchive, kLcdArchive };
    for (const TItem& item : kTextItems)
        expected << QString::fromLatin1(item.name);
    expected.sort();
    QStringList names = TTemplateStore::ItemNames();
    names.sort();
    QCOMPARE(names, expected);

    // Every file of templates/ is in the build's list of stored items.
    QStringList onDisk
        = QDir(QStringLiteral(ZELMORA_SOURCE_DIR "/templates")).entryList(QDir::Files, QDir::Name);
    // README.md lies in templates/ but is not a stored item.
    onDisk.removeAll(QStringLiteral("README.md"));
    // The archives are not kept in templates/, so they are added before the comparison.
    onDisk << kArchive << kLcdArchive;
    onDisk.sort();
    QCOMPARE(onDisk, expected);
}

void TstTemplateStore::findByExactName_data()
{
    QTest::addColumn<QString>("name");
    for (const TItem& item : kTextItems)
        QTest::newRow(item.name) << QString::fromLatin1(item.name);
    // Both archives must be found by name as well as the text items.
    QTest::newRow("archive") << kArchive;
    QTest::newRow("LCD archive") << kLcdArchive;
}

void TstTemplateStore::findByExactName()
{
    QFETCH(QString, name);
    QVERIFY(TTemplateStore::Contains(name));
    QByteArray bytes;
    QString error;
    QVERIFY2(TTemplateStore::Find(name, &bytes, &error), qPrintable(error));
    // An empty item counts as a failure even when Find succeeds.
    QVERIFY(!bytes.isEmpty());

    // The embedded bytes are those of the file in templates/ (the archives are built, not kept).
    if (name != kArchive && name != kLcdArchive) {
        QByteArray source;
        QVERIFY2(
            ReadWholeFile(QStringLiteral(ZELMORA_SOURCE_DIR "/templates/") + name, &source, &error),
            qPrintable(error));
        QCOMPARE(bytes, source);
    }
}

// Near misses of real names. Matching is exact: no case folding, no trimming, no path stripping,
// and no lookup by written name.
void TstTemplateStore::unknownNameIsAnError_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("other case") << QStringLiteral("VQ_MENU.C");
    QTest::newRow("written name of an item") << QStringLiteral("vq_menu_exe.c");
    QTest::newRow("extra suffix") << QStringLiteral("vq_menu.c.txt");
    QTest::newRow("trailing space") << QStringLiteral("vq_menu.c ");
    QTest::newRow("with prefix path") << QStringLiteral("templates/vq_menu.c");
    QTest::newRow("rooted") << QStringLiteral("/vq_menu.c");
    QTest::newRow("resource path") << QStringLiteral(":/templates/vq_menu.c");
}

void TstTemplateStore::unknownNameIsAnError()
{
    QFETCH(QString, name);
    QVERIFY(!TTemplateStore::Contains(name));

    // Preset bytes. Only Find's return value and message are checked afterwards, not whether the
    // bytes stay as they were.
    QByteArray bytes("untouched");
    QString error;
    QVERIFY(!TTemplateStore::Find(name, &bytes, &error));
    // The error must quote the requested name in double quotes; for the empty name that is a pair
    // of quote marks.
    QVERIFY(error.contains(QLatin1Char('"') + name + QLatin1Char('"')));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.c"));
    error.clear();
    QVERIFY(!TTemplateStore::WriteItem(name, path, &error));
    QVERIFY(!error.isEmpty());
    // A failed WriteItem must leave no file at the target path.
    QVERIFY(!QFile::exists(path));
}

void TstTemplateStore::writeItemIsByteExact_data()
{
    // Same rows as findByExactName: every text item and both archives.
    findByExactName_data();
}

void TstTemplateStore::writeItemIsByteExact()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(TTemplateStore::WriteItem(name, path, &error), qPrintable(error));
    QByteArray written;
    QVERIFY2(ReadWholeFile(path, &written, &error), qPrintable(error));
    // Compares with Find's bytes, so WriteItem may change neither the line ends nor the encoding.
    QCOMPARE(written, StoredBytes(name));
}

void TstTemplateStore::writeItemReplacesAndReportsFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vq_menu.h"));
    QString error;

    // A longer old file is replaced whole, not overwritten in part.
    QVERIFY(WriteFileAtomically(path, QByteArray(100000, 'x'), &error));
    QVERIFY2(
        TTemplateStore::WriteItem(QStringLiteral("vq_menu.h"), path, &error), qPrintable(error));
    QByteArray written;
    QVERIFY(ReadWholeFile(path, &written, &error));
    QCOMPARE(written, StoredBytes(QStringLiteral("vq_menu.h")));

    // A folder that does not exist: the caller hears of it, with the path.
    const QString missing = dir.filePath(QStringLiteral("no such folder/vq_menu.h"));
    error.clear();
    QVERIFY(!TTemplateStore::WriteItem(QStringLiteral("vq_menu.h"), missing, &error));
    // The message must hold the path in native separators, which are backslashes on Windows.
    QVERIFY2(error.contains(QDir::toNativeSeparators(missing)), qPrintable(error));
}

void TstTemplateStore::textItemEncoding_data()
{
    QTest::addColumn<QString>("name");
    for (const TItem& item : kTextItems)
        QTest::newRow(item.name) << QString::fromLatin1(item.name);
}

void TstTemplateStore::textItemEncoding()
{
    QFETCH(QString, name);
    const QByteArray bytes = StoredBytes(name);
    // The item must exist and hold some text before its form is checked.
    QVERIFY(!bytes.isEmpty());

    const QString fault = LineEndFault(bytes);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // No UTF-8 byte-order mark at the start, whichever encoding the item uses.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

    if (name == kUtf8Item) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        // hasError reports any invalid sequence met by the decode call above.
        QVERIFY(!utf8.hasError());
        // Polish letters in UTF-8: the header is not Windows-1250 in disguise.
        QVERIFY(text.contains(QStringLiteral("źródłowy")));
    } else {
        QVERIFY(!HasUndefinedWin1250Byte(bytes));
        const QString text = DecodeWin1250(bytes);
        // Decoding and then encoding again must give back the same bytes, so every byte maps to a
        // character and back.
        QCOMPARE(EncodeWin1250(text), bytes);
        QVERIFY(text.contains(QStringLiteral("źródłowy")));
        // Windows-1250 text with Polish letters is never valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString asUtf8 = utf8.decode(bytes);
        // asUtf8 exists only to run the decoder; the check is that the decoder met an invalid
        // sequence.
        QVERIFY(utf8.hasError());
    }
}

void TstTemplateStore::headerComment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("writtenAs");
    QTest::addColumn<bool>("editor");
    for (const TItem& item : kTextItems)
        QTest::newRow(item.name) << QString::fromLatin1(item.name)
                                 << QString::fromLatin1(item.writtenAs) << item.editor;
}

void TstTemplateStore::headerComment()
{
    QFETCH(QString, name);
    QFETCH(QString, writtenAs);
    QFETCH(bool, editor);

    const QString text = DecodeItem(name, StoredBytes(name));
    const qsizetype end = text.indexOf(QStringLiteral("*/"));
    QVERIFY(text.startsWith(QStringLiteral("/*\r\n")));
    QVERIFY(end > 0);
    const QStringList lines = text.left(end).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(1), QStringLiteral(" * ") + writtenAs);

    // Returns the first header line that holds word, or an empty string if none does.
    auto lineWith = [&lines](const QString& word) {
        for (const QString& line : lines) {
            if (line.contains(word))
                return line;
        }
        return QString();
    };
    QVERIFY(!lineWith(QStringLiteral("Created on:")).isEmpty());
    QVERIFY(!lineWith(QStringLiteral("Author:")).isEmpty());
    QVERIFY(!lineWith(QStringLiteral("web:")).isEmpty());
    const QString generator = lineWith(QStringLiteral("generator:"));
    QVERIFY(generator.contains(QStringLiteral("Zelmora.EXE")));
    // Editor items must lack "wersja 3.x" on the generator line; all other items must have it.
    QCOMPARE(generator.contains(QStringLiteral("wersja 3.x")), !editor);
    QCOMPARE(
        lineWith(QStringLiteral("version:")).contains(QStringLiteral("version: 3.0")), !editor);
    QCOMPARE(lineWith(QStringLiteral("version:")).isEmpty(), editor);
    // The notice: copying, sale, sharing and publication forbidden without consent.
    const QString notice = lines.join(QLatin1Char(' '));
    for (const QString& word :
        { QStringLiteral("Kopiowanie"), QStringLiteral("sprzedaż"), QStringLiteral("udostępnianie"),
            QStringLiteral("publikowanie"), QStringLiteral("zabronione") })
        QVERIFY2(notice.contains(word), qPrintable(word));
}

// Each row pairs a stored item with the guard it must use; the row titles are the written file
// names.
void TstTemplateStore::includeGuards_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("guard");
    QTest::newRow("vq_menu.h") << "vq_menu.h"
                               << "VQ_MENU_LIB_VQ_MENU_H_";
    QTest::newRow("vq_menu_include.h") << "vq_menu_include.h"
                                       << "VQ_MENU_LIB_VQ_MENU_INCLUDE_H_";
    QTest::newRow("vq_menu_display.h") << "vq_menu_display.h.txt"
                                       << "VQ_MENU_DISPLAY_H_";
    QTest::newRow("vq_menu_exe.h") << "vq_menu_exe.h.txt"
                                   << "VQ_MENU_EXE_H_";
    QTest::newRow("vq_properties.h") << "vq_properties.h.txt"
                                     << "VQ_MENU_DOC_VQ_PROPERTIES_H_";
    QTest::newRow("change_ip.h") << "change_ip.h.txt"
                                 << "VQ_MENU_USER_FILES_CHANGE_IP_H_";
    QTest::newRow("change_prop_template.h") << "change_prop_template.h.txt"
                                            << "VQ_MENU_USER_FILES_CHANGE_PROP_TEMPLATE_H_";
}

void TstTemplateStore::includeGuards()
{
    QFETCH(QString, name);
    QFETCH(QString, guard);
    const QString text = DecodeItem(name, StoredBytes(name));
    // The #ifndef and #define must be consecutive whole lines, each ending in CR LF. The leading
    // CR LF also means the #ifndef cannot be the first line of the file.
    QVERIFY(text.contains(QStringLiteral("\r\n#ifndef ") + guard + QStringLiteral("\r\n#define ")
        + guard + QStringLiteral("\r\n")));
}

// The project writer sets the first line that mentions the word; in the stored header that
// line must be the define itself, holding 0.
void TstTemplateStore::asteriskLineIsTheFirstMention()
{
    const QStringList lines
        = DecodeItem(kUtf8Item, StoredBytes(kUtf8Item)).split(QStringLiteral("\r\n"));
    QString first;
    for (const QString& line : lines) {
        // The word is matched anywhere in a line, comments included, so no earlier line may
        // mention it at all.
        if (line.contains(QStringLiteral("USE_ASTERISK_DEFAULTS"))) {
            first = line;
            break;
        }
    }
    // Exact text, with two tabs between the name and its value.
    QCOMPARE(first, QStringLiteral("#define USE_ASTERISK_DEFAULTS\t\t0"));
}

void TstTemplateStore::sampleArchiveStructure_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("expected"); // entry names in archive order

    // The OLED archive holds six files, all in one folder.
    QTest::newRow("OLED") << kArchive
                          << QStringList { QStringLiteral("VQ_MENU_USER_FILES/change_ip.c"),
                                 QStringLiteral("VQ_MENU_USER_FILES/change_ip.h"),
                                 QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"),
                                 QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.h"),
                                 QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"),
                                 QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.h") };
    // main.c at the top, where it lies in a project folder; the rest in the user files folder.
    QTest::newRow("LCD") << kLcdArchive << LcdSampleArchiveEntries();
}

void TstTemplateStore::sampleArchiveStructure()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, expected);
    QString unzip;
    QString path;
    QTemporaryDir dir;
    WriteArchive(dir, &unzip, &path, archive);
    // A failed check in WriteArchive only left the helper; this stops the test before unzip runs
    // on a file that may not exist.
    if (QTest::currentTestFailed())
        return;

    QByteArray out;
    // -tq tests every entry's data and prints only a summary; a non-zero exit fails the check.
    QVERIFY(Run(unzip, { QStringLiteral("-tq"), path }, &out));

    // Entries in name order, as the reproducible build writes them.
    QVERIFY(Run(unzip, { QStringLiteral("-Z1"), path }, &out));
    // -Z1 lists one entry name per line; the empty piece after the final newline is dropped.
    const QStringList names = QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(names, expected);

    QVERIFY(Run(unzip, { QStringLiteral("-Z"), QStringLiteral("-v"), path }, &out));
    const QString details = QString::fromLatin1(out);
    // Every entry must be deflated. Both the count of deflated entries and the count of all
    // "compression method:" lines must equal the number of expected entries.
    QCOMPARE(details.count(QRegularExpression(QStringLiteral("compression method:\\s+deflated"))),
        expected.size());
    QCOMPARE(details.count(QStringLiteral("compression method:")), expected.size());
    // The archive must carry no zip comment.
    QVERIFY(details.contains(QStringLiteral("There is no zipfile comment.")));
}

void TstTemplateStore::sampleArchiveEntries()
{
    QString unzip;
    QString path;
    QTemporaryDir dir;
    // The default archive argument selects the OLED archive.
    WriteArchive(dir, &unzip, &path);
    if (QTest::currentTestFailed())
        return;
    QString error;
    QByteArray out;
    // Extracts into the temporary folder, which then holds VQ_MENU_USER_FILES beside the archive.
    QVERIFY(Run(unzip, { QStringLiteral("-q"), path, QStringLiteral("-d"), dir.path() }, &out));

    const QDir folder(dir.filePath(QStringLiteral("VQ_MENU_USER_FILES")));
    const QStringList entries = folder.entryList(QDir::Files, QDir::Name);
    // Exactly the six files of the OLED archive; entryList returns them sorted by name.
    QCOMPARE(entries.size(), 6);
    for (const QString& entry : entries) {
        QByteArray bytes;
        QVERIFY2(ReadWholeFile(folder.filePath(entry), &bytes, &error), qPrintable(error));
        const QString fault = LineEndFault(bytes);
        QVERIFY2(fault.isEmpty(), qPrintable(entry + QStringLiteral(": ") + fault));
        QVERIFY(!HasUndefinedWin1250Byte(bytes));
        const QString text = DecodeWin1250(bytes);
        // These are older files: each must say version 2.0, where the stored text items must say
        // 3.0.
        QVERIFY2(text.contains(QStringLiteral("version: 2.0")), qPrintable(entry));
        QVERIFY2(text.contains(QStringLiteral("źródłowy")), qPrintable(entry));
        // The older interface: no single include header of the current engine.
        QVERIFY2(!text.contains(QStringLiteral("vq_menu_include.h")), qPrintable(entry));
        // Each .c entry must reach the menu library and the display driver through paths one
        // folder up.
        if (entry.endsWith(QStringLiteral(".c"))) {
            QVERIFY2(text.contains(QStringLiteral("#include \"../VQ_MENU_LIB/vq_menu.h\"")),
                qPrintable(entry));
            QVERIFY2(text.contains(QStringLiteral("#include \"../VQ_MENU_LIB/menu_items.h\"")),
                qPrintable(entry));
            QVERIFY2(text.contains(QStringLiteral("#include \"../RU_DEZI/vq_ssd1306.h\"")),
                qPrintable(entry));
        }
    }
    // These two .c files must also include ../common.h.
    for (const QString& entry :
        { QStringLiteral("vq_menu_exe.c"), QStringLiteral("change_ip.c") }) {
        QByteArray bytes;
        QVERIFY(ReadWholeFile(folder.filePath(entry), &bytes, &error));
        QVERIFY2(bytes.contains("#include \"../common.h\""), qPrintable(entry));
    }
    QByteArray ipEditor;
    QVERIFY(ReadWholeFile(folder.filePath(QStringLiteral("change_ip.c")), &ipEditor, &error));
    QVERIFY(ipEditor.contains("#include \"../DU_ZARAZUV/vqencoder.h\""));
}

void TstTemplateStore::sampleArchiveIsReproducible_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("scriptArgs"); // before the output path
    QTest::newRow("OLED") << kArchive
                          << QStringList { QStringLiteral(ZELMORA_ARCHIVE_SCRIPT),
                                 QStringLiteral(ZELMORA_ARCHIVE_SOURCES) };
    // The LCD build uses the same script with --lcd and the LCD sources.
    QTest::newRow("LCD") << kLcdArchive
                         << QStringList { QStringLiteral(ZELMORA_ARCHIVE_SCRIPT),
                                QStringLiteral("--lcd"),
                                QStringLiteral(ZELMORA_LCD_ARCHIVE_SOURCES) };
}

// Two builds of an archive from the same sources give the same bytes as the embedded item.
void TstTemplateStore::sampleArchiveIsReproducible()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, scriptArgs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray out;
    QString error;
    // Two builds into separate files. Each must equal the embedded archive, which also makes the
    // two equal to each other.
    for (const QString& name : { QStringLiteral("first.zip"), QStringLiteral("second.zip") }) {
        const QString path = dir.filePath(name);
        // The script path, its arguments and the output path are passed to the Python interpreter;
        // stdout is collected but not checked.
        QVERIFY(Run(QStringLiteral(ZELMORA_PYTHON), scriptArgs + QStringList { path }, &out));
        QByteArray bytes;
        QVERIFY2(ReadWholeFile(path, &bytes, &error), qPrintable(error));
        QCOMPARE(bytes, StoredBytes(archive));
        QTest::qWait(1100); // a clock second apart: no time stamp may leak into the bytes
    }
}

// Runs the test slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TstTemplateStore)
#include "tst_templatestore.moc"
