#ifndef LINESTATE_H
#define LINESTATE_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// What the solvers' tables of lines and their states share.

// A well-mixed hash of a line's known cells: its high bits depend on all
// of both words, so a table of 2^k entries takes its top k bits.
inline std::uint64_t lineStateHash(linemask knownSolid, linemask knownBlank)
{
    std::uint64_t h = (knownSolid * 0x9e3779b97f4a7c15u) ^ (knownBlank * 0xc2b2ae3d27d4eb4fu);
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9u;
    return h;
}

// Whether none of the lines in columns and rows (bit c: column c; bit r:
// row r) changed after the clock read at, by changedAt, which holds each
// line's latest change, columns first, then rows.
inline bool linesUnchangedSince(const std::vector<std::uint64_t> &changedAt, std::uint64_t columnCount,
                                linemask columns, linemask rows, std::uint64_t at)
{
    for (; columns; columns &= columns - 1) {
        if (changedAt[static_cast<std::uint64_t>(__builtin_ctzll(columns))] > at)
            return false;
    }
    for (; rows; rows &= rows - 1) {
        if (changedAt[columnCount + static_cast<std::uint64_t>(__builtin_ctzll(rows))] > at)
            return false;
    }
    return true;
}

#endif
