// The main window's life: creation, the start-up splash, layout reactions and closing.
#include "TForm1.h"

#include "TCodeViewer.h"
#include "TSimulatorView.h"
#include "TVqBsNoneResize.h"
#include "TVqImage.h"
#include "TVqLinkLabel.h"
#include "TVqStatusBar.h"
#include "TWindowDrag.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "VqAppTools.h"
#include "project/DestinationFolder.h"
#include "project/DisplayPresets.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString kCopiedText = QStringLiteral("copied");
const QColor kMemoColor(255, 255, 244);

} // namespace

TForm1::TForm1(TfrmAboutReg* about, TfrmProperties* properties, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , frmAboutReg(about)
    , frmProperties(properties)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vi ZADA DUV"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setMinimumSize(720, 600);
    resize(750, 600);

    VqFormSR1 = new TVqFormSR(this);
    FDrag = new TWindowDrag(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    BuildFrame();

    connect(AdvGlowButton2, &QToolButton::clicked, this, &TForm1::AdvGlowButton2Click);
    connect(AdvGlowButton4, &QToolButton::clicked, this, &TForm1::AdvGlowButton4Click);
    connect(AdvGlowButton3, &QToolButton::clicked, this, &TForm1::AdvGlowButton3Click);
    connect(AdvGlowButton8, &QPushButton::clicked, this, &TForm1::AdvGlowButton8Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TForm1::AdvGlowButton1Click);
    connect(btnClear, &QPushButton::clicked, this, &TForm1::btnClearClick);
    connect(btnCgen, &QPushButton::clicked, this, &TForm1::btnCgenClick);
    connect(AdvGlowButton5, &QToolButton::clicked, this, &TForm1::AdvGlowButton5Click);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TForm1::AdvGlowButton6Click);
    connect(AdvGlowButton7, &QPushButton::clicked, this, &TForm1::AdvGlowButton7Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(Label1, &TVqLinkLabel::Click, this, &TForm1::Label1Click);
    connect(Label2, &TVqLinkLabel::Click, this, &TForm1::Label2Click);
    connect(Label6, &TVqLinkLabel::Click, this, &TForm1::Label6Click);
    // Each copy label confirms the copy in place for a moment.
    for (TVqLinkLabel* label : { Label1, Label2, Label6 })
        connect(label, &TVqLinkLabel::Click, label, [label] { label->Confirm(kCopiedText); });
    connect(memoC, &TCodeViewer::DoubleClick, memoC, &QPlainTextEdit::selectAll);
    connect(memoH, &TCodeViewer::DoubleClick, memoH, &QPlainTextEdit::selectAll);
    connect(Memo, &QPlainTextEdit::textChanged, this, &TForm1::MemoChange);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(lvProblems, &QTreeWidget::itemClicked, this, &TForm1::lvProblemsItemClicked);
    // The findings follow the options they depend on.
    connect(cbMcu, &QComboBox::currentIndexChanged, this, &TForm1::RunDiagnostics);
    for (QCheckBox* box : { cbxAvrProgmem, cbxAsteriskDefaults, cbxBoardFiles })
        connect(box, &QCheckBox::toggled, this, &TForm1::RunDiagnostics);
    // The simulator also shows the display the fields stand for, with the fields the
    // firmware would be built with.
    for (QLineEdit* edit : { edMLC, edFLP, edLH, edMMN }) {
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            RunDiagnostics();
            FollowDisplayFields();
            LoadSimulator();
        });
    }
    // The option boxes save at each click (clicked() never fires for setChecked()).
    for (QCheckBox* box :
        { cbxAvrProgmem, cbxDocFiles, cbxAsteriskDefaults, cbxShowProperties, cbxBoardFiles })
        connect(box, &QCheckBox::clicked, this, [this, box] { SaveCheckBox(box); });
    // The firmware is built with the asterisk option: the simulator follows it.
    connect(cbxAsteriskDefaults, &QCheckBox::clicked, this, &TForm1::LoadSimulator);
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] {
        Panel7->update();
        Panel8->update();
    });

    BuildEditorCommands();

    FUpdateCheck = new TUpdateCheck(this);
    connect(FUpdateCheck, &TUpdateCheck::PanelChanged, this, &TForm1::UpdateStatusPanel1);

    FormCreate();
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
    PageControl1->setCurrentIndex(0);
    EnableCreateFiles(false);

    // A remembered folder that is gone (or an empty value) means no destination.
    FDocument.RestoreDestination(VqFormSR1->ReadRegINI(AppSettings::save_chfiles_dir));
    SetCheckedSilently(cbxAvrProgmem, VqFormSR1->ReadRegINI(AppSettings::avr_progmem));
    SetCheckedSilently(cbxDocFiles, VqFormSR1->ReadRegINI(AppSettings::generate_doc_files));
    SetCheckedSilently(
        cbxAsteriskDefaults, VqFormSR1->ReadRegINI(AppSettings::use_asterisk_defaults));
    SetCheckedSilently(cbxShowProperties, VqFormSR1->ReadRegINI(AppSettings::show_properties));
    SetCheckedSilently(cbxBoardFiles, VqFormSR1->ReadRegINI(AppSettings::board_files));

    FPanel8Height = VqFormSR1->ReadRegINI(AppSettings::pnl8);
    // The split comes back only when one was stored: a first run keeps the designed split
    // (the default of 200 would leave memoC a few lines high).
    const qint32 noValue = -1;
    FPanel8Pending
        = VqFormSR1->ReadRegINI(QString::fromLatin1(AppSettings::pnl8.Name), noValue) != noValue;

    lbVer->setText(QStringLiteral("ver: ") + GetFileVersionText());

    edMLC->setText(VqFormSR1->ReadRegINI(AppSettings::edMLC));
    edFLP->setText(VqFormSR1->ReadRegINI(AppSettings::edFLP));
    edLH->setText(VqFormSR1->ReadRegINI(AppSettings::edLH));
    edMMN->setText(VqFormSR1->ReadRegINI(AppSettings::edMMN));
    FChosenPreset
        = std::max(0, DisplayPresetIndex(VqFormSR1->ReadRegINI(AppSettings::board_display)));
    // From the first start on, the simulator draws the display that the fields (and so the
    // checks) stand for: the defaults are those of a 2x16 character LCD.
    FollowDisplayFields();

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
    Timer1->setInterval(SplashMilliseconds);
    if (frmAboutReg)
        frmAboutReg->show();
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    VqFormSR1->RestorePos();
    show();
    if (frmAboutReg)
        frmAboutReg->hide();
    Panel1->update();
    Image1->update();
    FSplashDone = true;
    ShowDestinationFolder();
    // A settings file that could not be read leaves every setting at its default: say why.
    const QString settingsError = VqFormSR1->Store().ReadError();
    if (!settingsError.isEmpty()) {
        ShowStatus(settingsError);
        ShowWriteNotice(settingsError, true);
    }
    FUpdateCheck->Run();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!MaybeSaveChanges()) {
        event->ignore();
        return;
    }
    // Panel8 has a real height only once the generator page has been laid out in this run;
    // until then the split that stands is the stored one (or, on a first run, the designed
    // one, which needs no value).
    if (FPanel8LaidOut)
        VqFormSR1->SaveRegINI(AppSettings::pnl8, qint32(Panel8->height()));
    else if (FPanel8Pending)
        VqFormSR1->SaveRegINI(AppSettings::pnl8, qint32(FPanel8Height));
    VqFormSR1->SaveRegINI(AppSettings::edMLC, edMLC->text());
    VqFormSR1->SaveRegINI(AppSettings::edFLP, edFLP->text());
    VqFormSR1->SaveRegINI(AppSettings::edLH, edLH->text());
    VqFormSR1->SaveRegINI(AppSettings::edMMN, edMMN->text());
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShowDestinationFolder();
    UpdatePanel7Limits();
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
    VqBsNoneResize1->SetSizeGrip(!maximised);
    SetFrameMargins(maximised ? 0 : 3);
    VqBsNoneResize1->UpdateWindowShape();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TabSheet2
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        UpdatePanel7Limits();
        // The page gets its real size only when first shown: the split comes back then.
        if (FPanel8Pending && FSplashDone)
            QTimer::singleShot(0, this, &TForm1::ApplyPanel8Height);
        else if (!FPanel8Pending && TabSheet2->isVisible())
            FPanel8LaidOut = true;
    } else if (watched == Memo->viewport() && EditorEvent(event)) {
        return true;
    } else if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image5Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::UpdatePanel7Limits()
{
    // The lower panel leaves the upper one at least its minimum height.
    const int maxHeight = std::max(Panel7->minimumHeight(),
        TabSheet2->height() - Splitter2->handleWidth() - Panel8->minimumHeight());
    Panel7->setMaximumHeight(maxHeight);
}

