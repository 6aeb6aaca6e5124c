#ifndef NONOSOLVER_H
#define NONOSOLVER_H

#include "cluetypes.h"
#include "linesolver.h"

#include <cstdint>
#include <vector>

// What the solver knows of one row or column.
struct linestate
{
    std::uint64_t solved = 0; // 1 once every cell of the line is known
    linemask knownSolid = 0;
    linemask knownBlank = 0;
    // The masks this line was last solved with; solving them again would
    // teach nothing, so the line is skipped until a transfer adds a cell.
    // Before its first run both hold every bit, which no known-blank mask
    // does (it never reaches above the line).
    linemask lastSolid = ~linemask(0);
    linemask lastBlank = ~linemask(0);
};

// Decides whether row-and-column line logic alone deduces every cell of a
// puzzle from its clue lists. Such a puzzle has exactly one solution.
class nonosolver
{
public:
    // Borrows both tables; they must outlive the solver.
    nonosolver(std::uint64_t columns, std::uint64_t rows,
               const cluetable *columnClues, const cluetable *rowClues);

    // True when every cell is deduced, false when a whole pass of column
    // and row sweeps learns nothing. Call once.
    bool solve();

    // Line solver runs made by solve(), for the benchmarks.
    std::uint64_t lineSolveCount() const { return lineSolves; }

    // Diagnostic: "#" known solid, "-" known blank, "+" unknown, per row.
    void print() const;

private:
    // Copies the cells column i has just learned into the rows.
    void transferColumn(std::uint64_t i, linemask newSolid, linemask newBlank);
    // Copies the cells row j has just learned into the columns.
    void transferRow(std::uint64_t j, linemask newSolid, linemask newBlank);
    // Runs the line solver on one line; true when it learned a cell, which
    // newSolid and newBlank then hold.
    bool sweepLine(linestate &line, std::uint64_t length, const cluelist &clues,
                   linemask &newSolid, linemask &newBlank);

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    const cluetable *columnClueLists;
    const cluetable *rowClueLists;
    std::vector<linestate> columnStates;
    std::vector<linestate> rowStates;
    linesolver lines;
    std::uint64_t lineSolves = 0;
};

#endif
