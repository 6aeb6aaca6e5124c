/*
 * Backtracking search over one board that is kept twice, as row words and as column words in the
 * same vector known. setCell() writes both views and queues the two lines that cross at the cell;
 * propagate() drains that queue through the line solver, whose new cells go back through
 * setCell(). find() alternates propagate() with guesses on a stack of saved knowledge until the
 * board is full, the stack runs out or the run budget is spent. The budget carries over from one
 * find() to the next, while knowledge and queue start afresh.
 */
#include "fittinggrid.h"

namespace {

// The cells of one line that are still unknown.
linemask unknownCells(linemask solid, linemask blank, std::uint64_t length)
{
    return lowBits(length) & ~(solid | blank);
}

} // namespace

fittinggrid::fittinggrid(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                         const cluetable *rowClues, std::uint64_t budget)
    : columnCount(columns), rowCount(rows), columnClueLists(columnClues), rowClueLists(rowClues), runsLeft(budget)
{
}

void fittinggrid::enqueue(std::uint64_t line)
{
    // A line waits at most once, so a row that gains four cells before its turn costs one solver
    // run, not four.
    if (queued[line])
        return;
    queued[line] = 1;
    queue.push_back(line);
}

void fittinggrid::setCell(std::uint64_t row, std::uint64_t column, bool solid)
{
    // With 5 columns and 3 rows, cell (1, 2) is bit 2 of known[1] and bit 1 of known[5]. The two
    // must change together, or crossing lines would reason from different boards.
    const linemask rowBit = linemask(1) << (columnCount - 1 - column);
    const linemask columnBit = linemask(1) << (rowCount - 1 - row);
    lineknowledge &across = known[row];
    lineknowledge &down = known[rowCount + column];
    (solid ? across.solid : across.blank) |= rowBit;
    (solid ? down.solid : down.blank) |= columnBit;
    enqueue(row);
    enqueue(rowCount + column);
}

bool fittinggrid::propagate()
{
    while (!queue.empty()) {
        const std::uint64_t line = queue.back();
        queue.pop_back();
        // Cleared before the solver runs, so that cells found below can queue this same line
        // again.
        queued[line] = 0;
        // Work is still queued here; find() tells this case from a contradiction by runsLeft being
        // 0.
        if (runsLeft == 0)
            return false;
        --runsLeft;
        const bool isRow = line < rowCount;
        const std::uint64_t length = isRow ? columnCount : rowCount;
        const cluelist &clue = isRow ? (*rowClueLists)[line] : (*columnClueLists)[line - rowCount];
        lineknowledge &knowledge = known[line];
        lines.solve(length, knowledge.solid, knowledge.blank, &clue);
        if (lineContradicts(length, knowledge.solid, knowledge.blank, lines.solidCells(), lines.blankCells()))
            return false;
        const linemask unknown = unknownCells(knowledge.solid, knowledge.blank, length);
        const linemask newSolid = lines.solidCells() & unknown;
        const linemask newBlank = lines.blankCells() & unknown;
        for (std::uint64_t i = 0; i < length; ++i) {
            const linemask bit = linemask(1) << (length - 1 - i);
            if (((newSolid | newBlank) & bit) == 0)
                continue;
            if (isRow)
                setCell(line, i, (newSolid & bit) != 0);
            else
                setCell(i, line - rowCount, (newSolid & bit) != 0);
        }
    }
    return true;
}

fitoutcome fittinggrid::find(const std::vector<linemask> &solid, const std::vector<linemask> &blank)
{
    found.clear();
    known.assign(rowCount + columnCount, lineknowledge());
    queue.clear();
    queued.assign(rowCount + columnCount, 0);
    // Lines without a given cell need a run too, since their clue alone may settle cells.
    for (std::uint64_t line = 0; line < rowCount + columnCount; ++line)
        enqueue(line);
    for (std::uint64_t row = 0; row < rowCount; ++row) {
        for (std::uint64_t column = 0; column < columnCount; ++column) {
            const linemask bit = linemask(1) << (columnCount - 1 - column);
            if ((solid[row] | blank[row]) & bit)
                setCell(row, column, (solid[row] & bit) != 0);
        }
    }

    // Each open guess: the knowledge before it and the cell guessed solid.
    struct guess
    {
        std::vector<lineknowledge> before;
        std::uint64_t row;
        std::uint64_t column;
    };
    std::vector<guess> open;
    for (;;) {
        bool holds = propagate();
        if (holds) {
            std::uint64_t row = 0;
            while (row < rowCount && unknownCells(known[row].solid, known[row].blank, columnCount) == 0)
                ++row;
            if (row == rowCount) {
                // The queue is empty, so each line has been solved since its last change and none
                // contradicted its clue.
                for (std::uint64_t r = 0; r < rowCount; ++r)
                    found.push_back(known[r].solid);
                return fitoutcome::found;
            }
            const linemask unknown = unknownCells(known[row].solid, known[row].blank, columnCount);
            // The leftmost unknown cell: for 5 columns and unknown 00110, 61 leading zeros less 59
            // give column 2. The mask is nonzero, as __builtin_clzll requires, because the row
            // search stopped on it.
            const auto column = std::uint64_t(__builtin_clzll(unknown)) - (64 - columnCount);
            // Saved before the guess is written, so that restoring it leaves the cell open.
            open.push_back({known, row, column});
            setCell(row, column, true);
            continue;
        }
        if (runsLeft == 0)
            return fitoutcome::unknown;
        // The solid guess held no grid: the newest open one turns blank.
        queue.clear();
        queued.assign(rowCount + columnCount, 0);
        if (open.empty())
            return fitoutcome::none;
        known = std::move(open.back().before);
        const std::uint64_t row = open.back().row;
        const std::uint64_t column = open.back().column;
        open.pop_back();
        // The restored knowledge was at a fixpoint, so only the two lines of this cell need a run.
        // Blank is no guess but follows from the older ones: if it fails too, the next older guess
        // is turned.
        setCell(row, column, false);
    }
}
