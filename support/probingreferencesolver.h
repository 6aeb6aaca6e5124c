#ifndef PROBINGREFERENCESOLVER_H
#define PROBINGREFERENCESOLVER_H

#include "cluetypes.h"
#include "completesolver.h"
#include "linesolver.h"

#include <cstdint>
#include <functional>
#include <vector>

// The complete solver as it was before probes were remembered and line
// arrangements guided the guesses, kept so that the benchmark times both
// in one run and the tests compare their verdicts. Counts, up to two, the grids that satisfy any pair of clue tables, made
// by this game or not. Row-and-column line logic runs to a fixpoint, then
// each unknown cell is probed: a value whose line logic contradicts is
// ruled out. What is left unknown is searched: one cell is guessed solid,
// with line logic and probing again, and, once that branch is done, blank.
// A contradiction ends a branch. The two guesses split the grids between
// them, so no grid is counted twice and a puzzle with one solution is
// never reported as having several.
class probingreferencesolver
{
public:
    // Borrows both tables; they must outlive the solver. Any input is
    // accepted: a size outside 1 to 63, a table whose length is not the
    // size, an empty clue list, a zero block beside others or blocks that
    // cannot fit their line make solve() report none.
    probingreferencesolver(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                           const cluetable *rowClues);

    static constexpr std::uint64_t defaultCancelInterval = 4096;

    // check is called from solve() once every `interval` line solver runs;
    // returning true ends solve() with cancelled. The benchmark gives up
    // on a slow puzzle with it. interval 0 counts as 1.
    void setCancelCheck(std::function<bool()> check, std::uint64_t interval = defaultCancelInterval);

    // Call once.
    solveoutcome solve();

    // The first grid found, as nonopuzzle::solution() lays it out: row
    // words from the top, column c at bit columns-1-c. Empty unless solve()
    // returned one or several.
    const std::vector<linemask> &solution() const { return firstGrid; }
    // The second grid found, different from solution(); empty unless
    // solve() returned several.
    const std::vector<linemask> &secondSolution() const { return secondGrid; }

    // What solve() cost, for the benchmarks.
    std::uint64_t lineSolveCount() const { return lineSolves; }
    std::uint64_t guessCount() const { return guesses; }

private:
    struct lineknowledge
    {
        linemask solid = 0;
        linemask blank = 0;
    };
    // A guessed cell: its row, and its bit in that row.
    struct guess
    {
        std::uint64_t row;
        linemask bit;
        bool blankTried;
    };

    bool tablesDescribePuzzle() const;
    // Line logic over the queued lines until none learns a cell; false on a
    // contradiction or a cancel, with the queue emptied.
    bool propagate();
    // Runs the line solver on line i and hands what it learned to the lines
    // across; false on a contradiction.
    bool solveLine(std::uint64_t i);
    void setCell(std::uint64_t row, linemask bit, bool solid);
    void enqueue(std::uint64_t i);
    void clearQueue();
    enum class probeoutcome { contradiction, complete, guess };
    // At a fixpoint of line logic, tries both values of every unknown cell,
    // each followed by line logic. A value that contradicts is ruled out
    // and the cell takes the other one at once; a cell neither of whose
    // values fits makes the knowledge contradictory. Otherwise row and bit
    // get the cell to guess: the one whose two values teach the most.
    // Returns contradiction on a cancel too.
    probeoutcome probe(std::uint64_t &row, linemask &bit);
    // Sets a cell and runs line logic; learned gets the cells it deduced.
    // False on a contradiction or a cancel.
    bool assume(std::uint64_t row, linemask bit, bool solid, std::uint64_t &learned);
    bool isKnown(std::uint64_t row, linemask bit) const;
    std::vector<linemask> knownGrid() const;

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    const cluetable *columnClueLists;
    const cluetable *rowClueLists;
    // Columns left to right, then rows top to bottom.
    std::vector<lineknowledge> known;
    // known as it was before each guess still open, one per depth.
    std::vector<std::vector<lineknowledge>> saved;
    std::vector<guess> guessed;
    // known before the value being probed.
    std::vector<lineknowledge> probeBase;
    // Cells deduced by the line solver so far, to score probes.
    std::uint64_t learnedCells = 0;
    // Lines to solve, a ring holding each line at most once.
    std::vector<std::uint64_t> queue;
    std::vector<char> queued;
    std::uint64_t queueHead = 0;
    std::uint64_t queueSize = 0;
    linesolver lines;
    std::function<bool()> cancelCheck;
    std::uint64_t cancelInterval = defaultCancelInterval;
    bool cancelled = false;
    std::vector<linemask> firstGrid;
    std::vector<linemask> secondGrid;
    std::uint64_t lineSolves = 0;
    std::uint64_t guesses = 0;
};

#endif
