// The controls of the main window, as designed: sizes and places are pixels of a 750 x 600
// client area; TAnchorLayout keeps them at their edges when the window is resized.
#include "TForm1.h"

#include "menu/MenuText.h"

#include "TAnchorLayout.h"
#include "TCodeViewer.h"
#include "TSimulatorView.h"
#include "TVqBsNoneResize.h"
#include "TVqElideLabel.h"
#include "TVqImage.h"
#include "TVqLinkLabel.h"
#include "TVqStatusBar.h"
#include "TWindowDrag.h"
#include "VqAppTools.h"
#include "diagnostics/TChip.h"
#include "project/DisplayPresets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using A = TAnchorLayout;

// Designed sizes of the containers the controls are placed in.
const QSize kPanel1Design(744, 48);
const QSize kPanel4Design(467, 512);
const QSize kTabSheetDesign(459, 461);
const QSize kPanel8Design(459, 291);
const QSize kPanel7Design(459, 165);
const QSize kGroupBox1Design(447, 66);
// The tree side, the work side and the two generator panels are never smaller than this.
const int kTreeSideMinimum = 250;
const int kWorkSideMinimum = 250;
const int kPanelMinimumHeight = 100;
// Where the buttons over the tab row begin (designed), and the gap they keep to the tabs.
const int kTabRowButtonsLeft = 359;
const int kTabRowGap = 3;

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

QPalette WithColor(QPalette pal, QPalette::ColorRole role, const QColor& color)
{
    pal.setColor(role, color);
    return pal;
}

QFrame* NewPanel(QWidget* parent, const char* name, const QColor& color, bool border)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    panel->setPalette(WithColor(panel->palette(), QPalette::Window, color));
    if (border)
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    return panel;
}

QLabel* NewLabel(
    QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setPalette(WithColor(label->palette(), QPalette::WindowText, color));
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* NewIconButton(
    QWidget* parent, const char* name, const QString& picture, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
    button->setIconSize(QSize(20, 20));
    // A tool button keeps its own size; these take their designed rectangles.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPlainTextEdit* NewHiddenMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->hide();
    return memo;
}

} // namespace

