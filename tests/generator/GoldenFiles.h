#pragma once

#include "generator/MenuSources.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Golden cases of the generator: a folder per case under tests/generator/golden/ with the menu
// (menu.txt, a menu project file), the command line options of the run (options.txt, one
// argument a line; missing or empty for none) and the exact bytes of every generated file
// (Windows-1250, CR LF) with the banner date masked as kCreatedOnMask.
inline const QByteArray kCreatedOnMask = QByteArrayLiteral("@CREATED_ON@");

// The generated files every case holds, in the order a run writes them.
inline const QStringList kGoldenOutputs = {
    QStringLiteral("menu_items.c"),
    QStringLiteral("menu_items.h"),
    QStringLiteral("vq_properties.c"),
    QStringLiteral("switch.txt"),
};

struct TGoldenCase
{
    QString name;
    QString menuPath; // the case's menu.txt
    QString menuText; // decoded as a menu project file
    QStringList args; // the options, as the command line takes them
};

// Every case folder, sorted by name. Fails (with *error) on an unreadable case.
bool GoldenCases(QList<TGoldenCase>* cases, QString* error);

// A data table of every case for a Qt Test _data function: the columns menuPath, menuText and
// args, one row a case named after it.
void AddGoldenCaseRows();

// The generator options and the alphabet choice that a case's arguments stand for.
bool GoldenOptions(
    const QStringList& args, TGeneratorOptions* options, bool* enOnly, QString* error);

// The fixed banner time of the in-process golden runs.
QDateTime GoldenCreatedOn();

// The bytes with the banner's date text (after " *  Created on: ") replaced by the mask.
QByteArray MaskBannerDate(const QByteArray& bytes);

// Compares written bytes with the golden file; the actual bytes' banner date must be dateText,
// or, when dateText is null, may be any. On a mismatch *report tells which file and shows a
// unified diff. With the environment variable ZELMORA_UPDATE_GOLDEN=1 the golden file is
// rewritten instead.
bool MatchesGolden(const QString& caseName, const QString& fileName, const QByteArray& actual,
    const QString& dateText, QString* report);

// A unified diff (3 lines of context) of two texts split into lines.
QString UnifiedDiff(const QStringList& expected, const QStringList& actual);
