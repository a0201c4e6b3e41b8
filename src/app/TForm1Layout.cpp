// The frame of the main window, as designed: the title bar, the tree side and the work side
// with the page switch, the notice bar and the status bar. Sizes and places are pixels of a
// 750 x 600 client area; TAnchorLayout keeps them at their edges when the window is resized.
// The pages lay out their own controls.
#include "TForm1.h"

#include "FormControls.h"
#include "TAnchorLayout.h"
#include "TBuilderPage.h"
#include "TGeneratorPage.h"
#include "TSimulatorView.h"
#include "TVqBsNoneResize.h"
#include "TVqImage.h"
#include "TVqStatusBar.h"
#include "TWindowDrag.h"
#include "VqAppTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using A = TAnchorLayout;

// Designed sizes of the containers the controls are placed in.
const QSize kTitleBarDesign(744, 48);
const QSize kWorkSideDesign(467, 512);
// The tree side and the work side are never narrower than this.
const int kTreeSideMinimum = 250;
const int kWorkSideMinimum = 250;
// Where the buttons over the tab row begin (designed), and the gap they keep to the tabs.
const int kTabRowButtonsLeft = 359;
const int kTabRowGap = 3;
// The pictures on the page tabs.
const QSize kTabIconSize(24, 24);

const char* const kButtonStyle = R"(
QPushButton, QToolButton {
    border: 1px solid #6f8fbf; border-radius: 3px; padding: 0 1px; color: #10243f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfeff, stop:0.49 #e6effc,
                                stop:0.5 #d3e2f8, stop:1 #eaf2fe);
}
QPushButton:hover, QToolButton:hover {
    border-color: #e0962a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:0.49 #ffefc0,
                                stop:0.5 #ffdf8a, stop:1 #fff0c4);
}
QPushButton:pressed, QToolButton:pressed {
    border-color: #b8741a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd98a, stop:1 #ffc45a);
}
QPushButton:disabled, QToolButton:disabled {
    color: #9aa6b8; border-color: #c2ccda; background: #eef2f7;
}
QToolButton[popupMode="1"] { padding-right: 16px; }
QToolButton::menu-button {
    subcontrol-origin: border; subcontrol-position: top right; width: 14px;
    border-left: 1px solid #6f8fbf;
}
QTabBar::tab {
    width: 134px; height: 37px; margin-right: 2px; padding: 0 6px;
    border: 1px solid #9fb4d4; border-bottom: none;
    border-top-left-radius: 5px; border-top-right-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fe, stop:1 #d9e5f6);
    color: #10243f;
}
QTabWidget#PageControl1 QTabBar::tab:last { width: 28px; padding: 0 2px; }
QTabBar::tab:selected { background: #fcfcfc; color: #0050c8; }
QTabBar::tab:hover:!selected { background: #fff3d0; }
QTreeWidget::item:hover { background: #dbe9ff; }
QTreeWidget::item:selected { background: #0080ff; color: white; }
)";

} // namespace

void TForm1::BuildTitleBar()
{
    FTitleBar = new QWidget(FFrame);
    FTitleBar->setObjectName(QStringLiteral("Panel1"));
    FTitleBar->setFixedHeight(kTitleBarDesign.height());
    FTitleBar->setAutoFillBackground(true);
    FTitleBar->setPalette(WithColor(FTitleBar->palette(), QPalette::Window, QColor(255, 0, 255)));
    auto* layout = new TAnchorLayout(FTitleBar, kTitleBarDesign);

    // The pictures of the bar, each at its designed rectangle: the bar itself, the logo and
    // the badge beneath the two labels; then the hover pictures, beneath their buttons.
    struct TBarPicture
    {
        TVqImage** image;
        const char* name;
        const char* picture;
        QRect rect;
        int anchors;
    };
    const auto addPictures = [&](std::initializer_list<TBarPicture> table) {
        for (const TBarPicture& p : table) {
            auto* image = new TVqImage(FTitleBar);
            image->setObjectName(QString::fromLatin1(p.name));
            image->SetPicture(QString::fromLatin1(p.picture), p.rect.size());
            layout->AddWidget(image, p.rect, p.anchors);
            *p.image = image;
        }
    };
    addPictures({
        { &FTitleBarPicture, "Image1", "titlebar", QRect(0, 0, 3000, 48), A::kTopLeft },
        { &FLogo, "Image2", "logo", QRect(8, 10, 32, 32), A::kTopLeft },
        { &FBadge, "Image3", "badge", QRect(532, 12, 60, 24), A::kTopRight },
    });

    FTitleNotice = NewLabel(FTitleBar, "Label3", QStringLiteral("Menu text in, AVR C out"),
        PixelFont(QStringLiteral("Verdana"), 11), Qt::white);
    FVersionLabel = NewLabel(FTitleBar, "lbVer", QString(), PixelFont(QStringLiteral("Tahoma"), 11),
        QColor(174, 215, 255));
    for (QLabel* label : { FTitleNotice, FVersionLabel })
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place(layout,
        {
            { FTitleNotice, QRect(406, 10, 120, 14),
                A::kTopRight | A::kAutoSize | A::kRightJustify },
            { FVersionLabel, QRect(465, 24, 61, 14),
                A::kTopRight | A::kAutoSize | A::kRightJustify },
        });

    addPictures({
        { &FMinimizeGlow, "Image9", "glow_min", QRect(608, 3, 37, 41), A::kTopRight },
        { &FMaximizeGlow, "Image8", "glow_max", QRect(644, 3, 36, 40), A::kTopRight },
        { &FCloseGlow, "Image7", "glow_close", QRect(675, 4, 63, 39), A::kTopRight },
        { &FMinimizeButton, "Image6", "btn_min", QRect(610, 12, 32, 23), A::kTopRight },
        { &FMaximizeButton, "Image5", "btn_max", QRect(645, 12, 32, 23), A::kTopRight },
        { &FCloseButton, "Image4", "btn_close", QRect(680, 12, 53, 23), A::kTopRight },
    });
    for (TVqImage* glow : { FCloseGlow, FMaximizeGlow, FMinimizeGlow }) {
        glow->SetMouseTransparent(true);
        glow->hide();
    }
    const struct
    {
        TVqImage* button;
        TVqImage* glow;
        const char* tip;
    } buttons[] = { { FMinimizeButton, FMinimizeGlow, "Minimize" },
        { FMaximizeButton, FMaximizeGlow, "Maximize" }, { FCloseButton, FCloseGlow, "Close" } };
    for (const auto& b : buttons) {
        b.button->setCursor(Qt::PointingHandCursor);
        b.button->SetPressOffset(true);
        b.button->setToolTip(QString::fromLatin1(b.tip));
        TVqImage* glow = b.glow;
        connect(b.button, &TVqImage::MouseEnter, glow, &QWidget::show);
        connect(b.button, &TVqImage::MouseLeave, glow, &QWidget::hide);
        // A press on any of the three takes the close button's glow away; the other glows
        // stay, framing their pressed button.
        connect(b.button, &TVqImage::MouseDown, FCloseGlow, &QWidget::hide);
    }
    connect(FMinimizeButton, &TVqImage::Click, this,
        [this] { setWindowState(windowState() | Qt::WindowMinimized); });
    connect(FMaximizeButton, &TVqImage::Click, this, &TForm1::MaximizeClick);
    connect(FCloseButton, &TVqImage::Click, this, &QWidget::close);

    for (QWidget* handle :
        std::initializer_list<QWidget*> { FTitleBarPicture, FLogo, FBadge, FTitleNotice })
        FDrag->Watch(handle);
    FTitleBarPicture->installEventFilter(this); // double-click on the bar: maximise or restore
}

void TForm1::BuildWorkSide(QTreeWidget* menuTree)
{
    FWorkSide = NewPanel(FSides, "Panel4", QColor(252, 252, 252), true);
    FWorkSide->setPalette(
        WithColor(FWorkSide->palette(), QPalette::WindowText, QColor(160, 176, 200)));

    FPages = new QTabWidget(FWorkSide);
    FPages->setObjectName(QStringLiteral("PageControl1"));
    FPages->setFont(PixelFont(QStringLiteral("Verdana"), 11));
    FPages->setIconSize(kTabIconSize);

    // Over the right end of the tab row.
    const QFont small = PixelFont(QStringLiteral("Tahoma"), 10);
    const struct
    {
        QPushButton** button;
        const char* name;
        const char* caption;
        const char* tip;
    } rowButtons[] = {
        { &FOledArchiveButton, "AdvGlowButton6", "OLED", " OLED Sample CODE " },
        { &FLcdArchiveButton, "AdvGlowButton7", "LCD", " LCD Sample CODE " },
        { &FTerminalButton, "AdvGlowButton9", "TERMINAL\nVT100", "not completed yet" },
    };
    for (const auto& b : rowButtons) {
        *b.button = NewButton(FWorkSide, b.name, QString::fromLatin1(b.caption));
        (*b.button)->setToolTip(QString::fromLatin1(b.tip));
        (*b.button)->setFont(small);
        (*b.button)->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    auto* layout = new TAnchorLayout(FWorkSide, kWorkSideDesign);
    layout->setContentsMargins(1, 1, 1, 1);
    Place(layout,
        {
            { FPages, QRect(0, 5, 467, 507), A::kAll },
            { FOledArchiveButton, QRect(426, 3, 38, 16), A::kTopRight },
            { FLcdArchiveButton, QRect(426, 21, 38, 16), A::kTopRight },
            { FTerminalButton, QRect(kTabRowButtonsLeft, 3, 65, 34), A::kTopRight },
        });

    // The pages, made after the buttons over the tab row, which come first in the focus order.
    FBuilderPage = new TBuilderPage(menuTree, FStore);
    FGeneratorPage = new TGeneratorPage(FStore);
    FSimulatorPage = new QWidget;
    FSimulatorPage->setObjectName(QStringLiteral("TabSheet3"));
    auto* simulatorLayout = new QVBoxLayout(FSimulatorPage);
    simulatorLayout->setContentsMargins(0, 0, 0, 0);
    FSimulatorView = new TSimulatorView(FSimulatorPage);
    simulatorLayout->addWidget(FSimulatorView);
    FPages->addTab(FBuilderPage, PictureIcon(QStringLiteral("tab_builder"), { kTabIconSize }),
        QStringLiteral("MENU builder"));
    FPages->addTab(FGeneratorPage, PictureIcon(QStringLiteral("tab_generator"), { kTabIconSize }),
        QStringLiteral("AVR C Generator"));
    // The simulator's tab shows its picture only: with a caption the tab row would reach
    // under the sample buttons at its right end.
    const int simulatorTab = FPages->addTab(
        FSimulatorPage, PictureIcon(QStringLiteral("tab_simulator"), { kTabIconSize }), QString());
    FPages->setTabToolTip(simulatorTab, QStringLiteral("Device simulator"));
}

void TForm1::BuildWriteNotice()
{
    // A bar above the status bar for what a project write must not leave to a tooltip: files
    // kept as the user's, fresh copies beside them, entries skipped, a write that failed.
    FWriteNotice = new QFrame(FFrame);
    FWriteNotice->setObjectName(QStringLiteral("WriteNotice"));
    FWriteNotice->setFrameShape(QFrame::StyledPanel);
    FWriteNotice->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(FWriteNotice);
    layout->setContentsMargins(6, 3, 3, 3);
    FWriteNoticeText = new QLabel(FWriteNotice);
    FWriteNoticeText->setObjectName(QStringLiteral("lbWriteNotice"));
    FWriteNoticeText->setWordWrap(true);
    FWriteNoticeText->setTextFormat(Qt::PlainText);
    FWriteNoticeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* close = new QToolButton(FWriteNotice);
    close->setObjectName(QStringLiteral("btnWriteNoticeClose"));
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    layout->addWidget(FWriteNoticeText, 1);
    layout->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QToolButton::clicked, FWriteNotice, &QWidget::hide);
    FWriteNotice->hide();
}

void TForm1::BuildStatusBar()
{
    FStatusHolder = new QWidget(FFrame);
    FStatusHolder->setObjectName(QStringLiteral("Panel2"));
    FStatusHolder->setFixedHeight(27);
    auto* layout = new QHBoxLayout(FStatusHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    FStatusBar = new TVqStatusBar(FStatusHolder);
    FStatusBar->setObjectName(QStringLiteral("StatusBar1"));
    FStatusBar->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    TVqStatusPanel* about = FStatusBar->AddPanel(QStringLiteral("ABOUT"), 300);
    about->SetButton(true);
    TVqStatusPanel* update = FStatusBar->AddPanel(QString(), 0);
    update->setMinimumWidth(50);
    // Panel 2 counts the problems (the size estimate is its tooltip); panel 3 says what the
    // last operation did. Its text, and panel 1's, are shortened to fit (the whole text is the
    // tooltip), so a long folder name never widens the window.
    TVqStatusPanel* problems = FStatusBar->AddPanel(QString(), 0);
    problems->setObjectName(QStringLiteral("StatusProblems"));
    TVqStatusPanel* message = FStatusBar->AddPanel(QString(), 0);
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setIndent(4);
    // The count of problems is short and shown whole; the message panel takes the rest.
    for (TVqStatusPanel* panel : { update, message })
        panel->SetElide(true);
    problems->setMinimumWidth(8);
    static_cast<QHBoxLayout*>(FStatusBar->layout())->setStretch(kMessagePanel, 1);
    layout->addWidget(FStatusBar);
    connect(FStatusBar, &TVqStatusBar::PanelClick, this, &TForm1::StatusBarPanelClick);
}

void TForm1::SetFrameMargins(int margin)
{
    auto* frame = static_cast<QVBoxLayout*>(FFrame->layout());
    frame->setContentsMargins(margin, margin, margin, margin);
    // The gap between the title bar and the two sides: the title bar's bottom margin plus
    // their top margins, all set to the same value (designed: 0 + 5, then 0 or 3 + 3).
    if (QSpacerItem* gap = frame->itemAt(1)->spacerItem())
        gap->changeSize(0, 2 * margin, QSizePolicy::Minimum, QSizePolicy::Fixed);
    frame->invalidate();
}

void TForm1::BuildFrame()
{
    FFrame = new TVqBsNoneResize(this);
    FFrame->setObjectName(QStringLiteral("VqBsNoneResize1"));
    FFrame->SetSizeGripColor(QColor(217, 0, 0));
    FFrame->SetSizeGripBorderColor(QColor(0, 0, 255));
    FFrame->SetSizeGripR(true);
    FFrame->SetSizeGripL(true);
    FFrame->SetSizeGripT(true);
    FFrame->SetSizeGrip(true);
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(FFrame);

    auto* frame = new QVBoxLayout(FFrame);
    frame->setSpacing(0);
    frame->setContentsMargins(3, 3, 3, 3);
    BuildTitleBar();
    frame->addWidget(FTitleBar);
    frame->addSpacing(5); // top margins of the tree side and the work side

    FSides = new QSplitter(Qt::Horizontal, FFrame);
    FSides->setObjectName(QStringLiteral("Splitter1"));
    FSides->setHandleWidth(2);
    FSides->setChildrenCollapsible(false);
    FSides->setStyleSheet(QStringLiteral("QSplitter::handle { background: rgb(0, 128, 255); }"));
    FTreeSide = NewPanel(FSides, "Panel3", Qt::black, false);
    FTreeSide->setMinimumWidth(kTreeSideMinimum);
    BuildWorkSide(TBuilderPage::NewMenuTree(FTreeSide));
    FSides->addWidget(FTreeSide);
    FSides->addWidget(FWorkSide);
    FSides->setStretchFactor(0, 0);
    FSides->setStretchFactor(1, 1);
    FSides->setSizes({ 273, 469 });
    frame->addWidget(FSides, 1);

    BuildWriteNotice();
    frame->addWidget(FWriteNotice);
    BuildStatusBar();
    frame->addWidget(FStatusHolder);

    setStyleSheet(QString::fromLatin1(kButtonStyle));
    FFrame->SetSeeThroughStrip(true);
    SetLayoutLimits();
}

void TForm1::SetLayoutLimits()
{
    // The limits follow from the fonts and the style, so they are taken once both apply.
    ensurePolished();
    // The work side: wide enough for its pages and for the tab row, whose buttons at the
    // right end (from the terminal button on) stay clear of the tabs.
    const int tabRow = FPages->geometry().x() - FWorkSide->contentsRect().x()
        + FPages->tabBar()->sizeHint().width() + kTabRowGap
        + (kWorkSideDesign.width() - kTabRowButtonsLeft);
    FWorkSide->setMinimumWidth(std::max({ kWorkSideMinimum, tabRow,
        FWorkSide->layout()->minimumSize().width(), FPages->minimumSizeHint().width() + 2 }));
    FGeneratorPage->SetPanelLimits();
}
