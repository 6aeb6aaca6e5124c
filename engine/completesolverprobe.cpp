// The probing half of the complete solver: trying both values of unknown
// cells, and the memos that, read against the change clock, spare probes
// already made.
#include "completesolver.h"

#include "linestate.h"

bool completesolver::memoHolds(const probememo &memo) const
{
    return memo.at != 0 && linesUnchangedSince(changedAt, columnCount, memo.columns, memo.rows, memo.at);
}

bool completesolver::tryValue(std::uint64_t row, linemask bit, bool solid, probememo &memo)
{
    if (memoHolds(memo))
        return true;
    if (!rememberingLines && lineSolves >= rememberAfter) {
        lineResults.reset(known.size());
        rememberingLines = true;
    }
    ++probeNumber;
    probeUndo.clear();
    probing = true;
    touchedColumns = 0;
    touchedRows = 0;
    const std::uint64_t before = learnedCells;
    setCell(row, bit, solid);
    const bool fits = propagate();
    probing = false;
    for (const lineundo &undo : probeUndo)
        known[undo.line] = undo.before;
    if (!fits) {
        memo.at = 0;
        return false;
    }
    memo.at = clock;
    memo.columns = touchedColumns;
    memo.rows = touchedRows;
    memo.learned = learnedCells - before;
    return true;
}

completesolver::probeoutcome completesolver::probe(bool everywhere, std::uint64_t since)
{
    // Line logic alone finishes most puzzles: they need neither probes nor
    // the memos made for them.
    if (allKnown())
        return probeoutcome::complete;
    const linemask fullRow = lowBits(columnCount);
    if (memos.empty()) {
        // Room for every cell, made at once rather than grown by copying;
        // the memory is not touched until a cell is probed.
        memos.reserve(2 + 2 * rowCount * columnCount);
        memos.resize(2);
        // A value-initialised vector is zeroed by memset; assign(n, 0)
        // stored a word at a time.
        memosOfCell = std::vector<std::uint32_t>(rowCount * columnCount);
        savedInProbe.assign(known.size(), 0);
        // A probe keeps each line at most once.
        probeUndo.reserve(known.size());
    }
    for (;; everywhere = false) {
        const std::uint64_t passStart = clock;
        linemask changedColumns = 0;
        for (std::uint64_t c = 0; c < columnCount; ++c) {
            if (everywhere || changedAt[c] > since)
                changedColumns |= linemask(1) << (columnCount - 1 - c);
        }
        bool settled = false;
        bestScore = 0;
        for (std::uint64_t r = 0; r < rowCount; ++r) {
            const lineknowledge &line = known[columnCount + r];
            const linemask candidates = everywhere || changedAt[columnCount + r] > since ? fullRow : changedColumns;
            for (linemask cells = fullRow & ~(line.solid | line.blank); cells; cells &= cells - 1) {
                const linemask cell = cells & (~cells + 1);
                if (((line.solid | line.blank) & cell) != 0)
                    continue;
                const std::uint64_t column = columnCount - 1 - static_cast<std::uint64_t>(__builtin_ctzll(cell));
                std::uint32_t &first = memosOfCell[r * columnCount + column];
                if ((candidates & cell) == 0) {
                    // Left out of this pass, not out of the choice of guess.
                    const probememo *memo = &memos[first];
                    if (memo[1].at != 0 && memo[0].at != 0)
                        scoreGuess(r, cell, memo);
                    continue;
                }
                if (first == 0) {
                    first = static_cast<std::uint32_t>(memos.size());
                    memos.resize(memos.size() + 2);
                }
                probememo *memo = &memos[first];
                const bool solidFits = tryValue(r, cell, true, memo[1]);
                // A cell that cannot be solid is blank: its line logic runs
                // once, for good, and contradicts if blank does not fit
                // either.
                const bool blankFits = solidFits && tryValue(r, cell, false, memo[0]);
                if (cancelled)
                    return probeoutcome::contradiction;
                if (blankFits) {
                    scoreGuess(r, cell, memo);
                    continue;
                }
                setCell(r, cell, solidFits);
                if (!propagate())
                    return probeoutcome::contradiction;
                settled = true;
            }
        }
        if (!settled)
            break;
        since = passStart;
    }
    return allKnown() ? probeoutcome::complete : probeoutcome::open;
}

bool completesolver::allKnown() const
{
    const linemask fullRow = lowBits(columnCount);
    for (std::uint64_t r = 0; r < rowCount; ++r) {
        const lineknowledge &line = known[columnCount + r];
        if ((line.solid | line.blank) != fullRow)
            return false;
    }
    return true;
}

void completesolver::scoreGuess(std::uint64_t row, linemask bit, const probememo *memo)
{
    // A guess here starts both branches with much known. The product of
    // what the two values settle favours a cell where both settle much,
    // yet lets a strong value make up for a weaker one: on coin-flip grids
    // that finds a solution sooner than ranking by the weaker value first.
    // Both counts are below twice the 63 x 63 cells, so it does not wrap.
    const std::uint64_t score = (memo[1].learned + 1) * (memo[0].learned + 1);
    if (score > bestScore) {
        bestScore = score;
        bestRow = row;
        bestBit = bit;
    }
}