void TForm1::ApplyPanel8Height()
{
    if (!FPanel8Pending || TabSheet2->height() <= 0 || !TabSheet2->isVisible())
        return;
    FPanel8Pending = false;
    const int total = Splitter2->height() - Splitter2->handleWidth();
    const int upper = std::clamp(FPanel8Height, Panel8->minimumHeight(),
        std::max(Panel8->minimumHeight(), total - Panel7->minimumHeight()));
    Splitter2->setSizes({ upper, total - upper });
    FPanel8LaidOut = true;
}

void TForm1::PageControl1Change()
{
    EnableCreateFiles(FDocument.CanCreateFiles());
    ShowDestinationFolder();
    if (PageControl1->currentWidget() == TabSheet2 && FPanel8Pending && FSplashDone)
        QTimer::singleShot(0, this, &TForm1::ApplyPanel8Height);
}

void TForm1::EnableCreateFiles(bool enabled)
{
    btnCgen->setEnabled(enabled);
    // Greyed out, the button says what it waits for.
    btnCgen->setToolTip(enabled ? QStringLiteral("Generate the menu sources from the tree")
                                : QStringLiteral("Run Visual check first"));
}

void TForm1::SaveCheckBox(QCheckBox* box)
{
    if (box == cbxAvrProgmem)
        VqFormSR1->SaveRegINI(AppSettings::avr_progmem, box->isChecked());
    else if (box == cbxDocFiles)
        VqFormSR1->SaveRegINI(AppSettings::generate_doc_files, box->isChecked());
    else if (box == cbxAsteriskDefaults)
        VqFormSR1->SaveRegINI(AppSettings::use_asterisk_defaults, box->isChecked());
    else if (box == cbxShowProperties)
        VqFormSR1->SaveRegINI(AppSettings::show_properties, box->isChecked());
    else if (box == cbxBoardFiles)
        VqFormSR1->SaveRegINI(AppSettings::board_files, box->isChecked());
}

