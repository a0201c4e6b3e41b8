/*
 * Tests the typed settings of TVqFormSR against a temporary file store for the application name
 * "Tool". In each case, init creates a TTempStore and then the store, and cleanup destroys them in
 * the reverse order. StoredMap, Seed and FilePath on the temporary store let the cases plant file
 * content and inspect what the store wrote. ReadAs and SaveAs pick the ReadRegINI or SaveRegINI
 * overload from a variant's type, so data rows can cover every kind. The cases cover the file
 * location and name, the table defaults, round trips and stored kinds, mismatched kinds, damaged
 * or unreadable files, the backups, and a full disk simulated by a file-size limit on Unix.
 */
#include "../support/FileSizeLimit.h"
#include "TTempStore.h"
#include "settings/AppSettings.h"
#include "settings/TVqFormSR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Reads key with the kind of defaultValue: truth value, text or integer.
QVariant ReadAs(const TVqFormSR& store, const QString& key, const QVariant& defaultValue)
{
    // A bool gives a truth-value read and a QString, even an empty one, gives a text read.
    // Everything else is read as qint32, so the int overload is chosen and not some other one.
    switch (defaultValue.typeId()) {
    case QMetaType::Bool:
        return store.ReadRegINI(key, defaultValue.toBool());
    case QMetaType::QString:
        return store.ReadRegINI(key, defaultValue.toString());
    default:
        return store.ReadRegINI(key, qint32(defaultValue.toInt()));
    }
}

// Mirrors ReadAs, so a value saved here and read with a default of the same type uses matching
// overloads.
bool SaveAs(const TVqFormSR& store, const QString& key, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return store.SaveRegINI(key, value.toBool());
    case QMetaType::QString:
        return store.SaveRegINI(key, value.toString());
    default:
        return store.SaveRegINI(key, qint32(value.toInt()));
    }
}

// A file that cannot be opened reads as an empty array, the same as an empty file. The callers
// compare against that.
QByteArray ReadWholeFileForTest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates. The write counts as successful only when every byte was written.
bool WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Typed application settings in a temporary store: never the user's own.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storeLocation();
    void applicationBaseName_data();
    void applicationBaseName();
    void defaultsOnEmptyStore();
    void defaultsWithoutStoreFolder();
    void eachKindWrittenAndRead_data();
    void eachKindWrittenAndRead();
    void storedKinds();
    void valueOfAnotherKindReadsDefault_data();
    void valueOfAnotherKindReadsDefault();
    void emptyAndSeparatorKeys();
    void damagedStoreReadsDefaults_data();
    void damagedStoreReadsDefaults();
    void unreadableStore();
    void fullDiskKeepsOldFile();
    void damagedFileBackedUpBeforeFirstWrite_data();
    void damagedFileBackedUpBeforeFirstWrite();
    void storesOfTwoWindowsShareOneFile();
    void startWithWindowsLeavesTheStoreAlone();

private:
    // Points the store at a temporary folder; storeLocation checks that the store's file is
    // FTemp->FilePath().
    std::unique_ptr<TTempStore> FTemp;
    std::unique_ptr<TVqFormSR> FStore;
};

void TestSettingsStore::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSettingsStore::init()
{
    // Created before the store, and storeLocation confirms that a store made afterwards lives in
    // the temporary folder.
    FTemp = std::make_unique<TTempStore>(QStringLiteral("Tool"));
    QVERIFY(FTemp->IsValid());
    FStore = std::make_unique<TVqFormSR>(nullptr, QStringLiteral("Tool"));
}

void TestSettingsStore::cleanup()
{
    // Destroyed in the reverse order of creation: the store first, then the temporary folder.
    FStore.reset();
    FTemp.reset();
}

void TestSettingsStore::storeLocation()
{
    QCOMPARE(FStore->Store().Location(), FTemp->FilePath());
    QVERIFY(!FStore->Store().UsesRegistry());

    // Without the folder hook the file lives in the configuration folder, which test mode
    // keeps apart from the user's own.
    TVqFormSR::SetStoreFolder(QString());
    // Without a name, the store uses the executable's base name, here tst_settingsstore, with the
    // .vqs extension.
    const TVqFormSR normal(nullptr);
#ifndef Q_OS_WIN
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(normal.Store().Location(), config + QStringLiteral("/tst_settingsstore.vqs"));
#endif
    QCOMPARE(normal.Store().AppBaseName(), QStringLiteral("tst_settingsstore"));
}

