#ifndef DISPLAYSETTINGS_H
#define DISPLAYSETTINGS_H

#include <QColor>

// The board's appearance: five colours, the side of a cell in pixels and
// whether clue numbers the marks have settled are shown as done.
struct displaySettings
{
    QColor solid;
    QColor blank;
    QColor undecided;
    QColor hintSolid;
    QColor hintBlank;
    int fieldSize = 20;
    bool greyFinishedClues = false;
};

#endif
