#include "AppTestSupport.h"

#include "TfrmAboutReg.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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
    // Only the tests of the splash itself wait it out (they start without waiting for it).
    TForm1::SetSplashMilliseconds(waitForSplash ? 0 : TForm1::kSplashMilliseconds);
    TZelmoraWindows windows = CreateZelmoraWindows();
    windows.Form1->UpdateCheck()->SetControlFileUrl(
        QUrl(QStringLiteral("http://127.0.0.1:9/ZELMORA.INF")));
    if (waitForSplash)
        (void)QTest::qWaitFor([&] { return windows.Form1->SplashDone(); }, 5000);
    return windows;
}

void OnNextModal(const std::function<void(QWidget*)>& handler, QWidget* notThis)
{
    // The application owns the poll, and the poll's slot owns its state: a test that ends
    // before the watchdog gives up frees both with the application.
    struct TPollState
    {
        bool handled = false;
        QPointer<QWidget> seen; // the modal window up at the last tick
        QElapsedTimer seenFor; // how long that one (or none) has been up
    };
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    auto state = std::make_shared<TPollState>();
    state->seenFor.start();
    QPointer<QWidget> skip(notThis);
    QObject::connect(poll, &QTimer::timeout, [poll, state, handler, skip, notThis] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != state->seen) {
            state->seen = modal;
            state->seenFor.restart();
        }
        if (!state->handled && modal && (modal != notThis || !skip)) {
            state->handled = true;
            handler(modal);
            return;
        }
        if (state->seenFor.elapsed() < 10000)
            return;
        // A watchdog: a modal window that has stayed up for 10 s (one a handler did not close,
        // or one that came up behind it) is rejected, so a failing test ends. Only one that
        // has been up that long: a window another poll is about to answer is left alone.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            qWarning("Rejecting a modal window left up: %s \"%s\"",
                dialog->metaObject()->className(), qPrintable(dialog->windowTitle()));
            dialog->reject();
            return;
        }
        // No modal window for 10 s: nothing left to answer or to watch.
        if (!modal) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

void ChooseInFileDialog(QWidget* modal, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog, modal ? modal->metaObject()->className() : "no modal window");
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(nameBox && buttons);
    // selectFile() writes the name into the name box only while the box does not have the
    // keyboard focus, and the box takes the focus when the dialog becomes active: on a busy
    // machine before or after this runs. Without the focus the name is written either way.
    nameBox->clearFocus();
    dialog->selectFile(path);
    QPushButton* accept
        = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                          : QDialogButtonBox::Open);
    QVERIFY(accept && accept->isEnabled());
    accept->click();
    QVERIFY2(!dialog->isVisible(), qPrintable(dialog->selectedFiles().join(u' ')));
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
