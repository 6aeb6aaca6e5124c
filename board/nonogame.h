#ifndef NONOGAME_H
#define NONOGAME_H

#include "displaysettings.h"
#include "cluetypes.h"
#include "gamemodel.h"
#include "hint.h"
#include "savedgame.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class nonobutton;
class nonopuzzle;

// The board controller: owns the current puzzle, the game's rules
// (gamemodel: cell states, histories, the solution check) and the cell
// buttons and clue labels in its grid layout. Turns the cells' signals into
// moves on the model and shows the model's cells, the highlight under the
// pointer and, on request, the solution.
class nonogame : public QObject
{
    Q_OBJECT

public:
    nonogame();
    ~nonogame() override;

    // The grid that holds the clue labels and the cells' blocks of five by
    // five; the caller places it once.
    QGridLayout *layout() const;
    // The cell at row and column of the board, or null outside it or
    // before the first game.
    nonobutton *cellAt(int row, int column) const;
    void setColors(const displaySettings &colors);
    void setClickMode(int mode);
    void setClickState(int state);
    bool isRunning() const;
    // The current board's size; 0 before the first game.
    int columns() const;
    int rows() const;
    // The room the board takes with cells of side pixels and its clues as
    // they are now (smaller cells may shrink them): of side 0, what the
    // clues and the gaps between blocks take.
    QSize boardSize(int side) const;

    // Tears the current game down and builds a new one.
    // Precondition: 3 <= columns, rows <= 30.
    void startGame(int columns, int rows);
    // The same on a puzzle made elsewhere: from a puzzle code, with that
    // code, or from a clue file, with none.
    void startPuzzle(std::unique_ptr<nonopuzzle> accepted, const std::string &code);
    // The code that makes the current puzzle again; empty before the first
    // game and for a puzzle from a file.
    QString puzzleCode() const;
    // The code to share the current puzzle with: puzzleCode(), or for a
    // puzzle that was not generated one that carries its solution. Empty
    // before the first game.
    QString shareCode() const;

    // A blank board of columns x rows (1 to maximumLineCells each) on which
    // the marks are a picture being drawn: the clues are the solid marks'
    // own and follow every change, no solution is checked, and gameChanged
    // follows every stroke, undo and redo. It lasts until the next start.
    void startDesign(int columns, int rows);
    bool isDesigning() const { return designing; }
    // The solid marks as row words, as nonopuzzle::solution() lays a grid out.
    std::vector<linemask> picture() const;
    // Frames the cells set in cells (row words as picture()) in the hint
    // colour of solid cells, until the marks change.
    void showDifferingCells(const std::vector<linemask> &cells);
    // The game as it stands, for keeping on disk, with its judge (the
    // solution display, the properties and the time played are the
    // caller's). Precondition: a game was started.
    savedgame savedGame() const;
    // Brings a kept game back: its puzzle, made again from its code (or,
    // without one, on its kept solution, 1 to 63 cells a side), every cell,
    // both histories, its judge and, if it was solved, the finished board.
    // A game whose code does not make its solution again, or that the rules
    // cannot hold, changes nothing and returns false.
    bool continueGame(const savedgame &saved);
    void restart();
    void undo();
    void redo();
    // Both do nothing before the first game.
    void showSolution();
    void hideSolution();

    // Keyboard play. The cursor, a frame on one cell, appears at the first
    // key, on the cell under the pointer or the top left one, and the
    // highlight follows it. With extendStroke, a move continues the key
    // stroke that markCursor left open onto the new cell.
    void moveCursor(int rowStep, int columnStep, bool extendStroke);
    // Paints the cursor's cell as a press of button would. With keepStroke
    // the stroke stays open for extended moves until endKeyStroke; without,
    // it ends at once and the solution is checked, as after a click.
    void markCursor(paintButton button, bool keepStroke);
    void endKeyStroke();
    // Draws the cursor's frame, while the board takes keys, or leaves it out.
    void setCursorShown(bool shown);

