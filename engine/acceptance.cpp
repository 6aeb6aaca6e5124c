/*
 * Makes one puzzle after another of the given size until the solver solves one, which the caller
 * then owns.
 */
#include "acceptance.h"

#include "nonosolver.h"

std::unique_ptr<nonopuzzle> acceptPuzzle(int columns, int rows, acceptancestats *stats)
{
    for (;;) {
        auto puzzle = std::make_unique<nonopuzzle>(columns, rows);
        nonosolver solver(static_cast<std::uint64_t>(columns), static_cast<std::uint64_t>(rows),
                          &puzzle->columnClues(), &puzzle->rowClues());
        const bool solved = solver.solve();
        // Counted before the verdict, so rejected puzzles add to the totals too; null skips the
        // counting.
        if (stats) {
            ++stats->attempts;
            stats->lineSolves += solver.lineSolveCount();
        }
        if (solved)
            return puzzle;
    }
}
