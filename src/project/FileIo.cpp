#include "FileIo.h"

#include "TFolderHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString WriteError(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool WriteWholly(QFileDevice& file, QByteArrayView bytes)
{
    // A short write is followed by another one, which then fails with the system's reason
    // (a short count alone carries none).
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += qsizetype(written);
    }
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered, every write reaches the system at once and its failure is seen here: Qt 6.4's
    // commit() does not notice a failed flush of buffered data and renames the short
    // temporary file over the old one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && WriteWholly(file, bytes) && file.flush() && file.error() == QFileDevice::NoError;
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
    // The rename is only lasting once the folder that holds the name is on the disk too: a
    // power cut could otherwise bring back the old file, or no file, after a reported success.
    // A folder that cannot be opened for reading (write and search rights only) is not synced.
    QString reason;
    const TFolderHandle folder = TFolderHandle::Open(QFileInfo(path).absolutePath(), &reason);
    if (folder.IsOpen() && !folder.Sync(&reason)) {
        if (error)
            *error = WriteError(path, reason);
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
