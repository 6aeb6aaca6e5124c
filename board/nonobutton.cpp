#include "nonobutton.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

nonobutton::nonobutton(QWidget *parent, int *strokeButton, bool *strokeStart)
    : nonobutton_base(parent), strokeButton(strokeButton), strokeStart(strokeStart)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // A focused push button would end a "stroke" on Space, running the
    // solution check outside any drag; cells act on the mouse alone.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255)"));
    dragSource = false;
}

nonobutton::~nonobutton() = default;

// A press starts a stroke: the action for this cell, then an empty drag whose
// drag-enter events carry the action to every other cell the pointer enters.
void nonobutton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        *strokeButton = 1;
        *strokeStart = true;
        dragSource = true;
        emit solid();
    } else if (event->button() == Qt::RightButton) {
        *strokeButton = 2;
        *strokeStart = true;
        dragSource = true;
        emit dot();
    } else {
        return;
    }

    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::DropActions());
    // A quick flick leaves the cell before the drag's first move, so the
    // enter this flag waits for may never come; it must not outlive the stroke.
    dragSource = false;
    emit released();
}

void nonobutton::mouseMoveEvent(QMouseEvent *)
{
    emit mousemove();
}

// The pressed cell's own first enter is swallowed: its press already acted.
// The event is never accepted, so no cell becomes a drop target.
void nonobutton::dragEnterEvent(QDragEnterEvent *)
{
    if (dragSource) {
        dragSource = false;
        return;
    }
    if (*strokeButton == 1)
        emit solid();
    else
        emit dot();
}
