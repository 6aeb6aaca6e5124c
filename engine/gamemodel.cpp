/*
 * Keeps the marks of one game and compares them with its solution. stroke() only works out a
 * target state and the cells to paint; mark() writes a cell and, when recording, its history.
 * undo() and redo() share moveEntry(), which shifts an entry between the two histories and writes
 * through mark() unrecorded. checkSolved() compares the rows with the solution, falls back to
 * comparing runs, and ends the game by clearing running, which moveEntry() checks and mark() does
 * not.
 */
#include "gamemodel.h"

#include <algorithm>

namespace {

bool validState(cellState state)
{
    // cellState has int as its fixed underlying type, so a snapshot can carry a number that is
    // none of the three.
    return state == cellState::solid || state == cellState::blank || state == cellState::undecided;
}

bool validHistory(const std::vector<undoEntry> &history, std::size_t cellCount)
{
    // An entry off the board would make moveEntry() throw std::out_of_range after the entry had
    // already left its history.
    return std::all_of(history.begin(), history.end(), [cellCount](const undoEntry &entry) {
        return entry.position >= 0 && std::size_t(entry.position) < cellCount && validState(entry.state);
    });
}

} // namespace

bool operator==(const undoEntry &a, const undoEntry &b)
{
    return a.position == b.position && a.state == b.state;
}

bool operator==(const gamesnapshot &a, const gamesnapshot &b)
{
    return a.columns == b.columns && a.rows == b.rows && a.solution == b.solution && a.cells == b.cells
        && a.undoHistory == b.undoHistory && a.redoHistory == b.redoHistory && a.solved == b.solved;
}

void gamemodel::start(int columns, int rows, const std::vector<linemask> &solution)
{
    columnCount = columns;
    rowCount = rows;
    solutionRows = solution;
    cells.assign(static_cast<std::size_t>(columns * rows), cellState::undecided);
    undoHistory.clear();
    redoHistory.clear();
    strokeCell = -1;
    running = true;
}

gamesnapshot gamemodel::snapshot() const
{
    return {columnCount, rowCount, solutionRows, cells, undoHistory, redoHistory, !running};
}

bool gamemodel::restore(const gamesnapshot &game)
{
    // All checks come before the first assignment, which is what keeps the current game whole on
    // false. With 5 columns, outside holds every bit from 5 up, so a row word of 32 is refused.
    const int largest = maximumLineCells;
    if (game.columns < 1 || game.columns > largest || game.rows < 1 || game.rows > largest)
        return false;
    const std::size_t cellCount = std::size_t(game.columns) * std::size_t(game.rows);
    const linemask outside = ~lowBits(std::uint64_t(game.columns));
    if (game.solution.size() != std::size_t(game.rows) || game.cells.size() != cellCount
        || std::any_of(game.solution.begin(), game.solution.end(), [outside](linemask row) { return row & outside; })
        || !std::all_of(game.cells.begin(), game.cells.end(), validState)
        || !validHistory(game.undoHistory, cellCount) || !validHistory(game.redoHistory, cellCount))
        return false;
    columnCount = game.columns;
    rowCount = game.rows;
    solutionRows = game.solution;
    cells = game.cells;
    undoHistory = game.undoHistory;
    redoHistory = game.redoHistory;
    strokeCell = -1;
    running = !game.solved;
    return true;
}

bool gamemodel::paints(paintButton button) const
{
    return button == paintButton::left || mode_ == clickMode::leftAndRight;
}

strokeStep gamemodel::stroke(paintButton button, int position, bool first)
{
    if (first && mode_ == clickMode::leftAndRight) {
        const cellState own = button == paintButton::left ? cellState::solid : cellState::blank;
        // The left button gives undecided on a solid cell and solid on a blank or undecided one;
        // later cells keep that target whatever they hold. In the picked-state mode target stays
        // as setPickedState() left it.
        target = state(position) == own ? cellState::undecided : own;
    }
    strokeStep step{target, {}};
    // The pointer may have jumped over cells since the stroke's last one:
    // they are painted first, in order, as if it had entered each.
    if (!first && strokeCell >= 0) {
        for (const cellPoint &cell : cellsBetween(cellAt(strokeCell), cellAt(position)))
            step.cells.push_back(this->position(cell.row, cell.column));
    }
    step.cells.push_back(position);
    // A later cell with no stroke under way leaves strokeCell at -1, so a drag that came in from
    // elsewhere is painted without connecting lines.
    if (first || strokeCell >= 0)
        strokeCell = position;
    return step;
}

