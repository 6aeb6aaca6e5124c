/*
 * Turns key events into calls on the board: a press becomes a history step, a cursor move or a
 * mark, and letting go of Shift closes the stroke it held open.
 */
#include "boardkeys.h"

#include "nonogame.h"

#include <QKeyEvent>

bool playBoardKey(nonogame &board, const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool repeat = event.isAutoRepeat();
    const int key = event.key();
    // The order of these tests matters: Ctrl+Shift+Z would also pass the undo test, so redo comes
    // first, and both come before the branch that turns down other keys held with Ctrl, Alt or
    // Meta.
    if (key == Qt::Key_Z && (modifiers & Qt::ControlModifier) && shift)
        board.redo();
    else if (key == Qt::Key_Z && (modifiers & Qt::ControlModifier))
        board.undo();
    else if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    else if (key == Qt::Key_Left)
        board.moveCursor(0, -1, shift);
    else if (key == Qt::Key_Right)
        board.moveCursor(0, 1, shift);
    else if (key == Qt::Key_Up)
        board.moveCursor(-1, 0, shift);
    else if (key == Qt::Key_Down)
        board.moveCursor(1, 0, shift);
    else if (key == Qt::Key_Space && !repeat)
        board.markCursor(paintButton::left, shift);
    else if (key == Qt::Key_X && !repeat)
        board.markCursor(paintButton::right, shift);
    else
        return repeat && (key == Qt::Key_Space || key == Qt::Key_X);
    return true;
}

void releaseBoardKey(nonogame &board, const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Shift)
        board.endKeyStroke();
}
