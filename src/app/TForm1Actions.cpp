// What the main window's buttons do. Each handler takes the editor text and the option values
// the pages make of their controls, calls the core, and hands the results to the pages or
// shows the core's errors.
#include "TForm1.h"

#include "TBuilderPage.h"
#include "TGeneratorPage.h"
#include "TSimulatorView.h"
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

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>

namespace {

bool HasCharsBeyondAscii(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; });
}

} // namespace

void TForm1::VisualCheckClick()
{
    RunVisualCheck();
}

bool TForm1::RunVisualCheck(bool clearOutputs)
{
    const QString typed = EditorText();
    const bool enOnly = FBuilderPage->EnglishOnly();
    const TCheckResult result = FDocument.VisualCheck(typed, enOnly);
    if (result.emptyMenu) {
        FBuilderPage->SetEditorColor(QColor(255, 223, 223));
        ShowMessageBox(this, kEmptyMenuMessage, kEmptyMenuCaption, QMessageBox::Critical);
        EditorChange();
        FBuilderPage->FocusEditor();
        return false;
    }
    if (clearOutputs)
        FGeneratorPage->ClearViewers();
    SetEditorText(result.editorText);
    // The button's check of the text wins over any live one still under way.
    CancelLiveCheck();
    // The listing of a saved text loses nothing of it, unless letters outside the English
    // alphabet were replaced: then the text is no longer the saved one.
    if (enOnly && HasCharsBeyondAscii(typed))
        FBuilderPage->TextDocument()->setModified(true);
    MirrorTree();
    RunDiagnostics();
    FBuilderPage->RevealTree();
    LoadSimulator();
    return true;
}

void TForm1::LoadSimulator()
{
    if (!FDocument.CanCreateFiles())
        return;
    TSimSource source = FGeneratorPage->SimulatorSettings();
    source.loaded = FDocument.LoadSimulator(FGeneratorPage->DisplayFieldOptions());
    FSimulatorView->LoadMenu(source);
}

void TForm1::CreateFilesClick()
{
    // What the user sees is what is generated: text changed since the last check is checked
    // first (and an empty menu stops here, with its message). The viewers keep the last run's
    // output until this run replaces it: a "No" to the question below leaves them as they were.
    if (FDocument.NeedsVisualCheck(EditorText()) && !RunVisualCheck(false))
        return;
    RunDiagnostics();
    if (!ConfirmCreateWithErrors())
        return;

    TGeneratorOptions options = FGeneratorPage->GeneratorOptions();
    options.createdOn = QDateTime::currentDateTime();
    const TCreateResult result = FDocument.CreateFiles(options);

    FGeneratorPage->ShowGenerated(result.generated);
    if (FPropertiesViewer) {
        FPropertiesViewer->SetText(GeneratedViewerText(result.generated.properties));
        if (FGeneratorPage->ShowProperties()) {
            QGuiApplication::clipboard()->setText(DecodeWin1250(result.generated.properties));
            FPropertiesViewer->ShowViewer();
        }
    }
    SetEditorText(result.editorText);
    RunDiagnostics();

    const bool autoSave = FGeneratorPage->AutoSave();
    if (FDocument.AutoSaves(autoSave))
        WriteProjectFolder();
    else
        ShowStatus(CreateFilesSummary(autoSave, FDocument.HasDestination()));
}

void TForm1::ClearClick()
{
    FBuilderPage->ClearEditor();
    FDocument.Clear();
    MirrorTree();
    RunDiagnostics();
}

bool TForm1::WriteProjectFolder()
{
    const TWriteResult result = FDocument.WriteProject(FGeneratorPage->ProjectOptions());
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

void TForm1::DestinationClick()
{
    if (!FDocument.ChooseDestination(
            SelectFolder(FStore->ReadRegINI(AppSettings::save_chfiles_dir))))
        return;
    FStore->SaveRegINI(AppSettings::save_chfiles_dir, FDocument.Destination());
    ShowDestinationFolder();
    WriteProjectFolder();
}

void TForm1::OledArchiveClick()
{
    const QString path = RunFileDialog(this, "ZipSavedialog", QFileDialog::AcceptSave,
        QStringLiteral("( ZIP files *.zip ) (*.zip)"), QStringLiteral("zip"),
        FStore->ReadRegINI(AppSettings::zip_sample_save_path), kSampleArchiveFileName);
    if (path.isEmpty())
        return;
    FStore->SaveRegINI(
        AppSettings::zip_sample_save_path, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    const TWriteResult result = TMenuDocument::ExportSampleArchive(path);
    if (!result.ok)
        ShowMessageBox(this, result.error, kErrorCaption, QMessageBox::Critical);
}

// The same flow as the OLED archive, with the LCD archive and its own remembered folder.
void TForm1::LcdArchiveClick()
{
    const QString path = RunFileDialog(this, "ZipSavedialog", QFileDialog::AcceptSave,
        QStringLiteral("( ZIP files *.zip ) (*.zip)"), QStringLiteral("zip"),
        FStore->ReadRegINI(AppSettings::zip_lcd_sample_save_path), kLcdSampleArchiveFileName);
    if (path.isEmpty())
        return;
    FStore->SaveRegINI(AppSettings::zip_lcd_sample_save_path,
        QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    const TWriteResult result = TMenuDocument::ExportLcdSampleArchive(path);
    if (!result.ok)
        ShowMessageBox(this, result.error, kErrorCaption, QMessageBox::Critical);
}

void TForm1::MaximizeClick()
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

void TForm1::StatusBarPanelClick(int index)
{
    if (index == 0 && FAbout) {
        // The main window is dimmed and takes no input while the about box is up.
        setWindowOpacity(100.0 / 255.0);
        FAbout->exec();
        setWindowOpacity(1.0);
    }
    if (index == 1)
        FUpdateCheck->PanelClicked(this);
}
