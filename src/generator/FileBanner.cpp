#include "FileBanner.h"

#include "TOutputBuffer.h"

#include <QLocale>

QString BannerDateText(const QDateTime& createdOn, bool fixedFormat)
{
    if (fixedFormat) {
        return QLocale::c().toString(
            createdOn.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    }
    const QLocale locale = QLocale::system();
    // One format for date and time together, so that a zone in the long time format is
    // resolved from the date-time and not left blank.
    return locale.toString(createdOn,
        locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::LongFormat));
}

void WriteFileBanner(
    TOutputBuffer& out, const char* nameLine, const char* versionLine, const QString& dateText)
{
    const char* const frame = " *                          "; // " *" and 26 blanks
    out.Line("/*").Line(nameLine).Line(" *");
    (out << " *  Created on: " << dateText).EndLine();
    out.Line(" *      Author: Zelmora")
        .Line(" *         web: https://zelmora.example")
        .Line(frame)
        .Line(versionLine)
        .Line(frame)
        .Line(" *   generator: Zelmora.EXE")
        .Line(" *   Menu engine library VQ_MENU_LIB (c) Zelmora")
        .Line(" *")
        .Line(" *   Generated from the menu definition: change the menu and")
        .Line(" *   run \"Create files\" again rather than editing this file,")
        .Line(" *   or your changes are lost with the next run.")
        .Line(" *")
        .Line(" */");
}
