#pragma once

#include "CliArguments.h"

#include "generator/MenuSources.h"

#include <QList>
#include <QString>

// The generator options of the page "AVR C Generator" as command line options, for every
// command that runs "Create files" (TCliShared CliSharesGenerator).
QList<TCliOption> GeneratorCliOptions();

// Fills the generator options from the parsed command line: a display preset first, then the
// single fields, and the banner time (SOURCE_DATE_EPOCH when set, else now).
bool ReadGeneratorOptions(const TCliArgs& args, TGeneratorOptions* options, QString* error);

// The preset named by --preset (an index of DisplayPresets()), 0 without one.
int ChosenPreset(const TCliArgs& args);

// The banner time: SOURCE_DATE_EPOCH (seconds since 1970) when set, written in UTC in one
// fixed format; else now, in the user's formats.
bool BannerTime(TGeneratorOptions* options, QString* error);
