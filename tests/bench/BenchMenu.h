#pragma once

#include <QString>
#include <QStringList>

// A menu shaped like real ones: top-level groups with submenus two and three levels deep,
// property and function items, lower-case text with Polish letters, no BACK/EXIT lines.
inline QString GeneratedMenu(int lineCount)
{
    static const char* const kinds[] = { "", " [1]", " *BYTE [1]", " [2]", " *IP [1]" };
    QStringList lines;
    lines.reserve(lineCount);
    for (int i = 0; lines.size() < lineCount; ++i) {
        const int phase = i % 12;
        const int depth = phase == 0 ? 0 : phase < 4 ? 1 : phase < 6 ? 2 : phase < 7 ? 3 : 1;
        const char* marker = (phase == 0 || phase == 3 || phase == 5) ? "" : kinds[i % 5];
        lines << QString(depth, u'-') + QStringLiteral("pozycja łączy %1").arg(i)
                + QString::fromLatin1(marker);
    }
    return lines.join(QStringLiteral("\r\n"));
}
