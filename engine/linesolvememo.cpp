#include "linesolvememo.h"

std::uint64_t linesolvememo::entryOf(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    // Multiplicative hashing of the three words; the high bits mix all of
    // them.
    std::uint64_t h =
        (knownSolid * 0x9e3779b97f4a7c15u) ^ (knownBlank * 0xc2b2ae3d27d4eb4fu) ^ (i * 0x165667b19e3779f9u);
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9u;
    return h >> (64 - entryBits);
}

const linesolvememo::result *linesolvememo::find(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    if (entries.empty())
        return nullptr;
    const entry &s = entries[entryOf(i, knownSolid, knownBlank)];
    if (s.line != i + 1 || s.knownSolid != knownSolid || s.knownBlank != knownBlank)
        return nullptr;
    return &s.solved;
}

void linesolvememo::store(std::uint64_t i, linemask knownSolid, linemask knownBlank, result solved)
{
    if (entries.empty() || (entryBits < mostEntryBits && ++stores > storesPerEntry * entries.size())) {
        // What the smaller table held is dropped: it is found again soon.
        entryBits = entries.empty() ? firstEntryBits : entryBits + 1;
        entries.assign(std::size_t(1) << entryBits, entry());
        stores = 0;
    }
    entry &s = entries[entryOf(i, knownSolid, knownBlank)];
    s.line = i + 1;
    s.knownSolid = knownSolid;
    s.knownBlank = knownBlank;
    s.solved = solved;
}
