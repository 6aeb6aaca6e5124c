#ifndef UNDOBUTTONS_H
#define UNDOBUTTONS_H

class QPushButton;
class QWidget;

// The undo and redo buttons of the game's window and the designer: the
// same icons, and the names the tests find them by.
struct undoButtons
{
    QPushButton *undo;
    QPushButton *redo;
};

undoButtons makeUndoButtons(QWidget *parent);

#endif
