/*
 * Helpers shared by the simulator tests. A menu text goes through the document's visual check and
 * LoadSimulator to give a simulator menu; the preset overload first copies a preset's three
 * display fields into default generator options and then calls the options overload. Frames become
 * text either as joined LCD rows or in the board runner's screen format. RunProgram runs a command
 * line tool and collects its exit code and output.
 */
#include "SimTestSupport.h"

#include "document/TMenuDocument.h"
#include "project/DisplayPresets.h"

#include <QProcess>
#include <QTest>

TSimMenu SimMenuFor(const QString& menuText, int presetIndex)
{
    TGeneratorOptions options;
    TDisplayFields fields { options.menuLinesCount, options.firstLinePos, options.lineHeight };
    ApplyDisplayPreset(presetIndex, fields);
    options.menuLinesCount = fields.menuLinesCount;
    options.firstLinePos = fields.firstLinePos;
    options.lineHeight = fields.lineHeight;
    return SimMenuFor(menuText, options);
}

TSimMenu SimMenuFor(const QString& menuText, const TGeneratorOptions& options)
{
    TMenuDocument document;
    document.VisualCheck(menuText, false);
    const TSimulatorLoadResult loaded = document.LoadSimulator(options);
    // A failed load only warns, and the test goes on with loaded.menu as it stands.
    if (!loaded.ok)
        qWarning("LoadSimulator: %s", qPrintable(loaded.error));
    return loaded.menu;
}

QString Rows(const TSimFrame& frame)
{
    QStringList rows;
    for (const QByteArray& row : frame.rows)
        rows << QString::fromLatin1(row);
    return rows.join(u'|');
}

QString RunnerScreen(const TSimFrame& frame)
{
    QString text;
    if (IsCharacterDisplay(frame.display)) {
        for (const QByteArray& row : frame.rows) {
            for (char c : row) {
                // A panel that is off prints as blanks, whatever its rows hold.
                const uchar code = frame.panelOn ? uchar(c) : uchar(' ');
                text += code >= 0x20 && code < 0x7F ? QChar(code) : QChar(u'~');
            }
            text += u'\n';
        }
        return text;
    }
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x)
            text += frame.Pixel(x, y) ? u'#' : u'.';
        text += u'\n';
    }
    return text;
}

TCliRun RunProgram(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.closeWriteChannel();
    // If the program has not finished within 60 s, this returns the default TCliRun: exit code -1
    // and empty output.
    if (!process.waitForFinished(60000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}
