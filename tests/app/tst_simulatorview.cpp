// The simulator page of the real main window, offscreen, driven through real key, wheel and
// mouse events.
#include "AppTestSupport.h"
#include "SimTestSupport.h"
#include "TSimPanel.h"
#include "TSimulatorView.h"
#include "project/SampleMenus.h"
#include "simulator/SimKeys.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Sends one wheel event straight to the widget with sendEvent, so it is handled at once and needs
// no active window. Only the vertical angle delta is set (the pixel delta stays empty): 120 is one
// standard notch, 60 half of one, and a positive angle is the wheel turned away from the user.
void Wheel(QWidget* widget, int angle)
{
    // The local centre and its global mapping must agree, or the panel could read the event as
    // landing somewhere else.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The arguments are the positions, the pixel delta, the angle delta, the buttons, the
    // modifiers, the scroll phase and whether the direction is inverted (false here).
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Drives the simulator page of the main window through its real controls and input events. Each
// test starts fresh windows over a fresh temporary store folder in init and drops both in cleanup,
// so no test sees another's files, presets or EEPROM.
class TestSimulatorView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageLoadsAfterVisualCheck();
    void keysWheelAndClickDriveTheMenu_data();
    void keysWheelAndClickDriveTheMenu();
    void presetPicksTheDisplay();
    void restartKeepsEeprom();
    void asteriskOptionReloads();
    void savePictureWritesThePanel();
    void walkIsCheckedByTheCommandLine_data();
    void walkIsCheckedByTheCommandLine();
    void menuTheBoardCannotRunIsRefused();
    void keysGoToThePanelAfterAChoice_data();
    void keysGoToThePanelAfterAChoice();

private:
    // Test data2 with the preset, Visual check, the simulator page with the focus on the panel.
    TSimPanel* OpenSecondSample(int presetIndex);

    // Owned by the fixture: created in init and deleted in cleanup.
    QTemporaryDir* FStore = nullptr;
    TZelmoraWindows FWindows;
    TForm1* FForm = nullptr;
    TSimulatorView* FView = nullptr;
};

void TestSimulatorView::init()
{
    FStore = new QTemporaryDir;
    QVERIFY(FStore->isValid());
    UseStoreFolder(FStore->path());
    FWindows = StartWindows();
    FForm = FWindows.Form1.get();
    // Points into FWindows and stops being valid once cleanup resets FWindows.
    FView = Control<TSimulatorView>(FForm, "SimulatorView");
    QVERIFY(FView);
    // Keep the properties viewer from popping up over the window.
    Control<QCheckBox>(FForm, "cbxShowProperties")->setChecked(false);
}

void TestSimulatorView::cleanup()
{
    // The windows are released first, then the pointers into them are cleared, and only then is
    // the store folder unset and deleted.
    FWindows = {};
    FForm = nullptr;
    FView = nullptr;
    UseStoreFolder(QString());
    delete FStore;
    FStore = nullptr;
}

// The preset is picked on the second page before "Visual check" runs on the first, so the check
// loads the simulator with that preset's display and fields.
TSimPanel* TestSimulatorView::OpenSecondSample(int presetIndex)
{
    auto* pages = Control<QTabWidget>(FForm, "PageControl1");
    ClickMiddle(Control<QPushButton>(FForm, "AdvGlowButton1"));
    pages->setCurrentIndex(1);
    auto* presets = Control<QComboBox>(FForm, "ComboBox1");
    presets->setCurrentIndex(presetIndex);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it to make the window take the preset.
    emit presets->activated(presetIndex);
    pages->setCurrentIndex(0);
    ClickMiddle(Control<QToolButton>(FForm, "AdvGlowButton2"));
    // The simulator tab is found by its widget rather than by a fixed index.
    pages->setCurrentIndex(pages->indexOf(Control<QWidget>(FForm, "TabSheet3")));
    TSimPanel* panel = Control<TSimPanel>(FForm, "SimPanel");
    // Focus on the panel is where a user's keys would go; keysGoToThePanelAfterAChoice checks that
    // the bar's controls hand focus back here.
    panel->setFocus();
    return panel;
}

