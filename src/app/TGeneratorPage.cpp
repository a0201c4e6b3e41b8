/*
 * Builds the generator page: a vertical splitter whose upper panel holds the option boxes, the
 * display fields, the chip box, the size line, the menu_items.c viewer and the destination line,
 * and whose lower panel holds the menu_items.h viewer. Each option box and display field that has
 * a setting is listed in FStoredBoxes or FStoredFields: LoadSettings fills the controls from those
 * lists, a click saves a box at once, and SaveSettings saves the fields and the split. The getters
 * turn the controls' current state into the option structs that checking, generating, writing and
 * the simulator use. A stored split is applied only after WindowShown, from a queued
 * ApplyStoredSplit started by a Show or Resize event or by PageShown; until then FSplitPending
 * holds it and FLaidOut stays false.
 */
#include "TGeneratorPage.h"

#include "FormControls.h"
#include "TAnchorLayout.h"
#include "TCodeViewer.h"
#include "TVqElideLabel.h"
#include "TVqLinkLabel.h"
#include "VqAppTools.h"
#include "diagnostics/TChip.h"
#include "project/DestinationFolder.h"
#include "project/DisplayPresets.h"
#include "settings/TVqFormSR.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using A = TAnchorLayout;

// Designed sizes of the containers the controls are placed in.
const QSize kUpperPanelDesign(459, 291);
const QSize kLowerPanelDesign(459, 165);
// The designed size of the parameters group, the same as its rectangle in the upper panel (447 x
// 66 at 3, 48).
const QSize kParametersDesign(447, 66);
// The two panels are never lower than this.
const int kPanelMinimumHeight = 100;
// The caption each copy label shows for a moment through Confirm after it is clicked.
const QString kCopiedText = QStringLiteral("copied");

