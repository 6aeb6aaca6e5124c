#ifndef LINESOLVEMEMO_H
#define LINESOLVEMEMO_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// Remembers what the line solver made of recent lines, by line and the
// cells known in it: a search meets the same line in the same state again
// and again (the probes of a node start from the same knowledge), and a
// lookup costs a fraction of a solve. Each line has its own part of the
// table, and a new result replaces the one in its entry. A part starts at
// one entry and doubles as its line's results come, up to a fixed share
// of a fixed size: memory stays bounded however long the search, and each
// growth clears only one line's part. Growing the whole table at once
// stalled the search for milliseconds (the fresh memory's page faults),
// longer than a cancel may wait.
class linesolvememo
{
public:
    // What the line solver returned for a line and its known cells.
    struct result
    {
        linemask solid;
        linemask blank;
    };

    // A table of at most 2^mostEntryBits entries.
    explicit linesolvememo(unsigned mostEntryBits = 16) : mostEntryBits(mostEntryBits) {}

    // Empties the table for a puzzle of lineCount lines.
    void reset(std::uint64_t lineCount);
    // The stored result for line i with these known cells, or nullptr.
    const result *find(std::uint64_t i, linemask knownSolid, linemask knownBlank) const;
    // Asks the processor to fetch the entry find() would read.
    void prefetch(std::uint64_t i, linemask knownSolid, linemask knownBlank) const;
    void store(std::uint64_t i, linemask knownSolid, linemask knownBlank, result solved);

private:
    // Half a cache line, so that a lookup reads one.
    struct alignas(32) entry
    {
        // Known cells no line has (a cell both solid and blank) mark an
        // empty entry.
        linemask knownSolid = ~linemask(0);
        linemask knownBlank = ~linemask(0);
        result solved{0, 0};
    };
    // At most 2^16 entries in all (2 MiB) unless asked for fewer.
    unsigned mostEntryBits;
    // A part doubles once this many results per entry were stored in it.
    static constexpr std::uint64_t storesPerEntry = 4;

    struct part
    {
        std::vector<entry> entries = std::vector<entry>(1);
        // entries holds 2^bits.
        unsigned bits = 0;
        std::uint64_t stores = 0;
    };

    std::vector<part> parts;
    // No part grows past 2^mostBitsPerLine entries.
    unsigned mostBitsPerLine = 0;
};

#endif
