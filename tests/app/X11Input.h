#pragma once

#include <QPoint>

// Real input on the X server the test runs on, through the XTest extension: the events take
// the same way as a user's, through the window manager, unlike events sent to a widget.

// Whether a window manager has announced itself on the root window.
bool X11WindowManagerRunning();

// Moves the pointer to global (screen pixels) and clicks the left button there once.
void X11Click(const QPoint& global);