void TestSimulatorView::pageLoadsAfterVisualCheck()
{
    auto* pages = Control<QTabWidget>(FForm, "PageControl1");
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("MENU builder"));
    QCOMPARE(pages->tabText(1), QStringLiteral("AVR C Generator"));
    // Before any "Visual check" the simulator holds no menu.
    QVERIFY(!FView->Simulator().IsLoaded());

    // Preset 1 is the 2x16 LCD, as the status text check below confirms.
    TSimPanel* panel = OpenSecondSample(1);
    QVERIFY(FView->Simulator().IsRunning());
    // The expected text is the frame's two 16-character rows joined by '|'.
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("VQ MENU Test... |EEMEM Fact. RST "));
    QVERIFY(FView->StatusText().contains(QStringLiteral("LCD 2x16")));
}

void TestSimulatorView::keysWheelAndClickDriveTheMenu_data()
{
    // A further code, h+ or h-, sends a half notch (60).
    QTest::addColumn<QString>("inputs"); // k<key> for a key, w+ / w- for a wheel notch, c click
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("script"); // the same inputs as the board's key script
    // The script letters pair with the inputs as the rows show: Enter, Space and a click give p;
    // Down and a wheel turn towards the user give d; Up and a turn away give u; Escape and
    // Backspace give b.
    QTest::newRow("enter opens") << QStringLiteral("kEnter")
                                 << QStringLiteral("MENU            |>SCK OUT        ")
                                 << QStringLiteral("p");
    QTest::newRow("space opens") << QStringLiteral("kSpace")
                                 << QStringLiteral("MENU            |>SCK OUT        ")
                                 << QStringLiteral("p");
    QTest::newRow("click opens") << QStringLiteral("c")
                                 << QStringLiteral("MENU            |>SCK OUT        ")
                                 << QStringLiteral("p");
    QTest::newRow("down twice") << QStringLiteral("kEnter kDown kDown")
                                << QStringLiteral("MENU            |>MODBUS         ")
                                << QStringLiteral("p d d");
    QTest::newRow("wheel towards the user")
        << QStringLiteral("kEnter w- w-") << QStringLiteral("MENU            |>MODBUS         ")
        << QStringLiteral("p d d");
    QTest::newRow("wheel away moves up")
        << QStringLiteral("kEnter w- w- w+") << QStringLiteral("MENU            |>RTC            ")
        << QStringLiteral("p d d u");
    // Two 60-degree deltas add up to one notch, so the script holds a single d. The page has to
    // carry the remainder between events rather than drop each half notch.
    QTest::newRow("half notches add up")
        << QStringLiteral("kEnter h- h-") << QStringLiteral("MENU            |>RTC            ")
        << QStringLiteral("p d");
    QTest::newRow("escape goes back")
        << QStringLiteral("kEnter kDown kDown kEnter kEscape")
        << QStringLiteral("MENU            |>MODBUS         ") << QStringLiteral("p d d p b");
    QTest::newRow("backspace goes back")
        << QStringLiteral("kEnter kEnter kBackspace")
        << QStringLiteral("MENU            |>SCK OUT        ") << QStringLiteral("p p b");
    // Once the third Enter has opened the value editor, Up still sends u.
    QTest::newRow("editor by keys")
        << QStringLiteral("kEnter kEnter kEnter kUp kUp")
        << QStringLiteral("SCK OUT         |>PIN NR <> [254]") << QStringLiteral("p p p u u");
}

