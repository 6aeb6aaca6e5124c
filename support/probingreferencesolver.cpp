#include "probingreferencesolver.h"

#include <utility>

namespace {

// Whether clues are a clue list whose blocks fit a line of length cells;
// adds their solid cells to solids when they are.
bool fitsLine(const cluelist &clues, std::uint64_t length, std::uint64_t &solids)
{
    if (clues.empty())
        return false;
    if (clues.size() == 1 && clues[0] == 0)
        return true;
    // Each block takes its cells and a separating cell, the last one a
    // separating cell past the end of the line. Stopping at the first
    // overflow keeps the sums far from wrapping.
    std::uint64_t needed = 0;
    std::uint64_t blocks = 0;
    for (std::uint64_t block : clues) {
        if (block == 0 || block > length)
            return false;
        needed += block + 1;
        if (needed > length + 1)
            return false;
        blocks += block;
    }
    solids += blocks;
    return true;
}

} // namespace

probingreferencesolver::probingreferencesolver(std::uint64_t columns, std::uint64_t rows,
                                               const cluetable *columnClues, const cluetable *rowClues)
    : columnCount(columns), rowCount(rows), columnClueLists(columnClues), rowClueLists(rowClues)
{
}

void probingreferencesolver::setCancelCheck(std::function<bool()> check, std::uint64_t interval)
{
    cancelCheck = std::move(check);
    cancelInterval = interval == 0 ? 1 : interval;
}

bool probingreferencesolver::tablesDescribePuzzle() const
{
    if (columnCount < 1 || columnCount > 63 || rowCount < 1 || rowCount > 63)
        return false;
    if (!columnClueLists || !rowClueLists || columnClueLists->size() != columnCount
        || rowClueLists->size() != rowCount)
        return false;
    // Every grid has as many solid cells counted by rows as by columns.
    std::uint64_t columnSolids = 0;
    for (const cluelist &clues : *columnClueLists) {
        if (!fitsLine(clues, rowCount, columnSolids))
            return false;
    }
    std::uint64_t rowSolids = 0;
    for (const cluelist &clues : *rowClueLists) {
        if (!fitsLine(clues, columnCount, rowSolids))
            return false;
    }
    return columnSolids == rowSolids;
}

solveoutcome probingreferencesolver::solve()
{
    if (!tablesDescribePuzzle())
        return solveoutcome::none;
    const std::uint64_t lineCount = columnCount + rowCount;
    known.assign(lineCount, lineknowledge());
    queue.assign(lineCount, 0);
    queued.assign(lineCount, 0);
    for (std::uint64_t i = 0; i < lineCount; ++i)
        enqueue(i);
    for (;;) {
        const bool consistent = propagate();
        std::uint64_t row = 0;
        linemask bit = 0;
        const probeoutcome probed = consistent ? probe(row, bit) : probeoutcome::contradiction;
        if (cancelled) {
            // A grid found before the cancel proves nothing about the count.
            firstGrid.clear();
            return solveoutcome::cancelled;
        }
        if (probed != probeoutcome::contradiction) {
            if (probed == probeoutcome::guess) {
                if (saved.size() == guessed.size())
                    saved.emplace_back();
                saved[guessed.size()] = known;
                guessed.push_back({row, bit, false});
                ++guesses;
                setCell(row, bit, true);
                continue;
            }
            // Every cell known and every line checked since its last change:
            // a solution. A grid has at least one row, so an empty grid
            // means none was found yet.
            (firstGrid.empty() ? firstGrid : secondGrid) = knownGrid();
            if (!secondGrid.empty())
                return solveoutcome::several;
        }
        // Back to the latest guess whose blank branch is still to be tried.
        while (!guessed.empty() && guessed.back().blankTried)
            guessed.pop_back();
        if (guessed.empty())
            return firstGrid.empty() ? solveoutcome::none : solveoutcome::one;
        guess &latest = guessed.back();
        latest.blankTried = true;
        known = saved[guessed.size() - 1];
        setCell(latest.row, latest.bit, false);
    }
}

bool probingreferencesolver::propagate()
{
    while (queueSize > 0) {
        const std::uint64_t i = queue[queueHead];
        queueHead = (queueHead + 1) % queue.size();
        --queueSize;
        queued[i] = 0;
        const bool fits = solveLine(i);
        if (cancelCheck && lineSolves % cancelInterval == 0 && cancelCheck())
            cancelled = true;
        if (!fits || cancelled) {
            clearQueue();
            return false;
        }
    }
    return true;
}

