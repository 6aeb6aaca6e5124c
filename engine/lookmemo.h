#ifndef LOOKMEMO_H
#define LOOKMEMO_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// What the learning search's look ahead learned by probing one value of a
// cell: how many cells the probe settled, kept with the lines it settled
// them in. Line logic from the probe reads only those lines, so while none
// of them has changed a probe would settle as much again, and the look
// takes the count instead of probing. Clauses learned since may reach
// further than those lines, so a count kept may be a little off; it only
// ranks guesses, and a value that contradicts now is found when guessed.
class lookmemo
{
public:
    // Cells row by row; a value's literal is 2 x cell + 1 for solid and
    // 2 x cell for blank, as the learning search numbers them.
    using literal = std::uint32_t;

    // Forgets every count, for a grid of columns x rows cells.
    void reset(std::uint64_t columns, std::uint64_t rows);
    // A cell's value was set or taken back for good (not by a probe):
    // counts over its row or column no longer hold.
    void change(std::uint32_t cell);
    // The count kept for probing value l, if it still holds.
    bool find(literal l, std::uint64_t &settled) const;
    // Keeps the count of a probe of l that settled the cells of
    // [first, last), l's own among them.
    void store(literal l, const literal *first, const literal *last);

private:
    struct count
    {
        // The change clock when probed; 0 when there is nothing kept.
        std::uint64_t at = 0;
        // Bit c: column c; bit r: row r.
        linemask columns = 0;
        linemask rows = 0;
        std::uint64_t settled = 0;
    };
    std::uint64_t columnCount = 0;
    std::vector<count> counts;
    // Per line, columns then rows, the change clock at its latest change.
    std::vector<std::uint64_t> changedAt;
    std::uint64_t clock = 0;
};

#endif