void TestSettingsStore::applicationBaseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
    // On Windows only the last extension is removed, so "my.tool.exe" gives "my.tool". Elsewhere
    // the whole file name is kept.
    QTest::newRow("exe") << "C:/Program Files/Tool/Tool.exe"
                         << "Tool";
    QTest::newRow("two dots") << "C:/x/my.tool.exe"
                              << "my.tool";
#else
    QTest::newRow("plain") << "/usr/bin/zelmora"
                           << "zelmora";
    QTest::newRow("dotted kept whole") << "/opt/x/my.tool.exe"
                                       << "my.tool.exe";
#endif
}

void TestSettingsStore::applicationBaseName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ApplicationBaseName(path), expected);
}

void TestSettingsStore::defaultsOnEmptyStore()
{
    // The table holds 17 settings. The set below checks that none of their names repeats.
    const QList<TSettingInfo> all = AllAppSettings();
    QCOMPARE(all.size(), 17);
    QSet<QString> names;
    for (const TSettingInfo& setting : all) {
        names.insert(setting.Name);
        // Each setting is read with its own default as the kind, and on an empty store it must
        // come back unchanged.
        QCOMPARE(ReadAs(*FStore, setting.Name, setting.Default), setting.Default);
    }
    QCOMPARE(names.size(), all.size());

    // The typed entries give the table's defaults; reading creates no file.
    QCOMPARE(FStore->ReadRegINI(AppSettings::save_chfiles_dir), QStringLiteral("c:\\"));
    QCOMPARE(FStore->ReadRegINI(AppSettings::avr_progmem), true);
    QCOMPARE(FStore->ReadRegINI(AppSettings::pnl8), 200);
    QCOMPARE(FStore->ReadRegINI(AppSettings::edMMN), QStringLiteral("MENU"));
    // None of the reads above created the file.
    QVERIFY(!QFile::exists(FTemp->FilePath()));
}

void TestSettingsStore::defaultsWithoutStoreFolder()
{
    // A store folder that does not exist yet reads defaults and is made on the first write.
    TVqFormSR::SetStoreFolder(QDir(FTemp->Folder()).filePath(QStringLiteral("not/yet")));
    const TVqFormSR store(nullptr, QStringLiteral("Tool"));
    // The folder "not/yet" is absent, so the read gives edMLC's default, "1".
    QCOMPARE(store.ReadRegINI(AppSettings::edMLC), QStringLiteral("1"));
    QVERIFY(store.SaveRegINI(AppSettings::edMLC, QStringLiteral("4")));
    QCOMPARE(store.ReadRegINI(AppSettings::edMLC), QStringLiteral("4"));
    // The first write made both missing folders and the file named after the application.
    QVERIFY(QFile::exists(QDir(FTemp->Folder()).filePath(QStringLiteral("not/yet/Tool.vqs"))));
}

void TestSettingsStore::eachKindWrittenAndRead_data()
{
    // otherDefault always differs from value, so a read that fell back to the default fails the
    // comparison.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("otherDefault");

    QTest::newRow("true") << QVariant(true) << QVariant(false);
    QTest::newRow("false") << QVariant(false) << QVariant(true);
    QTest::newRow("text") << QVariant(QStringLiteral("/home/u/out/")) << QVariant(QString());
    QTest::newRow("empty text") << QVariant(QString()) << QVariant(QStringLiteral("c:\\"));
    QTest::newRow("polish text") << QVariant(QString::fromUtf8("c:\\Projekty\\Menu ŁÓDŹ\\"))
                                 << QVariant(QString());
    QTest::newRow("text with line breaks")
        << QVariant(QStringLiteral("a\r\nb")) << QVariant(QString());
    // Text that looks like QSettings' own variant encoding must round-trip as plain text.
    QTest::newRow("text like a variant")
        << QVariant(QStringLiteral("@Variant(\\0)")) << QVariant(QString());
    QTest::newRow("integer") << QVariant(qint32(200)) << QVariant(qint32(0));
    QTest::newRow("negative") << QVariant(qint32(-7)) << QVariant(qint32(0));
    QTest::newRow("max") << QVariant(qint32(2147483647)) << QVariant(qint32(0));
    // Written as -2147483647 - 1 because 2147483648 is not an int literal.
    QTest::newRow("min") << QVariant(qint32(-2147483647 - 1)) << QVariant(qint32(0));
}

