#include "mainwindow.h"

#include "completesolver.h"
#include "dimensiondialog.h"
#include "gamestore.h"
#include "nonfile.h"
#include "nonobutton_base.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "settingsdialog.h"
#include "settingsfile.h"
#include "settingsstore.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#ifndef TALLYWEFT_VERSION
#error "TALLYWEFT_VERSION must be defined by the build"
#endif

namespace {

// Holds the board, clues and cells together, and scrolls it only when the
// window is smaller than the board. Frameless and without focus (the
// board is played with the mouse, and the wheel and the scroll bars scroll
// it), so that a board that fits looks as if it were placed in the window
// itself. It asks for room for the whole board: Qt's own scroll area asks
// for no more than 36 x 24 lines of text.
class boardScrollArea : public QScrollArea
{
public:
    explicit boardScrollArea(QWidget *board)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(board);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    // No room of its own for an empty board, which has none either.
    QSize minimumSizeHint() const override
    {
        return QScrollArea::minimumSizeHint().boundedTo(widget()->sizeHint());
    }
};

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    loadSettings();

    game = std::make_unique<nonogame>();
    connect(game.get(), SIGNAL(solved()), this, SLOT(solved()));
    connect(game.get(), SIGNAL(setUndo(bool)), this, SLOT(setUndo(bool)));
    connect(game.get(), SIGNAL(setRedo(bool)), this, SLOT(setRedo(bool)));
    game->setColors(display);
    game->setClickMode(clickMode);

    auto *central = new QWidget;
    setCentralWidget(central);
    createMenus();
    createControls();
    central->setLayout(mainLayout);

    // The window itself holds the keyboard focus: when no widget held it,
    // each activation of the window would hand it to the first enabled
    // control, which Space would then press. A click anywhere but on a
    // control takes it back; Tab still moves it to the controls.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();

    restartAction->setEnabled(false);
    hintAction->setEnabled(false);
    copyCodeAction->setEnabled(false);
    saveFileAction->setEnabled(false);
    const std::optional<savedgame> saved = gameStore::load();
    continueAction->setEnabled(saved && !saved->game.solved);
    connect(game.get(), &nonogame::gameChanged, this, [this] { saveGame(); });
    solutionShown = false;
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    gameMenu = menuBar()->addMenu(tr("&Game"));
    newGameAction = new QAction(tr("&New game"), this);
    newGameAction->setObjectName(QStringLiteral("newGameAction"));
    connect(newGameAction, &QAction::triggered, this, &MainWindow::newGame);
    gameMenu->addAction(newGameAction);
    restartAction = new QAction(tr("&Restart game"), this);
    restartAction->setObjectName(QStringLiteral("restartAction"));
    connect(restartAction, &QAction::triggered, this, &MainWindow::restartGame);
    gameMenu->addAction(restartAction);
    settingsAction = new QAction(tr("&Settings"), this);
    settingsAction->setObjectName(QStringLiteral("settingsAction"));
    connect(settingsAction, &QAction::triggered, this, &MainWindow::settings);
    gameMenu->addAction(settingsAction);
    hintAction = new QAction(tr("&Hint"), this);
    hintAction->setObjectName(QStringLiteral("hintAction"));
    hintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(hintAction, &QAction::triggered, this, [this] { showHint(); });
    gameMenu->addAction(hintAction);
    copyCodeAction = new QAction(tr("&Copy puzzle code"), this);
    copyCodeAction->setObjectName(QStringLiteral("copyCodeAction"));
    connect(copyCodeAction, &QAction::triggered, this, [this] { copyPuzzleCode(); });
    gameMenu->addAction(copyCodeAction);
    openCodeAction = new QAction(tr("&Open puzzle code..."), this);
    openCodeAction->setObjectName(QStringLiteral("openCodeAction"));
    connect(openCodeAction, &QAction::triggered, this, [this] { openPuzzleCode(); });
    gameMenu->addAction(openCodeAction);
    continueAction = new QAction(tr("Con&tinue last game"), this);
    continueAction->setObjectName(QStringLiteral("continueAction"));
    connect(continueAction, &QAction::triggered, this, [this] { continueLastGame(); });
    gameMenu->addAction(continueAction);
    openFileAction = new QAction(tr("Open puzzle &file..."), this);
    openFileAction->setObjectName(QStringLiteral("openFileAction"));
    connect(openFileAction, &QAction::triggered, this, [this] { openPuzzleFile(); });
    gameMenu->addAction(openFileAction);
    saveFileAction = new QAction(tr("Sa&ve puzzle file..."), this);
    saveFileAction->setObjectName(QStringLiteral("saveFileAction"));
    connect(saveFileAction, &QAction::triggered, this, [this] { savePuzzleFile(); });
    gameMenu->addAction(saveFileAction);
    quitAction = new QAction(tr("&Quit"), this);
    quitAction->setObjectName(QStringLiteral("quitAction"));
    connect(quitAction, &QAction::triggered, this, &MainWindow::quit);
    gameMenu->addAction(quitAction);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpAction = new QAction(tr("&Help"), this);
    helpAction->setObjectName(QStringLiteral("helpAction"));
    connect(helpAction, &QAction::triggered, this, &MainWindow::help);
    helpMenu->addAction(helpAction);
    aboutAction = new QAction(tr("&About"), this);
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
    helpMenu->addAction(aboutAction);
}

