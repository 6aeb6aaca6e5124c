#ifndef SOLVEWORK_H
#define SOLVEWORK_H

#include "cluetypes.h"
#include "hint.h"

#include <array>
#include <cstdint>

// How many kinds of hint reason there are, for tables indexed by reason.
constexpr int hintreasonCount = int(hintreason::combined) + 1;

// The work a solver by hand does on a puzzle when following the hints from
// an empty board: every step is the hint findHint() would give (the
// easiest line, its reason and the cells that reason settles), applied at
// once. Rounds count the same line logic done line by line in sweeps: in a
// round every line is solved with what was known when the round began.
struct solvework
{
    int steps = 0;
    std::array<int, hintreasonCount> stepsByReason{};
    int rounds = 0;
    // Every cell was settled; false when line logic stalls first.
    bool lineSolved = false;

    int stepsWith(hintreason reason) const { return stepsByReason[std::size_t(reason)]; }
};

// Follows the hints on a puzzle of columns x rows (1 to 63 each way) given
// by its clues. Throws std::invalid_argument when the tables do not match
// the size.
solvework measureSolveWork(int columns, const cluetable &columnClues, const cluetable &rowClues);

#endif
