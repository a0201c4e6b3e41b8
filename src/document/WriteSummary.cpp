#include "WriteSummary.h"

#include <QDir>
#include <QFileInfo>

QString ProjectWriteSummary(const QString& folder, const TWriteResult& result)
{
    const QString where = QDir::toNativeSeparators(folder);
    if (result.libraryFolderMissing)
        return QStringLiteral("Nothing written: %1 is not a folder that can be written").arg(where);
    if (!result.ok)
        return QStringLiteral("Writing the project to %1 stopped: %2").arg(where, result.error);
    QStringList kept;
    for (const QString& path : result.keptFiles)
        kept << QFileInfo(path).fileName();
    QString counts = QStringLiteral("%1 files replaced, %2 kept")
                         .arg(result.writtenFiles.size())
                         .arg(kept.size());
    if (!kept.isEmpty())
        counts += QStringLiteral(" (kept: %1)").arg(kept.join(QStringLiteral(", ")));
    // Entries that are no regular files inside the folder (links, pipes) were left alone.
    const QString warning = result.skippedFiles.isEmpty()
        ? QString()
        : QStringLiteral(". Warning: ") + result.skippedFiles.join(u' ');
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
    if (!autoSave)
        return QStringLiteral("Files created, nothing written to disk: tick Auto save or choose "
                              "the destination folder to write the project");
    if (!destinationChosen)
        return QStringLiteral("Files created, nothing written to disk: choose the destination "
                              "folder to write the project");
    return QString();
}
