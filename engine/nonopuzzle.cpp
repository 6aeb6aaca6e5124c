/*
 * Builds a puzzle as a solution grid together with the clues read off it. The grid is either drawn
 * cell by cell from a random source or copied from the caller; computeClues() then derives both
 * clue tables, so it must run once the grid is final. While drawing, cellProbability() reads the
 * running solid and blank counts, which makes each cell's chance depend on the cells drawn before
 * it.
 */
#include "nonopuzzle.h"

#include "randomsource.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

namespace {

// A clue table that cannot be had is the one failure the game reports.
void obtainTable(cluetable &table, std::uint64_t lines)
{
    try {
        table.resize(lines);
    } catch (const std::bad_alloc &) {
        std::fputs("ERROR: Malloc failed.\n", stderr);
        std::fflush(stderr);
        std::exit(1);
    }
}

} // namespace

nonopuzzle::nonopuzzle(int columns, int rows) : nonopuzzle(columns, rows, randomsource::shared())
{
}

nonopuzzle::nonopuzzle(int columns, int rows, randomsource &random)
    : columnCount(static_cast<std::uint64_t>(columns)),
      rowCount(static_cast<std::uint64_t>(rows)),
      solutionRows(rowCount, 0)
{
    obtainTable(columnClueLists, columnCount);
    obtainTable(rowClueLists, rowCount);
    generate(random);
    computeClues();
}

nonopuzzle::nonopuzzle(int columns, const std::vector<linemask> &grid)
    : columnCount(static_cast<std::uint64_t>(columns)), rowCount(grid.size()), solutionRows(grid)
{
    obtainTable(columnClueLists, columnCount);
    obtainTable(rowClueLists, rowCount);
    computeClues();
}

double nonopuzzle::cellProbability(int up, int left) const
{
    // The sum is -1 when one neighbour is missing and the other blank. It is 0 either for two
    // blanks (0.1) or for one missing and one solid (0.75), hence the test of up. The default
    // covers the first cell (-2) and one solid beside one blank (1).
    double base;
    switch (up + left) {
    case 2:
        base = 0.9;
        break;
    case -1:
        base = 0.25;
        break;
    case 0:
        base = up == 0 ? 0.1 : 0.75;
        break;
    default:
        base = 0.5;
        break;
    }
    // Pulls the share of solid cells towards one half; deliberately unclamped.
    const double cells = static_cast<double>(columnCount * rowCount);
    // With 100 cells, 30 blank and 20 solid so far, this adds 0.1.
    return base + (1.0 / cells) * static_cast<double>(blankCount - solidCount);
}

void nonopuzzle::generate(randomsource &random)
{
    random.seedFromClockOnce();
    // Taken after seeding and before the first draw, so that a source seeded with it repeats the
    // grid.
    generatorStart = random.state();
    for (std::uint64_t r = 0; r < rowCount; ++r) {
        linemask &row = solutionRows[r];
        row = 0;
        for (std::uint64_t bit = columnCount; bit-- > 0;) {
            const int up = r == 0 ? -1 : int((solutionRows[r - 1] >> bit) & 1);
            const int left = bit == columnCount - 1 ? -1 : int((row >> (bit + 1)) & 1);
            const double p = cellProbability(up, left);
            const double x = random.draw();
            if (x > p * 32767.0) {
                ++blankCount;
            } else {
                row |= linemask(1) << bit;
                ++solidCount;
            }
        }
    }
}

void nonopuzzle::computeClues()
{
    for (std::uint64_t r = 0; r < rowCount; ++r)
        rowClueLists[r] = cluesOf(solutionRows[r], columnCount);
    for (std::uint64_t c = 0; c < columnCount; ++c) {
        const std::uint64_t bit = columnCount - 1 - c;
        // Row 0 ends up in the highest bit: solid, blank, solid from the top gives 101.
        linemask column = 0;
        for (std::uint64_t r = 0; r < rowCount; ++r)
            column = (column << 1) | ((solutionRows[r] >> bit) & 1);
        columnClueLists[c] = cluesOf(column, rowCount);
    }
}

void nonopuzzle::print() const
{
    for (const linemask row : solutionRows) {
        for (std::uint64_t bit = columnCount; bit-- > 0;)
            std::cout << (((row >> bit) & 1) ? 'X' : ' ');
        std::cout << std::endl;
    }
}
