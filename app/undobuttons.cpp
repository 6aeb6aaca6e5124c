/*
 * Builds both buttons as children of the given parent, which deletes them with itself; placing and
 * connecting them is the caller's part.
 */
#include "undobuttons.h"

#include <QIcon>
#include <QPushButton>

undoButtons makeUndoButtons(QWidget *parent)
{
    auto *undo = new QPushButton(parent);
    undo->setObjectName(QStringLiteral("undoButton"));
    undo->setIcon(QIcon(QStringLiteral(":/undo.png")));
    auto *redo = new QPushButton(parent);
    redo->setObjectName(QStringLiteral("redoButton"));
    redo->setIcon(QIcon(QStringLiteral(":/redo.png")));
    return {undo, redo};
}
