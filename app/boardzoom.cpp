#include "boardzoom.h"

#include <QWheelEvent>

#include <algorithm>

boardZoom::boardZoom(QObject *parent) : QObject(parent) {}

void boardZoom::setStoredSize(int size)
{
    stored = size;
    setSize(size);
}

// A step is about a fifth of the size, at least a pixel, so that a few
// steps go from the smallest cells to the largest.
void boardZoom::zoomIn()
{
    setSize(std::min(largestCell, shown + std::max(1, shown / 5)));
}

void boardZoom::zoomOut()
{
    setSize(std::max(smallestCell, shown - std::max(1, shown / 6)));
}

void boardZoom::actualSize()
{
    setSize(stored);
}

int boardZoom::fittingSize(int cells, int fixed, int room) const
{
    if (cells <= 0)
        return stored;
    return std::clamp((room - fixed) / cells, smallestCell, std::max(smallestCell, stored));
}

void boardZoom::setSize(int size)
{
    if (size == shown)
        return;
    shown = size;
    emit changed(shown);
}

bool boardZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    const int turn = wheel->angleDelta().y();
    if (turn > 0)
        zoomIn();
    else if (turn < 0)
        zoomOut();
    return true;
}
