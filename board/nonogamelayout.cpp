// The board's widgets: making the clue labels and the cells in their blocks,
// keeping them for a board of the same size, fixing the labels' sizes and
// taking it all down again.
#include "nonogame.h"

#include "cluetext.h"
#include "nonobutton.h"
#include "nonopuzzle.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

// A clue label fills its own background, in the board's colour, as the
// cells do. Qt then repaints a label that turns bold on its own; a
// see-through one is repainted from the window down, through every one of
// the board's widgets, at each change of the highlight.
void makeOpaque(QLabel *label)
{
    label->setAutoFillBackground(true);
}

// Cells come in blocks of this many each way, with a spacer between.
constexpr int blockSide = 5;

// Grid index of a cell row or column: one clue line before it and a spacer
// after every block.
int gridIndex(int line)
{
    return line + line / blockSide + 1;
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

// How far digits in bold, the weight a clue has while highlighted, reach
// above the base line at most.
int boldAscent(QFont font)
{
    font.setBold(true);
    return QFontMetrics(font).ascent();
}

} // namespace

// The clue labels have fixed sizes (fixClueSizes); a gap of two pixels
// follows every block but the last.
QSize nonogame::boardSize(int side) const
{
    if (!puzzle)
        return QSize();
    const int columns = model.columns();
    const int rows = model.rows();
    const QMargins margins = grid->contentsMargins();
    return QSize(rowLabels.front()->maximumWidth() + columns * side + 2 * ((columns - 1) / blockSide)
                     + margins.left() + margins.right(),
                 columnLabels.front()->maximumHeight() + rows * side + 2 * ((rows - 1) / blockSide)
                     + margins.top() + margins.bottom());
}

void nonogame::clearBoard()
{
    // The hint's labels and the cursor's cell go with the board.
    hintLabels.clear();
    hintCells.clear();
    cursorPosition = -1;
    keyStrokeOpen = false;
    puzzle.reset();
    columnClueLists = nullptr;
    rowClueLists = nullptr;
    removeClueLabels();
    // A block takes its cells with it.
    for (auto *block : cellBlocks)
        delete block;
    cellBlocks.clear();
    cellButtons.clear();
}

void nonogame::buildBoard(std::unique_ptr<nonopuzzle> accepted)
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

    puzzle = std::move(accepted);
    const int columns = int(puzzle->columnClues().size());
    const int rows = int(puzzle->rowClues().size());
    model.start(columns, rows, puzzle->solution());
    columnClueLists = &puzzle->columnClues();
    rowClueLists = &puzzle->rowClues();

    addClueLabels();

    // The cells sit in blocks of five by five, each a widget of its own in
    // the grid. Qt's repaint of a changed cell looks at every sibling
    // stacked above it; with all cells in one widget a highlight on a
    // 63 x 63 board went through thousands per cell and took tens of
    // milliseconds.
    std::vector<QGridLayout *> blocks;
    const int blockColumns = (columns + blockSide - 1) / blockSide;
    for (int top = 0; top < rows; top += blockSide) {
        for (int left = 0; left < columns; left += blockSide) {
            auto *block = new QWidget;
            auto *blockGrid = new QGridLayout(block);
            blockGrid->setSpacing(0);
            blockGrid->setContentsMargins(0, 0, 0, 0);
            blockGrid->setSizeConstraint(QLayout::SetFixedSize);
            blocks.push_back(blockGrid);
            cellBlocks.push_back(block);
            grid->addWidget(block, gridIndex(top), gridIndex(left), std::min(blockSide, rows - top),
                            std::min(blockSide, columns - left), Qt::AlignLeft | Qt::AlignTop);
        }
    }

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int position = model.position(row, column);
            QGridLayout *blockGrid = blocks[std::size_t(row / blockSide * blockColumns + column / blockSide)];
            auto *button = new nonobutton(blockGrid->parentWidget(), &strokeButton, &strokeStart);
            cellButtons.push_back(button);
            button->setSize(fieldSize);
            button->setColor(undecided, QString());
            // Each cell's signals carry its position. A signal mapper looked
            // its sender up among every cell's connections, at each move.
            connect(button, &nonobutton::solid, this, [this, position] { leftClicked(position); });
            connect(button, &nonobutton::dot, this, [this, position] { rightClicked(position); });
            connect(button, &nonobutton::mousemove, this, [this, position] { mouseMoved(position); });
            connect(button, SIGNAL(released()), this, SLOT(checkSolution()));
            blockGrid->addWidget(button, row % blockSide, column % blockSide);
        }
    }


    fixClueSizes();
    if (greyFinished)
        showAllFinishedClues();
    // Shown now, while nothing is laid out, rather than one by one from
    // the event loop, where each show would lay the board out again.
    if (host && host->isVisible()) {
        for (auto *label : columnLabels)
            label->show();
        for (auto *label : rowLabels)
            label->show();
        for (auto *block : cellBlocks)
            block->show();
    }
    if (hostLayout) {
        hostLayout->setEnabled(true);
        hostLayout->activate();
    }
}

