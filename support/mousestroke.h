#ifndef MOUSESTROKE_H
#define MOUSESTROKE_H

#include <QPoint>
#include <QVector>
#include <Qt>

class QWindow;

// How a stroke ends: the button let go at the last point, or a move on from
// there (one pixel right) that no longer holds it, as when another client
// took the pointer and the release never came.
enum class strokeEnd { release, releaseLost };

// A stroke as the window system delivers it: presses at the first point,
// moves to the others in turn with the button held, then ends at the last.
// Every event is handled before the next is sent.
// Precondition: points not empty.
void mouseStroke(QWindow *window, Qt::MouseButton button, const QVector<QPoint> &points,
                 strokeEnd end = strokeEnd::release);

#endif