bool probingreferencesolver::solveLine(std::uint64_t i)
{
    const bool column = i < columnCount;
    const std::uint64_t length = column ? rowCount : columnCount;
    const cluelist &clues = column ? (*columnClueLists)[i] : (*rowClueLists)[i - columnCount];
    lineknowledge &line = known[i];
    lines.solve(length, line.solid, line.blank, &clues);
    ++lineSolves;
    const linemask solid = lines.solidCells();
    const linemask blank = lines.blankCells();
    // The line solver marks a contradiction with bits beyond the line; a
    // line without blocks comes back blank whatever was known solid in it.
    if ((solid & ~lowBits(length)) != 0 || (solid & blank) != 0 || (solid & line.blank) != 0
        || (blank & line.solid) != 0)
        return false;
    const linemask newSolid = solid & ~line.solid;
    const linemask newBlank = blank & ~line.blank;
    learnedCells += __builtin_popcountll(newSolid | newBlank);
    line.solid = solid;
    line.blank = blank;
    // Cell bit b of column i is row rowCount-1-b, whose bit for column i is
    // columnCount-1-i; cell bit b of row j is column columnCount-1-b, whose
    // bit for row j is rowCount-1-j.
    const std::uint64_t across = column ? columnCount : 0;
    const linemask acrossBit =
        linemask(1) << (column ? columnCount - 1 - i : rowCount - 1 - (i - columnCount));
    for (linemask cells = newSolid | newBlank; cells; cells &= cells - 1) {
        const std::uint64_t b = static_cast<std::uint64_t>(__builtin_ctzll(cells));
        const std::uint64_t j = across + (length - 1 - b);
        (((newSolid >> b) & 1) ? known[j].solid : known[j].blank) |= acrossBit;
        enqueue(j);
    }
    return true;
}

void probingreferencesolver::setCell(std::uint64_t row, linemask bit, bool solid)
{
    const std::uint64_t column = columnCount - 1 - static_cast<std::uint64_t>(__builtin_ctzll(bit));
    const linemask columnBit = linemask(1) << (rowCount - 1 - row);
    lineknowledge &rowLine = known[columnCount + row];
    lineknowledge &columnLine = known[column];
    (solid ? rowLine.solid : rowLine.blank) |= bit;
    (solid ? columnLine.solid : columnLine.blank) |= columnBit;
    enqueue(columnCount + row);
    enqueue(column);
}

void probingreferencesolver::enqueue(std::uint64_t i)
{
    if (queued[i])
        return;
    queued[i] = 1;
    queue[(queueHead + queueSize) % queue.size()] = i;
    ++queueSize;
}

void probingreferencesolver::clearQueue()
{
    queued.assign(queued.size(), 0);
    queueHead = 0;
    queueSize = 0;
}

bool probingreferencesolver::assume(std::uint64_t row, linemask bit, bool solid, std::uint64_t &learned)
{
    const std::uint64_t before = learnedCells;
    setCell(row, bit, solid);
    const bool fits = propagate();
    learned = learnedCells - before;
    return fits;
}

bool probingreferencesolver::isKnown(std::uint64_t row, linemask bit) const
{
    const lineknowledge &line = known[columnCount + row];
    return ((line.solid | line.blank) & bit) != 0;
}

probingreferencesolver::probeoutcome probingreferencesolver::probe(std::uint64_t &row, linemask &bit)
{
    for (;;) {
        // Scores are at least 1; 0 means no cell had both values fit.
        std::uint64_t bestScore = 0;
        for (std::uint64_t r = 0; r < rowCount; ++r) {
            for (std::uint64_t c = 0; c < columnCount; ++c) {
                const linemask cell = linemask(1) << (columnCount - 1 - c);
                if (isKnown(r, cell))
                    continue;
                probeBase = known;
                std::uint64_t solidLearned = 0;
                std::uint64_t blankLearned = 0;
                const bool solidFits = assume(r, cell, true, solidLearned);
                known = probeBase;
                const bool blankFits = !cancelled && assume(r, cell, false, blankLearned);
                if (cancelled)
                    return probeoutcome::contradiction;
                if (solidFits && blankFits) {
                    known = probeBase;
                    // A guess here starts both branches with much known.
                    const std::uint64_t score = (solidLearned + 1) * (blankLearned + 1);
                    if (score > bestScore) {
                        bestScore = score;
                        row = r;
                        bit = cell;
                    }
                } else if (solidFits) {
                    known = probeBase;
                    if (!assume(r, cell, true, solidLearned))
                        return probeoutcome::contradiction;
                } else if (!blankFits) {
                    return probeoutcome::contradiction;
                }
                // When blank alone fits, known already holds its consequences.
            }
        }
        if (bestScore == 0)
            return probeoutcome::complete;
        // A cell fixed later in the pass may have settled the best one.
        if (!isKnown(row, bit))
            return probeoutcome::guess;
    }
}

std::vector<linemask> probingreferencesolver::knownGrid() const
{
    std::vector<linemask> grid;
    grid.reserve(rowCount);
    for (std::uint64_t r = 0; r < rowCount; ++r)
        grid.push_back(known[columnCount + r].solid);
    return grid;
}
