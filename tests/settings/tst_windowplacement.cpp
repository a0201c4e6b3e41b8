/*
 * Checks how TVqFormSR restores and saves a top-level window's placement through a temporary typed
 * settings store. The tests cover first-run centring, keeping stored bounds on the screen, window
 * states, and when saving happens or does not. They also cover key naming and INI mode. Each test
 * gets a fresh TTempStore from init, builds windows through MakeWindow, and reads back what was
 * seeded or written with Seed and StoredMap. A custom main selects an offscreen 1920 x 1080 screen
 * before the application starts.
 */
#include "TTempStore.h"
#include "settings/TVqFormSR.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// This is the default window size. Centred on 1920 x 1080, it gives (1920 - 750) / 2 = 585 and
// (1080 - 600) / 2 = 240.
const QSize kDesignSize(750, 600);

// A window that notes where it was when its own show handling ran.
class TRecordingWindow : public QWidget
{
public:
    // Together these show whether placement was applied before the show event, and how many times
    // the window was shown.
    QRect FShownGeometry;
    int FShowCount = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        FShownGeometry = QRect(pos(), size());
        ++FShowCount;
        QWidget::showEvent(event);
    }
};

} // namespace

// Window placement with real top-level widgets on an offscreen 1920 x 1080 primary screen
// whose windows have a frame.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunCentred_data();
    void firstRunCentred();
    void storedPlacementApplied_data();
    void storedPlacementApplied();
    void storedMaximisedOpensMaximised();
    void noSaveWithoutRestore();
    void savedWhenWindowDestroyed();
    void savedStates_data();
    void savedStates();
    void restoreOnlyPosition();
    void restoredOnEveryShow();
    void storeDeletedBeforeWindow();
    void placementKeys();
    void iniMode();
    void settingsBesidePlacement();

private:
    // frameless: like the program's own windows, which draw their frame themselves.
    std::unique_ptr<TRecordingWindow> MakeWindow(QSize size = kDesignSize,
        const QString& name = QStringLiteral("Form1"), bool frameless = false);
    // MakeWindow creates the store with the window as its parent, so findChild returns it and it
    // lives no longer than the window.
    static TVqFormSR* StoreOf(QWidget* window) { return window->findChild<TVqFormSR*>(); }

    std::unique_ptr<TTempStore> FTemp;
};

void TestWindowPlacement::initTestCase()
{
    // Test mode makes QStandardPaths resolve to test locations, so these runs do not touch the
    // user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    // Every expected coordinate below assumes this screen, which main configures.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void TestWindowPlacement::init()
{
    // This gets the same name "Tool" that MakeWindow gives each window's store, so FilePath and
    // StoredMap show what the windows read and wrote.
    FTemp = std::make_unique<TTempStore>(QStringLiteral("Tool"));
    QVERIFY(FTemp->IsValid());
}

void TestWindowPlacement::cleanup()
{
    // Dropping the store after each test means no test sees placements left by another.
    FTemp.reset();
}

std::unique_ptr<TRecordingWindow> TestWindowPlacement::MakeWindow(
    QSize size, const QString& name, bool frameless)
{
    auto window = std::make_unique<TRecordingWindow>();
    if (frameless)
        window->setWindowFlag(Qt::FramelessWindowHint);
    window->setObjectName(name);
    window->resize(size);
    // The store is created before the first show, which it has to act on.
    new TVqFormSR(window.get(), QStringLiteral("Tool"));
    return window;
}

void TestWindowPlacement::firstRunCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("750 x 600") << kDesignSize << false << QPoint(585, 240);
    QTest::newRow("750 x 600 frameless") << kDesignSize << true << QPoint(585, 240);
    // Centring truncates: (1920 - 751) / 2 = 584.5 gives 584, and (1080 - 601) / 2 = 239.5 gives
    // 239.
    QTest::newRow("odd size rounds toward zero") << QSize(751, 601) << false << QPoint(584, 239);
    // Negative positions need a frameless window: the offscreen platform itself keeps a
    // framed window's client area on the screen's side of the origin.
    QTest::newRow("larger than the screen rounds toward zero")
        << QSize(2001, 1181) << true << QPoint(-40, -50);
}

