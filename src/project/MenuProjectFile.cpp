#include "MenuProjectFile.h"

#include "FileIo.h"
#include "TextEncoding.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"

QString DecodeMenuProjectBytes(const QByteArray& bytes)
{
    const TBomEncoding encoding = DetectBom(bytes);
    if (encoding == TBomEncoding::None)
        return DecodeWin1250(bytes);
    return DecodeAfterBom(bytes, encoding);
}

QByteArray EncodeMenuProjectText(const QString& editorText)
{
    return EncodeCrLfLinesWin1250(SplitEditorLines(editorText));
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
