#include "GoldenFiles.h"

#include "generator/FileBanner.h"
#include "menu/Win1250.h"
#include "project/FileIo.h"

#include <QDir>

#include <algorithm>
#include <vector>

QDateTime GoldenCreatedOn()
{
    return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::LocalTime);
}

QString GoldenDir(const QString& caseName)
{
    return QStringLiteral(ZELMORA_TESTS_DIR "/golden/") + caseName;
}

namespace {

QStringList Lines(const QByteArray& bytes)
{
    // Shown with the line ends made visible only where they are not CR LF.
    QStringList lines = DecodeWin1250(bytes).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        line.replace(u'\r', QStringLiteral("<CR>"));
        line.replace(u'\n', QStringLiteral("<LF>"));
    }
    return lines;
}

struct THunkLine
{
    char tag; // ' ', '-', '+'
    QString text;
};

} // namespace

QString UnifiedDiff(const QStringList& expected, const QStringList& actual)
{
    // Longest common subsequence table; the files are small.
    const qsizetype n = expected.size();
    const qsizetype m = actual.size();
    std::vector<std::vector<int>> lcs(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            lcs[i][j] = expected[i] == actual[j] ? lcs[i + 1][j + 1] + 1
                                                 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        }
    }
    std::vector<THunkLine> script;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            script.push_back({ ' ', expected[i++] });
            ++j;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            script.push_back({ '-', expected[i++] });
        } else {
            script.push_back({ '+', actual[j++] });
        }
    }

    QString out = QStringLiteral("--- expected\n+++ actual\n");
    const std::size_t context = 3;
    std::vector<std::size_t> changes;
    for (std::size_t s = 0; s < script.size(); ++s) {
        if (script[s].tag != ' ')
            changes.push_back(s);
    }
    std::size_t c = 0;
    while (c < changes.size()) {
        // Changes less than 2 * context + 1 lines apart share one hunk.
        std::size_t last = c;
        while (last + 1 < changes.size() && changes[last + 1] - changes[last] <= 2 * context + 1)
            ++last;
        const std::size_t begin = changes[c] >= context ? changes[c] - context : 0;
        const std::size_t end = std::min(script.size(), changes[last] + context + 1);
        int oldStart = 1, newStart = 1, oldCount = 0, newCount = 0;
        for (std::size_t s = 0; s < begin; ++s) {
            oldStart += script[s].tag != '+';
            newStart += script[s].tag != '-';
        }
        for (std::size_t s = begin; s < end; ++s) {
            oldCount += script[s].tag != '+';
            newCount += script[s].tag != '-';
        }
        out += QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
                   .arg(oldStart)
                   .arg(oldCount)
                   .arg(newStart)
                   .arg(newCount);
        for (std::size_t s = begin; s < end; ++s)
            out += QLatin1Char(script[s].tag) + script[s].text + u'\n';
        c = last + 1;
    }
    return out;
}

bool MatchesGolden(const QString& caseName, const QString& fileName, const QByteArray& actual,
    const QDateTime& createdOn, QString* report)
{
    // Only menu_items.c depends on PROGMEM: the other three files of a run without it must
    // equal those of the same menu with it.
    QString goldenCase = caseName;
    if (fileName != QLatin1String("menu_items.c"))
        goldenCase.remove(kNoProgmemSuffix);
    const QString path = GoldenDir(goldenCase) + u'/' + fileName;
    const QByteArray dateText = EncodeWin1250(BannerDateText(createdOn));

    if (qEnvironmentVariableIntValue("ZELMORA_UPDATE_GOLDEN") == 1) {
        QByteArray masked = actual;
        masked.replace(QByteArrayLiteral(" *  Created on: ") + dateText,
            QByteArrayLiteral(" *  Created on: ") + kCreatedOnMask);
        QDir().mkpath(GoldenDir(goldenCase));
        return WriteFileAtomically(path, masked, report);
    }

    QByteArray expected;
    if (!ReadWholeFile(path, &expected, report))
        return false;
    expected.replace(kCreatedOnMask, dateText);
    if (expected == actual)
        return true;
    *report = QStringLiteral("%1 of %2 differs from golden/%3/%1:\n%4")
                  .arg(fileName, caseName, goldenCase, UnifiedDiff(Lines(expected), Lines(actual)));
    return false;
}