    // What the hint judges marks against in the current game: its solution
    // unless set otherwise. Every new game starts with markjudge::solution;
    // a puzzle file with several solutions and no goal sets
    // markjudge::anySolution after starting it; a continued game has the
    // one it was kept with. A change is kept like a move (gameChanged).
    void setMarkJudge(markjudge judge);
    markjudge markJudge() const { return hintJudge; }

    // Finds a hint from the player's marks, shows it on the board (its
    // lines' clues in the highlight colour, the cells it settles framed in
    // the hint colour of their state) until the marks change, and returns
    // its sentence. Changes no cell. Empty when no game runs.
    QString showHint();

signals:
    void solved();
    void setUndo(bool status);
    void setRedo(bool status);
    // After every stroke, undo, redo, restart and new game: what is worth
    // keeping has changed.
    void gameChanged();

private slots:
    void leftClicked(int position);
    void rightClicked(int position);
    void mouseMoved(int position);
    void checkSolution();

private:
    // Paints the cells of one step of a stroke of button.
    void paintStroke(paintButton button, int position);
    void setCellState(int position, cellState state, bool record);
    void showCell(int position);
    void showFinishedClues(lineaxis axis, int index);
    // In a design: the clues of a changed cell's lines follow its marks.
    void showDesignClues(int position);
    void showAllFinishedClues();
    void colorCell(int position, cellLook look, bool highlighted);
    void refreshCells();
    void clearBoard();
    // Tears the current game down and builds one on accepted.
    void beginGame(std::unique_ptr<nonopuzzle> accepted);
    void buildBoard(std::unique_ptr<nonopuzzle> accepted);
    // The same on the board of the last game, which has accepted's size.
    void renewBoard(std::unique_ptr<nonopuzzle> accepted);
    // The clue labels of the current puzzle, in the grid; and without them.
    void addClueLabels();
    void removeClueLabels();
    void clearLayout();
    void fixClueSizes();
    void highlightLines(int row, int column, bool on);
    // The hover highlight onto position.
    void hoverTo(int position);
    void clearHint();
    // The frame a cell shows: the cursor's, a hint's or none.
    void showOutline(int position);

    QPointer<QGridLayout> grid; // also owned by the layout it is placed in
    QColor solid, blank, undecided, hintSolid, hintBlank;
    // The first three darkened by the highlight, made once per change.
    QColor highlightedSolid, highlightedBlank, highlightedUndecided;
    int fieldSize = 20;
    bool greyFinished = false;
    std::unique_ptr<nonopuzzle> puzzle;
    std::string currentCode;
    markjudge hintJudge = markjudge::solution;
    gamemodel model;
    bool strokeStart = false;
    paintButton strokeButton = paintButton::left; // until the first press says otherwise
    int hoverPosition = -1;
    std::vector<QLabel *> columnLabels;
    std::vector<QLabel *> rowLabels;
    const cluetable *columnClueLists = nullptr;
    const cluetable *rowClueLists = nullptr;
    std::vector<nonobutton *> cellButtons;
    // The widgets that hold the cells, block by block; they own them.
    std::vector<QWidget *> cellBlocks;
    int cursorPosition = -1; // -1 until the first key
    bool cursorShown = true;
    bool keyStrokeOpen = false;
    // The cells the shown hint settles, with their frame colours, and the
    // clue labels of its lines.
    std::vector<std::pair<int, QColor>> hintCells;
    std::vector<QLabel *> hintLabels;
    // Per line, the clue numbers shown as finished (with greyFinished).
    std::vector<std::vector<bool>> columnDone;
    std::vector<std::vector<bool>> rowDone;
    std::vector<bool> doneScratch;
    bool designing = false;
    // A design's clues, as its marks make them.
    cluetable designColumnClues;
    cluetable designRowClues;
};

#endif