void MainWindow::createControls()
{
    mainLayout = new QVBoxLayout;

    undoButton = new QPushButton(this);

    undoButton->setObjectName(QStringLiteral("undoButton"));
    undoButton->setIcon(QIcon(QStringLiteral(":/undo.png")));
    redoButton = new QPushButton(this);
    redoButton->setObjectName(QStringLiteral("redoButton"));
    redoButton->setIcon(QIcon(QStringLiteral(":/redo.png")));
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);

    solutionButton = new QPushButton(tr("Show solution"), this);

    solutionButton->setObjectName(QStringLiteral("solutionButton"));
    solutionButton->setEnabled(false);

    // A click must not leave the focus on a control: Space would then press
    // it again, undoing or toggling while the player only means the board.
    // Tab still reaches them for those who play the controls by keyboard.
    for (QPushButton *button : {undoButton, redoButton, solutionButton})
        button->setFocusPolicy(Qt::TabFocus);

    controlLayout = new QHBoxLayout;
    controlLayout->setAlignment(Qt::AlignLeft);
    controlLayout->addWidget(undoButton);
    connect(undoButton, &QPushButton::released, this, &MainWindow::undo);
    controlLayout->addWidget(redoButton);
    connect(redoButton, &QPushButton::released, this, &MainWindow::redo);
    controlLayout->addWidget(solutionButton);
    connect(solutionButton, &QPushButton::released, this, &MainWindow::toggleSolution);

    solidButton = new nonobutton_base(this);

    solidButton->setObjectName(QStringLiteral("solidButton"));
    solidButton->setSize(26);
    connect(solidButton, &QPushButton::released, this, &MainWindow::setClickSolid);
    blankButton = new nonobutton_base(this);
    blankButton->setObjectName(QStringLiteral("blankButton"));
    blankButton->setSize(26);
    connect(blankButton, &QPushButton::released, this, &MainWindow::setClickEmpty);
    undecidedButton = new nonobutton_base(this);
    undecidedButton->setObjectName(QStringLiteral("undecidedButton"));
    undecidedButton->setSize(26);
    connect(undecidedButton, &QPushButton::released, this, &MainWindow::setClickUndecided);
    // The click-state buttons choose what the mouse paints on cells that
    // only the mouse can reach, so they take no focus at all: a focus mark
    // on one would look like the chosen state, and the first one took the
    // window's focus at the start.
    for (nonobutton_base *button : {solidButton, blankButton, undecidedButton})
        button->setFocusPolicy(Qt::NoFocus);
    paintClickButtons();

    controlLayout->addSpacerItem(new QSpacerItem(30, 0, QSizePolicy::Fixed, QSizePolicy::Ignored));
    controlLayout->addWidget(solidButton);
    controlLayout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Ignored));
    controlLayout->addWidget(blankButton);
    controlLayout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Ignored));
    controlLayout->addWidget(undecidedButton);

    if (clickMode == 0)
        setClickButtonsVisible(false);

    // The board's grid is the board widget's own layout, without margins of
    // its own, so that the board sits where it would in the window's layout.
    auto *board = new QWidget;
    game->layout()->setContentsMargins(0, 0, 0, 0);
    board->setLayout(game->layout());
    boardView = new boardScrollArea(board);
    boardView->setObjectName(QStringLiteral("boardView"));

    mainLayout->addLayout(controlLayout);
    mainLayout->addWidget(boardView);
}

