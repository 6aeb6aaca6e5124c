/*
 * Queues the moves and the ending before it sends the press, because the press does not return
 * until the drag loop has ended.
 */
#include "dragstroke.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

void dragStroke(QWindow *window, Qt::MouseButton button, const QVector<QPoint> &points, bool cancel)
{
    // Runs inside the drag loop that the press below starts.
    QTimer::singleShot(0, window, [window, points, button, cancel] {
        // Starts at 1, since the press already lands on point 0.
        for (int i = 1; i < points.size(); ++i)
            QTest::mouseMove(window, points.at(i));
        if (cancel)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseRelease(window, button, Qt::NoModifier, points.last());
    });
    QTest::mousePress(window, button, Qt::NoModifier, points.first());
}