// The label over a code viewer: it names the viewer's file and copies the file when clicked.
TVqLinkLabel* NewFileLabel(QWidget* parent, const char* name, const QString& fileName)
{
    auto* label = new TVqLinkLabel(fileName, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetHoverCaption(QStringLiteral("copy ") + fileName);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

TCodeViewer* NewViewer(QWidget* parent, const char* name)
{
    auto* viewer = new TCodeViewer(parent);
    viewer->setObjectName(QString::fromLatin1(name));
    return viewer;
}

} // namespace

// Both panels are built before any connection is made, because the connections use their controls;
// the loop over FStoredBoxes must also follow BuildLowerPanel, which adds the Show Properties box
// to that list.
TGeneratorPage::TGeneratorPage(TVqFormSR* store, QWidget* parent)
    : QWidget(parent)
    , FStore(store)
{
    setObjectName(QStringLiteral("TabSheet2"));
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("Splitter2"));
    FSplitter->setHandleWidth(3);
    // Neither panel can be dragged down to nothing; their minimum heights come later from
    // SetPanelLimits.
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: rgb(0, 128, 255); }"));
    pageLayout->addWidget(FSplitter);

    BuildUpperPanel();
    BuildLowerPanel();
    FSplitter->addWidget(FUpperPanel);
    FSplitter->addWidget(FLowerPanel);
    // The upper panel takes what the window gains or loses; the lower keeps its height.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    // Starts at the designed heights, 291 over 165; the stretch factors decide only how later size
    // changes are shared between the panels.
    FSplitter->setSizes({ kUpperPanelDesign.height(), kLowerPanelDesign.height() });

    connect(FCreateFilesButton, &QPushButton::clicked, this, &TGeneratorPage::CreateFilesClick);
    connect(FDestinationButton, &QToolButton::clicked, this, &TGeneratorPage::DestinationClick);
    // activated fires only when the user picks an item, even the current one, so
    // setCurrentIndex(0) in BuildParameters and any later programmatic change apply no preset.
    connect(FDisplayPresetBox, &QComboBox::activated, this, &TGeneratorPage::DisplayPresetChange);
    connect(FCopySourceLabel, &TVqLinkLabel::Click, this,
        [this] { QGuiApplication::clipboard()->setText(FSourceViewer->toPlainText()); });
    connect(FCopyHeaderLabel, &TVqLinkLabel::Click, this,
        [this] { QGuiApplication::clipboard()->setText(FHeaderViewer->toPlainText()); });
    connect(FCopySwitchLabel, &TVqLinkLabel::Click, this, &TGeneratorPage::SwitchCopyClick);
    // Each copy label confirms the copy in place for a moment.
    for (TVqLinkLabel* label : { FCopySourceLabel, FCopyHeaderLabel, FCopySwitchLabel })
        connect(label, &TVqLinkLabel::Click, label, [label] { label->Confirm(kCopiedText); });
    // A double-click selects the whole generated text in that viewer.
    connect(FSourceViewer, &TCodeViewer::DoubleClick, FSourceViewer, &QPlainTextEdit::selectAll);
    connect(FHeaderViewer, &TCodeViewer::DoubleClick, FHeaderViewer, &QPlainTextEdit::selectAll);
    // The findings follow the options they depend on.
    connect(FChipBox, &QComboBox::currentIndexChanged, this, &TGeneratorPage::OptionsChange);
    for (QCheckBox* box : { FProgmemBox, FAsteriskDefaultsBox, FBoardFilesBox })
        connect(box, &QCheckBox::toggled, this, &TGeneratorPage::OptionsChange);
    // The simulator also shows the display the fields stand for, with the fields the
    // firmware would be built with.
    for (QLineEdit* edit : { FMenuLinesEdit, FFirstLineEdit, FLineHeightEdit, FMainMenuNameEdit })
        connect(edit, &QLineEdit::editingFinished, this,
            [this] { emit DisplayChange(BoardDisplayPreset()); });
    // The option boxes save at each click (clicked() never fires for setChecked()).
    for (const auto& [box, setting] : FStoredBoxes)
        connect(box, &QCheckBox::clicked, this, [this, box = box] { SaveCheckBox(box); });
    // Connected after the saving connection above, so Qt calls SaveCheckBox before
    // AsteriskDefaultsClick on the same click.
    connect(
        FAsteriskDefaultsBox, &QCheckBox::clicked, this, &TGeneratorPage::AsteriskDefaultsClick);
    // Both panels are repainted while the handle moves.
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] {
        FLowerPanel->update();
        FUpperPanel->update();
    });
}