void MainWindow::setClickButtonsVisible(bool visible)
{
    solidButton->setVisible(visible);
    blankButton->setVisible(visible);
    undecidedButton->setVisible(visible);
}

void MainWindow::paintClickButtons()
{
    solidButton->setColor(display.solid, QString());
    blankButton->setColor(display.blank, QStringLiteral("X"));
    undecidedButton->setColor(display.undecided, QString());
}

// The window takes the size its content asks for, smaller as well as larger,
// but no larger than its screen's free area less the window frame; the
// board scrolls in what is left. A scroll bar that must show takes its room
// from the board's side when the screen has it. A maximised or full-screen
// window keeps its size.
void MainWindow::fitToContent()
{
    if (isMaximized() || isFullScreen())
        return;
    // The board's size reaches the window only through the scroll area.
    boardView->updateGeometry();
    centralWidget()->layout()->activate();
    layout()->activate();

    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize room = available.size() - frame;
    QSize wanted = sizeHint();
    const int barWidth = boardView->verticalScrollBar()->sizeHint().width();
    const int barHeight = boardView->horizontalScrollBar()->sizeHint().height();
    const bool tooTall = wanted.height() > room.height();
    if (tooTall)
        wanted.rwidth() += barWidth;
    if (wanted.width() > room.width()) {
        wanted.rheight() += barHeight;
        if (!tooTall && wanted.height() > room.height())
            wanted.rwidth() += barWidth;
    }
    wanted = wanted.boundedTo(room);

    // The whole window, frame included, stays on the screen.
    QRect placed(frameGeometry().topLeft(), wanted + frame);
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    if (placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
    resize(wanted);
}

void MainWindow::loadSettings()
{
    const storedSettings stored = settingsStore::load();
    defaultWidth = stored.defaultWidth;
    defaultHeight = stored.defaultHeight;
    gameColumns = defaultWidth;
    gameRows = defaultHeight;
    clickMode = stored.clickMode;
    display = stored.display;
}

void MainWindow::saveSettings()
{
    storedSettings stored;
    stored.defaultWidth = defaultWidth;
    stored.defaultHeight = defaultHeight;
    stored.clickMode = clickMode;
    stored.display = display;
    settingsStore::save(stored);
}

// No parent and no title: the box shows the application name, as the
// window does.
bool MainWindow::confirm(const QString &question)
{
    QMessageBox box;
    box.setText(question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    // A held Space or X repeats; a repeat would toggle its cell back.
    const bool repeat = event->isAutoRepeat();
    if (event->key() == Qt::Key_Z && (modifiers & Qt::ControlModifier) && shift)
        game->redo();
    else if (event->key() == Qt::Key_Z && (modifiers & Qt::ControlModifier))
        game->undo();
    else if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        QMainWindow::keyPressEvent(event);
    else if (event->key() == Qt::Key_Left)
        game->moveCursor(0, -1, shift);
    else if (event->key() == Qt::Key_Right)
        game->moveCursor(0, 1, shift);
    else if (event->key() == Qt::Key_Up)
        game->moveCursor(-1, 0, shift);
    else if (event->key() == Qt::Key_Down)
        game->moveCursor(1, 0, shift);
    else if (event->key() == Qt::Key_Space && !repeat)
        game->markCursor(paintButton::left, shift);
    else if (event->key() == Qt::Key_X && !repeat)
        game->markCursor(paintButton::right, shift);
    else if (!repeat || (event->key() != Qt::Key_Space && event->key() != Qt::Key_X))
        QMainWindow::keyPressEvent(event);
}

// Letting go of Shift ends a key stroke.
void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        game->endKeyStroke();
    QMainWindow::keyReleaseEvent(event);
}

// The hint's sentence goes to a line below the board that appears with the
// first hint, so that the window of a player who never asks for one is as
// before. The sentence wraps, since it is often wider than a small board.
void MainWindow::showHint()
{
    const QString text = game->showHint();
    if (text.isEmpty())
        return;
    if (!hintLabel) {
        hintLabel = new QLabel(this);
        hintLabel->setObjectName(QStringLiteral("hintText"));
        hintLabel->setWordWrap(true);
        mainLayout->addWidget(hintLabel);
        hintLabel->show();
    }
    hintLabel->setText(text);
    // The window's size hint knows nothing of wrapping: the lines the
    // sentence takes at the window's width are asked for here. The label
    // is narrower than the window by the bar's margins, so this errs on
    // the side of room.
    hintLabel->setMinimumHeight(hintLabel->heightForWidth(std::max(width() - 20, 100)));
    fitToContent();
}

void MainWindow::solved()
{
    solutionButton->setEnabled(false);
    hintAction->setEnabled(false);
    QMessageBox box;
    box.setWindowTitle(tr("Well done"));
    box.setText(tr("You have solved the puzzle!"));
    box.exec();
}

void MainWindow::setUndo(bool status)
{
    undoButton->setEnabled(status);
}

void MainWindow::setRedo(bool status)
{
    redoButton->setEnabled(status);
}

void MainWindow::undo()
{
    game->undo();
}

void MainWindow::redo()
{
    game->redo();
}

void MainWindow::toggleSolution()
{
    if (solutionShown) {
        game->hideSolution();
        solutionButton->setText(tr("Show solution"));
    } else {
        game->showSolution();
        solutionButton->setText(tr("Hide solution"));
    }
    solutionShown = !solutionShown;
    saveGame();
}

// The dialog's result is not looked at: closing it in any way starts a game
// of the size it shows.
void MainWindow::newGame()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;

    dimensionDialog dialog(this, &gameColumns, &gameRows);
    dialog.exec();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    gameColumns = dialog.getColumns();
    gameRows = dialog.getRows();
    // Built out of sight: widgets put in a shown board would each show only
    // later, from the event loop, and until then the board's size leaves
    // them out. Shown again, the board shows them all at once.
    solutionShown = false;
    boardView->widget()->hide();
    game->startGame(gameColumns, gameRows);
    boardView->widget()->show();
    QGuiApplication::restoreOverrideCursor();
    gameStarted();
}

