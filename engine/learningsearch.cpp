/*
 * Searches for grids that fit every clue by guessing cells, following the consequences and
 * learning a clause from each contradiction. run() loads the root knowledge, then alternates
 * propagate() with guesses; propagate() exhausts the clauses before each line solver run, and
 * settle() turns a contradiction into something to learn. Columns and rows share one line
 * numbering, columns first, and a literal is twice the cell number, plus 1 for solid. assign() and
 * backtrack() keep the values, the trail and each line's known masks in step, so cells must be set
 * and cleared through them.
 */
#include "learningsearch.h"

#include <algorithm>
#include <utility>

namespace {

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 ...: restart intervals that waste
// at most a logarithmic factor whatever interval a puzzle wants.
std::uint64_t luby(std::uint64_t i)
{
    // The first loop finds the smallest block of size 2^k-1 that holds index i, the second halves
    // it until i is a block's last index. For i = 2 the size grows to 3 with power 1, and 2 is its
    // last index: 2. For i = 3 it grows to 7, then shrinks to 3 and to 1 with i = 0: 1.
    std::uint64_t size = 1;
    std::uint64_t power = 0;
    while (size < i + 1) {
        size = 2 * size + 1;
        ++power;
    }
    while (size - 1 != i) {
        size = (size - 1) / 2;
        --power;
        i %= size;
    }
    return std::uint64_t(1) << power;
}

// Contradictions between restarts, times luby().
constexpr std::uint64_t restartUnit = 512;

} // namespace

learningsearch::learningsearch(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                               const cluetable *rowClues, std::function<bool()> lineRun)
    : columnCount(columns), rowCount(rows), columnClueLists(columnClues), rowClueLists(rowClues),
      lineRun(std::move(lineRun))
{
}

const cluelist &learningsearch::cluesOfLine(std::uint64_t i) const
{
    return i < columnCount ? (*columnClueLists)[i] : (*rowClueLists)[i - columnCount];
}

std::uint64_t learningsearch::lengthOfLine(std::uint64_t i) const
{
    return i < columnCount ? rowCount : columnCount;
}

// Bit b of column i is row rowCount-1-b; bit b of row j is column
// columnCount-1-b.
std::uint32_t learningsearch::cellOfLine(std::uint64_t i, std::uint64_t b) const
{
    if (i < columnCount)
        return std::uint32_t((rowCount - 1 - b) * columnCount + i);
    return std::uint32_t((i - columnCount) * columnCount + columnCount - 1 - b);
}

// The inverse of cellOfLine(). Line i must be the cell's own column or row, since only one
// coordinate is looked at and a foreign line would go unnoticed.
std::uint64_t learningsearch::bitInLine(std::uint32_t cell, std::uint64_t i) const
{
    if (i < columnCount)
        return rowCount - 1 - cell / columnCount;
    return columnCount - 1 - cell % columnCount;
}

void learningsearch::reset()
{
    const std::uint64_t cells = cellCount();
    const std::uint64_t lineCount = columnCount + rowCount;
    // -1 is unknown; 0 and 1 are blank and solid, the same as a literal's low bit.
    values.assign(cells, -1);
    levels.assign(cells, 0);
    reasonClauses.assign(cells, noClause);
    reasonLines.assign(cells, noLine);
    reasonSolid.assign(cells, 0);
    reasonBlank.assign(cells, 0);
    explanations.assign(cells, {});
    explained.assign(cells, 0);
    knownSolid.assign(lineCount, 0);
    knownBlank.assign(lineCount, 0);
    lookCounts.reset(columnCount, rowCount);
    probing = false;
    trail.clear();
    trail.reserve(cells);
    levelStarts.clear();
    clauseHead = 0;
    clauseWork = 0;
    lineQueue.assign(lineCount, 0);
    queued.assign(lineCount, 0);
    queueHead = 0;
    queueSize = 0;
    clauseWords.clear();
    clauseSlots.clear();
    freeClauses.clear();
    // One list per literal, so two per cell.
    watches.assign(2 * cells, {});
    learnedClauses = 0;
    reduceAt = 2000;
    lineResults.reset(lineCount);
    reasons.reset();
    // guessByLikelihood() gives every cell its first activity and its
    // likely value, and builds the order from them.
    activity.assign(cells, 0);
    activityStep = 1;
    likelyValue.assign(cells, 0);
    lineChances.clear();
    savedPhase.assign(cells, 0);
    seen.assign(cells, 0);
    // Each guess settles at least one cell, so levels run from 0 to at most the cell count, one
    // more value than there are cells.
    levelStamp.assign(cells + 1, 0);
    stamp = 0;
}

