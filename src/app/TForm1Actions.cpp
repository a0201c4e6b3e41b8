// What the main window's buttons, labels and lists do. Each handler gathers the window's
// current texts and options, calls the core, and shows the results or the core's errors.
#include "TForm1.h"

#include "TCodeViewer.h"
#include "TSimulatorView.h"
#include "TVqBsNoneResize.h"
#include "TVqStatusBar.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "VqAppTools.h"
#include "document/WriteSummary.h"
#include "generator/MenuSources.h"
#include "menu/MenuParser.h"
#include "menu/Win1250.h"
#include "project/DestinationFolder.h"
#include "project/DisplayPresets.h"
#include "project/MenuProjectFile.h"
#include "project/SampleArchive.h"
#include "project/SampleMenus.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace {

bool HasCharsBeyondAscii(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; });
}

} // namespace

void TForm1::AdvGlowButton2Click()
{
    RunVisualCheck();
}

bool TForm1::RunVisualCheck(bool clearOutputs)
{
    const QString typed = EditorText();
    const bool enOnly = UseonlyENalphabet1->isChecked();
    const TCheckResult result = FDocument.VisualCheck(typed, enOnly);
    if (result.emptyMenu) {
        SetMemoColor(QColor(255, 223, 223));
        ShowMessageBox(this, kEmptyMenuMessage, kEmptyMenuCaption, QMessageBox::Critical);
        MemoChange();
        Memo->setFocus();
        return false;
    }
    if (clearOutputs) {
        memoC->clear();
        memoH->clear();
    }
    SetEditorText(result.editorText);
    // The listing of a saved text loses nothing of it, unless letters outside the English
    // alphabet were replaced: then the text is no longer the saved one.
    if (enOnly && HasCharsBeyondAscii(typed))
        Memo->document()->setModified(true);
    MirrorTree();
    RunDiagnostics();
    TreeView1->expandAll();
    if (QTreeWidgetItem* current = TreeView1->currentItem())
        TreeView1->scrollToItem(current);
    LoadSimulator();
    return true;
}

void TForm1::LoadSimulator()
{
    if (!FDocument.CanCreateFiles())
        return;
    TGeneratorOptions options;
    options.menuLinesCount = edMLC->text();
    options.firstLinePos = edFLP->text();
    options.lineHeight = edLH->text();
    options.mainMenuName = edMMN->text();
    TSimSource source;
    source.loaded = FDocument.LoadSimulator(options);
    source.asteriskDefaults = cbxAsteriskDefaults->isChecked();
    FSimulatorView->LoadMenu(source);
}

void TForm1::btnCgenClick()
{
    // What the user sees is what is generated: text changed since the last check is checked
    // first (and an empty menu stops here, with its message). The viewers keep the last run's
    // output until this run replaces it: a "No" to the question below leaves them as they were.
    if (FDocument.NeedsVisualCheck(EditorText()) && !RunVisualCheck(false))
        return;
    RunDiagnostics();
    if (!ConfirmCreateWithErrors())
        return;

    TGeneratorOptions options = DiagnosticsOptions().generator;
    options.createdOn = QDateTime::currentDateTime();
    const TCreateResult result = FDocument.CreateFiles(options);

    edMLC->setText(result.generated.menuLinesCount);
    edFLP->setText(result.generated.firstLinePos);
    edLH->setText(result.generated.lineHeight);
    edMMN->setText(result.generated.mainMenuName);
    memoH->setPlainText(GeneratedViewerText(result.generated.header));
    memoC->setPlainText(GeneratedViewerText(result.generated.source));
    if (frmProperties) {
        frmProperties->SetText(GeneratedViewerText(result.generated.properties));
        if (cbxShowProperties->isChecked()) {
            QGuiApplication::clipboard()->setText(DecodeWin1250(result.generated.properties));
            frmProperties->ShowViewer();
        }
    }
    SetEditorText(result.editorText);
    RunDiagnostics();

    if (FDocument.AutoSaves(cbxAutoSave->isChecked()))
        WriteProjectFolder();
    else
        ShowStatus(CreateFilesSummary(cbxAutoSave->isChecked(), FDocument.HasDestination()));
}

bool TForm1::WriteProjectFolder()
{
    TProjectOptions options;
    options.generateDocFiles = cbxDocFiles->isChecked();
    options.useAsteriskDefaults = cbxAsteriskDefaults->isChecked();
    options.boardFiles = cbxBoardFiles->isChecked();
    options.lineHeight = edLH->text();
    options.displayPreset = BoardDisplayPreset();
    const TWriteResult result = FDocument.WriteProject(options);
    // Kept user files that no longer match the menu join the problems list.
    if (!result.findings.isEmpty()) {
        FFindings << result.findings;
        ShowFindings();
    }
    const QString summary = ProjectWriteSummary(FDocument.Destination(), result);
    ShowStatus(summary);
    // What the user must act on, or know before building, stays in view until closed.
    if (!result.ok || !result.keptFiles.isEmpty() || !result.freshCopies.isEmpty()
        || !result.backupFiles.isEmpty() || !result.skippedFiles.isEmpty())
        ShowWriteNotice(summary, !result.ok);
    else
        FWriteNotice->hide();
    if (!result.ok) {
        ShowMessageBox(this, result.error, kErrorCaption, QMessageBox::Critical);
        return false;
    }
    if (!result.skippedFiles.isEmpty())
        ShowMessageBox(this, result.skippedFiles.join(u'\n'), kErrorCaption, QMessageBox::Warning);
    return true;
}

