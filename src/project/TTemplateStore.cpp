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
    QStringList names = QDir(QStringLiteral(":/templates")).entryList(QDir::Files, QDir::Name);
    return names;
}

bool TTemplateStore::Contains(const QString& name)
{
    // Exact names only: no path separators may reach into other resources.
    return !name.isEmpty() && !name.contains(u'/') && QFile::exists(ResourcePath(name));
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
    return WriteFileAtomically(path, bytes, error);
}