void TGeneratorPage::BuildUpperPanel()
{
    FUpperPanel = new QWidget(FSplitter);
    FUpperPanel->setObjectName(QStringLiteral("Panel8"));

    FCreateFilesButton = NewButton(FUpperPanel, "btnCgen", QStringLiteral("Create files"));
    // Stays disabled until EnableCreateFiles(true) is called.
    FCreateFilesButton->setEnabled(false);
    // The option boxes: the state before the settings are read, and the setting that keeps
    // the state (none: "Auto save" starts unchecked in every run).
    const struct
    {
        QCheckBox** box;
        const char* name;
        const char* caption;
        bool checked;
        const TBoolSetting* setting;
    } boxes[] = {
        { &FProgmemBox, "cbxAvrProgmem", "AVR PROGMEM", false, &AppSettings::avr_progmem },
        { &FDocFilesBox, "cbxDocFiles", "Generate DOC Files", true,
            &AppSettings::generate_doc_files },
        { &FAutoSaveBox, "cbxAutoSave", "Auto save", false, nullptr },
        { &FAsteriskDefaultsBox, "cbxAsteriskDefaults", "Use Asterisk Defaults", true,
            &AppSettings::use_asterisk_defaults },
    };
    // Each box first gets its design state; only boxes with a setting enter FStoredBoxes, so "Auto
    // save" is never read or saved and starts from false.
    for (const auto& b : boxes) {
        *b.box = NewCheckBox(FUpperPanel, b.name, QString::fromLatin1(b.caption));
        (*b.box)->setChecked(b.checked);
        if (b.setting)
            FStoredBoxes.emplace_back(*b.box, b.setting);
    }
    FDestinationButton = NewIconButton(FUpperPanel, "AdvGlowButton5", QStringLiteral("icon_folder"),
        QStringLiteral("Choose the destination folder and write the project there"));
    FBoardFilesBox = NewCheckBox(FUpperPanel, "cbxBoardFiles", QStringLiteral("Board files"));
    FBoardFilesBox->setChecked(true);
    FBoardFilesBox->setToolTip(QStringLiteral(
        "With the project folder, write the display and encoder libraries, main.c and a "
        "Makefile where missing, so that the folder builds with make"));
    // Joins the stored boxes like the table's entries, so LoadSettings and SaveCheckBox handle it
    // too.
    FStoredBoxes.emplace_back(FBoardFilesBox, &AppSettings::board_files);

    FParametersGroup = new QGroupBox(FUpperPanel);
    FParametersGroup->setObjectName(QStringLiteral("GroupBox1"));
    // The caption belongs to the panel, not the group: its rectangle (y 40 to 53) crosses the
    // group's top edge at 48, and its filled background paints over the frame line there.
    FParametersCaption = NewLabel(FUpperPanel, "Panel9", QStringLiteral(" Additional Parameters "),
        PixelFont(QStringLiteral("Verdana"), 11), QColor(128, 128, 128));
    FParametersCaption->setAutoFillBackground(true);
    // Needs FParametersGroup made just above: the fields and the preset box are its children.
    BuildParameters();

    // Over menu_items.c: the chip of the size estimate, the estimate with the count of problems
    // (shortened to the room left, the whole estimate is its tooltip), the copy label.
    FChipBox = new QComboBox(FUpperPanel);
    FChipBox->setObjectName(QStringLiteral("cbMcu"));
    // The chip names come from KnownChipNames; DiagnosticsOptions looks the chosen name up again
    // with FindChip.
    FChipBox->addItems(KnownChipNames());
    FChipBox->setToolTip(QStringLiteral("Chip of the size estimate"));
    FSizeLabel = new TVqElideLabel(FUpperPanel);
    FSizeLabel->setObjectName(QStringLiteral("lbSize"));
    FSizeLabel->setFont(PixelFont(QStringLiteral("Verdana"), 9));
    FSizeLabel->setPalette(WithColor(FSizeLabel->palette(), QPalette::WindowText, Qt::black));

    FCopySourceLabel = NewFileLabel(FUpperPanel, "Label1", QStringLiteral("menu_items.c"));
    FSourceViewer = NewViewer(FUpperPanel, "memoC");

    // A darker blue than designed: readable on the page (contrast above 4.5:1).
    FDestinationLabel = NewLabel(FUpperPanel, "lbCHfiles", QString(),
        PixelFont(QStringLiteral("Verdana"), 9), QColor(25, 95, 200));

    // The copy label is right-justified: its longer captions grow to the left, never past
    // the panel's edge.
    Place(new TAnchorLayout(FUpperPanel, kUpperPanelDesign),
        {
            { FCreateFilesButton, QRect(5, 5, 89, 29) },
            { FProgmemBox, QRect(100, 3, 140, 15) },
            { FDocFilesBox, QRect(100, 25, 143, 15) },
            { FAutoSaveBox, QRect(246, 3, 85, 15) },
            { FAsteriskDefaultsBox, QRect(246, 25, 156, 15) },
            { FDestinationButton, QRect(333, 0, 30, 25) },
            { FBoardFilesBox, QRect(366, 3, 89, 18) },
            { FParametersGroup, QRect(3, 48, 447, 66), A::kTopLeft | A::kRight },
            { FParametersCaption, QRect(11, 40, 140, 13) },
            { FChipBox, QRect(5, 116, 114, 22) },
            { FSizeLabel, QRect(124, 121, 208, 12), A::kTopLeft | A::kRight },
            { FCopySourceLabel, QRect(365, 121, 89, 14),
                A::kTopRight | A::kAutoSize | A::kRightJustify },
            { FSourceViewer, QRect(0, 140, 459, 131), A::kAll },
            { FDestinationLabel, QRect(5, 271, 445, 12), A::kLeft | A::kRight | A::kBottom },
        });
}

