// The once-per-run check behind status panel 1, against a real HTTP server on 127.0.0.1.

#include "TTestHttpServer.h"
#include "TUpdateCheck.h"
#include "TUpdateWizard.h"
#include "UpdateFixture.h"
#include "UpdateUrlPolicy.h"
#include "UpdateVersion.h"

#include <QSignalSpy>
#include <QTest>
#include <QtWidgets>

#include <memory>

namespace {

const QString kControlPath = QStringLiteral("/zelmora/ZELMORA.INF");
const QString kCurrentText = QStringLiteral("It's current ver. of Vo ZIDO Zazidaruv");

QString NewVersionPanelText(const QString& version)
{
    return QStringLiteral("<FONT color=\"#2244ff\"><B><blink>Click && get update: ver.") + version
        + QStringLiteral("</blink></B></font>");
}

// Counts its paint events: shows whether the event loop keeps painting during a check.
class TPaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void builtInValues();
    void noServer();
    void publishedVersion_data();
    void publishedVersion();
    void badControlFile_data();
    void badControlFile();
    void redirect_data();
    void redirect();
    void slowServer_data();
    void slowServer();
    void secondRunDoesNothing();
    void secondRunAfterFailedCheck();
    void clickOpensWizard();

private:
    std::unique_ptr<TUpdateCheck> MakeCheck(const QUrl& url);
    bool RunAndWait(TUpdateCheck& check);
    QString LogText() const;

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TTestHttpServer> FServer;
    int FStarts = 0;
    int FQuits = 0;
};

void TestUpdateCheck::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestUpdateCheck::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FServer = std::make_unique<TTestHttpServer>();
    QVERIFY(FServer->Listen());
    FStarts = 0;
    FQuits = 0;
}

std::unique_ptr<TUpdateCheck> TestUpdateCheck::MakeCheck(const QUrl& url)
{
    auto check = std::make_unique<TUpdateCheck>();
    check->SetControlFileUrl(url);
    check->SetLogFileName(FDir->filePath(QStringLiteral("update.log")));
    check->SetDownloadFolder(FDir->filePath(QStringLiteral("download")));
    check->SetCurrentVersionText(QStringLiteral("3.0.0.0"));
    check->SetCheckTimeout(3000);
    check->SetSigningKey(TestSigningKeys().publicKey);
    check->SetPackageStarter([this](const QString&, QString*) {
        ++FStarts;
        return true;
    });
    check->SetQuitter([this] { ++FQuits; });
    return check;
}

bool TestUpdateCheck::RunAndWait(TUpdateCheck& check)
{
    QSignalSpy answered(&check, &TUpdateCheck::PanelChanged);
    check.Run();
    return answered.wait(10000) && answered.count() == 1;
}

QString TestUpdateCheck::LogText() const
{
    QFile file(FDir->filePath(QStringLiteral("update.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestUpdateCheck::builtInValues()
{
    TUpdateCheck check;
    const QUrl url = check.ControlFileUrl();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.fileName(), QStringLiteral("ZELMORA.INF"));
    QVERIFY(!IsLoopbackUrl(url));
    QVERIFY(IsAllowedUpdateUrl(url, nullptr));

    // The program compares against its own file version.
    QVERIFY(check.Settings().currentVersionText.isEmpty());
    QCOMPARE(ProgramVersionText(), QStringLiteral(ZELMORA_VERSION));
    QVERIFY(ParseVersionText(ProgramVersionText(), nullptr));

    // Log and downloads live in the user's own folders (test folders here).
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(check.Settings().logFileName.startsWith(data + QLatin1Char('/')));
    QVERIFY(check.Settings().downloadFolder.startsWith(cache + QLatin1Char('/')));

    // Before the check, panel 1 is empty and no button.
    QVERIFY(!check.HasRun());
    QVERIFY(check.PanelText().isEmpty());
    QVERIFY(!check.PanelIsButton());
}

void TestUpdateCheck::noServer()
{
    auto check = MakeCheck(UnusedLoopbackUrl(kControlPath));
    QVERIFY(RunAndWait(*check));
    QCOMPARE(check->PanelText(), kCurrentText);
    QVERIFY(!check->PanelIsRichText());
    QVERIFY(!check->PanelIsButton());
    QVERIFY(!check->NewVersionAvailable());

    // A click does nothing: no wizard comes up (a wrongly opened one is closed and noted).
    bool wizardSeen = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
            wizardSeen = true;
            modal->close();
        }
    });
    closer.start(50);
    check->PanelClicked(nullptr);
    QCoreApplication::processEvents();
    QVERIFY(!wizardSeen);
    QVERIFY(LogText().contains(QLatin1String("failed")));
}

