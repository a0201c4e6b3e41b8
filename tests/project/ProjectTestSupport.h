#pragma once

// Small helpers shared by the project tests: real files in temporary folders, and the stored
// items as they lie in templates/ of the source tree.
#include "project/TTemplateStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The entries of the LCD sample archive, in archive order (names sorted, so main.c last):
// the character-display user files of the second sample's project, with its main.c.
inline QStringList LcdSampleArchiveEntries()
{
    return { QStringLiteral("VQ_MENU_USER_FILES/change_ip.c"),
        QStringLiteral("VQ_MENU_USER_FILES/change_ip.h"),
        QStringLiteral("VQ_MENU_USER_FILES/change_prop_template.c"),
        QStringLiteral("VQ_MENU_USER_FILES/change_prop_template.h"),
        QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"),
        QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.h"),
        QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"),
        QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.h"), QStringLiteral("main.c") };
}

// The bytes of a stored item: for the text items the data file in templates/ that is embedded
// as it stands; the sample archives are built from their sources, so they are taken as embedded.
inline QByteArray StoredItemBytes(const QString& item)
{
    if (item == QLatin1String("VQ_MENU_USER_FILES.zip")
        || item == QLatin1String("VQ_MENU_USER_FILES_LCD.zip")) {
        QByteArray bytes;
        QString error;
        TTemplateStore::Find(item, &bytes, &error);
        return bytes;
    }
    return ReadFileBytes(QStringLiteral(ZELMORA_SOURCE_DIR "/templates/") + item);
}

// Every stored item, as the writer and the archive export need them.
inline const QStringList& AllStoredItems()
{
    static const QStringList items = {
        QStringLiteral("vq_menu.c"),
        QStringLiteral("vq_menu.h"),
        QStringLiteral("vq_menu_include.h"),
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
        QStringLiteral("VQ_MENU_USER_FILES.zip"),
        QStringLiteral("VQ_MENU_USER_FILES_LCD.zip"),
    };
    return items;
}

// All files below root, as paths relative to it, sorted.
inline QStringList FilesBelow(const QString& root)
{
    QStringList files;
    QDir dir(root);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            for (const QString& inner : FilesBelow(entry.absoluteFilePath()))
                files.append(entry.fileName() + u'/' + inner);
        } else {
            files.append(entry.fileName());
        }
    }
    return files;
}
