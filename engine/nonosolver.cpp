/*
 * Solves a puzzle by line logic: solve() alternates sweeps over the columns and the rows until
 * every line of one direction is solved or a whole pass learns nothing. sweepLine() runs the line
 * solver on what is known of one line, and the cells it learns go at once through transferColumn()
 * or transferRow() into the crossing lines, so later sweeps start from them. Each cell is thus
 * held twice, once in a row state and once in a column state.
 */
#include "nonosolver.h"

#include <iostream>

namespace {

// Calls visit(cellBit) for every set bit of cells.
template <typename Visit>
void forEachCell(linemask cells, Visit visit)
{
    while (cells) {
        visit(static_cast<std::uint64_t>(__builtin_ctzll(cells)));
        // Clears the lowest set bit; the loop test also keeps zero away from __builtin_ctzll,
        // whose result is undefined for it.
        cells &= cells - 1;
    }
}

} // namespace

nonosolver::nonosolver(std::uint64_t columns, std::uint64_t rows,
                       const cluetable *columnClues, const cluetable *rowClues)
    : columnCount(columns),
      rowCount(rows),
      columnClueLists(columnClues),
      rowClueLists(rowClues),
      columnStates(columns),
      rowStates(rows)
{
}

bool nonosolver::sweepLine(linestate &line, std::uint64_t length, const cluelist &clues,
                           linemask &newSolid, linemask &newBlank)
{
    // newSolid and newBlank keep their older values here and when nothing is learned, so the
    // caller may read them only after true.
    if (line.knownSolid == line.lastSolid && line.knownBlank == line.lastBlank)
        return false;
    lines.solve(length, line.knownSolid, line.knownBlank, &clues);
    ++lineSolves;
    const linemask solid = lines.solidCells();
    const linemask blank = lines.blankCells();
    const bool learned = solid != line.knownSolid || blank != line.knownBlank;
    if (learned) {
        // A contradiction comes back as every bit solid and the whole line
        // blank; only the line's own cells may reach the lines across, and a
        // cell learned solid is not also passed on as blank.
        const linemask cells = lowBits(length);
        // Without cells, a bit at or above length would make the index computed in the transfer
        // wrap below zero.
        newSolid = solid & ~line.knownSolid & cells;
        newBlank = blank & ~line.knownBlank & ~solid & cells;
        line.knownSolid = solid;
        line.knownBlank = blank;
    }
    line.lastSolid = line.knownSolid;
    line.lastBlank = line.knownBlank;
    // After a contradiction the union has bits above the line and differs from lowBits(length), so
    // the line does not count as solved.
    line.solved = (line.knownSolid | line.knownBlank) == lowBits(length) ? 1 : 0;
    return learned;
}

bool nonosolver::solve()
{
    linemask newSolid = 0;
    linemask newBlank = 0;
    for (;;) {
        bool changed = false;

        bool allSolved = true;
        for (std::uint64_t i = 0; i < columnCount; ++i) {
            linestate &column = columnStates[i];
            if (column.solved)
                continue;
            if (sweepLine(column, rowCount, (*columnClueLists)[i], newSolid, newBlank)) {
                changed = true;
                transferColumn(i, newSolid, newBlank);
            }
            allSolved = allSolved && column.solved;
        }
        if (allSolved)
            return true;

        allSolved = true;
        for (std::uint64_t j = 0; j < rowCount; ++j) {
            linestate &row = rowStates[j];
            if (row.solved)
                continue;
            if (sweepLine(row, columnCount, (*rowClueLists)[j], newSolid, newBlank)) {
                changed = true;
                transferRow(j, newSolid, newBlank);
            }
            allSolved = allSolved && row.solved;
        }
        if (allSolved)
            return true;

        // With nothing learned, no transfer has touched a line since it was last swept, so another
        // pass would skip them all.
        if (!changed)
            return false;
    }
}

// Transfers copy only the cells a line has just learned: every cell it
// knew before was copied when it was learned, so copying it again would
// change nothing.
void nonosolver::transferColumn(std::uint64_t i, linemask newSolid, linemask newBlank)
{
    // Both kinds of word put their first cell in the highest bit. With 5 columns and 3 rows, a
    // cell learned at bit 2 of column 0 belongs to row 3 - 1 - 2 = 0 and sets bit 4 there.
    const linemask rowBit = linemask(1) << (columnCount - 1 - i);
    forEachCell(newSolid, [&](std::uint64_t bit) { rowStates[rowCount - 1 - bit].knownSolid |= rowBit; });
    forEachCell(newBlank, [&](std::uint64_t bit) { rowStates[rowCount - 1 - bit].knownBlank |= rowBit; });
}

void nonosolver::transferRow(std::uint64_t j, linemask newSolid, linemask newBlank)
{
    const linemask columnBit = linemask(1) << (rowCount - 1 - j);
    forEachCell(newSolid, [&](std::uint64_t bit) { columnStates[columnCount - 1 - bit].knownSolid |= columnBit; });
    forEachCell(newBlank, [&](std::uint64_t bit) { columnStates[columnCount - 1 - bit].knownBlank |= columnBit; });
}

void nonosolver::print() const
{
    for (const linestate &row : rowStates) {
        for (std::uint64_t bit = columnCount; bit-- > 0;) {
            const linemask cell = linemask(1) << bit;
            // Solid is tested first, so a cell marked both ways prints as '#'.
            std::cout << ((row.knownSolid & cell) ? '#' : (row.knownBlank & cell) ? '-' : '+');
        }
        std::cout << std::endl;
    }
}
