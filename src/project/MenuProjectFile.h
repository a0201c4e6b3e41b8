#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Menu project files: the editor text, each line followed by CR LF, in Windows-1250 without
// a byte-order mark. Reading also accepts UTF-8, UTF-16 LE and UTF-16 BE with their mark, and
// UTF-8 without one (DetectTextEncoding); encoding, when asked for, says which it was, so that
// a save can write the file in the encoding it came in.
QString DecodeMenuProjectBytes(const QByteArray& bytes, TTextEncoding* encoding = nullptr);
QByteArray EncodeMenuProjectText(
    const QString& editorText, TTextEncoding encoding = TTextEncoding::Win1250);

// The largest menu file read: a real menu is a few kilobytes.
inline constexpr qint64 kMaxMenuFileBytes = 16 * 1024 * 1024;

// Reads a menu file: only a regular file of at most kMaxMenuFileBytes (never a device, a pipe
// or a folder, which could be endless or block).
bool ReadMenuProjectFile(
    const QString& path, QString* editorText, QString* error, TTextEncoding* encoding = nullptr);
// Reads a menu from an open device (standard input), refusing more than kMaxMenuFileBytes.
// name says where it comes from in the error.
bool ReadMenuProjectDevice(QIODevice& device, const QString& name, QString* editorText,
    QString* error, TTextEncoding* encoding = nullptr);
// Writes the editor text in the encoding (its mark first, where it has one). Characters that
// the encoding cannot hold (CharsNotEncodable) become '?': a caller that must not lose them
// asks before.
bool WriteMenuProjectFile(const QString& path, const QString& editorText, QString* error,
    TTextEncoding encoding = TTextEncoding::Win1250);
