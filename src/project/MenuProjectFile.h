#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Menu project files: the editor text, each line followed by CR LF, in Windows-1250 without
// a byte-order mark. Reading also accepts UTF-8, UTF-16 LE and UTF-16 BE with their mark.
QString DecodeMenuProjectBytes(const QByteArray& bytes);
QByteArray EncodeMenuProjectText(const QString& editorText);

// The largest menu file read: a real menu is a few kilobytes.
inline constexpr qint64 kMaxMenuFileBytes = 16 * 1024 * 1024;

// Reads a menu file: only a regular file of at most kMaxMenuFileBytes (never a device, a pipe
// or a folder, which could be endless or block).
bool ReadMenuProjectFile(const QString& path, QString* editorText, QString* error);
// Reads a menu from an open device (standard input), refusing more than kMaxMenuFileBytes.
// name says where it comes from in the error.
bool ReadMenuProjectDevice(
    QIODevice& device, const QString& name, QString* editorText, QString* error);
bool WriteMenuProjectFile(const QString& path, const QString& editorText, QString* error);
