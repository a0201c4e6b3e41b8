/*
 * Reads a user-named destination into an absolute folder and whether it exists, refusing an empty
 * name or an existing non-folder; MakeProjectDestination later creates a missing folder with its
 * parents.
 */
#include "ProjectDestination.h"

#include <QDir>
#include <QFileInfo>

TProjectDestination ReadProjectDestination(const QString& name)
{
    TProjectDestination destination;
    if (name.isEmpty()) {
        destination.error = QStringLiteral("No destination folder given.");
        return destination;
    }
    const QFileInfo info(name);
    destination.folder = info.absoluteFilePath();
    destination.exists = info.exists();
    // A path that does not exist yet is no error here; it is made later.
    if (destination.exists && !info.isDir())
        destination.error = QStringLiteral("The destination \"%1\" is not a folder.")
                                .arg(QDir::toNativeSeparators(info.filePath()));
    return destination;
}

bool MakeProjectDestination(const TProjectDestination& destination, QString* error)
{
    // An existing folder returns true without touching the disk; error must point to a string,
    // since it is written on failure.
    if (destination.exists || QDir().mkpath(destination.folder))
        return true;
    *error = QStringLiteral("Cannot create the destination folder \"%1\".")
                 .arg(QDir::toNativeSeparators(destination.folder));
    return false;
}
