/*
 * Answers two questions about the X server through the XTest and Xlib calls. Each function opens
 * its own connection to the display named by the environment and closes it before returning, so
 * the two share no state and may be called in any order. Without a display, one reports no window
 * manager and the other does nothing.
 */
#include "X11Input.h"

// After every Qt header: Xlib defines macros (Bool, Status, None) that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool X11WindowManagerRunning()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // An announced manager leaves exactly one window id here: one long of type window is
    // requested, and count 1 rejects an absent or differently typed property.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data)
            == Success
        && data && count == 1;
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return found;
}

void X11Click(const QPoint& global)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Flushes the faked events to the server before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
}
