#include "AppTestSupport.h"

#include "TfrmAboutReg.h"
#include "settings/TVqFormSR.h"

#ifdef ZELMORA_HAVE_UPDATE
#include "update/TUpdateCheck.h"
#endif

#include <QTest>
#include <QTimer>
#include <QUrl>

void UseStoreFolder(const QString& folder)
{
    TVqFormSR::SetStoreFolder(folder);
}

TZelmoraWindows StartWindows(bool waitForSplash)
{
    SetUpApplication();
    TZelmoraWindows windows = CreateZelmoraWindows();
#ifdef ZELMORA_HAVE_UPDATE
    windows.Form1->UpdateCheck()->SetControlFileUrl(QUrl(QStringLiteral("http://127.0.0.1:9/ZELMORA.INF")));
#endif
    if (waitForSplash)
        (void)QTest::qWaitFor([&] { return windows.Form1->SplashDone(); }, 5000);
    return windows;
}

void OnNextModal(const std::function<void(QWidget*)>& handler)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        handler(modal);
    });
    poll->start();
}

void ClickMiddle(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}
