#ifndef NONOGAME_H
#define NONOGAME_H

#include "displaysettings.h"
#include "cluetypes.h"
#include "gamemodel.h"
#include "hint.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QSignalMapper;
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
    // Paints the cells of one step of a stroke of button.
    void paintStroke(paintButton button, int position);
    void setCellState(int position, cellState state, bool record);
    void showCell(int position);
    void showFinishedClues(lineaxis axis, int index);
    void showAllFinishedClues();
    void colorCell(int position, cellLook look, bool highlighted);
    void refreshCells();
    void clearBoard();
    void buildBoard(int columns, int rows);
    void clearLayout();
    void fixClueSizes();
    void highlightLines(int row, int column, bool on);

    QPointer<QGridLayout> grid; // also owned by the layout it is placed in
    QSignalMapper *solidMapper = nullptr;
    QSignalMapper *dotMapper = nullptr;
    QSignalMapper *moveMapper = nullptr;
    QColor solid, blank, undecided, hintSolid, hintBlank;
    int fieldSize = 20;
    bool greyFinished = false;
    std::unique_ptr<nonopuzzle> puzzle;
    gamemodel model;
    bool strokeStart = false;
    paintButton strokeButton = paintButton::left; // until the first press says otherwise
    int hoverPosition = -1;
    std::vector<QLabel *> columnLabels;
    std::vector<QLabel *> rowLabels;
    const cluetable *columnClueLists = nullptr;
    const cluetable *rowClueLists = nullptr;
    std::vector<nonobutton *> cellButtons;
    // Per line, the clue numbers shown as finished (with greyFinished).
    std::vector<std::vector<bool>> columnDone;
    std::vector<std::vector<bool>> rowDone;
    std::vector<bool> doneScratch;
};

#endif
