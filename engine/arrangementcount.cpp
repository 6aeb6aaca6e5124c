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
                 double *share, const double *solidChance)
{
    const std::uint64_t n = length;
    std::fill(share, share + n, 0.0);
    if (clues[0] == 0)
        return;
    const std::size_t k = clues.size();
    // Cells are counted from the line's start: cell p is bit n-1-p. Each
    // block takes its cells and the blank one after it; a blank cell past
    // the end takes the last block's. A cell weighs an arrangement by the
    // chance of the value it has there, scaled so that its likelier value
    // weighs 1 (a known cell's value 1, the other 0). An unknown cell's
    // chance is kept off 0 and 1, so that its weight can be divided out
    // again at the end.
    double solidWeight[65];
    double blankWeight[65];
    for (std::uint64_t p = 0; p < n; ++p) {
        const linemask bit = linemask(1) << (n - 1 - p);
        const double chance = (knownSolid & bit)   ? 1
                              : (knownBlank & bit) ? 0
                              : solidChance        ? std::min(1 - 1e-9, std::max(1e-9, solidChance[n - 1 - p]))
                                                   : 0.5;
        const double likelier = std::max(chance, 1 - chance);
        solidWeight[p] = chance / likelier;
        blankWeight[p] = (1 - chance) / likelier;
    }
    solidWeight[n] = 0;
    blankWeight[n] = 1;
    // Block j can start from first[j] (the blocks before it and their
    // blank cells packed to the left) to last[j] (those after it packed to
    // the right); the cells after the last block start from first[k] to
    // n + 1. Only those starts are weighed: on a line of coin flips each
    // block has about a third of the line's cells to choose from.
    std::int64_t first[33];
    std::int64_t last[33];
    first[0] = 0;
    for (std::size_t j = 0; j < k; ++j)
        first[j + 1] = first[j] + std::int64_t(clues[j]) + 1;
    last[k] = std::int64_t(n) + 1;
    for (std::size_t j = k; j-- > 0;)
        last[j] = last[j + 1] - std::int64_t(clues[j]) - 1;
    if (first[k] > last[k])
        return;
    // placed[j][p]: the weight of block j on cells p.. and the blank cell
    // after them, 0 where it does not fit. A line of 63 cells has at most
    // 32 blocks.
    double placed[32 * 65];
    for (std::size_t j = 0; j < k; ++j) {
        for (std::uint64_t p = std::uint64_t(first[j]); p <= std::uint64_t(last[j]); ++p) {
            const std::uint64_t end = p + clues[j];
            double weight = blankWeight[end];
            for (std::uint64_t c = p; c < end && weight != 0; ++c)
                weight *= solidWeight[c];
            placed[j * 65 + p] = weight;
        }
    }
    // before[j][p]: the weight of laying blocks 0..j-1 in cells 0..p-1;
    // after[j][p]: blocks j..k-1 in cells p..n (cell n the blank past the end).
    double before[33 * 65];
    double after[33 * 65];
    std::fill(before, before + (k + 1) * (n + 2), 0.0);
    std::fill(after, after + (k + 1) * (n + 2), 0.0);
    auto at = [n](double *table, std::size_t j, std::uint64_t p) -> double & { return table[j * (n + 2) + p]; };
    at(before, 0, 0) = 1;
    for (std::size_t j = 0; j <= k; ++j) {
        // The cells after the last block go on to the blank past the end.
        const std::uint64_t to = j < k ? std::uint64_t(last[j]) : n;
        for (std::uint64_t p = std::uint64_t(first[j]); p <= to; ++p) {
            const double ways = at(before, j, p);
            if (ways == 0)
                continue;
            at(before, j, p + 1) += ways * blankWeight[p];
            if (j < k)
                at(before, j + 1, p + clues[j] + 1) += ways * placed[j * 65 + p];
        }
    }
    at(after, k, n + 1) = 1;
    for (std::size_t j = k + 1; j-- > 0;) {
        const std::uint64_t from = j < k ? std::uint64_t(last[j]) : n;
        for (std::uint64_t p = from + 1; p-- > std::uint64_t(first[j]);) {
            double ways = blankWeight[p] * at(after, j, p + 1);
            if (j < k)
                ways += placed[j * 65 + p] * at(after, j + 1, p + clues[j] + 1);
            at(after, j, p) = ways;
        }
    }
    const double all = at(before, k, n + 1);
    if (all == 0)
        return;
    // Each placement of a block adds its weight to the cells it covers,
    // through differences along the line.
    double covered[64];
    std::fill(covered, covered + n + 1, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        for (std::uint64_t p = std::uint64_t(first[j]); p <= std::uint64_t(last[j]); ++p) {
            const double ways = at(before, j, p) * placed[j * 65 + p] * at(after, j + 1, p + clues[j] + 1);
            covered[p] += ways;
            covered[p + clues[j]] -= ways;
        }
    }
    double running = 0;
    for (std::uint64_t p = 0; p < n; ++p) {
        running += covered[p];
        const double solid = std::min(all, std::max(0.0, running));
        // What the rest of the line says of the cell: its own weight out.
        const double solidRest = solidWeight[p] > 0 ? solid / solidWeight[p] : 0;
        const double blankRest = blankWeight[p] > 0 ? (all - solid) / blankWeight[p] : 0;
        share[n - 1 - p] = solidRest + blankRest > 0 ? solidRest / (solidRest + blankRest) : 0;
    }
}