markResult gamemodel::mark(int position, cellState state, bool record)
{
    cellState &cell = cells.at(position);
    // Painting a cell with the state it already has must not cost the player the redo history.
    if (cell == state)
        return {};
    markResult result{true, false};
    if (record) {
        // cell refers into cells, so the old state has to be saved before the assignment below.
        undoHistory.push_back({position, cell});
        result.redoCleared = !redoHistory.empty();
        redoHistory.clear();
    }
    cell = state;
    return result;
}

std::optional<historyStep> gamemodel::undo()
{
    return moveEntry(undoHistory, redoHistory);
}

std::optional<historyStep> gamemodel::redo()
{
    return moveEntry(redoHistory, undoHistory);
}

std::optional<historyStep> gamemodel::moveEntry(std::vector<undoEntry> &from, std::vector<undoEntry> &to)
{
    if (!running || from.empty())
        return std::nullopt;
    const undoEntry entry = from.back();
    from.pop_back();
    // The current state goes on the other history before mark() overwrites it. If cell 7 went from
    // blank to solid, undo takes {7, blank}, keeps {7, solid} for redo and writes blank. Recording
    // stays off, as it would push onto undoHistory and empty redoHistory in mid-move.
    to.push_back({entry.position, state(entry.position)});
    return historyStep{entry, mark(entry.position, entry.state, false).changed};
}

void gamemodel::restart()
{
    // Bypasses mark(), so nothing is recorded; a later undo may meet a cell that already holds the
    // entry's state and report changed as false.
    std::fill(cells.begin(), cells.end(), cellState::undecided);
}

// A puzzle from a file may have several solutions: solid marks that
// satisfy every clue solve it, whichever solution they are. For a puzzle
// with one solution that is the same as matching it.
bool gamemodel::checkSolved()
{
    // Happens even when the check fails, so a check in mid-stroke cuts the line to the stroke's
    // next cell.
    endStroke();
    bool matchesSolution = true;
    for (int row = 0; row < rowCount && matchesSolution; ++row)
        matchesSolution = rowMarks(row, cellState::solid) == solutionRows.at(row);
    if (!matchesSolution && !satisfiesEveryClue())
        return false;
    running = false;
    return true;
}

bool gamemodel::satisfiesEveryClue() const
{
    const auto rowLength = std::uint64_t(columnCount);
    const auto columnLength = std::uint64_t(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        // The clues are derived from the solution itself. Marks 01 over 10 pass against a solution
        // of 10 over 01, since every row and column has the single run 1.
        if (cluesOf(rowMarks(row, cellState::solid), rowLength) != cluesOf(solutionRows.at(row), rowLength))
            return false;
    }
    for (int column = 0; column < columnCount; ++column) {
        // Row 0 goes to the highest bit, as in columnMarks(); the opposite order would compare
        // runs 1 2 with 2 1. The cast widens the bool before the shift, which can reach 62 and
        // would overflow an int.
        linemask solutionColumn = 0;
        for (int row = 0; row < rowCount; ++row)
            solutionColumn |= linemask(solidInSolution(row, column)) << (rowCount - 1 - row);
        if (cluesOf(columnMarks(column, cellState::solid), columnLength) != cluesOf(solutionColumn, columnLength))
            return false;
    }
    return true;
}

std::optional<cellLook> gamemodel::solutionLook(int position) const
{
    const cellPoint cell = cellAt(position);
    // Blank and undecided count alike here: over a solid cell of the solution either one shows as
    // a missing solid.
    const bool marked = state(position) == cellState::solid;
    const bool solid = solidInSolution(cell.row, cell.column);
    if (!marked && solid)
        return cellLook::missingSolid;
    if (marked && !solid)
        return cellLook::wrongSolid;
    return std::nullopt;
}

linemask gamemodel::rowMarks(int row, cellState state) const
{
    linemask marks = 0;
    for (int column = 0; column < columnCount; ++column) {
        // The parameter hides the method state(), hence this->. With 5 columns, matches in columns
        // 0 and 3 give 10010.
        if (this->state(position(row, column)) == state)
            marks |= linemask(1) << (columnCount - 1 - column);
    }
    return marks;
}

linemask gamemodel::columnMarks(int column, cellState state) const
{
    linemask marks = 0;
    for (int row = 0; row < rowCount; ++row) {
        if (this->state(position(row, column)) == state)
            marks |= linemask(1) << (rowCount - 1 - row);
    }
    return marks;
}

bool gamemodel::solidInSolution(int row, int column) const
{
    // With 5 columns, column 1 is read by shifting right by 3.
    return (solutionRows.at(row) >> (columnCount - 1 - column)) & 1;
}
