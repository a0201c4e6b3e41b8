#pragma once

#include "TForm1.h"
#include "ZelmoraStart.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

// Shared steps of the window tests: the real windows, started as the program starts them.

// Points every settings store of the process at folder (an empty temporary folder is a
// first run).
void UseStoreFolder(const QString& folder);

// Creates the three windows as the program entry does; with waitForSplash, the splash is
// cut to nothing and this returns once the main window is up; without, the splash lasts as
// long as in the program. The update check is pointed at a closed loopback port,
// so it never leaves this machine.
TZelmoraWindows StartWindows(bool waitForSplash = true);

// A control of a window by object name; fails the test (returns null) when missing.
template <typename T> T* Control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Runs handler on the next modal window that comes up (a message box, a file dialog, the
// about box) while the caller's action blocks in it; the handler must close it. A modal
// window passed as notThis (the one being closed) is not the next one. A modal window left
// left up for 10 s is rejected, so a failing test ends instead of hanging.
void OnNextModal(const std::function<void(QWidget*)>& handler, QWidget* notThis = nullptr);

// Chooses path (a file, or a folder in a folder dialog) in the file dialog modal and presses
// its Save, Open or Select button, as the user does; fails when the dialog does not take it.
void ChooseInFileDialog(QWidget* modal, const QString& path);

// Clicks a button-like control in its middle.
void ClickMiddle(QWidget* control);

// A whole file written (failing the test when it cannot be), or read ("(missing)" when it
// cannot be).
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
