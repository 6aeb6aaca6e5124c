/*
 * Solves lines, whole puzzles and small grids by enumeration, for comparison with faster solvers.
 * A line is a mask whose first cell is the highest of its length bits. Both line solvers intersect
 * and unite the arrangements that agree with the known cells: what all share is solid, what none
 * has is blank. The puzzle loop repeats one of them until nothing changes, while the grid search
 * works from a table of clue lists instead.
 */
#include "referencesolvers.h"

#include <vector>

void enumeratinglinesolver::solve(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                                  const cluelist *clues)
{
    this->length = length;
    this->knownSolid = knownSolid;
    this->knownBlank = knownBlank;
    this->clues = clues;
    const std::uint64_t first = clues->at(0);
    fullMask = lowBits(length);
    // A clue of 0 makes the line blank whatever the known cells say.
    if (first == 0) {
        allSolid = 0;
        anySolid = 0;
        return;
    }
    // Neutral values for & and |. If nothing fits they remain, so solidCells() gives all 64 bits
    // and blankCells() the whole line.
    allSolid = ~linemask(0);
    anySolid = 0;
    place(0, 0, 0);
}

// Slides block k rightwards from cell a and recurses for the blocks after it. False ends the whole
// enumeration, true lets the callers go on. The blocks must fit the line and length must stay
// below 64, or the shifts are undefined.
bool enumeratinglinesolver::place(std::uint64_t k, std::uint64_t a, linemask placed)
{
    const std::uint64_t n = length;
    const std::uint64_t len = (*clues)[k];
    const bool lastBlock = k + 1 == clues->size();
    // Later blocks need their cells plus one gap each. For clues 2 1 in 5 cells the first block
    // reserves 2, so it starts at 11000 and ends at 01100, where it touches stopBit 00100.
    std::uint64_t reserve = 0;
    for (std::uint64_t m = k + 1; m < clues->size(); ++m)
        reserve += (*clues)[m] + 1;
    const linemask stopBit = linemask(1) << reserve;
    linemask block = ((linemask(1) << (n - a - len)) - 1) ^ ((linemask(1) << (n - a)) - 1);
    bool last = (block & stopBit) != 0;
    for (;;) {
        const linemask next = block >> 1;
        const linemask neighbours = ((block << 1) | (block >> 1)) & ~block;
        if ((block & knownBlank) == 0 && (neighbours & knownSolid) == 0) {
            const linemask held = placed | block;
            if (!lastBlock) {
                if (!place(k + 1, a + len + 1, held))
                    return false;
            } else if ((held & knownSolid) == knownSolid) {
                allSolid &= held;
                anySolid |= held;
                // Further arrangements could only clear bits of allSolid and set bits of anySolid,
                // and both have reached the limits the known cells set.
                if (allSolid == knownSolid && anySolid == (fullMask & ~knownBlank))
                    return false;
            }
        }
        if (last)
            return true;
        // True when the block's first cell is known solid, since moving on would uncover it for
        // good. For block 01100, known 01000 stops (8 > 6) and known 00100 does not (4 > 6).
        if (((block & knownSolid) & ~linemask(1)) > next)
            return true;
        ++a;
        last = (next & stopBit) != 0;
        block = next;
    }
}

namespace {

struct arrangementwalk
{
    std::uint64_t length;
    linemask knownSolid;
    linemask knownBlank;
    const cluelist &clues;
    linemask all = ~linemask(0);
    linemask any = 0;

    void walk(std::size_t k, std::uint64_t first, linemask placed)
    {
        if (k == clues.size()) {
            if ((placed & knownSolid) == knownSolid && (placed & knownBlank) == 0) {
                all &= placed;
                any |= placed;
            }
            return;
        }
        const std::uint64_t len = clues[k];
        for (std::uint64_t start = first; start + len <= length; ++start) {
            const linemask block = lowBits(len) << (length - start - len);
            walk(k + 1, start + len + 1, placed | block);
        }
    }
};

} // namespace

lineoutcome bruteForceLine(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                           const cluelist &clues)
{
    const linemask full = lowBits(length);
    if (clues.at(0) == 0)
        return {0, full};
    arrangementwalk walk{length, knownSolid, knownBlank, clues};
    walk.walk(0, 0, 0);
    // For clue 2 in 3 cells, 110 and 011 give all 010 and any 111: the middle cell is solid and
    // none is blank.
    return {walk.all, full ^ walk.any};
}

