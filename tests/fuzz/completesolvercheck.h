#ifndef COMPLETESOLVERCHECK_H
#define COMPLETESOLVERCHECK_H

#include "cluetypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A small puzzle for the complete solver, decoded from arbitrary bytes so
// that every input is one the brute force can count: byte 0 gives the
// columns and byte 1 the rows (1 to longestBruteLine each). When byte 2 is
// even, the next bytes are the rows of a grid (cut to the width), whose
// clues make a table with at least one solution; when it is odd, one byte
// per column and then per row is a line whose clue list is taken, so the
// tables are drawn independently and mostly have no solution. The byte
// after those, times 4, is the number of line solver runs after which the
// solver turns to its learning search in a second count (small puzzles
// take a few hundred runs). Missing bytes are 0.
struct smallpuzzle
{
    std::uint64_t columns = 1;
    std::uint64_t rows = 1;
    cluetable columnClues;
    cluetable rowClues;
    std::uint64_t learningFrom = 0;
};

smallpuzzle decodeSmallPuzzle(const std::uint8_t *data, std::size_t size);

// Counts the decoded puzzle's grids with the complete solver as the game
// runs it, with the solver turning to its learning search at the decoded
// point, and with the brute force; returns an empty string when the
// verdicts and grids agree, else what differs.
std::string checkCompleteSolver(const std::uint8_t *data, std::size_t size);

#endif
