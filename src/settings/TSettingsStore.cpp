#include "settings/TSettingsStore.h"

#include "project/FileIo.h"
#include "settings/TypedSettingsFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// The first free name of <path>.bak, <path>.bak2, <path>.bak3 ...: an older backup is never
// overwritten.
QString BackupPath(const QString& path)
{
    QString backup = path + QStringLiteral(".bak");
    for (int number = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++number)
        backup = path + QStringLiteral(".bak") + QString::number(number);
    return backup;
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
    QSettings::SettingsMap map;
    QByteArray bytes;
    if (QFileInfo(Location()).isFile() && ReadWholeFile(Location(), &bytes, nullptr))
        ParseTypedSettings(bytes, &map);
    return map.value(SettingsKey(group, name));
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
    if (QFileInfo::exists(path)) {
        QByteArray old;
        if (!ReadWholeFile(path, &old, &FLastError))
            return false;
        if (!ParseTypedSettings(old, &map)
            && !WriteFileAtomically(BackupPath(path), old, &FLastError))
            return false;
    } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        FLastError = QStringLiteral("Cannot create the folder of \"%1\".")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    for (const auto& [name, value] : values)
        map.insert(SettingsKey(group, name), value);
    return WriteFileAtomically(path, WriteTypedSettings(map), &FLastError);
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
