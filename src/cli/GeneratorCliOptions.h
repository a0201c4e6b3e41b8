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

private:
    QCommandLineOption FNoProgmem;
    QCommandLineOption FPreset;
    QCommandLineOption FLines;
    QCommandLineOption FFirstLine;
    QCommandLineOption FLineHeight;
    QCommandLineOption FMainName;
    QCommandLineOption FEnOnly;
};

// "Visual check" and "Create files" on a menu file: what the window holds afterwards.
struct TCreateFilesRun
{
    TGeneratorResult generated;
    QString editorText; // the plain listing that the editor shows after "Create files"
    QString numberedListing; // what the generator read
    QString typedText; // the menu file as read
};

// Reads the menu file (or "-" for standard input), checks and generates. On failure prints
// the error and returns the exit code (CliEmptyMenu for a menu without items); else CliOk.
int RunCreateFiles(
    const QString& input, bool enOnly, const TGeneratorOptions& options, TCreateFilesRun* run);

// The banner time: SOURCE_DATE_EPOCH (seconds since 1970, UTC) when set, else now.
bool BannerTime(QDateTime* createdOn, QString* error);