// The rectangles below are in the group's designed coordinates (kParametersDesign), not the
// panel's.
void TGeneratorPage::BuildParameters()
{
    // The display fields, each with its label: the text before the settings are read, the
    // setting that keeps it, where label and field are designed.
    const QColor fieldColor(128, 0, 255);
    const QColor nameColor(0, 128, 64);
    const struct
    {
        QLineEdit** edit;
        const char* name;
        const char* labelName;
        const char* caption;
        const char* designText;
        const TTextSetting* setting;
        QPoint labelAt;
        QRect editRect;
        int editAnchors;
    } fields[] = {
        { &FMenuLinesEdit, "edMLC", "lbMLC", "Menu lines count", "4", &AppSettings::edMLC,
            QPoint(9, 13), QRect(110, 11, 26, 20), A::kTopLeft },
        { &FFirstLineEdit, "edFLP", "lbFLP", "First line pos", "16", &AppSettings::edFLP,
            QPoint(9, 40), QRect(89, 38, 26, 20), A::kTopLeft },
        { &FLineHeightEdit, "edLH", "lbLH", "Line height", "8", &AppSettings::edLH, QPoint(148, 13),
            QRect(217, 11, 26, 20), A::kTopLeft },
        { &FMainMenuNameEdit, "edMMN", "lbMMN", "Main MENU name:", "MENU", &AppSettings::edMMN,
            QPoint(131, 40), QRect(241, 38, 194, 20), A::kTopLeft | A::kRight },
    };
    auto* layout = new TAnchorLayout(FParametersGroup, kParametersDesign);
    const QFont labelFont = PixelFont(QStringLiteral("Verdana"), 11);
    for (const auto& f : fields) {
        QLabel* label = NewLabel(FParametersGroup, f.labelName, QString::fromLatin1(f.caption),
            labelFont, f.edit == &FMainMenuNameEdit ? nameColor : fieldColor);
        // The label is placed with width 0 and kAutoSize; only its top-left corner and height of
        // 14 come from the table.
        layout->AddWidget(label, QRect(f.labelAt, QSize(0, 14)), A::kTopLeft | A::kAutoSize);
        *f.edit = new QLineEdit(QString::fromLatin1(f.designText), FParametersGroup);
        (*f.edit)->setObjectName(QString::fromLatin1(f.name));
        layout->AddWidget(*f.edit, f.editRect, f.editAnchors);
        // The fields enter FStoredFields in table order, which LoadSettings and SaveSettings both
        // walk.
        FStoredFields.emplace_back(*f.edit, f.setting);
    }
    FDisplayPresetBox = new QComboBox(FParametersGroup);
    FDisplayPresetBox->setObjectName(QStringLiteral("ComboBox1"));
    FDisplayPresetBox->addItems(DisplayPresetNames());
    // The first preset is shown at start; DisplayPresetChange is not run by this call.
    FDisplayPresetBox->setCurrentIndex(0);
    layout->AddWidget(FDisplayPresetBox, QRect(264, 11, 121, 21));
}

