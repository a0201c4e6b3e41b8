#pragma once

#include "TSimulatorView.h"
#include "diagnostics/MenuDiagnostics.h"
#include "document/TDocumentResults.h"
#include "generator/MenuSources.h"
#include "settings/AppSettings.h"

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QToolButton;
class TCodeViewer;
class TVqFormSR;
class TVqLinkLabel;

// The "AVR C Generator" page: the options, the display fields and their presets, "Create
// files", the destination folder, the chip of the size estimate, and the viewers of
// menu_items.c and menu_items.h with their copy labels. The page turns its controls into the
// core's option values, keeps its settings in the store, and reports what the user asks for;
// the window runs the document operations.
class TGeneratorPage : public QWidget
{
    Q_OBJECT

public:
    explicit TGeneratorPage(TVqFormSR* store, QWidget* parent = nullptr);

    // The controls' values as the core takes them.
    TGeneratorOptions GeneratorOptions() const;
    TDiagnosticsOptions DiagnosticsOptions() const;
    TProjectOptions ProjectOptions() const;
    // The options the simulated firmware is built with; the window adds the menu.
    TSimSource SimulatorSettings() const;
    // The display fields and the main menu name, without PROGMEM: the menu the simulator loads.
    TGeneratorOptions DisplayFieldOptions() const;
    // DisplayPresetFor the display fields and the preset last chosen.
    int BoardDisplayPreset() const;
    bool AutoSave() const;
    bool ShowProperties() const;

    // The fields as the run used them, and its two files in the viewers.
    void ShowGenerated(const TGeneratorResult& generated);
    void ClearViewers();
    void EnableCreateFiles(bool enabled);
    // The destination folder followed by "*.*", shortened to the width of the menu_items.c
    // viewer.
    void ShowDestination(const QString& folder);
    // The size estimate line over menu_items.c and its tooltip.
    void ShowSize(const QString& text, const QString& toolTip);

    // The option boxes, the display fields, the preset and the stored split from the store;
    // at close, the fields and the split back into it.
    void LoadSettings();
    void SaveSettings();
    // The window is up: the stored split can be applied once the page is laid out.
    void WindowShown();
    // The page became the current one.
    void PageShown();
    // The panels' minimum heights, once fonts and style apply.
    void SetPanelLimits();
    // The lower panel leaves the upper one at least its minimum height.
    void UpdateLowerPanelLimit();

signals:
    void CreateFilesClick();
    void DestinationClick();
    // An option the findings depend on changed (chip, PROGMEM, asterisk defaults, board files).
    void OptionsChange();
    // The display fields were edited or a preset chosen: the simulator shows presetIndex.
    void DisplayChange(int presetIndex);
    // "Use Asterisk Defaults" was clicked: the firmware is built with it.
    void AsteriskDefaultsClick();
    void SwitchCopyClick();

protected:
    bool event(QEvent* event) override;

private:
    void BuildUpperPanel();
    void BuildParameters();
    void BuildLowerPanel();
    void SaveCheckBox(QCheckBox* box);
    void DisplayPresetChange();
    void ApplyStoredSplit();
    QSplitter* FSplitter = nullptr;
    // Upper panel: options, display fields, menu_items.c.
    QWidget* FUpperPanel = nullptr;
    QPushButton* FCreateFilesButton = nullptr;
    QCheckBox* FProgmemBox = nullptr;
    QCheckBox* FDocFilesBox = nullptr;
    QCheckBox* FAutoSaveBox = nullptr;
    QCheckBox* FAsteriskDefaultsBox = nullptr;
    QCheckBox* FBoardFilesBox = nullptr;
    QToolButton* FDestinationButton = nullptr;
    QLabel* FParametersCaption = nullptr;
    QGroupBox* FParametersGroup = nullptr;
    QLineEdit* FMenuLinesEdit = nullptr;
    QLineEdit* FFirstLineEdit = nullptr;
    QLineEdit* FLineHeightEdit = nullptr;
    QLineEdit* FMainMenuNameEdit = nullptr;
    QComboBox* FDisplayPresetBox = nullptr;
    QComboBox* FChipBox = nullptr; // the chip of the size estimate
    QLabel* FSizeLabel = nullptr; // size estimate and count of problems
    TVqLinkLabel* FCopySourceLabel = nullptr;
    TCodeViewer* FSourceViewer = nullptr;
    QLabel* FDestinationLabel = nullptr;
    // Lower panel: the switch copy, "Show Properties", menu_items.h.
    QWidget* FLowerPanel = nullptr;
    TVqLinkLabel* FCopySwitchLabel = nullptr;
    QCheckBox* FShowPropertiesBox = nullptr;
    TVqLinkLabel* FCopyHeaderLabel = nullptr;
    TCodeViewer* FHeaderViewer = nullptr;

    TVqFormSR* FStore = nullptr;
    // The controls whose values the store keeps, each with its setting.
    std::vector<std::pair<QCheckBox*, const TBoolSetting*>> FStoredBoxes;
    std::vector<std::pair<QLineEdit*, const TTextSetting*>> FStoredFields;
    int FStoredUpperHeight = 200;
    int FChosenPreset = 0; // the preset last chosen, kept across runs
    bool FSplitPending = true;
    // The page has been laid out at its real size in this run.
    bool FLaidOut = false;
    bool FWindowShown = false;
};