void TestSettingsStore::eachKindWrittenAndRead()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, otherDefault);
    const QString key = QStringLiteral("value");
    QVERIFY(SaveAs(*FStore, key, value));
    QCOMPARE(ReadAs(*FStore, key, otherDefault), value);
    // The next run reads the same from the one stored value.
    const TVqFormSR nextRun(nullptr, QStringLiteral("Tool"));
    // The second store has no state from FStore, so it reads the value from the file.
    QCOMPARE(ReadAs(nextRun, key, otherDefault), value);
    // Exactly one entry: the save neither duplicated the key nor added anything else.
    QCOMPARE(FTemp->StoredMap().size(), 1);
}

void TestSettingsStore::storedKinds()
{
    // Truth values as 32-bit numbers 0/1, texts as text, integers as decimal text.
    QVERIFY(FStore->SaveRegINI(AppSettings::avr_progmem, false));
    QVERIFY(FStore->SaveRegINI(AppSettings::show_properties, true));
    QVERIFY(FStore->SaveRegINI(AppSettings::pnl8, -250));
    QVERIFY(FStore->SaveRegINI(AppSettings::edMMN, QStringLiteral("MAIN")));
    // avr_progmem is stored as the number 0, while pnl8 is stored as the text "-250".
    const QSettings::SettingsMap expected { { "avr_progmem", 0 }, { "show_properties", 1 },
        { "pnl8", QStringLiteral("-250") }, { "edMMN", QStringLiteral("MAIN") } };
    const QSettings::SettingsMap stored = FTemp->StoredMap();
    QCOMPARE(stored, expected);
    // The type checks make sure that a number stored as text would not pass the map comparison.
    QCOMPARE(stored.value("avr_progmem").typeId(), int(QMetaType::Int));
    QCOMPARE(stored.value("pnl8").typeId(), int(QMetaType::QString));
}

void TestSettingsStore::valueOfAnotherKindReadsDefault_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    // Truth values: any non-zero number is true; text never counts.
    QTest::newRow("truth from 0") << QByteArray("dword:0") << QVariant(true) << QVariant(false);
    QTest::newRow("truth from 7") << QByteArray("dword:7") << QVariant(false) << QVariant(true);
    // The whole 32-bit range is accepted, and any non-zero value is true.
    QTest::newRow("truth from 4294967295")
        << QByteArray("dword:4294967295") << QVariant(false) << QVariant(true);
    QTest::newRow("truth stored as text 1")
        << QByteArray("sz:\"1\"") << QVariant(false) << QVariant(false);
    QTest::newRow("truth stored as text 0")
        << QByteArray("sz:\"0\"") << QVariant(true) << QVariant(true);
    // Integers: decimal text only.
    QTest::newRow("integer from text")
        << QByteArray("sz:\"-42\"") << QVariant(qint32(200)) << QVariant(qint32(-42));
    QTest::newRow("integer stored as number")
        << QByteArray("dword:300") << QVariant(qint32(200)) << QVariant(qint32(200));
    QTest::newRow("integer not numeric")
        << QByteArray("sz:\"12a\"") << QVariant(qint32(200)) << QVariant(qint32(200));
    QTest::newRow("integer empty")
        << QByteArray("sz:\"\"") << QVariant(qint32(200)) << QVariant(qint32(200));
    // Only plain decimal is parsed, so hexadecimal text falls back to the default.
    QTest::newRow("integer hex") << QByteArray("sz:\"0x10\"") << QVariant(qint32(200))
                                 << QVariant(qint32(200));
    // One past the largest int is rejected rather than wrapped, so the default comes back.
    QTest::newRow("integer too big")
        << QByteArray("sz:\"2147483648\"") << QVariant(qint32(200)) << QVariant(qint32(200));
    // Texts: a number is not a text.
    QTest::newRow("text stored as number")
        << QByteArray("dword:1") << QVariant(QStringLiteral("MENU"))
        << QVariant(QStringLiteral("MENU"));
}

