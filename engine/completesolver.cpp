#include "completesolver.h"

#include "arrangementcount.h"
#include "learningsearch.h"
#include "popcountclones.h"

#include <algorithm>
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

completesolver::completesolver(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                               const cluetable *rowClues)
    : columnCount(columns), rowCount(rows), columnClueLists(columnClues), rowClueLists(rowClues)
{
}

void completesolver::setCancelCheck(std::function<bool()> check, std::uint64_t interval)
{
    cancelCheck = std::move(check);
    cancelInterval = interval == 0 ? 1 : interval;
}

void completesolver::pollCancel()
{
    nextPoll += cancelInterval;
    if (cancelCheck())
        cancelled = true;
}

bool completesolver::tablesDescribePuzzle() const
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

const cluelist &completesolver::cluesOfLine(std::uint64_t i) const
{
    return i < columnCount ? (*columnClueLists)[i] : (*rowClueLists)[i - columnCount];
}

std::uint64_t completesolver::lengthOfLine(std::uint64_t i) const
{
    return i < columnCount ? rowCount : columnCount;
}

solveoutcome completesolver::solve()
{
    if (!tablesDescribePuzzle())
        return solveoutcome::none;
    const std::uint64_t lineCount = columnCount + rowCount;
    known.assign(lineCount, lineknowledge());
    queue.assign(lineCount, 0);
    queued.assign(lineCount, 0);
    changedAt.assign(lineCount, 0);
    // What only probes and guesses use is made when line logic alone leaves
    // cells unknown: most puzzles need none of it.
    memos.clear();
    savedInProbe.clear();
    counts.clear();
    nextPoll = cancelCheck ? cancelInterval : ~std::uint64_t(0);
    // A search with each kind of guess runs in turn for a budget of line
    // solver runs, then pauses, until one of them ends. The most telling
    // guesses suit most puzzles, so their budget doubles every round; the
    // other search gets a steady share, which is enough where it is the
    // better one and costs at most as much again where it is not.
    std::uint64_t budgets[] = {searchSlice, searchSlice};
    for (guesskind kind = guesskind::mostTelling;; kind = guesskind(1 - int(kind))) {
        searchstate &state = searches[int(kind)];
        // Each search starts from nothing known.
        if (state.known.empty())
            state.known.assign(lineCount, lineknowledge());
        resume(state);
        const searchend end = search(kind, std::min(lineSolves + budgets[int(kind)], learningFrom));
        pause(state);
        switch (end) {
        case searchend::cancelled:
            // A grid found before the cancel proves nothing about the count.
            firstGrid.clear();
            return solveoutcome::cancelled;
        case searchend::finished:
            return firstGrid.empty() ? solveoutcome::none
                   : secondGrid.empty() ? solveoutcome::one
                                        : solveoutcome::several;
        case searchend::outOfBudget:
            if (lineSolves >= learningFrom)
                return searchWithLearning();
            break;
        }
        if (kind == guesskind::mostTelling)
            budgets[int(kind)] *= 2;
    }
}

solveoutcome completesolver::searchWithLearning()
{
    // Before its first guess the most telling search holds what line logic
    // and probing proved for every grid; one that has not guessed yet
    // proved nothing it kept.
    const searchstate &telling = searches[int(guesskind::mostTelling)];
    std::vector<linemask> solid(rowCount, 0);
    std::vector<linemask> blank(rowCount, 0);
    if (!telling.guessed.empty()) {
        for (std::uint64_t r = 0; r < rowCount; ++r) {
            solid[r] = telling.saved[0][columnCount + r].solid;
            blank[r] = telling.saved[0][columnCount + r].blank;
        }
    }
    learningsearch learning(columnCount, rowCount, columnClueLists, rowClueLists, [this] {
        if (++lineSolves == nextPoll)
            pollCancel();
        return cancelled;
    });
    const learningsearch::end end = learning.run(solid, blank, firstGrid, secondGrid);
    guesses += learning.guessCount();
    if (end == learningsearch::end::cancelled) {
        firstGrid.clear();
        secondGrid.clear();
        return solveoutcome::cancelled;
    }
    return firstGrid.empty() ? solveoutcome::none : secondGrid.empty() ? solveoutcome::one : solveoutcome::several;
}

void completesolver::restore(const std::vector<lineknowledge> &earlier)
{
    for (std::uint64_t i = 0; i < known.size(); ++i) {
        if (!(known[i] == earlier[i]))
            change(i);
    }
    known = earlier;
}

