#include "TextEncoding.h"

#include "menu/Win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QByteArray BomBytes(TBomEncoding encoding)
{
    switch (encoding) {
    case TBomEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF");
    case TBomEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case TBomEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    case TBomEncoding::None:
        break;
    }
    return QByteArray();
}

QStringConverter::Encoding ConverterEncoding(TBomEncoding encoding)
{
    switch (encoding) {
    case TBomEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case TBomEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case TBomEncoding::Utf8:
    case TBomEncoding::None:
        break;
    }
    return QStringConverter::Utf8;
}

} // namespace

TBomEncoding DetectBom(const QByteArray& bytes)
{
    for (TBomEncoding encoding :
        { TBomEncoding::Utf8, TBomEncoding::Utf16LE, TBomEncoding::Utf16BE }) {
        if (bytes.startsWith(BomBytes(encoding)))
            return encoding;
    }
    return TBomEncoding::None;
}

QString DecodeAfterBom(const QByteArray& bytes, TBomEncoding encoding)
{
    QStringDecoder decoder(ConverterEncoding(encoding));
    return decoder(bytes.mid(BomBytes(encoding).size()));
}

QByteArray EncodeWithBom(const QString& text, TBomEncoding encoding)
{
    QStringEncoder encoder(ConverterEncoding(encoding));
    return BomBytes(encoding) + QByteArray(encoder(text));
}

QByteArray EncodeCrLfLinesWin1250(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeWin1250(text);
}
