#include "settings/TSettingsStore.h"

#include "project/FileIo.h"
#include "settings/TypedSettingsFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>

namespace {

QString& StoreFolderOverride()
{
    static QString folder;
    return folder;
}

bool IsUsableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

QString SettingsKey(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + u'/' + name;
}

bool SameFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Where a backup of bytes goes: the first free name of <path>.bak, <path>.bak2, <path>.bak3 ...
// (an older backup is never overwritten), or empty when one of them holds these very bytes
// already, so that a damaged file that cannot be replaced is kept once, not on every write.
QString BackupPath(const QString& path, const QByteArray& bytes)
{
    QString backup = path + QStringLiteral(".bak");
    for (int number = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++number) {
        if (!bytes.isNull() && QFileInfo(backup).isFile() && SameFileBytes(backup, bytes))
            return QString();
        backup = path + QStringLiteral(".bak") + QString::number(number);
    }
    return backup;
}

// What tells one version of the file from another without reading it.
struct TFileStamp
{
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return { info.size(), info.lastModified().toMSecsSinceEpoch(),
        info.metadataChangeTime().toMSecsSinceEpoch() };
}

// The parsed file of each path, shared by the stores of the process: a value read is one look
// at the file's size and times, and the file is parsed again only after it has changed.
struct TParsedFile
{
    TFileStamp stamp;
    QSettings::SettingsMap map;
};

QMutex& CacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, TParsedFile>& Cache()
{
    static QHash<QString, TParsedFile> cache;
    return cache;
}

void RememberParsed(const QString& path, const TFileStamp& stamp, const QSettings::SettingsMap& map)
{
    const QMutexLocker locker(&CacheMutex());
    Cache().insert(path, { stamp, map });
}

QString TooLargeMessage(const QString& path, qint64 size)
{
    return QStringLiteral("The settings file \"%1\" holds %2 bytes, more than the %3 a settings "
                          "file may hold: its values are not read, the defaults are used.")
        .arg(QDir::toNativeSeparators(path))
        .arg(size)
        .arg(TSettingsStore::kMaxFileBytes);
}

bool IsNumberKind(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt;
}

} // namespace

TSettingsStore::TSettingsStore(const QString& appBaseName)
    : FAppBaseName(appBaseName)
{ }

bool TSettingsStore::UsesRegistry() const
{
#ifdef Q_OS_WIN
    return StoreFolder().isEmpty();
#else
    return false;
#endif
}

QString TSettingsStore::Location() const
{
    if (UsesRegistry())
        return QStringLiteral("HKEY_CURRENT_USER\\Software\\") + FAppBaseName;
    QString folder = StoreFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(FAppBaseName + QStringLiteral(".vqs"));
}

QVariant TSettingsStore::ReadValue(const QString& group, const QString& name) const
{
    if (!IsUsableName(name) || FAppBaseName.isEmpty())
        return QVariant();
    if (UsesRegistry()) {
        const QSettings settings(Location(), QSettings::NativeFormat);
        if (settings.status() != QSettings::NoError)
            return QVariant();
        return settings.value(SettingsKey(group, name));
    }
    return FileMap().value(SettingsKey(group, name));
}

QSettings::SettingsMap TSettingsStore::FileMap() const
{
    const QString path = Location();
    const TFileStamp stamp = StampOf(path);
    if (stamp.size < 0)
        return {};
    if (stamp.size > kMaxFileBytes) {
        FReadError = TooLargeMessage(path, stamp.size);
        return {};
    }
    FReadError.clear();
    {
        const QMutexLocker locker(&CacheMutex());
        const auto cached = Cache().constFind(path);
        if (cached != Cache().constEnd() && cached->stamp == stamp)
            return cached->map;
    }
    QSettings::SettingsMap map;
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, nullptr) || bytes.size() > kMaxFileBytes)
        return {};
    ParseTypedSettings(bytes, &map);
    RememberParsed(path, stamp, map);
    return map;
}

