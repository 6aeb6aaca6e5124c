/*
 * Tests whether clues can belong to a grid, from a single line up to a whole goal picture.
 * checkClue() looks at one line, sameSolidCells() compares totals, and goalFits() derives the
 * clues again from the picture.
 */
#include "puzzlefilecheck.h"

namespace {

std::uint64_t solidCells(const cluetable &table)
{
    std::uint64_t cells = 0;
    for (const cluelist &clues : table)
        for (std::uint64_t block : clues)
            cells += block;
    return cells;
}

} // namespace

nonerrorkind checkClue(const cluelist &clue, std::uint64_t length)
{
    std::uint64_t needed = 0;
    for (std::uint64_t block : clue) {
        if (block == 0 && clue.size() > 1)
            return nonerrorkind::zerobesideblocks;
        // Counts one gap per block, one too many: 2 and 1 add up to 5, and 5 - 1 = 4 cells
        // suffice. The clue must hold at least one number, as clue[0] is read below.
        needed += block + 1;
    }
    // A line of blocks needs each block and a gap between neighbours.
    if (clue[0] != 0 && needed - 1 > length)
        return nonerrorkind::cluedoesnotfit;
    return nonerrorkind::none;
}

bool sameSolidCells(const cluetable &columnClues, const cluetable &rowClues)
{
    // Each solid cell lies in one row and one column, so unequal sums rule out any solution; equal
    // sums do not promise one.
    return solidCells(columnClues) == solidCells(rowClues);
}

bool goalFits(const std::vector<linemask> &goal, const cluetable &columnClues, const cluetable &rowClues)
{
    const std::uint64_t columns = columnClues.size();
    const std::uint64_t rows = rowClues.size();
    // The goal must hold one word per row clue, since goal[r] is read without a test.
    for (std::uint64_t r = 0; r < rows; ++r) {
        if (cluesOf(goal[r], columns) != rowClues[r])
            return false;
    }
    for (std::uint64_t c = 0; c < columns; ++c) {
        // Gathers one column into a word with the top row as its highest bit, so that cluesOf()
        // reads it downwards as it reads a row from the left.
        linemask column = 0;
        for (linemask row : goal)
            column = (column << 1) | ((row >> (columns - 1 - c)) & 1);
        if (cluesOf(column, rows) != columnClues[c])
            return false;
    }
    return true;
}
