// The update wizard against a real HTTP server on 127.0.0.1: versions, download with
// progress, verification before anything runs, and the hand-over to the package.

#include "TTestHttpServer.h"
#include "TUpdateWizard.h"
#include "UpdateFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QtWidgets>

#include <memory>

namespace {

const QString kControlPath = QStringLiteral("/zelmora/ZELMORA.INF");
const QString kPackagePath = QStringLiteral("/zelmora/pkg/zelmora-3.0.0.5.run");
const QString kPackageName = QStringLiteral("zelmora-3.0.0.5.run");
// 300 * 1024 = 307200 bytes; the badPackage rows quote 307199 and 307200 in their expected
// messages, so changing this size means changing those strings too.
constexpr int kPackageSize = 300 * 1024;

} // namespace

// Each test slot gets a fresh temporary folder, local server and settings from init(); the hooks
// in FSettings record into FEvents instead of starting a package or ending the process.
class TestUpdateWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadVerifyAndRestart();
    void badPackage_data();
    void badPackage();
    void hostileServer_data();
    void hostileServer();
    void restartRefusedThenAllowed();
    void packageDoesNotStart();
    void cancelDuringDownload();
    void noNewerVersion();
    void checkFails();

private:
    std::unique_ptr<TUpdateWizard> OpenWizard();
    // Polls every 10 ms for up to 10 s while letting the event loop run, so network replies and
    // timers inside the wizard keep working; it returns false instead of failing, which lets
    // callers attach the status text as the failure message.
    bool WaitForStep(TUpdateWizard& wizard, TUpdateWizard::TStep step);
    // QVERIFY only returns from this helper, so a failure is recorded but the calling test keeps
    // running; requiring a visible, enabled button is how the tests check which actions a step
    // offers.
    void Click(TUpdateWizard& wizard, const char* button);
    QString Status(TUpdateWizard& wizard);
    QString DownloadFolder() const { return FDir->filePath(QStringLiteral("download")); }

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TTestHttpServer> FServer;
    TUpdateSettings FSettings;
    QByteArray FPackage;
    QStringList FEvents; // restart query, start and quit, in the order they happened
    QString FStartedPath;
    QByteArray FStartedBytes;
    // FAllowRestart is the answer restartQuery gives, and FStartWorks decides whether
    // packageStarter reports success; init() resets both to true.
    bool FAllowRestart = true;
    bool FStartWorks = true;
};

