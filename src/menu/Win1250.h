#pragma once

#include <QByteArray>
#include <QString>

// The one place where text crosses the Windows-1250 code page. Characters the
// code page cannot hold become a single '?'.
QByteArray EncodeWin1250(const QString& text);
QString DecodeWin1250(const QByteArray& bytes);

// Encode and decode again: what survives a trip through a single-byte Windows-1250 text.
QString RoundTripWin1250(const QString& text);
