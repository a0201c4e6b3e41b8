#include "settings/TSettingsStore.h"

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

std::unique_ptr<QSettings> TSettingsStore::Open() const
{
    if (UsesRegistry())
        return std::make_unique<QSettings>(Location(), QSettings::NativeFormat);
    return std::make_unique<QSettings>(Location(), TypedSettingsFormat());
}

QVariant TSettingsStore::ReadValue(const QString& group, const QString& name) const
{
    if (!IsUsableName(name) || FAppBaseName.isEmpty())
        return QVariant();
    const std::unique_ptr<QSettings> settings = Open();
    if (settings->status() != QSettings::NoError)
        return QVariant();
    return settings->value(SettingsKey(group, name));
}

bool TSettingsStore::WriteValues(
    const QString& group, const QList<std::pair<QString, QVariant>>& values) const
{
    if (FAppBaseName.isEmpty())
        return false;
    for (const auto& [name, value] : values) {
        if (!IsUsableName(name))
            return false;
    }
    const std::unique_ptr<QSettings> settings = Open();
    for (const auto& [name, value] : values)
        settings->setValue(SettingsKey(group, name), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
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
