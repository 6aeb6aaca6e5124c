#ifndef LINESOLVERCHECK_H
#define LINESOLVERCHECK_H

#include "cluetypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One line for the line solver, decoded from arbitrary bytes so that every
// input is a valid call: byte 0 gives the length (1..30), bytes 1..8 and
// 9..16 the known-solid and known-blank masks (cut to the length; they may
// overlap), and each further byte one more block that still fits, until a
// byte 0xFF or the end. No block at all gives the clue list {0}.
struct lineproblem
{
    std::uint64_t length = 1;
    linemask knownSolid = 0;
    linemask knownBlank = 0;
    cluelist clues;
};

lineproblem decodeLineProblem(const std::uint8_t *data, std::size_t size);

// Solves the decoded line with the line solver and with the brute force of
// the engine tests; returns an empty string when both agree, else what
// differs.
std::string checkLineSolver(const std::uint8_t *data, std::size_t size);

#endif
