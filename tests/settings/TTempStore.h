#pragma once

#include "settings/TSettingsStore.h"
#include "settings/TypedSettingsFormat.h"

#include <QFile>
#include <QTemporaryDir>

// Points every settings store of the test at a fresh temporary folder for its lifetime, and
// reads and seeds the typed file of one application key there.
class TTempStore
{
public:
    explicit TTempStore(const QString& appBaseName)
        : FAppBaseName(appBaseName)
    {
        TSettingsStore::SetStoreFolder(FDir.path());
    }
    ~TTempStore() { TSettingsStore::SetStoreFolder(QString()); }
    TTempStore(const TTempStore&) = delete;
    TTempStore& operator=(const TTempStore&) = delete;

    bool IsValid() const { return FDir.isValid(); }
    QString Folder() const { return FDir.path(); }
    QString FilePath() const { return FDir.filePath(FAppBaseName + QStringLiteral(".vqs")); }

    // Writes the file as given, damaged or not.
    bool Seed(const QByteArray& text) const
    {
        QFile file(FilePath());
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    // What the file holds, with the kinds it was written with; empty when there is none.
    QSettings::SettingsMap StoredMap() const
    {
        QFile file(FilePath());
        QSettings::SettingsMap map;
        if (file.open(QIODevice::ReadOnly))
            ParseTypedSettings(file.readAll(), &map);
        return map;
    }

private:
    QTemporaryDir FDir;
    QString FAppBaseName;
};
