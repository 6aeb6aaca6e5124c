#include "mousestroke.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

void mouseStroke(QWindow *window, Qt::MouseButton button, const QVector<QPoint> &points, strokeEnd end)
{
    QTest::mousePress(window, button, Qt::NoModifier, points.first());
    for (int i = 1; i < points.size(); ++i)
        QTest::mouseMove(window, points.at(i));
    if (end == strokeEnd::release) {
        QTest::mouseRelease(window, button, Qt::NoModifier, points.last());
        return;
    }
    // QTest's moves carry the buttons it believes held; this one holds none.
    // Qt drops a move that does not move.
    QTestPrivate::qtestMouseButtons.setFlag(button, false);
    const QPoint at = points.last() + QPoint(1, 0);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, ++QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}