void TestUpdateWizard::initTestCase()
{
    // Sends QStandardPaths to test-only locations, so any standard folder the wizard uses stays
    // apart from the real user's folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestUpdateWizard::init()
{
    // init() runs before every test function and every data row, so each row starts with an empty
    // download folder and a server holding the correct package.
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FServer = std::make_unique<TTestHttpServer>();
    QVERIFY(FServer->Listen());
    FPackage = PackageBytes(kPackageSize);
    FServer->SetBody(kControlPath, ControlFileText("3.0.0.5", "pkg/" + kPackageName, FPackage));
    FServer->SetBody(kPackagePath, FPackage);
    FEvents.clear();
    FStartedPath.clear();
    FStartedBytes.clear();
    FAllowRestart = true;
    FStartWorks = true;

    // Resetting the whole struct keeps a change made by one test, such as downloadTimeoutMs in
    // hostileServer, from carrying into the next.
    FSettings = TUpdateSettings();
    FSettings.controlFileUrl = FServer->Url(kControlPath);
    FSettings.logFileName = FDir->filePath(QStringLiteral("update.log"));
    FSettings.downloadFolder = DownloadFolder();
    FSettings.currentVersionText = QStringLiteral("3.0.0.0");
    FSettings.checkTimeoutMs = 3000;
    FSettings.transferTimeoutMs = 3000;
    FSettings.signingPublicKey = TestSigningKeys().publicKey;
    FSettings.restartQuery = [this] {
        FEvents << QStringLiteral("ask");
        return FAllowRestart;
    };
    // Instead of launching anything, records the path and reads the file at the moment of the
    // call, so a test can prove the bytes handed over are the verified download; with FStartWorks
    // false it fills in a fixed error message.
    FSettings.packageStarter = [this](const QString& path, QString* error) {
        FEvents << QStringLiteral("start");
        FStartedPath = path;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            FStartedBytes = file.readAll();
        if (!FStartWorks && error)
            *error = QStringLiteral("Cannot start the update package (test).");
        return FStartWorks;
    };
    // Recorded instead of quitting so the test process survives; its place in FEvents shows
    // whether it came after a successful start.
    FSettings.quitter = [this] { FEvents << QStringLiteral("quit"); };
}

std::unique_ptr<TUpdateWizard> TestUpdateWizard::OpenWizard()
{
    // The tests only wait for a step after this, so the version check has to begin without any
    // click.
    auto wizard = std::make_unique<TUpdateWizard>(FSettings);
    wizard->show();
    return wizard;
}

bool TestUpdateWizard::WaitForStep(TUpdateWizard& wizard, TUpdateWizard::TStep step)
{
    QDeadlineTimer deadline(10000);
    while (wizard.Step() != step && !deadline.hasExpired())
        QTest::qWait(10);
    return wizard.Step() == step;
}

void TestUpdateWizard::Click(TUpdateWizard& wizard, const char* button)
{
    auto* widget = wizard.findChild<QPushButton*>(QLatin1String(button));
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString TestUpdateWizard::Status(TUpdateWizard& wizard)
{
    return wizard.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
}

void TestUpdateWizard::downloadVerifyAndRestart()
{
    auto wizard = OpenWizard();
    QCOMPARE(wizard->windowTitle(), QStringLiteral("VoZIDO Zazidaruv update"));
    QVERIFY2(WaitForStep(*wizard, TUpdateWizard::TStep::Available), qPrintable(Status(*wizard)));
    QCOMPARE(wizard->findChild<QLabel*>(QStringLiteral("lblCurrentVersion"))->text(),
        QStringLiteral("Current version: 3.0.0.0"));
    QCOMPARE(wizard->findChild<QLabel*>(QStringLiteral("lblNewVersion"))->text(),
        QStringLiteral("New version: 3.0.0.5"));
    // Reaching Available must not have fetched the package itself.
    QCOMPARE(FServer->RequestCount(kPackagePath), 0); // nothing downloaded before the user asks
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnRestart"))->isVisible());

    auto* progress = wizard->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QList<int> values;
    // Every progress value is kept so the order can be checked once the download is done.
    connect(progress, &QProgressBar::valueChanged, [&](int value) { values << value; });
    Click(*wizard, "btnUpdate");
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Ready));

    QCOMPARE(progress->value(), progress->maximum());
    QVERIFY(!values.isEmpty());
    // std::is_sorted with the default comparison accepts equal neighbours, so repeated values pass
    // but any drop fails.
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // Only the final file may remain; a leftover partial or temporary file would make this list
    // longer.
    QCOMPARE(FilesIn(DownloadFolder()), QStringList { kPackageName });
    QCOMPARE(wizard->PackagePath(), QDir(DownloadFolder()).filePath(kPackageName));
    QVERIFY(FEvents.isEmpty()); // nothing runs before the user presses "Restart"

    Click(*wizard, "btnRestart");
    // The question comes first, the package starts only after a yes, and quit follows a successful
    // start.
    QCOMPARE(FEvents, (QStringList { "ask", "start", "quit" }));
    QCOMPARE(FStartedPath, wizard->PackagePath());
    QCOMPARE(FStartedBytes, FPackage);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
}

void TestUpdateWizard::badPackage_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("redirectElsewhere");
    QTest::addColumn<QString>("reason");

    QByteArray tampered = PackageBytes(kPackageSize);
    // Flipping the lowest bit of the middle byte keeps the size at 307200, so only the hash check
    // can catch this row.
    tampered[kPackageSize / 2] = char(tampered[kPackageSize / 2] ^ 0x01);
    QTest::newRow("hash does not match") << tampered << false << "SHA-256";
    QTest::newRow("shorter than published") << PackageBytes(kPackageSize).left(kPackageSize - 1)
                                            << false << "has 307199 bytes, but 307200";
    // Two extra bytes give 307202, over the published size.
    QTest::newRow("longer than published")
        << PackageBytes(kPackageSize) + "MZ" << false << "larger than the published 307200 bytes";
    QTest::newRow("redirect to another host")
        << PackageBytes(kPackageSize) << true << "could not be downloaded";
}