void completesolver::resume(searchstate &state)
{
    restore(state.known);
    std::swap(saved, state.saved);
    std::swap(guessed, state.guessed);
    // What was queued when the search paused is not known any more; line
    // logic on every line finds it again.
    for (std::uint64_t i = 0; i < known.size(); ++i)
        enqueue(i);
}

void completesolver::pause(searchstate &state)
{
    state.known = known;
    std::swap(saved, state.saved);
    std::swap(guessed, state.guessed);
    clearQueue();
}

completesolver::searchend completesolver::search(guesskind kind, std::uint64_t budgetEnd)
{
    for (;;) {
        if (lineSolves >= budgetEnd)
            return searchend::outOfBudget;
        const bool consistent = propagate();
        // Probing every cell teaches most at each guess; probing only the
        // lines the latest guess changed costs less where the most
        // constrained line's cells settle much of the grid anyway.
        const bool everywhere = kind == guesskind::mostTelling || guessed.empty();
        const probeoutcome probed =
            consistent ? probe(everywhere, everywhere ? 0 : guessed.back().at) : probeoutcome::contradiction;
        if (cancelled)
            return searchend::cancelled;
        if (probed == probeoutcome::open) {
            const guess next = kind == guesskind::mostTelling ? mostTellingGuess() : mostConstrainedGuess();
            if (saved.size() == guessed.size())
                saved.emplace_back();
            saved[guessed.size()] = known;
            guessed.push_back(next);
            ++guesses;
            setCell(next.row, next.bit, next.solidFirst);
            continue;
        }
        if (probed == probeoutcome::complete) {
            // Every cell known and every line checked since its last change:
            // a solution. The other search may have found it already; a
            // grid has at least one row, so an empty grid means none was
            // found yet.
            std::vector<linemask> grid = knownGrid();
            if (firstGrid.empty())
                firstGrid = std::move(grid);
            else if (grid != firstGrid) {
                secondGrid = std::move(grid);
                return searchend::finished;
            }
        }
        // Back to the latest guess whose other value is still to be tried.
        while (!guessed.empty() && guessed.back().otherTried)
            guessed.pop_back();
        if (guessed.empty())
            return searchend::finished;
        guess &latest = guessed.back();
        latest.otherTried = true;
        restore(saved[guessed.size() - 1]);
        latest.at = clock;
        setCell(latest.row, latest.bit, !latest.solidFirst);
    }
}

// The bookkeeping of every line solver run and of every cell it settles,
// defined inline beside its callers here: a call apiece cost more than the
// work.
inline void completesolver::touch(std::uint64_t i)
{
    if (probing)
        (i < columnCount ? touchedColumns : touchedRows) |= linemask(1) << (i < columnCount ? i : i - columnCount);
}

inline void completesolver::change(std::uint64_t i)
{
    // What a probe changes is undone when the probe ends.
    if (!probing)
        changedAt[i] = ++clock;
}

inline void completesolver::keep(std::uint64_t i)
{
    if (!probing || savedInProbe[i] == probeNumber)
        return;
    savedInProbe[i] = probeNumber;
    probeUndo.push_back({i, known[i]});
}

inline void completesolver::enqueue(std::uint64_t i)
{
    if (queued[i])
        return;
    queued[i] = 1;
    // The ring holds each line once, so its tail is less than a lap ahead:
    // a subtraction wraps it without a division.
    const std::uint64_t tail = queueHead + queueSize;
    queue[tail < queue.size() ? tail : tail - queue.size()] = i;
    ++queueSize;
}

// Defined before its caller: a function cloned per processor must be
// declared so before its first use.
POPCOUNT_CLONES bool completesolver::solveLine(std::uint64_t i)
{
    const bool column = i < columnCount;
    const std::uint64_t length = lengthOfLine(i);
    lineknowledge &line = known[i];
    // Probes repeat line states; line logic outside them seldom does.
    const bool remember = probing && rememberingLines;
    linesolvememo::result solved;
    if (const linesolvememo::result *seen = remember ? lineResults.find(i, line.solid, line.blank) : nullptr) {
        solved = *seen;
    } else {
        lines.solve(length, line.solid, line.blank, &cluesOfLine(i));
        solved = {lines.solidCells(), lines.blankCells()};
        if (remember)
            lineResults.store(i, line.solid, line.blank, solved);
    }
    ++lineSolves;
    touch(i);
    const linemask solid = solved.solid;
    const linemask blank = solved.blank;
    if (lineContradicts(length, line.solid, line.blank, solid, blank))
        return false;
    const linemask newSolid = solid & ~line.solid;
    const linemask newBlank = blank & ~line.blank;
    if ((newSolid | newBlank) == 0)
        return true;
    learnedCells += static_cast<std::uint64_t>(__builtin_popcountll(newSolid | newBlank));
    keep(i);
    line.solid = solid;
    line.blank = blank;
    change(i);
    // Cell bit b of column i is row rowCount-1-b, whose bit for column i is
    // columnCount-1-i; cell bit b of row j is column columnCount-1-b, whose
    // bit for row j is rowCount-1-j.
    const std::uint64_t across = column ? columnCount : 0;
    const linemask acrossBit =
        linemask(1) << (column ? columnCount - 1 - i : rowCount - 1 - (i - columnCount));
    for (linemask cells = newSolid | newBlank; cells; cells &= cells - 1) {
        const std::uint64_t b = static_cast<std::uint64_t>(__builtin_ctzll(cells));
        const std::uint64_t j = across + (length - 1 - b);
        keep(j);
        (((newSolid >> b) & 1) ? known[j].solid : known[j].blank) |= acrossBit;
        change(j);
        enqueue(j);
    }
    return true;
}

