#ifndef CLUETYPES_H
#define CLUETYPES_H

#include <cstdint>
#include <vector>

// One bit per cell of a row or column: the first cell of the line (leftmost
// of a row, topmost of a column) is bit length-1, the last cell bit 0.
using linemask = std::uint64_t;

// Run lengths of one line from its first cell on; {0} for a line without
// solid cells, so a clue list is never empty.
using cluelist = std::vector<std::uint64_t>;

// One clue list per line: columns left to right, or rows top to bottom.
using cluetable = std::vector<cluelist>;

// The longest row or column the engine plays: a line is one linemask, and
// lowBits needs fewer than 64 bits. Boards have 1 to this many of each.
constexpr int maximumLineCells = 63;

// The n low bits set. Precondition: n < 64.
constexpr linemask lowBits(std::uint64_t n)
{
    return (linemask(1) << n) - 1;
}

// The clue list of a line of length cells. Precondition: length < 64.
cluelist cluesOf(linemask line, std::uint64_t length);

#endif