void TestSimulatorView::keysWheelAndClickDriveTheMenu()
{
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    TSimPanel* panel = OpenSecondSample(1);
    const QHash<QString, Qt::Key> keys = { { QStringLiteral("Enter"), Qt::Key_Return },
        { QStringLiteral("Space"), Qt::Key_Space }, { QStringLiteral("Down"), Qt::Key_Down },
        { QStringLiteral("Up"), Qt::Key_Up }, { QStringLiteral("Escape"), Qt::Key_Escape },
        { QStringLiteral("Backspace"), Qt::Key_Backspace } };
    // Any input that is neither k nor c is taken as a wheel code: the first character picks 120
    // (w) or 60, the second picks the sign. A key name missing from the table would give Qt::Key
    // 0.
    for (const QString& input : inputs.split(u' ')) {
        if (input.startsWith(u'k'))
            QTest::keyClick(panel, keys.value(input.mid(1)));
        else if (input == QLatin1String("c"))
            QTest::mouseClick(panel, Qt::LeftButton);
        else
            Wheel(panel, (input.at(1) == u'+' ? 1 : -1) * (input.at(0) == u'w' ? 120 : 60));
    }
    // The text comparison comes first because its failure message can be read; the full frame
    // comparison below also covers pixels that Rows does not show.
    QCOMPARE(Rows(panel->Frame()), rows);
    // The whole picture against a simulator of the test's own, loaded with the same menu and
    // display and sent the keys the page should have made of the inputs.
    QFETCH(QString, script);
    QList<TSimKey> sent;
    QString error;
    QVERIFY2(ParseKeyScript(script, &sent, &error), qPrintable(error));
    // The display setup passes true for the asterisk defaults, which matches the checkbox being
    // checked at start (asteriskOptionReloads checks this).
    TSimulator board;
    QVERIFY2(
        board.Load(SimMenuFor(SecondSampleMenuText(), 1), { TSimDisplay::Lcd2x16, true }, &error),
        qPrintable(error));
    for (TSimKey key : sent)
        QVERIFY2(board.Send(key, &error), qPrintable(error));
    // If the page had turned an input into a different key, or a different number of keys, this
    // frame would differ from the panel's.
    QCOMPARE(panel->Frame(), board.Frame());
}

void TestSimulatorView::presetPicksTheDisplay()
{
    // Preset 2 is the 4x16 LCD; after Enter, all four rows of the menu are shown.
    TSimPanel* panel = OpenSecondSample(2);
    QCOMPARE(FView->Display(), TSimDisplay::Lcd4x16);
    QTest::keyClick(panel, Qt::Key_Return);
    QCOMPARE(Rows(panel->Frame()),
        QStringLiteral("MENU            |>SCK OUT        | RTC            | MODBUS         "));

    // "LCD 4x20" has the fields of the 4x16: the choice alone makes the wider panel.
    auto* presets = Control<QComboBox>(FForm, "ComboBox1");
    // Entries are looked up by their text, so the test does not depend on where they sit in the
    // preset list.
    presets->setCurrentIndex(presets->findText(QStringLiteral("LCD 4x20")));
    emit presets->activated(presets->currentIndex());
    QCOMPARE(FView->Display(), TSimDisplay::Lcd4x20);

    // "OLED 128x64" switches to the OLED, which the menu now fills from pixel row 16.
    presets->setCurrentIndex(presets->findText(QStringLiteral("OLED 128x64")));
    emit presets->activated(presets->currentIndex());
    QCOMPARE(FView->Display(), TSimDisplay::Oled128x64);
    QTest::keyClick(panel, Qt::Key_Return);
    // The preset's fields (first menu line 2, lines 8 pixels high) put the first menu line on
    // pixel rows 16 to 23 and the second on 24 to 31; the arrow before the chosen line lights
    // column 3 of its line's second pixel row.
    const int lineHeight = 8;
    // 2 * 8 = 16, so the arrow of the first line is at (3, 17) and the arrow of the second line at
    // (3, 25). Down moves the lit pixel from the first point to the second.
    const int firstLineTop = 2 * lineHeight;
    QVERIFY(panel->Frame().Pixel(3, firstLineTop + 1)); // the arrow on the first menu line
    QVERIFY(!panel->Frame().Pixel(3, firstLineTop + lineHeight + 1));
    QTest::keyClick(panel, Qt::Key_Down);
    QVERIFY(panel->Frame().Pixel(3, firstLineTop + lineHeight + 1));

    // The display box itself: LCD 4x20, the menu starts again on it.
    auto* box = Control<QComboBox>(FForm, "cbxSimDisplay");
    // No activated is emitted here: setting the index of the display box is enough to switch the
    // display.
    box->setCurrentIndex(box->findText(QStringLiteral("LCD 4x20")));
    QCOMPARE(FView->Display(), TSimDisplay::Lcd4x20);
    QCOMPARE(panel->Frame().rows.size(), 4); // 4 rows of 20 characters, as the name says
    QCOMPARE(panel->Frame().rows.at(0).size(), 20);
}

