#include "nonogame.h"

#include "acceptance.h"
#include "cluetext.h"
#include "finishedclues.h"
#include "hinttext.h"
#include "puzzlecode.h"
#include "nonobutton.h"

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
