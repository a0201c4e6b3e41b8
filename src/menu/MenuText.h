#pragma once

#include <QString>
#include <QStringList>

// Splits editor text into lines at CR LF, CR or LF (nothing else); a line break at the
// very end adds no empty line.
QStringList SplitEditorLines(const QString& text);

// Joins lines with CR LF between them (none after the last).
QString JoinCrLf(const QStringList& lines);
