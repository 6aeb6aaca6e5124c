#ifndef BOARDWINDOW_H
#define BOARDWINDOW_H

#include "displaysettings.h"
#include "mousestroke.h"
#include "nonopuzzle.h"

#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class nonobutton;
class nonogame;

// A small window that holds a board's grid, as the main window does, and
// reads the board back through its widgets: cell looks, clue labels and
// input at cell centres. Marks are written one character per cell:
// '#' solid, 'X' blank, '-' undecided, upper case plain and lower case
// ('s', 'x', 'u') darkened by the highlight; 'h' hint solid, 'w' hint blank.
class boardwindow : public QWidget
{
public:
    explicit boardwindow(nonogame &game);

    // Colours that tell every look apart.
    static displaySettings testColors();

    // Hands colours to the board; marks are read with them from then on.
    void applyColors(const displaySettings &newColors);

    // Starts a game on a puzzle drawn from seed and returns that puzzle's
    // solution rows. Shows the window and waits until it is exposed.
    std::vector<linemask> startSeeded(int columns, int rows, unsigned seed);
    // Starts a game on grid, of any size the board takes, and shows the
    // window as startSeeded does.
    void startOn(int columns, const std::vector<linemask> &grid);

    // Precondition for the cell and label accessors: a game of this size runs.
    nonobutton *cell(int row, int column) const;
    QLabel *columnLabel(int column) const;
    QLabel *rowLabel(int row) const;
    QPoint cellCentre(int row, int column) const;
    QChar mark(int row, int column) const;
    // All marks, rows separated by '/'.
    QString marks() const;
    // The same with the highlight's darkening left out: '#', 'X', '-' only
    // for cells coloured by state.
    QString states() const;

    // A press and release on one cell: a stroke of one cell.
    void click(int row, int column, Qt::MouseButton button);
    // A stroke that presses on the first cell, moves to the others in turn
    // and ends on the last. Cells are QPoint(column, row).
    void stroke(Qt::MouseButton button, const QVector<QPoint> &cells, strokeEnd end = strokeEnd::release);

private:
    nonogame &game;
    displaySettings colors;
    int columns = 0;
    int rows = 0;
};

#endif
