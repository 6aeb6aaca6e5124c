#ifndef DISPLAYSETTINGS_H
#define DISPLAYSETTINGS_H

#include <QColor>

// The board's appearance: five colours and the side of a cell in pixels.
struct displaySettings
{
    QColor solid;
    QColor blank;
    QColor undecided;
    QColor hintSolid;
    QColor hintBlank;
    int fieldSize = 20;
};

#endif
