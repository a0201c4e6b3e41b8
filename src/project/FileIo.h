#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes bytes to path through QSaveFile: a failed write leaves the old file (or none).
// On failure the error names the full path and the system's reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Writes all of bytes to an open file (opened Unbuffered, so a failure is seen at once);
// false on the first failed write, with the system's reason in file.errorString().
bool WriteWholly(QFileDevice& file, QByteArrayView bytes);

// Reads a whole file; on failure the error names the path and the system's reason.
bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error);
