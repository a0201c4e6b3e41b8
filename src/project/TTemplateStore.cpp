/*
 * Serves the files built into the program's Qt resources under ":/templates", by exact file name.
 * ItemNames lists them, Contains gates every lookup, Find reads an item's bytes and WriteItem
 * copies them to a path on disk.
 */
#include "TTemplateStore.h"

#include "FileIo.h"

#include <QDir>
#include <QFile>

namespace {

QString ResourcePath(const QString& name)
{
    return QStringLiteral(":/templates/") + name;
}

} // namespace

QStringList TTemplateStore::ItemNames()
{
    // Built on the first call and kept for the run: files only, sorted by name.
    static const QStringList names
        = QDir(QStringLiteral(":/templates")).entryList(QDir::Files, QDir::Name);
    return names;
}

bool TTemplateStore::Contains(const QString& name)
{
    // Exact names of the list only: no other spelling, path or directory entry ("..", "")
    // may reach a resource that is not an item.
    return ItemNames().contains(name, Qt::CaseSensitive);
}

bool TTemplateStore::Find(const QString& name, QByteArray* bytes, QString* error)
{
    if (!Contains(name)) {
        if (error)
            *error = QStringLiteral("No stored item named \"%1\".").arg(name);
        return false;
    }
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read the stored item \"%1\".").arg(name);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool TTemplateStore::WriteItem(const QString& name, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!Find(name, &bytes, error))
        return false;
    // An unknown or unreadable item returns Find's error and writes nothing.
    return WriteFileAtomically(path, bytes, error);
}
