#pragma once

#include <QString>
#include <QStringList>

// Splits editor text into lines at CR LF, CR or LF (nothing else); a line break at the
// very end adds no empty line.
QStringList SplitEditorLines(const QString& text);
// The same lines as views into text, which must outlive them: no string is made per line.
QList<QStringView> EditorLineViews(QStringView text);

// The text as the menu editor holds it: the editor keeps no-break spaces as spaces and
// breaks lines at the Unicode line and paragraph separators (and its frame marks U+FDD0,
// U+FDD1). A menu read from a file or standard input goes through this too, so the window and
// the command line see the same lines.
QString EditorPlainText(const QString& text);

// Joins lines with CR LF between them (none after the last).
QString JoinCrLf(const QStringList& lines);