void TestWindowPlacement::firstRunCentred()
{
    QFETCH(QSize, size);
    QFETCH(bool, frameless);
    QFETCH(QPoint, expected);
    const auto window = MakeWindow(size, QStringLiteral("Form1"), frameless);
    window->show();
    QCOMPARE(window->pos(), expected);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    // The store's work is done before the window's own show handling.
    QCOMPARE(window->FShownGeometry, QRect(expected, size));
    // Showing restores but does not save, so no file is created yet.
    QVERIFY(!QFile::exists(FTemp->FilePath()));
}

void TestWindowPlacement::storedPlacementApplied_data()
{
    QTest::addColumn<QByteArray>("placement");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<QRect>("expected"); // position and size

    QTest::newRow("normal") << QByteArray("\"maximized\" = sz:\"0\"\n\"Width\" = sz:\"800\"\n"
                                          "\"Height\" = sz:\"650\"\n\"Top\" = sz:\"45\"\n"
                                          "\"Left\" = sz:\"123\"\n")
                            << false << QRect(123, 45, 800, 650);
    QTest::newRow("closed minimised keeps the state")
        << QByteArray("\"maximized\" = sz:\"1\"\n\"Width\" = sz:\"640\"\n"
                      "\"Height\" = sz:\"480\"\n\"Top\" = sz:\"30\"\n\"Left\" = sz:\"40\"\n")
        << false << QRect(40, 30, 640, 480);
    // A stored placement is kept on the screen: whole window visible, no larger than it.
    QTest::newRow("off every screen, brought back")
        << QByteArray("\"Top\" = sz:\"9000\"\n\"Left\" = sz:\"-5000\"\n") << true
        << QRect(0, 480, 750, 600);
    QTest::newRow("far off the other way")
        << QByteArray("\"Top\" = sz:\"-30000\"\n\"Left\" = sz:\"30000\"\n") << true
        << QRect(1170, 0, 750, 600);
    QTest::newRow("partly off the right edge")
        << QByteArray("\"Top\" = sz:\"100\"\n\"Left\" = sz:\"1500\"\n") << true
        << QRect(1170, 100, 750, 600);
    // An oversized size is cut to the screen first, and the position is then clamped so the window
    // fits. This holds even at the int limits.
    QTest::newRow("largest numbers")
        << QByteArray("\"Width\" = sz:\"2147483647\"\n\"Height\" = sz:\"2147483647\"\n"
                      "\"Top\" = sz:\"2147483647\"\n\"Left\" = sz:\"-2147483648\"\n")
        << true << QRect(0, 0, 1920, 1080);
    QTest::newRow("a huge size alone: screen-sized and centred")
        << QByteArray("\"Width\" = sz:\"32767\"\n\"Height\" = sz:\"32767\"\n") << true
        << QRect(0, 0, 1920, 1080);
    // With no stored position, the stored size is centred: (1920 - 1000) / 2 = 460 and (1080 -
    // 700) / 2 = 190.
    QTest::newRow("only a size: centred with that size")
        << QByteArray("\"Width\" = sz:\"1000\"\n\"Height\" = sz:\"700\"\n") << false
        << QRect(460, 190, 1000, 700);
    // Wrong kinds and unreadable numbers give each value's default.
    QTest::newRow("maximised as a number is no maximised")
        << QByteArray("\"maximized\" = dword:2\n\"Top\" = sz:\"5\"\n\"Left\" = sz:\"6\"\n") << false
        << QRect(6, 5, 750, 600);
    // Width stored as a dword and Height as empty text fall back to the design size. Top "4x" is
    // unreadable and so is centred at 240, while Left 7 is used.
    QTest::newRow("unreadable values")
        << QByteArray("\"maximized\" = sz:\"two\"\n\"Width\" = dword:800\n"
                      "\"Height\" = sz:\"\"\n\"Top\" = sz:\"4x\"\n\"Left\" = sz:\"7\"\n")
        << false << QRect(7, 240, 750, 600);
}

void TestWindowPlacement::storedPlacementApplied()
{
    QFETCH(QByteArray, placement);
    QFETCH(bool, frameless);
    QFETCH(QRect, expected);
    QVERIFY(FTemp->Seed("[\"Form1\"]\n" + placement));
    const auto window = MakeWindow(kDesignSize, QStringLiteral("Form1"), frameless);
    window->show();
    QCOMPARE(QRect(window->pos(), window->size()), expected);
    // A stored state of 1 (minimised) never opens the window minimised.
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    QCOMPARE(window->FShownGeometry, expected);
}

