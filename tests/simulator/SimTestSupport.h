#pragma once

#include "generator/MenuSources.h"
#include "simulator/TSimulator.h"

#include <QString>
#include <QStringList>

// The simulator's menu for a menu text, after "Visual check", with the options of a preset
// of the generator page (0 "Custom": the fields' defaults).
TSimMenu SimMenuFor(const QString& menuText, int presetIndex = 0);
// The same with the generator options as given.
TSimMenu SimMenuFor(const QString& menuText, const TGeneratorOptions& options);

// A frame's LCD rows joined with '|', trailing blanks of each row kept.
QString Rows(const TSimFrame& frame);

// The frame as the firmware tests' board runner prints a screen: the OLED as 64 lines of 128
// '#' (lit) and '.', an LCD as its rows with '~' for a character outside printable ASCII;
// every line ends in a line break.
QString RunnerScreen(const TSimFrame& frame);

// A run of a command line program: its exit code (-1 when it crashed or ran over a minute),
// standard output and standard error as UTF-8.
struct TCliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};
TCliRun RunProgram(const QString& program, const QStringList& args);
