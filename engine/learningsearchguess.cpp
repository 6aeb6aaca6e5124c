// The guessing half of the learning search: the order of cells by their
// part in recent contradictions, the look ahead that picks a guess among
// the first of them, and the first order and the likely values from the
// lines' arrangements.
#include "learningsearch.h"

#include "arrangementcount.h"

#include <algorithm>
#include <cmath>

learningsearch::lookoutcome learningsearch::lookAhead(literal &guess)
{
    lookCells.clear();
    while (lookCells.size() < lookCount) {
        const std::uint32_t cell = nextGuess();
        if (cell == cellCount())
            break;
        lookCells.push_back(cell);
    }
    if (lookCells.empty())
        return lookoutcome::complete;
    double best = -1;
    lookoutcome outcome = lookoutcome::chosen;
    const std::uint32_t from = level();
    for (std::uint32_t cell : lookCells) {
        if (outcome != lookoutcome::chosen || values[cell] >= 0)
            continue;
        double settled[2] = {0, 0};
        for (std::uint32_t value = 0; value < 2 && values[cell] < 0; ++value) {
            const literal probe = literal(2 * cell + value);
            std::uint64_t kept = 0;
            if (lookCounts.find(probe, kept)) {
                settled[value] = double(kept);
                continue;
            }
            const std::uint64_t before = trail.size();
            levelStarts.push_back(std::uint32_t(before));
            probing = true;
            assign(probe, noClause, noLine, 0, 0);
            contradiction found = propagate();
            if (!cancelled && !found.found()) {
                settled[value] = double(trail.size() - before);
                lookCounts.store(probe, trail.data() + before, trail.data() + trail.size());
                backtrack(level() - 1);
                probing = false;
                continue;
            }
            // What follows a contradiction changes the lines for good.
            probing = false;
            // A value that contradicts teaches a clause; where that clause
            // settles a cell at this level the look goes on from there.
            if (cancelled || !settle(found)) {
                outcome = lookoutcome::stop;
                break;
            }
            if (level() != from) {
                outcome = lookoutcome::learned;
                break;
            }
            found = propagate();
            if (cancelled || found.found()) {
                outcome = cancelled ? lookoutcome::stop : lookoutcome::learned;
                if (!cancelled && !settle(found))
                    outcome = lookoutcome::stop;
                break;
            }
        }
        if (outcome != lookoutcome::chosen)
            break;
        if (values[cell] >= 0)
            continue;
        const double score = (settled[0] + 1) * (settled[1] + 1);
        if (score > best) {
            best = score;
            guess = literal(2 * cell + std::uint32_t(gridKnown ? savedPhase[cell] : likelyValue[cell]));
        }
    }
    for (std::uint32_t cell : lookCells) {
        if (heapIndex[cell] < 0)
            heapInsert(cell);
    }
    // Cells settled by clauses the look learned leave it to choose again.
    if (outcome == lookoutcome::chosen && (best < 0 || values[guess >> 1] >= 0))
        return lookoutcome::learned;

    return outcome;
}