void TestUpdateCheck::publishedVersion_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");

    QTest::newRow("newer") << "3.0.0.5"
                           << "3.0.0.0" << true;
    QTest::newRow("newer by number, older by text") << "3.0.0.10"
                                                    << "3.0.0.9" << true;
    QTest::newRow("newer major, short form") << "4"
                                             << "3.0.0.0" << true;
    QTest::newRow("equal") << "3.0.0.0"
                           << "3.0.0.0" << false;
    QTest::newRow("equal, short form") << "3.0"
                                       << "3.0.0.0" << false;
    QTest::newRow("older") << "2.9.9.9"
                           << "3.0.0.0" << false;
    QTest::newRow("older by number, newer by text") << "3.0.0.9"
                                                    << "3.0.0.10" << false;
}

void TestUpdateCheck::publishedVersion()
{
    QFETCH(QString, published);
    QFETCH(QString, current);
    QFETCH(bool, newer);

    FServer->SetBody(kControlPath,
        ControlFileText(published, QStringLiteral("pkg/setup.run"), PackageBytes(10)));
    auto check = MakeCheck(FServer->Url(kControlPath));
    check->SetCurrentVersionText(current);
    QVERIFY(RunAndWait(*check));

    QCOMPARE(FServer->RequestCount(kControlPath), 1);
    QCOMPARE(check->NewVersionAvailable(), newer);
    QCOMPARE(check->PanelIsButton(), newer);
    QCOMPARE(check->PanelIsRichText(), newer);
    QCOMPARE(check->PanelText(), newer ? NewVersionPanelText(published) : kCurrentText);
    if (newer)
        QCOMPARE(check->NewVersionText(), published);
    // Nothing but the control file is fetched by the check.
    QCOMPARE(FServer->Requests(), QStringList { kControlPath });
}

void TestUpdateCheck::badControlFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const QByteArray package = PackageBytes(10);
    QTest::newRow("not found") << 404 << QByteArray("[Update]\nVersion=9.9\n");
    QTest::newRow("server error") << 500 << ControlFileText("9.9", "p.run", package);
    QTest::newRow("empty") << 200 << QByteArray();
    QTest::newRow("a web page") << 200 << QByteArray("<html><body>Hello</body></html>");
    QTest::newRow("version with markup")
        << 200 << ControlFileText("9.9<img src=x>", "p.run", package);
    QTest::newRow("no hash") << 200 << Signed("[Update]\nVersion=9.9\nPackage=p.run\nSize=10\n");
    QTest::newRow("not signed") << 200 << UnsignedControlFileText("9.9", "p.run", package);
    QByteArray otherPublic;
    QByteArray otherSecret;
    MakeUpdateSigningKeys(&otherPublic, &otherSecret);
    QTest::newRow("signed with another key")
        << 200 << SignControlFile(UnsignedControlFileText("9.9", "p.run", package), otherSecret);
    QByteArray changed = ControlFileText("9.9", "p.run", package);
    changed.replace("Size=10", "Size=11");
    QTest::newRow("changed after signing") << 200 << changed;
    QTest::newRow("package over plain HTTP elsewhere")
        << 200 << ControlFileText("9.9", "http://update.zelmora.example/p.run", package);
    // A file signed before files were dated, or one whose validity has passed: served again,
    // it would hide a newer release.
    QTest::newRow("undated") << 200
                             << SignControlFile(UnsignedControlFileText("9.9", "p.run", package),
                                    TestSigningKeys().secretKey);
    QTest::newRow("expired") << 200
                             << Signed(UnsignedControlFileText("9.9", "p.run", package), 31, 30);
    QTest::newRow("oversized") << 200
                               << ControlFileText("9.9", "p.run", package)
            + QByteArray(100 * 1024, ';');
}

