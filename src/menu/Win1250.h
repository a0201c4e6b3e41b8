#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The one place where text crosses the Windows-1250 code page. Characters the
// code page cannot hold become a single '?'.
QByteArray EncodeWin1250(const QString& text);
// The same, appended to out: one table look-up per character.
void AppendWin1250(QByteArray& out, QStringView text);
// The same into room for text.size() bytes at to; returns the number of bytes written.
qsizetype EncodeWin1250(char* to, QStringView text);
QString DecodeWin1250(const QByteArray& bytes);
// The character of one byte.
char16_t Win1250Char(uchar byte);
// The characters of text that the code page cannot hold, each once, in the order they first
// appear (a surrogate pair is one character); empty when the whole text can be written.
QString CharsOutsideWin1250(QStringView text);

// Encode and decode again: what survives a trip through a single-byte Windows-1250 text.
QString RoundTripWin1250(const QString& text);