void TestSimulatorView::restartKeepsEeprom()
{
    TSimPanel* panel = OpenSecondSample(1);
    // PIN NR to 1, SAVE: the value and the EEPROM line survive "Restart".
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Down,
             Qt::Key_Return, Qt::Key_Down, Qt::Key_Return })
        QTest::keyClick(panel, key);
    ClickMiddle(Control<QPushButton>(FForm, "btnSimRestart"));
    // "Prop. OK" in place of "Fact. RST" shows the saved EEPROM was found after the restart, and
    // "*(1)" below shows the saved value.
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("VQ MENU Test... |EEMEM Prop. OK  "));
    QTest::keyClick(panel, Qt::Key_Return);
    QTest::keyClick(panel, Qt::Key_Return);
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("SCK OUT         |>PIN NR     *(1)"));
    // "Timeout" hides the menu.
    ClickMiddle(Control<QPushButton>(FForm, "btnSimTimeout"));
    // On the 2x16 display the hidden menu leaves two rows of 16 spaces.
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("                |                "));

    // A new "Visual check" loads a new chip: erased EEPROM.
    Control<QTabWidget>(FForm, "PageControl1")->setCurrentIndex(0);
    ClickMiddle(Control<QToolButton>(FForm, "AdvGlowButton2"));
    // The startup screen reads "Fact. RST" again, as it did on the first load.
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("VQ MENU Test... |EEMEM Fact. RST "));
}

void TestSimulatorView::asteriskOptionReloads()
{
    TSimPanel* panel = OpenSecondSample(1);
    Control<QTabWidget>(FForm, "PageControl1")->setCurrentIndex(1);
    auto* asterisk = Control<QCheckBox>(FForm, "cbxAsteriskDefaults");
    QVERIFY(asterisk->isChecked());
    // The simulator keeps running after the option changes, reloaded with asteriskDefaults off.
    ClickMiddle(asterisk);
    QVERIFY(!asterisk->isChecked());
    QVERIFY(FView->Simulator().IsRunning());
    QVERIFY(!FView->Simulator().Setup().asteriskDefaults);
    QTest::keyClick(panel, Qt::Key_Return);
    QTest::keyClick(panel, Qt::Key_Return);
    QCOMPARE(Rows(panel->Frame()), QStringLiteral("SCK OUT         |>PIN NR      (0)"));
}

void TestSimulatorView::savePictureWritesThePanel()
{
    // Preset 4 is the 128x64 OLED, the same one the walk data row names.
    TSimPanel* panel = OpenSecondSample(4); // OLED 128x64
    QTest::keyClick(panel, Qt::Key_Return);
    const QString path = FStore->filePath(QStringLiteral("display.png"));
    QString error;
    QVERIFY2(FView->SavePicture(path, &error), qPrintable(error));
    const QImage saved(path);
    // Both images are converted to RGB32 so only pixel colours are compared, not the format the
    // PNG happened to be stored in. The saved picture is at the panel's zoom.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
        FrameImage(panel->Frame(), panel->Zoom()).convertToFormat(QImage::Format_RGB32));
    // A path inside a folder that does not exist has to fail, with an error that names the file.
    QVERIFY(!FView->SavePicture(FStore->filePath(QStringLiteral("no/such/dir/x.png")), &error));
    QVERIFY(error.contains(QStringLiteral("x.png")));
}