void TForm1::ShowWriteNotice(const QString& text, bool error)
{
    QPalette pal = FWriteNotice->palette();
    pal.setColor(QPalette::Window, error ? QColor(255, 223, 223) : QColor(255, 244, 204));
    FWriteNotice->setPalette(pal);
    FWriteNoticeText->setText(text);
    FWriteNotice->show();
}

QString TForm1::WriteNoticeText() const
{
    return FWriteNotice->isHidden() ? QString() : FWriteNoticeText->text();
}

QString TForm1::SelectFolder(const QString& startFolder)
{
    QFileDialog dialog(this, QStringLiteral("Select Directory"));
    dialog.setObjectName(QStringLiteral("SelectFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    if (QFileInfo(startFolder).isDir())
        dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void TForm1::AdvGlowButton5Click()
{
    if (!FDocument.ChooseDestination(
            SelectFolder(VqFormSR1->ReadRegINI(AppSettings::save_chfiles_dir))))
        return;
    VqFormSR1->SaveRegINI(AppSettings::save_chfiles_dir, FDocument.Destination());
    ShowDestinationFolder();
    WriteProjectFolder();
}

void TForm1::AdvGlowButton6Click()
{
    const QString path = RunFileDialog(this, "ZipSavedialog", QFileDialog::AcceptSave,
        QStringLiteral("( ZIP files *.zip ) (*.zip)"), QStringLiteral("zip"),
        VqFormSR1->ReadRegINI(AppSettings::zip_sample_save_path), kSampleArchiveFileName);
    if (path.isEmpty())
        return;
    VqFormSR1->SaveRegINI(
        AppSettings::zip_sample_save_path, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    const TWriteResult result = TMenuDocument::ExportSampleArchive(path);
    if (!result.ok)
        ShowMessageBox(this, result.error, kErrorCaption, QMessageBox::Critical);
}

// The same flow as the OLED archive, with the LCD archive and its own remembered folder.
void TForm1::AdvGlowButton7Click()
{
    const QString path = RunFileDialog(this, "ZipSavedialog", QFileDialog::AcceptSave,
        QStringLiteral("( ZIP files *.zip ) (*.zip)"), QStringLiteral("zip"),
        VqFormSR1->ReadRegINI(AppSettings::zip_lcd_sample_save_path), kLcdSampleArchiveFileName);
    if (path.isEmpty())
        return;
    VqFormSR1->SaveRegINI(AppSettings::zip_lcd_sample_save_path,
        QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    const TWriteResult result = TMenuDocument::ExportLcdSampleArchive(path);
    if (!result.ok)
        ShowMessageBox(this, result.error, kErrorCaption, QMessageBox::Critical);
}

void TForm1::ComboBox1Change()
{
    TDisplayFields fields { edMLC->text(), edFLP->text(), edLH->text() };
    if (!ApplyDisplayPreset(ComboBox1->currentIndex(), fields))
        return;
    edMLC->setText(fields.menuLinesCount);
    edFLP->setText(fields.firstLinePos);
    edLH->setText(fields.lineHeight);
    FChosenPreset = ComboBox1->currentIndex();
    VqFormSR1->SaveRegINI(AppSettings::board_display, ComboBox1->currentText());
    FSimulatorView->FollowPreset(FChosenPreset);
    RunDiagnostics();
    LoadSimulator();
}

void TForm1::Label1Click()
{
    QGuiApplication::clipboard()->setText(memoC->toPlainText());
}

void TForm1::Label2Click()
{
    QGuiApplication::clipboard()->setText(memoH->toPlainText());
}

void TForm1::Label6Click()
{
    QGuiApplication::clipboard()->setText(LinesToText(FDocument.SwitchList()));
}

void TForm1::Image5Click()
{
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // A borderless window maximised by the window system could cover the task bar:
        // keep it within the primary screen's work area.
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        setMaximumSize(work.size());
        showMaximized();
    } else {
        showNormal();
    }
    // The frame follows the state in changeEvent, also when the window system changes it.
    SyncFrameToState();
}

void TForm1::StatusBar1PanelClick(int index)
{
    if (index == 0 && frmAboutReg) {
        // The main window is dimmed and takes no input while the about box is up.
        setWindowOpacity(100.0 / 255.0);
        frmAboutReg->exec();
        setWindowOpacity(1.0);
    }
    if (index == 1)
        FUpdateCheck->PanelClicked(this);
}
