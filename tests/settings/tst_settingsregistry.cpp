// Windows only: the settings store against the real registry. What the store writes is read
// back through the registry functions themselves (RegGetValueW), so the value kinds and bytes
// are those another program sees. Every value lives under a key of this test's own
// (HKCU\Software\<name with the process id>), deleted again after each case; the log-on value
// is the test executable's own and is removed again.
#include "project/DestinationFolder.h"
#include "settings/AppSettings.h"
#include "settings/TVqFormSR.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>

namespace {

// Per-user log-on list under HKEY_CURRENT_USER. The store's start-with-Windows value in it is
// named after the executable's complete base name, so startWithWindows and cleanup both derive
// that name the same way.
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// On Windows wchar_t is UTF-16, so the W registry functions receive non-Latin text such as the
// Polish path unchanged.
std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

// One registry value as the registry functions give it: its type and its data.
struct TRawValue
{
    // Set only when the second RegGetValueW call succeeds, so a missing value or a failed read
    // both leave it false.
    bool Exists = false;
    DWORD Type = REG_NONE;
    QByteArray Data;

    // Reads the four bytes in native order. Data of any other size gives all bits set, which
    // cannot match the 0 or 1 that the truth-value rows expect.
    DWORD Dword() const
    {
        return Data.size() == 4 ? *reinterpret_cast<const DWORD*>(Data.constData()) : 0xFFFFFFFF;
    }
    // REG_SZ data without its terminating null.
    QString Text() const
    {
        // Data.size() / 2 counts UTF-16 units, so an odd trailing byte is dropped.
        QString text = QString::fromWCharArray(
            reinterpret_cast<const wchar_t*>(Data.constData()), Data.size() / 2);
        // REG_SZ data ends in one or more nulls. All of them are stripped so that comparisons see
        // only the text, and an empty REG_SZ becomes an empty string.
        while (text.endsWith(QChar::Null))
            text.chop(1);
        return text;
    }
};

// Uses the usual two-call pattern: the first call has no buffer and only reports the size, the
// second copies the data. RRF_RT_ANY accepts every value kind, so a kind mismatch shows in Type
// instead of as a failed read. RRF_NOEXPAND leaves expandable strings unexpanded.
TRawValue ReadRaw(const QString& subKey, const QString& name)
{
    TRawValue value;
    DWORD size = 0;
    const std::wstring key = Wide(subKey);
    const std::wstring valueName = Wide(name);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(), RRF_RT_ANY | RRF_NOEXPAND,
            &value.Type, nullptr, &size)
        != ERROR_SUCCESS)
        return value;
    // Sized from the first call's answer before the data is copied into it.
    value.Data.resize(size);
    value.Exists = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(),
                       RRF_RT_ANY | RRF_NOEXPAND, &value.Type, value.Data.data(), &size)
        == ERROR_SUCCESS;
    // The second call reports the bytes it actually copied, which can be fewer than the size query
    // gave, so the array is trimmed to match.
    value.Data.resize(size);
    return value;
}

// Writes raw bytes of any kind, the way another program would. RegCreateKeyExW creates the test
// key if it is absent, and the handle is closed whether or not the set succeeded.
bool WriteRaw(const QString& subKey, const QString& name, DWORD type, const QByteArray& data)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
            nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueExW(key, Wide(name).c_str(), 0, type,
                        reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size()))
        == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

// The four native-order bytes that REG_DWORD data consists of. For example, 7 becomes 07 00 00 00
// on Windows.
QByteArray DwordBytes(DWORD value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Includes the terminating null: "1" gives (1 + 1) * 2 = 4 bytes, the form REG_SZ data normally
// takes.
QByteArray SzBytes(const QString& text)
{
    const std::wstring wide = Wide(text);
    return QByteArray(reinterpret_cast<const char*>(wide.c_str()),
        qsizetype((wide.size() + 1) * sizeof(wchar_t)));
}

} // namespace

// Each case gets a fresh store in init, and cleanup deletes everything under FSubKey together with
// the log-on value, so no case sees another's values.
class TestSettingsRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storeUsesRegistry();
    void writtenKinds_data();
    void writtenKinds();
    void readsWhatOthersWrote_data();
    void readsWhatOthersWrote();
    void placementUnderWindowKey();
    void startWithWindows();
    void noFolderChosen_data();
    void noFolderChosen();
    void chosenFolderRoundTrip();

private:
    // Name handed to every store. The storeUsesRegistry case shows that it becomes the key
    // Software\<name> under HKEY_CURRENT_USER.
    QString FBaseName;
    // Path under HKEY_CURRENT_USER that the raw helpers and cleanup use. It must match the key the
    // store derives from FBaseName.
    QString FSubKey;
    std::unique_ptr<TVqFormSR> FStore;
};

