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

// How a text file is encoded: what reading found, and so what saving writes again.
enum class TTextEncoding {
    Win1250, // no mark
    Utf8, // no mark
    Utf8Bom,
    Utf16LE, // with its mark
    Utf16BE, // with its mark
};

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short) holding at least one multi-byte sequence.
bool IsMultiByteUtf8(QByteArrayView bytes);

// A byte-order mark names the encoding. Without one the bytes are UTF-8 when IsMultiByteUtf8
// holds, else Windows-1250; so plain ASCII counts as Windows-1250. Windows-1250 text is
// well-formed UTF-8 only when every letter beyond ASCII in it pairs up into a sequence (as
// "ÓŁ" in "PÓŁ" does, 0xD3 0xA3): one Polish letter between ASCII characters anywhere in
// the file makes it Windows-1250.
TTextEncoding DetectTextEncoding(const QByteArray& bytes);

// The text of bytes in the encoding, without the mark.
QString DecodeText(const QByteArray& bytes, TTextEncoding encoding);
// The mark the encoding has, followed by the encoded text. In Windows-1250 a character the
// code page cannot hold becomes '?'.
QByteArray EncodeText(const QString& text, TTextEncoding encoding);

// The characters of text that the encoding cannot hold, each once; empty when all can be
// written. Only Windows-1250 can lack characters.
QString CharsNotEncodable(QStringView text, TTextEncoding encoding);

// The encoding's name as the user reads it: "Windows-1250", "UTF-8", "UTF-8 with BOM", ...
QString TextEncodingName(TTextEncoding encoding);
