#include "FileBanner.h"

#include <QLocale>

QString BannerDateText(const QDateTime& createdOn)
{
    const QLocale locale = QLocale::system();
    // One format for date and time together, so that a zone in the long time format is
    // resolved from the date-time and not left blank.
    return locale.toString(createdOn,
        locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::LongFormat));
}

QStringList FileBanner(
    const QString& nameLine, const QString& versionLine, const QDateTime& createdOn)
{
    const QString frame = QStringLiteral(" *") + QString(26, u' ');
    return {
        QStringLiteral("/*"),
        nameLine,
        QStringLiteral(" *"),
        QStringLiteral(" *  Created on: ") + BannerDateText(createdOn),
        QStringLiteral(" *      Author: Zelmora"),
        QStringLiteral(" *         web: https://zelmora.example"),
        frame,
        versionLine,
        frame,
        QStringLiteral(" *   generator: Zelmora.EXE"),
        QStringLiteral(" *   Menu engine library VQ_MENU_LIB (c) Zelmora"),
        QStringLiteral(" *"),
        QStringLiteral(" *   Generated from the menu definition: change the menu and"),
        QStringLiteral(" *   run \"Create files\" again rather than editing this file,"),
        QStringLiteral(" *   or your changes are lost with the next run."),
        QStringLiteral(" *"),
        QStringLiteral(" */"),
    };
}
