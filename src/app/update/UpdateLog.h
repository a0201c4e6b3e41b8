#pragma once

#include <QString>

// Adds one time-stamped line to the update log, keeping only its most recent lines.
// A log that cannot be written is skipped: it must never stop a check or an update.
void AppendUpdateLog(const QString& logFileName, const QString& text);
