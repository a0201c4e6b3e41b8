/*
 * Turns a project write's result into the status-line text the window and the command line show.
 * ProjectWriteFailure gives the words for a write that made nothing or stopped, and
 * ProjectWriteSummary starts with it when there is one; otherwise it counts the new, replaced and
 * kept files and adds the backup and fresh copies. Warnings follow for skipped entries, kept
 * engine files (from EngineFilesKeptNote) and another display's board files. CreateFilesSummary
 * says why a "Create files" wrote nothing.
 */
#include "WriteSummary.h"

#include "project/ProjectFolderWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString FilesWord(qsizetype count)
{
    // Only a count of exactly 1 is singular; 0 gives "files".
    return count == 1 ? QStringLiteral("file") : QStringLiteral("files");
}

} // namespace

QString ProjectWriteFailure(const QString& folder, const TWriteResult& result)
{
    const QString where = QDir::toNativeSeparators(folder);
    // A missing library folder is reported before any other error.
    if (result.libraryFolderMissing) {
        // Inside a folder that is there, the library folder is what could not be made.
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
            return QStringLiteral("Nothing written: cannot create the folder \"%1\"")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(kLibraryFolder)));
        return QStringLiteral("Nothing written: %1 is not a folder that can be written").arg(where);
    }
    if (!result.ok)
        return QStringLiteral("Writing the project to %1 stopped: %2").arg(where, result.error);
    return QString();
}

QString EngineFilesKeptNote(const QString& folder, const TWriteResult& result)
{
    // The note is given only for a write that succeeded yet skipped the core files.
    if (!result.ok || !result.coreFilesSkipped)
        return QString();
    return QStringLiteral("%1 could not be replaced; the engine files were left as they are")
        .arg(QDir::toNativeSeparators(
            QDir(folder).filePath(kLibraryFolder + QStringLiteral("/vq_menu.c"))));
}

QString ProjectWriteSummary(const QString& folder, const TWriteResult& result)
{
    if (const QString failure = ProjectWriteFailure(folder, result); !failure.isEmpty())
        return failure;
    const QString where = QDir::toNativeSeparators(folder);
    QStringList kept;
    for (const QString& path : result.keptFiles)
        kept << QFileInfo(path).fileName();
    // Written where there was no file, replaced over one that was: a new folder has nothing
    // replaced.
    const qsizetype added = result.newFiles.size();
    const qsizetype replaced = result.replacedFiles.size();
    QStringList parts;
    // The written part is left out only when files were replaced and none added: 0 added and 0
    // replaced gives "0 files written, 0 kept"; 2 and 3 give "2 files written, 3 replaced, 0
    // kept"; 0 and 1 give "1 file replaced, 0 kept".
    if (added > 0 || replaced == 0)
        parts << QStringLiteral("%1 %2 written").arg(added).arg(FilesWord(added));
    if (replaced > 0)
        parts << (added > 0
                ? QStringLiteral("%1 replaced").arg(replaced)
                : QStringLiteral("%1 %2 replaced").arg(replaced).arg(FilesWord(replaced)));
    parts << QStringLiteral("%1 kept").arg(kept.size());
    QString counts = parts.join(QStringLiteral(", "));
    if (!kept.isEmpty())
        counts += QStringLiteral(" (kept: %1)").arg(kept.join(QStringLiteral(", ")));
    for (const QString& path : result.backupFiles) {
        const QString name = QFileInfo(path).fileName();
        // chopped(4) removes the last four characters, so "user.c.bak" gives "user.c replaced, the
        // earlier one kept as user.c.bak".
        counts += QStringLiteral(", %1 replaced, the earlier one kept as %2")
                      .arg(name.chopped(4), name);
    }
    if (!result.freshCopies.isEmpty()) {
        QStringList fresh;
        for (const QString& path : result.freshCopies)
            fresh << QFileInfo(path).fileName();
        counts += QStringLiteral(", written beside kept files: %1")
                      .arg(fresh.join(QStringLiteral(", ")));
    }
    // Entries that are no regular files inside the folder (links, pipes) were left alone.
    QString warning = result.skippedFiles.isEmpty()
        ? QString()
        : QStringLiteral(". Warning: ") + result.skippedFiles.join(u' ');
    if (const QString note = EngineFilesKeptNote(folder, result); !note.isEmpty())
        warning += QStringLiteral(". Warning: ") + note;
    if (!result.otherDisplayFiles.isEmpty()) {
        QStringList names;
        for (const QString& path : result.otherDisplayFiles)
            names << QFileInfo(path).fileName();
        warning
            += QStringLiteral(". Warning: the folder holds board files of another display, kept "
                              "as they are; this display's were written beside them as %1")
                   .arg(names.join(QStringLiteral(", ")));
    }
    // Before any "Create files" the text says the generated files were not written and gives no
    // run time.
    if (!result.generatedFiles)
        return QStringLiteral("Nothing generated yet: press Create files to write menu_items.c. "
                              "Project files written to %1: %2")
                   .arg(where, counts)
            + warning;
    return QStringLiteral("Project written to %1: %2; menu_items.c from Create files at %3")
               .arg(where, counts, result.generatedAt.toString(QStringLiteral("HH:mm:ss")))
        + warning;
}

QString CreateFilesSummary(bool autoSave, bool destinationChosen)
{
    // With Auto save off both ways to write are offered; the result is empty only when Auto save
    // is on and a folder is chosen.
    if (!autoSave)
        return QStringLiteral("Files created, nothing written to disk: tick Auto save or choose "
                              "the destination folder to write the project");
    if (!destinationChosen)
        return QStringLiteral("Files created, nothing written to disk: choose the destination "
                              "folder to write the project");
    return QString();
}
