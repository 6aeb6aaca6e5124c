#ifndef NONOBUTTON_H
#define NONOBUTTON_H

#include "gamemodel.h"
#include "nonobutton_base.h"

#include <QPointer>

// One cell of the puzzle grid. A left or right press starts a stroke: the
// cell emits solid() or dot(), then, while the button is held, receives
// every mouse move (Qt's implicit grab) and makes each other cell of its
// board that the pointer enters emit the same signal and mousemove(); on the
// release it emits released(). Outside a stroke, pointer movement emits
// mousemove(), and a drag from another program emits the action of the
// board's last stroke button on every cell it enters.
class nonobutton : public nonobutton_base
{
    Q_OBJECT

public:
    // strokeButton and strokeStart are the board's stroke variables, shared
    // by all cells; both must outlive the cell.
    nonobutton(QWidget *parent, paintButton *strokeButton, bool *strokeStart);
    ~nonobutton() override;

    // A frame drawn over the cell's face, two pixels wide: the keyboard
    // cursor, or a cell a hint points at. An invalid colour, the start,
    // draws none and leaves the cell's look as it was.
    void setOutline(const QColor &color);
    QColor outlineColor() const { return outline; }

signals:
    void solid();
    void dot();
    void mousemove();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // solid() or dot(), by the board's stroke button.
    void emitAction();
    // The cell of this cell's board under a global point, or null.
    nonobutton *boardCellAt(const QPoint &globalPos) const;
    void endStroke();

    paintButton *strokeButton;
    bool *strokeStart;
    // The button of the stroke this cell started; NoButton outside one.
    Qt::MouseButton heldButton = Qt::NoButton;
    // During that stroke, the cell the pointer was last seen in; null while
    // it is on none, so that coming back into a cell enters it again.
    QPointer<nonobutton> lastEntered;
    QColor outline;
};

#endif