bool TSettingsStore::WriteValues(
    const QString& group, const QList<std::pair<QString, QVariant>>& values) const
{
    FLastError.clear();
    if (FAppBaseName.isEmpty())
        return false;
    for (const auto& [name, value] : values) {
        if (!IsUsableName(name))
            return false;
    }
    if (!UsesRegistry())
        return WriteFileValues(group, values);
    QSettings settings(Location(), QSettings::NativeFormat);
    for (const auto& [name, value] : values)
        settings.setValue(SettingsKey(group, name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool TSettingsStore::WriteFileValues(
    const QString& group, const QList<std::pair<QString, QVariant>>& values) const
{
    // Read, change and write the whole file through the one atomic-write helper: QSettings'
    // own file writing has the same blind spot for a failed flush as QSaveFile::commit().
    const QString path = Location();
    QSettings::SettingsMap map;
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        FLastError = QStringLiteral("Cannot write \"%1\": it is not a regular file.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!QFileInfo::exists(path) && !QDir().mkpath(QFileInfo(path).absolutePath())) {
        FLastError = QStringLiteral("Cannot create the folder of \"%1\".")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }

    // Another process (a second window of the program, a second instance) may write the same
    // file: the read, the merge and the replace happen under one lock, so that neither loses
    // the other's values.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    // A lock file that cannot be made at all (full disk, read-only folder) means the write
    // itself will fail: it goes on, to fail with the system's reason.
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        FLastError = QStringLiteral("Cannot write \"%1\": another program holds its lock file.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }

    const qint64 size = QFileInfo::exists(path) ? QFileInfo(path).size() : -1;
    if (size > kMaxFileBytes) {
        // Never read (see FileMap): it is set aside whole, and the values start afresh.
        const QString backup = BackupPath(path, QByteArray());
        if (!QFile::rename(path, backup)) {
            FLastError = QStringLiteral("Cannot move the oversized \"%1\" aside to \"%2\".")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup));
            return false;
        }
    } else if (size >= 0) {
        QByteArray old;
        if (!ReadWholeFile(path, &old, &FLastError))
            return false;
        if (!ParseTypedSettings(old, &map)) {
            const QString backup = BackupPath(path, old);
            if (!backup.isEmpty() && !WriteFileAtomically(backup, old, &FLastError))
                return false;
        }
    }
    for (const auto& [name, value] : values)
        map.insert(SettingsKey(group, name), value);
    if (!WriteFileAtomically(path, WriteTypedSettings(map), &FLastError))
        return false;
    RememberParsed(path, StampOf(path), map);
    return true;
}

bool TSettingsStore::ReadBool(const QString& group, const QString& name, bool defaultValue) const
{
    const QVariant value = ReadValue(group, name);
    return IsNumberKind(value) ? value.toInt() != 0 : defaultValue;
}

QString TSettingsStore::ReadText(
    const QString& group, const QString& name, const QString& defaultValue) const
{
    const QVariant value = ReadValue(group, name);
    return value.typeId() == QMetaType::QString ? value.toString() : defaultValue;
}

qint32 TSettingsStore::ReadInteger(
    const QString& group, const QString& name, qint32 defaultValue) const
{
    const QVariant value = ReadValue(group, name);
    qint32 number = 0;
    if (value.typeId() == QMetaType::QString && TextToInteger(value.toString(), &number))
        return number;
    return defaultValue;
}

bool TSettingsStore::WriteBool(const QString& group, const QString& name, bool value) const
{
    return WriteValues(group, { { name, QVariant(int(value ? 1 : 0)) } });
}

bool TSettingsStore::WriteText(
    const QString& group, const QString& name, const QString& value) const
{
    return WriteValues(group, { { name, QVariant(value) } });
}

bool TSettingsStore::WriteInteger(const QString& group, const QString& name, qint32 value) const
{
    return WriteIntegers(group, { { name, value } });
}

bool TSettingsStore::WriteIntegers(
    const QString& group, const QList<std::pair<QString, qint32>>& values) const
{
    QList<std::pair<QString, QVariant>> texts;
    for (const auto& [name, value] : values)
        texts.append({ name, QVariant(QString::number(value)) });
    return WriteValues(group, texts);
}

void TSettingsStore::SetStoreFolder(const QString& folder)
{
    StoreFolderOverride() = folder;
}

QString TSettingsStore::StoreFolder()
{
    return StoreFolderOverride();
}

QString ApplicationBaseName(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
#ifdef Q_OS_WIN
    if (name.size() > 4)
        name.chop(4);
#endif
    return name;
}

QString ApplicationBaseName()
{
    return ApplicationBaseName(QCoreApplication::applicationFilePath());
}

bool TextToInteger(const QString& text, qint32* value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok)
        *value = number;
    return ok;
}