void TestSettingsRegistry::initTestCase()
{
    // Test mode keeps any standard-path lookups away from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // The registry, not a folder of typed files.
    TVqFormSR::SetStoreFolder(QString());
    // The process id keeps two concurrent runs of this test from sharing or deleting each other's
    // keys.
    FBaseName = QStringLiteral("ZelmoraRegistryTest%1").arg(QCoreApplication::applicationPid());
    FSubKey = QStringLiteral("Software\\") + FBaseName;
}

void TestSettingsRegistry::init()
{
    // A new store per case, so no store state from an earlier case is carried over.
    FStore = std::make_unique<TVqFormSR>(nullptr, FBaseName);
}

void TestSettingsRegistry::cleanup()
{
    FStore.reset();
    // A failed check in the middle must not leave the test listed for log-on.
    const QString runName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // Deleting an absent value just returns an error, which is ignored; cleanup runs the same way
    // whether or not the case wrote anything.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, Wide(runName).c_str());
    // Removes the window subkeys such as Form1 and all values. RegDeleteKeyW then removes the key
    // itself if it is still there, and its result is likewise ignored.
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(FSubKey).c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, Wide(FSubKey).c_str());
}

void TestSettingsRegistry::storeUsesRegistry()
{
    QVERIFY(FStore->Store().UsesRegistry());
    QCOMPARE(FStore->Store().Location(), QStringLiteral("HKEY_CURRENT_USER\\") + FSubKey);
    // Reading creates no key.
    QCOMPARE(FStore->ReadRegINI(AppSettings::save_chfiles_dir), QStringLiteral("c:\\"));
    HKEY key = nullptr;
    // ERROR_FILE_NOT_FOUND shows the key was never created, so the default came back without
    // anything being written. On failure no handle is opened, so none needs closing.
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(FSubKey).c_str(), 0, KEY_READ, &key),
        LONG(ERROR_FILE_NOT_FOUND));
}

// Truth values become REG_DWORD 0 or 1. Integers become decimal REG_SZ text, never REG_DWORD.
// Texts are stored unchanged, including drive, network, non-ASCII and empty ones.
void TestSettingsRegistry::writtenKinds_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QVariant>("raw");

    QTest::newRow("true") << QVariant(true) << uint(REG_DWORD) << QVariant(uint(1));
    QTest::newRow("false") << QVariant(false) << uint(REG_DWORD) << QVariant(uint(0));
    QTest::newRow("integer") << QVariant(qint32(200)) << uint(REG_SZ)
                             << QVariant(QStringLiteral("200"));
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int literal. The expected
    // text is the full minimum, "-2147483648".
    QTest::newRow("negative integer") << QVariant(qint32(-2147483647 - 1)) << uint(REG_SZ)
                                      << QVariant(QStringLiteral("-2147483648"));
    QTest::newRow("no folder chosen")
        << QVariant(QStringLiteral("c:\\")) << uint(REG_SZ) << QVariant(QStringLiteral("c:\\"));
    QTest::newRow("drive letter path")
        << QVariant(QStringLiteral("D:\\Projekty\\AVR menu\\")) << uint(REG_SZ)
        << QVariant(QStringLiteral("D:\\Projekty\\AVR menu\\"));
    QTest::newRow("network path") << QVariant(QStringLiteral("\\\\server\\share\\menu\\"))
                                  << uint(REG_SZ)
                                  << QVariant(QStringLiteral("\\\\server\\share\\menu\\"));
    QTest::newRow("polish path") << QVariant(QString::fromUtf8("C:\\Użytkownicy\\Łódź\\"))
                                 << uint(REG_SZ)
                                 << QVariant(QString::fromUtf8("C:\\Użytkownicy\\Łódź\\"));
    // An empty text still makes a REG_SZ value; its data is only the null, which Text() strips to
    // an empty string.
    QTest::newRow("empty text") << QVariant(QString()) << uint(REG_SZ) << QVariant(QString());
}

void TestSettingsRegistry::writtenKinds()
{
    QFETCH(QVariant, value);
    QFETCH(uint, type);
    QFETCH(QVariant, raw);
    const QString name = QStringLiteral("value");
    bool written = false;
    // The variant's type selects the SaveRegINI overload. The read-back uses a default that
    // differs from the value (the negated truth value, "default" or 7), so a read that fell back
    // to the default would fail the check.
    switch (value.typeId()) {
    case QMetaType::Bool:
        written = FStore->SaveRegINI(name, value.toBool());
        QCOMPARE(FStore->ReadRegINI(name, !value.toBool()), value.toBool());
        break;
    case QMetaType::QString:
        written = FStore->SaveRegINI(name, value.toString());
        QCOMPARE(FStore->ReadRegINI(name, QStringLiteral("default")), value.toString());
        break;
    default:
        written = FStore->SaveRegINI(name, qint32(value.toInt()));
        QCOMPARE(FStore->ReadRegINI(name, qint32(7)), value.toInt());
        break;
    }
    QVERIFY(written);

    // The same value is then read through the registry itself, to check the kind and bytes another
    // program would see.
    const TRawValue stored = ReadRaw(FSubKey, name);
    QVERIFY(stored.Exists);
    QCOMPARE(uint(stored.Type), type);
    // DWORD rows compare the number and text rows compare the text. raw holds the uint or QString
    // form that matches the kind.
    if (type == REG_DWORD)
        QCOMPARE(uint(stored.Dword()), raw.toUInt());
    else
        QCOMPARE(stored.Text(), raw.toString());
}

