#ifndef FITTINGGRID_H
#define FITTINGGRID_H

#include "cluetypes.h"
#include "linesolver.h"

#include <cstdint>
#include <vector>

// Whether a grid that fits every clue also has some cells as given.
enum class fitoutcome
{
    found,   // such a grid exists; grid() holds one
    none,    // no grid fitting every clue has those cells
    unknown, // the search reached its budget first
};

// Looks for one grid that fits every clue of a puzzle and has chosen cells
// solid or blank, as a hint needs to judge a mark on a puzzle with several
// solutions. completesolver counts solutions of the clues alone; this
// search starts from fixed cells and stops at the first grid. Line logic
// runs to a fixpoint, then the first unknown cell is guessed solid and, if
// that branch holds no grid, blank. All the searches of one object
// together may run the line solver `budget` times; past that each gives up
// with unknown, so that a hint never holds up the window for long.
class fittinggrid
{
public:
    // Borrows both tables; they must outlive the object. Precondition: the
    // tables describe a puzzle of columns x rows, each 1 to
    // maximumLineCells, every clue list {0} or blocks that fit their line.
    fittinggrid(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues, const cluetable *rowClues,
                std::uint64_t budget = defaultBudget);

    // About a quarter of a second of line solver runs on long lines.
    static constexpr std::uint64_t defaultBudget = 2000000;

    // solid and blank: row words from the top (column c at bit columns-1-c),
    // a word per row, no cell in both.
    fitoutcome find(const std::vector<linemask> &solid, const std::vector<linemask> &blank);
    // The grid found, row words as above; valid after find() returned found.
    const std::vector<linemask> &grid() const { return found; }

private:
    struct lineknowledge
    {
        linemask solid = 0;
        linemask blank = 0;
    };

    // Line logic over the queued lines until none learns a cell; false on a
    // contradiction or when the budget is spent.
    bool propagate();
    void setCell(std::uint64_t row, std::uint64_t column, bool solid);
    void enqueue(std::uint64_t line);

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    const cluetable *columnClueLists;
    const cluetable *rowClueLists;
    // Rows top to bottom, then columns left to right; a column's first
    // cell is its top one.
    std::vector<lineknowledge> known;
    std::vector<std::uint64_t> queue;
    std::vector<char> queued;
    linesolver lines;
    std::uint64_t runsLeft = 0;
    std::vector<linemask> found;
};

#endif
