// The borderless frame on a real X server (run through xvfb-run): bands and cursors, the
// see-through strip made by the window mask, maximise and restore, the title-bar buttons,
// dragging and resizing where no window manager offers the system's move and resize, and
// the about window's picture shape.
#include "AppTestSupport.h"
#include "TVqBsNoneResize.h"
#include "TVqImage.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "X11Input.h"
#include "X11WindowName.h"
#include "settings/TSettingsStore.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
{
    const QPoint global = target->mapToGlobal(local);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void hitTest_data();
    void hitTest();
    void stripIsSeeThroughExceptGrips();
    void gripSizeKeptInRange_data();
    void gripSizeKeptInRange();
    void gripsCoverTheirSize_data();
    void gripsCoverTheirSize();
    void maximiseAndRestore();
    void startsMaximisedWithoutFrame();
    void titleButtonPressedLook_data();
    void titleButtonPressedLook();
    void titleBarDragsWindow();
    void titleBarDoubleClickUnderWindowManager();
    void leftGripResizesWindow();
    void aboutWindowTakesPictureShape();
    void windowSystemShowsExactCaptions();

private:
    QTemporaryDir* FStore = nullptr;
    TZelmoraWindows FWindows;
    TForm1* FForm = nullptr;
    TVqBsNoneResize* FPanel = nullptr;
    QProcess* FWindowManager = nullptr;
};

void TestFrame::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Run as tst_frame_wm, the windows come up under the window manager named here.
    const QString windowManager = qEnvironmentVariable("ZELMORA_TEST_WINDOW_MANAGER");
    if (!windowManager.isEmpty()) {
        QVERIFY(!X11WindowManagerRunning());
        FWindowManager = new QProcess;
        FWindowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FWindowManager->start(windowManager, QStringList());
        QVERIFY2(FWindowManager->waitForStarted(), qPrintable(FWindowManager->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(X11WindowManagerRunning(), 20000);
    }
}

void TestFrame::cleanupTestCase()
{
    if (FWindowManager) {
        FWindowManager->terminate();
        FWindowManager->waitForFinished(5000);
        delete FWindowManager;
        FWindowManager = nullptr;
    }
}

void TestFrame::init()
{
    FStore = new QTemporaryDir;
    UseStoreFolder(FStore->path());
    FWindows = StartWindows(true);
    FForm = FWindows.Form1.get();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    FPanel = Control<TVqBsNoneResize>(FForm, "VqBsNoneResize1");
    QVERIFY(FPanel);
}

void TestFrame::cleanup()
{
    FWindows = TZelmoraWindows();
    UseStoreFolder(QString());
    delete FStore;
}

void TestFrame::hitTest_data()
{
    // Positions relative to the bottom-right corner are given as negative numbers; 375 and 300
    // are the middle of the 750 x 600 window, away from the grips. The flag is the panel's bit
    // set of edges under the mouse: 1 left, 2 right, 4 bottom, 8 top.
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("cursor");
    QTest::newRow("left grip") << QPoint(2, 300) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << QPoint(-2, 300) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom edge") << QPoint(375, -2) << 4 << int(Qt::SizeVerCursor);
    QTest::newRow("top edge") << QPoint(375, 1) << 8 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom-left") << QPoint(1, -1) << 5 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(-1, -1) << 6 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left: no resize") << QPoint(1, 1) << 9 << int(Qt::ArrowCursor);
    QTest::newRow("top-right: no resize") << QPoint(-1, 1) << 10 << int(Qt::ArrowCursor);
    QTest::newRow("inside") << QPoint(375, 300) << 0 << int(Qt::ArrowCursor);
}

void TestFrame::hitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(int, flag);
    QFETCH(int, cursor);
    QPoint p = pos;
    if (p.x() < 0)
        p.setX(FPanel->width() + p.x());
    if (p.y() < 0)
        p.setY(FPanel->height() + p.y());
    SendMouse(FPanel, QEvent::MouseMove, p, Qt::NoButton);
    QCOMPARE(FPanel->BorderResizeFlag(), flag);
    QCOMPARE(int(FPanel->cursor().shape()), cursor);
    // No edge starts a resize from the top corners.
    QCOMPARE(bool(TVqBsNoneResize::ResizeEdges(flag)), flag != 0 && flag != 9 && flag != 10);
    // Leaving the panel clears the flag.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(FPanel, &leave);
    QCOMPARE(FPanel->BorderResizeFlag(), 0);
}

