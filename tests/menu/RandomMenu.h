#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Random menu texts with everything a user may type: depth jumps up and down, markers and
// type words, remarks, blank lines, Polish letters, mixed case, BACK/EXIT items, tabs and
// odd blanks. Deterministic for a given seed.
inline QString RandomMenuText(QRandomGenerator& rng, int lineCount)
{
    static const QStringList words = {
        QStringLiteral("zegar"),
        QStringLiteral("PIN"),
        QStringLiteral("żółty"),
        QStringLiteral("Świeć"),
        QStringLiteral("on/off"),
        QStringLiteral("1 wire"),
        QStringLiteral("go back"),
        QStringLiteral("feedback"),
        QStringLiteral("Łąka"),
        QStringLiteral("a-b"),
        QStringLiteral("x.y"),
        QStringLiteral("ÄÖ"),
        QStringLiteral("Ж"),
        QStringLiteral("straße"),
        QStringLiteral("*"),
        QStringLiteral("[1"),
    };
    static const QStringList suffixes = {
        QString(),
        QString(),
        QString(),
        QStringLiteral(" [1]"),
        QStringLiteral(" [2]"),
        QStringLiteral(" *BYTE [1]"),
        QStringLiteral(" * [1]"),
        QStringLiteral(" *IP [1]"),
        QStringLiteral(" [1] [2]"),
        QStringLiteral(" (remark) [2]"),
        QStringLiteral(" |3"),
        QStringLiteral(" *"),
        QStringLiteral("  "),
        QStringLiteral("\t"),
    };

    QStringList lines;
    int depth = 0;
    for (int i = 0; i < lineCount; ++i) {
        const int roll = int(rng.bounded(100));
        if (roll < 5) {
            lines << QString(); // blank
            continue;
        }
        if (roll < 8) {
            lines << QStringLiteral("(just a remark)");
            continue;
        }
        if (roll < 10) {
            lines << QString(int(rng.bounded(1, 8)), u'-'); // dashes alone or too deep
            continue;
        }
        // Mostly well formed (one deeper at most), sometimes a jump.
        if (roll < 85)
            depth = int(rng.bounded(0, depth + 2));
        else
            depth = int(rng.bounded(0, 7));
        depth = qMin(depth, 6);

        QString line = QString(depth, u'-');
        if (rng.bounded(20) == 0)
            line.prepend(QStringLiteral("  "));
        if (rng.bounded(12) == 0) {
            line += rng.bounded(2) ? QStringLiteral("back") : QStringLiteral("EXIT");
        } else {
            line += words.at(int(rng.bounded(words.size())));
            if (rng.bounded(3) == 0)
                line += u' ' + words.at(int(rng.bounded(words.size())));
            line += suffixes.at(int(rng.bounded(suffixes.size())));
        }
        lines << line;
    }
    static const QStringList breaks
        = { QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r") };
    QString text;
    for (const QString& line : lines)
        text += line + breaks.at(int(rng.bounded(breaks.size())));
    return text;
}
