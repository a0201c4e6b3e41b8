/*
 * Builds the simulator page and drives a TSimulator from it. LoadMenu keeps the source and Reload
 * loads it for the chosen display, Restart runs the loaded program again, and Send passes keys
 * while it runs. Every outcome goes through ShowResult, which shows the simulator's frame and a
 * status line. StartWalk begins a walk at each load or restart, Send adds each accepted key with
 * the frame after it, and the save buttons write that walk out. A recording is written only when
 * FWalkFromLoad says the walk began at a load.
 */
#include "TSimulatorView.h"

#include "TSimPanel.h"
#include "TVqImage.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The order matches the combo box's indices. Display and SetDisplay index this array with 0..3, so
// a new display means changing those bounds too.
const TSimDisplay kDisplays[]
    = { TSimDisplay::Oled128x64, TSimDisplay::Lcd2x16, TSimDisplay::Lcd4x16, TSimDisplay::Lcd4x20 };

QString DisplayCaption(TSimDisplay display)
{
    switch (display) {
    case TSimDisplay::Oled128x64:
        return QStringLiteral("OLED 128x64");
    case TSimDisplay::Lcd2x16:
        return QStringLiteral("LCD 2x16");
    case TSimDisplay::Lcd4x16:
        return QStringLiteral("LCD 4x16");
    case TSimDisplay::Lcd4x20:
        return QStringLiteral("LCD 4x20");
    }
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return QString();
}

// The options of `zelmora-cli simulate` that load the menu as the page did, one argument each.
QStringList WalkOptions(const TSimSource& source, TSimDisplay display)
{
    // Each field is appended to its option name as it stands, with no quoting, and each option is
    // one argument. The no-asterisk flag is added only when the defaults are off.
    QStringList options { QStringLiteral("--display=") + DisplayName(display) };
    const TGeneratorOptions& menu = source.options;
    options << QStringLiteral("--lines=") + menu.menuLinesCount
            << QStringLiteral("--first-line=") + menu.firstLinePos
            << QStringLiteral("--line-height=") + menu.lineHeight
            << QStringLiteral("--main-name=") + menu.mainMenuName;
    if (!source.asteriskDefaults)
        options << QStringLiteral("--no-asterisk");
    return options;
}

} // namespace