void TestFrame::stripIsSeeThroughExceptGrips()
{
    const QRegion mask = FForm->mask();
    QVERIFY(!mask.isEmpty());
    const int w = FForm->width();
    const int h = FForm->height();
    // The grips stay: middle of the left, right and top edges, the bottom-right corner.
    QVERIFY(mask.contains(QPoint(1, h / 2)));
    QVERIFY(mask.contains(QPoint(w - 2, h / 2)));
    QVERIFY(mask.contains(QPoint(w / 2, 1)));
    QVERIFY(mask.contains(QPoint(w - 1, h - 1)));
    QVERIFY(mask.contains(QPoint(w - 2, h - 15))); // the right arm of the corner triangle
    // Each edge grip is 20 pixels long.
    QVERIFY(mask.contains(QPoint(1, h / 2 - 10)) && mask.contains(QPoint(1, h / 2 + 9)));
    QVERIFY(!mask.contains(QPoint(1, h / 2 - 11)) && !mask.contains(QPoint(1, h / 2 + 10)));
    QVERIFY(mask.contains(QPoint(w / 2 - 10, 1)) && mask.contains(QPoint(w / 2 + 9, 1)));
    QVERIFY(!mask.contains(QPoint(w / 2 - 11, 1)) && !mask.contains(QPoint(w / 2 + 10, 1)));
    // The rest of the strip, and the gap under the title bar, let the mouse through.
    QVERIFY(!mask.contains(QPoint(1, h / 4)));
    QVERIFY(!mask.contains(QPoint(1, 1)));
    QVERIFY(!mask.contains(QPoint(w / 4, h - 1)));
    QVERIFY(!mask.contains(QPoint(100, 3 + 48 + 2)));
    // The panels themselves are solid.
    QVERIFY(mask.contains(QPoint(100, 20)));
    QVERIFY(mask.contains(QPoint(w / 2, h / 2)));
    // The shape follows the window's size.
    FForm->resize(900, 700);
    QTRY_VERIFY(FForm->mask().contains(QPoint(1, 350)));
    QVERIFY(!FForm->mask().contains(QPoint(1, 175)));
}

void TestFrame::gripSizeKeptInRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("kept");
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("500") << 500 << 100;
}

void TestFrame::gripSizeKeptInRange()
{
    QFETCH(int, value);
    QFETCH(int, kept);
    TVqBsNoneResize panel;
    panel.SetSizeGripSize(value);
    QCOMPARE(panel.SizeGripSize(), kept);
}

void TestFrame::gripsCoverTheirSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("designed 20") << 20;
    QTest::newRow("odd 7") << 7;
}

void TestFrame::gripsCoverTheirSize()
{
    // An edge grip of size S runs from the middle less S/2 up to (not including) the middle
    // plus S/2, both halves truncated: 20 pixels for the designed size.
    QFETCH(int, size);
    TVqBsNoneResize panel;
    panel.resize(301, 201);
    panel.SetSizeGripSize(size);
    panel.SetSizeGripColor(QColor(217, 0, 0));
    panel.SetSizeGripL(true);
    panel.SetSizeGripR(true);
    panel.SetSizeGripT(true);
    const QImage image = panel.grab().toImage();
    const auto gripRun = [&](bool vertical, int fixed) {
        QList<int> run;
        const int length = vertical ? image.height() : image.width();
        for (int i = 0; i < length; ++i) {
            const QPoint p = vertical ? QPoint(fixed, i) : QPoint(i, fixed);
            if (image.pixelColor(p) == QColor(217, 0, 0))
                run.append(i);
        }
        return run;
    };
    const int w = 301;
    const int h = 201;
    const int half = size / 2;
    QList<int> across;
    for (int i = h / 2 - half; i < h / 2 + half; ++i)
        across.append(i);
    QCOMPARE(gripRun(true, 0), across); // left edge
    QList<int> top;
    for (int i = w / 2 - half; i < w / 2 + half; ++i)
        top.append(i);
    QCOMPARE(gripRun(false, 0), top); // top edge
    // The right grip, above the corner triangle's reach.
    QList<int> right = gripRun(true, w - 1);
    right.erase(std::remove_if(right.begin(), right.end(), [&](int y) { return y >= h - size; }),
        right.end());
    QCOMPARE(right, across);
}

