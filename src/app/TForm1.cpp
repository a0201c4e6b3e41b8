// The main window's life: creation, the start-up splash, layout reactions and closing.
#include "TForm1.h"

#include "TBuilderPage.h"
#include "TGeneratorPage.h"
#include "TSimulatorView.h"
#include "TVqBsNoneResize.h"
#include "TVqImage.h"
#include "TVqStatusBar.h"
#include "TWindowDrag.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "VqAppTools.h"
#include "generator/MenuSources.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>

namespace {

const QString kTitleBarNotice = QStringLiteral("Menu text in, AVR C out");
const QString kUntitled = QStringLiteral("untitled");
const int kTitleNameWidth = 300;
const QColor kEditorColor(255, 255, 244);
// The client area the layout is designed for, and the smallest the window can be made.
const QSize kDesignedSize(750, 600);
const QSize kMinimumSize(720, 600);

} // namespace

TForm1::TForm1(TfrmAboutReg* about, TfrmProperties* properties, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FAbout(about)
    , FPropertiesViewer(properties)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramCaption);
    setWindowIcon(AppIcon());
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setMinimumSize(kMinimumSize);
    resize(kDesignedSize);

    FStore = new TVqFormSR(this);
    FDrag = new TWindowDrag(this);
    FSplashTimer = new QTimer(this);
    FSplashTimer->setObjectName(QStringLiteral("Timer1"));
    FSplashTimer->setSingleShot(true);
    connect(FSplashTimer, &QTimer::timeout, this, &TForm1::SplashTimerTimeout);

    BuildFrame();
    ConnectPages();
    BuildLiveCheck();
    BuildEditorCommands();

    FUpdateCheck = new TUpdateCheck(this);
    connect(FUpdateCheck, &TUpdateCheck::PanelChanged, this, &TForm1::UpdateStatusPanel1);

    FormCreate();
}

void TForm1::ConnectPages()
{
    connect(FBuilderPage, &TBuilderPage::VisualCheckClick, this, &TForm1::VisualCheckClick);
    connect(FBuilderPage, &TBuilderPage::ClearClick, this, &TForm1::ClearClick);
    connect(FBuilderPage, &TBuilderPage::EditorChange, this, &TForm1::EditorChange);
    connect(FBuilderPage, &TBuilderPage::SampleLoad, this,
        [this](bool second) { FDocument.SampleLoaded(second); });

    connect(FGeneratorPage, &TGeneratorPage::CreateFilesClick, this, &TForm1::CreateFilesClick);
    connect(FGeneratorPage, &TGeneratorPage::DestinationClick, this, &TForm1::DestinationClick);
    connect(FGeneratorPage, &TGeneratorPage::OptionsChange, this, &TForm1::RunDiagnostics);
    connect(FGeneratorPage, &TGeneratorPage::DisplayChange, this, &TForm1::DisplayChange);
    // The firmware is built with the asterisk option: the simulator follows it.
    connect(FGeneratorPage, &TGeneratorPage::AsteriskDefaultsClick, this, &TForm1::LoadSimulator);
    connect(FGeneratorPage, &TGeneratorPage::SwitchCopyClick, this,
        [this] { QGuiApplication::clipboard()->setText(LinesToText(FDocument.SwitchList())); });

    connect(FOledArchiveButton, &QPushButton::clicked, this, &TForm1::OledArchiveClick);
    connect(FLcdArchiveButton, &QPushButton::clicked, this, &TForm1::LcdArchiveClick);
    connect(FPages, &QTabWidget::currentChanged, this, &TForm1::PagesChange);
}

TForm1::~TForm1() = default;

namespace {

int SplashMilliseconds = TForm1::kSplashMilliseconds;

} // namespace

void TForm1::SetSplashMilliseconds(int milliseconds)
{
    SplashMilliseconds = milliseconds;
}

