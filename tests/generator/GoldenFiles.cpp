/*
 * Finds the golden test cases, turns their option lines into generator options and compares
 * generated bytes with the stored files. GoldenCases reads each case folder's menu and options,
 * and AddGoldenCaseRows makes one data row from each case. GoldenOptions then reads the row's
 * args. MatchesGolden either rewrites the stored file, with its banner date masked, or compares
 * against it and reports a UnifiedDiff of the CR LF lines. Writing and comparing share
 * kCreatedOnMask, which stands in the stored files where the banner date was.
 */
#include "GoldenFiles.h"

#include "menu/Win1250.h"
#include "project/FileIo.h"
#include "project/MenuProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <vector>

QDateTime GoldenCreatedOn()
{
    return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::LocalTime);
}

namespace {

const QString kGoldenRoot = QStringLiteral(ZELMORA_TESTS_DIR "/golden/");

} // namespace

bool GoldenCases(QList<TGoldenCase>* cases, QString* error)
{
    cases->clear();
    // Every subfolder counts as a case, sorted by name, so the row order is stable.
    const QStringList names
        = QDir(kGoldenRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        TGoldenCase c;
        c.name = name;
        c.menuPath = kGoldenRoot + name + QStringLiteral("/menu.txt");
        // The first unreadable menu ends the whole listing with its error, and the cases already
        // appended stay in *cases.
        if (!ReadMenuProjectFile(c.menuPath, &c.menuText, error))
            return false;
        QFile options(kGoldenRoot + name + QStringLiteral("/options.txt"));
        // options.txt is optional; without it the case's args stay empty.
        if (options.exists()) {
            if (!options.open(QIODevice::ReadOnly)) {
                *error = options.fileName() + QStringLiteral(": ") + options.errorString();
                return false;
            }
            // One argument a line, taken as it stands (blanks in a value count).
            for (QByteArray line : options.readAll().split('\n')) {
                // Dropping the CR makes CR LF and LF files give the same arguments, and skipping
                // empty lines keeps a trailing line end from adding an argument.
                if (line.endsWith('\r'))
                    line.chop(1);
                if (!line.isEmpty())
                    c.args << QString::fromUtf8(line);
            }
        }
        cases->append(c);
    }
    // An empty root is an error, so a missing golden folder fails instead of yielding no rows.
    if (cases->isEmpty()) {
        *error = QStringLiteral("no golden cases under ") + kGoldenRoot;
        return false;
    }
    return true;
}

void AddGoldenCaseRows()
{
    QTest::addColumn<QString>("menuPath");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QStringList>("args");
    QList<TGoldenCase> cases;
    QString error;
    // Any listing error stops the run through qFatal.
    if (!GoldenCases(&cases, &error))
        qFatal("%s", qPrintable(error));
    for (const TGoldenCase& c : cases)
        QTest::newRow(qPrintable(c.name)) << c.menuPath << c.menuText << c.args;
}

bool GoldenOptions(
    const QStringList& args, TGeneratorOptions* options, bool* enOnly, QString* error)
{
    *enOnly = false;
    for (const QString& arg : args) {
        // For "--lines=4" the name is "--lines" and the value is "4". The value keeps everything
        // after the first '=', so "--main-name=a=b" gives "a=b", and an argument without '=' gives
        // an empty value.
        const QString name = arg.section(u'=', 0, 0);
        const QString value = arg.section(u'=', 1);
        // Flags are matched whole, so "--en-only=1" ends in the unknown-option error.
        if (arg == QLatin1String("--no-progmem"))
            options->progmemText.clear();
        else if (arg == QLatin1String("--en-only"))
            *enOnly = true;
        else if (name == QLatin1String("--lines"))
            options->menuLinesCount = value;
        else if (name == QLatin1String("--first-line"))
            options->firstLinePos = value;
        else if (name == QLatin1String("--line-height"))
            options->lineHeight = value;
        else if (name == QLatin1String("--main-name"))
            options->mainMenuName = value;
        else {
            *error = QStringLiteral("unknown golden case option ") + arg;
            return false;
        }
    }
    return true;
}

QByteArray MaskBannerDate(const QByteArray& bytes)
{
    const QByteArray lead = QByteArrayLiteral(" *  Created on: ");
    const qsizetype from = bytes.indexOf(lead);
    if (from < 0)
        return bytes;
    const qsizetype start = from + lead.size();
    const qsizetype end = bytes.indexOf("\r\n", start);
    QByteArray masked = bytes;
    // Only the first banner is masked, from after the lead up to its CR LF, or to the end of the
    // bytes when no CR LF follows.
    return masked.replace(start, (end < 0 ? bytes.size() : end) - start, kCreatedOnMask);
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
    // lcs[i][j] is the longest common subsequence of expected[i..] and actual[j..], filled from
    // the ends, which the walk below reads forward.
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
        // With context 3, changes at script positions 10 and 17 share one hunk, while changes at
        // 10 and 18 make two.
        while (last + 1 < changes.size() && changes[last + 1] - changes[last] <= 2 * context + 1)
            ++last;
        const std::size_t begin = changes[c] >= context ? changes[c] - context : 0;
        const std::size_t end = std::min(script.size(), changes[last] + context + 1);
        int oldStart = 1, newStart = 1, oldCount = 0, newCount = 0;
        // Starts are 1-based counts of old lines (not '+') and new lines (not '-') before the
        // hunk; a script of ' ', '-', '+' from position 0 gives "@@ -1,2 +1,2 @@".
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
    const QString& dateText, QString* report)
{
    const QString path = kGoldenRoot + caseName + u'/' + fileName;
    // With ZELMORA_UPDATE_GOLDEN=1 nothing is compared: the masked bytes are written and a
    // successful write counts as a match.
    if (qEnvironmentVariableIntValue("ZELMORA_UPDATE_GOLDEN") == 1)
        return WriteFileAtomically(path, MaskBannerDate(actual), report);

    QByteArray expected;
    if (!ReadWholeFile(path, &expected, report))
        return false;
    // A null dateText masks the actual date to meet the stored mask. Otherwise the stored mask
    // becomes the Win-1250 form of dateText, and an empty but non-null text removes it.
    const QByteArray compared = dateText.isNull() ? MaskBannerDate(actual) : actual;
    if (!dateText.isNull())
        expected.replace(kCreatedOnMask, EncodeWin1250(dateText));
    if (expected == compared)
        return true;
    *report = QStringLiteral("%1 of case %2 differs from golden/%2/%1:\n%3")
                  .arg(fileName, caseName, UnifiedDiff(Lines(expected), Lines(compared)));
    return false;
}
