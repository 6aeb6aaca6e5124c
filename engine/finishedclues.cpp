#include "finishedclues.h"

#include <stdexcept>

namespace {

// Set bits from bit 0 up to the first clear one. Precondition: bit 63 is
// clear, so that the count stops inside the word.
std::uint64_t trailingOnes(linemask mask)
{
    return static_cast<std::uint64_t>(__builtin_ctzll(~mask));
}

// The mask read from the other end: the line's first cell becomes bit 0.
linemask reversed(linemask mask, std::uint64_t length)
{
    mask = ((mask >> 1) & 0x5555555555555555u) | ((mask & 0x5555555555555555u) << 1);
    mask = ((mask >> 2) & 0x3333333333333333u) | ((mask & 0x3333333333333333u) << 2);
    mask = ((mask >> 4) & 0x0f0f0f0f0f0f0f0fu) | ((mask & 0x0f0f0f0f0f0f0f0fu) << 4);
    mask = ((mask >> 8) & 0x00ff00ff00ff00ffu) | ((mask & 0x00ff00ff00ff00ffu) << 8);
    mask = ((mask >> 16) & 0x0000ffff0000ffffu) | ((mask & 0x0000ffff0000ffffu) << 16);
    mask = (mask >> 32) | (mask << 32);
    return mask >> (64 - length);
}

// Whether the runs of solid marks are the clue list exactly.
bool runsAreTheClue(linemask solid, const cluelist &clues)
{
    if (solid == 0)
        return clues[0] == 0;
    // Runs from the line's last cell (bit 0) on, against the clue's last
    // numbers first.
    std::size_t left = clues.size();
    while (solid != 0) {
        solid >>= __builtin_ctzll(solid);
        const std::uint64_t run = trailingOnes(solid);
        if (left == 0 || clues[--left] != run)
            return false;
        solid >>= run;
    }
    return left == 0;
}

// How many runs of solid marks, met from bit 0 on, are closed and fully
// settled up to there: every cell before the run marked, the run followed
// by a blank mark or the line's end, and the k-th run met as long as
// clueFromHere(k). At most count runs.
template <typename Clue>
std::size_t settledRuns(std::uint64_t length, linemask solid, linemask blank, std::size_t count,
                        Clue clueFromHere)
{
    std::size_t settled = 0;
    std::uint64_t at = 0;
    while (settled < count) {
        at += trailingOnes(blank >> at);
        if (at == length)
            break;
        const std::uint64_t run = trailingOnes(solid >> at);
        // An undecided cell here is a run of length 0, which only the empty
        // line's clue matches; the check for the closing blank mark turns
        // it down.
        if (run != clueFromHere(settled))
            break;
        at += run;
        if (at < length && ((blank >> at) & 1) == 0)
            break;
        ++settled;
    }
    return settled;
}

} // namespace

void finishedClues(std::uint64_t length, linemask solidMarks, linemask blankMarks,
                   const cluelist &clues, std::vector<bool> &done)
{
    if (clues.empty())
        throw std::out_of_range("finishedClues: empty clue list");
    const std::size_t count = clues.size();
    if (runsAreTheClue(solidMarks, clues)) {
        done.assign(count, true);
        return;
    }
    done.assign(count, false);
    const std::size_t fromStart =
        settledRuns(length, reversed(solidMarks, length), reversed(blankMarks, length), count,
                    [&clues](std::size_t k) { return clues[k]; });
    const std::size_t fromEnd =
        settledRuns(length, solidMarks, blankMarks, count,
                    [&clues, count](std::size_t k) { return clues[count - 1 - k]; });
    for (std::size_t k = 0; k < fromStart; ++k)
        done[k] = true;
    for (std::size_t k = 0; k < fromEnd; ++k)
        done[count - 1 - k] = true;
}

std::vector<bool> finishedClues(std::uint64_t length, linemask solidMarks, linemask blankMarks,
                                const cluelist &clues)
{
    std::vector<bool> done;
    finishedClues(length, solidMarks, blankMarks, clues, done);
    return done;
}
