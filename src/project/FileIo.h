#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through QSaveFile: a failed write leaves the old file (or none).
// On failure the error names the full path and the system's reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Reads a whole file; on failure the error names the path and the system's reason.
bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error);