TSimulatorView::TSimulatorView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SimulatorView"));

    FDisplayBox = new QComboBox(this);
    FDisplayBox->setObjectName(QStringLiteral("cbxSimDisplay"));
    for (TSimDisplay display : kDisplays)
        FDisplayBox->addItem(DisplayCaption(display));
    FRestart = new QPushButton(QStringLiteral("Restart"), this);
    FRestart->setObjectName(QStringLiteral("btnSimRestart"));
    FRestart->setToolTip(QStringLiteral("Reset the board: the program starts again, the EEPROM "
                                        "keeps its values"));
    FTimeout = new QPushButton(QStringLiteral("Timeout"), this);
    FTimeout->setObjectName(QStringLiteral("btnSimTimeout"));
    FTimeout->setToolTip(
        QStringLiteral("30 s pass without a key: an open editor cancels, the menu hides"));
    FSavePicture = new QPushButton(QStringLiteral("Save picture"), this);
    FSavePicture->setObjectName(QStringLiteral("btnSimSavePicture"));
    FRecordWalk = new QPushButton(QStringLiteral("Record walk\u2026"), this);
    FRecordWalk->setObjectName(QStringLiteral("btnSimRecordWalk"));
    FRecordWalk->setToolTip(QStringLiteral("Keep the frames since the menu was loaded in a "
                                           "folder, for zelmora-cli simulate FILE --expect "
                                           "FOLDER"));
    FSaveGif = new QPushButton(QStringLiteral("Save as GIF\u2026"), this);
    FSaveGif->setObjectName(QStringLiteral("btnSimSaveGif"));
    FSaveGif->setToolTip(QStringLiteral("The frames since the menu was loaded or the board "
                                        "restarted as an animated picture"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Display:"), this));
    bar->addWidget(FDisplayBox);
    bar->addStretch(1);
    bar->addWidget(FRestart);
    bar->addWidget(FTimeout);
    bar->addWidget(FSavePicture);
    // The walk's buttons in a row of their own, so that the page is no wider than before.
    auto* walkBar = new QHBoxLayout;
    walkBar->addStretch(1);
    walkBar->addWidget(FRecordWalk);
    walkBar->addWidget(FSaveGif);

    FPanel = new TSimPanel(this);
    FPanel->setObjectName(QStringLiteral("SimPanel"));

    auto* knob = new TVqImage(this);
    knob->setObjectName(QStringLiteral("SimKnob"));
    knob->SetPicture(QStringLiteral("knob"), QSize(48, 48));
    knob->setFixedSize(48, 48);
    auto* hint = new QLabel(
        QStringLiteral("Turn: mouse wheel or Up/Down.  Press: Enter, Space or "
                       "a click on the display.  Back (a long press on the board): Esc or "
                       "Backspace."),
        this);
    hint->setObjectName(QStringLiteral("lbSimHint"));
    hint->setWordWrap(true);
    auto* knobRow = new QHBoxLayout;
    knobRow->addWidget(knob);
    knobRow->addWidget(hint, 1);

    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("lbSimStatus"));
    FStatus->setWordWrap(true);
    FStatus->setText(QStringLiteral("Press \"Visual check\" to load the menu."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addLayout(walkBar);
    layout->addWidget(FPanel, 1);
    layout->addLayout(knobRow);
    layout->addWidget(FStatus);

    // After a choice in the bar the keys go to the simulated display again, not to the
    // control just used (Down would change the display, Enter would do nothing).
    connect(FPanel, &TSimPanel::KeyInput, this, &TSimulatorView::Send);
    connect(FRestart, &QPushButton::clicked, this, [this] {
        Restart();
        FPanel->setFocus(Qt::OtherFocusReason);
    });
    connect(FTimeout, &QPushButton::clicked, this, [this] {
        Send(TSimKey::Timeout);
        FPanel->setFocus(Qt::OtherFocusReason);
    });
    // activated fires only on a choice by the user, so the focus moves back only then. A
    // programmatic index change does not take the focus.
    connect(FDisplayBox, &QComboBox::activated, this,
        [this] { FPanel->setFocus(Qt::OtherFocusReason); });
    connect(FSavePicture, &QPushButton::clicked, this, &TSimulatorView::SavePictureClick);
    connect(FRecordWalk, &QPushButton::clicked, this, &TSimulatorView::RecordWalkClick);
    connect(FSaveGif, &QPushButton::clicked, this, &TSimulatorView::SaveGifClick);
    // currentIndexChanged fires for programmatic changes too; SetDisplay blocks it for that
    // reason. With a source, the menu is loaded again for the new display, which starts a new
    // walk. Without one, the blank panel only changes its display.
    connect(FDisplayBox, &QComboBox::currentIndexChanged, this, [this] {
        if (FHasSource)
            Reload();
        else
            ShowBlankDisplay();
    });
}

void TSimulatorView::ShowBlankDisplay()
{
    // A frame for the chosen display with 1024 zero bytes, both flags false and the last field
    // empty.
    FPanel->SetFrame({ Display(), QByteArray(1024, '\0'), false, false, {} });
}

TSimDisplay TSimulatorView::Display() const
{
    // The clamp turns an index of -1 (no current item) into the first display.
    return kDisplays[std::clamp(FDisplayBox->currentIndex(), 0, 3)];
}

void TSimulatorView::SetDisplay(TSimDisplay display)
{
    // The caller loads the menu next: no reload for the choice alone.
    {
        const QSignalBlocker blocker(FDisplayBox);
        // A display that is not in the array leaves the current index unchanged.
        for (int i = 0; i < 4; ++i) {
            if (kDisplays[i] == display)
                FDisplayBox->setCurrentIndex(i);
        }
    }
    // Before any menu the blank panel already shows the display that will be used.
    if (!FHasSource)
        ShowBlankDisplay();
}

void TSimulatorView::FollowPreset(int presetIndex)
{
    TSimDisplay display;
    // A preset with no display of its own returns false and leaves the choice as it is.
    if (DisplayForPreset(presetIndex, &display))
        SetDisplay(display);
}

void TSimulatorView::LoadMenu(const TSimSource& source)
{
    // The copy is kept so that a display change and Restart can load the same menu again.
    FSource = source;
    FHasSource = true;
    Reload();
}

void TSimulatorView::Reload()
{
    // These start from the document's result, so a refused menu shows its own reason without any
    // load being tried.
    QString error = FSource.loaded.error;
    bool ok = FSource.loaded.ok;
    if (ok)
        ok = FSimulator.Load(FSource.loaded.menu, { Display(), FSource.asteriskDefaults }, &error);
    else
        FSimulator.Unload(); // a refused menu leaves no earlier one for Restart to run
    // Runs in both cases, so the panel shows whatever frame the simulator has after a failed load
    // or an unload.
    ShowResult(ok, error);
    // After a failed load the simulator is not running, so the walk stays empty.
    StartWalk();
}

void TSimulatorView::Restart()
{
    // After a refused menu nothing is loaded. Restart then goes through Reload, which shows the
    // refusal again, and returns before the walk is marked as not from a load.
    if (FHasSource && !FSimulator.IsLoaded()) {
        Reload();
        return;
    }
    QString error;
    ShowResult(FSimulator.Restart(&error), error);
    StartWalk();
    // The EEPROM kept its values: the command line, which starts with an erased one, could
    // not play this walk again.
    FWalkFromLoad = false;
}

void TSimulatorView::Send(TSimKey key)
{
    // Keys sent while nothing runs are neither applied nor recorded.
    if (!FSimulator.IsRunning())
        return;
    QString error;
    const bool ok = FSimulator.Send(key, &error);
    ShowResult(ok, error);
    // Keys are recorded only when StartWalk found the simulator running. A walk that is not empty
    // therefore always holds one frame more than keys. A refused key shows its error and is left
    // out.
    if (ok && !FWalk.frames.isEmpty()) {
        FWalk.keys << key;
        FWalk.frames << FSimulator.Frame();
    }
}

void TSimulatorView::StartWalk()
{
    // The reset leaves no frames, and RecordWalk and SaveWalkAsGif read that as no walk. The
    // display is kept even then.
    FWalk = TSimWalk();
    FWalk.display = Display();
    if (!FSimulator.IsRunning())
        return;
    FWalk.options = WalkOptions(FSource, Display());
    FWalk.frames << FSimulator.Frame();
    // Restart calls this and then sets the flag back to false, so that order must stay.
    FWalkFromLoad = true;
}

void TSimulatorView::ShowResult(bool ok, const QString& error)
{
    // The frame is shown whether or not the step succeeded.
    FPanel->SetFrame(FSimulator.Frame());
    if (!ok) {
        FStatus->setStyleSheet(QStringLiteral("color: #b00020;"));
        FStatus->setText(error);
        return;
    }
    FStatus->setStyleSheet(QString());
    // For example, 12 nodes on the 2x16 LCD with defaults read "12 items on LCD 2x16; EEPROM with
    // defaults (*)."
    FStatus->setText(QStringLiteral("%1 items on %2; EEPROM %3.")
                         .arg(FSimulator.Menu().nodes.size())
                         .arg(DisplayCaption(Display()))
                         .arg(FSource.asteriskDefaults ? QStringLiteral("with defaults (*)")
                                                       : QStringLiteral("without defaults")));
}

QString TSimulatorView::StatusText() const
{
    return FStatus->text();
}

bool TSimulatorView::SavePicture(const QString& path, QString* error) const
{
    // The picture is saved at the panel's current zoom, so it has the size shown on screen. The
    // format is PNG whatever the file's extension.
    if (!FrameImage(FPanel->Frame(), FPanel->Zoom()).save(path, "PNG")) {
        *error = QStringLiteral("Cannot write the picture \"%1\".")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool TSimulatorView::RecordWalk(const QString& folder, QString* error) const
{
    // The empty check comes first, so a page with no menu gets the simpler message.
    if (FWalk.frames.isEmpty()) {
        *error = QStringLiteral("No walk to keep: load a menu first.");
        return false;
    }
    if (!FWalkFromLoad) {
        *error = QStringLiteral("This walk began with a restart, which keeps the EEPROM's "
                                "values; a recording is played again from an erased EEPROM. "
                                "Load the menu again (Visual check) and walk from there.");
        return false;
    }
    // The walk goes out with its options, so the command line loads the menu as the page did.
    return WriteRecording(folder, FWalk, error);
}

bool TSimulatorView::SaveWalkAsGif(const QString& path, QString* error) const
{
    if (FWalk.frames.isEmpty()) {
        *error = QStringLiteral("No walk to keep: load a menu first.");
        return false;
    }
    // A GIF is allowed for a walk that began with a restart too, since it is not played again.
    return SaveWalkGif(path, FWalk, error);
}

void TSimulatorView::RecordWalkClick()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, QStringLiteral("Record walk into folder"));
    // An empty path means the dialog was cancelled.
    if (folder.isEmpty())
        return;
    QString error;
    if (!RecordWalk(folder, &error)) {
        QMessageBox::critical(this, QStringLiteral("Record walk"), error);
        return;
    }
    // The key count is the number of frames minus one.
    ShowSaved(QStringLiteral("Walk of %1 keys recorded in %2.")
                  .arg(FWalk.keys.size())
                  .arg(QDir::toNativeSeparators(folder)));
}

void TSimulatorView::SaveGifClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as GIF"),
        QStringLiteral("walk.gif"), QStringLiteral("GIF picture (*.gif)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveWalkAsGif(path, &error)) {
        QMessageBox::critical(this, QStringLiteral("Save as GIF"), error);
        return;
    }
    ShowSaved(QStringLiteral("Walk of %1 keys saved to %2.")
                  .arg(FWalk.keys.size())
                  .arg(QDir::toNativeSeparators(path)));
}

void TSimulatorView::ShowSaved(const QString& text)
{
    FStatus->setStyleSheet(QString());
    FStatus->setText(text);
    // The focus goes back to the panel so that the keys drive the display again after the dialog.
    FPanel->setFocus(Qt::OtherFocusReason);
}

void TSimulatorView::SavePictureClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save picture"),
        QStringLiteral("display.png"), QStringLiteral("PNG picture (*.png)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SavePicture(path, &error)) {
        QMessageBox::critical(this, QStringLiteral("Save picture"), error);
        return;
    }
    FStatus->setStyleSheet(QString());
    FStatus->setText(QStringLiteral("Picture saved to %1.").arg(QDir::toNativeSeparators(path)));
}