learningsearch::end learningsearch::run(const std::vector<linemask> &rootSolid,
                                        const std::vector<linemask> &rootBlank, std::vector<linemask> &firstGrid,
                                        std::vector<linemask> &secondGrid)
{
    reset();
    gridKnown = !firstGrid.empty();
    for (std::uint64_t r = 0; r < rowCount; ++r) {
        for (std::uint64_t c = 0; c < columnCount; ++c) {
            const linemask bit = linemask(1) << (columnCount - 1 - c);
            // These cells get neither a clause nor a line as reason and sit at level 0, which
            // backtrack() never undoes. A cell set in both root words is taken as solid.
            if ((rootSolid[r] | rootBlank[r]) & bit)
                assign(literal(2 * (r * columnCount + c) + ((rootSolid[r] & bit) ? 1 : 0)), noClause, noLine, 0, 0);
        }
    }
    guessByLikelihood();
    if (cancelled)
        return end::cancelled;
    // Every line runs once: the root knowledge need not be a fixpoint.
    for (std::uint64_t i = 0; i < columnCount + rowCount; ++i) {
        // assign() has already queued the lines that root cells touch. The flag keeps each line in
        // the queue at most once, which is why a ring of one slot per line cannot overflow.
        if (!queued[i]) {
            queued[i] = 1;
            lineQueue[(queueHead + queueSize++) % lineQueue.size()] = std::uint32_t(i);
        }
    }
    if (!firstGrid.empty()) {
        // The grid an earlier search found differs from any other in a cell
        // the root leaves unknown.
        std::vector<literal> other;
        for (std::uint32_t cell = 0; cell < cellCount(); ++cell) {
            if (values[cell] < 0) {
                const bool solid = (firstGrid[cell / columnCount] >> (columnCount - 1 - cell % columnCount)) & 1;
                // The literal states the opposite of the known grid: cell 7 solid there gives 14,
                // cell 7 blank. The clause then asks for at least one such difference.
                other.push_back(literal(2 * cell + (solid ? 0 : 1)));
            }
        }
        if (other.empty())
            return end::finished;
        // A clause is watched through its first two literals, so a single literal cannot become
        // one and is settled at the root instead.
        if (other.size() == 1)
            assign(other[0], noClause, noLine, 0, 0);
        else
            addClause(other, 0, false);
    }
    std::uint64_t restarts = 0;
    std::uint64_t conflictsToRestart = restartUnit * luby(0);
    for (;;) {
        const contradiction found = propagate();
        if (cancelled)
            return end::cancelled;
        if (found.found()) {
            // False means either that the search space is used up or that the run was cancelled,
            // so the flag has to tell them apart.
            if (!settle(found))
                return cancelled ? end::cancelled : end::finished;
            if (conflictsToRestart > 0)
                --conflictsToRestart;
            continue;
        }
        // The countdown stops at 0 and the restart waits for a propagation without contradiction.
        // Intervals are 512, 512, 1024, 512 and so on; root cells and learned clauses survive.
        if (conflictsToRestart == 0) {
            backtrack(0);
            conflictsToRestart = restartUnit * luby(++restarts);
            // The chances weigh again from where they were, with what the
            // root knows by now: a long search refines its likely values,
            // a short one pays little for them.
            if (!gridKnown)
                weighLines();
        }
        if (learnedClauses >= reduceAt) {
            reduceClauses();
            // The limit goes 2000, 2500, 3000 and so on, up to the cap.
            reduceAt = std::min(reduceAt + 500, mostLearnedClauses);
        }
        literal guess = 0;
        switch (lookAhead(guess)) {
        case lookoutcome::stop:
            return cancelled ? end::cancelled : end::finished;
        case lookoutcome::learned:
            // A clause learned while looking ahead counts towards the restart like any
            // contradiction.
            if (conflictsToRestart > 0)
                --conflictsToRestart;
            continue;
        case lookoutcome::complete:
            if (!countGrid(firstGrid, secondGrid))
                return end::finished;
            continue;
        case lookoutcome::chosen:
            break;
        }
        ++guesses;
        // The level must open before the guess is assigned: assign() then records the new level
        // for it, and backtrack() removes the guess along with its consequences.
        levelStarts.push_back(std::uint32_t(trail.size()));
        assign(guess, noClause, noLine, 0, 0);
    }
}

