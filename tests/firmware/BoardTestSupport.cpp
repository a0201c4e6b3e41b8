/*
 * Helpers for the board firmware tests: they find the tools, run child processes under a time
 * limit, write a project folder from menu lines, and parse the board runner's screens and
 * avr-size's figures. WriteBoardProject writes the menu file, runs the cli through RunProgram and
 * turns a failed run into text with Describe. RunnerScreens, FirstDifference and SizeField only
 * parse strings and share no state.
 */
#include "BoardTestSupport.h"

#include "menu/Win1250.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool FindBoardTools(TBoardTools* tools, QString* error)
{
    // The cli and runner paths are fixed when the tests are built; make is looked up on PATH, and
    // avr-gcc is only checked, not stored.
    tools->cli = QStringLiteral(ZELMORA_CLI);
    tools->runner = QStringLiteral(ZELMORA_BOARD_RUNNER);
    tools->make = QStandardPaths::findExecutable(QStringLiteral("make"));
    // The first missing tool decides the error, and the fields stay filled even when false is
    // returned.
    if (tools->make.isEmpty())
        *error = QStringLiteral("make not found (build-essential)");
    else if (QStandardPaths::findExecutable(QStringLiteral("avr-gcc")).isEmpty())
        *error = QStringLiteral(
            "avr-gcc not found: install gcc-avr and avr-libc (scripts/install-deps.sh)");
    else if (!QFileInfo(tools->runner).isExecutable())
        *error = QStringLiteral(
            "the board runner was not built: install simavr, libsimavr-dev and libelf-dev");
    else
        return true;
    return false;
}

TProcessResult RunProgram(
    const QString& program, const QStringList& args, const QString& dir, const QByteArray& input)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed SOURCE_DATE_EPOCH keeps the written banners the same from run to run.
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    TProcessResult result;
    // A program that never starts gives the default result: not finished, not timed out, exit code
    // -1.
    if (!process.waitForStarted(30000))
        return result;
    process.write(input);
    // Closing stdin gives the child end of input, so a program that reads to the end does not
    // wait; with no input it sees the end at once.
    process.closeWriteChannel();
    // Finished needs both an end within the limit and a normal exit, so a crash gives false
    // without timedOut.
    result.finished
        = process.waitForFinished(kChildProcessMs) && process.exitStatus() == QProcess::NormalExit;
    // The process is still running only if the wait ran out; it is killed and given 5 s to end, so
    // its output can be read.
    if (process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        process.kill();
        process.waitForFinished(5000);
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString Describe(const TProcessResult& result)
{
    // A timeout reads "killed after 180 s" at the current limit of 180000 ms.
    const QString end = result.timedOut
        ? QStringLiteral("killed after %1 s").arg(kChildProcessMs / 1000)
        : QStringLiteral("exit %1").arg(result.exitCode);
    return end + QStringLiteral("\n%1\n%2").arg(result.out, result.err);
}

bool WriteBoardProject(const QString& cli, const QString& root, const QStringList& menu,
    const QStringList& options, QString* error)
{
    if (!QDir().mkpath(root)) {
        *error = QStringLiteral("cannot create %1").arg(root);
        return false;
    }
    // The menu file sits beside the folder, not inside it: root ".../p" gives ".../p.txt".
    const QString menuFile = root + QStringLiteral(".txt");
    QFile file(menuFile);
    // Lines are joined with CR LF, so the last line has no break; a negative write count or a
    // failed flush counts as a failure.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(EncodeWin1250(menu.join(QStringLiteral("\r\n")))) < 0 || !file.flush()) {
        *error = QStringLiteral("cannot write the menu file %1").arg(menuFile);
        return false;
    }
    file.close();
    const TProcessResult project = RunProgram(
        cli, QStringList { QStringLiteral("project"), menuFile, root } + options, QDir::tempPath());
    if (!project.finished || project.exitCode != 0) {
        *error = QStringLiteral("zelmora-cli project: ") + Describe(project);
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> RunnerScreens(const QString& output)
{
    QList<QPair<QString, QString>> screens;
    QString name;
    QString picture;
    bool inScreen = false;
    // "screen NAME" opens a screen and "end" closes it; "screen MAIN", "ab", "cd", "end" gives
    // ("MAIN", "ab\ncd\n"). A screen with no "end" is dropped, and lines outside a screen are
    // ignored.
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("screen "))) {
            // 7 is the length of "screen ".
            name = line.mid(7);
            picture.clear();
            inScreen = true;
        } else if (inScreen && line == QStringLiteral("end")) {
            screens.append({ name, picture });
            inScreen = false;
        } else if (inScreen) {
            picture += line + u'\n';
        }
    }
    return screens;
}

QString FirstDifference(const QString& want, const QString& got)
{
    const QStringList a = want.split(u'\n');
    const QStringList b = got.split(u'\n');
    // value() gives an empty string past the end, so pictures of different heights differ at the
    // first missing row: "a\nb" against "a" reports row 1, want "b", got "".
    for (int row = 0; row < qMax(a.size(), b.size()); ++row) {
        if (a.value(row) != b.value(row))
            return QStringLiteral("row %1\nwant %2\ngot  %3")
                .arg(row)
                .arg(a.value(row), b.value(row));
    }
    return {};
}

int SizeField(const QString& sizeOutput, const QString& name)
{
    // The first "Name:  N bytes" in the output decides the figure; "Data:  12 bytes" for "Data"
    // gives 12.
    const QRegularExpression re(name + QStringLiteral(":\\s+(\\d+) bytes"));
    const QRegularExpressionMatch match = re.match(sizeOutput);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
