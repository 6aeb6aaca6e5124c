/*
 * Looks results up by hash, with one candidate entry per state: find() compares both masks there,
 * and store() overwrites whatever held the slot. reset() must size the parts first.
 */
#include "linesolvememo.h"

#include "linestate.h"

namespace {

// The entry of known cells in a part of 2^bits entries.
std::size_t slotOf(unsigned bits, linemask knownSolid, linemask knownBlank)
{
    // Shifting by all 64 bits would be undefined.
    if (bits == 0)
        return 0;
    return std::size_t(lineStateHash(knownSolid, knownBlank) >> (64 - bits));
}

} // namespace

void linesolvememo::reset(std::uint64_t lineCount)
{
    parts.assign(lineCount, part());
    mostBitsPerLine = 0;
    // For 40 lines and 16 bits this gives 10: 40 x 1024 fits in 65536, 40 x 2048 does not.
    while ((lineCount << (mostBitsPerLine + 1)) <= (std::uint64_t(1) << mostEntryBits))
        ++mostBitsPerLine;
}

const linesolvememo::result *linesolvememo::find(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    const part &p = parts[i];
    const entry &e = p.entries[slotOf(p.bits, knownSolid, knownBlank)];
    if (e.knownSolid != knownSolid || e.knownBlank != knownBlank)
        return nullptr;
    return &e.solved;
}

void linesolvememo::prefetch(std::uint64_t i, linemask knownSolid, linemask knownBlank) const
{
    const part &p = parts[i];
    __builtin_prefetch(&p.entries[slotOf(p.bits, knownSolid, knownBlank)]);
}

void linesolvememo::store(std::uint64_t i, linemask knownSolid, linemask knownBlank, result solved)
{
    part &p = parts[i];
    // The first growth comes at the fifth store, the next nine stores later. Growing frees the old
    // entries, so pointers from find() go stale.
    if (++p.stores > storesPerEntry * p.entries.size() && p.bits < mostBitsPerLine) {
        // What the smaller part held is dropped: it is found again soon.
        ++p.bits;
        p.entries.assign(std::size_t(1) << p.bits, entry());
        p.stores = 0;
    }
    entry &e = p.entries[slotOf(p.bits, knownSolid, knownBlank)];
    e.knownSolid = knownSolid;
    e.knownBlank = knownBlank;
    e.solved = solved;
}
