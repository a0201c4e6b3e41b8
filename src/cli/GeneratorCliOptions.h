#pragma once

#include "generator/MenuSources.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

// The generator options of the page "AVR C Generator" as command line options, for every
// command that runs "Create files".
struct TGeneratorCliOptions
{
    TGeneratorCliOptions();

    void AddTo(QCommandLineParser& parser) const;
    // Fills the generator options from the parsed command line: a display preset first, then
    // the single fields, and the banner time (SOURCE_DATE_EPOCH when set, else now).
    bool Read(const QCommandLineParser& parser, TGeneratorOptions* options, QString* error) const;
    bool EnOnly(const QCommandLineParser& parser) const { return parser.isSet(FEnOnly); }
    // The preset named by --preset (an index of DisplayPresets()), 0 without one.
    int ChosenPreset(const QCommandLineParser& parser) const;

private:
    QCommandLineOption FNoProgmem;
    QCommandLineOption FPreset;
    QCommandLineOption FLines;
    QCommandLineOption FFirstLine;
    QCommandLineOption FLineHeight;
    QCommandLineOption FMainName;
    QCommandLineOption FEnOnly;
};

// The banner time: SOURCE_DATE_EPOCH (seconds since 1970) when set, written in UTC in one
// fixed format; else now, in the user's formats.
bool BannerTime(TGeneratorOptions* options, QString* error);