// Each line weighs its arrangements by the chances its crossing lines give
// its cells, and gives each of its cells the chance the rest of the line
// makes for it; the crossing line takes that chance in turn. The first
// round of a search counts arrangements alone; later calls go on from the
// chances kept, with the cells known by then as certain. Rounds go on until
// no chance moves by more than likelihoodSettled, or for likelihoodRounds.
void learningsearch::weighLines()
{
    const bool first = lineChances.empty();
    if (first)
        lineChances.assign(2 * cellCount(), 0.5);
    double fromAcross[maximumLineCells];
    double share[maximumLineCells];
    for (std::uint32_t round = 0; round < likelihoodRounds && !cancelled; ++round) {
        const bool counting = first && round == 0;
        double moved = 0;
        for (std::uint64_t i = 0; i < columnCount + rowCount && !cancelled; ++i) {
            // A line with every cell known has nothing to weigh: both lines
            // of a known cell take it as certain.
            if ((knownSolid[i] | knownBlank[i]) == lowBits(lengthOfLine(i)))
                continue;
            const std::uint64_t own = i < columnCount ? 0 : 1;
            for (std::uint64_t b = 0; b < lengthOfLine(i); ++b)
                fromAcross[b] = lineChances[2 * cellOfLine(i, b) + (1 - own)];
            const cluelist &clues = cluesOfLine(i);
            solidShares(lengthOfLine(i), knownSolid[i], knownBlank[i], clues, share,
                        counting ? nullptr : fromAcross);
            // Counted as the line solver runs it takes as long as (one per
            // 48 of its steps: the starts each block can take, times the
            // blocks and their cells), so that the cancel check is polled
            // as often while the chances settle as in the search.
            std::uint64_t clued = 0;
            for (std::uint64_t block : clues)
                clued += block;
            const std::uint64_t starts = lengthOfLine(i) + 2 - std::min(lengthOfLine(i) + 1, clued + clues.size());
            const std::uint64_t steps = starts * (clues.size() + clued);
            for (std::uint64_t run = 0; run <= steps / 48 && !cancelled; ++run) {
                if (lineRun())
                    cancelled = true;
            }
            for (std::uint64_t b = 0; b < lengthOfLine(i); ++b) {
                double &chance = lineChances[2 * cellOfLine(i, b) + own];
                // Part of the old chance stays, so that chances settle
                // rather than swing between two lines.
                const double next = counting ? share[b] : likelihoodKept * chance + (1 - likelihoodKept) * share[b];
                moved = std::max(moved, std::abs(next - chance));
                chance = next;
            }
        }
        if (!counting && moved < likelihoodSettled)
            break;
    }
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell)
        likelyValue[cell] = solidLikelihood(cell) > 0.5;
}

double learningsearch::solidLikelihood(std::uint32_t cell) const
{
    const double column = lineChances[2 * cell];
    const double row = lineChances[2 * cell + 1];
    const double solid = column * row;
    const double blank = (1 - column) * (1 - row);
    return solid + blank > 0 ? solid / (solid + blank) : 0.5;
}

// A first order of guesses: the cells most sure of their likely values
// come first. Conflicts soon outweigh this order where it misleads.
void learningsearch::guessByLikelihood()
{
    weighLines();
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell) {
        savedPhase[cell] = likelyValue[cell];
        const double p = solidLikelihood(cell);
        activity[cell] = p > 0.5 ? p - 0.5 : 0.5 - p;
    }
    heap.clear();
    heapIndex.assign(cellCount(), -1);
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell)
        heapInsert(cell);
}

void learningsearch::bump(std::uint32_t cell)
{
    activity[cell] += activityStep;
    if (activity[cell] > 1e100) {
        for (double &a : activity)
            a *= 1e-100;
        activityStep *= 1e-100;
    }
    if (heapIndex[cell] >= 0)
        heapUp(std::uint32_t(heapIndex[cell]));
}

void learningsearch::heapInsert(std::uint32_t cell)
{
    heapIndex[cell] = std::int32_t(heap.size());
    heap.push_back(cell);
    heapUp(std::uint32_t(heap.size() - 1));
}

void learningsearch::heapUp(std::uint32_t at)
{
    const std::uint32_t cell = heap[at];
    while (at > 0) {
        const std::uint32_t parent = (at - 1) / 2;
        if (activity[heap[parent]] >= activity[cell])
            break;
        heap[at] = heap[parent];
        heapIndex[heap[at]] = std::int32_t(at);
        at = parent;
    }
    heap[at] = cell;
    heapIndex[cell] = std::int32_t(at);
}

void learningsearch::heapDown(std::uint32_t at)
{
    const std::uint32_t cell = heap[at];
    for (;;) {
        std::uint32_t child = 2 * at + 1;
        if (child >= heap.size())
            break;
        if (child + 1 < heap.size() && activity[heap[child + 1]] > activity[heap[child]])
            ++child;
        if (activity[heap[child]] <= activity[cell])
            break;
        heap[at] = heap[child];
        heapIndex[heap[at]] = std::int32_t(at);
        at = child;
    }
    heap[at] = cell;
    heapIndex[cell] = std::int32_t(at);
}

std::uint32_t learningsearch::heapPop()
{
    const std::uint32_t top = heap[0];
    heapIndex[top] = -1;
    const std::uint32_t last = heap.back();
    heap.pop_back();
    if (!heap.empty()) {
        heap[0] = last;
        heapIndex[last] = 0;
        heapDown(0);
    }
    return top;
}

std::uint32_t learningsearch::nextGuess()
{
    while (!heap.empty()) {
        const std::uint32_t cell = heapPop();
        if (values[cell] < 0)
            return cell;
    }
    return std::uint32_t(cellCount());
}
