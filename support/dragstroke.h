#ifndef DRAGSTROKE_H
#define DRAGSTROKE_H

#include <QPoint>
#include <QVector>
#include <Qt>

class QWindow;

// A stroke through the platform drag: presses at the first point, moves to
// the others in turn and releases at the last (or cancels with Escape).
// Returns once the drag has ended.
// Precondition: a platform with an in-process drag loop (minimal), points not empty.
void dragStroke(QWindow *window, Qt::MouseButton button, const QVector<QPoint> &points, bool cancel = false);

#endif
