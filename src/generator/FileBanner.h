#pragma once

#include <QDateTime>
#include <QString>

class TOutputBuffer;

// The creation time as banner line 4 shows it: in the user's short date and long time format,
// or, with fixedFormat (a reproducible run), in UTC as "yyyy-MM-dd HH:mm:ss UTC" whatever the
// time zone and language.
QString BannerDateText(const QDateTime& createdOn, bool fixedFormat = false);

// Writes the 17-line comment that opens menu_items.c and menu_items.h; the two files differ
// in their name line (line 2) and their version line (line 8). dateText is BannerDateText's.
void WriteFileBanner(
    TOutputBuffer& out, const char* nameLine, const char* versionLine, const QString& dateText);
