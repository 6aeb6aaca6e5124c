#ifndef NONOBUTTON_H
#define NONOBUTTON_H

#include "nonobutton_base.h"

// One cell of the puzzle grid. A left or right press emits solid() or dot()
// and starts an empty platform drag; every other cell the pointer enters
// during that drag emits the same signal, and the pressed cell emits
// released() when the drag ends. Pointer movement emits mousemove().
class nonobutton : public nonobutton_base
{
    Q_OBJECT

public:
    // strokeButton and strokeStart are the board's stroke variables, shared
    // by all cells; both must outlive the cell.
    nonobutton(QWidget *parent, int *strokeButton, bool *strokeStart);
    ~nonobutton() override;

signals:
    void solid();
    void dot();
    void mousemove();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    int *strokeButton;
    bool *strokeStart;
    bool dragSource = false;
};

#endif