void TestWindowPlacement::storedMaximisedOpensMaximised()
{
    // The value 2 means maximised, as savedStates_data also shows.
    QVERIFY(FTemp->Seed("[\"Form1\"]\n\"maximized\" = sz:\"2\"\n\"Width\" = sz:\"300\"\n"
                        "\"Height\" = sz:\"200\"\n\"Top\" = sz:\"10\"\n\"Left\" = sz:\"20\"\n"));
    const auto window = MakeWindow();
    window->show();
    QVERIFY(window->isMaximized());
    // The stored bounds are not applied: the size to go back to is still the design size.
    QCOMPARE(window->normalGeometry().size(), kDesignSize);
    QVERIFY(window->normalGeometry().topLeft() != QPoint(20, 10));
}

void TestWindowPlacement::noSaveWithoutRestore()
{
    // Never shown: nothing restored, nothing saved.
    MakeWindow().reset();
    QVERIFY(!QFile::exists(FTemp->FilePath()));

    // A reset allows an explicit save but is no restore: the window saves nothing by itself.
    {
        const auto window = MakeWindow(QSize(800, 600));
        // SavePos before any restore or reset writes nothing.
        StoreOf(window.get())->SavePos();
        QVERIFY(!QFile::exists(FTemp->FilePath()));
        StoreOf(window.get())->ResetPos();
        // ResetPos centres the window: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
        QCOMPARE(window->pos(), QPoint(560, 240));
    }
    QVERIFY(!QFile::exists(FTemp->FilePath()));
    {
        const auto window = MakeWindow(QSize(800, 600));
        StoreOf(window.get())->ResetPos();
        // After ResetPos, an explicit SavePos writes all five values as text.
        StoreOf(window.get())->SavePos();
    }
    const QSettings::SettingsMap expected { { "Form1/maximized", QStringLiteral("0") },
        { "Form1/Width", QStringLiteral("800") }, { "Form1/Height", QStringLiteral("600") },
        { "Form1/Top", QStringLiteral("240") }, { "Form1/Left", QStringLiteral("560") } };
    QCOMPARE(FTemp->StoredMap(), expected);
}

void TestWindowPlacement::savedWhenWindowDestroyed()
{
    {
        const auto window = MakeWindow();
        window->show();
        window->move(123, 45);
        window->resize(800, 650);
        // Hiding does not stop the save: the window's destruction at the end of this scope writes
        // the last bounds.
        window->hide();
    }
    const QSettings::SettingsMap expected { { "Form1/maximized", QStringLiteral("0") },
        { "Form1/Width", QStringLiteral("800") }, { "Form1/Height", QStringLiteral("650") },
        { "Form1/Top", QStringLiteral("45") }, { "Form1/Left", QStringLiteral("123") } };
    QCOMPARE(FTemp->StoredMap(), expected);

    // The next run comes back exactly there, run after run: a window frame never makes the
    // window creep or grow.
    for (int run = 0; run < 3; ++run) {
        // Each of these windows is destroyed and saved again, and the map must stay identical.
        // This proves the frame is not added to the stored position or size.
        const auto window = MakeWindow();
        window->show();
        QCOMPARE(QRect(window->pos(), window->size()), QRect(123, 45, 800, 650));
    }
    QCOMPARE(FTemp->StoredMap(), expected);
}

void TestWindowPlacement::savedStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("stored");

    QTest::newRow("normal") << int(Qt::WindowNoState) << "0";
    QTest::newRow("minimised") << int(Qt::WindowMinimized) << "1";
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << "2";
}

void TestWindowPlacement::savedStates()
{
    QFETCH(int, state);
    QFETCH(QString, stored);
    QRect bounds;
    {
        const auto window = MakeWindow();
        window->show();
        window->setWindowState(Qt::WindowStates(state));
        // The state change can take effect later, so the comparison is retried until it holds.
        QTRY_COMPARE(int(window->windowState()), state);
        bounds = QRect(window->pos(), window->size());
    }
    const QSettings::SettingsMap map = FTemp->StoredMap();
    QCOMPARE(map.value("Form1/maximized"), QVariant(stored));
    // The current bounds whatever the state: a maximised window stores its maximised bounds.
    QCOMPARE(map.value("Form1/Width"), QVariant(QString::number(bounds.width())));
    QCOMPARE(map.value("Form1/Left"), QVariant(QString::number(bounds.left())));
    if (state == Qt::WindowMaximized)
        QVERIFY(bounds.width() > kDesignSize.width());

    // A minimised window comes back normal next run, and a maximised one comes back maximised.
    const auto nextRun = MakeWindow();
    nextRun->show();
    QCOMPARE(nextRun->isMaximized(), state == Qt::WindowMaximized);
    QVERIFY(!nextRun->isMinimized());
}

