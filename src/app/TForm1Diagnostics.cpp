// What the main window shows of the diagnostics: the problems list under the editor, the
// size estimate on the generator page and in the status bar, and the question before files
// are created from a menu with errors.
#include "TForm1.h"

#include "project/DisplayPresets.h"

#include "TVqStatusBar.h"
#include "VqAppTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Status bar panel with the count of problems and the size estimate.
constexpr int kDiagnosticsPanel = 2;
// Where a finding about a project file keeps that file's path.
constexpr int kFileRole = Qt::UserRole + 1;

QIcon SeverityIcon(TSeverity severity)
{
    const QStyle::StandardPixmap pixmap = severity == TSeverity::Error
        ? QStyle::SP_MessageBoxCritical
        : severity == TSeverity::Warning ? QStyle::SP_MessageBoxWarning
                                         : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(pixmap);
}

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

TDiagnosticsOptions TForm1::DiagnosticsOptions() const
{
    TDiagnosticsOptions options;
    options.generator.progmemText
        = cbxAvrProgmem->isChecked() ? QStringLiteral("PROGMEM") : QString();
    options.generator.menuLinesCount = edMLC->text();
    options.generator.firstLinePos = edFLP->text();
    options.generator.lineHeight = edLH->text();
    options.generator.mainMenuName = edMMN->text();
    options.useAsteriskDefaults = cbxAsteriskDefaults->isChecked();
    options.boardFiles = cbxBoardFiles->isChecked();
    options.displayColumns = DisplayPresets().at(BoardDisplayPreset()).columns;
    FindChip(cbMcu->currentText(), &options.chip);
    return options;
}

void TForm1::RunDiagnostics()
{
    const TDiagnoseResult result = FDocument.Diagnose(DiagnosticsOptions());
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
    FFindingsShown = FindingsMatchEditor();
    const TFindings& shown = FFindingsShown ? FFindings : TFindings();
    lvProblems->clear();
    for (const TFinding& f : shown) {
        auto* item = new QTreeWidgetItem(lvProblems);
        item->setIcon(0, SeverityIcon(f.severity));
        item->setText(0, SeverityName(f.severity));
        item->setText(1, f.line > 0 ? QString::number(f.line) : QString());
        item->setText(2, f.file.isEmpty() ? f.message : f.file + QStringLiteral(": ") + f.message);
        item->setToolTip(2,
            item->text(2)
                + (f.file.isEmpty() ? QString() : QStringLiteral("\n(click to open the file)")));
        item->setData(0, Qt::UserRole, f.file.isEmpty() ? f.line : 0);
        item->setData(0, kFileRole, f.file);
    }
    lvProblems->setVisible(!shown.isEmpty());

    const bool sized = FFindingsShown && FDocument.CanCreateFiles();
    const QString count = CountText(shown);
    QStringList sizes;
    for (const QString& line : SizeEstimateLines(FSizeEstimate))
        sizes << line.simplified();
    lbSize->setText(
        sized ? count + QStringLiteral(" | ") + sizes.join(QStringLiteral(" | ")) : QString());
    lbSize->setToolTip(sized ? SizeEstimateLines(FSizeEstimate).join(u'\n') : QString());
    // The status bar gives the count; the estimate is on the generator page and in the
    // tooltip, which leaves the message panel the room for what the last operation did.
    TVqStatusPanel* panel = StatusBar1->Panel(kDiagnosticsPanel);
    panel->SetPanelText(sized ? count : QString(), false);
    panel->SetFullText(
        sized ? count + QStringLiteral(" | ") + SizeEstimateSummary(FSizeEstimate) : QString());
}

void TForm1::lvProblemsItemClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A finding about a file of the project (a kept user file) opens that file.
    const QString file = item->data(0, kFileRole).toString();
    if (!file.isEmpty()) {
        if (QFileInfo(file).isFile())
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    const int line = item->data(0, Qt::UserRole).toInt();
    const QTextBlock block = Memo->document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo->setTextCursor(cursor);
    Memo->setFocus();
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
