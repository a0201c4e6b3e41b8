#include "DiagnosticsCliOptions.h"

#include "CliCommand.h"

#include <QDir>

#include <algorithm>

TDiagnosticsCliOptions::TDiagnosticsCliOptions(bool withAsteriskOption)
    : FWithAsterisk(withAsteriskOption)
    , FMcu(QStringLiteral("mcu"),
          QStringLiteral("Chip for the size estimate and its limits, default atmega328p: %1.")
              .arg(KnownChipNames().join(QStringLiteral(", "))),
          QStringLiteral("PART"), DefaultChip().name)
    , FWerror(QStringLiteral("werror"), QStringLiteral("Treat warnings as errors."))
    , FAllowErrors(QStringLiteral("allow-errors"),
          QStringLiteral("Exit 0 even when errors are found (they are still printed)."))
    , FNoAsterisk(QStringLiteral("no-asterisk"),
          QStringLiteral("Use Asterisk Defaults off: 5-byte instead of 9-byte property records."))
    , FNoBoardFiles(QStringLiteral("no-board-files"),
          QStringLiteral("Size without the board files' libraries (the project's own instead)."))
{ }

void TDiagnosticsCliOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOptions({ FMcu, FWerror, FAllowErrors });
    if (FWithAsterisk)
        parser.addOptions({ FNoAsterisk, FNoBoardFiles });
}

bool TDiagnosticsCliOptions::Read(
    const QCommandLineParser& parser, TDiagnosticsOptions* options, QString* error) const
{
    if (!FindChip(parser.value(FMcu), &options->chip)) {
        *error = QStringLiteral("Unknown chip \"%1\"; choose one of %2.")
                     .arg(parser.value(FMcu), KnownChipNames().join(QStringLiteral(", ")));
        return false;
    }
    // Read by name: "project" offers the two options with its own help texts.
    options->useAsteriskDefaults = !parser.isSet(FNoAsterisk.names().constFirst());
    options->boardFiles = !parser.isSet(FNoBoardFiles.names().constFirst());
    return true;
}

namespace {

bool IsEscapedControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u <= 0x9F);
}

} // namespace

QString EscapeControlChars(const QString& text)
{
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
    const QString menu = menuFile == QLatin1String("-") ? QStringLiteral("<stdin>")
                                                        : QDir::toNativeSeparators(menuFile);
    bool failed = false;
    // One write for all of them: a long menu can have thousands.
    QString report;
    for (const TFinding& f : findings) {
        TSeverity severity = f.severity;
        if (werror && severity == TSeverity::Warning)
            severity = TSeverity::Error;
        failed = failed || severity == TSeverity::Error;
        report += EscapeControlChars(f.file.isEmpty() ? menu : f.file);
        if (f.line > 0)
            report += u':' + QString::number(f.line);
        report += QStringLiteral(": ") + SeverityName(severity) + QStringLiteral(": ")
            + EscapeControlChars(f.message) + QStringLiteral(" [") + f.code + QStringLiteral("]\n");
    }
    if (!report.isEmpty()) {
        report.chop(1); // PrintError ends the last line
        PrintError(report);
    }
    return failed && !allowErrors ? CliFindingErrors : CliOk;
}