void TestWindowPlacement::restoreOnlyPosition()
{
    QVERIFY(FTemp->Seed("[\"Form1\"]\n\"Width\" = sz:\"300\"\n\"Height\" = sz:\"200\"\n"
                        "\"Top\" = sz:\"10\"\n\"Left\" = sz:\"20\"\n"));
    const auto window = MakeWindow();
    // With only the position restored, the stored 300 x 200 is ignored and the design size is
    // kept.
    StoreOf(window.get())->SetRestoreOnlyPosition(true);
    window->show();
    QCOMPARE(QRect(window->pos(), window->size()), QRect(20, 10, 750, 600));

    // Without stored position the centre uses the unchanged size.
    QVERIFY(FTemp->Seed("[\"Form1\"]\n\"Width\" = sz:\"300\"\n\"Height\" = sz:\"200\"\n"));
    const auto second = MakeWindow(QSize(750, 600), QStringLiteral("Form1"));
    // The property system reaches the same setting as the setter above.
    StoreOf(second.get())->setProperty("RestoreOnlyPosition", true);
    second->show();
    QCOMPARE(QRect(second->pos(), second->size()), QRect(585, 240, 750, 600));
}

void TestWindowPlacement::restoredOnEveryShow()
{
    QVERIFY(FTemp->Seed("[\"Form1\"]\n\"Top\" = sz:\"10\"\n\"Left\" = sz:\"20\"\n"));
    const auto window = MakeWindow();
    window->show();
    // The move is not saved, so the next show goes back to the stored 20, 10.
    window->move(300, 300);
    window->hide();
    window->show();
    // Each show comes back to the placement stored by the previous run.
    QCOMPARE(window->pos(), QPoint(20, 10));
    QCOMPARE(window->FShowCount, 2);
}

void TestWindowPlacement::storeDeletedBeforeWindow()
{
    const auto window = MakeWindow();
    window->show();
    window->move(50, 60);
    // Deleting the store saves at once, while the window is still alive.
    delete StoreOf(window.get());
    QCOMPARE(FTemp->StoredMap().value("Form1/Top"), QVariant(QStringLiteral("60")));

    // The window is no longer watched.
    window->hide();
    window->move(70, 80);
    window->show();
    QCOMPARE(window->pos(), QPoint(70, 80));
}

void TestWindowPlacement::placementKeys()
{
    const auto window = MakeWindow(kDesignSize, QStringLiteral("frmAboutReg"));
    TVqFormSR* store = StoreOf(window.get());
    // By default the placement lives in the application's own store, under the window's object
    // name.
    QCOMPARE(store->TypeIniName(), TVqFormSR::asAppIniName);
    QCOMPARE(store->PlacementKey(), QStringLiteral("frmAboutReg"));
    QCOMPARE(QFileInfo(store->IniFileName()).fileName(), QStringLiteral("tst_windowplacement.ini"));

    // The marker name, with surrounding blanks, still selects the application file rather than a
    // custom one.
    store->SetIniFileName(QStringLiteral("  [ApplicationExeName.ini] "));
    QCOMPARE(store->TypeIniName(), TVqFormSR::asAppIniName);
    store->SetIniFileName(QStringLiteral("alt.ini"));
    QCOMPARE(store->TypeIniName(), TVqFormSR::asCustom);
    QCOMPARE(store->IniFileName(), QStringLiteral("alt.ini"));
    // A custom file name is appended to the object name, so each file's placement gets its own
    // key.
    QCOMPARE(store->PlacementKey(), QStringLiteral("frmAboutReg_alt.ini"));

    window->show();
    window->move(5, 6);
    store->SavePos();
    QCOMPARE(FTemp->StoredMap().value("frmAboutReg_alt.ini/Top"), QVariant(QStringLiteral("6")));

    // Switching back through the property restores the default key and file name.
    store->setProperty("TypeIniName", TVqFormSR::asAppIniName);
    QCOMPARE(store->PlacementKey(), QStringLiteral("frmAboutReg"));
    QCOMPARE(QFileInfo(store->IniFileName()).fileName(), QStringLiteral("tst_windowplacement.ini"));

    // A window without a name keeps its placement under its class name, never among the
    // settings.
    QWidget unnamed;
    // The store is constructed directly on a window that has no object name.
    const TVqFormSR unnamedStore(&unnamed, QStringLiteral("Tool"));
    QCOMPARE(unnamedStore.PlacementKey(), QStringLiteral("QWidget"));
}

