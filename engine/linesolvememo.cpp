#include "linesolvememo.h"

void linesolvememo::reset(std::uint64_t lineCount)
{
    lines = lineCount;
    bitsPerLine = 0;
    stores = 0;
    entries.assign(lines, entry());
}

std::uint64_t linesolvememo::entryOf(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    if (bitsPerLine == 0)
        return i;
    // Multiplicative hashing of both words; the high bits mix all of them.
    std::uint64_t h = (knownSolid * 0x9e3779b97f4a7c15u) ^ (knownBlank * 0xc2b2ae3d27d4eb4fu);
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9u;
    return (i << bitsPerLine) | (h >> (64 - bitsPerLine));
}

const linesolvememo::result *linesolvememo::find(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    const entry &e = entries[entryOf(i, knownSolid, knownBlank)];
    if (e.knownSolid != knownSolid || e.knownBlank != knownBlank)
        return nullptr;
    return &e.solved;
}

void linesolvememo::prefetch(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    __builtin_prefetch(&entries[entryOf(i, knownSolid, knownBlank)]);
}

void linesolvememo::store(std::uint64_t i, linemask knownSolid, linemask knownBlank, result solved)
{
    if (++stores > storesPerEntry * entries.size() && (lines << (bitsPerLine + 1)) <= (std::uint64_t(1) << mostEntryBits)) {
        // What the smaller table held is dropped: it is found again soon.
        ++bitsPerLine;
        entries.assign(lines << bitsPerLine, entry());
        stores = 0;
    }
    entry &e = entries[entryOf(i, knownSolid, knownBlank)];
    e.knownSolid = knownSolid;
    e.knownBlank = knownBlank;
    e.solved = solved;
}
