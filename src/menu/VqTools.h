#pragma once

#include <QByteArray>
#include <QString>

// Small text routines shared by the parser, the listing and the generator.
// "Blank" here means U+0020 only; TrimLowChars is the wider trim.

QString TrimLeadingSpaces(const QString& text);
QString TrimTrailingSpaces(const QString& text);
QString TrimSpaces(const QString& text);
// TrimSpaces as a view into text.
QStringView SpacesTrimmed(QStringView text);

// Removes every character up to U+0020 (blanks, tabs, control characters) at both ends.
// Unlike QString::trimmed() it keeps U+0085, U+00A0 and other Unicode spaces. A text moved in
// that loses only its end is cut where it stands, without a copy.
QString TrimLowChars(QString text);
// The same as a view into text.
QStringView LowCharsTrimmed(QStringView text);

// True when nothing is left of the text after TrimLowChars.
bool IsLowCharsOnly(const QString& text);

// Upper-cases one code point for one code point (no "ß" -> "SS" expansion).
QString UpperCaseChars(const QString& text);

// Where c first occurs in text, -1 when it does not. (QStringView::indexOf of a character runs a
// general string search in this Qt; this is a plain scan.)
qsizetype FindChar(QStringView text, QChar c);

QString TextBefore(const QString& text, const QString& delimiter);
QString TextAfter(const QString& text, const QString& delimiter);

// Returns TextBefore; text becomes TextAfter when the delimiter occurs, else empty.
QString SplitAtDelimiter(QString& text, const QString& delimiter);

// SplitAtDelimiter, then TrimSpaces on both the field and the remaining text.
QString CutField(QString& text, const QString& delimiter);

QString StripDashes(const QString& text);
int CountDashes(QStringView text);

// Replaces every oldChar by newText (one character) or deletes it when newText is empty.
QString ReplaceAllChars(const QString& text, QChar oldChar, const QString& newText);
// Every occurrence of oldText (not empty), left to right without overlaps, replaced by newText,
// in one pass: QString::replace moves the tail once per batch of hits, which is quadratic on
// a line full of them.
QString ReplaceAllText(const QString& text, QStringView oldText, QStringView newText);

// Folds the 18 Polish letters of Windows-1250 to ASCII, byte by byte.
QByteArray TransliteratePolish(const QByteArray& win1250);

// TransliteratePolish for Unicode text: through Windows-1250 and back.
QString TransliteratePolishText(const QString& text);
