/*
 * Opens a display connection of its own for a single client message and closes it again before
 * returning.
 */
#include "windowclose.h"

#include <X11/Xlib.h>

bool askWindowToClose(const QString &windowId)
{
    bool parsed = false;
    const Window window = windowId.toULong(&parsed);
    // toULong reads base 10 here, so an id written as 0x1a fails to parse.
    if (!parsed || window == 0)
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // No event mask: the message goes to the program that made the window.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    // Waits until the server has processed the request, which XSendEvent may only have buffered.
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}
