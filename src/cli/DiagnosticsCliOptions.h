#pragma once

#include "diagnostics/MenuDiagnostics.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

// The options that decide which findings a command reports and how they end it: the chip,
// --werror and --allow-errors, and (unless the command has its own, as "project" does)
// --no-asterisk and --no-board-files.
struct TDiagnosticsCliOptions
{
    explicit TDiagnosticsCliOptions(bool withAsteriskOption);

    void AddTo(QCommandLineParser& parser) const;
    // The chip, --no-asterisk and --no-board-files (the command's own ones when it has them);
    // the generator options are filled by the caller.
    bool Read(const QCommandLineParser& parser, TDiagnosticsOptions* options, QString* error) const;
    bool Werror(const QCommandLineParser& parser) const { return parser.isSet(FWerror); }
    bool AllowErrors(const QCommandLineParser& parser) const { return parser.isSet(FAllowErrors); }

private:
    bool FWithAsterisk;
    QCommandLineOption FMcu;
    QCommandLineOption FWerror;
    QCommandLineOption FAllowErrors;
    QCommandLineOption FNoAsterisk;
    QCommandLineOption FNoBoardFiles;
};

// Prints the findings on stderr as compilers do ("FILE:LINE: warning: message [code]";
// "FILE: ..." for the whole menu) and gives the exit code they call for: CliFindingErrors
// with an error (or, with werror, a warning) unless allowErrors, else CliOk.
int ReportFindings(
    const QString& menuFile, const TFindings& findings, bool werror, bool allowErrors);

// Text for a terminal: control characters (C0 but tab, CR and LF; DEL; C1) as "\xHH", so that
// an ESC or NUL typed into a title cannot drive the terminal. Text without any stays as it is.
QString EscapeControlChars(const QString& text);
