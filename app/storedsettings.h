#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include "displaysettings.h"

// The persisted settings as the main window keeps them: the default puzzle
// size, the click mode, and the board's look (colours, cell size, finished
// clues).
struct storedSettings
{
    int defaultWidth = 20;
    int defaultHeight = 20;
    int clickMode = 0;
    displaySettings display;
};

#endif
