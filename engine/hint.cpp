#include "hint.h"

#include "fittinggrid.h"
#include "linesolver.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

int cellCount(linemask cells)
{
    return __builtin_popcountll(cells);
}

// True when the runs with one blank between each take exactly length cells.
bool fillsExactly(const cluelist &clue, int length)
{
    const std::uint64_t runs = std::accumulate(clue.begin(), clue.end(), std::uint64_t(0));
    return runs + clue.size() - 1 == std::uint64_t(length);
}

// Column column of a board given as row words, as a line from the top.
linemask columnOf(const std::vector<linemask> &rowWords, int columns, int column)
{
    linemask line = 0;
    for (linemask row : rowWords)
        line = (line << 1) | ((row >> (columns - 1 - column)) & 1);
    return line;
}

// The marks that differ from solution, a row word per row; a cell marked
// both solid and blank is one of them.
std::vector<linemask> marksAgainst(int columns, const std::vector<linemask> &solution, const playermarks &marks)
{
    const linemask board = lowBits(std::uint64_t(columns));
    std::vector<linemask> wrong;
    for (std::size_t r = 0; r < solution.size(); ++r)
        wrong.push_back(((marks.solid[r] & ~solution[r]) | (marks.blank[r] & solution[r])) & board);
    return wrong;
}

// Keeps, of the marks that differ from the given solution, those that no
// grid fitting every clue has. Every grid found clears the marks it
// shares, so most marks need no search of their own.
void keepMarksNoGridHas(int columns, int rows, const cluetable &columnClues, const cluetable &rowClues,
                        const playermarks &marks, std::vector<linemask> &wrong)
{
    const auto rowCount = std::size_t(rows);
    fittinggrid search(std::uint64_t(columns), std::uint64_t(rows), &columnClues, &rowClues);
    const auto clearShared = [&](const std::vector<linemask> &grid) {
        for (std::size_t r = 0; r < rowCount; ++r)
            wrong[r] &= ~((marks.solid[r] & grid[r]) | (marks.blank[r] & ~grid[r])) | (marks.solid[r] & marks.blank[r]);
    };
    // One grid with every mark (a cell marked both ways aside) makes them
    // all right at once.
    std::vector<linemask> solid(rowCount);
    std::vector<linemask> blank(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) {
        const linemask both = marks.solid[r] & marks.blank[r];
        solid[r] = marks.solid[r] & ~both;
        blank[r] = marks.blank[r] & ~both;
    }
    if (search.find(solid, blank) == fitoutcome::found) {
        clearShared(search.grid());
        return;
    }
    // Otherwise each mark on its own.
    const std::vector<linemask> nothing(rowCount, 0);
    for (std::size_t r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            const linemask bit = linemask(1) << (columns - 1 - c);
            if ((wrong[r] & bit) == 0 || (marks.solid[r] & marks.blank[r] & bit) != 0)
                continue;
            std::vector<linemask> cellSolid = nothing;
            std::vector<linemask> cellBlank = nothing;
            ((marks.solid[r] & bit) ? cellSolid : cellBlank)[r] = bit;
            const fitoutcome found = search.find(cellSolid, cellBlank);
            if (found == fitoutcome::found)
                clearShared(search.grid());
            else if (found == fitoutcome::unknown)
                wrong[r] &= ~bit;
        }
    }
}

// Counts the wrong marks and notes the lines holding them.
void findWrongMarks(int columns, int rows, const std::vector<linemask> &wrongMarks, hintoutcome &outcome)
{
    linemask wrongColumns = 0;
    for (int r = 0; r < rows; ++r) {
        const linemask wrong = wrongMarks[std::size_t(r)];
        if (wrong == 0)
            continue;
        outcome.wrongCount += cellCount(wrong);
        outcome.wrongRows.push_back(r);
        wrongColumns |= wrong;
    }
    for (int c = 0; c < columns; ++c) {
        if ((wrongColumns >> (columns - 1 - c)) & 1)
            outcome.wrongColumns.push_back(c);
    }
    if (outcome.wrongCount > 0)
        outcome.kind = hintkind::wrongMarks;
}

// Whether a line's explanation is easier to see than the best so far; on a
// tie the line met first (rows before columns, lower index) stays.
bool easier(const lineexplanation &candidate, const hintoutcome &best)
{
    if (best.kind != hintkind::deduction)
        return true;
    if (candidate.reason != best.reason)
        return candidate.reason < best.reason;
    const int cells = cellCount(candidate.solidCells | candidate.blankCells);
    return cells > cellCount(best.solidCells | best.blankCells);
}

