/*
 * Declares the chip, --werror and --allow-errors options and reads them into TDiagnosticsOptions
 * and two flags. ReportFindings then turns a list of findings into one compiler-style report on
 * stderr and picks the exit code. File names and messages in that report go through
 * EscapeControlChars first.
 */
#include "DiagnosticsCliOptions.h"

#include "CliCommand.h"

#include <QDir>

#include <algorithm>

namespace {

const QString kMcu = QStringLiteral("mcu");
const QString kWerror = QStringLiteral("werror");
const QString kAllowErrors = QStringLiteral("allow-errors");

} // namespace

// The chip option defaults to DefaultChip().name, so Value(kMcu) always has a name to look up even
// when --mcu is not given.
QList<TCliOption> DiagnosticsCliOptions()
{
    return {
        { { kMcu },
            QStringLiteral("Chip for the size estimate and its limits, default atmega328p: %1.")
                .arg(KnownChipNames().join(QStringLiteral(", "))),
            QStringLiteral("PART"), DefaultChip().name },
        { { kWerror }, QStringLiteral("Treat warnings as errors.") },
        { { kAllowErrors },
            QStringLiteral("Exit 0 even when errors are found (they are still printed).") },
    };
}

bool ReadDiagnosticsOptions(const TCliArgs& args, TDiagnosticsOptions* options, QString* error)
{
    // A name FindChip does not know fails the whole read, and the message lists every known chip.
    // The asterisk and board-file flags are only read once the chip is accepted.
    if (!FindChip(args.Value(kMcu), &options->chip)) {
        *error = QStringLiteral("Unknown chip \"%1\"; choose one of %2.")
                     .arg(args.Value(kMcu), KnownChipNames().join(QStringLiteral(", ")));
        return false;
    }
    options->useAsteriskDefaults = !args.IsSet(kNoAsteriskOption);
    options->boardFiles = !args.IsSet(kNoBoardFilesOption);
    return true;
}

bool Werror(const TCliArgs& args)
{
    return args.IsSet(kWerror);
}

bool AllowErrors(const TCliArgs& args)
{
    return args.IsSet(kAllowErrors);
}

namespace {

// Escapes C0 except tab, CR and LF, plus DEL and C1 (0x7F to 0x9F).
bool IsEscapedControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u <= 0x9F);
}

} // namespace

QString EscapeControlChars(const QString& text)
{
    // Most text has no such character; it is returned as it is, without building a copy.
    if (std::none_of(text.begin(), text.end(), IsEscapedControl))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (QChar c : text) {
        if (IsEscapedControl(c))
            escaped += QStringLiteral("\\x")
                + QString::number(int(c.unicode()), 16).rightJustified(2, u'0').toUpper();
        else
            escaped += c;
    }
    return escaped;
}

int ReportFindings(
    const QString& menuFile, const TFindings& findings, bool werror, bool allowErrors)
{
    // "-" names standard input, so findings without a file of their own show "<stdin>".
    const QString menu = menuFile == QLatin1String("-") ? QStringLiteral("<stdin>")
                                                        : QDir::toNativeSeparators(menuFile);
    bool failed = false;
    // One write for all of them: a long menu can have thousands.
    QString report;
    for (const TFinding& f : findings) {
        TSeverity severity = f.severity;
        // The promotion happens per finding before printing, so with werror a warning is both
        // printed as an error and counted as one.
        if (werror && severity == TSeverity::Warning)
            severity = TSeverity::Error;
        failed = failed || severity == TSeverity::Error;
        report += EscapeControlChars(f.file.isEmpty() ? menu : f.file);
        // A line of 0 or less leaves out the line part, giving "menu.txt: error: message [code]"
        // for the whole menu.
        if (f.line > 0)
            report += u':' + QString::number(f.line);
        report += QStringLiteral(": ") + SeverityName(severity) + QStringLiteral(": ")
            + EscapeControlChars(f.message) + QStringLiteral(" [") + f.code + QStringLiteral("]\n");
    }
    if (!report.isEmpty()) {
        report.chop(1); // PrintError ends the last line
        PrintError(report);
    }
    // Any error, after promotion, gives CliFindingErrors unless allowErrors; an empty list gives
    // CliOk.
    return failed && !allowErrors ? CliFindingErrors : CliOk;
}
