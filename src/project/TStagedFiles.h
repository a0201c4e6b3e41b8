#pragma once

#include "TFolderHandle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Files written as one set. Each file is first written complete, with its data synced, under
// a temporary name beside its place; only when every file of the set is, they are renamed into
// place one after the other and their folders synced. A failure while writing leaves every old
// file as it was and removes the temporary files; nothing is ever deleted before its
// replacement is complete.
class TStagedFiles
{
public:
    TStagedFiles() = default;
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;
    ~TStagedFiles(); // discards what was not put in place

    // Writes bytes for the file name in folder; a second write to the same place replaces the
    // first. On failure error holds the system's reason only.
    bool Stage(
        const TFolderHandle& folder, const QString& name, const QByteArray& bytes, QString* error);
    // A folder that does not exist yet, written whole: its files go into a temporary folder,
    // which is renamed to name when the set is put in place. files: name and bytes of each.
    bool StageFolder(const TFolderHandle& parent, const QString& name,
        const QList<QPair<QString, QByteArray>>& files, QString* error);
    // The bytes staged for a path (folder path + name), or null.
    const QByteArray* Pending(const QString& path) const;
    bool IsEmpty() const { return FEntries.isEmpty(); }

    // Puts every staged file and folder in place, in the order first staged, then syncs the
    // folders. On failure error names the place and the reason, which files were already
    // replaced and which are still the old ones.
    bool Commit(QString* error);
    // Removes the temporary files and folders; nothing is put in place.
    void Discard();

    // After Commit: the paths put in place, split by whether a file was there before (files
    // of a new folder count as new).
    const QStringList& NewPaths() const { return FNewPaths; }
    const QStringList& ReplacedPaths() const { return FReplacedPaths; }

private:
    struct TEntry
    {
        TFolderHandle folder;
        QString name;
        QString temporaryName;
        QByteArray bytes;
        QStringList folderFiles; // for a staged folder: its files' names
    };
    void DiscardEntry(const TEntry& entry);

    QList<TEntry> FEntries;
    QHash<QString, qsizetype> FIndex; // path -> entry
    QStringList FNewPaths;
    QStringList FReplacedPaths;
};