void TestUpdateCheck::badControlFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    TTestHttpServer::TRoute route;
    route.status = status;
    route.body = body;
    FServer->SetRoute(kControlPath, route);
    auto check = MakeCheck(FServer->Url(kControlPath));
    QVERIFY(RunAndWait(*check));

    QCOMPARE(FServer->RequestCount(kControlPath), 1);
    QCOMPARE(check->PanelText(), kCurrentText);
    QVERIFY(!check->PanelIsButton());
    QVERIFY(!check->NewVersionAvailable());
    // The reason is not shown, but it is kept in the update log.
    QVERIFY2(LogText().contains(QLatin1String("failed"))
            || LogText().contains(QLatin1String("Bad update control file")),
        qPrintable(LogText()));
}

void TestUpdateCheck::redirect_data()
{
    QTest::addColumn<bool>("sameHost");
    QTest::newRow("same host is followed") << true;
    QTest::newRow("another host is refused") << false;
}

void TestUpdateCheck::redirect()
{
    QFETCH(bool, sameHost);

    // The other host is another loopback address with its own server.
    TTestHttpServer other;
    QVERIFY(other.Listen(QHostAddress(QStringLiteral("127.0.0.2"))));
    const QByteArray published = ControlFileText("3.0.0.7", "p.run", PackageBytes(10));
    FServer->SetBody(QStringLiteral("/moved/ZELMORA.INF"), published);
    other.SetBody(QStringLiteral("/moved/ZELMORA.INF"), published);
    FServer->SetRedirect(kControlPath,
        (sameHost ? FServer.get() : &other)->Url(QStringLiteral("/moved/ZELMORA.INF")));

    auto check = MakeCheck(FServer->Url(kControlPath));
    QVERIFY(RunAndWait(*check));
    QCOMPARE(check->NewVersionAvailable(), sameHost);
    QCOMPARE(FServer->RequestCount(QStringLiteral("/moved/ZELMORA.INF")), sameHost ? 1 : 0);
    QCOMPARE(other.Requests(), QStringList());
}

void TestUpdateCheck::slowServer_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("never answers") << int(TTestHttpServer::TMode::Hang);
    QTest::newRow("one byte now and then") << int(TTestHttpServer::TMode::Trickle);
}

void TestUpdateCheck::slowServer()
{
    QFETCH(int, mode);

    TTestHttpServer::TRoute route;
    route.mode = TTestHttpServer::TMode(mode);
    route.body = ControlFileText("9.9", "p.run", PackageBytes(10)); // ~100 bytes: 10 s to trickle
    route.trickleMs = 100;
    FServer->SetRoute(kControlPath, route);
    auto check = MakeCheck(FServer->Url(kControlPath));
    check->SetCheckTimeout(800);

    TPaintCounter window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    repaint.start(20);

    QSignalSpy answered(check.get(), &TUpdateCheck::PanelChanged);
    const int paintsBefore = window.paints;
    check->Run();
    // Run() returns at once; the answer comes later through the event loop.
    QVERIFY(check->HasRun());
    QVERIFY(check->PanelText().isEmpty());
    QCOMPARE(answered.count(), 0);

    QVERIFY(answered.wait(10000));
    QVERIFY2(window.paints - paintsBefore >= 5,
        qPrintable(QStringLiteral("%1 paints").arg(window.paints - paintsBefore)));
    QCOMPARE(check->PanelText(), kCurrentText);
    QVERIFY(!check->PanelIsButton());
    // It gave up because of the timeout, not because the server hung up.
    QVERIFY2(LogText().contains(QLatin1String("no answer within 800 ms")), qPrintable(LogText()));
}

