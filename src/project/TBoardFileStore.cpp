/*
 * Lists and reads the board files held in the program's Qt resources below ":/board/". The sorted
 * name list is built once and then serves both ItemsIn and the name check in Find.
 */
#include "TBoardFileStore.h"

#include <QDirIterator>
#include <QFile>

namespace {

const QString kRoot = QStringLiteral(":/board/");

} // namespace

QStringList TBoardFileStore::ItemNames()
{
    // The lambda runs once, on the first call, and walks every file below the root, subfolders
    // included.
    static const QStringList names = [] {
        QStringList found;
        QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next().mid(kRoot.size());
        found.sort();
        return found;
    }();
    return names;
}

QStringList TBoardFileStore::ItemsIn(const QString& folder)
{
    // The slash keeps "VA" from matching items of "VA_RIZU".
    const QString prefix = folder + u'/';
    QStringList items;
    for (const QString& name : ItemNames()) {
        if (name.startsWith(prefix))
            items << name;
    }
    return items;
}

bool TBoardFileStore::Find(const QString& name, QByteArray* bytes, QString* error)
{
    QFile file(kRoot + name);
    // Only names in the list are opened, so a folder name or a path outside the list fails here
    // even where QFile could open it.
    if (!ItemNames().contains(name) || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("No board file named \"%1\".").arg(name);
        return false;
    }
    *bytes = file.readAll();
    return true;
}