bool learningsearch::settle(const contradiction &found)
{
    // At level 0 no guess is involved, so the contradiction refutes everything still open and the
    // search ends.
    if (level() == 0)
        return false;
    if (found.clause != noClause)
        return learn(clauseRange(found.clause));
    // A line has no clause to offer, so one is built from the masks it had when it failed. A
    // cancel can interrupt that, and the buffer must then not be learned from.
    explainLine(std::uint64_t(found.line), found.solid, found.blank, 64, false, conflictBuffer);
    if (cancelled)
        return false;
    return learn(rangeOf(conflictBuffer));
}

void learningsearch::assign(literal l, std::uint32_t reasonClause, std::int32_t reasonLine, linemask solid,
                            linemask blank)
{
    const std::uint32_t cell = l >> 1;
    const bool solidValue = l & 1;
    values[cell] = std::int8_t(solidValue);
    levels[cell] = level();
    // The reason is kept with the line's masks from before the cell was settled, because the
    // line's current masks go on growing.
    reasonClauses[cell] = reasonClause;
    reasonLines[cell] = reasonLine;
    reasonSolid[cell] = solid;
    reasonBlank[cell] = blank;
    trail.push_back(l);
    if (!probing)
        lookCounts.change(cell);
    const std::uint64_t row = cell / columnCount;
    const std::uint64_t column = cell % columnCount;
    const std::uint64_t across[] = {column, columnCount + row};
    for (std::uint64_t i : across) {
        (solidValue ? knownSolid[i] : knownBlank[i]) |= linemask(1) << bitInLine(cell, i);
        // The line that settled the cell already accounts for it, so only the crossing line is
        // queued; a guess or a clause queues both.
        if (std::int32_t(i) != reasonLine && !queued[i]) {
            queued[i] = 1;
            lineQueue[(queueHead + queueSize++) % lineQueue.size()] = std::uint32_t(i);
        }
    }
}

void learningsearch::backtrack(std::uint32_t to)
{
    if (level() <= to)
        return;
    // Level n+1 starts at levelStarts[n]. With starts 10, 25, 40 and to = 1, the first 25 trail
    // entries stay, which are levels 0 and 1.
    const std::uint32_t keep = levelStarts[to];
    for (std::uint64_t at = trail.size(); at-- > keep;) {
        const std::uint32_t cell = trail[at] >> 1;
        // The value is remembered before it is erased.
        savedPhase[cell] = char(values[cell]);
        if (!probing)
            lookCounts.change(cell);
        values[cell] = -1;
        explained[cell] = 0;
        const linemask rowBit = ~(linemask(1) << bitInLine(cell, columnCount + cell / columnCount));
        const linemask columnBit = ~(linemask(1) << bitInLine(cell, cell % columnCount));
        knownSolid[columnCount + cell / columnCount] &= rowBit;
        knownBlank[columnCount + cell / columnCount] &= rowBit;
        knownSolid[cell % columnCount] &= columnBit;
        knownBlank[cell % columnCount] &= columnBit;
        // A cell that had left the guessing order must return to it, or it could no longer be
        // picked from there.
        if (heapIndex[cell] < 0)
            heapInsert(cell);
    }
    trail.resize(keep);
    levelStarts.resize(to);
    clauseHead = trail.size();
    // The lines were at a fixpoint at this level.
    for (std::uint64_t n = 0; n < queueSize; ++n)
        queued[lineQueue[(queueHead + n) % lineQueue.size()]] = 0;
    queueHead = 0;
    queueSize = 0;
}

learningsearch::contradiction learningsearch::propagate()
{
    for (;;) {
        contradiction found = propagateClauses();
        // A contradiction in a clause leaves lines queued; backtrack() drops them. A cancelled run
        // returns with nothing found, so callers check the flag themselves.
        if (found.found() || queueSize == 0 || cancelled)
            return found;
        const std::uint32_t i = lineQueue[queueHead];
        queueHead = (queueHead + 1) % lineQueue.size();
        --queueSize;
        queued[i] = 0;
        if (!solveLine(i, found) || cancelled) {
            for (std::uint64_t n = 0; n < queueSize; ++n)
                queued[lineQueue[(queueHead + n) % lineQueue.size()]] = 0;
            queueHead = 0;
            queueSize = 0;
            return found;
        }
    }
}