void TGeneratorPage::BuildLowerPanel()
{
    FLowerPanel = new QWidget(FSplitter);
    FLowerPanel->setObjectName(QStringLiteral("Panel7"));
    // Clicking copies through SwitchCopyClick and then shows the confirmation set up in the
    // constructor.
    FCopySwitchLabel = new TVqLinkLabel(QStringLiteral("copy switch() source"), FLowerPanel);
    FCopySwitchLabel->setObjectName(QStringLiteral("Label6"));
    FShowPropertiesBox
        = NewCheckBox(FLowerPanel, "cbxShowProperties", QStringLiteral("Show Properties"));
    // Stored like the upper panel's boxes, so its state is saved on each click.
    FStoredBoxes.emplace_back(FShowPropertiesBox, &AppSettings::show_properties);
    FCopyHeaderLabel = NewFileLabel(FLowerPanel, "Label2", QStringLiteral("menu_items.h"));
    FHeaderViewer = NewViewer(FLowerPanel, "memoH");
    Place(new TAnchorLayout(FLowerPanel, kLowerPanelDesign),
        {
            { FCopySwitchLabel, QRect(5, 2, 0, 14), A::kTopLeft | A::kAutoSize },
            { FShowPropertiesBox, QRect(164, 1, 130, 16) },
            { FCopyHeaderLabel, QRect(364, 2, 90, 14),
                A::kTopRight | A::kAutoSize | A::kRightJustify },
            { FHeaderViewer, QRect(0, 18, 459, 147), A::kAll },
        });
}

// The four field texts are taken as typed, with no check; GeneratorOptions and SimulatorSettings
// both start from this.
TGeneratorOptions TGeneratorPage::DisplayFieldOptions() const
{
    TGeneratorOptions options;
    options.menuLinesCount = FMenuLinesEdit->text();
    options.firstLinePos = FFirstLineEdit->text();
    options.lineHeight = FLineHeightEdit->text();
    options.mainMenuName = FMainMenuNameEdit->text();
    return options;
}

TGeneratorOptions TGeneratorPage::GeneratorOptions() const
{
    TGeneratorOptions options = DisplayFieldOptions();
    // The text is "PROGMEM" when the box is ticked and empty otherwise.
    options.progmemText = FProgmemBox->isChecked() ? QStringLiteral("PROGMEM") : QString();
    return options;
}

TDiagnosticsOptions TGeneratorPage::DiagnosticsOptions() const
{
    TDiagnosticsOptions options;
    options.generator = GeneratorOptions();
    options.useAsteriskDefaults = FAsteriskDefaultsBox->isChecked();
    options.boardFiles = FBoardFilesBox->isChecked();
    // The column count is that of the preset BoardDisplayPreset finds for the current fields and
    // FChosenPreset.
    options.displayColumns = DisplayPresets().at(BoardDisplayPreset()).columns;
    FindChip(FChipBox->currentText(), &options.chip);
    return options;
}

// Gathers only what writing the project needs: the boxes for docs, asterisk defaults and board
// files, the line height text and the board's display preset.
TProjectOptions TGeneratorPage::ProjectOptions() const
{
    TProjectOptions options;
    options.generateDocFiles = FDocFilesBox->isChecked();
    options.useAsteriskDefaults = FAsteriskDefaultsBox->isChecked();
    options.boardFiles = FBoardFilesBox->isChecked();
    options.lineHeight = FLineHeightEdit->text();
    options.displayPreset = BoardDisplayPreset();
    return options;
}

TSimSource TGeneratorPage::SimulatorSettings() const
{
    TSimSource source;
    source.options = DisplayFieldOptions();
    source.asteriskDefaults = FAsteriskDefaultsBox->isChecked();
    return source;
}

// Finds the preset that the three numeric fields stand for, with FChosenPreset (the last preset
// picked, or the one read from the settings) as the other input.
int TGeneratorPage::BoardDisplayPreset() const
{
    return DisplayPresetFor(
        { FMenuLinesEdit->text(), FFirstLineEdit->text(), FLineHeightEdit->text() }, FChosenPreset);
}

bool TGeneratorPage::AutoSave() const
{
    return FAutoSaveBox->isChecked();
}

