#ifndef ACCEPTANCE_H
#define ACCEPTANCE_H

#include "nonopuzzle.h"

#include <cstdint>
#include <memory>

// What one run of the acceptance loop cost, for the benchmarks.
struct acceptancestats
{
    std::uint64_t attempts = 0;
    std::uint64_t lineSolves = 0;
};

// Draws puzzles until line logic solves one and returns it; rejected
// puzzles are discarded. Never gives up. The returned puzzle's startState()
// is the generator's state at the start of the accepted attempt, which
// makes the same puzzle again. Precondition: 3 <= columns, rows <= 30.
std::unique_ptr<nonopuzzle> acceptPuzzle(int columns, int rows, acceptancestats *stats = nullptr);

#endif
