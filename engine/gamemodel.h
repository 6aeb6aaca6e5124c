#ifndef GAMEMODEL_H
#define GAMEMODEL_H

#include "cluetypes.h"
#include "strokepath.h"

#include <optional>
#include <vector>

// What the player has marked a cell as. The values are the ones stored and
// handed around as ints.
enum class cellState : int { solid = 0, blank = 1, undecided = 2 };

// How a cell is shown: by its state, or, while the solution is shown, as a
// solid cell the marks miss or a cell wrongly marked solid. The two hint
// looks are never a cell's state.
enum class cellLook : int { solid = 0, blank = 1, undecided = 2, missingSolid = 10, wrongSolid = 11 };

// The mouse button a stroke is made with.
enum class paintButton : int { left = 1, right = 2 };

// The click mode setting: 0 is "left and right click", any other value
// "left click or tap", where the left button paints the picked state.
enum class clickMode : int { leftAndRight = 0, pickedState = 1 };

// One cell's earlier state. On the undo history the state before a change,
// on the redo history the state before an undo replaced it.
struct undoEntry
{
    int position;
    cellState state;
};

bool operator==(const undoEntry &a, const undoEntry &b);

// One undo or redo: the entry applied and whether it changed its cell.
struct historyStep
{
    undoEntry applied;
    bool changed;
};

// What one cell of a stroke paints: the target state on these cells.
struct strokeStep
{
    cellState target;
    std::vector<int> cells;
};

// The result of marking a cell.
struct markResult
{
    bool changed = false;
    // A recorded change emptied a redo history that held entries.
    bool redoCleared = false;
};

// What a game holds beyond the player's settings, to bring it back as it
// was: the solution's rows as start() takes them, every cell's state by
// position, both histories oldest entry first, and whether it is over.
struct gamesnapshot
{
    int columns = 0;
    int rows = 0;
    std::vector<linemask> solution;
    std::vector<cellState> cells;
    std::vector<undoEntry> undoHistory;
    std::vector<undoEntry> redoHistory;
    bool solved = false;
};

bool operator==(const gamesnapshot &a, const gamesnapshot &b);

// The rules of one game, without any widget: the state of every cell, the
// stroke's target state, the undo and redo histories, the solution check
// and what the solution display shows. Cells are addressed by position,
// row by row from the top left (position(row, column)).
class gamemodel
{
public:
    // A new game on the solution's rows (column c of a row word is bit
    // columns-1-c): every cell undecided, both histories empty, running.
    void start(int columns, int rows, const std::vector<linemask> &solution);

    // The game as it stands. Precondition: a game was started or restored.
    gamesnapshot snapshot() const;
    // Continues the game the snapshot holds, running unless it is solved,
    // with no stroke in progress; the click mode and the picked state stay.
    // A snapshot that cannot be a game (a size outside 1 to 63, a solution
    // row wider than the board, a cell count that is not the board's, a
    // state that is none of cellState's, a history entry off the board)
    // changes nothing and returns false.
    bool restore(const gamesnapshot &game);

    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    int position(int row, int column) const { return row * columnCount + column; }
    cellPoint cellAt(int position) const { return {position / columnCount, position % columnCount}; }
    // Bounds-checked: std::out_of_range for a position off the board.
    cellState state(int position) const { return cells.at(position); }

    // Between start and the solved check that succeeds.
    bool isRunning() const { return running; }

    void setClickMode(clickMode mode) { mode_ = mode; }
    clickMode mode() const { return mode_; }
    // The state the left button paints in the picked-state mode; in the
    // other mode each stroke's first cell sets it.
    void setPickedState(cellState state) { target = state; }

    // Whether the button paints anything in the current mode.
    bool paints(paintButton button) const;
    // A cell a stroke of button reached, its first (first) or a later one,
    // or one that a drag from another program entered. Returns the state
    // the stroke paints and the cells to paint, in order: with both
    // buttons the first cell decides the state (a stroke that starts on a
    // cell of the button's state clears, any other paints that state); a
    // later cell comes after the cells on the straight line from the
    // stroke's last one. Precondition: paints(button).
    strokeStep stroke(paintButton button, int position, bool first);
    // The stroke is over; a later cell starts no line from it.
    void endStroke() { strokeCell = -1; }

    // Sets a cell's state. A recorded change pushes the old state on the
    // undo history and empties the redo history.
    markResult mark(int position, cellState state, bool record);
    // Takes back the newest change, or redoes the newest undo: the entry
    // applied, whose cell now holds the entry's state; nothing when the
    // game is not running or the history is empty. An entry whose state the
    // cell already holds (after a restart, say) still moves to the other
    // history.
    std::optional<historyStep> undo();
    std::optional<historyStep> redo();
    bool canUndo() const { return !undoHistory.empty(); }
    bool canRedo() const { return !redoHistory.empty(); }
    // Oldest entry first.
    const std::vector<undoEntry> &undoEntries() const { return undoHistory; }
    const std::vector<undoEntry> &redoEntries() const { return redoHistory; }

    // Every cell undecided; the histories stay.
    void restart();

    // True when the solid marks equal the solution, whatever the blank and
    // undecided marks; the game is then over.
    bool checkSolved();

    // The look of a cell while the solution is shown, where it differs
    // from its state's: a solid the marks miss, or a wrong solid mark.
    std::optional<cellLook> solutionLook(int position) const;

    // A line's marks as masks in line order: the first cell of the line is
    // bit length-1.
    linemask rowMarks(int row, cellState state) const;
    linemask columnMarks(int column, cellState state) const;

private:
    // Applies the newest entry of one history, keeping the cell's state on
    // the other.
    std::optional<historyStep> moveEntry(std::vector<undoEntry> &from, std::vector<undoEntry> &to);
    bool solidInSolution(int row, int column) const;
    // The solid marks' runs are those of the solution in every line.
    bool satisfiesEveryClue() const;

    int columnCount = 0;
    int rowCount = 0;
    std::vector<linemask> solutionRows;
    std::vector<cellState> cells;
    std::vector<undoEntry> undoHistory;
    std::vector<undoEntry> redoHistory;
    bool running = false;
    clickMode mode_ = clickMode::leftAndRight;
    // The stroke's target state, or the picked state (see setPickedState).
    cellState target = cellState::solid;
    // The cell the current stroke painted last; -1 outside a stroke.
    int strokeCell = -1;
};

#endif
