/*
 * Reads a window's _NET_WM_NAME property as UTF-8 through a connection opened and closed within
 * the call, returning an empty string when the display or the property is missing.
 */
#include "X11WindowName.h"

// After every Qt header: Xlib defines macros (Bool, Status, None) that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

QString X11WindowName(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return QString();
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QString name;
    // Asks for up to 4096 longs of UTF8_STRING; only 8-bit data is decoded, and count is then its
    // length in bytes.
    if (XGetWindowProperty(display, window, netWmName, 0, 4096, False, utf8, &type, &format, &count,
            &remaining, &data)
            == Success
        && data && format == 8)
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return name;
}
