// What the main window shows of the diagnostics: the findings go to the problems list of the
// builder page, the size estimate to the generator page and the count to the status bar; and
// the question before files are created from a menu with errors.
#include "TForm1.h"

#include "TBuilderPage.h"
#include "TGeneratorPage.h"
#include "TVqStatusBar.h"
#include "VqAppTools.h"

#include <QMessageBox>

namespace {

// Status bar panel with the count of problems and the size estimate.
constexpr int kDiagnosticsPanel = 2;

QString CountText(const TFindings& findings)
{
    const int errors = CountFindings(findings, TSeverity::Error);
    const int warnings = CountFindings(findings, TSeverity::Warning);
    return QStringLiteral("%1 error%2, %3 warning%4")
        .arg(errors)
        .arg(errors == 1 ? QString() : QStringLiteral("s"))
        .arg(warnings)
        .arg(warnings == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

void TForm1::RunDiagnostics()
{
    const TDiagnoseResult result = FDocument.Diagnose(FGeneratorPage->DiagnosticsOptions());
    FFindings = result.findings;
    FSizeEstimate = result.size;
    ShowFindings();
}

bool TForm1::FindingsMatchEditor() const
{
    // The findings are about the text the last check or run left in the editor; once the
    // text is something else (typed, undone, cleared, opened, a sample), their lines point
    // at other items.
    return !FDocument.NeedsVisualCheck(EditorText());
}

void TForm1::ShowFindings()
{
    // The last run's findings while the editor holds their text; else those of the live
    // check of the text shown; else none.
    FFindingsShown = FindingsMatchEditor();
    FLiveFindingsShown = !FFindingsShown && FLive && FLive->text == EditorText();
    if (FFindingsShown)
        ShowFindingsOf(FFindings, FSizeEstimate, FDocument.CanCreateFiles());
    else if (FLiveFindingsShown)
        ShowFindingsOf(FLive->diagnosis.findings, FLive->diagnosis.size, !FLive->emptyMenu);
    else
        ShowFindingsOf(TFindings(), FSizeEstimate, false);
}

void TForm1::ShowFindingsOf(const TFindings& shown, const TSizeEstimate& size, bool sized)
{
    FBuilderPage->ShowProblems(shown);
    const QString count = CountText(shown);
    QStringList sizes;
    for (const QString& line : SizeEstimateLines(size))
        sizes << line.simplified();
    FGeneratorPage->ShowSize(
        sized ? count + QStringLiteral(" | ") + sizes.join(QStringLiteral(" | ")) : QString(),
        sized ? SizeEstimateLines(size).join(u'\n') : QString());
    // The status bar gives the count; the estimate is on the generator page and in the
    // tooltip, which leaves the message panel the room for what the last operation did.
    TVqStatusPanel* panel = FStatusBar->Panel(kDiagnosticsPanel);
    panel->SetPanelText(sized ? count : QString(), false);
    panel->SetFullText(
        sized ? count + QStringLiteral(" | ") + SizeEstimateSummary(size) : QString());
}

bool TForm1::ConfirmCreateWithErrors()
{
    const int errors = CountFindings(FFindings, TSeverity::Error);
    if (errors == 0)
        return true;
    QString first;
    for (const TFinding& f : FFindings) {
        if (f.severity == TSeverity::Error) {
            first = (f.line > 0 ? QStringLiteral("Line %1: ").arg(f.line) : QString()) + f.message;
            break;
        }
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" Create files"),
        QStringLiteral("The menu has %1 error%2; the firmware will not work as the menu says.\n\n"
                       "%3\n\nCreate the files anyway?")
            .arg(errors)
            .arg(errors == 1 ? QString() : QStringLiteral("s"), first),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("CreateWithErrors"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
