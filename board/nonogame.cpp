#include "nonogame.h"

#include "acceptance.h"
#include "nonobutton.h"
#include "strokepath.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalMapper>

#include <algorithm>

namespace {

// A highlighted clue is bold. The labels are fixed in size (fixClueSizes),
// so a change of weight repaints the label and never lays out the board.
void setLabelBold(QLabel *label, bool bold)
{
    if (label->font().bold() == bold)
        return;
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

// A clue label fills its own background, in the board's colour, as the
// cells do. Qt then repaints a label that turns bold on its own; a
// see-through one is repainted from the window down, through every one of
// the board's widgets, at each change of the highlight.
void makeOpaque(QLabel *label)
{
    label->setAutoFillBackground(true);
}

// Grid index of a cell row or column: one clue line before it and a spacer
// after every five cells.
int gridIndex(int line)
{
    return line + line / 5 + 1;
}

QString columnClueText(const cluelist &clues)
{
    QStringList numbers;
    for (const auto run : clues)
        numbers << QString::number(run);
    return numbers.join(QLatin1Char('\n'));
}

QString rowClueText(const cluelist &clues)
{
    QString text;
    for (const auto run : clues)
        text += QString::number(run) + QLatin1String("  ");
    return text;
}

// The width of a column clue's widest number in bold, the weight it has
// while highlighted.
int boldNumberWidth(const QFont &font, const cluelist &clues)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const auto run : clues)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(run)));
    return widest;
}

} // namespace

nonogame::nonogame()
    : grid(new QGridLayout)
{
    grid->setSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The grid is owned by whatever layout it was placed in as well; if that
// went first, it took the labels and cells with it.
nonogame::~nonogame()
{
    if (grid)
        clearBoard();
    else
        puzzle.reset();
    delete grid;
}

QGridLayout *nonogame::layout() const
{
    return grid;
}

void nonogame::setColors(const displaySettings &colors)
{
    solid = colors.solid;
    blank = colors.blank;
    undecided = colors.undecided;
    hintSolid = colors.hintSolid;
    hintBlank = colors.hintBlank;
    const bool resized = fieldSize != colors.fieldSize;
    fieldSize = colors.fieldSize;
    if (!running)
        return;
    refreshCells();
    if (resized)
        fixClueSizes();
}

void nonogame::setClickMode(int mode)
{
    clickMode = mode;
}

void nonogame::setClickState(int state)
{
    clickState = state;
}

bool nonogame::isRunning() const
{
    return running;
}

void nonogame::startGame(int columns, int rows)
{
    if (puzzle)
        clearBoard();
    undoStack = {};
    redoStack = {};
    emit setUndo(false);
    emit setRedo(false);
    this->columns = columns;
    this->rows = rows;
    buildBoard();
    running = true;
}

void nonogame::restart()
{
    for (int position = 0; position < rows * columns; ++position) {
        cellStates.at(position) = 2;
        colorCell(position, 2, false);
    }
}

void nonogame::undo()
{
    if (!running || undoStack.empty())
        return;
    const undoEntry entry = undoStack.top();
    undoStack.pop();
    pushRedo(entry.first);
    setCellState(entry.first, entry.second, false);
    emit setUndo(!undoStack.empty());
}

void nonogame::redo()
{
    if (!running || redoStack.empty())
        return;
    const undoEntry entry = redoStack.top();
    redoStack.pop();
    pushUndo(entry.first);
    setCellState(entry.first, entry.second, false);
    emit setRedo(!redoStack.empty());
}

void nonogame::showSolution()
{
    if (!puzzle)
        return;
    const auto &solution = puzzle->solution();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int position = row * columns + column;
            const bool marked = cellStates.at(position) == 0;
            const bool solidInSolution = (solution.at(row) >> (columns - 1 - column)) & 1;
            if (!marked && solidInSolution)
                colorCell(position, 10, false);
            else if (marked && !solidInSolution)
                colorCell(position, 11, false);
        }
    }
}

void nonogame::hideSolution()
{
    refreshCells();
}

// In click mode 0 the first cell of a stroke decides its target: a stroke
// that starts on a solid cell clears, any other makes solid.
void nonogame::leftClicked(int position)
{
    if (!running)
        return;
    const bool first = strokeStart;
    if (first) {
        const int state = cellStates.at(position);
        strokeStart = false;
        if (clickMode == 0)
            clickState = state == 0 ? 2 : 0;
    }
    paintStroke(position, first);
}

void nonogame::rightClicked(int position)
{
    if (!running || clickMode != 0)
        return;
    const bool first = strokeStart;
    if (first) {
        const int state = cellStates.at(position);
        strokeStart = false;
        clickState = state == 1 ? 2 : 1;
    }
    paintStroke(position, first);
}