void TestSimulatorView::walkIsCheckedByTheCommandLine_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("asteriskDefaults");
    QTest::newRow("LCD 2x16") << 1 << true;
    QTest::newRow("OLED 128x64, no defaults") << 4 << false;
}

void TestSimulatorView::walkIsCheckedByTheCommandLine()
{
    QFETCH(int, preset);
    QFETCH(bool, asteriskDefaults);
    // Set before the sample is opened, so the Visual check inside OpenSecondSample loads with this
    // option.
    Control<QCheckBox>(FForm, "cbxAsteriskDefaults")->setChecked(asteriskDefaults);
    TSimPanel* panel = OpenSecondSample(preset);
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_Return);
    QTest::keyClick(panel, Qt::Key_Escape);
    // Three keys give four frames: the frame before any key plus one after each key.
    QCOMPARE(FView->Walk().keys.size(), 3);
    QCOMPARE(FView->Walk().frames.size(), 4);
    QVERIFY(FView->Walk().frames.last() == panel->Frame());

    const QString recording = FStore->filePath(QStringLiteral("walk"));
    QString error;
    // The recording is what the command line checks with --expect; the GIF has one image per
    // frame, 4 here.
    QVERIFY2(FView->RecordWalk(recording, &error), qPrintable(error));
    const QString gif = FStore->filePath(QStringLiteral("walk.gif"));
    QVERIFY2(FView->SaveWalkAsGif(gif, &error), qPrintable(error));
    QImageReader reader(gif);
    QCOMPARE(reader.imageCount(), 4);

    const QString menu = FStore->filePath(QStringLiteral("menu.txt"));
    // Writes the given menu text to menu.txt and runs the command-line program's simulate command
    // against the recording, returning its exit code and output.
    const auto expect = [&](const QString& text) {
        QFile file(menu);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        file.close();
        return RunProgram(QStringLiteral(ZELMORA_CLI),
            { QStringLiteral("simulate"), menu, QStringLiteral("--expect"), recording });
    };
    const TCliRun same = expect(SecondSampleMenuText());
    QVERIFY2(same.exitCode == 0, qPrintable(same.out + same.err));
    // Another title fails at the frame that shows it.
    QString renamed = SecondSampleMenuText();
    renamed.replace(QStringLiteral("SCK OUT"), QStringLiteral("SCK IN"));
    // Renaming SCK OUT changes a frame the walk shows, so the replay stops with exit code 1 and
    // reports the frame where it differs.
    const TCliRun changed = expect(renamed);
    QCOMPARE(changed.exitCode, 1);
    QVERIFY2(changed.err.contains(QStringLiteral("Frame ")), qPrintable(changed.err));

    // A restart keeps the EEPROM: its walk makes a GIF but no recording.
    Control<QPushButton>(FForm, "btnSimRestart")->click();
    // The restart resets the walk to the current frame alone: no keys and one frame.
    QCOMPARE(FView->Walk().keys.size(), 0);
    QCOMPARE(FView->Walk().frames.size(), 1);
    // Recording is refused after a restart, and the error mentions the restart; the single frame
    // can still be saved as a GIF.
    QVERIFY(!FView->RecordWalk(FStore->filePath(QStringLiteral("again")), &error));
    QVERIFY(error.contains(QStringLiteral("restart")));
    QVERIFY2(FView->SaveWalkAsGif(gif, &error), qPrintable(error));
}

