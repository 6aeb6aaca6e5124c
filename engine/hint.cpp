#include "hint.h"

#include "linesolver.h"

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

// Counts the wrong marks and notes the lines holding them.
void findWrongMarks(int columns, int rows, const std::vector<linemask> &solution,
                    const playermarks &marks, hintoutcome &outcome)
{
    const linemask board = lowBits(std::uint64_t(columns));
    linemask wrongColumns = 0;
    for (int r = 0; r < rows; ++r) {
        const linemask wrong = ((marks.solid[r] & ~solution[r]) | (marks.blank[r] & solution[r])) & board;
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
                     const std::vector<linemask> &solution, const playermarks &marks)
{
    const auto rowCount = std::size_t(rows);
    if (columns < 1 || columns > maximumLineCells || rows < 1 || rows > maximumLineCells
        || columnClues.size() != std::size_t(columns)
        || rowClues.size() != rowCount || solution.size() != rowCount || marks.solid.size() != rowCount
        || marks.blank.size() != rowCount)
        throw std::invalid_argument("findHint: tables and marks do not match the board's size");

    hintoutcome outcome;
    findWrongMarks(columns, rows, solution, marks, outcome);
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
