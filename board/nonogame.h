#ifndef NONOGAME_H
#define NONOGAME_H

#include "displaysettings.h"
#include "cluetypes.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <memory>
#include <stack>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QSignalMapper;
class nonobutton;
class nonopuzzle;

// The board controller: owns the current puzzle, the state of every cell,
// the cell buttons and clue labels in its grid layout, and the undo and
// redo histories. Turns the cells' signals into moves, checks the solution
// at the end of every stroke and shows or hides the solution.
//
// Cell states: 0 solid, 1 blank ("X"), 2 undecided. Positions run row by
// row from the top left: position = row * columns + column.
class nonogame : public QObject
{
    Q_OBJECT

public:
    nonogame();
    ~nonogame() override;

    // The grid that holds labels and cells; the caller places it once.
    QGridLayout *layout() const;
    void setColors(const displaySettings &colors);
    void setClickMode(int mode);
    void setClickState(int state);
    bool isRunning() const;

    // Tears the current game down and builds a new one.
    // Precondition: 3 <= columns, rows <= 30.
    void startGame(int columns, int rows);
    void restart();
    void undo();
    void redo();
    // Both do nothing before the first game.
    void showSolution();
    void hideSolution();

signals:
    void solved();
    void setUndo(bool status);
    void setRedo(bool status);

private slots:
    void leftClicked(int position);
    void rightClicked(int position);
    void mouseMoved(int position);
    void checkSolution();

private:
    using undoEntry = std::pair<int, int>; // position, state

    void paintStroke(int position, bool first);
    void setCellState(int position, int state, bool record);
    void pushUndo(int position);
    void pushRedo(int position);
    void colorCell(int position, int code, bool highlighted);
    void refreshCells();
    void clearBoard();
    void buildBoard();
    void clearLayout();
    void fixClueSizes();
    void highlightLines(int row, int column, bool on);

    QPointer<QGridLayout> grid; // also owned by the layout it is placed in
    QSignalMapper *solidMapper = nullptr;
    QSignalMapper *dotMapper = nullptr;
    QSignalMapper *moveMapper = nullptr;
    QColor solid, blank, undecided, hintSolid, hintBlank;
    int fieldSize = 20;
    std::unique_ptr<nonopuzzle> puzzle;
    std::stack<undoEntry> undoStack;
    std::stack<undoEntry> redoStack;
    bool strokeStart = false;
    // The cell the current stroke painted last; -1 outside a stroke, and
    // for the cells a drag from another program enters.
    int strokeCell = -1;
    bool running = false;
    int columns = 0;
    int rows = 0;
    int strokeButton = 1; // left, until the first press says otherwise
    int clickState = 0;   // paints solid until a click-state button is pressed
    int clickMode = 0;
    int hoverPosition = -1;
    std::vector<QLabel *> columnLabels;
    std::vector<QLabel *> rowLabels;
    const cluetable *columnClueLists = nullptr;
    const cluetable *rowClueLists = nullptr;
    std::vector<int> cellStates;
    std::vector<nonobutton *> cellButtons;
};

#endif