// The controls of a game that has just begun.
void MainWindow::gameStarted()
{
    restartAction->setEnabled(true);
    copyCodeAction->setEnabled(!game->puzzleCode().isEmpty());
    saveFileAction->setEnabled(true);
    hintAction->setEnabled(true);
    if (hintLabel)
        hintLabel->clear();
    solutionButton->setEnabled(true);
    solutionButton->setText(tr("Show solution"));
    // The game on the board is the kept one now.
    continueAction->setEnabled(false);
    fitToContent();
}

void MainWindow::copyPuzzleCode()
{
    QGuiApplication::clipboard()->setText(game->puzzleCode());
}

// A code that does not read, or names no puzzle the game would make, is
// refused with what is wrong with it, and the running game goes on.
void MainWindow::openPuzzleCode()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    bool entered = false;
    const QString text = QInputDialog::getText(this, tr("Open puzzle code"), tr("Puzzle code:"), QLineEdit::Normal,
                                               QString(), &entered);
    if (!entered)
        return;
    decodedpuzzle decoded = puzzleFromCode(text.toStdString());
    if (decoded.error != codeerror::none) {
        warn(codeErrorText(decoded.error));
        return;
    }
    solutionShown = false;
    boardView->widget()->hide();
    const std::string code = puzzleCodeOf(*decoded.puzzle);
    game->startPuzzle(std::move(decoded.puzzle), code);
    boardView->widget()->show();
    gameStarted();
}

// A kept game that reads but cannot be played (its code does not make its
// puzzle) is set aside as one that does not read would have been.
void MainWindow::continueLastGame()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    continueAction->setEnabled(false);
    const std::optional<savedgame> saved = gameStore::load();
    solutionShown = false;
    boardView->widget()->hide();
    const bool continued = saved && game->continueGame(*saved);
    boardView->widget()->show();
    if (!continued) {
        if (saved)
            gameStore::setAside();
        warn(tr("The last game could not be read. The file was kept aside, unchanged, beside %1.")
                 .arg(QDir::toNativeSeparators(gameStore::filePath())));
        return;
    }
    gameStarted();
    if (saved->solutionShown)
        toggleSolution();
    if (saved->game.solved) {
        solutionButton->setEnabled(false);
        hintAction->setEnabled(false);
    }
}

