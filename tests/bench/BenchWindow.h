#pragma once

// The real main window for the window benchmarks: offscreen unless a platform is named, with
// settings in a temporary folder and the update check pointed at a closed local port.
#include "TForm1.h"
#include "ZelmoraStart.h"
#include "settings/TVqFormSR.h"
#include "update/TUpdateCheck.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Before the application is made: the offscreen platform unless QT_QPA_PLATFORM names one.
inline void UseOffscreenUnlessSet()
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
}

struct TBenchWindow
{
    QTemporaryDir store; // never the user's settings
    TZelmoraWindows windows;
    TForm1* form = nullptr;

    // Makes the windows and waits for the main window after the splash; false, with a message
    // on stderr, when it does not come up.
    bool Start()
    {
        if (!store.isValid())
            return false;
        TVqFormSR::SetStoreFolder(store.path());
        SetUpApplication();
        windows = CreateZelmoraWindows();
        form = windows.Form1.get();
        form->UpdateCheck()->SetControlFileUrl(
            QUrl(QStringLiteral("http://127.0.0.1:9/ZELMORA.INF")));
        if (!QTest::qWaitFor([this] { return form->SplashDone(); }, 5000) || !form->isVisible()) {
            std::fprintf(stderr, "The main window did not come up.\n");
            return false;
        }
        return true;
    }
};