void TForm1::FormCreate()
{
    setWindowState(Qt::WindowMinimized);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 255));
    setPalette(pal);

    FDocument.Clear();
    MirrorTree();
    FPages->setCurrentIndex(0);
    FGeneratorPage->EnableCreateFiles(false);

    // A remembered folder that is gone (or an empty value) means no destination.
    FDocument.RestoreDestination(FStore->ReadRegINI(AppSettings::save_chfiles_dir));
    FGeneratorPage->LoadSettings();
    FVersionLabel->setText(QStringLiteral("ver: ") + GetFileVersionText());
    // From the first start on, the simulator draws the display that the fields (and so the
    // checks) stand for: the defaults are those of a 2x16 character LCD.
    FSimulatorView->FollowPreset(FGeneratorPage->BoardDisplayPreset());

    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kStartupMessage)));
}

bool TForm1::event(QEvent* event)
{
    if (int(event->type()) == kStartupMessage) {
        StartupMessage();
        return true;
    }
    return QWidget::event(event);
}

void TForm1::StartupMessage()
{
    // Handled once per run: a second arrival must not bring the splash back.
    if (++FStartupMessages > 1)
        return;
    FSplashTimer->setInterval(SplashMilliseconds);
    if (FAbout)
        FAbout->show();
    FSplashTimer->start();
}

void TForm1::SplashTimerTimeout()
{
    FSplashTimer->stop();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    FStore->RestorePos();
    show();
    if (FAbout)
        FAbout->hide();
    FTitleBar->update();
    FTitleBarPicture->update();
    FSplashDone = true;
    FGeneratorPage->WindowShown();
    ShowDestinationFolder();
    // A settings file that could not be read leaves every setting at its default: say why.
    const QString settingsError = FStore->Store().ReadError();
    if (!settingsError.isEmpty()) {
        ShowStatus(settingsError);
        ShowWriteNotice(settingsError, true);
    }
    FUpdateCheck->Run();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FBuilderPage->MaybeSaveChanges()) {
        event->ignore();
        return;
    }
    FGeneratorPage->SaveSettings();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShowDestinationFolder();
    FGeneratorPage->UpdateLowerPanelLimit();
    update();
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        UpdateMaximizeButton();
        SyncFrameToState();
    }
}

void TForm1::SyncFrameToState()
{
    // Maximised: no frame margins and no grips. Back to normal: the 3-pixel frame and the
    // grips again. Only a change between the two touches the frame, so the designed gap
    // under the title bar stays until the first maximise.
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (maximised == FFrameMaximised)
        return;
    FFrameMaximised = maximised;
    FFrame->SetSizeGrip(!maximised);
    SetFrameMargins(maximised ? 0 : 3);
    FFrame->UpdateWindowShape();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FTitleBarPicture && event->type() == QEvent::MouseButtonDblClick) {
        MaximizeClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::PagesChange()
{
    FGeneratorPage->EnableCreateFiles(FDocument.CanCreateFiles());
    ShowDestinationFolder();
    if (FPages->currentWidget() == FGeneratorPage)
        FGeneratorPage->PageShown();
    LoadLiveSimulator();
}

void TForm1::DisplayChange(int presetIndex)
{
    FSimulatorView->FollowPreset(presetIndex);
    RunDiagnostics();
    LoadSimulator();
}

void TForm1::EditorChange()
{
    FBuilderPage->SetEditorColor(kEditorColor);
    // The problems list goes when the text is no longer theirs and comes back with it (undo);
    // after the pause the live check brings the findings of the new text.
    if (FindingsMatchEditor() != FFindingsShown || FLiveFindingsShown)
        ShowFindings();
    if (FLiveTimer)
        FLiveTimer->start();
}

void TForm1::BuildEditorCommands()
{
    connect(FBuilderPage->TextDocument(), &QTextDocument::modificationChanged, this,
        &TForm1::UpdateWindowTitle);
    connect(FBuilderPage, &TBuilderPage::MenuFileChange, this, &TForm1::UpdateWindowTitle);

    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("OpenShortcut"));
    connect(open, &QShortcut::activated, FBuilderPage, &TBuilderPage::OpenMenu);
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setObjectName(QStringLiteral("SaveShortcut"));
    connect(save, &QShortcut::activated, FBuilderPage, &TBuilderPage::SaveMenu);
    // Spelled out: not every platform's key table has "save as".
    auto* saveAs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    saveAs->setObjectName(QStringLiteral("SaveAsShortcut"));
    connect(saveAs, &QShortcut::activated, FBuilderPage, &TBuilderPage::SaveMenuAs);
    UpdateWindowTitle();
}

