#include "AppTestSupport.h"

#include "TfrmAboutReg.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

void UseStoreFolder(const QString& folder)
{
    TVqFormSR::SetStoreFolder(folder);
}

TZelmoraWindows StartWindows(bool waitForSplash)
{
    SetUpApplication();
    TZelmoraWindows windows = CreateZelmoraWindows();
    windows.Form1->UpdateCheck()->SetControlFileUrl(
        QUrl(QStringLiteral("http://127.0.0.1:9/ZELMORA.INF")));
    if (waitForSplash)
        (void)QTest::qWaitFor([&] { return windows.Form1->SplashDone(); }, 5000);
    return windows;
}

void OnNextModal(const std::function<void(QWidget*)>& handler, QWidget* notThis)
{
    // The application owns the poll, and the poll's slot owns the clock: a test that ends
    // before the watchdog gives up frees both with the application.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    auto handled = std::make_shared<bool>(false);
    QPointer<QWidget> skip(notThis);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, handler, skip, notThis, handled] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!*handled && modal && (modal != notThis || !skip)) {
            *handled = true;
            waited->restart();
            handler(modal);
            return;
        }
        // A watchdog: whatever modal window is still up 10 s later (one the handler did not
        // close, or one that came up behind it) is rejected, so a failing test ends.
        if (waited->elapsed() < 10000)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            qWarning("Rejecting a modal window left up: %s \"%s\"",
                dialog->metaObject()->className(), qPrintable(dialog->windowTitle()));
            dialog->reject();
            waited->restart();
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

void ClickMiddle(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
