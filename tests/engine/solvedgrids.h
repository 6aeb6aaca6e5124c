#ifndef SOLVEDGRIDS_H
#define SOLVEDGRIDS_H

#include "cluetypes.h"
#include "completesolver.h"

#include <QString>

#include <cstdint>
#include <vector>

// Helpers of the tests that hold the complete solver's counts and grids to
// the reference solvers.

// Whether grid has no cell outside the puzzle and exactly the clue tables given.
bool satisfies(std::uint64_t columns, const std::vector<linemask> &grid, const cluetable &columnClues,
               const cluetable &rowClues);
// A clue table as text: "1.2 3 0", its lists in order.
QString describe(const cluetable &table);
const char *outcomeName(solveoutcome outcome);
// A 30 x 30 game grid with one solution that probing alone does not find.
QString beyondProbing();

#endif
