#pragma once

#include <QStringList>

// The first sample menu as Visual check leaves it in the editor, written out by hand: each
// property item with its "*", BACK at the end of every submenu and EXIT at the end of the main
// menu. The parser, the menu project file and the window tests expect this one text.
inline const QStringList kFirstSampleChecked = { QStringLiteral("ZEGAREK"),
    QStringLiteral("-USTAW CZAS * [1]"), QStringLiteral("-USTAW DATE * [1]"),
    QStringLiteral("-BACK"), QStringLiteral("LCD KOLOR"), QStringLiteral("-BALANS BIELI * [1]"),
    QStringLiteral("-KOREKTA RGB * [1]"), QStringLiteral("-SZYNA DANYCH * [1]"),
    QStringLiteral("-BACK"), QStringLiteral("SIEC"), QStringLiteral("-NR IP * [1]"),
    QStringLiteral("-DHCP * [1]"), QStringLiteral("-BRAMA DOMYSLNA * [1]"), QStringLiteral("-BACK"),
    QStringLiteral("EXIT") };