// The 141 typed items and the BACK the check adds make the 142 items named in the status text.
void TestSimulatorView::menuTheBoardCannotRunIsRefused()
{
    // One submenu of 141 items: from item 129 on, the engine's int8_t cursor reads outside
    // its level list. The page refuses the menu instead of running it, and "Restart" runs
    // neither it nor the menu loaded before.
    OpenSecondSample(1);
    QVERIFY(FView->Simulator().IsRunning());
    Control<QTabWidget>(FForm, "PageControl1")->setCurrentIndex(0);
    QString text = QStringLiteral("SUB\n");
    for (int i = 0; i < 141; ++i)
        text += QStringLiteral("-ITEM %1\n").arg(i);
    Control<QPlainTextEdit>(FForm, "Memo")->setPlainText(text);
    ClickMiddle(Control<QToolButton>(FForm, "AdvGlowButton2"));
    auto* pages = Control<QTabWidget>(FForm, "PageControl1");
    pages->setCurrentIndex(pages->indexOf(Control<QWidget>(FForm, "TabSheet3")));
    TSimPanel* panel = Control<TSimPanel>(FForm, "SimPanel");
    panel->setFocus();

    // The refused menu is not run, and the sample that was running before is stopped too.
    QVERIFY(!FView->Simulator().IsRunning());
    QVERIFY2(FView->StatusText().startsWith(
                 QStringLiteral("The board cannot run this menu: the submenu \"SUB\" shows 142 "
                                "items")),
        qPrintable(FView->StatusText()));
    QVERIFY(Control<QLabel>(FForm, "lbSimStatus")->isVisible());
    QTest::keyClick(panel, Qt::Key_Return);
    // 128 Downs from the first item would reach item 129, the position the comment above names;
    // keys sent to a refused menu must not start it.
    for (int i = 0; i < 128; ++i)
        QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_Return);
    QVERIFY(!FView->Simulator().IsRunning());
    QVERIFY(FView->StatusText().startsWith(QStringLiteral("The board cannot run this menu")));
    ClickMiddle(Control<QPushButton>(FForm, "btnSimRestart"));
    // "Restart" brings back neither the refused menu nor the earlier sample.
    QVERIFY(!FView->Simulator().IsRunning());
    QVERIFY2(FView->StatusText().startsWith(QStringLiteral("The board cannot run this menu")),
        qPrintable(FView->StatusText()));
}

void TestSimulatorView::keysGoToThePanelAfterAChoice_data()
{
    QTest::addColumn<QString>("choice"); // the control of the bar the mouse uses
    QTest::addColumn<QString>("rows"); // after Enter and Down from the keyboard
    // LCD 4x16 has four rows, so its expected text has four parts and the last two are blank.
    QTest::newRow("display from the list")
        << QStringLiteral("cbxSimDisplay")
        << QStringLiteral("MENU            |>RTC            |                |                ");
    QTest::newRow("restart") << QStringLiteral("btnSimRestart")
                             << QStringLiteral("MENU            |>RTC            ");
    QTest::newRow("timeout") << QStringLiteral("btnSimTimeout")
                             << QStringLiteral("MENU            |>RTC            ");
}

void TestSimulatorView::keysGoToThePanelAfterAChoice()
{
    QFETCH(QString, choice);
    QFETCH(QString, rows);
    TSimPanel* panel = OpenSecondSample(1);
    auto* control = FForm->findChild<QWidget*>(choice);
    QVERIFY(control);
    // The combo box is opened and chosen from with real mouse clicks, so focus moves the way it
    // would for a user.
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        // Open the list with a click and click "LCD 4x16" in it.
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The list takes no release as a choice within a double click's time of opening.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Row 2 of the list is "LCD 4x16", which the Display check below confirms.
        const QRect item = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(FView->Display(), TSimDisplay::Lcd4x16);
    } else {
        ClickMiddle(control);
    }

    // The keys are sent to whichever widget has focus, not to the panel directly, so they reach
    // the menu only if the choice handed focus back to the panel.
    QCOMPARE(FForm->focusWidget(), panel);
    QTest::keyClick(FForm->focusWidget(), Qt::Key_Return);
    QTest::keyClick(FForm->focusWidget(), Qt::Key_Down);
    QCOMPARE(Rows(panel->Frame()), rows);
    // Shows that the Down key did not land in the display box and change its choice.
    QVERIFY(FView->Display() != TSimDisplay::Lcd4x20);
}

QTEST_MAIN(TestSimulatorView)
#include "tst_simulatorview.moc"
