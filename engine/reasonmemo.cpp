#include "reasonmemo.h"

#include "linestate.h"

void reasonmemo::reset()
{
    bits = firstBits;
    entries.assign(std::size_t(1) << bits, entry());
    stores = 0;
}

// Never 0: the value's bit is set apart from the rest.
std::uint64_t reasonmemo::tagOf(const key &k)
{
    return (k.line << 9) | (k.bit << 2) | (k.solidValue ? 2 : 0) | 1;
}

std::size_t reasonmemo::slotOf(const key &k, std::uint64_t tag) const
{
    // The line, cell and value, and the root cells, stir the known cells.
    return std::size_t(lineStateHash(k.solid ^ (tag * 0x94d049bb133111ebu), k.blank ^ (k.root << 1)) >> (64 - bits));
}

bool reasonmemo::find(const key &k, linemask &kept) const
{
    const std::uint64_t tag = tagOf(k);
    const entry &e = entries[slotOf(k, tag)];
    if (e.tag != tag || e.solid != k.solid || e.blank != k.blank || e.root != k.root)
        return false;
    kept = e.kept;
    return true;
}

void reasonmemo::store(const key &k, linemask kept)
{
    if (++stores > storesPerEntry * entries.size() && bits < mostBits) {
        // What the smaller table held is dropped: it is found again soon.
        ++bits;
        entries.assign(std::size_t(1) << bits, entry());
        stores = 0;
    }
    const std::uint64_t tag = tagOf(k);
    entry &e = entries[slotOf(k, tag)];
    e.solid = k.solid;
    e.blank = k.blank;
    e.root = k.root;
    e.kept = kept;
    e.tag = tag;
}
