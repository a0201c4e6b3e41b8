#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// The middle value of a benchmark's timings.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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

// Groups of twelve items: a submenu with properties of every type, a function, a nested
// submenu two levels deep and a user's BACK; the parser adds the missing BACK and EXIT items.
inline QString MenuOfItems(int itemCount)
{
    static const char* const group[] = {
        // 13 items with the BACK that TRYB gets
        "USTAWIENIA %1",
        "-JASNOŚĆ %1 *BYTE [1]",
        "-ADRES %1 *IP [1]",
        "-ZAPISZ %1 [2]",
        "-TRYB %1",
        "--AUTO %1 * [1]",
        "--KOLOR %1 *RGB [1]",
        "---ODCIEŃ %1 *INT [1]",
        "---BACK",
        "--START %1 [2]",
        "-NAZWA %1 *STR [1]",
        "-BACK",
    };
    QStringList lines;
    for (int i = 0; i < (itemCount - 1) / 13; ++i) {
        for (const char* line : group)
            lines << QString::fromUtf8(line).replace(QStringLiteral("%1"), QString::number(i));
    }
    return lines.join(QStringLiteral("\r\n"));
}
