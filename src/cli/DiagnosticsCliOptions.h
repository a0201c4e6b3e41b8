#pragma once

#include "CliArguments.h"

#include "diagnostics/MenuDiagnostics.h"

#include <QList>

// The options that decide which findings a command reports and how they end it: the chip,
// --werror and --allow-errors (TCliShared CliSharesDiagnostics; such a command also lists
// NoAsteriskOption() and NoBoardFilesOption()).
QList<TCliOption> DiagnosticsCliOptions();

// The chip, --no-asterisk and --no-board-files; the generator options are filled by the caller.
bool ReadDiagnosticsOptions(const TCliArgs& args, TDiagnosticsOptions* options, QString* error);
bool Werror(const TCliArgs& args);
bool AllowErrors(const TCliArgs& args);

// Prints the findings on stderr as compilers do ("FILE:LINE: warning: message [code]";
// "FILE: ..." for the whole menu) and gives the exit code they call for: CliFindingErrors
// with an error (or, with werror, a warning) unless allowErrors, else CliOk.
int ReportFindings(
    const QString& menuFile, const TFindings& findings, bool werror, bool allowErrors);

// Text for a terminal: control characters (C0 but tab, CR and LF; DEL; C1) as "\xHH", so that
// an ESC or NUL typed into a title cannot drive the terminal. Text without any stays as it is.
QString EscapeControlChars(const QString& text);
