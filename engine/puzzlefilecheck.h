#ifndef PUZZLEFILECHECK_H
#define PUZZLEFILECHECK_H

#include "cluetypes.h"
#include "nonfile.h"

#include <vector>

// What both puzzle file readers require of the puzzle they read.

// none, zerobesideblocks or cluedoesnotfit for a clue list of a line of
// length cells. Precondition: clue is not empty.
nonerrorkind checkClue(const cluelist &clue, std::uint64_t length);

bool sameSolidCells(const cluetable &columnClues, const cluetable &rowClues);

// Whether every row and column of goal (row words, column c at bit
// columns-1-c) has its clue's runs. Precondition: goal has a word per row.
bool goalFits(const std::vector<linemask> &goal, const cluetable &columnClues, const cluetable &rowClues);

#endif
