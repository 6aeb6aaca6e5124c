#ifndef LINESOLVER_H
#define LINESOLVER_H

#include "cluetypes.h"

#include <cstdint>

// The deduction step for one line: given its clue list and the cells known
// solid and known blank, finds the cells that are solid in every
// arrangement of the blocks that fits that knowledge (solidCells()) and the
// cells solid in none (blankCells()). Allocates nothing.
//
// Instead of enumerating arrangements it computes, bit-parallel, which
// block boundaries are reachable from the start and from the end of the
// line; a block position is possible exactly when both halves fit around
// it. The cost is linear in cells x blocks.
class linesolver
{
public:
    linesolver() = default;

    // Precondition: 1 <= length <= 63; clues non-empty (an empty list throws
    // std::out_of_range) and its blocks fit the line. Known masks have no
    // bit at or above length.
    void solve(std::uint64_t length, linemask knownSolid, linemask knownBlank,
               const cluelist *clues);

    // New known-solid mask. When no arrangement fits (contradictory
    // knowledge) every bit of the word is set.
    linemask solidCells() const { return allSolid; }
    // New known-blank mask; the full line when no arrangement fits.
    linemask blankCells() const { return fullMask ^ anySolid; }

    // Diagnostic: "#" surely solid, "+" possibly solid, "-" surely blank.
    void print() const;
    // Diagnostic: "#" per set and "-" per clear bit of a line of length cells.
    static void printMask(linemask mask, std::uint64_t length);

private:
    static constexpr int maxBlocks = 32;

    // wide: the line has 32 cells or more.
    template <bool wide>
    void deduce();

    std::uint64_t length = 0;
    const cluelist *clues = nullptr;
    linemask knownSolid = 0;
    linemask knownBlank = 0;
    linemask allSolid = 0;
    linemask anySolid = 0;
    linemask fullMask = 0;
};

// Whether the line solver's result (solid, blank) for a line of length
// cells with knownSolid and knownBlank says that no arrangement fits: it
// marks that with bits beyond the line, and a line without blocks comes
// back blank whatever was known solid in it.
inline bool lineContradicts(std::uint64_t length, linemask knownSolid, linemask knownBlank, linemask solid,
                            linemask blank)
{
    return (solid & ~lowBits(length)) != 0 || (solid & blank) != 0 || (solid & knownBlank) != 0
           || (blank & knownSolid) != 0;
}

#endif