// The pointer may have jumped over cells since the stroke's last one: the
// cells on the straight line between are painted first, in order, as if it
// had entered each.
void nonogame::paintStroke(int position, bool first)
{
    if (!first && strokeCell >= 0) {
        const cellPoint from{strokeCell / columns, strokeCell % columns};
        for (const cellPoint &cell : cellsBetween(from, {position / columns, position % columns}))
            setCellState(cell.row * columns + cell.column, clickState, true);
    }
    setCellState(position, clickState, true);
    if (first || strokeCell >= 0)
        strokeCell = position;
}

void nonogame::mouseMoved(int position)
{
    if (position == hoverPosition)
        return;
    const int previous = hoverPosition;
    // The hover moves first, so that turning the old lines off already
    // knows which of their cells and labels stay highlighted.
    hoverPosition = position;
    if (previous >= 0)
        highlightLines(previous / columns, previous % columns, false);
    highlightLines(position / columns, position % columns, true);
}

// Runs once at the end of every stroke, which ends the stroke's line too:
// a drag from another program later on must not continue it.
void nonogame::checkSolution()
{
    strokeCell = -1;
    const auto &solution = puzzle->solution();
    for (int row = 0; row < rows; ++row) {
        linemask marks = 0;
        for (int column = 0; column < columns; ++column) {
            if (cellStates.at(row * columns + column) == 0)
                marks |= linemask(1) << (columns - 1 - column);
        }
        if (marks != solution.at(row))
            return;
    }
    for (auto *button : cellButtons)
        button->setEnabled(false);
    running = false;
    emit solved();
}

void nonogame::setCellState(int position, int state, bool record)
{
    if (cellStates.at(position) == state)
        return;
    if (record) {
        pushUndo(position);
        if (!redoStack.empty()) {
            redoStack = {};
            emit setRedo(false);
        }
    }
    cellStates.at(position) = state;
    colorCell(position, state, false);
}

void nonogame::pushUndo(int position)
{
    undoStack.emplace(position, cellStates.at(position));
    emit setUndo(true);
}

void nonogame::pushRedo(int position)
{
    redoStack.emplace(position, cellStates.at(position));
    emit setRedo(true);
}

void nonogame::colorCell(int position, int code, bool highlighted)
{
    const auto shade = [highlighted](const QColor &color) {
        return highlighted ? color.darker(108) : color;
    };
    const QString space = QStringLiteral(" ");
    switch (code) {
    case 0:
        cellButtons.at(position)->setColor(shade(solid), space);
        break;
    case 1:
        cellButtons.at(position)->setColor(shade(blank), QStringLiteral("X"));
        break;
    case 2:
        cellButtons.at(position)->setColor(shade(undecided), space);
        break;
    case 10:
        cellButtons.at(position)->setColor(hintSolid, QString());
        break;
    case 11:
        cellButtons.at(position)->setColor(hintBlank, QString());
        break;
    default:
        break;
    }
}

void nonogame::refreshCells()
{
    for (int position = 0; position < rows * columns; ++position) {
        colorCell(position, cellStates.at(position), false);
        cellButtons.at(position)->setSize(fieldSize);
    }
}

void nonogame::clearBoard()
{
    puzzle.reset();
    columnClueLists = nullptr;
    rowClueLists = nullptr;
    for (auto *label : columnLabels)
        delete label;
    columnLabels.clear();
    for (auto *label : rowLabels)
        delete label;
    rowLabels.clear();
    // The mappers go first: each forgets a cell that is deleted before it,
    // a search through all its mappings per cell.
    delete solidMapper;
    delete dotMapper;
    delete moveMapper;
    solidMapper = dotMapper = moveMapper = nullptr;
    for (auto *button : cellButtons)
        delete button;
    cellButtons.clear();
    cellStates.clear();
}