void TestSettingsStore::valueOfAnotherKindReadsDefault()
{
    QFETCH(QByteArray, line);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    // A single line is planted, for example "setting" = dword:7.
    QVERIFY(FTemp->Seed("\"setting\" = " + line + "\n"));
    QCOMPARE(ReadAs(*FStore, QStringLiteral("setting"), defaultValue), expected);
}

void TestSettingsStore::emptyAndSeparatorKeys()
{
    // A top-level x and a Form1 group holding Width, so the checks below can tell a setting from a
    // window's value.
    QVERIFY(FTemp->Seed("\"x\" = dword:1\n[\"Form1\"]\n\"Width\" = sz:\"640\"\n"));
    // An empty name reads every kind's default even though a top-level value exists, and every
    // write with it is refused.
    QCOMPARE(FStore->ReadRegINI(QString(), true), true);
    QCOMPARE(FStore->ReadRegINI(QString(), false), false);
    QCOMPARE(FStore->ReadRegINI(QString(), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(FStore->ReadRegINI(QString(), qint32(5)), 5);
    QVERIFY(!FStore->SaveRegINI(QString(), true));
    QVERIFY(!FStore->SaveRegINI(QString(), QStringLiteral("v")));
    QVERIFY(!FStore->SaveRegINI(QString(), qint32(1)));

    // A setting name never reaches into a window's placement.
    QCOMPARE(FStore->ReadRegINI(QStringLiteral("Form1/Width"), qint32(1)), 1);
    QCOMPARE(FStore->ReadRegINI(QStringLiteral("Form1\\Width"), qint32(1)), 1);
    QVERIFY(!FStore->SaveRegINI(QStringLiteral("Form1/Width"), qint32(2)));
    QVERIFY(!FStore->SaveRegINI(QStringLiteral("a\\b"), QStringLiteral("v")));

    // A plain character-array default reads as text, not as a truth value.
    QCOMPARE(FStore->ReadRegINI(QStringLiteral("missing"), "c:\\"), QStringLiteral("c:\\"));
    // A character-array value is saved as text as well; the map shows a QString.
    QVERIFY(FStore->SaveRegINI(QStringLiteral("dir"), "c:\\"));
    QCOMPARE(FTemp->StoredMap().value("dir"), QVariant(QStringLiteral("c:\\")));

    // The refused writes added nothing. StoredMap names the group value "Form1/Width".
    const QSettings::SettingsMap expected { { "x", 1 }, { "Form1/Width", QStringLiteral("640") },
        { "dir", QStringLiteral("c:\\") } };
    QCOMPARE(FTemp->StoredMap(), expected);
}

void TestSettingsStore::damagedStoreReadsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");

    // A fixed 4096-byte pattern that contains nulls and is not text.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("binary") << binary;
    QTest::newRow("cut in the middle") << QByteArray("\"avr_progmem\" = dwo");
    // An INI-style file in another format: its false and 300 must not be read.
    QTest::newRow("wrong format") << QByteArray("[General]\navr_progmem=false\npnl8=300\n");
    // The well-formed avr_progmem line after the bad group line must not be read either.
    QTest::newRow("only a bad group") << QByteArray("[\"\n\"avr_progmem\" = dword:0\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestSettingsStore::damagedStoreReadsDefaults()
{
    QFETCH(QByteArray, content);
    QVERIFY(FTemp->Seed(content));
    // Expects true even though each setting's own default is passed, which holds only while the
    // table's truth-value defaults are true. It also shows that no stored false from the damaged
    // content is picked up.
    for (const TSettingInfo& setting : AllAppSettings()) {
        if (setting.Kind == TSettingKind::TruthValue)
            QCOMPARE(FStore->ReadRegINI(setting.Name, setting.Default.toBool()), true);
    }
    QCOMPARE(FStore->ReadRegINI(AppSettings::pnl8), 200);
    QCOMPARE(FStore->ReadRegINI(AppSettings::edMMN), QStringLiteral("MENU"));

    // The store stays usable: a write replaces the damaged content with a readable file.
    QVERIFY(FStore->SaveRegINI(AppSettings::pnl8, 321));
    const TVqFormSR nextRun(nullptr, QStringLiteral("Tool"));
    QCOMPARE(nextRun.ReadRegINI(AppSettings::pnl8), 321);
    // The new file holds only pnl8, and nothing salvaged from the damaged content: avr_progmem
    // still reads its default.
    QCOMPARE(nextRun.ReadRegINI(AppSettings::avr_progmem), true);
}

void TestSettingsStore::unreadableStore()
{
    // A folder where the file should be cannot be read or written, not even by root.
    QVERIFY(QDir(FTemp->Folder()).mkdir(QStringLiteral("Tool.vqs")));
    QCOMPARE(FStore->ReadRegINI(AppSettings::avr_progmem), true);
    QCOMPARE(FStore->ReadRegINI(AppSettings::pnl8), 200);
    QCOMPARE(FStore->ReadRegINI(AppSettings::save_chfiles_dir), QStringLiteral("c:\\"));
    // Every kind of write fails.
    QVERIFY(!FStore->SaveRegINI(AppSettings::avr_progmem, false));
    QVERIFY(!FStore->SaveRegINI(AppSettings::pnl8, 1));
    QVERIFY(!FStore->SaveRegINI(AppSettings::edMLC, QStringLiteral("4")));
    // The failed writes left the value unchanged and the read still gives the default.
    QCOMPARE(FStore->ReadRegINI(AppSettings::avr_progmem), true);
}

void TestSettingsStore::storesOfTwoWindowsShareOneFile()
{
    // Each window owns a store; their writes go into one application key and keep each other.
    const TVqFormSR other(nullptr, QStringLiteral("Tool"));
    QVERIFY(FStore->SaveRegINI(AppSettings::edMLC, QStringLiteral("4")));
    QVERIFY(other.SaveRegINI(AppSettings::edFLP, QStringLiteral("16")));
    QVERIFY(FStore->SaveRegINI(AppSettings::generate_doc_files, false));
    QCOMPARE(other.ReadRegINI(AppSettings::edMLC), QStringLiteral("4"));
    QCOMPARE(FStore->ReadRegINI(AppSettings::edFLP), QStringLiteral("16"));
    QCOMPARE(other.ReadRegINI(AppSettings::generate_doc_files), false);
    // Three distinct keys in one file: no store overwrote what the other had written.
    QCOMPARE(FTemp->StoredMap().size(), 3);

    // Another application's key is another file.
    const TVqFormSR another(nullptr, QStringLiteral("Other"));
    // A separate file, so edMLC shows its default, "1".
    QCOMPARE(another.ReadRegINI(AppSettings::edMLC), QStringLiteral("1"));
}

void TestSettingsStore::startWithWindowsLeavesTheStoreAlone()
{
    // While tests point the store at a folder (and on every system but Windows), the log-on
    // list is never touched: asking for it neither writes the store file nor any other file.
    QVERIFY(FStore->SaveRegINI(AppSettings::edMLC, QStringLiteral("3")));
    const QByteArray before = ReadWholeFileForTest(FTemp->FilePath());
    // The file must exist, so the later comparison checks real content.
    QVERIFY(!before.isEmpty());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QStringList configBefore
        = QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // The setter and the property path are both called, in the order true, false, true.
    // setProperty succeeds because the property exists, yet every read reports false.
    for (const bool value : { true, false, true }) {
        FStore->SetStartWithWindows(value);
        QVERIFY(FStore->setProperty("StartWithWindows", value));
        QCOMPARE(FStore->StartWithWindows(), false);
        QCOMPARE(FStore->property("StartWithWindows").toBool(), false);
    }
    // The file's bytes are unchanged, no file was added beside it, and the configuration folder
    // lists the same entries as before.
    QCOMPARE(ReadWholeFileForTest(FTemp->FilePath()), before);
    QCOMPARE(QDir(FTemp->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QFileInfo(FTemp->FilePath()).fileName() });
    QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), configBefore);
    const TVqFormSR another(nullptr, QStringLiteral("Tool"));
    // A new store still reads "3", so the file stayed readable.
    QCOMPARE(another.ReadRegINI(AppSettings::edMLC), QStringLiteral("3"));
}

void TestSettingsStore::fullDiskKeepsOldFile()
{
#ifndef Q_OS_UNIX
    // The full disk is simulated by a per-process file-size limit, which is only available on
    // Unix.
    QSKIP("file-size limits are a POSIX feature");
#else
    QVERIFY(FStore->SaveRegINI(AppSettings::save_chfiles_dir, QStringLiteral("/my/project/")));
    // Adds a window group, so the old file holds both top-level and grouped values.
    QVERIFY(FStore->Store().WriteIntegers(QStringLiteral("Form1"),
        { { QStringLiteral("Width"), 900 }, { QStringLiteral("Height"), 700 } }));
    const QByteArray old = ReadWholeFileForTest(FTemp->FilePath());
    QVERIFY(!old.isEmpty());

    // The file no longer fits: the write fails with the system's reason, the old file stays.
    const TLimitedRun run = RunWithFileSizeLimit(old.size() / 2, [&](QString* error) {
        const bool ok = FStore->SaveRegINI(AppSettings::edMMN, QStringLiteral("Main"));
        *error = FStore->Store().LastError();
        return ok;
    });
    QVERIFY(run.finished);
    QVERIFY(!run.ok);
    // "File too large" is the system's usual text for EFBIG, the error raised when the size limit
    // is exceeded.
    QVERIFY2(run.error.contains(QStringLiteral("File too large")), qPrintable(run.error));
    // The failed write left the old file byte for byte.
    QCOMPARE(ReadWholeFileForTest(FTemp->FilePath()), old);
    // A read after the failure still gives the old value.
    QCOMPARE(FStore->ReadRegINI(AppSettings::save_chfiles_dir), QStringLiteral("/my/project/"));
#endif
}

void TestSettingsStore::damagedFileBackedUpBeforeFirstWrite_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    // A readable file produces no backup. The other rows have a value line without its closing
    // quote, a group line without its closing quote, and a byte that is not valid UTF-8.
    QTest::newRow("readable") << QByteArray("\"pnl8\" = sz:\"250\"\n") << false;
    QTest::newRow("damaged value line")
        << QByteArray("\"pnl8\" = sz:\"250\n\"edMMN\" = sz:\"M\"\n") << true;
    QTest::newRow("broken group line") << QByteArray("[\"Form1\n\"Width\" = sz:\"900\"\n") << true;
    QTest::newRow("not UTF-8") << QByteArray("\"edMMN\" = sz:\"\xFF\"\n") << true;
}

void TestSettingsStore::damagedFileBackedUpBeforeFirstWrite()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    QVERIFY(FTemp->Seed(content));
    const QString backup = FTemp->FilePath() + QStringLiteral(".bak");
    // An existing .bak file, so the damaged copy must go to .bak2.
    QVERIFY(WriteTestFile(backup, "an older backup"));

    QVERIFY(FStore->SaveRegINI(AppSettings::avr_progmem, false));
    // Two writes: only the first meets the damaged file, and the second must not make another
    // backup.
    QVERIFY(FStore->SaveRegINI(AppSettings::avr_progmem, true));
    // The older backup is never replaced; the damaged original lands beside it, once.
    QCOMPARE(ReadWholeFileForTest(backup), QByteArray("an older backup"));
    // .bak2 holds the original bytes for damaged rows. For the readable row it is absent, which
    // reads as empty.
    QCOMPARE(ReadWholeFileForTest(backup + u'2'), damaged ? content : QByteArray());
    // No third backup is made.
    QVERIFY(!QFileInfo::exists(backup + u'3'));
    // The store still reads what the second write stored.
    QCOMPARE(FStore->ReadRegINI(AppSettings::avr_progmem), true);
}

// Runs with QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