void TestFrame::maximiseAndRestore()
{
    auto* maximise = Control<TVqImage>(FForm, "Image5");
    auto* panel3 = Control<QWidget>(FForm, "Panel3");
    ClickMiddle(maximise);
    QTRY_VERIFY(FForm->isMaximized());
    const QSize work = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(FForm->maximumSize(), work);
    QVERIFY(!FPanel->SizeGrip());
    QCOMPARE(FPanel->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QTRY_COMPARE(panel3->mapTo(FForm, QPoint(0, 0)), QPoint(0, 48));
    QTRY_VERIFY(FForm->mask().isEmpty());
    // No bands while maximised.
    SendMouse(FPanel, QEvent::MouseMove, QPoint(1, 300), Qt::NoButton);
    QCOMPARE(FPanel->BorderResizeFlag(), 0);
    QCOMPARE(maximise->PictureName(), QStringLiteral("btn_restore"));

    ClickMiddle(maximise);
    QTRY_VERIFY(!FForm->isMaximized());
    QVERIFY(FPanel->SizeGrip());
    QCOMPARE(FPanel->layout()->contentsMargins(), QMargins(3, 3, 3, 3));
    // The title bar's bottom margin and the sides' top margins come back as 3 each.
    QTRY_COMPARE(panel3->mapTo(FForm, QPoint(0, 0)), QPoint(3, 3 + 48 + 3 + 3));
    QTRY_VERIFY(!FForm->mask().isEmpty());
    QCOMPARE(FForm->maximumSize(), work); // the limit stays
    QCOMPARE(maximise->PictureName(), QStringLiteral("btn_max"));
}

void TestFrame::startsMaximisedWithoutFrame()
{
    // Closed maximised last time: the window comes back maximised, without frame and grips.
    FWindows.Form1->close();
    FWindows = TZelmoraWindows();
    QVERIFY(
        TSettingsStore(ApplicationBaseName())
            .WriteText(QStringLiteral("Form1"), QStringLiteral("maximized"), QStringLiteral("2")));
    FWindows = StartWindows(true);
    FForm = FWindows.Form1.get();
    FPanel = Control<TVqBsNoneResize>(FForm, "VqBsNoneResize1");
    QTRY_VERIFY(FForm->isMaximized());
    QVERIFY(!FPanel->SizeGrip());
    QCOMPARE(FPanel->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QTRY_VERIFY(FForm->mask().isEmpty());
}

void TestFrame::titleButtonPressedLook_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("glow");
    QTest::newRow("close") << "Image4"
                           << "Image7";
    QTest::newRow("maximise") << "Image5"
                              << "Image8";
    QTest::newRow("minimise") << "Image6"
                              << "Image9";
}

void TestFrame::titleButtonPressedLook()
{
    QFETCH(QString, button);
    QFETCH(QString, glow);
    auto* pressed = FForm->findChild<TVqImage*>(button);
    auto* ownGlow = FForm->findChild<TVqImage*>(glow);
    auto* closeGlow = Control<TVqImage>(FForm, "Image7");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(pressed, &enter);
    QVERIFY(ownGlow->isVisible());
    closeGlow->show(); // as if the mouse had just left the close button
    const QPoint at = pressed->pos();
    SendMouse(pressed, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    QCOMPARE(pressed->pos(), at + QPoint(1, 1));
    // A press takes the close button's glow away; the others keep framing their button.
    QVERIFY(!closeGlow->isVisible());
    QCOMPARE(ownGlow->isVisible(), ownGlow != closeGlow);
    // Released outside the picture: back in place, and nothing happens to the window. The
    // window's actions hang on the button's click, so no click is what proves it; events the
    // release may have queued are handled before the window is looked at.
    const Qt::WindowStates state = FForm->windowState();
    QSignalSpy clicks(pressed, &TVqImage::Click);
    SendMouse(pressed, QEvent::MouseButtonRelease, QPoint(-40, 60), Qt::NoButton);
    QCOMPARE(pressed->pos(), at);
    QCOMPARE(clicks.count(), 0);
    QCoreApplication::processEvents();
    QVERIFY(FForm->isVisible());
    QCOMPARE(FForm->windowState(), state);
}

void TestFrame::titleBarDragsWindow()
{
    auto* bar = Control<TVqImage>(FForm, "Image1");
    const QPoint start = FForm->pos();
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(200, 20), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, QPoint(230, 45), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(230, 45), Qt::NoButton);
    // Without a window manager the system move is refused and the drag follows the mouse.
    QTRY_COMPARE(FForm->pos(), start + QPoint(30, 25));
    // The right button does not drag: the window is never asked to move (a move marks it),
    // and once the window system's queued events are handled it stands where it stood.
    const QPoint now = FForm->pos();
    FForm->setAttribute(Qt::WA_Moved, false);
    const QPoint global = bar->mapToGlobal(QPoint(200, 20));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 20), QPointF(global), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    SendMouse(bar, QEvent::MouseMove, QPoint(260, 60), Qt::RightButton);
    QVERIFY(!FForm->testAttribute(Qt::WA_Moved));
    QCoreApplication::processEvents();
    QCOMPARE(FForm->pos(), now);
}