void TestUpdateWizard::badPackage()
{
    QFETCH(QByteArray, served);
    QFETCH(bool, redirectElsewhere);
    QFETCH(QString, reason);

    // A second server on another loopback address; other.Requests() must stay empty in every row.
    TTestHttpServer other;
    QVERIFY(other.Listen(QHostAddress(QStringLiteral("127.0.0.2"))));
    other.SetBody(kPackagePath, served);
    if (redirectElsewhere)
        FServer->SetRedirect(kPackagePath, other.Url(kPackagePath));
    else
        FServer->SetBody(kPackagePath, served);

    auto wizard = OpenWizard();
    QSignalSpy errors(wizard.get(), &TUpdateWizard::UpdateError);
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Available));
    Click(*wizard, "btnUpdate");
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Failed));

    // Refused, reported, deleted, never run.
    QVERIFY2(Status(*wizard).contains(reason), qPrintable(Status(*wizard)));
    // Exactly one UpdateError, and its first argument is the same text as the status label.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), Status(*wizard));
    // A refused redirect never yields a file, so the "deleted" wording is expected only when bytes
    // were received.
    if (!redirectElsewhere)
        QVERIFY(Status(*wizard).contains(QLatin1String("deleted and will not be run")));
    QCOMPARE(FilesIn(DownloadFolder()), QStringList());
    QCOMPARE(other.Requests(), QStringList());
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnRestart"))->isVisible());
    QVERIFY(FEvents.isEmpty());
    QVERIFY(wizard->isVisible());
    // The reason must also reach the log file named in the settings.
    QFile log(FSettings.logFileName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(reason));
}

void TestUpdateWizard::hostileServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason");
    // An error status has to end the transfer however long the body is.
    QTest::newRow("404 with an endless body")
        << 404 << int(TTestHttpServer::TMode::Endless) << "HTTP status 404";
    // A 200 with an endless body must be cut off once it passes the published size.
    QTest::newRow("200 with an endless body")
        << 200 << int(TTestHttpServer::TMode::Endless) << "larger than the published";
    // At one byte per 50 ms, 307200 bytes would take about 15360 s, so only the overall
    // downloadTimeoutMs can end this row.
    QTest::newRow("200 that never ends in time")
        << 200 << int(TTestHttpServer::TMode::Trickle) << "did not arrive within";
}

void TestUpdateWizard::hostileServer()
{
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    TTestHttpServer::TRoute route;
    route.status = status;
    route.mode = TTestHttpServer::TMode(mode);
    // Endless rows need no stored body; the trickle row sends the real package, slowly.
    route.body = route.mode == TTestHttpServer::TMode::Trickle ? FPackage : QByteArray();
    route.trickleMs = 50; // a byte now and then: the pause timeout never fires
    FServer->SetRoute(kPackagePath, route);
    // 1500 ms lets the trickle row fail well inside the 10 s WaitForStep limit.
    FSettings.downloadTimeoutMs = 1500;

    auto wizard = OpenWizard();
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Available));
    Click(*wizard, "btnUpdate");
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Failed));
    QVERIFY2(Status(*wizard).contains(reason), qPrintable(Status(*wizard)));
    QCOMPARE(FilesIn(DownloadFolder()), QStringList());
    // What the server pushed is bounded by a few read buffers, not by its endless body.
    QVERIFY2(FServer->BodyBytesSent() < 32 * 1024 * 1024,
        qPrintable(QString::number(FServer->BodyBytesSent())));
}