int TForm1::BoardDisplayPreset() const
{
    return DisplayPresetFor({ edMLC->text(), edFLP->text(), edLH->text() }, FChosenPreset);
}

void TForm1::FollowDisplayFields()
{
    FSimulatorView->FollowPreset(BoardDisplayPreset());
}

void TForm1::MemoChange()
{
    SetMemoColor(kMemoColor);
    // The problems list goes when the text is no longer theirs and comes back with it (undo).
    if (FindingsMatchEditor() != FFindingsShown)
        ShowFindings();
}

void TForm1::SetMemoColor(const QColor& color)
{
    // The viewport paints the background; under the window's style sheet it keeps a palette
    // of its own instead of taking the editor's, so both get the colour.
    for (QWidget* w : { static_cast<QWidget*>(Memo), Memo->viewport() }) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, color);
        w->setPalette(pal);
    }
}

void TForm1::ShowDestinationFolder()
{
    const QFontMetrics metrics(lbCHfiles->font());
    lbCHfiles->setText(DestinationLabelText(FDocument.Destination(), memoC->width(),
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
}

void TForm1::MirrorTree()
{
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    QTreeWidgetItem* selected = nullptr;
    // Items in pre-order, parallel to the model's nodes.
    const TMenuTree& tree = FDocument.Tree();
    const std::vector<TMenuNode*>& order = tree.PreOrder();
    QHash<const TMenuNode*, QTreeWidgetItem*> items;
    for (TMenuNode* node : order) {
        QTreeWidgetItem* parentItem = node->Parent() ? items.value(node->Parent()) : nullptr;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(TreeView1);
        item->setText(0, node->Text());
        item->setData(0, Qt::UserRole, int(node->Kind()));
        SetNodeBold(item, node->Kind() == MenuItemKind::Property);
        items.insert(node, item);
        if (node == tree.Selected())
            selected = item;
    }
    if (!selected && TreeView1->topLevelItemCount() > 0)
        selected = TreeView1->topLevelItem(0);
    TreeView1->setCurrentItem(selected);
    TreeView1->setUpdatesEnabled(true);
}

void TForm1::UpdateMaximizeButton()
{
    const bool maximised = windowState() & Qt::WindowMaximized;
    Image5->SetPicture(
        maximised ? QStringLiteral("btn_restore") : QStringLiteral("btn_max"), QSize(32, 23));
    Image5->setToolTip(maximised ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

QString TForm1::StatusText() const
{
    return StatusBar1->Panel(kMessagePanel)->PanelText();
}

void TForm1::ShowStatus(const QString& text)
{
    StatusBar1->Panel(kMessagePanel)->SetPanelText(text, false);
}

void TForm1::UpdateStatusPanel1()
{
    TVqStatusPanel* panel = StatusBar1->Panel(1);
    panel->SetPanelText(FUpdateCheck->PanelText(), FUpdateCheck->PanelIsRichText());
    panel->SetButton(FUpdateCheck->PanelIsButton());
    panel->SetDark(FUpdateCheck->PanelIsButton());
}
