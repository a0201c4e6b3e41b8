// Start-up cost of the window program: the time from process start to the main window being
// shown, without the splash's fixed 1000 ms. Each sample is a fresh process (this program
// started again with --once), so loading the program and Qt counts as it does for a user.
// Run under the window system to measure (e.g. xvfb-run -a build/tests/bench/bench_startup).
#include "TForm1.h"
#include "TfrmAboutReg.h"
#include "ZelmoraStart.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// Monotonic clock shared by all processes of the machine, in microseconds.
qint64 NowMicroseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Watches the start-up: the splash coming up (the splash timer starts right there), the
// splash timer firing, and the main window's first show.
class TStartupProbe : public QObject
{
public:
    QObject* splash = nullptr;
    QObject* timer = nullptr;
    QObject* form = nullptr;
    qint64 splashShownAt = 0;
    qint64 timerFiredAt = 0;
    qint64 formShownAt = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == splash && event->type() == QEvent::Show && splashShownAt == 0)
            splashShownAt = NowMicroseconds();
        else if (watched == timer && event->type() == QEvent::Timer && timerFiredAt == 0)
            timerFiredAt = NowMicroseconds();
        else if (watched == form && event->type() == QEvent::Show && formShownAt == 0) {
            formShownAt = NowMicroseconds();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

int RunOnce(int argc, char* argv[], qint64 spawnedAt)
{
    TZelmoraApplication app(argc, argv);
    QTemporaryDir store; // a first run, and never the user's settings
    TVqFormSR::SetStoreFolder(store.path());
    SetUpApplication();
    TZelmoraWindows windows = CreateZelmoraWindows();
    const qint64 createdAt = NowMicroseconds();
    windows.Form1->UpdateCheck()->SetControlFileUrl(
        QUrl(QStringLiteral("http://127.0.0.1:9/ZELMORA.INF")));
    TStartupProbe probe;
    probe.splash = windows.frmAboutReg.get();
    probe.timer = windows.Form1->findChild<QTimer*>(QStringLiteral("Timer1"));
    probe.form = windows.Form1.get();
    for (QObject* watched : { probe.splash, probe.timer, probe.form })
        watched->installEventFilter(&probe);
    app.exec();
    // Everything but the splash's wait: up to the splash, then from the timer to the window.
    const double created = (createdAt - spawnedAt) / 1000.0;
    const double shown
        = ((probe.splashShownAt - spawnedAt) + (probe.formShownAt - probe.timerFiredAt)) / 1000.0;
    std::printf("%.2f %.2f\n", created, shown);
    return probe.formShownAt && probe.timerFiredAt && probe.splashShownAt ? 0 : 1;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0)
        return RunOnce(argc, argv, std::atoll(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = 11;
    std::vector<double> created;
    std::vector<double> shown;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const qint64 spawnedAt = NowMicroseconds();
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--once"), QString::number(spawnedAt) });
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed\n", i);
            return 1;
        }
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 2)
            return 1;
        created.push_back(fields[0].toDouble());
        shown.push_back(fields[1].toDouble());
    }
    std::printf(
        "start-up of the window program, %d fresh processes (ms from process start):\n", runs);
    std::printf("  windows created        median %7.1f  min %7.1f  max %7.1f\n", Median(created),
        *std::min_element(created.begin(), created.end()),
        *std::max_element(created.begin(), created.end()));
    std::printf("  main window shown      median %7.1f  min %7.1f  max %7.1f  (the splash's wait "
                "of %d ms taken off)\n",
        Median(shown), *std::min_element(shown.begin(), shown.end()),
        *std::max_element(shown.begin(), shown.end()), TForm1::kSplashMilliseconds);
    return 0;
}
