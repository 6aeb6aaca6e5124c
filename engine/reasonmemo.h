#ifndef REASONMEMO_H
#define REASONMEMO_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// Remembers the reasons the learning search narrowed: which of the cells
// known in a line it kept as the reason that the line settles one cell (or
// contradicts). Narrowing a reason takes a dozen line solver runs, and the
// look ahead meets the same line states, and so the same reasons, again and
// again. The narrowed reason depends on the line, the cell and its value,
// the known cells and which of them were known before the first guess
// (those are never dropped), so all of these make the key: a reason found
// here is the one narrowing would find. The table starts small and doubles
// as reasons come, up to a fixed size, so that a short search does not pay
// for fresh memory.
class reasonmemo
{
public:
    struct key
    {
        std::uint64_t line;
        // The settled cell's bit in the line, or 64 for a contradiction.
        std::uint64_t bit;
        bool solidValue;
        linemask solid;
        linemask blank;
        // The known cells that were known before the first guess.
        linemask root;
    };

    // Empties the table.
    void reset();
    // Whether the reason for k is stored; kept is then the cells of the
    // line it keeps.
    bool find(const key &k, linemask &kept) const;
    void store(const key &k, linemask kept);

private:
    struct entry
    {
        linemask solid = 0;
        linemask blank = 0;
        linemask root = 0;
        linemask kept = 0;
        // line, bit and value packed; 0 marks an empty entry.
        std::uint64_t tag = 0;
    };
    static std::uint64_t tagOf(const key &k);
    std::size_t slotOf(const key &k, std::uint64_t tag) const;

    // At most 2^14 entries (640 KiB); the table doubles once it has taken
    // this many stores per entry.
    static constexpr unsigned mostBits = 14;
    static constexpr unsigned firstBits = 6;
    static constexpr std::uint64_t storesPerEntry = 4;
    std::vector<entry> entries;
    unsigned bits = 0;
    std::uint64_t stores = 0;
};

#endif
