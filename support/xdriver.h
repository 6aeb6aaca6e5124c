#ifndef XDRIVER_H
#define XDRIVER_H

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Drives a real X server as a player would and reads back what it shows,
// through the command-line tools xdotool, xprop, xwininfo and ImageMagick's
// import, on the display that DISPLAY names (an Xvfb without a window
// manager). Windows are named by their X ids as xdotool prints them.
// The functions that run xdotool fail the running test when it fails.
namespace xdriver {

// How long a wait for the program and the X server lasts on a busy machine.
constexpr int patience = 30000;

// Runs a program to its end and returns what it printed; warns when it
// does not end in time.
QString run(const QString &program, const QStringList &arguments);

// Polls condition until it holds or timeoutMs has passed, without handling
// this program's events: for a game that runs in a process of its own.
// Returns whether it held.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = patience);

// Runs xdotool with these arguments and waits for it, without handling this
// program's events meanwhile: all it did reaches Qt at once, queued. A
// failure (or an exit status other than 0) fails the running test.
void xdotool(const QStringList &arguments);
// A point as xdotool takes it: "x", "y".
QStringList pointArguments(const QPoint &point);
void movePointer(const QPoint &point);
// Buttons as X numbers them: 1 left, 3 right, 4 to 7 the wheel.
void click(int button);
// Keys by their X names ("alt+g", "Return"), pressed one after the other.
void key(const QStringList &keys);
void focusWindow(const QString &window);
// The xdotool arguments of a stroke from wherever the pointer is: the
// button goes down, the pointer moves to each point in turn after a pause
// of that many seconds ("0.01"), and the button comes up. Run at once, so
// that the motion comes with the X server's own timing.
QStringList strokeScript(int button, const QVector<QPoint> &points, const QString &pause);

// The X ids of the game's visible windows (those of class "tallyweft").
QStringList gameWindows();
// The first of the game's visible windows whose X property shows value;
// empty when none does.
QString windowWith(const QString &property, const QString &value);
// The game's visible window of this title (its _NET_WM_NAME, which Qt fills
// with the application name where the window has no title of its own).
QString windowWithTitle(const QString &title);
// Waits until the game shows a window of this title; its id, or empty when
// none came in time.
QString waitForWindow(const QString &title);
// A window's place on the screen and size, as the X server has them; null
// when the window is gone.
QRect windowGeometry(const QString &window);
// The game's open menu; empty when none shows.
QString shownMenu();
bool menuShown();
// Opens a menu of window from the keyboard (its accelerator, "alt+g") and
// waits until it shows, when it takes the keys. Returns whether it did;
// false too when another menu never closed.
bool openMenu(const QString &window, const QString &accelerator);

// A window as the screen shows it, in device pixels; the whole screen for
// "root". Null when the screenshot failed.
QImage screenshot(const QString &window = QStringLiteral("root"));
// What the X server shows of an area of the screen, grabbed by this
// program's own X connection: for tests whose windows are their own.
QImage onScreen(const QRect &area);
// Keeps image as name.png in the folder TALLYWEFT_SCREENSHOTS names, when
// it names one. Returns false only when it names one and the save failed.
bool keepScreenshot(const QImage &image, const QString &name);

} // namespace xdriver

#endif