// The stored kind must match the kind being read, otherwise the default comes back. REG_SZ "1"
// read as a truth value gives false, and DWORD 300 read as an integer gives 200. Any non-zero
// DWORD, such as 7, reads as true.
void TestSettingsRegistry::readsWhatOthersWrote_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("truth from DWORD 7")
        << uint(REG_DWORD) << DwordBytes(7) << QVariant(false) << QVariant(true);
    QTest::newRow("truth from DWORD 0")
        << uint(REG_DWORD) << DwordBytes(0) << QVariant(true) << QVariant(false);
    QTest::newRow("truth stored as text")
        << uint(REG_SZ) << SzBytes(QStringLiteral("1")) << QVariant(false) << QVariant(false);
    QTest::newRow("integer from text") << uint(REG_SZ) << SzBytes(QStringLiteral("-42"))
                                       << QVariant(qint32(200)) << QVariant(qint32(-42));
    QTest::newRow("integer stored as DWORD")
        << uint(REG_DWORD) << DwordBytes(300) << QVariant(qint32(200)) << QVariant(qint32(200));
    QTest::newRow("integer not numeric") << uint(REG_SZ) << SzBytes(QStringLiteral("12a"))
                                         << QVariant(qint32(200)) << QVariant(qint32(200));
    QTest::newRow("text with drive letter")
        << uint(REG_SZ) << SzBytes(QStringLiteral("E:\\firmware\\"))
        << QVariant(QStringLiteral("c:\\")) << QVariant(QStringLiteral("E:\\firmware\\"));
    QTest::newRow("text stored as DWORD")
        << uint(REG_DWORD) << DwordBytes(1) << QVariant(QStringLiteral("MENU"))
        << QVariant(QStringLiteral("MENU"));
}

void TestSettingsRegistry::readsWhatOthersWrote()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    const QString name = QStringLiteral("setting");
    // The value is planted with raw registry calls before the store reads it, as if another
    // program had written it.
    QVERIFY(WriteRaw(FSubKey, name, DWORD(type), data));
    QVariant got;
    // The default's type chooses the ReadRegINI overload, and so the kind the store expects.
    switch (defaultValue.typeId()) {
    case QMetaType::Bool:
        got = FStore->ReadRegINI(name, defaultValue.toBool());
        break;
    case QMetaType::QString:
        got = FStore->ReadRegINI(name, defaultValue.toString());
        break;
    default:
        got = FStore->ReadRegINI(name, qint32(defaultValue.toInt()));
        break;
    }
    QCOMPARE(got, expected);
}

// WriteIntegers puts each value under a Form1 subkey as decimal REG_SZ text, the same kind as
// single integer settings. ReadInteger with the group name reads it back.
void TestSettingsRegistry::placementUnderWindowKey()
{
    // A window's placement is a key of its own below the settings key, values as text.
    QVERIFY(FStore->Store().WriteIntegers(QStringLiteral("Form1"),
        { { QStringLiteral("maximized"), 2 }, { QStringLiteral("Width"), 750 },
            { QStringLiteral("Top"), -32000 } }));
    const QString windowKey = FSubKey + QStringLiteral("\\Form1");
    const TRawValue maximized = ReadRaw(windowKey, QStringLiteral("maximized"));
    QCOMPARE(uint(maximized.Type), uint(REG_SZ));
    QCOMPARE(maximized.Text(), QStringLiteral("2"));
    QCOMPARE(ReadRaw(windowKey, QStringLiteral("Top")).Text(), QStringLiteral("-32000"));
    // Default 0, so getting 750 proves the value was read from the subkey.
    QCOMPARE(FStore->Store().ReadInteger(QStringLiteral("Form1"), QStringLiteral("Width"), 0), 750);
    // Not a setting of the application key.
    QVERIFY(!ReadRaw(FSubKey, QStringLiteral("Width")).Exists);
}

