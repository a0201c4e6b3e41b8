#pragma once

#include <QString>
#include <QStringList>

// The two built-in sample menus ("Test data1" and "Test data2"), line by line.
const QStringList& FirstSampleMenuLines();
const QStringList& SecondSampleMenuLines();

// The sample as editor text: the lines joined by CR LF, no break after the last.
QString FirstSampleMenuText();
QString SecondSampleMenuText();

// True when the editor text holds exactly the second sample's lines, character for character
// and in the same order (a line break after the last line does not count as a line).
bool IsSecondSampleMenu(const QString& editorText);
