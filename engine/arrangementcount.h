#ifndef ARRANGEMENTCOUNT_H
#define ARRANGEMENTCOUNT_H

#include "cluetypes.h"

#include <cstdint>

// Counts above this are reported as it: a line with that many arrangements
// is never the one to branch on, and capping keeps the sums from wrapping.
constexpr std::uint64_t arrangementCountCap = std::uint64_t(1) << 60;

// How many arrangements of a line's blocks agree with the cells known solid
// and known blank, up to arrangementCountCap. Costs cells x blocks steps.
// Precondition: 1 <= length <= 63; clues is {0} or positive blocks.
std::uint64_t countArrangements(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                                const cluelist &clues);

// For each cell of a line, the share of the arrangements that agree with
// the known cells and have that cell solid: share[b] for cell bit b, 0 to
// 1; all 0 when no arrangement agrees. With solidChance (by cell bit: the
// chance that each unknown cell is solid, as its crossing line says), each
// arrangement weighs as likely as its cells' values are together, and each
// unknown cell's share leaves its own chance out: what the rest of the
// line says of it. Costs the starts each block can take x (blocks +
// clued cells) steps for the whole line, counting in floating point, so
// long lines do not overflow.
// Preconditions as countArrangements; share has length entries.
void solidShares(std::uint64_t length, linemask knownSolid, linemask knownBlank, const cluelist &clues,
                 double *share, const double *solidChance = nullptr);

#endif
