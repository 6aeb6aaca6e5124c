#include "arrangementcount.h"

#include <algorithm>

std::uint64_t countArrangements(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                                const cluelist &clues)
{
    const std::uint64_t n = length;
    if (clues[0] == 0)
        return knownSolid == 0 ? 1 : 0;
    // Cells are counted from the line's start here: cell p is bit n-1-p.
    auto solidAt = [&](std::uint64_t p) { return ((knownSolid >> (n - 1 - p)) & 1) != 0; };
    // blankBefore[p]: known-blank cells among cells 0..p-1.
    std::uint8_t blankBefore[64];
    blankBefore[0] = 0;
    for (std::uint64_t p = 0; p < n; ++p)
        blankBefore[p + 1] = std::uint8_t(blankBefore[p] + ((knownBlank >> (n - 1 - p)) & 1));
    // later[p]: the ways to lay out the blocks after the current one in
    // cells p..n-1; ways[p] the same with the current block too.
    std::uint64_t later[65];
    std::uint64_t ways[65];
    // No block left: every remaining cell must be blank.
    later[n] = 1;
    for (std::uint64_t p = n; p-- > 0;)
        later[p] = solidAt(p) ? 0 : later[p + 1];
    for (std::size_t j = clues.size(); j-- > 0;) {
        const std::uint64_t len = clues[j];
        ways[n] = 0;
        for (std::uint64_t p = n; p-- > 0;) {
            // The block starts after p, or at p.
            std::uint64_t count = solidAt(p) ? 0 : ways[p + 1];
            const std::uint64_t end = p + len;
            if (end <= n && blankBefore[end] == blankBefore[p] && (end == n || !solidAt(end)))
                count += later[std::min(end + 1, n)];
            ways[p] = std::min(count, arrangementCountCap);
        }
        std::copy(ways, ways + n + 1, later);
    }
    return later[0];
}
