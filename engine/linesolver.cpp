#include "linesolver.h"

#include <iostream>

// Boundaries between cells are numbered 0 (before the first cell) to n
// (after the last). Boundary b lives at bit n-b, so the cell just before a
// boundary shares its bit and the cell just after it is one bit lower; the
// start of the line is bit n and its end bit 0.

namespace {

// Spreads every seed towards the end of the line (lower bits), one step at
// a time into each bit of `through`, in log steps. Lines of up to 31 cells
// (all of a game's) need no step of 32.
template <bool wide>
linemask spreadTowardsEnd(linemask seeds, linemask through)
{
    seeds |= through & (seeds >> 1);
    through &= through >> 1;
    seeds |= through & (seeds >> 2);
    through &= through >> 2;
    seeds |= through & (seeds >> 4);
    through &= through >> 4;
    seeds |= through & (seeds >> 8);
    through &= through >> 8;
    seeds |= through & (seeds >> 16);
    if (wide) {
        through &= through >> 16;
        seeds |= through & (seeds >> 32);
    }
    return seeds;
}

// The mirror image: spreads seeds towards the start (higher bits). Towards
// higher bits an addition does it at once: adding the first bit a seed
// reaches to a run of `through` carries up the run and clears it, so the
// bits that change are the run from there up (and the bit above it). A
// second such bit in the same run is a 0 by then and only flips itself,
// which or-ing the first bits back in mends.
linemask spreadTowardsStart(linemask seeds, linemask through)
{
    const linemask first = (seeds << 1) & through;
    return seeds | first | (((through + first) ^ through) & through);
}

// The bits c for which every one of bits c, c+1, ..., c+len-1 is set in
// cells (len >= 1), in log steps: each step doubles the span checked.
linemask runsOf(linemask cells, std::uint64_t len)
{
    for (std::uint64_t span = 1; span < len;) {
        const std::uint64_t step = span < len - span ? span : len - span;
        cells &= cells >> step;
        span += step;
    }
    return cells;
}

// The bits c for which one of bits c, c+1, ..., c+len-1 is set in cells
// (len >= 1).
linemask spansOf(linemask cells, std::uint64_t len)
{
    for (std::uint64_t span = 1; span < len;) {
        const std::uint64_t step = span < len - span ? span : len - span;
        cells |= cells >> step;
        span += step;
    }
    return cells;
}

// Boundaries at which a block of len cells can start without covering a
// cell outside `freeCells`.
linemask blockStarts(linemask freeCells, std::uint64_t len)
{
    return runsOf(freeCells, len) << len;
}

// The cells covered by blocks of len cells starting at the boundaries given.
linemask coveredCells(linemask starts, std::uint64_t len)
{
    return spansOf(starts >> 1, len);
}

} // namespace

void linesolver::solve(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                       const cluelist *clues)
{
    this->length = length;
    this->knownSolid = knownSolid;
    this->knownBlank = knownBlank;
    this->clues = clues;
    const std::uint64_t firstBlock = clues->at(0);
    fullMask = lowBits(length);
    if (firstBlock == 0) {
        // A line without blocks is blank whatever is known about it.
        allSolid = 0;
        anySolid = 0;
        return;
    }
    if (length < 32)
        deduce<false>();
    else
        deduce<true>();
}

template <bool wide>
void linesolver::deduce()
{
    const std::uint64_t n = length;
    const int blockCount = static_cast<int>(clues->size());
    const linemask notSolid = fullMask & ~knownSolid;
    const linemask freeCells = fullMask & ~knownBlank;
    const linemask lineStart = linemask(1) << n;
    const linemask lineEnd = 1;

    // fromStart[j]: boundaries up to which blocks 0..j-1 can be laid out
    // with every known cell before the boundary respected.
    linemask fromStart[maxBlocks + 1];
    // fits[j]: starts of block j that cover no known-blank cell.
    linemask fits[maxBlocks];
    // startsFromStart[j]: starts of block j that fit with the blocks before it.
    linemask startsFromStart[maxBlocks];
    fromStart[0] = spreadTowardsEnd<wide>(lineStart, notSolid);
    for (int j = 0; j < blockCount; ++j) {
        const std::uint64_t len = (*clues)[j];
        // A block starts at the line's start or one separating cell after
        // a reachable boundary.
        const linemask starts = (fromStart[j] & lineStart) | ((fromStart[j] >> 1) & notSolid);
        fits[j] = blockStarts(freeCells, len);
        startsFromStart[j] = starts & fits[j];
        fromStart[j + 1] = spreadTowardsEnd<wide>(startsFromStart[j] >> len, notSolid);
    }
    if ((fromStart[blockCount] & lineEnd) == 0) {
        // No arrangement fits the knowledge.
        allSolid = ~linemask(0);
        anySolid = 0;
        return;
    }

    // Walking back from the end: fromEnd holds the boundaries from which
    // blocks j..last can be laid out to the end of the line.
    const linemask notSolidAbove = notSolid << 1;
    linemask fromEnd = spreadTowardsStart(lineEnd, notSolidAbove);
    linemask canBeSolid = 0;
    linemask canBeBlank = (fromStart[blockCount] >> 1) & fromEnd & notSolid;
    for (int j = blockCount - 1; j >= 0; --j) {
        const std::uint64_t len = (*clues)[j];
        // Block j may end at the line's end or one separating cell before
        // a boundary from which the later blocks fit.
        const linemask ends = (fromEnd & lineEnd) | ((fromEnd & notSolid) << 1);
        const linemask startsToEnd = fits[j] & (ends << len);
        canBeSolid |= coveredCells(startsFromStart[j] & startsToEnd, len);
        fromEnd = spreadTowardsStart(startsToEnd, notSolidAbove);
        canBeBlank |= (fromStart[j] >> 1) & fromEnd & notSolid;
    }
    allSolid = fullMask & ~canBeBlank;
    anySolid = canBeSolid;
}

void linesolver::print() const
{
    for (std::uint64_t bit = length; bit-- > 0;) {
        const linemask cell = linemask(1) << bit;
        std::cout << ((allSolid & cell) ? '#' : (anySolid & cell) ? '+' : '-');
    }
    std::cout << std::endl;
}

void linesolver::printMask(linemask mask, std::uint64_t length)
{
    for (std::uint64_t bit = length; bit-- > 0;)
        std::cout << (((mask >> bit) & 1) ? '#' : '-');
    std::cout << std::endl;
}
