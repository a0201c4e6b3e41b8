// Takes the README's screenshot: the real main window after "Test data2", "Visual check" and
// "Create files", grabbed from the X screen it is shown on (run it under Xvfb, see
// scripts/screenshot.sh). Usage: zelmora_screenshot <output.png> [builder|splash|simulator]
// With "builder" the picture shows the "MENU builder" page after "Test data1" and
// "Visual check" instead, with "splash" the start-up splash, with "simulator" the simulator
// page after "Test data2", the preset "OLED 128x64", "Visual check" and a few keys.
#include "AppTestSupport.h"
#include "TfrmAboutReg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    TZelmoraApplication app(argc, argv);
    const bool builderPage = argc == 3 && QByteArray(argv[2]) == "builder";
    const bool splash = argc == 3 && QByteArray(argv[2]) == "splash";
    const bool simulator = argc == 3 && QByteArray(argv[2]) == "simulator";
    if (argc != 2 && !builderPage && !splash && !simulator) {
        std::fprintf(stderr, "Usage: zelmora_screenshot <output.png> [builder|splash|simulator]\n");
        return 2;
    }
    // A first run on a fresh store: the window at its designed size, centred.
    QTemporaryDir store;
    UseStoreFolder(store.path());
    TZelmoraWindows windows = StartWindows(!splash);
    if (splash) {
        QWidget* about = windows.frmAboutReg.get();
        QTest::qWait(600);
        const QRect area = about->frameGeometry().adjusted(-12, -12, 12, 12);
        return QGuiApplication::primaryScreen()
                   ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                   .save(QString::fromLocal8Bit(argv[1]))
            ? 0
            : 1;
    }
    TForm1* form = windows.Form1.get();
    if (!form->SplashDone() || !QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "The main window did not come up.\n");
        return 1;
    }
    // The properties viewer would cover the main window: keep it closed for the picture.
    Control<QCheckBox>(form, "cbxShowProperties")->setChecked(false);
    if (simulator) {
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
        Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
        auto* presets = Control<QComboBox>(form, "ComboBox1");
        presets->setCurrentIndex(3);
        emit presets->activated(3);
        Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(0);
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
        Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
        QWidget* panel = Control<QWidget>(form, "SimPanel");
        panel->setFocus();
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return })
            QTest::keyClick(panel, key);
    } else if (builderPage) {
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton8"));
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    } else {
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
        Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
        ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    }
    QTest::qWait(500);

    // From the screen, so that the see-through frame shows as it does on a desktop.
    const QRect area = form->frameGeometry().adjusted(-12, -12, 12, 12);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
