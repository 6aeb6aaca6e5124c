#include "nonosolver.h"

#include <iostream>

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

bool nonosolver::sweepLine(linestate &line, std::uint64_t length, const cluelist &clues)
{
    if (line.everSolved && line.knownSolid == line.lastSolid && line.knownBlank == line.lastBlank)
        return false;
    line.everSolved = true;
    lines.solve(length, line.knownSolid, line.knownBlank, &clues);
    ++lineSolves;
    const linemask solid = lines.solidCells();
    const linemask blank = lines.blankCells();
    const bool learned = solid != line.knownSolid || blank != line.knownBlank;
    if (learned) {
        line.knownSolid = solid;
        line.knownBlank = blank;
    }
    line.lastSolid = line.knownSolid;
    line.lastBlank = line.knownBlank;
    line.solved = (line.knownSolid | line.knownBlank) == lowBits(length) ? 1 : 0;
    return learned;
}

bool nonosolver::solve()
{
    for (;;) {
        bool changed = false;

        bool allSolved = true;
        for (std::uint64_t i = 0; i < columnCount; ++i) {
            linestate &column = columnStates[i];
            if (column.solved)
                continue;
            if (sweepLine(column, rowCount, (*columnClueLists)[i])) {
                changed = true;
                transferColumn(i);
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
            if (sweepLine(row, columnCount, (*rowClueLists)[j])) {
                changed = true;
                transferRow(j);
            }
            allSolved = allSolved && row.solved;
        }
        if (allSolved)
            return true;

        if (!changed)
            return false;
    }
}

void nonosolver::transferColumn(std::uint64_t i)
{
    const linestate &column = columnStates[i];
    const linemask rowBit = linemask(1) << (columnCount - 1 - i);
    for (std::uint64_t r = 0; r < rowCount; ++r) {
        const linemask cell = linemask(1) << (rowCount - 1 - r);
        if (column.knownSolid & cell)
            rowStates[r].knownSolid |= rowBit;
        else if (column.knownBlank & cell)
            rowStates[r].knownBlank |= rowBit;
    }
}

void nonosolver::transferRow(std::uint64_t j)
{
    const linestate &row = rowStates[j];
    const linemask columnBit = linemask(1) << (rowCount - 1 - j);
    for (std::uint64_t c = 0; c < columnCount; ++c) {
        const linemask cell = linemask(1) << (columnCount - 1 - c);
        if (row.knownSolid & cell)
            columnStates[c].knownSolid |= columnBit;
        else if (row.knownBlank & cell)
            columnStates[c].knownBlank |= columnBit;
    }
}

void nonosolver::print() const
{
    for (const linestate &row : rowStates) {
        for (std::uint64_t bit = columnCount; bit-- > 0;) {
            const linemask cell = linemask(1) << bit;
            std::cout << ((row.knownSolid & cell) ? '#' : (row.knownBlank & cell) ? '-' : '+');
        }
        std::cout << std::endl;
    }
}
