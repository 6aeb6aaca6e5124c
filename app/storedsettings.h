#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include "displaysettings.h"
#include "gradedgeneration.h"

// The persisted settings as the main window keeps them: the default puzzle
// size, the click mode, the board's look (colours, cell size, finished
// clues) and the difficulty of new games.
struct storedSettings
{
    int defaultWidth = 20;
    int defaultHeight = 20;
    int clickMode = 0;
    displaySettings display;
    gradechoice difficulty = gradechoice::any;
};

#endif
