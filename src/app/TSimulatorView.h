#pragma once

#include "document/TDocumentResults.h"
#include "generator/MenuSources.h"
#include "simulator/SimScreens.h"
#include "simulator/TSimulator.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TSimPanel;

// What the simulator loads: the checked menu as the document made it ready (or why it could
// not), and whether the EEPROM starts with the "*" defaults.
struct TSimSource
{
    TSimulatorLoadResult loaded;
    bool asteriskDefaults = true;
    // The display fields and the main menu name the menu was loaded with: a recorded walk
    // names them, so that the command line plays it the same way.
    TGeneratorOptions options;
};

// The simulator page: the simulated display with the knob and its hint, the display choice,
// "Restart", "Save picture", and the walk since the menu was loaded or the board restarted
// kept as a recording ("Record walk...") or an animated GIF ("Save as GIF..."). The window hands it
// the menu after each "Visual check" and whenever a setting that the firmware is built with
// changes.
class TSimulatorView : public QWidget
{
    Q_OBJECT

public:
    explicit TSimulatorView(QWidget* parent = nullptr);

    // Loads the menu onto a new simulated chip (erased EEPROM) and starts it.
    void LoadMenu(const TSimSource& source);
    // Picks the display that a generator page preset stands for; "Custom" keeps the choice.
    void FollowPreset(int presetIndex);
    void SetDisplay(TSimDisplay display);
    TSimDisplay Display() const;

    // The board's reset button: main() starts again, the EEPROM keeps its values.
    void Restart();
    void Send(TSimKey key);
    bool SavePicture(const QString& path, QString* error) const;
    // The frames since the menu was loaded or the board restarted, and the keys between them.
    const TSimWalk& Walk() const { return FWalk; }
    // The walk as a recording that `zelmora-cli simulate FILE --expect DIR` checks (only a walk
    // that starts at a load: the command line starts with an erased EEPROM), or as a GIF.
    bool RecordWalk(const QString& folder, QString* error) const;
    bool SaveWalkAsGif(const QString& path, QString* error) const;

    const TSimulator& Simulator() const { return FSimulator; }
    TSimPanel* Panel() const { return FPanel; }
    QString StatusText() const;

private:
    void Reload();
    // The chosen display, switched off, while no menu is loaded.
    void ShowBlankDisplay();
    void ShowResult(bool ok, const QString& error);
    void SavePictureClick();
    void RecordWalkClick();
    void SaveGifClick();
    // A new walk from the frame shown now.
    void StartWalk();
    void ShowSaved(const QString& text);

    TSimulator FSimulator;
    TSimSource FSource;
    bool FHasSource = false;
    TSimPanel* FPanel = nullptr;
    QComboBox* FDisplayBox = nullptr;
    QPushButton* FRestart = nullptr;
    QPushButton* FTimeout = nullptr;
    QPushButton* FSavePicture = nullptr;
    QPushButton* FRecordWalk = nullptr;
    QPushButton* FSaveGif = nullptr;
    TSimWalk FWalk;
    bool FWalkFromLoad = false; // the walk starts at a load, with an erased EEPROM
    QLabel* FStatus = nullptr;
};
