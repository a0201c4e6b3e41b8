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

// Groups of twelve items: a submenu with properties of every type, a function, a nested
// submenu two levels deep and a user's BACK; the parser adds the missing BACK and EXIT items.
inline QString MenuOfItems(int itemCount)
{
    static const char* const group[] = {
        // 13 items with the BACK that TRYB gets
        "USTAWIENIA %1",
        "-JASNOŚ %1 *BYTE [1]",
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

// A menu the engine accepts, for the default display and chip, without a finding: groups of
// eight items (a submenu with a byte property, a function, a nested submenu with a flag and a
// function, and their BACK items), four callback ids each. 31 groups (249 items with the
// EXIT that Visual check adds) reach the engine's limits: 8-bit node ids (256) and callback
// ids (128).
inline QString MenuWithinLimits(int groups)
{
    static const char* const group[] = {
        "GRUPA %1",
        "-ŻAR %1 *BYTE [1]",
        "-START %1 [2]",
        "-TRYB %1",
        "--AUTO %1 * [1]",
        "--STOP %1 [2]",
        "-BACK",
    };
    QStringList lines;
    for (int i = 0; i < groups; ++i) {
        for (const char* line : group)
            lines << QString::fromUtf8(line).replace(QStringLiteral("%1"), QString::number(i));
    }
    return lines.join(QStringLiteral("\r\n"));
}
constexpr int kGroupsAtLimits = 31;

// What the benchmarks run: menus the engine accepts, up to its limits, and one stress size far
// past them (its findings are errors: a command line run reports them and writes nothing).
struct TBenchCase
{
    const char* name;
    QString text;
    int repeats;
    bool accepted;
};

inline std::vector<TBenchCase> BenchCases()
{
    return {
        { "small", MenuWithinLimits(4), 41, true },
        { "at limits", MenuWithinLimits(kGroupsAtLimits), 21, true },
        { "stress", MenuOfItems(10000), 11, false },
    };
}
