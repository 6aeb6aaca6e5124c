#include "nonogame.h"

#include "acceptance.h"
#include "finishedclues.h"
#include "hinttext.h"
#include "puzzlecode.h"
#include "nonobutton.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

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

// Cells come in blocks of this many each way, with a spacer between.
constexpr int blockSide = 5;

// Grid index of a cell row or column: one clue line before it and a spacer
// after every block.
int gridIndex(int line)
{
    return line + line / blockSide + 1;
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

// A clue whose numbers the marks have settled shows them struck through in
// a grey; a column's numbers stand one above the other, a row's side by
// side, each followed by two spaces, as in the plain text.
QString finishedClueText(const cluelist &clues, const std::vector<bool> &done, bool column, const QColor &grey)
{
    QStringList numbers;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const QString number = QString::number(clues[i]);
        numbers << (done.at(i) ? QStringLiteral("<s style=\"color:%1\">%2</s>").arg(grey.name(), number) : number);
    }
    if (column)
        return numbers.join(QLatin1String("<br>"));
    return QStringLiteral("<span style=\"white-space:pre\">%1  </span>").arg(numbers.join(QLatin1String("  ")));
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

nonobutton *nonogame::cellAt(int row, int column) const
{
    if (cellButtons.empty() || row < 0 || column < 0 || row >= model.rows() || column >= model.columns())
        return nullptr;
    return cellButtons.at(std::size_t(model.position(row, column)));
}

void nonogame::setColors(const displaySettings &colors)
{
    solid = colors.solid;
    blank = colors.blank;
    undecided = colors.undecided;
    hintSolid = colors.hintSolid;
    hintBlank = colors.hintBlank;
    highlightedSolid = solid.darker(108);
    highlightedBlank = blank.darker(108);
    highlightedUndecided = undecided.darker(108);
    const bool resized = fieldSize != colors.fieldSize;
    fieldSize = colors.fieldSize;
    const bool greyChanged = greyFinished != colors.greyFinishedClues;
    greyFinished = colors.greyFinishedClues;
    if (!model.isRunning())
        return;
    refreshCells();
    if (greyChanged)
        showAllFinishedClues();
    if (resized) {
        fixClueSizes();
        // The blocks take their cells' new size at once, not from the event
        // loop, so that the board's size is right for whoever asks next.
        for (QWidget *block : cellBlocks)
            block->layout()->activate();
    }
}

void nonogame::setClickMode(int mode)
{
    model.setClickMode(mode == 0 ? clickMode::leftAndRight : clickMode::pickedState);
}

void nonogame::setClickState(int state)
{
    model.setPickedState(static_cast<cellState>(state));
}

bool nonogame::isRunning() const
{
    return model.isRunning();
}

int nonogame::columns() const
{
    return puzzle ? model.columns() : 0;
}

int nonogame::rows() const
{
    return puzzle ? model.rows() : 0;
}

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

void nonogame::startGame(int columns, int rows)
{
    std::unique_ptr<nonopuzzle> accepted = acceptPuzzle(columns, rows);
    const std::string newCode = puzzleCodeOf(*accepted);
    startPuzzle(std::move(accepted), newCode);
}

void nonogame::startPuzzle(std::unique_ptr<nonopuzzle> accepted, const std::string &code)
{
    beginGame(std::move(accepted));
    currentCode = code;
    emit gameChanged();
}

void nonogame::beginGame(std::unique_ptr<nonopuzzle> accepted)
{
    const bool sameSize = puzzle && int(accepted->columnClues().size()) == model.columns()
                          && int(accepted->rowClues().size()) == model.rows();
    if (puzzle && !sameSize)
        clearBoard();
    designing = false;
    emit setUndo(false);
    emit setRedo(false);
    hintJudge = markjudge::solution;
    if (sameSize)
        renewBoard(std::move(accepted));
    else
        buildBoard(std::move(accepted));
}

void nonogame::setMarkJudge(markjudge judge)
{
    if (judge == hintJudge)
        return;
    hintJudge = judge;
    emit gameChanged();
}

QString nonogame::puzzleCode() const
{
    return QString::fromStdString(currentCode);
}

QString nonogame::shareCode() const
{
    if (!currentCode.empty() || !puzzle)
        return puzzleCode();
    return QString::fromStdString(solutionCodeOf(*puzzle));
}

// The labels are built, and get their fixed room, on the clues of a line
// with as many numbers as its length allows, the first of them as wide as
// a number can be on it, so that no drawing can outgrow them; they then
// show the blank picture's clues.
void nonogame::startDesign(int columns, int rows)
{
    const auto roomyClues = [](int count, int length) {
        cluelist room(std::size_t((length + 1) / 2), 1);
        room.front() = std::uint64_t(length);
        return cluetable(std::size_t(count), room);
    };
    beginGame(std::make_unique<nonopuzzle>(columns, std::vector<linemask>(std::size_t(rows), 0)));
    designing = true;
    currentCode.clear();
    designColumnClues = roomyClues(columns, rows);
    designRowClues = roomyClues(rows, columns);
    columnClueLists = &designColumnClues;
    rowClueLists = &designRowClues;
    showAllFinishedClues();
    fixClueSizes();
    int labelWidth = 0;
    for (auto *label : rowLabels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    // A tenth more room than the widest asks for, as in a game.
    for (auto *label : rowLabels)
        label->setFixedWidth(static_cast<int>(labelWidth * 1.1));
    designColumnClues = puzzle->columnClues();
    designRowClues = puzzle->rowClues();
    showAllFinishedClues();
    emit gameChanged();
}

std::vector<linemask> nonogame::picture() const
{
    std::vector<linemask> rows;
    for (int row = 0; row < model.rows(); ++row)
        rows.push_back(model.rowMarks(row, cellState::solid));
    return rows;
}

void nonogame::showDifferingCells(const std::vector<linemask> &cells)
{
    clearHint();
    for (int row = 0; row < int(cells.size()) && row < model.rows(); ++row) {
        for (int column = 0; column < model.columns(); ++column) {
            if (cells[row] >> (model.columns() - 1 - column) & 1)
                hintCells.emplace_back(model.position(row, column), hintSolid);
        }
    }
    for (const auto &cell : hintCells)
        showOutline(cell.first);
}

void nonogame::showDesignClues(int position)
{
    const cellPoint cell = model.cellAt(position);
    cluelist row = cluesOf(model.rowMarks(cell.row, cellState::solid), std::uint64_t(model.columns()));
    if (row != designRowClues[cell.row]) {
        designRowClues[cell.row] = std::move(row);
        rowLabels[cell.row]->setText(rowClueText(designRowClues[cell.row]));
    }
    cluelist column = cluesOf(model.columnMarks(cell.column, cellState::solid), std::uint64_t(model.rows()));
    if (column != designColumnClues[cell.column]) {
        designColumnClues[cell.column] = std::move(column);
        columnLabels[cell.column]->setText(columnClueText(designColumnClues[cell.column]));
    }
}

savedgame nonogame::savedGame() const
{
    savedgame saved;
    saved.game = model.snapshot();
    saved.columnClues = puzzle->columnClues();
    saved.rowClues = puzzle->rowClues();
    saved.code = currentCode;
    saved.judge = hintJudge;
    return saved;
}

// A generated puzzle is made again from its code, which must give the kept
// solution; one from a file, which has no code, on its kept solution.
bool nonogame::continueGame(const savedgame &saved)
{
    gamemodel restored;
    if (!restored.restore(saved.game))
        return false;
    std::unique_ptr<nonopuzzle> kept;
    if (saved.code.empty()) {
        kept = std::make_unique<nonopuzzle>(saved.game.columns, saved.game.solution);
    } else {
        decodedpuzzle decoded = puzzleFromCode(saved.code);
        if (decoded.error != codeerror::none || decoded.puzzle->solution() != saved.game.solution)
            return false;
        kept = std::move(decoded.puzzle);
    }
    if (kept->columnClues() != saved.columnClues || kept->rowClues() != saved.rowClues)
        return false;
    // The kept game is told to change only once it is whole again.
    beginGame(std::move(kept));
    currentCode = saved.code;
    hintJudge = saved.judge;
    model.restore(saved.game);
    refreshCells();
    if (greyFinished)
        showAllFinishedClues();
    if (!model.isRunning()) {
        for (auto *button : cellButtons)
            button->setEnabled(false);
    }
    emit setUndo(model.canUndo());
    emit setRedo(model.canRedo());
    emit gameChanged();
    return true;
}

void nonogame::restart()
{
    model.restart();
    clearHint();
    for (int position = 0; position < int(cellButtons.size()); ++position)
        colorCell(position, cellLook::undecided, false);
    if (greyFinished)
        showAllFinishedClues();
    // A solved game is kept as it was solved; its cleared board is no game
    // to come back to.
    if (model.isRunning())
        emit gameChanged();
}

void nonogame::undo()
{
    const std::optional<historyStep> step = model.undo();
    if (!step)
        return;
    emit setRedo(true);
    if (step->changed)
        showCell(step->applied.position);
    emit setUndo(model.canUndo());
    emit gameChanged();
}

void nonogame::redo()
{
    const std::optional<historyStep> step = model.redo();
    if (!step)
        return;
    emit setUndo(true);
    if (step->changed)
        showCell(step->applied.position);
    emit setRedo(model.canRedo());
    emit gameChanged();
}

void nonogame::showSolution()
{
    if (!puzzle)
        return;
    for (int position = 0; position < int(cellButtons.size()); ++position) {
        if (const std::optional<cellLook> look = model.solutionLook(position))
            colorCell(position, *look, false);
    }
}

void nonogame::hideSolution()
{
    refreshCells();
}

void nonogame::leftClicked(int position)
{
    paintStroke(paintButton::left, position);
}

void nonogame::rightClicked(int position)
{
    paintStroke(paintButton::right, position);
}

// A press sets strokeStart; the first cell the stroke paints clears it.
void nonogame::paintStroke(paintButton button, int position)
{
    if (!model.isRunning() || !model.paints(button))
        return;
    const bool first = strokeStart;
    strokeStart = false;
    const strokeStep step = model.stroke(button, position, first);
    for (const int cell : step.cells)
        setCellState(cell, step.target, true);
}

void nonogame::mouseMoved(int position)
{
    hoverTo(position);
}

void nonogame::hoverTo(int position)
{
    if (position == hoverPosition)
        return;
    const int previous = hoverPosition;
    // The hover moves first, so that turning the old lines off already
    // knows which of their cells and labels stay highlighted.
    hoverPosition = position;
    if (previous >= 0)
        highlightLines(model.cellAt(previous).row, model.cellAt(previous).column, false);
    highlightLines(model.cellAt(position).row, model.cellAt(position).column, true);
}

// Runs once at the end of every stroke, which ends the stroke's line too:
// a drag from another program later on must not continue it.
void nonogame::checkSolution()
{
    if (designing || !model.checkSolved()) {
        emit gameChanged();
        return;
    }
    for (auto *button : cellButtons)
        button->setEnabled(false);
    // Kept before the message, which waits for the player.
    emit gameChanged();
    emit solved();
}

void nonogame::setCellState(int position, cellState state, bool record)
{
    const markResult result = model.mark(position, state, record);
    if (!result.changed)
        return;
    if (record)
        emit setUndo(true);
    if (result.redoCleared)
        emit setRedo(false);
    showCell(position);
}

void nonogame::moveCursor(int rowStep, int columnStep, bool extendStroke)
{
    if (!model.isRunning())
        return;
    const int previous = cursorPosition;
    if (previous < 0) {
        cursorPosition = hoverPosition >= 0 ? hoverPosition : 0;
    } else {
        const cellPoint cell = model.cellAt(previous);
        const int row = std::clamp(cell.row + rowStep, 0, model.rows() - 1);
        const int column = std::clamp(cell.column + columnStep, 0, model.columns() - 1);
        cursorPosition = model.position(row, column);
    }
    if (previous >= 0)
        showOutline(previous);
    showOutline(cursorPosition);
    hoverTo(cursorPosition);
    if (extendStroke && keyStrokeOpen && cursorPosition != previous)
        paintStroke(strokeButton, cursorPosition);
}

void nonogame::markCursor(paintButton button, bool keepStroke)
{
    if (!model.isRunning())
        return;
    if (cursorPosition < 0) {
        moveCursor(0, 0, false);
        return;
    }
    endKeyStroke();
    if (!model.paints(button))
        return;
    strokeButton = button;
    strokeStart = true;
    paintStroke(button, cursorPosition);
    keyStrokeOpen = true;
    if (!keepStroke)
        endKeyStroke();
}

void nonogame::endKeyStroke()
{
    if (!keyStrokeOpen)
        return;
    keyStrokeOpen = false;
    checkSolution();
}

QString nonogame::showHint()
{
    if (!model.isRunning())
        return QString();
    clearHint();
    playermarks marks;
    for (int row = 0; row < model.rows(); ++row) {
        marks.solid.push_back(model.rowMarks(row, cellState::solid));
        marks.blank.push_back(model.rowMarks(row, cellState::blank));
    }
    const hintoutcome hint = findHint(model.columns(), model.rows(), puzzle->columnClues(), puzzle->rowClues(),
                                      puzzle->solution(), marks, hintJudge);
    if (hint.kind == hintkind::wrongMarks) {
        for (const int row : hint.wrongRows)
            hintLabels.push_back(rowLabels.at(row));
        for (const int column : hint.wrongColumns)
            hintLabels.push_back(columnLabels.at(column));
    } else if (hint.kind == hintkind::deduction) {
        const bool column = hint.axis == lineaxis::column;
        hintLabels.push_back(column ? columnLabels.at(hint.index) : rowLabels.at(hint.index));
        for (int i = 0; i < hint.length; ++i) {
            const linemask bit = linemask(1) << (hint.length - 1 - i);
            const int position = column ? model.position(i, hint.index) : model.position(hint.index, i);
            if (hint.solidCells & bit)
                hintCells.emplace_back(position, hintSolid);
            else if (hint.blankCells & bit)
                hintCells.emplace_back(position, hintBlank);
        }
    }
    for (QLabel *label : hintLabels)
        label->setForegroundRole(QPalette::Highlight);
    for (const auto &cell : hintCells)
        showOutline(cell.first);
    return hintText(hint);
}

// A hint holds for the marks it was found on.
void nonogame::clearHint()
{
    for (QLabel *label : hintLabels)
        label->setForegroundRole(QPalette::NoRole);
    hintLabels.clear();
    const std::vector<std::pair<int, QColor>> shown = std::move(hintCells);
    hintCells.clear();
    for (const auto &cell : shown)
        showOutline(cell.first);
}

// Keys reach the board only while the window holds the focus; elsewhere
// (Tab on a button) a frame on a cell would promise what Space won't do.
void nonogame::setCursorShown(bool shown)
{
    cursorShown = shown;
    if (cursorPosition >= 0 && cursorPosition < int(cellButtons.size()))
        showOutline(cursorPosition);
}

void nonogame::showOutline(int position)
{
    QColor color;
    if (position == cursorPosition && cursorShown) {
        color = cellButtons.at(position)->palette().color(QPalette::Highlight);
    } else {
        for (const auto &cell : hintCells) {
            if (cell.first == position)
                color = cell.second;
        }
    }
    cellButtons.at(position)->setOutline(color);
}

// A changed cell shows its plain colour, even inside the highlight, and
// its row's and column's clues follow it.
void nonogame::showCell(int position)
{
    clearHint();
    colorCell(position, cellLook(model.state(position)), false);
    if (designing) {
        showDesignClues(position);
    } else if (greyFinished) {
        const cellPoint cell = model.cellAt(position);
        showFinishedClues(lineaxis::row, cell.row);
        showFinishedClues(lineaxis::column, cell.column);
    }
}

// A clue label's text changes only when a number is settled or unsettled,
// so that a stroke costs no text layout on lines it leaves as they were.
void nonogame::showFinishedClues(lineaxis axis, int index)
{
    const bool column = axis == lineaxis::column;
    const cluelist &clues = column ? columnClueLists->at(index) : rowClueLists->at(index);
    const int length = column ? model.rows() : model.columns();
    const linemask solidMarks = column ? model.columnMarks(index, cellState::solid) : model.rowMarks(index, cellState::solid);
    const linemask blankMarks = column ? model.columnMarks(index, cellState::blank) : model.rowMarks(index, cellState::blank);
    finishedClues(std::uint64_t(length), solidMarks, blankMarks, clues, doneScratch);
    std::vector<bool> &shown = column ? columnDone.at(index) : rowDone.at(index);
    if (shown == doneScratch)
        return;
    shown = doneScratch;
    QLabel *label = column ? columnLabels.at(index) : rowLabels.at(index);
    // Rich text takes several times longer to lay out, at every change of
    // weight under the highlight too, so a clue without a finished number
    // stays plain text.
    if (std::find(shown.begin(), shown.end(), true) == shown.end()) {
        label->setTextFormat(Qt::AutoText);
        label->setText(column ? columnClueText(clues) : rowClueText(clues));
        return;
    }
    const QColor grey = label->palette().color(QPalette::Disabled, QPalette::WindowText);
    label->setTextFormat(Qt::RichText);
    label->setText(finishedClueText(clues, shown, column, grey));
}

// Every line again, or, with the setting off, every clue plain as it was.
void nonogame::showAllFinishedClues()
{
    columnDone.assign(columnLabels.size(), {});
    rowDone.assign(rowLabels.size(), {});
    for (int column = 0; column < int(columnLabels.size()); ++column) {
        columnLabels[column]->setTextFormat(Qt::AutoText);
        columnLabels[column]->setText(columnClueText(columnClueLists->at(column)));
        if (greyFinished && !designing)
            showFinishedClues(lineaxis::column, column);
    }
    for (int row = 0; row < int(rowLabels.size()); ++row) {
        rowLabels[row]->setTextFormat(Qt::AutoText);
        rowLabels[row]->setText(rowClueText(rowClueLists->at(row)));
        if (greyFinished && !designing)
            showFinishedClues(lineaxis::row, row);
    }
}

void nonogame::colorCell(int position, cellLook look, bool highlighted)
{
    const QString space = QStringLiteral(" ");
    nonobutton *button = cellButtons.at(position);
    switch (look) {
    case cellLook::solid:
        button->setColor(highlighted ? highlightedSolid : solid, space);
        break;
    case cellLook::blank:
        button->setColor(highlighted ? highlightedBlank : blank, QStringLiteral("X"));
        break;
    case cellLook::undecided:
        button->setColor(highlighted ? highlightedUndecided : undecided, space);
        break;
    case cellLook::missingSolid:
        button->setColor(hintSolid, QString());
        break;
    case cellLook::wrongSolid:
        button->setColor(hintBlank, QString());
        break;
    }
}

void nonogame::refreshCells()
{
    for (int position = 0; position < int(cellButtons.size()); ++position) {
        colorCell(position, cellLook(model.state(position)), false);
        cellButtons.at(position)->setSize(fieldSize);
    }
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

void nonogame::highlightLines(int row, int column, bool on)
{
    // Turning lines off leaves alone what the hovered lines still cover, so
    // a move along a row or column restyles only the lines that change;
    // the result is the same as turning the old lines off in full and the
    // new ones on.
    const int hoverRow = model.cellAt(hoverPosition).row;
    const int hoverColumn = model.cellAt(hoverPosition).column;
    if (on || column != hoverColumn)
        setLabelBold(columnLabels.at(column), on);
    if (on || row != hoverRow)
        setLabelBold(rowLabels.at(row), on);
    for (int i = 0; i < model.rows(); ++i) {
        const int position = model.position(i, column);
        colorCell(position, cellLook(model.state(position)), on || i == hoverRow || column == hoverColumn);
    }
    for (int j = 0; j < model.columns(); ++j) {
        const int position = model.position(row, j);
        colorCell(position, cellLook(model.state(position)), on || row == hoverRow || j == hoverColumn);
    }
}