void TestSettingsRegistry::startWithWindows()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString runKey = QString::fromWCharArray(kRunKey);
    // Removed first, so the false reported by StartWithWindows reflects a known absent value and
    // not a leftover from an earlier run.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, Wide(name).c_str());
    QVERIFY(!FStore->StartWithWindows());

    // Written as a text holding the quoted full path, once.
    FStore->SetStartWithWindows(true);
    QVERIFY(FStore->StartWithWindows());
    const TRawValue value = ReadRaw(runKey, name);
    QVERIFY(value.Exists);
    QCOMPARE(uint(value.Type), uint(REG_SZ));
    // Quoted native path. For example, an executable at C:/t/tst.exe gives "C:\t\tst.exe" wrapped
    // in double quotes.
    const QString expected
        = u'"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + u'"';
    QCOMPARE(value.Text(), expected);
    QVERIFY(value.Text().contains(u'\\'));
    QVERIFY(!value.Text().contains(u'/'));

    // Set again: the value another program changed is left as it is.
    QVERIFY(WriteRaw(runKey, name, REG_SZ, SzBytes(QStringLiteral("changed"))));
    // The value exists, so setting true again writes nothing; only an absent value causes a write.
    FStore->SetStartWithWindows(true);
    QCOMPARE(ReadRaw(runKey, name).Text(), QStringLiteral("changed"));

    // Removed again; removing what is not there changes nothing.
    FStore->SetStartWithWindows(false);
    // Setting false deletes the value, and a second false on an absent value leaves it absent
    // without error.
    QVERIFY(!ReadRaw(runKey, name).Exists);
    QVERIFY(!FStore->StartWithWindows());
    FStore->SetStartWithWindows(false);
    QVERIFY(!ReadRaw(runKey, name).Exists);
}

void TestSettingsRegistry::noFolderChosen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("start"); // empty: none chosen
    QTest::addColumn<bool>("chosen");

    // "c:\" means none chosen, though the folder exists on Windows; the comparison is exact,
    // so "C:\" is a chosen destination like any other existing folder.
    QTest::newRow("default") << QString() << QString() << false;
    // Stored lower-case "c:\" reads back unchanged but yields an empty start folder, which counts
    // as none chosen.
    QTest::newRow("c:\\ stored") << QStringLiteral("c:\\") << QString() << false;
    QTest::newRow("C:\\ stored") << QStringLiteral("C:\\") << QStringLiteral("C:\\") << true;
    // A stored folder that does not exist also yields an empty start destination.
    QTest::newRow("missing folder")
        << QStringLiteral("C:\\no such folder 8f3a\\") << QString() << false;
}

void TestSettingsRegistry::noFolderChosen()
{
    QFETCH(QString, stored);
    QFETCH(QString, start);
    QFETCH(bool, chosen);
    // isNull, not isEmpty, marks the "default" row in which nothing is written.
    if (!stored.isNull())
        QVERIFY(FStore->SaveRegINI(AppSettings::save_chfiles_dir, stored));
    const QString read = FStore->ReadRegINI(AppSettings::save_chfiles_dir);
    QCOMPARE(read, stored.isNull() ? QStringLiteral("c:\\") : stored);
    // StartDestination maps the stored text to a start folder, or to empty for none.
    // IsDestinationChosen is then asked about that result.
    const QString destination = StartDestination(read);
    QCOMPARE(destination, start);
    QCOMPARE(IsDestinationChosen(destination), chosen);
}

void TestSettingsRegistry::chosenFolderRoundTrip()
{
    // A folder picked in the dialog, remembered as the window does (native separators, one
    // at the end), stored and read back by the next run: the same drive-letter path.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fromDialog = QDir::toNativeSeparators(dir.path());
    // Made native again after the trailing separator is added, so the end is a backslash whichever
    // separator WithTrailingSeparator appends.
    const QString folder = QDir::toNativeSeparators(WithTrailingSeparator(fromDialog));
    // Drive-letter form: a letter, then ":\", and longer than three characters so it is not just a
    // drive root.
    QVERIFY(folder.size() > 3 && folder.at(0).isLetter() && folder.mid(1, 2) == u":\\");
    QVERIFY(folder.endsWith(u'\\'));
    QVERIFY(FStore->SaveRegINI(AppSettings::save_chfiles_dir, folder));
    // The registry holds exactly the same text, with no escaping or separator changes.
    QCOMPARE(ReadRaw(FSubKey, QStringLiteral("save_chfiles_dir")).Text(), folder);

    // A second store with the same name stands in for the next run; it can only get the folder
    // from the registry.
    const TVqFormSR nextRun(nullptr, FBaseName);
    const QString read = nextRun.ReadRegINI(AppSettings::save_chfiles_dir);
    QCOMPARE(read, folder);
    QCOMPARE(StartDestination(read), folder);
    QVERIFY(IsDestinationChosen(read));
}

// Runs with QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestSettingsRegistry)
#include "tst_settingsregistry.moc"