void nonogame::buildBoard()
{
    clearLayout();
    hoverPosition = -1;

    // Showing a widget lays out every visible layout above it again, which
    // for a board of n cells costs n whole layouts. The host's layout is
    // held back while the board is filled, and laid out once at the end.
    QWidget *host = grid->parentWidget();
    QLayout *hostLayout = host ? host->layout() : nullptr;
    if (hostLayout)
        hostLayout->setEnabled(false);

    puzzle = acceptPuzzle(columns, rows);
    columnClueLists = &puzzle->columnClues();
    rowClueLists = &puzzle->rowClues();

    for (int column = 0; column < columns; ++column) {
        auto *label = new QLabel(columnClueText(columnClueLists->at(column)));
        makeOpaque(label);
        columnLabels.push_back(label);
        label->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
        if (column > 0 && column % 5 == 0)
            grid->setColumnMinimumWidth(column + column / 5, 2);
        grid->addWidget(label, 0, gridIndex(column));
    }

    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        auto *label = new QLabel(rowClueText(rowClueLists->at(row)));
        makeOpaque(label);
        rowLabels.push_back(label);
        widest = std::max(widest, label->sizeHint().width());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row > 0 && row % 5 == 0)
            grid->setRowMinimumHeight(row + row / 5, 2);
        grid->addWidget(label, gridIndex(row), 0);
    }
    // The widest clue gets a tenth more room than it asks for.
    const int labelWidth = static_cast<int>(widest * 1.1);
    for (auto *label : rowLabels)
        label->setFixedWidth(labelWidth);

    solidMapper = new QSignalMapper(this);
    dotMapper = new QSignalMapper(this);
    moveMapper = new QSignalMapper(this);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int position = row * columns + column;
            cellStates.push_back(2);
            auto *button = new nonobutton(nullptr, &strokeButton, &strokeStart);
            cellButtons.push_back(button);
            button->setSize(fieldSize);
            button->setColor(undecided, QString());
            connect(button, SIGNAL(solid()), solidMapper, SLOT(map()));
            connect(button, SIGNAL(dot()), dotMapper, SLOT(map()));
            connect(button, SIGNAL(mousemove()), moveMapper, SLOT(map()));
            connect(button, SIGNAL(released()), this, SLOT(checkSolution()));
            solidMapper->setMapping(button, position);
            dotMapper->setMapping(button, position);
            moveMapper->setMapping(button, position);
            grid->addWidget(button, gridIndex(row), gridIndex(column));
        }
    }

    connect(solidMapper, SIGNAL(mapped(int)), this, SLOT(leftClicked(int)));
    connect(dotMapper, SIGNAL(mapped(int)), this, SLOT(rightClicked(int)));
    connect(moveMapper, SIGNAL(mapped(int)), this, SLOT(mouseMoved(int)));

    fixClueSizes();
    // Shown now, while nothing is laid out, rather than one by one from
    // the event loop, where each show would lay the board out again.
    if (host && host->isVisible()) {
        for (auto *label : columnLabels)
            label->show();
        for (auto *label : rowLabels)
            label->show();
        for (auto *button : cellButtons)
            button->show();
    }
    if (hostLayout) {
        hostLayout->setEnabled(true);
        hostLayout->activate();
    }
}

// Every clue label gets a fixed size, the size its line has anyway, so
// that neither a bold highlight nor a wide number can resize a line and
// move the board. A column clue is as wide as a cell; where the widest
// column number in bold would not fit a cell with a pixel to spare on each
// side, the column clues' font shrinks until it does, so that neighbouring
// two-digit numbers never touch.
void nonogame::fixClueSizes()
{
    const QFont boardFont = grid->parentWidget() ? grid->parentWidget()->font() : QApplication::font();
    QFont columnFont = boardFont;
    const int room = fieldSize - 2;
    const auto widestNumber = [this](const QFont &font) {
        int widest = 0;
        for (const cluelist &clues : *columnClueLists)
            widest = std::max(widest, boldNumberWidth(font, clues));
        return widest;
    };
    for (int pixels = QFontInfo(columnFont).pixelSize(); widestNumber(columnFont) > room && pixels > 6;)
        columnFont.setPixelSize(--pixels);
    const bool shrunk = columnFont != boardFont;

    int headerHeight = 0;
    for (auto *label : columnLabels) {
        QFont font = shrunk ? columnFont : QFont();
        font.setBold(label->font().bold());
        label->setFont(font);
        headerHeight = std::max(headerHeight, label->sizeHint().height());
    }
    for (auto *label : columnLabels)
        label->setFixedSize(fieldSize, headerHeight);
    for (auto *label : rowLabels)
        label->setFixedHeight(std::max(fieldSize, label->sizeHint().height()));
}

// Deleting a widget also takes it out of the grid, so after clearBoard this
// normally finds nothing; it guards against anything else left in the grid.
void nonogame::clearLayout()
{
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void nonogame::highlightLines(int row, int column, bool on)
{
    // Turning lines off leaves alone what the hovered lines still cover, so
    // a move along a row or column restyles only the lines that change;
    // the result is the same as turning the old lines off in full and the
    // new ones on.
    const int hoverRow = hoverPosition / columns;
    const int hoverColumn = hoverPosition % columns;
    if (on || column != hoverColumn)
        setLabelBold(columnLabels.at(column), on);
    if (on || row != hoverRow)
        setLabelBold(rowLabels.at(row), on);
    for (int i = 0; i < rows; ++i) {
        const int position = i * columns + column;
        colorCell(position, cellStates.at(position), on || i == hoverRow || column == hoverColumn);
    }
    for (int j = 0; j < columns; ++j) {
        const int position = row * columns + j;
        colorCell(position, cellStates.at(position), on || row == hoverRow || j == hoverColumn);
    }
}
