#ifndef DESIGNVERDICT_H
#define DESIGNVERDICT_H

#include "cluetypes.h"
#include "difficulty.h"

#include <functional>
#include <vector>

// How many grids fit the clues of a drawn picture.
enum class designsolutions
{
    one,
    several,   // the picture is one of two or more
    none,      // no grid fits: the clues do not describe a puzzle
    cancelled, // stopped before the count was known
};

// What the designer tells the player about their picture.
struct designverdict
{
    designsolutions solutions = designsolutions::cancelled;
    // With several: the cells in which two grids that fit the clues differ,
    // as row words laid out as the picture; empty otherwise.
    std::vector<linemask> differing;
    // With one: the puzzle's grade (its status may be unproved, for a
    // picture whose proof takes longer than the grades allow).
    gradeassessment grade;
};

// Judges the puzzle whose clues are those of picture (row words from the
// top, column c at bit columns-1-c; 1 to maximumLineCells each way). stop,
// when given, is asked now and then; true ends the judging as cancelled.
designverdict judgeDesign(int columns, const std::vector<linemask> &picture,
                          const std::function<bool()> &stop = {});

#endif