// The file dialog is window-modal and answers through a signal, so the
// window's own event loop keeps running while the player browses.
void MainWindow::askPuzzleFile(QFileDialog::AcceptMode mode, void (MainWindow::*chosen)(const QString &))
{
    auto *dialog = new QFileDialog(this, mode == QFileDialog::AcceptOpen ? tr("Open puzzle file")
                                                                        : tr("Save puzzle file"));
    dialog->setObjectName(QStringLiteral("puzzleFileDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilters({tr("Nonogram clue files (*.non)"), tr("All files (*)")});
    dialog->setDefaultSuffix(QStringLiteral("non"));
    connect(dialog, &QFileDialog::fileSelected, this, chosen);
    dialog->open();
}

void MainWindow::openPuzzleFile()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    askPuzzleFile(QFileDialog::AcceptOpen, &MainWindow::openPuzzleFileAt);
}

// A clue file is read strictly; what is wrong with it is said with its
// line, and the running game goes on. The puzzle need not come from this
// game, so it is solved first, on a thread of its own, while a dialog
// offers to cancel: one without a solution is refused; one with several
// is played, any grid that satisfies every clue solving it.
void MainWindow::openPuzzleFileAt(const QString &path)
{
    QByteArray bytes;
    nonfile file;
    switch (settingsFile(path).read(bytes)) {
    case settingsFile::state::read:
        file = readNonFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        break;
    case settingsFile::state::tooBig:
        file.error = {nonerrorkind::toolarge, 0};
        break;
    case settingsFile::state::absent:
    case settingsFile::state::unusable:
        warn(tr("%1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (file.error.kind != nonerrorkind::none) {
        warn(tr("%1 is not a puzzle this game can open: %2")
                 .arg(QDir::toNativeSeparators(path), clueFileErrorText(file.error)));
        return;
    }
    const int columns = int(file.columnClues.size());
    const int rows = int(file.rowClues.size());
    if (columns < settingsStore::minimumSize || rows < settingsStore::minimumSize) {
        warn(tr("The board shows puzzles of %1 to %2 rows and columns; this one has %3 columns and %4 rows.")
                 .arg(settingsStore::minimumSize)
                 .arg(settingsStore::maximumSize)
                 .arg(columns)
                 .arg(rows));
        return;
    }
    completesolver solver(std::uint64_t(columns), std::uint64_t(rows), &file.columnClues, &file.rowClues);
    const solveoutcome outcome = solveWithCancel(solver);
    if (outcome == solveoutcome::cancelled)
        return;
    if (outcome == solveoutcome::none) {
        warn(tr("This puzzle has no solution: no grid satisfies all of its clues."));
        return;
    }
    solutionShown = false;
    boardView->widget()->hide();
    game->startPuzzle(std::make_unique<nonopuzzle>(columns, solver.solution()), std::string());
    boardView->widget()->show();
    gameStarted();
    if (outcome == solveoutcome::several) {
        QMessageBox box;
        box.setText(tr("This puzzle has more than one solution. Any grid that satisfies every clue solves it."));
        box.exec();
    }
}

// The window takes no input meanwhile; the dialog, a window of its own,
// shows once the search has taken a moment.
solveoutcome MainWindow::solveWithCancel(completesolver &solver)
{
    std::atomic<bool> cancelled{false};
    solver.setCancelCheck([&cancelled] { return cancelled.load(); });
    solveoutcome outcome = solveoutcome::cancelled;
    std::unique_ptr<QThread> worker(QThread::create([&solver, &outcome] { outcome = solver.solve(); }));
    QProgressDialog progress(tr("Solving the puzzle..."), tr("Cancel"), 0, 0);
    progress.setWindowTitle(tr("Open puzzle file"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(300);
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    setEnabled(false);
    progress.setValue(0);
    // Started from within the loop: a search that ended before the loop
    // ran would have quit a loop not yet running, which then never would.
    QTimer::singleShot(0, &loop, [&worker] { worker->start(); });
    loop.exec();
    // The loop also ends when the application quits: the search stops then.
    cancelled = true;
    worker->wait();
    setEnabled(true);
    return outcome;
}

void MainWindow::savePuzzleFile()
{
    askPuzzleFile(QFileDialog::AcceptSave, &MainWindow::savePuzzleFileAt);
}

void MainWindow::savePuzzleFileAt(const QString &path)
{
    const savedgame current = game->savedGame();
    const std::string bytes = writeNonFile(current.columnClues, current.rowClues);
    if (!settingsFile(path).replace(QByteArray(bytes.data(), int(bytes.size()))))
        warn(tr("The puzzle could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::warn(const QString &text)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.exec();
}

QString MainWindow::clueFileErrorText(const nonerror &error)
{
    const QString where = error.line > 0 ? tr("line %1: ").arg(error.line) : QString();
    switch (error.kind) {
    case nonerrorkind::toolarge:
        return tr("the file is larger than a clue file can be (64 KiB).");
    case nonerrorkind::linetoolong:
        return where + tr("the line is too long.");
    case nonerrorkind::malformedline:
        return where + tr("the line is neither a keyword nor a clue.");
    case nonerrorkind::duplicate:
        return where + tr("this was given before.");
    case nonerrorkind::sizeoutofrange:
        return where + tr("the size must be a number from 1 to 30.");
    case nonerrorkind::missingwidth:
        return where + tr("the width is missing.");
    case nonerrorkind::missingheight:
        return where + tr("the height is missing.");
    case nonerrorkind::missingrows:
        return tr("the rows section is missing.");
    case nonerrorkind::missingcolumns:
        return tr("the columns section is missing.");
    case nonerrorkind::toofewclues:
        return where + tr("this section has fewer clues than lines.");
    case nonerrorkind::strayclue:
        return where + tr("a clue outside a section, or one too many.");
    case nonerrorkind::notanumber:
        return where + tr("a clue holds something other than numbers and commas.");
    case nonerrorkind::zerobesideblocks:
        return where + tr("a 0 beside other numbers.");
    case nonerrorkind::cluedoesnotfit:
        return where + tr("the clue's runs do not fit the line.");
    case nonerrorkind::totalsdiffer:
        return tr("the rows and the columns have different numbers of solid cells.");
    case nonerrorkind::none:
        break;
    }
    return QString();
}

void MainWindow::saveGame()
{
    savedgame saved = game->savedGame();
    saved.solutionShown = solutionShown;
    gameStore::save(saved);
}

QString MainWindow::codeErrorText(codeerror error)
{
    switch (error) {
    case codeerror::malformed:
        return tr("This is not a puzzle code. A code looks like 15x20-0884B9F-G.");
    case codeerror::badcharacter:
        return tr("This puzzle code holds a character that no code has.");
    case codeerror::sizeoutofrange:
        return tr("This puzzle code names a size outside 3 to 30.");
    case codeerror::stateoutofrange:
    case codeerror::wrongcheck:
        return tr("This puzzle code has a typo: its last character does not match the rest.");
    case codeerror::notaccepted:
        return tr("This puzzle code names no puzzle that this game makes.");
    case codeerror::none:
        break;
    }
    return QString();
}

void MainWindow::restartGame()
{
    if (confirm(tr("Restart game?")))
        game->restart();
}

// New default sizes are saved but leave the size that the next dimensions
// dialog proposes alone; they apply from the next start.
void MainWindow::settings()
{
    settingsDialog dialog(this, defaultWidth, defaultHeight, display, clickMode);
    if (dialog.exec() != QDialog::Accepted)
        return;
    defaultWidth = dialog.getColumns();
    defaultHeight = dialog.getRows();
    clickMode = dialog.getClickMode();
    display = dialog.getDisplaySettings();
    game->setColors(display);
    game->setClickMode(clickMode);
    paintClickButtons();
    setClickButtonsVisible(clickMode != 0);
    fitToContent();
    // Saving waits for the disk, several times what the new look takes to
    // paint; the player sees the board change first.
    repaint();
    saveSettings();
}

// Ends the process at once: nothing is closed or saved first.
void MainWindow::quit()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit anyway?")))
        return;
    std::exit(0);
}

// Each call opens one more window. Closing one deletes it: a hidden window
// kept for the rest of the run would hold its backing store, several MB
// each, for nothing.
void MainWindow::help()
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Help"));
    auto *windowLayout = new QHBoxLayout(window);
    windowLayout->addWidget(new QLabel(tr(
        "<h2>What are nonograms?</h2>"
        "<p>Nonograms are logic puzzles played on a rectangular grid of cells. Each cell is either coloured (a solid) or left<br>"
        "blank (an X). At the start every cell is empty, and your task is to find out which of the cells are coloured and which<br>"
        "are not, using nothing but the numbers printed beside the grid.</p>"
        "<p>Every row and every column carries a clue: a series of numbers that tells how many solids the line holds and how<br>"
        "they are grouped. The clue (3 1 2) means, from left to right: a run of 3 consecutive solids, one or more blanks, a<br>"
        "single solid, more blanks, and a run of 2 consecutive solids. In a row of 10 cells, (-###-#--##) and (###-#-##--)<br>"
        "are two possible arrangements, where # is a solid and - a blank. Because the rows and the columns both have clues,<br>"
        "only one arrangement is correct, and the puzzle is to find it. A clue of 0 means that the line holds no solid at all.</p>"
        "<h2>How to play</h2>"
        "<p>Choose New game from the Game menu and enter the number of rows and columns of the field, from 3 to 30 each.<br>"
        "Generating the puzzle can take a few seconds for big ones; every puzzle can be solved by logic alone, without guessing.</p>"
        "<p>All cells start blank. Click a cell to mark it solid; hold the button down and drag to mark larger areas in one stroke;<br>"
        "click a marked cell again to revert it. A right click (and drag) marks cells you know to be blank, shown by an X in<br>"
        "the cell: that is only a convenience and not needed for solving. In the click mode \"left click or tap\", chosen in the<br>"
        "settings, the three coloured buttons above the puzzle choose what the left button paints. The row and the column under<br>"
        "the pointer are highlighted, and a thin gap after every fifth row and column helps with counting.</p>"
        "<p>Every move is checked automatically, and you are told at once when the puzzle is solved. Undo and redo single cells with the arrow buttons, Ctrl+Z and Ctrl+Shift+Z.</p>"
        "<p>The \"Show solution\" button shows the remaining solids in grey and possible mistakes (blanks marked as solids) in<br>"
        "red; pressing the button again hides the solution. Restart game clears all your marks, and Settings changes the<br>"
        "colours, the size of the cells, the click mode and the size that new games start with.</p>")
        + tr("<h2>Keyboard and hints</h2>"
             "<p>The arrow keys move a frame over the cells. Space marks the framed cell as the left button would, X as the<br>"
             "right button would; hold Shift, press Space or X and move with the arrows to mark a whole stroke, which ends when<br>"
             "you let go of Shift. Hint (Ctrl+H, in the Game menu) shows where a next step can be found and why, or how many<br>"
             "marks are wrong; it changes no cell. \"Grey out finished clues\" in the settings strikes through the clue numbers<br>"
             "your marks have settled.</p>")
        + tr("<h2>Keeping and sharing puzzles</h2>"
             "<p>The game on the board is kept on disk after every change: Continue last game, in the Game menu, brings it<br>"
             "back after the game was closed. Copy puzzle code puts a short code for the puzzle on the clipboard, and Open<br>"
             "puzzle code makes the same puzzle from it on any machine. Open puzzle file plays a puzzle from a .non clue file,<br>"
             "made by this game or another one, and Save puzzle file writes the current puzzle's clues to such a file.</p>"),
        window));
    window->show();
}

void MainWindow::about()
{
    QMessageBox::about(this, tr("About tallyweft"),
                       tr("<h3>tallyweft %1</h3>"
                          "<p>A nonogram puzzle game: every puzzle is generated for you and can be "
                          "solved by logic alone.</p>"
                          "<p>Made by the tallyweft developers.</p>")
                           .arg(QStringLiteral(TALLYWEFT_VERSION)));
}

void MainWindow::setClickSolid()
{
    game->setClickState(0);
}

void MainWindow::setClickEmpty()
{
    game->setClickState(1);
}

void MainWindow::setClickUndecided()
{
    game->setClickState(2);
}
