#include "FileIo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString WriteError(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Qt 6.4's commit() does not notice a failed flush of data still in the write buffer and
    // renames the short temporary file over the old one. Flushing first, and checking it,
    // catches a full disk (or a file-size limit) while the old file is still in place.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString reason = file.errorString();
        // The destructor discards the temporary file; the old file stays as it was.
        if (error)
            *error = WriteError(path, reason);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = WriteError(path, file.errorString());
        return false;
    }
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
