// The window's pictures as the build renders them into PNG: every picture the windows show is
// there at their size for the screen's pixel ratio, the page tabs and tool buttons hold their
// icons for each ratio, and the about window's keyed background keeps its hard edge. CTest
// runs this at device pixel ratios 1, 1.5 and 2 (QT_SCALE_FACTOR).
#include "AppTestSupport.h"
#include "TVqImage.h"
#include "TfrmAboutReg.h"
#include "VqAppTools.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureRatio_data();
    void pictureRatio();
    void windowPicturesAtScreenRatio();
    void iconsHoldEveryRatio();
    void pixmapTakesNextRatioUp();
    void missingSizeIsNull();
    void keyedBackgroundHasHardEdge();

private:
    QTemporaryDir* FStore = nullptr;
};

void TestPictures::init()
{
    FStore = new QTemporaryDir;
    QVERIFY(FStore->isValid());
    UseStoreFolder(FStore->path());
}

void TestPictures::cleanup()
{
    UseStoreFolder(QString());
    delete FStore;
    FStore = nullptr;
}

void TestPictures::pictureRatio_data()
{
    QTest::addColumn<qreal>("screen");
    QTest::addColumn<qreal>("rendering");
    QTest::newRow("0.75") << 0.75 << 1.0;
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25") << 1.25 << 1.5;
    QTest::newRow("1.5") << 1.5 << 1.5;
    QTest::newRow("1.75") << 1.75 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("3") << 3.0 << 2.0;
}

void TestPictures::pictureRatio()
{
    QFETCH(qreal, screen);
    QFETCH(qreal, rendering);
    QCOMPARE(PictureRatio(screen), rendering);
}

// Every picture control of the main and the about window shows its rendering for the screen's
// ratio at the picture's size in device-independent pixels: never scaled when drawn.
void TestPictures::windowPicturesAtScreenRatio()
{
    TZelmoraWindows windows = StartWindows();
    // The scaled runs really run at their ratio.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(windows.Form1->devicePixelRatioF(), qgetenv("QT_SCALE_FACTOR").toDouble());
    const qreal ratio = PictureRatio(windows.Form1->devicePixelRatioF());
    int pictures = 0;
    for (QWidget* window : { static_cast<QWidget*>(windows.Form1.get()),
             static_cast<QWidget*>(windows.frmAboutReg.get()) }) {
        window->grab(); // paints every picture, as a screen of this ratio would
        for (TVqImage* image : window->findChildren<TVqImage*>()) {
            if (image->PictureName().isEmpty())
                continue;
            const QString what = image->objectName() + QLatin1Char(' ') + image->PictureName();
            const QPixmap& pixmap = image->Pixmap();
            QVERIFY2(!pixmap.isNull(), qPrintable(what));
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), image->PictureSize());
            QCOMPARE(pixmap.size(), image->PictureSize() * ratio);
            // The title bar's picture is wider than any window; all others fill their control.
            if (image->PictureName() != QLatin1String("titlebar"))
                QCOMPARE(image->size(), image->PictureSize());
            ++pictures;
        }
    }
    // The title bar's nine, the simulator's knob, the about window's header and close button.
    QCOMPARE(pictures, 12);
}

// The icons hold a rendering for each ratio at the size they are shown, so no ratio scales.
void TestPictures::iconsHoldEveryRatio()
{
    TZelmoraWindows windows = StartWindows();
    QList<QPair<QIcon, QSize>> icons;
    auto* pages = Control<QTabWidget>(windows.Form1.get(), "PageControl1");
    QVERIFY(pages);
    for (int i = 0; i < pages->count(); ++i)
        icons.append({ pages->tabIcon(i), pages->iconSize() });
    for (const char* name : { "AdvGlowButton3", "AdvGlowButton5" }) {
        auto* button = Control<QToolButton>(windows.Form1.get(), name);
        QVERIFY2(button, name);
        icons.append({ button->icon(), button->iconSize() });
    }
    icons.append({ QApplication::windowIcon(), QSize(16, 16) });
    icons.append({ QApplication::windowIcon(), QSize(256, 256) });
    for (const auto& [icon, size] : icons) {
        for (qreal ratio : { 1.0, 1.5, 2.0 }) {
            QVERIFY2(icon.availableSizes().contains(size * ratio),
                qPrintable(
                    QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(ratio)));
            QCOMPARE(icon.pixmap(size, ratio).size(), size * ratio);
        }
    }
}

void TestPictures::pixmapTakesNextRatioUp()
{
    // 37 x 41 at 1.5 is 55.5 x 61.5 device pixels: the rendering rounds as QSize does.
    const QPixmap glow = PicturePixmap(QStringLiteral("glow_min"), QSize(37, 41), 1.25);
    QCOMPARE(glow.devicePixelRatio(), 1.5);
    QCOMPARE(glow.size(), QSize(56, 62));
    const QPixmap knob = PicturePixmap(QStringLiteral("knob"), QSize(48, 48), 2.0);
    QCOMPARE(knob.devicePixelRatio(), 2.0);
    QCOMPARE(knob.size(), QSize(96, 96));
    QCOMPARE(knob.deviceIndependentSize().toSize(), QSize(48, 48));
}

void TestPictures::missingSizeIsNull()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No rendering .*knob")));
    QVERIFY(PicturePixmap(QStringLiteral("knob"), QSize(47, 47)).isNull());
}

// Each pixel of the keyed background is either the key or opaque, and both kinds are there.
void TestPictures::keyedBackgroundHasHardEdge()
{
    const QImage keyed = KeyedPictureImage(QStringLiteral("about_background"), QSize(450, 350));
    QCOMPARE(keyed.size(), QSize(450, 350));
    QCOMPARE(keyed.format(), QImage::Format_ARGB32);
    int key = 0;
    int opaque = 0;
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            const QRgb p = keyed.pixel(x, y);
            if (p == kKeyColor)
                ++key;
            else if (qAlpha(p) == 255)
                ++opaque;
            else
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is see-through").arg(x).arg(y)));
        }
    }
    QVERIFY(key > 0);
    QVERIFY(opaque > key);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