bool completesolver::propagate()
{
    while (queueSize > 0) {
        const std::uint64_t i = queue[queueHead];
        queueHead = queueHead + 1 == queue.size() ? 0 : queueHead + 1;
        --queueSize;
        queued[i] = 0;
        if (probing && rememberingLines && queueSize > 0) {
            // The next line's entry arrives while this one is solved.
            const std::uint64_t next = queue[queueHead];
            lineResults.prefetch(next, known[next].solid, known[next].blank);
        }
        const bool fits = solveLine(i);
        if (lineSolves == nextPoll)
            pollCancel();
        if (!fits || cancelled) {
            clearQueue();
            return false;
        }
    }
    return true;
}

void completesolver::setCell(std::uint64_t row, linemask bit, bool solid)
{
    const std::uint64_t column = columnCount - 1 - static_cast<std::uint64_t>(__builtin_ctzll(bit));
    const linemask columnBit = linemask(1) << (rowCount - 1 - row);
    keep(columnCount + row);
    keep(column);
    lineknowledge &rowLine = known[columnCount + row];
    lineknowledge &columnLine = known[column];
    (solid ? rowLine.solid : rowLine.blank) |= bit;
    (solid ? columnLine.solid : columnLine.blank) |= columnBit;
    change(columnCount + row);
    change(column);
    enqueue(columnCount + row);
    enqueue(column);
}

void completesolver::clearQueue()
{
    queued.assign(queued.size(), 0);
    queueHead = 0;
    queueSize = 0;
}

completesolver::guess completesolver::mostTellingGuess() const
{
    guess next{bestRow, bestBit, true, false, clock};
    const std::uint64_t column = columnCount - 1 - static_cast<std::uint64_t>(__builtin_ctzll(bestBit));
    const probememo *memo = &memos[memosOfCell[bestRow * columnCount + column]];
    // The value that settles more first: it leaves less to search before
    // it meets a solution or a contradiction.
    next.solidFirst = memo[1].learned >= memo[0].learned;
    return next;
}

completesolver::guess completesolver::mostConstrainedGuess()
{
    // Knowledge no line can have, so that every line is counted first time.
    if (counts.empty())
        counts.assign(known.size(), linecount{{~linemask(0), ~linemask(0)}, 0});
    std::uint64_t fewest = ~std::uint64_t(0);
    std::uint64_t bestLine = 0;
    for (std::uint64_t i = 0; i < known.size(); ++i) {
        const lineknowledge &line = known[i];
        const std::uint64_t length = lengthOfLine(i);
        if ((line.solid | line.blank) == lowBits(length))
            continue;
        linecount &count = counts[i];
        if (!(count.at == line)) {
            count.at = line;
            count.arrangements = countArrangements(length, line.solid, line.blank, cluesOfLine(i));
        }
        if (count.arrangements < fewest) {
            fewest = count.arrangements;
            bestLine = i;
        }
    }
    const lineknowledge &line = known[bestLine];
    const linemask unknown = lowBits(lengthOfLine(bestLine)) & ~(line.solid | line.blank);
    // Its first unknown cell from the line's start.
    const std::uint64_t b = 63 - static_cast<std::uint64_t>(__builtin_clzll(unknown));
    if (bestLine < columnCount)
        return {rowCount - 1 - b, linemask(1) << (columnCount - 1 - bestLine), true, false, clock};
    return {bestLine - columnCount, linemask(1) << b, true, false, clock};
}

std::vector<linemask> completesolver::knownGrid() const
{
    std::vector<linemask> grid;
    grid.reserve(rowCount);
    for (std::uint64_t r = 0; r < rowCount; ++r)
        grid.push_back(known[columnCount + r].solid);
    return grid;
}