void considerLine(lineaxis axis, int index, int length, linemask solid, linemask blank,
                  const cluelist &clue, hintoutcome &best)
{
    lineexplanation explanation;
    if (!explainLine(length, solid, blank, clue, explanation) || !easier(explanation, best))
        return;
    best.kind = hintkind::deduction;
    best.axis = axis;
    best.index = index;
    best.length = length;
    best.clue = clue;
    best.reason = explanation.reason;
    best.solidCells = explanation.solidCells;
    best.blankCells = explanation.blankCells;
}

} // namespace

std::vector<cellspan> cellSpans(linemask cells, int length)
{
    std::vector<cellspan> spans;
    for (int position = 1; position <= length; ++position) {
        if (((cells >> (length - position)) & 1) == 0)
            continue;
        if (!spans.empty() && spans.back().last == position - 1)
            spans.back().last = position;
        else
            spans.push_back({position, position});
    }
    return spans;
}

bool explainLine(int length, linemask solidMarks, linemask blankMarks, const cluelist &clue,
                 lineexplanation &explanation)
{
    const linemask cells = lowBits(std::uint64_t(length));
    solidMarks &= cells;
    blankMarks &= cells;
    const linemask undecided = cells & ~(solidMarks | blankMarks);
    // The solver settles a line without runs whatever its marks say, and
    // flags any other contradiction with bits beyond the line.
    if (clue.at(0) == 0 && solidMarks != 0)
        return false;
    linesolver solver;
    solver.solve(std::uint64_t(length), solidMarks, blankMarks, &clue);
    if ((solver.solidCells() & ~cells) != 0)
        return false;
    const linemask solid = solver.solidCells() & undecided;
    const linemask blank = solver.blankCells() & undecided;
    if ((solid | blank) == 0)
        return false;

    explanation.solidCells = solid;
    explanation.blankCells = blank;
    if (clue.at(0) == 0) {
        explanation.reason = hintreason::emptyClue;
        return true;
    }
    if (cluesOf(solidMarks, std::uint64_t(length)) == clue) {
        explanation.reason = hintreason::complete;
        return true;
    }
    if (fillsExactly(clue, length)) {
        explanation.reason = hintreason::exactFit;
        return true;
    }
    // The blank marks alone, without the solid ones, are easier to follow.
    // Knowing less never settles more, so these cells are among the above.
    solver.solve(std::uint64_t(length), 0, blankMarks, &clue);
    const linemask freeSolid = solver.solidCells() & undecided;
    const linemask freeBlank = solver.blankCells() & undecided;
    if (freeSolid != 0) {
        explanation.reason = hintreason::overlap;
        explanation.solidCells = freeSolid;
        explanation.blankCells = 0;
    } else if (freeBlank != 0) {
        explanation.reason = hintreason::unreachable;
        explanation.solidCells = 0;
        explanation.blankCells = freeBlank;
    } else {
        explanation.reason = hintreason::combined;
    }
    return true;
}

hintoutcome findHint(int columns, int rows, const cluetable &columnClues, const cluetable &rowClues,
                     const std::vector<linemask> &solution, const playermarks &marks, markjudge judge)
{
    const auto rowCount = std::size_t(rows);
    if (columns < 1 || columns > maximumLineCells || rows < 1 || rows > maximumLineCells
        || columnClues.size() != std::size_t(columns)
        || rowClues.size() != rowCount || solution.size() != rowCount || marks.solid.size() != rowCount
        || marks.blank.size() != rowCount)
        throw std::invalid_argument("findHint: tables and marks do not match the board's size");

    hintoutcome outcome;
    std::vector<linemask> wrong = marksAgainst(columns, solution, marks);
    if (judge == markjudge::anySolution && std::any_of(wrong.begin(), wrong.end(), [](linemask w) { return w != 0; }))
        keepMarksNoGridHas(columns, rows, columnClues, rowClues, marks, wrong);
    findWrongMarks(columns, rows, wrong, outcome);
    if (outcome.kind == hintkind::wrongMarks)
        return outcome;

    for (int r = 0; r < rows; ++r)
        considerLine(lineaxis::row, r, columns, marks.solid[r], marks.blank[r], rowClues[r], outcome);
    for (int c = 0; c < columns; ++c)
        considerLine(lineaxis::column, c, rows, columnOf(marks.solid, columns, c),
                     columnOf(marks.blank, columns, c), columnClues[c], outcome);
    if (outcome.kind == hintkind::deduction) {
        outcome.solidSpans = cellSpans(outcome.solidCells, outcome.length);
        outcome.blankSpans = cellSpans(outcome.blankCells, outcome.length);
    }
    return outcome;
}
