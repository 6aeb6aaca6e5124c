/*
 * Holds the complete solver against a brute force on small puzzles made from arbitrary bytes. The
 * bytes are decoded into two clue tables, the brute force collects their grids once, and the
 * solver then runs twice on the same tables, first with its own learning start and then with the
 * decoded one. Both runs are compared with the same reference grids. The first disagreement is
 * returned as text that includes the puzzle; an empty string means that both runs agreed.
 */
#include "completesolvercheck.h"

#include "completesolver.h"
#include "referencesolvers.h"
#include "solvedgrids.h"

#include <sstream>
#include <vector>

namespace {

// Reading past the end gives 0, so the decoder can go on counting its position without checking
// the size itself.
std::uint8_t byteAt(const std::uint8_t *data, std::size_t size, std::size_t i)
{
    return i < size ? data[i] : 0;
}

// Blocks of one line are joined by dots and lines are set apart by spaces. A 3 x 1 puzzle with
// column clues {1}, {0}, {1} and row clue {1, 1} reads "3 x 1, columns 1 0 1, rows 1.1".
std::string describe(const smallpuzzle &puzzle)
{
    std::ostringstream text;
    text << puzzle.columns << " x " << puzzle.rows << ", columns";
    for (const cluetable *table : {&puzzle.columnClues, &puzzle.rowClues}) {
        for (const cluelist &clues : *table) {
            text << ' ';
            for (std::size_t b = 0; b < clues.size(); ++b)
                text << (b ? "." : "") << clues[b];
        }
        if (table == &puzzle.columnClues)
            text << ", rows";
    }
    return text.str();
}

// The solver's count, with the learning search from learningFrom line
// solver runs on, against the brute force's grids.
std::string checkCount(const smallpuzzle &puzzle, const bruteforcegrids &reference, std::uint64_t learningFrom)
{
    // A new solver for each count, so nothing is carried over from one run to the other. It is
    // given pointers to the puzzle's tables, which outlive it here.
    completesolver solver(puzzle.columns, puzzle.rows, &puzzle.columnClues, &puzzle.rowClues);
    solver.setLearningFrom(learningFrom);
    const solveoutcome outcome = solver.solve();
    const std::size_t count = reference.grids.size();
    const solveoutcome expected = count == 0 ? solveoutcome::none
                                  : count == 1 ? solveoutcome::one
                                               : solveoutcome::several;
    const std::string where = describe(puzzle) + ", learning from run " + std::to_string(learningFrom) + ": ";
    // The verdict is compared first because the checks below rely on it: once it is known to be
    // right, a verdict of one means that the reference has a front grid to compare with.
    if (outcome != expected)
        return where + outcomeName(outcome) + ", expected " + outcomeName(expected);
    if (outcome == solveoutcome::none)
        return solver.solution().empty() ? std::string() : where + "a grid for none";
    if (!satisfies(puzzle.columns, solver.solution(), puzzle.columnClues, puzzle.rowClues))
        return where + "its grid breaks a clue";
    if (outcome == solveoutcome::one && solver.solution() != reference.grids.front())
        return where + "not the one grid";
    // Two grids that both satisfy the clues and differ prove the verdict by themselves, so they
    // are not looked up among the reference grids.
    if (outcome == solveoutcome::several
        && (!satisfies(puzzle.columns, solver.secondSolution(), puzzle.columnClues, puzzle.rowClues)
            || solver.secondSolution() == solver.solution()))
        return where + "no second grid";
    return std::string();
}

} // namespace

smallpuzzle decodeSmallPuzzle(const std::uint8_t *data, std::size_t size)
{
    smallpuzzle puzzle;
    // The remainder plus 1 keeps the size between 1 and longestBruteLine, whatever the byte.
    puzzle.columns = 1 + byteAt(data, size, 0) % longestBruteLine;
    puzzle.rows = 1 + byteAt(data, size, 1) % longestBruteLine;
    const bool fromGrid = byteAt(data, size, 2) % 2 == 0;
    std::size_t next = 3;
    if (fromGrid) {
        std::vector<linemask> grid;
        for (std::uint64_t r = 0; r < puzzle.rows; ++r)
            grid.push_back(byteAt(data, size, next++) & lowBits(puzzle.columns));
        for (std::uint64_t c = 0; c < puzzle.columns; ++c) {
            // Collects column c from top to bottom, the top cell ending in the highest bit. The
            // leftmost cell of a row is its highest bit too, hence the shift by columns - 1 - c:
            // with 3 columns, column 0 is bit 2, and the rows 100, 000, 100 give 101.
            linemask column = 0;
            for (linemask row : grid)
                column = (column << 1) | ((row >> (puzzle.columns - 1 - c)) & 1);
            puzzle.columnClues.push_back(bruteClueOf(puzzle.rows, column));
        }
        for (linemask row : grid)
            puzzle.rowClues.push_back(bruteClueOf(puzzle.columns, row));
    } else {
        for (std::uint64_t c = 0; c < puzzle.columns; ++c)
            puzzle.columnClues.push_back(
                bruteClueOf(puzzle.rows, byteAt(data, size, next++) & lowBits(puzzle.rows)));
        for (std::uint64_t r = 0; r < puzzle.rows; ++r)
            puzzle.rowClues.push_back(
                bruteClueOf(puzzle.columns, byteAt(data, size, next++) & lowBits(puzzle.columns)));
    }
    // The position depends on the branch taken: for 3 columns and 2 rows it is byte 5 after a
    // grid, but byte 8 after separate lines. The result lies between 0 and 1020.
    puzzle.learningFrom = 4 * std::uint64_t(byteAt(data, size, next));
    return puzzle;
}

std::string checkCompleteSolver(const std::uint8_t *data, std::size_t size)
{
    const smallpuzzle puzzle = decodeSmallPuzzle(data, size);
    const bruteforcegrids reference(puzzle.columns, puzzle.rows, puzzle.columnClues, puzzle.rowClues);
    const std::string asPlayed = checkCount(puzzle, reference, completesolver::learningStart);
    if (!asPlayed.empty())
        return asPlayed;
    return checkCount(puzzle, reference, puzzle.learningFrom);
}
