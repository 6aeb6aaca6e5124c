#ifndef WINDOWCLOSE_H
#define WINDOWCLOSE_H

#include <QString>

// Asks the X window with this id (as xdotool prints it) to close, the way a
// window manager does for its close button: a WM_DELETE_WINDOW message. The
// window's program decides what follows. Returns whether the message was
// sent; the display is the one DISPLAY names.
bool askWindowToClose(const QString &windowId);

#endif
