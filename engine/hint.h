#ifndef HINT_H
#define HINT_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// Why line logic settles cells of one line, easiest to see first: a hint
// prefers the reason that comes earlier here. Each reason uses less of the
// line's marks than the next, so the player has less to take in.
enum class hintreason
{
    emptyClue,   // the clue is 0: every cell is blank
    complete,    // the solid marks already form the clue's runs: the other cells are blank
    exactFit,    // the runs, one blank apart, fill the whole line
    overlap,     // every way to place the runs in the cells not marked blank covers these cells
    unreachable, // no way to place the runs in the cells not marked blank reaches these cells
    combined,    // every way to place the runs that agrees with all the line's marks settles these
};

// Cells first to last of a line, counted from 1 at the line's first cell
// (the leftmost of a row, the topmost of a column).
struct cellspan
{
    int first = 0;
    int last = 0;

    bool operator==(const cellspan &other) const { return first == other.first && last == other.last; }
};

// The stretches of set bits of a line of length cells, from its first cell on.
std::vector<cellspan> cellSpans(linemask cells, int length);

// What one line's own marks settle beyond themselves, and why.
struct lineexplanation
{
    hintreason reason = hintreason::combined;
    // Cells undecided now that the reason settles, along the line.
    linemask solidCells = 0;
    linemask blankCells = 0;
};

// Finds the earliest reason that settles an undecided cell of a line of
// length cells (1 to 63) from its marks, and the cells that reason settles;
// every one of them is one the line solver settles too. False when the
// marks settle nothing more or contradict the clue.
bool explainLine(int length, linemask solidMarks, linemask blankMarks, const cluelist &clue,
                 lineexplanation &explanation);

// The player's marks, row words from the top as in nonopuzzle::solution()
// (column c is bit columns-1-c). A cell in neither word is undecided.
struct playermarks
{
    std::vector<linemask> solid;
    std::vector<linemask> blank;
};

enum class hintkind
{
    nothing,    // every mark is right and no line settles a further cell
    wrongMarks, // some marks disagree with the solution
    deduction,  // a line settles further cells from its own marks
};

enum class lineaxis
{
    row,
    column,
};

struct hintoutcome
{
    hintkind kind = hintkind::nothing;

    // wrongMarks: how many cells carry a wrong mark, and the rows and the
    // columns holding them (from 0, ascending). Never the cells themselves,
    // which would give the answer away.
    int wrongCount = 0;
    std::vector<int> wrongRows;
    std::vector<int> wrongColumns;

    // deduction: the line (index from 0), its length and clue, why it
    // settles cells and which: masks along the line (its first cell is bit
    // length-1) and the same cells as spans.
    lineaxis axis = lineaxis::row;
    int index = 0;
    int length = 0;
    cluelist clue;
    hintreason reason = hintreason::combined;
    linemask solidCells = 0;
    linemask blankCells = 0;
    std::vector<cellspan> solidSpans;
    std::vector<cellspan> blankSpans;
};

// What a mark is judged against.
enum class markjudge
{
    // The solution given: the puzzle has one, or its file names the one
    // to follow (its goal).
    solution,
    // Every grid that fits the clues, for a puzzle with several solutions
    // and no goal: a mark is wrong only when none of them has it. The given
    // solution is one of them.
    anySolution,
};

// The hint for a position; changes nothing. Wrong marks come first: while
// any mark is wrong no deduction is offered, since it could rest on the
// wrong mark. Otherwise the line whose explanation is easiest wins: the
// earliest reason, then the most cells settled, then rows before columns,
// then the lowest index. A cell marked both solid and blank counts as one
// wrong mark. Marks outside the board are ignored. With anySolution a
// mark that differs from solution is looked for in the other grids that fit
// every clue (a search bounded for the whole hint: a mark it can neither
// find in a grid nor rule out within fittinggrid's budget is not called
// wrong). Throws
// std::invalid_argument when a table or word list does not match the size
// (1 to maximumLineCells each way).
hintoutcome findHint(int columns, int rows, const cluetable &columnClues, const cluetable &rowClues,
                     const std::vector<linemask> &solution, const playermarks &marks,
                     markjudge judge = markjudge::solution);

#endif