bool TGeneratorPage::ShowProperties() const
{
    return FShowPropertiesBox->isChecked();
}

// The generator's own field values replace what was typed, so the fields show what the generated
// code was made with.
void TGeneratorPage::ShowGenerated(const TGeneratorResult& generated)
{
    FMenuLinesEdit->setText(generated.menuLinesCount);
    FFirstLineEdit->setText(generated.firstLinePos);
    FLineHeightEdit->setText(generated.lineHeight);
    FMainMenuNameEdit->setText(generated.mainMenuName);
    FHeaderViewer->setPlainText(GeneratedViewerText(generated.header));
    FSourceViewer->setPlainText(GeneratedViewerText(generated.source));
}

void TGeneratorPage::ClearViewers()
{
    FSourceViewer->clear();
    FHeaderViewer->clear();
}

void TGeneratorPage::EnableCreateFiles(bool enabled)
{
    FCreateFilesButton->setEnabled(enabled);
    // Greyed out, the button says what it waits for.
    FCreateFilesButton->setToolTip(enabled
            ? QStringLiteral("Generate the menu sources from the tree")
            : QStringLiteral("Run Visual check first"));
}

// The folder is fitted to the source viewer's current width, measured with the destination label's
// own font.
void TGeneratorPage::ShowDestination(const QString& folder)
{
    const QFontMetrics metrics(FDestinationLabel->font());
    FDestinationLabel->setText(DestinationLabelText(folder, FSourceViewer->width(),
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
}

void TGeneratorPage::ShowSize(const QString& text, const QString& toolTip)
{
    FSizeLabel->setText(text);
    FSizeLabel->setToolTip(toolTip);
}

void TGeneratorPage::LoadSettings()
{
    for (const auto& [box, setting] : FStoredBoxes)
        SetCheckedSilently(box, FStore->ReadRegINI(*setting));
    // Read whether or not a value is stored; FSplitPending below decides whether it is used.
    FStoredUpperHeight = FStore->ReadRegINI(AppSettings::pnl8);
    // The split comes back only when one was stored: a first run keeps the designed split
    // (the default of 200 would leave menu_items.c a few lines high).
    const qint32 noValue = -1;
    // Reading with a default of -1 shows whether a split was stored: any stored height differs
    // from -1.
    FSplitPending
        = FStore->ReadRegINI(QString::fromLatin1(AppSettings::pnl8.Name), noValue) != noValue;
    for (const auto& [edit, setting] : FStoredFields)
        edit->setText(FStore->ReadRegINI(*setting));
    // A negative index from DisplayPresetIndex becomes 0, so a missing or unknown preset name
    // falls back to the first preset.
    FChosenPreset = std::max(0, DisplayPresetIndex(FStore->ReadRegINI(AppSettings::board_display)));
}

void TGeneratorPage::SaveSettings()
{
    // The upper panel has a real height only once the page has been laid out in this run;
    // until then the split that stands is the stored one (or, on a first run, the designed
    // one, which needs no value).
    if (FLaidOut)
        FStore->SaveRegINI(AppSettings::pnl8, qint32(FUpperPanel->height()));
    else if (FSplitPending)
        FStore->SaveRegINI(AppSettings::pnl8, qint32(FStoredUpperHeight));
    // Only the fields are saved here; the check boxes were saved at each click.
    for (const auto& [edit, setting] : FStoredFields)
        FStore->SaveRegINI(*setting, edit->text());
}

void TGeneratorPage::SaveCheckBox(QCheckBox* box)
{
    // Saves the setting listed for that box; a box not in the list saves nothing.
    for (const auto& [stored, setting] : FStoredBoxes) {
        if (stored == box)
            FStore->SaveRegINI(*setting, box->isChecked());
    }
}

void TGeneratorPage::DisplayPresetChange()
{
    TDisplayFields fields { FMenuLinesEdit->text(), FFirstLineEdit->text(),
        FLineHeightEdit->text() };
    // When the preset is refused, the fields, FChosenPreset and the stored preset stay as they
    // were and no DisplayChange is sent.
    if (!ApplyDisplayPreset(FDisplayPresetBox->currentIndex(), fields))
        return;
    FMenuLinesEdit->setText(fields.menuLinesCount);
    FFirstLineEdit->setText(fields.firstLinePos);
    FLineHeightEdit->setText(fields.lineHeight);
    FChosenPreset = FDisplayPresetBox->currentIndex();
    // The preset is stored by its name, which LoadSettings turns back into an index with
    // DisplayPresetIndex.
    FStore->SaveRegINI(AppSettings::board_display, FDisplayPresetBox->currentText());
    emit DisplayChange(FChosenPreset);
}

void TGeneratorPage::WindowShown()
{
    // Until this is set, no stored split is applied: the page's size before the window is shown
    // does not count.
    FWindowShown = true;
}

void TGeneratorPage::PageShown()
{
    // Queued so that ApplyStoredSplit runs after the page has its shown size; ApplyStoredSplit
    // ignores calls once the split has been applied.
    if (FSplitPending && FWindowShown)
        QTimer::singleShot(0, this, &TGeneratorPage::ApplyStoredSplit);
}

// Called by the form's SetLayoutLimits after polishing, so the layouts' minimums use the final
// fonts and style; a panel whose controls need 80 pixels still gets 100.
void TGeneratorPage::SetPanelLimits()
{
    // Every control whole, menu_items.c a few lines high.
    for (QWidget* panel : { FUpperPanel, FLowerPanel })
        panel->setMinimumHeight(
            std::max(kPanelMinimumHeight, panel->layout()->minimumSize().height()));
}

void TGeneratorPage::UpdateLowerPanelLimit()
{
    // Keeps the upper panel at least its minimum; with a page of 500, a handle of 3 and an upper
    // minimum of 150 the lower panel may reach 347, and on a smaller page its own minimum wins.
    const int maxHeight = std::max(FLowerPanel->minimumHeight(),
        height() - FSplitter->handleWidth() - FUpperPanel->minimumHeight());
    FLowerPanel->setMaximumHeight(maxHeight);
}

bool TGeneratorPage::event(QEvent* event)
{
    // FLowerPanel is checked so that events arriving before BuildLowerPanel has made the panel are
    // passed on untouched.
    if (FLowerPanel && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        UpdateLowerPanelLimit();
        // The page gets its real size only when first shown: the split comes back then.
        if (FSplitPending && FWindowShown)
            QTimer::singleShot(0, this, &TGeneratorPage::ApplyStoredSplit);
        else if (!FSplitPending && isVisible())
            FLaidOut = true;
    }
    // Every event, handled above or not, still goes to QWidget.
    return QWidget::event(event);
}

void TGeneratorPage::ApplyStoredSplit()
{
    // Several calls can be queued (Show, Resize, PageShown); only the first one that finds the
    // page visible and sized applies the split.
    if (!FSplitPending || height() <= 0 || !isVisible())
        return;
    FSplitPending = false;
    // The space the two panels share, without the handle; a splitter of 456 with a handle of 3
    // gives 453.
    const int total = FSplitter->height() - FSplitter->handleWidth();
    // With 453 in all, a stored 600, an upper minimum of 150 and a lower minimum of 100, the upper
    // panel gets 353 and the lower 100; the std::max keeps the upper bound from falling below the
    // lower one on a short page.
    const int upper = std::clamp(FStoredUpperHeight, FUpperPanel->minimumHeight(),
        std::max(FUpperPanel->minimumHeight(), total - FLowerPanel->minimumHeight()));
    FSplitter->setSizes({ upper, total - upper });
    // From now on SaveSettings stores the upper panel's real height instead of the stored value.
    FLaidOut = true;
}
