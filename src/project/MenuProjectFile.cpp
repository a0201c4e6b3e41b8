#include "MenuProjectFile.h"

#include "FileIo.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"

#include <QStringDecoder>

QString DecodeMenuProjectBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    return DecodeWin1250(bytes);
}

QByteArray EncodeMenuProjectText(const QString& editorText)
{
    QString text;
    for (const QString& line : SplitEditorLines(editorText)) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeWin1250(text);
}

bool ReadMenuProjectFile(const QString& path, QString* editorText, QString* error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error))
        return false;
    *editorText = DecodeMenuProjectBytes(bytes);
    return true;
}

bool WriteMenuProjectFile(const QString& path, const QString& editorText, QString* error)
{
    return WriteFileAtomically(path, EncodeMenuProjectText(editorText), error);
}