void nonogame::addClueLabels()
{
    const int columns = model.columns();
    const int rows = model.rows();
    for (int column = 0; column < columns; ++column) {
        auto *label = new QLabel(columnClueText(columnClueLists->at(column)));
        makeOpaque(label);
        columnLabels.push_back(label);
        label->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
        if (column > 0 && column % blockSide == 0)
            grid->setColumnMinimumWidth(column + column / blockSide, 2);
        grid->addWidget(label, 0, gridIndex(column));
    }

    for (int row = 0; row < rows; ++row) {
        auto *label = new QLabel(rowClueText(rowClueLists->at(row)));
        makeOpaque(label);
        rowLabels.push_back(label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row > 0 && row % blockSide == 0)
            grid->setRowMinimumHeight(row + row / blockSide, 2);
        grid->addWidget(label, gridIndex(row), 0);
    }
}

void nonogame::removeClueLabels()
{
    for (auto *label : columnLabels)
        delete label;
    columnLabels.clear();
    for (auto *label : rowLabels)
        delete label;
    rowLabels.clear();
}

// A board of the same size keeps its cells: making, showing and deleting
// thousands of them was most of what a new game cost. All that the last
// game left on them goes: marks, highlight, hint, cursor and a solved
// board's disabled cells. The clue labels, a few dozen, are made anew: a
// label kept through a game of finished clues, highlight and hint came
// out taller than a new one.
void nonogame::renewBoard(std::unique_ptr<nonopuzzle> accepted)
{
    cursorPosition = -1;
    keyStrokeOpen = false;
    hoverPosition = -1;
    clearHint();
    // Gone before the host's layout is held back, which only then takes
    // them out of the grid.
    removeClueLabels();
    // As in buildBoard: shown while the host's layout is held back.
    QWidget *host = grid->parentWidget();
    QLayout *hostLayout = host ? host->layout() : nullptr;
    if (hostLayout)
        hostLayout->setEnabled(false);
    puzzle = std::move(accepted);
    model.start(model.columns(), model.rows(), puzzle->solution());
    columnClueLists = &puzzle->columnClues();
    rowClueLists = &puzzle->rowClues();
    addClueLabels();
    for (nonobutton *button : cellButtons) {
        button->setEnabled(true);
        button->setOutline(QColor());
        button->setText(QString());
        button->setColor(undecided, QString());
        button->setSize(fieldSize);
    }
    fixClueSizes();
    if (greyFinished)
        showAllFinishedClues();
    for (QWidget *block : cellBlocks)
        block->layout()->activate();
    if (host && host->isVisible()) {
        for (auto *label : columnLabels)
            label->show();
        for (auto *label : rowLabels)
            label->show();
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
// A column clue whose widest number does not fit the cell's width gets a
// smaller font, that label alone: the others keep the board's font.
void nonogame::fixClueSizes()
{
    const QFont boardFont = grid->parentWidget() ? grid->parentWidget()->font() : QApplication::font();
    const int room = fieldSize - 2;
    int headerHeight = 0;
    for (std::size_t column = 0; column < columnLabels.size(); ++column) {
        QLabel *label = columnLabels[column];
        const cluelist &clues = (*columnClueLists)[column];
        QFont font = boardFont;
        for (int pixels = QFontInfo(font).pixelSize(); boldNumberWidth(font, clues) > room && pixels > 6;)
            font.setPixelSize(--pixels);
        if (font == boardFont)
            font = QFont();
        font.setBold(label->font().bold());
        label->setFont(font);
        headerHeight = std::max(headerHeight, label->sizeHint().height());
    }
    for (auto *label : columnLabels)
        label->setFixedSize(fieldSize, headerHeight);

    // A row clue is as high as a cell, since a block of cells spans five
    // rows exactly. The line's spacing below the digits may be cut off;
    // where the digits in bold would not fit with a pixel to spare above
    // and below, the row clues' font shrinks until they do. The widest clue
    // gets a tenth more room than it asks for.
    QFont rowFont = boardFont;
    for (int pixels = QFontInfo(rowFont).pixelSize(); boldAscent(rowFont) > fieldSize - 2 && pixels > 6;)
        rowFont.setPixelSize(--pixels);
    if (rowFont == boardFont)
        rowFont = QFont();
    // Measured on a plain label of the clue's text: a shown clue may be
    // rich text with finished numbers.
    QLabel measure;
    measure.setFont(rowFont);
    int widest = 0;
    for (std::size_t row = 0; row < rowLabels.size(); ++row) {
        QFont font = rowFont;
        font.setBold(rowLabels[row]->font().bold());
        rowLabels[row]->setFont(font);
        measure.setText(rowClueText((*rowClueLists)[row]));
        widest = std::max(widest, measure.sizeHint().width());
    }
    const int labelWidth = static_cast<int>(widest * 1.1);
    for (auto *label : rowLabels)
        label->setFixedSize(labelWidth, fieldSize);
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
