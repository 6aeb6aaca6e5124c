#include "gamemodel.h"

#include <algorithm>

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

bool gamemodel::paints(paintButton button) const
{
    return button == paintButton::left || mode_ == clickMode::leftAndRight;
}

strokeStep gamemodel::stroke(paintButton button, int position, bool first)
{
    if (first && mode_ == clickMode::leftAndRight) {
        const cellState own = button == paintButton::left ? cellState::solid : cellState::blank;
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
    if (first || strokeCell >= 0)
        strokeCell = position;
    return step;
}

markResult gamemodel::mark(int position, cellState state, bool record)
{
    cellState &cell = cells.at(position);
    if (cell == state)
        return {};
    markResult result{true, false};
    if (record) {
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
    to.push_back({entry.position, state(entry.position)});
    return historyStep{entry, mark(entry.position, entry.state, false).changed};
}

void gamemodel::restart()
{
    std::fill(cells.begin(), cells.end(), cellState::undecided);
}

bool gamemodel::checkSolved()
{
    endStroke();
    for (int row = 0; row < rowCount; ++row) {
        if (rowMarks(row, cellState::solid) != solutionRows.at(row))
            return false;
    }
    running = false;
    return true;
}

std::optional<cellLook> gamemodel::solutionLook(int position) const
{
    const cellPoint cell = cellAt(position);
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
    return (solutionRows.at(row) >> (columnCount - 1 - column)) & 1;
}
