// The guessing half of the learning search: the order of cells by their
// part in recent contradictions, the look ahead that picks a guess among
// the first of them, and the first order from the lines' arrangements.
#include "learningsearch.h"

#include "arrangementcount.h"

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
            guess = literal(2 * cell + std::uint32_t(savedPhase[cell]));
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

// A first order of guesses: each unknown cell's share of its row's
// arrangements and of its column's that have it solid, taken as if the two
// were independent, gives the value it likely has; the cells most sure of
// theirs come first. Conflicts soon outweigh this order where it misleads.
// One pass per line finds the shares of all its cells.
void learningsearch::guessByLikelihood()
{
    // Per cell, the share of its column's arrangements with it solid, then
    // of its row's.
    std::vector<double> shares(2 * cellCount(), 0.5);
    double line[maximumLineCells];
    for (std::uint64_t i = 0; i < columnCount + rowCount && !cancelled; ++i) {
        // Counted as a line solver run, so that the cancel check is polled
        // on a large grid while the shares are found.
        solidShares(lengthOfLine(i), knownSolid[i], knownBlank[i], cluesOfLine(i), line);
        if (lineRun())
            cancelled = true;
        for (std::uint64_t b = 0; b < lengthOfLine(i); ++b)
            shares[2 * cellOfLine(i, b) + (i < columnCount ? 0 : 1)] = line[b];
    }
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell) {
        const double solid = shares[2 * cell] * shares[2 * cell + 1];
        const double blank = (1 - shares[2 * cell]) * (1 - shares[2 * cell + 1]);
        const double p = solid + blank > 0 ? solid / (solid + blank) : 0.5;
        savedPhase[cell] = p > 0.5;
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
