#pragma once

#include <QString>

// The title the X server holds for a window (_NET_WM_NAME): what a window manager and the
// task bar show for it. Empty when there is no display or no such title.
QString X11WindowName(unsigned long window);
