#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Golden files of the generator: the exact bytes of each written file (Windows-1250, CR LF),
// with the banner date masked as kCreatedOnMask.
inline const QByteArray kCreatedOnMask = QByteArrayLiteral("@CREATED_ON@");

// The fixed banner time of the golden runs.
QDateTime GoldenCreatedOn();

// A case run with PROGMEM off is named after the case with it plus this suffix; it has a
// golden menu_items.c of its own and shares the other three files.
inline const QString kNoProgmemSuffix = QStringLiteral("_no_progmem");

// Folder of the golden files of one case, in the source tree.
QString GoldenDir(const QString& caseName);

// Compares written bytes with the golden file, the mask replaced by the banner date of
// createdOn. On a mismatch, *report tells which file and shows a unified diff. With the
// environment variable ZELMORA_UPDATE_GOLDEN=1 the golden file is rewritten instead.
bool MatchesGolden(const QString& caseName, const QString& fileName, const QByteArray& actual,
    const QDateTime& createdOn, QString* report);

// A unified diff (3 lines of context) of two texts split into lines.
QString UnifiedDiff(const QStringList& expected, const QStringList& actual);
