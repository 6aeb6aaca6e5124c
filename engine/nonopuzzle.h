#ifndef NONOPUZZLE_H
#define NONOPUZZLE_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

class randomsource;

// One puzzle: a random solution grid whose solid cells clump together,
// drawn when the object is constructed, and the clue list of every row and
// column. Complete after construction and never changed afterwards.
class nonopuzzle
{
public:
    // Draws from the run's shared sequence. Precondition: 3 <= columns,
    // rows <= 30 (any size up to 63 works).
    nonopuzzle(int columns, int rows);
    // Draws from random instead, seeding it from the clock if it is not yet
    // seeded; a source seeded with an earlier puzzle's startState() makes
    // that puzzle again.
    nonopuzzle(int columns, int rows, randomsource &random);
    // A puzzle made elsewhere, on a given grid (one solution of a clue
    // file's puzzle, say): its clues are the grid's own, and it has no
    // start state. Precondition: 1 <= columns <= 63, as many rows.
    nonopuzzle(int columns, const std::vector<linemask> &grid);

    // The generator's state before the first cell was drawn.
    std::uint32_t startState() const { return generatorStart; }

    // Row words from the top; column c is bit columns-1-c.
    const std::vector<linemask> &solution() const { return solutionRows; }
    const cluetable &columnClues() const { return columnClueLists; }
    const cluetable &rowClues() const { return rowClueLists; }

    // Chance that the cell being generated becomes solid. up and left code
    // the neighbours: -1 none, 0 blank, 1 solid.
    double cellProbability(int up, int left) const;

    // Diagnostic: "X" per solid and " " per blank cell, a line per row.
    void print() const;

private:
    void generate(randomsource &random);
    void computeClues();

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    std::int32_t solidCount = 0;
    std::int32_t blankCount = 0;
    std::uint32_t generatorStart = 0;
    std::vector<linemask> solutionRows;
    cluetable columnClueLists;
    cluetable rowClueLists;
};

#endif