void TForm1::BuildTitleBar()
{
    Panel1 = new QWidget(VqBsNoneResize1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(48);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(WithColor(Panel1->palette(), QPalette::Window, QColor(255, 0, 255)));
    auto* layout = new TAnchorLayout(Panel1, kPanel1Design);

    Image1 = new TVqImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetPicture(QStringLiteral("titlebar"), QSize(3000, 48));
    layout->AddWidget(Image1, QRect(0, 0, 3000, 48), A::kTopLeft);

    Image2 = new TVqImage(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->SetPicture(QStringLiteral("logo"), QSize(32, 32));
    layout->AddWidget(Image2, QRect(8, 10, 32, 32), A::kTopLeft);

    Image3 = new TVqImage(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->SetPicture(QStringLiteral("badge"), QSize(60, 24));
    layout->AddWidget(Image3, QRect(532, 12, 60, 24), A::kTopRight);

    Label3 = NewLabel(Panel1, "Label3", QStringLiteral("Menu text in, AVR C out"),
        PixelFont(QStringLiteral("Verdana"), 11), Qt::white);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    layout->AddWidget(
        Label3, QRect(406, 10, 120, 14), A::kTopRight | A::kAutoSize | A::kRightJustify);

    lbVer = NewLabel(
        Panel1, "lbVer", QString(), PixelFont(QStringLiteral("Tahoma"), 11), QColor(174, 215, 255));
    lbVer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    layout->AddWidget(
        lbVer, QRect(465, 24, 61, 14), A::kTopRight | A::kAutoSize | A::kRightJustify);

    // Hover pictures first, so that they lie beneath their buttons.
    struct TButtonPicture
    {
        TVqImage** image;
        const char* name;
        const char* picture;
        QRect rect;
    };
    const TButtonPicture pictures[] = {
        { &Image9, "Image9", "glow_min", QRect(608, 3, 37, 41) },
        { &Image8, "Image8", "glow_max", QRect(644, 3, 36, 40) },
        { &Image7, "Image7", "glow_close", QRect(675, 4, 63, 39) },
        { &Image6, "Image6", "btn_min", QRect(610, 12, 32, 23) },
        { &Image5, "Image5", "btn_max", QRect(645, 12, 32, 23) },
        { &Image4, "Image4", "btn_close", QRect(680, 12, 53, 23) },
    };
    for (const TButtonPicture& p : pictures) {
        auto* image = new TVqImage(Panel1);
        image->setObjectName(QString::fromLatin1(p.name));
        image->SetPicture(QString::fromLatin1(p.picture), p.rect.size());
        layout->AddWidget(image, p.rect, A::kTopRight);
        *p.image = image;
    }
    for (TVqImage* glow : { Image7, Image8, Image9 }) {
        glow->SetMouseTransparent(true);
        glow->hide();
    }
    const struct
    {
        TVqImage* button;
        TVqImage* glow;
        const char* tip;
    } buttons[] = { { Image6, Image9, "Minimize" }, { Image5, Image8, "Maximize" },
        { Image4, Image7, "Close" } };
    for (const auto& b : buttons) {
        b.button->setCursor(Qt::PointingHandCursor);
        b.button->SetPressOffset(true);
        b.button->setToolTip(QString::fromLatin1(b.tip));
        TVqImage* glow = b.glow;
        connect(b.button, &TVqImage::MouseEnter, glow, &QWidget::show);
        connect(b.button, &TVqImage::MouseLeave, glow, &QWidget::hide);
        // A press on any of the three takes the close button's glow away; the other glows
        // stay, framing their pressed button.
        connect(b.button, &TVqImage::MouseDown, Image7, &QWidget::hide);
    }
    connect(Image6, &TVqImage::Click, this,
        [this] { setWindowState(windowState() | Qt::WindowMinimized); });
    connect(Image5, &TVqImage::Click, this, &TForm1::Image5Click);
    connect(Image4, &TVqImage::Click, this, &QWidget::close);

    for (QWidget* handle : std::initializer_list<QWidget*> { Image1, Image2, Image3, Label3 })
        FDrag->Watch(handle);
    Image1->installEventFilter(this); // double-click on the bar: maximise or restore
}

void TForm1::BuildTreeSide()
{
    Panel3 = NewPanel(Splitter1, "Panel3", Qt::black, false);
    Panel3->setMinimumWidth(kTreeSideMinimum);
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(1, 1, 1, 1);
    TreeView1 = new QTreeWidget(Panel3);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setFont(PixelFont(QStringLiteral("Verdana"), 13));
    TreeView1->setIndentation(19);
    TreeView1->setMouseTracking(true);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long items keep their whole text (the function numbers at the end): the column is as
    // wide as its widest item and the tree scrolls sideways.
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The selection stays visible without focus.
    QPalette pal = TreeView1->palette();
    pal.setColor(
        QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
        pal.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(pal);
    layout->addWidget(TreeView1);
}

void TForm1::BuildWorkSide()
{
    Panel4 = NewPanel(Splitter1, "Panel4", QColor(252, 252, 252), true);
    Panel4->setPalette(WithColor(Panel4->palette(), QPalette::WindowText, QColor(160, 176, 200)));
    auto* layout = new TAnchorLayout(Panel4, kPanel4Design);
    layout->setContentsMargins(1, 1, 1, 1);

    PageControl1 = new QTabWidget(Panel4);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFont(PixelFont(QStringLiteral("Verdana"), 11));
    PageControl1->setIconSize(QSize(24, 24));
    layout->AddWidget(PageControl1, QRect(0, 5, 467, 507), A::kAll);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QIcon(QStringLiteral(":/pictures/tab_builder.svg")),
        QStringLiteral("MENU builder"));
    PageControl1->addTab(TabSheet2, QIcon(QStringLiteral(":/pictures/tab_generator.svg")),
        QStringLiteral("AVR C Generator"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    // The simulator's tab shows its picture only: with a caption the tab row would reach
    // under the sample buttons at its right end.
    const int simulatorTab = PageControl1->addTab(
        TabSheet3, QIcon(QStringLiteral(":/pictures/tab_simulator.svg")), QString());
    PageControl1->setTabToolTip(simulatorTab, QStringLiteral("Device simulator"));

    // Over the right end of the tab row.
    QFont small = PixelFont(QStringLiteral("Tahoma"), 10);
    AdvGlowButton6 = NewButton(Panel4, "AdvGlowButton6", QStringLiteral("OLED"));
    AdvGlowButton6->setToolTip(QStringLiteral(" OLED Sample CODE "));
    AdvGlowButton7 = NewButton(Panel4, "AdvGlowButton7", QStringLiteral("LCD"));
    AdvGlowButton7->setToolTip(QStringLiteral(" LCD Sample CODE "));
    AdvGlowButton9 = NewButton(Panel4, "AdvGlowButton9", QStringLiteral("TERMINAL\nVT100"));
    AdvGlowButton9->setToolTip(QStringLiteral("not completed yet"));
    for (QPushButton* b : { AdvGlowButton6, AdvGlowButton7, AdvGlowButton9 }) {
        b->setFont(small);
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    layout->AddWidget(AdvGlowButton6, QRect(426, 3, 38, 16), A::kTopRight);
    layout->AddWidget(AdvGlowButton7, QRect(426, 21, 38, 16), A::kTopRight);
    layout->AddWidget(AdvGlowButton9, QRect(359, 3, 65, 34), A::kTopRight);

    BuildBuilderPage();
    BuildGeneratorPage();
    BuildSimulatorPage();
}

void TForm1::BuildSimulatorPage()
{
    auto* layout = new QVBoxLayout(TabSheet3);
    layout->setContentsMargins(0, 0, 0, 0);
    FSimulatorView = new TSimulatorView(TabSheet3);
    layout->addWidget(FSimulatorView);
}

void TForm1::BuildBuilderPage()
{
    auto* layout = new TAnchorLayout(TabSheet1, kTabSheetDesign);

    AdvGlowButton2 = new QToolButton(TabSheet1);
    AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
    AdvGlowButton2->setText(QStringLiteral("Visual check"));
    AdvGlowButton2->setCursor(Qt::PointingHandCursor);
    PopupMenu1 = new QMenu(AdvGlowButton2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    UseonlyENalphabet1 = PopupMenu1->addAction(QStringLiteral("Use only EN alphabet"));
    UseonlyENalphabet1->setObjectName(QStringLiteral("UseonlyENalphabet1"));
    UseonlyENalphabet1->setCheckable(true);
    UseonlyENalphabet1->setChecked(false);
    AdvGlowButton2->setMenu(PopupMenu1);
    AdvGlowButton2->setPopupMode(QToolButton::MenuButtonPopup);
    AdvGlowButton2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->AddWidget(AdvGlowButton2, QRect(3, 3, 113, 25));

    AdvGlowButton4 = NewIconButton(TabSheet1, "AdvGlowButton4", QStringLiteral("icon_open"),
        QStringLiteral("Open a menu project"));
    // Wider than designed: its drop-down part offers the recent files.
    layout->AddWidget(AdvGlowButton4, QRect(123, 3, 44, 25));
    AdvGlowButton3 = NewIconButton(TabSheet1, "AdvGlowButton3", QStringLiteral("icon_save"),
        QStringLiteral("Save the menu project"));
    layout->AddWidget(AdvGlowButton3, QRect(172, 3, 30, 25));

    AdvGlowButton8 = NewButton(TabSheet1, "AdvGlowButton8", QStringLiteral("Test data1"));
    layout->AddWidget(AdvGlowButton8, QRect(264, 4, 67, 25), A::kTopRight);
    AdvGlowButton1 = NewButton(TabSheet1, "AdvGlowButton1", QStringLiteral("Test data2"));
    layout->AddWidget(AdvGlowButton1, QRect(334, 4, 67, 25), A::kTopRight);
    btnClear = NewButton(TabSheet1, "btnClear", QStringLiteral("clear"));
    layout->AddWidget(btnClear, QRect(413, 3, 37, 25), A::kTopRight);

    Panel5 = NewPanel(TabSheet1, "Panel5", QColor(160, 176, 200), false);
    Panel5->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* panel5Layout = new QVBoxLayout(Panel5);
    panel5Layout->setContentsMargins(1, 1, 1, 1);
    layout->AddWidget(Panel5, QRect(0, 35, 459, 426), A::kAll);

    Memo = new QPlainTextEdit(Panel5);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setPalette(WithColor(Memo->palette(), QPalette::Base, QColor(255, 255, 244)));
    panel5Layout->addWidget(Memo);

    // The findings of the last check: severity, line, message; hidden while there are none.
    lvProblems = new QTreeWidget(Panel5);
    lvProblems->setObjectName(QStringLiteral("lvProblems"));
    lvProblems->setColumnCount(3);
    lvProblems->setHeaderLabels(
        { QStringLiteral("Severity"), QStringLiteral("Line"), QStringLiteral("Message") });
    lvProblems->setRootIsDecorated(false);
    lvProblems->setUniformRowHeights(true);
    lvProblems->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    lvProblems->setColumnWidth(0, 80);
    lvProblems->setColumnWidth(1, 40);
    lvProblems->setMaximumHeight(96);
    lvProblems->hide();
    panel5Layout->addWidget(lvProblems);

    Memo1 = NewHiddenMemo(TabSheet1, "Memo1");
    Memo2 = NewHiddenMemo(TabSheet1, "Memo2");
    Memo1b = NewHiddenMemo(TabSheet1, "Memo1b");
}

void TForm1::BuildGeneratorPage()
{
    auto* pageLayout = new QVBoxLayout(TabSheet2);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, TabSheet2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    Splitter2->setStyleSheet(QStringLiteral("QSplitter::handle { background: rgb(0, 128, 255); }"));
    pageLayout->addWidget(Splitter2);

    // Upper panel: options, display parameters, menu_items.c.
    Panel8 = new QWidget(Splitter2);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* layout = new TAnchorLayout(Panel8, kPanel8Design);

    btnCgen = NewButton(Panel8, "btnCgen", QStringLiteral("Create files"));
    btnCgen->setEnabled(false);
    layout->AddWidget(btnCgen, QRect(5, 5, 89, 29));
    cbxAvrProgmem = NewCheckBox(Panel8, "cbxAvrProgmem", QStringLiteral("AVR PROGMEM"));
    layout->AddWidget(cbxAvrProgmem, QRect(100, 3, 140, 15));
    cbxDocFiles = NewCheckBox(Panel8, "cbxDocFiles", QStringLiteral("Generate DOC Files"));
    cbxDocFiles->setChecked(true);
    layout->AddWidget(cbxDocFiles, QRect(100, 25, 143, 15));
    cbxAutoSave = NewCheckBox(Panel8, "cbxAutoSave", QStringLiteral("Auto save"));
    layout->AddWidget(cbxAutoSave, QRect(246, 3, 85, 15));
    cbxAsteriskDefaults
        = NewCheckBox(Panel8, "cbxAsteriskDefaults", QStringLiteral("Use Asterisk Defaults"));
    cbxAsteriskDefaults->setChecked(true);
    layout->AddWidget(cbxAsteriskDefaults, QRect(246, 25, 156, 15));
    AdvGlowButton5 = NewIconButton(Panel8, "AdvGlowButton5", QStringLiteral("icon_folder"),
        QStringLiteral("Choose the destination folder and write the project there"));
    layout->AddWidget(AdvGlowButton5, QRect(333, 0, 30, 25));
    cbxBoardFiles = NewCheckBox(Panel8, "cbxBoardFiles", QStringLiteral("Board files"));
    cbxBoardFiles->setChecked(true);
    cbxBoardFiles->setToolTip(QStringLiteral(
        "With the project folder, write the display and encoder libraries, main.c and a "
        "Makefile where missing, so that the folder builds with make"));
    layout->AddWidget(cbxBoardFiles, QRect(366, 3, 89, 18));

    GroupBox1 = new QGroupBox(Panel8);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    layout->AddWidget(GroupBox1, QRect(3, 48, 447, 66), A::kTopLeft | A::kRight);
    Panel9 = NewLabel(Panel8, "Panel9", QStringLiteral(" Additional Parameters "),
        PixelFont(QStringLiteral("Verdana"), 11), QColor(128, 128, 128));
    Panel9->setAutoFillBackground(true);
    layout->AddWidget(Panel9, QRect(11, 40, 140, 13));

    auto* group = new TAnchorLayout(GroupBox1, kGroupBox1Design);
    const QFont labelFont = PixelFont(QStringLiteral("Verdana"), 11);
    const QColor labelColor(128, 0, 255);
    const auto addField = [&](const char* labelName, const QString& caption, const QPoint& labelPos,
                              QLineEdit*& edit, const char* editName, const QString& designText,
                              const QRect& editRect, int editAnchors) {
        QLabel* label = NewLabel(GroupBox1, labelName, caption, labelFont,
            QByteArray(labelName) == "lbMMN" ? QColor(0, 128, 64) : labelColor);
        group->AddWidget(label, QRect(labelPos, QSize(0, 14)), A::kTopLeft | A::kAutoSize);
        edit = new QLineEdit(designText, GroupBox1);
        edit->setObjectName(QString::fromLatin1(editName));
        group->AddWidget(edit, editRect, editAnchors);
    };
    addField("lbMLC", QStringLiteral("Menu lines count"), QPoint(9, 13), edMLC, "edMLC",
        QStringLiteral("4"), QRect(110, 11, 26, 20), A::kTopLeft);
    addField("lbFLP", QStringLiteral("First line pos"), QPoint(9, 40), edFLP, "edFLP",
        QStringLiteral("16"), QRect(89, 38, 26, 20), A::kTopLeft);
    addField("lbLH", QStringLiteral("Line height"), QPoint(148, 13), edLH, "edLH",
        QStringLiteral("8"), QRect(217, 11, 26, 20), A::kTopLeft);
    addField("lbMMN", QStringLiteral("Main MENU name:"), QPoint(131, 40), edMMN, "edMMN",
        QStringLiteral("MENU"), QRect(241, 38, 194, 20), A::kTopLeft | A::kRight);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(DisplayPresetNames());
    ComboBox1->setCurrentIndex(0);
    group->AddWidget(ComboBox1, QRect(264, 11, 121, 21));

    // Over menu_items.c: the chip of the size estimate, the estimate with the count of problems
    // (shortened to the room left, the whole estimate is its tooltip), the copy label.
    cbMcu = new QComboBox(Panel8);
    cbMcu->setObjectName(QStringLiteral("cbMcu"));
    cbMcu->addItems(KnownChipNames());
    cbMcu->setToolTip(QStringLiteral("Chip of the size estimate"));
    layout->AddWidget(cbMcu, QRect(5, 116, 114, 22), A::kTopLeft);
    lbSize = new TVqElideLabel(Panel8);
    lbSize->setObjectName(QStringLiteral("lbSize"));
    lbSize->setFont(PixelFont(QStringLiteral("Verdana"), 9));
    lbSize->setPalette(WithColor(lbSize->palette(), QPalette::WindowText, Qt::black));
    layout->AddWidget(lbSize, QRect(124, 121, 208, 12), A::kTopLeft | A::kRight);

    Label1 = new TVqLinkLabel(QStringLiteral("menu_items.c"), Panel8);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->SetHoverCaption(QStringLiteral("copy menu_items.c"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Right-justified: the longer captions grow to the left, never past the panel's edge.
    layout->AddWidget(
        Label1, QRect(365, 121, 89, 14), A::kTopRight | A::kAutoSize | A::kRightJustify);

    memoC = new TCodeViewer(Panel8);
    memoC->setObjectName(QStringLiteral("memoC"));
    layout->AddWidget(memoC, QRect(0, 140, 459, 131), A::kAll);

    // A darker blue than designed: readable on the page (contrast above 4.5:1).
    lbCHfiles = NewLabel(Panel8, "lbCHfiles", QString(), PixelFont(QStringLiteral("Verdana"), 9),
        QColor(25, 95, 200));
    layout->AddWidget(lbCHfiles, QRect(5, 271, 445, 12), A::kLeft | A::kRight | A::kBottom);

    // Lower panel: the switch copy, "Show Properties", menu_items.h.
    Panel7 = new QWidget(Splitter2);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* lower = new TAnchorLayout(Panel7, kPanel7Design);
    Label6 = new TVqLinkLabel(QStringLiteral("copy switch() source"), Panel7);
    Label6->setObjectName(QStringLiteral("Label6"));
    lower->AddWidget(Label6, QRect(5, 2, 0, 14), A::kTopLeft | A::kAutoSize);
    cbxShowProperties = NewCheckBox(Panel7, "cbxShowProperties", QStringLiteral("Show Properties"));
    lower->AddWidget(cbxShowProperties, QRect(164, 1, 130, 16));
    Label2 = new TVqLinkLabel(QStringLiteral("menu_items.h"), Panel7);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->SetHoverCaption(QStringLiteral("copy menu_items.h"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lower->AddWidget(Label2, QRect(364, 2, 90, 14), A::kTopRight | A::kAutoSize | A::kRightJustify);
    memoH = new TCodeViewer(Panel7);
    memoH->setObjectName(QStringLiteral("memoH"));
    lower->AddWidget(memoH, QRect(0, 18, 459, 147), A::kAll);

    Splitter2->addWidget(Panel8);
    Splitter2->addWidget(Panel7);
    // The upper panel takes what the window gains or loses; the lower keeps its height.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    Splitter2->setSizes({ kPanel8Design.height(), kPanel7Design.height() });
    TabSheet2->installEventFilter(this);
}

void TForm1::BuildWriteNotice()
{
    // A bar above the status bar for what a project write must not leave to a tooltip: files
    // kept as the user's, fresh copies beside them, entries skipped, a write that failed.
    FWriteNotice = new QFrame(VqBsNoneResize1);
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
    Panel2 = new QWidget(VqBsNoneResize1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(27);
    auto* layout = new QHBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new TVqStatusBar(Panel2);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    TVqStatusPanel* about = StatusBar1->AddPanel(QStringLiteral("ABOUT"), 300);
    about->SetButton(true);
    TVqStatusPanel* update = StatusBar1->AddPanel(QString(), 0);
    update->setMinimumWidth(50);
    // Panel 2 counts the problems (the size estimate is its tooltip); panel 3 says what the
    // last operation did. Its text, and panel 1's, are shortened to fit (the whole text is the
    // tooltip), so a long folder name never widens the window.
    TVqStatusPanel* problems = StatusBar1->AddPanel(QString(), 0);
    problems->setObjectName(QStringLiteral("StatusProblems"));
    TVqStatusPanel* message = StatusBar1->AddPanel(QString(), 0);
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setIndent(4);
    // The count of problems is short and shown whole; the message panel takes the rest.
    for (TVqStatusPanel* panel : { update, message })
        panel->SetElide(true);
    problems->setMinimumWidth(8);
    static_cast<QHBoxLayout*>(StatusBar1->layout())->setStretch(3, 1);
    layout->addWidget(StatusBar1);
    connect(StatusBar1, &TVqStatusBar::PanelClick, this, &TForm1::StatusBar1PanelClick);
}

QString TForm1::EditorText() const
{
    // toPlainText() already maps no-break spaces and separators; EditorPlainText() is the
    // same rule in the core, which the command line applies to what it reads.
    return EditorPlainText(Memo->toPlainText());
}

void TForm1::SetFrameMargins(int margin)
{
    auto* frame = static_cast<QVBoxLayout*>(VqBsNoneResize1->layout());
    frame->setContentsMargins(margin, margin, margin, margin);
    // The gap between the title bar and the two sides: the title bar's bottom margin plus
    // their top margins, all set to the same value (designed: 0 + 5, then 0 or 3 + 3).
    if (QSpacerItem* gap = frame->itemAt(1)->spacerItem())
        gap->changeSize(0, 2 * margin, QSizePolicy::Minimum, QSizePolicy::Fixed);
    frame->invalidate();
}

void TForm1::BuildFrame()
{
    VqBsNoneResize1 = new TVqBsNoneResize(this);
    VqBsNoneResize1->setObjectName(QStringLiteral("VqBsNoneResize1"));
    VqBsNoneResize1->SetSizeGripColor(QColor(217, 0, 0));
    VqBsNoneResize1->SetSizeGripBorderColor(QColor(0, 0, 255));
    VqBsNoneResize1->SetSizeGripR(true);
    VqBsNoneResize1->SetSizeGripL(true);
    VqBsNoneResize1->SetSizeGripT(true);
    VqBsNoneResize1->SetSizeGrip(true);
    VqBsNoneResize1->SetBottomResizeHeight(0);
    VqBsNoneResize1->SetSidesResizeHeight(0);
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(VqBsNoneResize1);

    auto* frame = new QVBoxLayout(VqBsNoneResize1);
    frame->setSpacing(0);
    frame->setContentsMargins(3, 3, 3, 3);
    BuildTitleBar();
    frame->addWidget(Panel1);
    frame->addSpacing(5); // top margins of the tree side and the work side

    Splitter1 = new QSplitter(Qt::Horizontal, VqBsNoneResize1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(2);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setStyleSheet(QStringLiteral("QSplitter::handle { background: rgb(0, 128, 255); }"));
    BuildTreeSide();
    BuildWorkSide();
    Splitter1->addWidget(Panel3);
    Splitter1->addWidget(Panel4);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({ 273, 469 });
    frame->addWidget(Splitter1, 1);

    BuildWriteNotice();
    frame->addWidget(FWriteNotice);
    BuildStatusBar();
    frame->addWidget(Panel2);

    setStyleSheet(QString::fromLatin1(kButtonStyle));
    VqBsNoneResize1->SetSeeThroughStrip(true);
    SetLayoutLimits();
}

void TForm1::SetLayoutLimits()
{
    // The limits follow from the fonts and the style, so they are taken once both apply.
    ensurePolished();
    // The work side: wide enough for its pages and for the tab row, whose buttons at the
    // right end (from AdvGlowButton9 on) stay clear of the tabs.
    const int tabRow = PageControl1->geometry().x() - Panel4->contentsRect().x()
        + PageControl1->tabBar()->sizeHint().width() + kTabRowGap
        + (kPanel4Design.width() - kTabRowButtonsLeft);
    Panel4->setMinimumWidth(std::max({ kWorkSideMinimum, tabRow,
        Panel4->layout()->minimumSize().width(), PageControl1->minimumSizeHint().width() + 2 }));
    // The generator page's panels: every control whole, menu_items.c a few lines high.
    Panel8->setMinimumHeight(
        std::max(kPanelMinimumHeight, Panel8->layout()->minimumSize().height()));
    Panel7->setMinimumHeight(
        std::max(kPanelMinimumHeight, Panel7->layout()->minimumSize().height()));
}
