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

void solidShares(std::uint64_t length, linemask knownSolid, linemask knownBlank, const cluelist &clues,
                 double *share)
{
    const std::uint64_t n = length;
    std::fill(share, share + n, 0.0);
    if (clues[0] == 0)
        return;
    const std::size_t k = clues.size();
    // Cells are counted from the line's start: cell p is bit n-1-p. Each
    // block takes its cells and the blank one after it; a blank cell past
    // the end takes the last block's.
    auto solidAt = [&](std::uint64_t p) { return p < n && ((knownSolid >> (n - 1 - p)) & 1) != 0; };
    std::uint8_t blankBefore[65];
    blankBefore[0] = 0;
    for (std::uint64_t p = 0; p < n; ++p)
        blankBefore[p + 1] = std::uint8_t(blankBefore[p] + ((knownBlank >> (n - 1 - p)) & 1));
    // Whether block j fits with its first cell at p.
    auto fits = [&](std::size_t j, std::uint64_t p) {
        const std::uint64_t end = p + clues[j];
        return end <= n && blankBefore[end] == blankBefore[p] && !solidAt(end);
    };
    // before[j][p]: the ways to lay blocks 0..j-1 in cells 0..p-1;
    // after[j][p]: blocks j..k-1 in cells p..n (cell n the blank past the end).
    // A line of 63 cells has at most 32 blocks.
    double before[33 * 65];
    double after[33 * 65];
    std::fill(before, before + (k + 1) * (n + 2), 0.0);
    std::fill(after, after + (k + 1) * (n + 2), 0.0);
    auto at = [n](double *table, std::size_t j, std::uint64_t p) -> double & { return table[j * (n + 2) + p]; };
    at(before, 0, 0) = 1;
    for (std::size_t j = 0; j <= k; ++j) {
        for (std::uint64_t p = 0; p <= n; ++p) {
            const double ways = at(before, j, p);
            if (ways == 0)
                continue;
            if (!solidAt(p))
                at(before, j, p + 1) += ways;
            if (j < k && fits(j, p))
                at(before, j + 1, p + clues[j] + 1) += ways;
        }
    }
    at(after, k, n + 1) = 1;
    for (std::size_t j = k + 1; j-- > 0;) {
        for (std::uint64_t p = n + 1; p-- > 0;) {
            double ways = solidAt(p) ? 0 : at(after, j, p + 1);
            if (j < k && fits(j, p))
                ways += at(after, j + 1, p + clues[j] + 1);
            at(after, j, p) = ways;
        }
    }
    const double all = at(before, k, n + 1);
    if (all == 0)
        return;
    // Each placement of a block adds its ways to the cells it covers,
    // through differences along the line.
    double covered[64];
    std::fill(covered, covered + n + 1, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        for (std::uint64_t p = 0; p + clues[j] <= n; ++p) {
            if (!fits(j, p))
                continue;
            const double ways = at(before, j, p) * at(after, j + 1, p + clues[j] + 1);
            covered[p] += ways;
            covered[p + clues[j]] -= ways;
        }
    }
    double running = 0;
    for (std::uint64_t p = 0; p < n; ++p) {
        running += covered[p];
        share[n - 1 - p] = std::min(1.0, std::max(0.0, running / all));
    }
}
