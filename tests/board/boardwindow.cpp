/*
 * Shows a game's board in a window for tests, reads each cell back as one character from its
 * colour and text, and sends mouse input to it. startSeeded() or startOn() comes first: they set
 * the size that marks() walks and show the window whose handle the mouse events go to.
 */
#include "boardwindow.h"

#include "acceptance.h"
#include "nonobutton.h"
#include "nonogame.h"
#include "randomsource.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

int gridIndex(int line)
{
    return line + line / 5 + 1;
}

} // namespace

boardwindow::boardwindow(nonogame &game) : game(game), colors(testColors())
{
    auto *box = new QVBoxLayout(this);
    box->addLayout(game.layout());
    game.setColors(colors);
}

displaySettings boardwindow::testColors()
{
    displaySettings colors;
    colors.solid = QColor(40, 40, 160);
    colors.blank = QColor(250, 240, 200);
    colors.undecided = QColor(230, 230, 230);
    colors.hintSolid = QColor(60, 200, 60);
    colors.hintBlank = QColor(220, 50, 50);
    colors.fieldSize = 20;
    return colors;
}

void boardwindow::applyColors(const displaySettings &newColors)
{
    // The copy must match what the game paints with, since mark() compares the cells against it.
    colors = newColors;
    game.setColors(colors);
}

std::vector<linemask> boardwindow::startSeeded(int columns, int rows, unsigned seed)
{
    randomsource::shared().seed(seed);
    const auto solution = acceptPuzzle(columns, rows)->solution();
    // Seeded again so that startGame() draws from the same sequence as acceptPuzzle() did; the
    // returned solution describes the board only if both draw alike.
    randomsource::shared().seed(seed);
    game.startGame(columns, rows);
    this->columns = columns;
    this->rows = rows;
    show();
    if (!QTest::qWaitForWindowExposed(this))
        qFatal("board window not exposed");
    return solution;
}

void boardwindow::startOn(int columns, const std::vector<linemask> &grid)
{
    game.startPuzzle(std::make_unique<nonopuzzle>(columns, grid), std::string());
    this->columns = columns;
    rows = int(grid.size());
    show();
    if (!QTest::qWaitForWindowExposed(this))
        qFatal("board window not exposed");
}

nonobutton *boardwindow::cell(int row, int column) const
{
    return game.cellAt(row, column);
}

QLabel *boardwindow::columnLabel(int column) const
{
    auto *item = game.layout()->itemAtPosition(0, gridIndex(column));
    // Null both for an empty grid position and for a widget that is not a label.
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

QLabel *boardwindow::rowLabel(int row) const
{
    auto *item = game.layout()->itemAtPosition(gridIndex(row), 0);
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

QPoint boardwindow::cellCentre(int row, int column) const
{
    const nonobutton *button = cell(row, column);
    return button->mapTo(this, button->rect().center());
}

QChar boardwindow::mark(int row, int column) const
{
    const nonobutton *button = cell(row, column);
    const QRgb color = button->color().rgb();
    // A new cell has no text until it is first recoloured by its state.
    const QString text = button->text().isEmpty() ? QStringLiteral(" ") : button->text();
    const struct
    {
        QColor color;
        QString text;
        char plain;
        char darkened;
    } looks[] = {
        {colors.solid, QStringLiteral(" "), '#', 's'},
        {colors.blank, QStringLiteral("X"), 'X', 'x'},
        {colors.undecided, QStringLiteral(" "), '-', 'u'},
    };
    // Text and colour must both match. Lower case means the shade that darker(108) gives, so a
    // darkened solid cell reads 's', not '#'.
    for (const auto &look : looks) {
        if (text != look.text)
            continue;
        if (color == look.color.rgb())
            return QLatin1Char(look.plain);
        if (color == look.color.darker(108).rgb())
            return QLatin1Char(look.darkened);
    }
    // Hint colours count whatever the text, but only undarkened; anything unrecognised ends as
    // '?'.
    if (color == colors.hintSolid.rgb())
        return QLatin1Char('h');
    if (color == colors.hintBlank.rgb())
        return QLatin1Char('w');
    return QLatin1Char('?');
}

QString boardwindow::marks() const
{
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column = 0; column < columns; ++column)
            line += mark(row, column);
        lines << line;
    }
    // Two rows of two could read "#-/-X".
    return lines.join(QLatin1Char('/'));
}

QString boardwindow::states() const
{
    // Folds the darkened shades into the plain ones, "s-x" into "#-X"; 'h', 'w' and '?' stay.
    QString text = marks();
    text.replace(QLatin1Char('s'), QLatin1Char('#'));
    text.replace(QLatin1Char('x'), QLatin1Char('X'));
    text.replace(QLatin1Char('u'), QLatin1Char('-'));
    return text;
}

void boardwindow::click(int row, int column, Qt::MouseButton button)
{
    // Sent to the window rather than the cell, so Qt itself finds the widget under the point.
    QTest::mouseClick(windowHandle(), button, Qt::NoModifier, cellCentre(row, column));
}

void boardwindow::stroke(Qt::MouseButton button, const QVector<QPoint> &cells, strokeEnd end)
{
    QVector<QPoint> points;
    // x is the column and y the row: QPoint(3, 1) is the fourth cell of the second row.
    for (const QPoint &cellAt : cells)
        points << cellCentre(cellAt.y(), cellAt.x());
    mouseStroke(windowHandle(), button, points, end);
}