void TestUpdateWizard::restartRefusedThenAllowed()
{
    FAllowRestart = false;
    auto wizard = OpenWizard();
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Available));
    Click(*wizard, "btnUpdate");
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Ready));

    Click(*wizard, "btnRestart");
    // Only the question was asked: nothing started, nothing quit, and the wizard stays at Ready so
    // the user can try again.
    QCOMPARE(FEvents, QStringList { "ask" });
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->Step(), TUpdateWizard::TStep::Ready);
    QVERIFY(Status(*wizard).contains(QLatin1String("not started")));

    FAllowRestart = true;
    Click(*wizard, "btnRestart");
    // The second click asks again before starting.
    QCOMPARE(FEvents, (QStringList { "ask", "ask", "start", "quit" }));
    QVERIFY(!wizard->isVisible());
}

void TestUpdateWizard::packageDoesNotStart()
{
    FStartWorks = false;
    auto wizard = OpenWizard();
    QSignalSpy errors(wizard.get(), &TUpdateWizard::UpdateError);
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Available));
    Click(*wizard, "btnUpdate");
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Ready));
    Click(*wizard, "btnRestart");

    QCOMPARE(FEvents, (QStringList { "ask", "start" })); // the program is not ended
    // A failed start leaves the program running and shows the starter's own message as the status.
    QCOMPARE(wizard->Step(), TUpdateWizard::TStep::Failed);
    QCOMPARE(Status(*wizard), QStringLiteral("Cannot start the update package (test)."));
    QCOMPARE(errors.count(), 1);
    QVERIFY(wizard->isVisible());
}

void TestUpdateWizard::cancelDuringDownload()
{
    TTestHttpServer::TRoute slow;
    slow.mode = TTestHttpServer::TMode::Trickle;
    // 5 ms per step stretches the 307200 bytes to about 1536 s, so the download is surely still
    // running when Close is clicked.
    slow.trickleMs = 5;
    slow.body = FPackage;
    FServer->SetRoute(kPackagePath, slow);

    auto wizard = OpenWizard();
    QSignalSpy errors(wizard.get(), &TUpdateWizard::UpdateError);
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Available));
    Click(*wizard, "btnUpdate");
    // Checked right after the click without waiting, so the step must change as part of handling
    // the click.
    QCOMPARE(wizard->Step(), TUpdateWizard::TStep::Downloading);
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnUpdate"))->isEnabled());
    auto* progress = wizard->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    // Waits until some bytes have arrived, so Close interrupts a transfer in progress.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 10000);
    QVERIFY(progress->value() < progress->maximum());
    // Until it is verified, nothing is under the package's name.
    QVERIFY(!QFileInfo::exists(QDir(DownloadFolder()).filePath(kPackageName)));

    // Closing mid-download rejects the dialog, removes the partial data, emits no error and calls
    // none of the hooks.
    Click(*wizard, "btnClose");
    QVERIFY(!wizard->isVisible());
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    QCOMPARE(FilesIn(DownloadFolder()), QStringList());
    QCOMPARE(errors.count(), 0); // the user's own choice is no error
    QVERIFY(FEvents.isEmpty());
}

void TestUpdateWizard::noNewerVersion()
{
    FServer->SetBody(kControlPath, ControlFileText("3.0.0.0", "pkg/" + kPackageName, FPackage));
    auto wizard = OpenWizard();
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::NoUpdate));
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnUpdate"))->isVisible());
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnRestart"))->isVisible());
    QCOMPARE(FServer->RequestCount(kPackagePath), 0);
    Click(*wizard, "btnClose");
    QVERIFY(!wizard->isVisible());
}

void TestUpdateWizard::checkFails()
{
    // A signed control text with a version but no package entry makes the check itself fail.
    FServer->SetBody(kControlPath, Signed("[Update]\nVersion=3.0.0.5\n"));
    auto wizard = OpenWizard();
    QSignalSpy errors(wizard.get(), &TUpdateWizard::UpdateError);
    QVERIFY(WaitForStep(*wizard, TUpdateWizard::TStep::Failed));
    QVERIFY2(Status(*wizard).contains(QLatin1String("\"package\" is missing")),
        qPrintable(Status(*wizard)));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!wizard->findChild<QPushButton*>(QStringLiteral("btnUpdate"))->isVisible());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestUpdateWizard)
#include "tst_updatewizard.moc"
