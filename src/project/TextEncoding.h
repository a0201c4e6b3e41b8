#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Encodings that a text file announces with a byte-order mark.
enum class TBomEncoding {
    None,
    Utf8,
    Utf16LE,
    Utf16BE,
};

TBomEncoding DetectBom(const QByteArray& bytes);

// The text after the byte-order mark, decoded in the encoding the mark names. Not for
// TBomEncoding::None: files without a mark are decoded by the caller's own rule.
QString DecodeAfterBom(const QByteArray& bytes, TBomEncoding encoding);

// The mark followed by the encoded text. Not for TBomEncoding::None.
QByteArray EncodeWithBom(const QString& text, TBomEncoding encoding);

// Every line followed by CR LF, the last one too, in Windows-1250.
QByteArray EncodeCrLfLinesWin1250(const QStringList& lines);
