#include "MenuProjectFile.h"

#include "FileIo.h"
#include "TextEncoding.h"
#include "menu/MenuText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString DecodeMenuProjectBytes(const QByteArray& bytes, TTextEncoding* encoding)
{
    const TTextEncoding found = DetectTextEncoding(bytes);
    if (encoding)
        *encoding = found;
    return DecodeText(bytes, found);
}

QByteArray EncodeMenuProjectText(const QString& editorText, TTextEncoding encoding)
{
    QString text;
    for (const QString& line : SplitEditorLines(editorText)) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return EncodeText(text, encoding);
}

namespace {

QString TooLarge(const QString& name)
{
    return QStringLiteral("Cannot read %1: it is larger than %2 MB, which no menu is.")
        .arg(name)
        .arg(kMaxMenuFileBytes / (1024 * 1024));
}

} // namespace

bool ReadMenuProjectFile(
    const QString& path, QString* editorText, QString* error, TTextEncoding* encoding)
{
    const QString name = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("Cannot read %1: it is not a regular file.").arg(name);
        return false;
    }
    if (info.size() > kMaxMenuFileBytes) {
        *error = TooLarge(name);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(name, file.errorString());
        return false;
    }
    if (!ReadMenuProjectDevice(file, name, editorText, error, encoding))
        return false;
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Cannot read %1: %2").arg(name, file.errorString());
        return false;
    }
    return true;
}

bool ReadMenuProjectDevice(QIODevice& device, const QString& name, QString* editorText,
    QString* error, TTextEncoding* encoding)
{
    // One byte more than allowed tells a file that grew, or an endless stream, from one that fits.
    // A pipe hands over what it holds at the moment: read on until its end or past the limit.
    // Each read asks for what a file says it holds (one more, to see its end) or for a piece
    // of a stream: a read allocates all it asks for, and the limit is far above any menu.
    const qint64 piece = device.isSequential()
        ? qint64(64 * 1024)
        : std::max(device.size() - device.pos(), qint64(0)) + 1;
    QByteArray bytes;
    while (bytes.size() <= kMaxMenuFileBytes) {
        const QByteArray chunk
            = device.read(std::min(piece, kMaxMenuFileBytes + 1 - qint64(bytes.size())));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > kMaxMenuFileBytes) {
        *error = TooLarge(name);
        return false;
    }
    *editorText = DecodeMenuProjectBytes(bytes, encoding);
    return true;
}

bool WriteMenuProjectFile(
    const QString& path, const QString& editorText, QString* error, TTextEncoding encoding)
{
    return WriteFileAtomically(path, EncodeMenuProjectText(editorText, encoding), error);
}
