#pragma once

#include <QList>
#include <QString>

// Version texts of the form "3.0.0.5": one to four decimal numbers joined by dots.

// Splits a version text into its numbers; false for anything else (blanks, signs, letters,
// empty parts, more than four parts, a number above 65535).
bool ParseVersionText(const QString& text, QList<quint32>* parts);

// Numeric comparison, part by part; missing parts count as 0 ("3.0" equals "3.0.0.0").
// Returns -1, 0 or 1. Both texts must parse.
int CompareVersionParts(const QList<quint32>& a, const QList<quint32>& b);

// The program's own file version, four numbers joined by dots.
QString ProgramVersionText();

// True when the published version is above currentText (false when currentText is no version).
bool IsNewerVersion(const QList<quint32>& published, const QString& currentText);
