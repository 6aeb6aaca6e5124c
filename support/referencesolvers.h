#ifndef REFERENCESOLVERS_H
#define REFERENCESOLVERS_H

// Slow, obviously correct solvers that the engine's fast ones are held to.

#include "cluetypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The line solver as it used to be: every arrangement that fits the known
// cells is enumerated, block by block, with its pruning and early stop.
class enumeratinglinesolver
{
public:
    void solve(std::uint64_t length, linemask knownSolid, linemask knownBlank, const cluelist *clues);
    linemask solidCells() const { return allSolid; }
    linemask blankCells() const { return fullMask ^ anySolid; }

private:
    bool place(std::uint64_t k, std::uint64_t a, linemask placed);

    std::uint64_t length = 0;
    const cluelist *clues = nullptr;
    linemask knownSolid = 0;
    linemask knownBlank = 0;
    linemask allSolid = 0;
    linemask anySolid = 0;
    linemask fullMask = 0;
};

struct lineoutcome
{
    linemask solid;
    linemask blank;
};

// Tries every arrangement of the clue's blocks without any pruning and
// keeps those that agree with the known cells. The outcome of a
// contradiction is all 64 bits solid and the whole line blank.
lineoutcome bruteForceLine(std::uint64_t length, linemask knownSolid, linemask knownBlank,
                           const cluelist &clues);

// The whole-puzzle pass loop run with the enumerating line solver and
// without skipping any line.
bool referenceSolvePuzzle(std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                          const cluetable &rowClues);

// The longest line the grid brute force takes.
constexpr std::uint64_t longestBruteLine = 8;

// The clue list of every line of up to longestBruteLine cells, computed
// once, so that the brute force compares clue lists without building them.
// Precondition: 1 <= length <= longestBruteLine, line < 2^length.
const cluelist &bruteClueOf(std::uint64_t length, linemask line);

// Every grid of a puzzle with lines of up to longestBruteLine cells: each
// row that fits its clue is tried in every combination, and a partial grid
// is dropped once a column's top cells start no line of that column's clue.
// Precondition: both sizes 1 to longestBruteLine, one clue list per line.
class bruteforcegrids
{
public:
    bruteforcegrids(std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                    const cluetable &rowClues);

    std::vector<std::vector<linemask>> grids;

private:
    void place(std::vector<linemask> &grid, const std::vector<linemask> &tops);

    std::uint64_t columns;
    std::uint64_t rows;
    std::vector<std::vector<linemask>> rowCandidates;
    std::vector<std::vector<std::vector<char>>> columnPrefixes;
};

// Fixtures: "#" a set bit, any other character a clear bit, first
// character the line's first cell.
linemask maskOf(const std::string &cells, char set = '#');

#endif
