#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// What the board firmware tests share: running the tools, writing a project folder with
// zelmora-cli project, and reading the board runner's screens and avr-size's figures.

// The programs the board tests run: zelmora-cli, make and the board runner built with the
// tests.
struct TBoardTools
{
    QString cli;
    QString make;
    QString runner;
};

// Finds them, and avr-gcc for make; false with what to install when one is missing.
bool FindBoardTools(TBoardTools* tools, QString* error);

struct TProcessResult
{
    bool finished = false; // started and ended normally within the time limit
    bool timedOut = false; // still running at the time limit, and killed
    int exitCode = -1;
    QString out;
    QString err;
};

// How long one child process may run before it counts as hung, is killed and fails its row.
// A make of one project folder takes a few seconds, but the longest board run (the second
// sample's walk on the OLED) takes about 15 s alone and passed 60 s with the sanitizer build
// and the other firmware tests beside it on two cores: the limit is for hangs, not for speed.
constexpr int kChildProcessMs = 180000;

// Runs program in dir with the input on stdin and SOURCE_DATE_EPOCH set, so that written
// banners do not change between runs. Waits up to kChildProcessMs, then kills it.
TProcessResult RunProgram(const QString& program, const QStringList& args, const QString& dir,
    const QByteArray& input = QByteArray());

// "exit N" (or that it did not finish in time), stdout and stderr, for a failure message.
QString Describe(const TProcessResult& result);

// Writes the menu (Windows-1250, CR LF) beside root as root + ".txt" and the project folder
// into root (created) with "cli project", the options after the folder. False with an error
// text when the folder cannot be made or the command fails.
bool WriteBoardProject(const QString& cli, const QString& root, const QStringList& menu,
    const QStringList& options, QString* error);

// The board runner's output as its screens in order: name and picture lines (each ending in
// a line break).
QList<QPair<QString, QString>> RunnerScreens(const QString& output);

// Where two pictures first differ, for a failure message; empty when they are equal.
QString FirstDifference(const QString& want, const QString& got);

// A figure of avr-size's AVR format: "Program:  10306 bytes" for the name "Program"; -1
// when the output lacks it.
int SizeField(const QString& sizeOutput, const QString& name);
