#include "ZelmoraStart.h"

#include "TForm1.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "VqAppTools.h"

#include <QIcon>

#include <exception>

TZelmoraApplication::TZelmoraApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

bool TZelmoraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowMessageBox(activeWindow(), QString::fromLocal8Bit(e.what()), kApplicationTitle,
            QMessageBox::Critical);
    } catch (...) {
        ShowMessageBox(activeWindow(), QStringLiteral("An unexpected error occurred."),
            kApplicationTitle, QMessageBox::Critical);
    }
    return false;
}

void SetUpApplication()
{
    QApplication::setApplicationVersion(GetFileVersionText());
    QApplication::setWindowIcon(AppIcon());
    // Desktops match the window to the installed desktop entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zelmora.Zelmora"));
}

TZelmoraWindows::TZelmoraWindows() = default;
TZelmoraWindows::~TZelmoraWindows()
{
    // The main window first: closing it ends the program, and it refers to the others.
    Form1.reset();
    frmProperties.reset();
    frmAboutReg.reset();
}
TZelmoraWindows::TZelmoraWindows(TZelmoraWindows&&) noexcept = default;
TZelmoraWindows& TZelmoraWindows::operator=(TZelmoraWindows&& other) noexcept
{
    Form1 = std::move(other.Form1);
    frmProperties = std::move(other.frmProperties);
    frmAboutReg = std::move(other.frmAboutReg);
    return *this;
}

TZelmoraWindows CreateZelmoraWindows()
{
    TZelmoraWindows windows;
    // The main window's creation posts the start-up message; the other two exist before the
    // message loop delivers it.
    windows.frmAboutReg = std::make_unique<TfrmAboutReg>();
    windows.frmProperties = std::make_unique<TfrmProperties>();
    windows.Form1
        = std::make_unique<TForm1>(windows.frmAboutReg.get(), windows.frmProperties.get());
    return windows;
}
