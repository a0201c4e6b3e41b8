/*
 * Keeps the update log as a rolling file of at most 200 lines, rewritten whole on each entry.
 */
#include "UpdateLog.h"

#include "project/FileIo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kKeptLines = 200;
}

void AppendUpdateLog(const QString& logFileName, const QString& text)
{
    // An empty file name turns logging off.
    if (logFileName.isEmpty())
        return;
    QByteArray bytes;
    QList<QByteArray> lines;
    if (ReadWholeFile(logFileName, &bytes, nullptr))
        lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + text;
    // Line breaks in the text become spaces, so each entry stays on one line and the trimming
    // counts entries; each new line ends in CR LF.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines.append(line.toUtf8() + '\r');
    while (lines.size() > kKeptLines)
        lines.removeFirst();

    QDir().mkpath(QFileInfo(logFileName).absolutePath());
    WriteFileAtomically(logFileName, lines.join('\n') + '\n', nullptr);
}
