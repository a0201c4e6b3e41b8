/*
 * Collects file and folder writes into one set and puts them in place together. Stage and
 * StageFolder write each piece complete under a temporary name and record it in FEntries, with
 * FIndex mapping the final path text to its position, so Pending can read staged bytes back.
 * Commit renames the entries in the order first staged, sorts the paths into NewPaths and
 * ReplacedPaths, then syncs each folder touched. Discard, also run by the destructor, removes
 * whatever temporary names remain.
 */
#include "TStagedFiles.h"

#include <QDir>

namespace {

// Joins the paths, shown with native separators, by ", " for Commit's error text.
QString Listed(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QDir::toNativeSeparators(path);
    return names.join(QStringLiteral(", "));
}

} // namespace

TStagedFiles::~TStagedFiles()
{
    Discard();
}

bool TStagedFiles::Stage(
    const TFolderHandle& folder, const QString& name, const QByteArray& bytes, QString* error)
{
    const QString path = folder.PathOf(name);
    QString temporaryName;
    // Written before the index is consulted, so a failed write leaves any earlier version of the
    // same path staged.
    if (!folder.WriteTemporary(name, bytes, &temporaryName, error))
        return false;
    const auto known = FIndex.constFind(path);
    if (known != FIndex.constEnd()) {
        TEntry& entry = FEntries[*known];
        // A restage keeps the entry's place in the commit order and drops only the superseded
        // temporary file.
        entry.folder.Remove(entry.temporaryName);
        entry.temporaryName = temporaryName;
        entry.bytes = bytes;
        return true;
    }
    FIndex.insert(path, FEntries.size());
    FEntries.append({ folder, name, temporaryName, bytes, {} });
    return true;
}

bool TStagedFiles::StageFolder(const TFolderHandle& parent, const QString& name,
    const QList<QPair<QString, QByteArray>>& files, QString* error)
{
    TEntry entry;
    entry.folder = parent;
    entry.name = name;
    if (!parent.MakeTemporaryFolder(name, &entry.temporaryName, error))
        return false;
    QString reason;
    const TFolderHandle inside = parent.OpenFolder(entry.temporaryName, &reason);
    bool ok = inside.IsOpen();
    for (qsizetype i = 0; ok && i < files.size(); ++i) {
        QString written;
        ok = inside.WriteTemporary(files.at(i).first, files.at(i).second, &written, &reason);
        if (ok) {
            // Recorded before the rename, so that DiscardEntry treats the entry as a folder and
            // empties it once any file exists there.
            entry.folderFiles << files.at(i).first;
            ok = inside.Rename(written, files.at(i).first, &reason);
            if (!ok)
                inside.Remove(written);
        }
    }
    // The names inside must be on the disk before the folder gets its own name.
    ok = ok && inside.Sync(&reason);
    if (!ok) {
        DiscardEntry(entry);
        if (error)
            *error = reason;
        return false;
    }
    FIndex.insert(parent.PathOf(name), FEntries.size());
    FEntries.append(entry);
    return true;
}

const QByteArray* TStagedFiles::Pending(const QString& path) const
{
    const auto known = FIndex.constFind(path);
    return known == FIndex.constEnd() ? nullptr : &FEntries.at(*known).bytes;
}

bool TStagedFiles::Commit(QString* error)
{
    FNewPaths.clear();
    FReplacedPaths.clear();
    QStringList done;
    QList<TFolderHandle> folders;
    QStringList folderPaths;
    for (qsizetype i = 0; i < FEntries.size(); ++i) {
        const TEntry& entry = FEntries.at(i);
        const QString path = entry.folder.PathOf(entry.name);
        // Taken before the rename, after which the name exists anyway; a staged folder counts as
        // new.
        const bool existed = entry.folderFiles.isEmpty()
            && entry.folder.Entry(entry.name) == TFolderHandle::TEntry::File;
        QString reason;
        if (!entry.folder.Rename(entry.temporaryName, entry.name, &reason)) {
            QStringList old;
            for (qsizetype j = i; j < FEntries.size(); ++j)
                old << FEntries.at(j).folder.PathOf(FEntries.at(j).name);
            if (error) {
                *error = QStringLiteral("Cannot put \"%1\" in place: %2.")
                             .arg(QDir::toNativeSeparators(path), reason);
                if (!done.isEmpty())
                    *error += QStringLiteral(" Already written: %1.").arg(Listed(done));
                *error += QStringLiteral(" Not written, as they were before: %1.").arg(Listed(old));
            }
            // Renamed entries are dropped first, so Discard removes only the temporary names of
            // the failed and later entries; NewPaths and ReplacedPaths keep the paths already put
            // in place.
            FEntries.remove(0, i);
            Discard();
            return false;
        }
        done << path;
        // A staged folder with no files also has an empty list and is counted as one path, the
        // folder's own.
        if (entry.folderFiles.isEmpty()) {
            (existed ? FReplacedPaths : FNewPaths) << path;
        } else {
            for (const QString& file : entry.folderFiles)
                FNewPaths << path + u'/' + file;
        }
        // Folders are told apart by path text, so each is synced once, after every rename.
        if (!folderPaths.contains(entry.folder.Path())) {
            folderPaths << entry.folder.Path();
            folders << entry.folder;
        }
    }
    // From here on every entry is in place, so a failed sync returns false with nothing left to
    // discard.
    FEntries.clear();
    FIndex.clear();
    // A rename is only lasting once the folder that holds the name is on the disk too.
    for (const TFolderHandle& folder : folders) {
        QString reason;
        if (!folder.Sync(&reason)) {
            if (error)
                *error = QStringLiteral("Cannot sync the folder \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(folder.Path()), reason);
            return false;
        }
    }
    return true;
}

void TStagedFiles::Discard()
{
    for (const TEntry& entry : std::as_const(FEntries))
        DiscardEntry(entry);
    FEntries.clear();
    FIndex.clear();
}

void TStagedFiles::DiscardEntry(const TEntry& entry)
{
    if (entry.folderFiles.isEmpty() && entry.temporaryName.isEmpty())
        return;
    if (!entry.folderFiles.isEmpty()
        || entry.folder.Entry(entry.temporaryName) == TFolderHandle::TEntry::Folder) {
        QString reason;
        const TFolderHandle inside = entry.folder.OpenFolder(entry.temporaryName, &reason);
        if (inside.IsOpen()) {
            // Only direct entries are removed, each as a file; the folder itself is then removed
            // as an empty folder.
            for (const QString& file : inside.EntryNames())
                inside.Remove(file);
        }
        entry.folder.Remove(entry.temporaryName, true);
        return;
    }
    entry.folder.Remove(entry.temporaryName);
}
