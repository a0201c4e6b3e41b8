#pragma once

#include <QByteArray>
#include <QString>

// Menu project files: the editor text, each line followed by CR LF, in Windows-1250 without
// a byte-order mark. Reading also accepts UTF-8, UTF-16 LE and UTF-16 BE with their mark.
QString DecodeMenuProjectBytes(const QByteArray& bytes);
QByteArray EncodeMenuProjectText(const QString& editorText);

bool ReadMenuProjectFile(const QString& path, QString* editorText, QString* error);
bool WriteMenuProjectFile(const QString& path, const QString& editorText, QString* error);
