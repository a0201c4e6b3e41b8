#pragma once

#include <QApplication>

#include <memory>

class TForm1;
class TfrmAboutReg;
class TfrmProperties;

// The application object: errors raised in any handler end up in one message box (the
// central error report) and the message loop goes on.
class TZelmoraApplication : public QApplication
{
    Q_OBJECT

public:
    TZelmoraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application's title, the caption of the central error report. Not Qt's application
// display name: the platform windows append that to every window title and message box
// caption, which must reach the window system exactly as given.
inline const QString kApplicationTitle = QStringLiteral("ViZADA DUV");

// Title, icon and the taskbar button: what the program entry sets before any window.
void SetUpApplication();

// The program's three windows, created in this order: the main window, then the about
// window and the properties source viewer, both hidden.
struct TZelmoraWindows
{
    std::unique_ptr<TfrmAboutReg> frmAboutReg;
    std::unique_ptr<TfrmProperties> frmProperties;
    std::unique_ptr<TForm1> Form1;

    TZelmoraWindows();
    ~TZelmoraWindows();
    TZelmoraWindows(TZelmoraWindows&&) noexcept;
    TZelmoraWindows& operator=(TZelmoraWindows&& other) noexcept;
};

TZelmoraWindows CreateZelmoraWindows();
