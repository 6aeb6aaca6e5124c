/*
 * Stamps counts and line changes from one clock, so change() touches two lines and find() rejects
 * stale counts by comparing times.
 */
#include "lookmemo.h"

#include "linestate.h"

void lookmemo::reset(std::uint64_t columns, std::uint64_t rows)
{
    columnCount = columns;
    counts.assign(2 * columns * rows, count());
    changedAt.assign(columns + rows, 0);
    // Starting at 1 keeps stored counts apart from empty ones, whose time is 0.
    clock = 1;
}

void lookmemo::change(std::uint32_t cell)
{
    ++clock;
    changedAt[cell % columnCount] = clock;
    changedAt[columnCount + cell / columnCount] = clock;
}

bool lookmemo::find(literal l, std::uint64_t &settled) const
{
    const count &kept = counts[l];
    // A change at an equal clock reading came before the store, so the count still holds.
    if (kept.at == 0 || !linesUnchangedSince(changedAt, columnCount, kept.columns, kept.rows, kept.at))
        return false;
    settled = kept.settled;
    return true;
}

void lookmemo::store(literal l, const literal *first, const literal *last)
{
    count &kept = counts[l];
    kept.at = clock;
    kept.columns = 0;
    kept.rows = 0;
    for (const literal *at = first; at != last; ++at) {
        const std::uint32_t cell = *at >> 1;
        // With 5 columns, cell 17 sets bit 2 in columns and bit 3 in rows.
        kept.columns |= linemask(1) << (cell % columnCount);
        kept.rows |= linemask(1) << (cell / columnCount);
    }
    kept.settled = std::uint64_t(last - first);
}