void TestWindowPlacement::iniMode()
{
    const QString iniPath = QDir(FTemp->Folder()).filePath(QStringLiteral("placement.ini"));
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue("Form1/Top", 11);
        ini.setValue("Form1/Left", 22);
        ini.setValue("Form1/Width", 640);
        ini.setValue("Form1/Height", 480);
    }
    // A stored maximised state in the registry-style store plays no part in INI mode.
    QVERIFY(FTemp->Seed("[\"Form1_" + iniPath.toUtf8() + "\"]\n\"maximized\" = sz:\"2\"\n"));
    {
        const auto window = MakeWindow();
        TVqFormSR* store = StoreOf(window.get());
        // The mode switches to INI before the file name is set and before the first show.
        store->SetUseRegistry(false);
        store->SetIniFileName(iniPath);
        window->show();
        QCOMPARE(QRect(window->pos(), window->size()), QRect(22, 11, 640, 480));
        QVERIFY(!window->isMaximized());
        window->move(33, 44);
        window->resize(700, 500);
    }
    const QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value("Form1/Top").toInt(), 44);
    QCOMPARE(ini.value("Form1/Left").toInt(), 33);
    QCOMPARE(ini.value("Form1/Width").toInt(), 700);
    QCOMPARE(ini.value("Form1/Height").toInt(), 500);
    // INI mode saves only the bounds, never a state.
    QVERIFY(!ini.contains("Form1/maximized"));
    // The only entry is the seeded maximised value: INI mode wrote nothing to the typed store.
    QCOMPARE(FTemp->StoredMap().size(), 1);

    // Settings stay in the application key in INI mode.
    const auto window = MakeWindow();
    StoreOf(window.get())->SetUseRegistry(false);
    // Outside placement, SaveRegINI still writes to the application store; as the check shows,
    // AppSettings::edMLC names the key edMLC there.
    QVERIFY(StoreOf(window.get())->SaveRegINI(AppSettings::edMLC, QStringLiteral("4")));
    QCOMPARE(FTemp->StoredMap().value("edMLC"), QVariant(QStringLiteral("4")));
}

void TestWindowPlacement::settingsBesidePlacement()
{
    const auto window = MakeWindow();
    TVqFormSR* store = StoreOf(window.get());
    // These settings are top-level keys named like placement values, and the window must not read
    // them as its placement.
    QVERIFY(store->SaveRegINI(QStringLiteral("Width"), qint32(100)));
    QVERIFY(store->SaveRegINI(QStringLiteral("Top"), qint32(100)));
    window->show();
    QCOMPARE(window->pos(), QPoint(585, 240));
    QCOMPARE(window->size(), kDesignSize);
    window->move(1, 2);
    store->SavePos();
    // SavePos writes under Form1 and leaves the top-level setting of the same name unchanged.
    QCOMPARE(store->ReadRegINI(QStringLiteral("Top"), qint32(0)), 100);
    QCOMPARE(FTemp->StoredMap().value("Form1/Top"), QVariant(QStringLiteral("2")));
}

// A custom main is needed because the platform must be chosen before QApplication is constructed.
int main(int argc, char** argv)
{
    // A 1920 x 1080 primary screen with window frames, whatever QT_QPA_PLATFORM said.
    qputenv(
        "QT_QPA_PLATFORM", "offscreen:configfile=" ZELMORA_TESTS_DIR "/offscreen-1920x1080.json");
    QApplication app(argc, argv);
    TestWindowPlacement test;
    // This records the source location, for lookups of test data relative to this file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
