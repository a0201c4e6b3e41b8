#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The creation time as banner line 4 shows it: the user's short date and long time format.
QString BannerDateText(const QDateTime& createdOn);

// The 17-line comment that opens menu_items.c and menu_items.h; the two files differ in
// their name line (line 2) and their version line (line 8).
QStringList FileBanner(
    const QString& nameLine, const QString& versionLine, const QDateTime& createdOn);