void TestUpdateCheck::secondRunDoesNothing()
{
    FServer->SetBody(kControlPath, ControlFileText("3.0.0.5", "p.run", PackageBytes(10)));
    auto check = MakeCheck(FServer->Url(kControlPath));
    QSignalSpy answered(check.get(), &TUpdateCheck::PanelChanged);
    check->Run();
    check->Run(); // while the first is still on its way
    QVERIFY(answered.wait(10000));

    FServer->SetBody(kControlPath, ControlFileText("3.0.0.6", "p.run", PackageBytes(10)));
    check->Run();
    QVERIFY(!answered.wait(500));
    QCOMPARE(answered.count(), 1);
    QCOMPARE(FServer->RequestCount(kControlPath), 1);
    QCOMPARE(check->NewVersionText(), QStringLiteral("3.0.0.5"));
}

void TestUpdateCheck::secondRunAfterFailedCheck()
{
    TTestHttpServer::TRoute failing;
    failing.status = 503;
    FServer->SetRoute(kControlPath, failing);
    auto check = MakeCheck(FServer->Url(kControlPath));
    QVERIFY(RunAndWait(*check));
    QCOMPARE(check->PanelText(), kCurrentText);

    // The location works now, but the check ran already in this run.
    FServer->SetBody(kControlPath, ControlFileText("3.0.0.5", "p.run", PackageBytes(10)));
    QSignalSpy answered(check.get(), &TUpdateCheck::PanelChanged);
    check->Run();
    QVERIFY(!answered.wait(500));
    QCOMPARE(FServer->RequestCount(kControlPath), 1);
    QCOMPARE(check->PanelText(), kCurrentText);
    QVERIFY(!check->PanelIsButton());
}

void TestUpdateCheck::clickOpensWizard()
{
    FServer->SetBody(kControlPath, ControlFileText("3.0.0.5", "pkg/setup.run", PackageBytes(10)));
    auto check = MakeCheck(FServer->Url(kControlPath));
    QVERIFY(RunAndWait(*check));
    QVERIFY(check->PanelIsButton());

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The wizard is modal: look at it from a timer while PanelClicked() waits for it.
    QString title;
    QString newVersion;
    bool modal = false;
    bool ownedByWindow = false;
    TUpdateWizard::TStep step = TUpdateWizard::TStep::Checking;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<TUpdateWizard*>(QApplication::activeModalWidget());
        if (!wizard || wizard->Step() == TUpdateWizard::TStep::Checking)
            return;
        watcher.stop();
        title = wizard->windowTitle();
        modal = wizard->isModal();
        ownedByWindow = wizard->parentWidget() == &window;
        step = wizard->Step();
        newVersion = wizard->findChild<QLabel*>(QStringLiteral("lblNewVersion"))->text();
        wizard->reject();
    });
    watcher.start(20);
    QTimer::singleShot(10000, &watcher, [&] {
        watcher.stop();
        if (auto* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    check->PanelClicked(&window);

    QCOMPARE(title, QStringLiteral("VoZIDO Zazidaruv update"));
    QVERIFY(modal);
    QVERIFY(ownedByWindow);
    // The wizard checked by itself as it opened.
    QCOMPARE(FServer->RequestCount(kControlPath), 2);
    QCOMPARE(step, TUpdateWizard::TStep::Available);
    QCOMPARE(newVersion, QStringLiteral("New version: 3.0.0.5"));
    QCOMPARE(FStarts, 0);
    QCOMPARE(FQuits, 0);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