void TestFrame::titleBarDoubleClickUnderWindowManager()
{
    if (!FWindowManager)
        QSKIP("Needs a window manager: run as tst_frame_wm.");
    auto* bar = Control<TVqImage>(FForm, "Image1");
    QVERIFY(!FForm->isMaximized());
    // Two real clicks through the X server, the second within the double-click time: the
    // window manager sees the press too, and may take the pointer over for a move.
    const QPoint global = bar->mapToGlobal(QPoint(200, 20));
    X11Click(global);
    QTest::qWait(60);
    X11Click(global);
    QTRY_VERIFY_WITH_TIMEOUT(FForm->isMaximized(), 5000);
}

void TestFrame::leftGripResizesWindow()
{
    const QRect start = FForm->geometry();
    const QPoint grip(1, FPanel->height() / 2);
    SendMouse(FPanel, QEvent::MouseMove, grip, Qt::NoButton);
    QCOMPARE(FPanel->BorderResizeFlag(), 1);
    QSignalSpy refused(FPanel, &TVqBsNoneResize::ResizeRefused);
    SendMouse(FPanel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QCOMPARE(refused.count(), 1);
    SendMouse(FPanel, QEvent::MouseMove, grip - QPoint(50, 0), Qt::LeftButton);
    SendMouse(FPanel, QEvent::MouseButtonRelease, grip - QPoint(50, 0), Qt::NoButton);
    QTRY_COMPARE(FForm->geometry(), start.adjusted(-50, 0, 0, 0));
    // The minimum size holds: dragging the left edge far right stops at 720.
    const QPoint grip2(1, FPanel->height() / 2);
    SendMouse(FPanel, QEvent::MouseMove, grip2, Qt::NoButton);
    SendMouse(FPanel, QEvent::MouseButtonPress, grip2, Qt::LeftButton);
    SendMouse(FPanel, QEvent::MouseMove, grip2 + QPoint(400, 0), Qt::LeftButton);
    SendMouse(FPanel, QEvent::MouseButtonRelease, grip2 + QPoint(400, 0), Qt::NoButton);
    QTRY_COMPARE(FForm->width(), 720);
    QCOMPARE(FForm->geometry().right(), start.right());
}

void TestFrame::aboutWindowTakesPictureShape()
{
    TfrmAboutReg* about = FWindows.frmAboutReg.get();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QRegion shape = about->mask();
    QVERIFY(!shape.isEmpty());
    QCOMPARE(shape, about->PictureShape());
    QVERIFY(!shape.contains(QPoint(2, 2))); // outside the card and the header
    QVERIFY(!shape.contains(QPoint(355, 340))); // beyond the card's right edge
    QVERIFY(shape.contains(QPoint(180, 200))); // the card
    QVERIFY(shape.contains(QPoint(100, 20))); // the header bar
    QVERIFY(shape.contains(QPoint(100, 316))); // the close button
    // The header drags the window: without a window manager it follows the mouse.
    auto* header = Control<QWidget>(about, "Image3");
    const QPoint start = about->pos();
    SendMouse(header, QEvent::MouseButtonPress, QPoint(150, 20), Qt::LeftButton);
    SendMouse(header, QEvent::MouseMove, QPoint(170, 30), Qt::LeftButton);
    SendMouse(header, QEvent::MouseButtonRelease, QPoint(170, 30), Qt::NoButton);
    QTRY_COMPARE(about->pos(), start + QPoint(20, 10));
    // Pressing the close picture pushes it down and right; the click closes the window.
    auto* close = Control<TVqImage>(about, "Image2");
    const QPoint at = close->pos();
    SendMouse(close, QEvent::MouseButtonPress, QPoint(12, 12), Qt::LeftButton);
    QCOMPARE(close->pos(), at + QPoint(1, 1));
    SendMouse(close, QEvent::MouseButtonRelease, QPoint(12, 12), Qt::NoButton);
    QCOMPARE(close->pos(), at);
    QTRY_VERIFY(!about->isVisible());
}

void TestFrame::windowSystemShowsExactCaptions()
{
    // The titles reach the window system as given: nothing (such as the application's
    // name) is appended to the window captions or to a message box's caption.
    QTRY_COMPARE(X11WindowName(FForm->winId()), QStringLiteral("Vi ZADA DUV"));
    TfrmProperties* viewer = FWindows.frmProperties.get();
    viewer->ShowViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTRY_COMPARE(X11WindowName(viewer->winId()), QStringLiteral("vq_properties.c"));

    QString caption;
    OnNextModal([&](QWidget* box) {
        QVERIFY(qobject_cast<QMessageBox*>(box));
        QVERIFY(QTest::qWaitForWindowExposed(box));
        caption = X11WindowName(box->winId());
        static_cast<QDialog*>(box)->accept();
    });
    Control<QPlainTextEdit>(FForm, "Memo")->clear();
    ClickMiddle(Control<QToolButton>(FForm, "AdvGlowButton2"));
    QCOMPARE(caption, QStringLiteral(" B\u0141\u0104D !"));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
