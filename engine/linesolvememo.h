#ifndef LINESOLVEMEMO_H
#define LINESOLVEMEMO_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// Remembers what the line solver made of recent lines, by line and the
// cells known in it: a search meets the same line in the same state again
// and again (the probes of a node start from the same knowledge), and a
// lookup costs a fraction of a solve. A new result replaces the one in
// its entry. The table starts small, so a puzzle solved in a few hundred
// line solves does not pay for clearing a large one, and doubles as
// results come, up to a fixed size: memory stays bounded however long the
// search.
class linesolvememo
{
public:
    // What the line solver returned for a line and its known cells.
    struct result
    {
        linemask solid;
        linemask blank;
    };

    // The stored result for line i with these known cells, or nullptr.
    const result *find(std::uint64_t i, linemask knownSolid, linemask knownBlank) const;
    void store(std::uint64_t i, linemask knownSolid, linemask knownBlank, result solved);

private:
    struct entry
    {
        // The line index plus one; 0 marks an empty entry.
        std::uint64_t line = 0;
        linemask knownSolid = 0;
        linemask knownBlank = 0;
        result solved{0, 0};
    };
    // 2^10 entries of 40 bytes at first, at most 2^16 (2.5 MiB).
    static constexpr unsigned firstEntryBits = 10;
    static constexpr unsigned mostEntryBits = 16;
    // The table doubles once this many results per entry were stored.
    static constexpr std::uint64_t storesPerEntry = 4;

    std::uint64_t entryOf(std::uint64_t i, linemask knownSolid, linemask knownBlank) const;

    std::vector<entry> entries;
    unsigned entryBits = 0;
    std::uint64_t stores = 0;
};

#endif