learningsearch::contradiction learningsearch::propagateClauses()
{
    contradiction found;
    while (clauseHead < trail.size()) {
        // Each trail literal is true, so its partner has just become false: 15 (cell 7 solid)
        // falsifies 14. Only clauses watching that partner can have become unit or contradictory.
        const literal falsified = trail[clauseHead++] ^ 1;
        std::vector<watcher> &list = watches[falsified];
        std::size_t kept = 0;
        std::size_t at = 0;
        clauseWork += list.size();
        for (; at < list.size(); ++at) {
            const watcher w = list[at];
            if (isTrue(w.blocker)) {
                list[kept++] = w;
                continue;
            }
            const std::uint32_t size = clauseSize(w.clause);
            literal *literals = clauseLiterals(w.clause);
            clauseWork += size;
            // Puts the falsified literal at index 1, so that index 0 holds the other watch and, if
            // the clause forces a cell, the forced literal.
            if (literals[0] == falsified)
                std::swap(literals[0], literals[1]);
            const literal first = literals[0];
            if (first != w.blocker && isTrue(first)) {
                list[kept++] = {w.clause, first};
                continue;
            }
            bool moved = false;
            for (std::uint32_t k = 2; k < size; ++k) {
                if (!isFalse(literals[k])) {
                    std::swap(literals[1], literals[k]);
                    // The new watch is not false, so this is a different list from the one being
                    // walked and the push cannot invalidate it. The watcher is not copied to kept,
                    // which removes it here.
                    watches[literals[1]].push_back({w.clause, first});
                    moved = true;
                    break;
                }
            }
            if (moved)
                continue;
            list[kept++] = {w.clause, first};
            if (isFalse(first)) {
                found.clause = w.clause;
                // The watchers not yet visited must be moved down too, or the resize below would
                // cut them off.
                for (++at; at < list.size(); ++at)
                    list[kept++] = list[at];
                break;
            }
            // Every other literal is false and this one is unknown, so it is forced. It joins the
            // trail, and the outer loop follows it in turn.
            assign(first, w.clause, noLine, 0, 0);
        }
        list.resize(kept);
        if (found.found())
            return found;
        // Reading clauses takes time as line solver runs do: it counts as
        // runs, so that the cancel check keeps its pace where clauses
        // settle many cells between two runs.
        for (; clauseWork >= clauseWorkPerRun && !cancelled; clauseWork -= clauseWorkPerRun) {
            if (lineRun())
                cancelled = true;
        }
        if (cancelled)
            return found;
    }
    return found;
}

bool learningsearch::runLine(std::uint64_t i, linemask solid, linemask blank, linemask &settledSolid,
                             linemask &settledBlank)
{
    // Looks and explanations meet the same line states again and again.
    if (const linesolvememo::result *seen = lineResults.find(i, solid, blank)) {
        settledSolid = seen->solid;
        settledBlank = seen->blank;
    } else {
        lines.solve(lengthOfLine(i), solid, blank, &cluesOfLine(i));
        settledSolid = lines.solidCells();
        settledBlank = lines.blankCells();
        lineResults.store(i, solid, blank, {settledSolid, settledBlank});
    }
    // Counted for remembered results as well, so the cancel check keeps coming when the memo
    // answers most lines.
    if (lineRun())
        cancelled = true;
    return !cancelled;
}

bool learningsearch::solveLine(std::uint64_t i, contradiction &found)
{
    // Copies, because assign() below changes this line's masks while the reasons must hold the
    // state the line was solved from.
    const linemask solid = knownSolid[i];
    const linemask blank = knownBlank[i];
    linemask settledSolid = 0;
    linemask settledBlank = 0;
    // False with found left empty means cancelled, false with found filled a contradiction.
    if (!runLine(i, solid, blank, settledSolid, settledBlank))
        return false;
    if (lineContradicts(lengthOfLine(i), solid, blank, settledSolid, settledBlank)) {
        found.line = std::int32_t(i);
        found.solid = solid;
        found.blank = blank;
        return false;
    }
    // Visits the newly settled cells from the lowest bit up, clearing one each round: 1010 gives
    // bit 1, then 1000 gives bit 3.
    for (linemask cells = (settledSolid & ~solid) | (settledBlank & ~blank); cells; cells &= cells - 1) {
        const std::uint64_t b = static_cast<std::uint64_t>(__builtin_ctzll(cells));
        const std::uint32_t cell = cellOfLine(i, b);
        assign(literal(2 * cell + ((settledSolid >> b) & 1)), noClause, std::int32_t(i), solid, blank);
    }
    return true;
}