bool referenceSolvePuzzle(std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                          const cluetable &rowClues)
{
    struct line
    {
        bool solved = false;
        linemask solid = 0;
        linemask blank = 0;
    };
    std::vector<line> columnLines(columns), rowLines(rows);
    enumeratinglinesolver solver;
    // One sweep over one direction; returns whether any line learned a cell.
    auto sweep = [&](std::vector<line> &lines, std::vector<line> &across, std::uint64_t length,
                     const cluetable &clues, bool &allSolved) {
        bool changed = false;
        allSolved = true;
        for (std::uint64_t i = 0; i < lines.size(); ++i) {
            line &l = lines[i];
            if (l.solved)
                continue;
            solver.solve(length, l.solid, l.blank, &clues[i]);
            if (solver.solidCells() != l.solid || solver.blankCells() != l.blank) {
                l.solid = solver.solidCells();
                l.blank = solver.blankCells();
                changed = true;
                const linemask acrossBit = linemask(1) << (lines.size() - 1 - i);
                for (std::uint64_t c = 0; c < length; ++c) {
                    const linemask cell = linemask(1) << (length - 1 - c);
                    if (l.solid & cell)
                        across[c].solid |= acrossBit;
                    else if (l.blank & cell)
                        across[c].blank |= acrossBit;
                }
            }
            // Set only here, so a line filled in from across still goes through the solver once.
            l.solved = (l.solid | l.blank) == lowBits(length);
            allSolved = allSolved && l.solved;
        }
        return changed;
    };
    for (;;) {
        bool allSolved = false;
        bool changed = sweep(columnLines, rowLines, rows, columnClues, allSolved);
        if (allSolved)
            return true;
        // The sweep stands before the || so that it runs even when the columns have changed.
        changed = sweep(rowLines, columnLines, columns, rowClues, allSolved) || changed;
        if (allSolved)
            return true;
        if (!changed)
            return false;
    }
}

const cluelist &bruteClueOf(std::uint64_t length, linemask line)
{
    static const std::vector<std::vector<cluelist>> lists = [] {
        std::vector<std::vector<cluelist>> byLength(longestBruteLine + 1);
        for (std::uint64_t n = 1; n <= longestBruteLine; ++n) {
            // Masks are added in rising order, so a list's index is its line. Length 0 has no
            // entries.
            for (linemask m = 0; m <= lowBits(n); ++m)
                byLength[n].push_back(cluesOf(m, n));
        }
        return byLength;
    }();
    return lists[length][line];
}

bruteforcegrids::bruteforcegrids(std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                                 const cluetable &rowClues)
    : columns(columns), rows(rows), rowCandidates(rows), columnPrefixes(columns)
{
    for (std::uint64_t r = 0; r < rows; ++r) {
        for (linemask m = 0; m <= lowBits(columns); ++m) {
            if (bruteClueOf(columns, m) == rowClues[r])
                rowCandidates[r].push_back(m);
        }
    }
    // columnPrefixes[c][k]: the words of the top k cells of column c (top
    // cell the highest bit) that some line of its clue starts with.
    for (std::uint64_t c = 0; c < columns; ++c) {
        columnPrefixes[c].resize(rows + 1);
        for (std::uint64_t k = 0; k <= rows; ++k)
            columnPrefixes[c][k].assign(std::size_t(1) << k, 0);
        for (linemask m = 0; m <= lowBits(rows); ++m) {
            if (bruteClueOf(rows, m) != columnClues[c])
                continue;
            // Keeps the top k cells: with 4 rows, m 0110 sets entry 011 for k = 3.
            for (std::uint64_t k = 0; k <= rows; ++k)
                columnPrefixes[c][k][m >> (rows - k)] = 1;
        }
    }
    std::vector<linemask> grid;
    std::vector<linemask> tops(columns, 0);
    place(grid, tops);
}

void bruteforcegrids::place(std::vector<linemask> &grid, const std::vector<linemask> &tops)
{
    const std::uint64_t r = grid.size();
    if (r == rows) {
        grids.push_back(grid);
        return;
    }
    // Each depth has its own next, so tops is intact for the following candidate.
    std::vector<linemask> next(columns);
    for (linemask candidate : rowCandidates[r]) {
        bool possible = true;
        for (std::uint64_t c = 0; c < columns && possible; ++c) {
            next[c] = (tops[c] << 1) | ((candidate >> (columns - 1 - c)) & 1);
            // On the last row the prefix is the whole column, so a grid that gets through meets
            // each column's clue.
            possible = columnPrefixes[c][r + 1][next[c]] != 0;
        }
        if (!possible)
            continue;
        grid.push_back(candidate);
        place(grid, next);
        grid.pop_back();
    }
}

// For example, "#.#" gives 101, which is 5.
linemask maskOf(const std::string &cells, char set)
{
    linemask mask = 0;
    for (char c : cells)
        mask = (mask << 1) | (c == set ? 1 : 0);
    return mask;
}