void TForm1::UpdateWindowTitle()
{
    // "my menu.txt* - Vi ZADA DUV"; the bare caption while there is neither a file nor a change.
    const QString fileName = FBuilderPage->MenuFileName();
    const bool modified = IsMenuModified();
    if (fileName.isEmpty() && !modified) {
        setWindowTitle(kProgramCaption);
        FTitleNotice->setText(kTitleBarNotice);
        return;
    }
    const QString name = (fileName.isEmpty() ? kUntitled : QFileInfo(fileName).fileName())
        + (modified ? QStringLiteral("*") : QString());
    setWindowTitle(name + QStringLiteral(" - ") + kProgramCaption);
    // The borderless frame draws no caption: the title bar's notice line shows the name,
    // shortened in the middle so that it stays clear of the logo.
    FTitleNotice->setText(
        QFontMetrics(FTitleNotice->font()).elidedText(name, Qt::ElideMiddle, kTitleNameWidth));
}

QString TForm1::MenuFileName() const
{
    return FBuilderPage->MenuFileName();
}

TTextEncoding TForm1::MenuFileEncoding() const
{
    return FBuilderPage->MenuFileEncoding();
}

bool TForm1::IsMenuModified() const
{
    return FBuilderPage->IsMenuModified();
}

QStringList TForm1::RecentFiles() const
{
    return FBuilderPage->RecentFiles();
}

bool TForm1::SaveMenu()
{
    return FBuilderPage->SaveMenu();
}

bool TForm1::SaveMenuAs()
{
    return FBuilderPage->SaveMenuAs();
}

bool TForm1::OpenMenuFile(const QString& path)
{
    return FBuilderPage->OpenMenuFile(path);
}

QString TForm1::EditorText() const
{
    return FBuilderPage->EditorText();
}

void TForm1::SetEditorText(const QString& text)
{
    FBuilderPage->ReplaceEditorText(text, false);
}

void TForm1::ShowDestinationFolder()
{
    FGeneratorPage->ShowDestination(FDocument.Destination());
}

void TForm1::MirrorTree()
{
    // In the editor's listing, line l (1-based) is the tree's node l in pre-order, node 0
    // being the main menu; a text not yet checked has no known lines.
    std::vector<int> nodeLines;
    if (!FDocument.NeedsVisualCheck(EditorText())) {
        nodeLines.assign(std::size_t(qMax(1, FDocument.Tree().NodeCount())), -1);
        for (std::size_t node = 1; node < nodeLines.size(); ++node)
            nodeLines[node] = int(node) - 1;
    }
    FBuilderPage->ShowTree(FDocument.Tree(), nodeLines);
}

void TForm1::UpdateMaximizeButton()
{
    const bool maximised = windowState() & Qt::WindowMaximized;
    FMaximizeButton->SetPicture(
        maximised ? QStringLiteral("btn_restore") : QStringLiteral("btn_max"), QSize(32, 23));
    FMaximizeButton->setToolTip(maximised ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

QString TForm1::StatusText() const
{
    return FStatusBar->Panel(kMessagePanel)->PanelText();
}

void TForm1::ShowStatus(const QString& text)
{
    FStatusBar->Panel(kMessagePanel)->SetPanelText(text, false);
}

void TForm1::UpdateStatusPanel1()
{
    TVqStatusPanel* panel = FStatusBar->Panel(1);
    panel->SetPanelText(FUpdateCheck->PanelText(), FUpdateCheck->PanelIsRichText());
    panel->SetButton(FUpdateCheck->PanelIsButton());
    panel->SetDark(FUpdateCheck->PanelIsButton());
}
