#include "nonobutton.h"

#include <QMouseEvent>
#include <QPainter>

nonobutton::nonobutton(QWidget *parent, paintButton *strokeButton, bool *strokeStart)
    : nonobutton_base(parent), strokeButton(strokeButton), strokeStart(strokeStart)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // A focused push button would end a "stroke" on Space, running the
    // solution check outside any stroke; cells act on the mouse alone.
    setFocusPolicy(Qt::NoFocus);
    setColor(Qt::white, QString());
}

nonobutton::~nonobutton() = default;

void nonobutton::setOutline(const QColor &color)
{
    if (color == outline)
        return;
    outline = color;
    update();
}

void nonobutton::paintEvent(QPaintEvent *event)
{
    nonobutton_base::paintEvent(event);
    if (!outline.isValid())
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 2, outline);
    painter.fillRect(0, h - 2, w, 2, outline);
    painter.fillRect(0, 2, 2, h - 4, outline);
    painter.fillRect(w - 2, 2, 2, h - 4, outline);
}

// A press starts a stroke with the action for this cell. Qt then sends this
// cell every mouse event until the last button is let go, so the stroke
// needs neither a drag nor an event loop of its own, and the pointer keeps
// its normal cursor. A second button pressed during a stroke changes nothing.
void nonobutton::mousePressEvent(QMouseEvent *event)
{
    if (heldButton != Qt::NoButton)
        return;
    if (event->button() == Qt::LeftButton)
        *strokeButton = paintButton::left;
    else if (event->button() == Qt::RightButton)
        *strokeButton = paintButton::right;
    else
        return;
    *strokeStart = true;
    heldButton = event->button();
    lastEntered = this;
    emitAction();
}

// During a stroke the move may be anywhere: the cell under the pointer acts
// when the pointer has come into it, however far it jumped since the last
// move. The highlight follows that cell.
void nonobutton::mouseMoveEvent(QMouseEvent *event)
{
    if (heldButton == Qt::NoButton) {
        emit mousemove();
        return;
    }
    // The release went elsewhere (another client took the pointer, say):
    // the stroke is over all the same.
    if (!(event->buttons() & heldButton)) {
        endStroke();
        return;
    }
    nonobutton *cell = boardCellAt(mapToGlobal(event->pos()));
    if (cell == lastEntered)
        return;
    lastEntered = cell;
    if (cell) {
        cell->emitAction();
        emit cell->mousemove();
    }
}

// Only the stroke's own button ends it, wherever it is let go.
void nonobutton::mouseReleaseEvent(QMouseEvent *event)
{
    if (heldButton != Qt::NoButton && event->button() == heldButton)
        endStroke();
}

// Only a drag from another program gets here. The event is never accepted,
// so no cell becomes a drop target.
void nonobutton::dragEnterEvent(QDragEnterEvent *)
{
    emitAction();
}

void nonobutton::emitAction()
{
    if (*strokeButton == paintButton::left)
        emit solid();
    else
        emit dot();
}

// Cells of one board share its stroke variables; anything else under the
// pointer, a clue or another board's cell, is no cell of this stroke.
nonobutton *nonobutton::boardCellAt(const QPoint &globalPos) const
{
    QWidget *top = window();
    auto *cell = qobject_cast<nonobutton *>(top->childAt(top->mapFromGlobal(globalPos)));
    return cell && cell->strokeButton == strokeButton ? cell : nullptr;
}

void nonobutton::endStroke()
{
    heldButton = Qt::NoButton;
    lastEntered = nullptr;
    emit released();
}
