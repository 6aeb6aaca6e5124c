#include "mainwindow.h"

#include "boardkeys.h"
#include "boardsize.h"
#include "boardzoom.h"
#include "designdialogs.h"
#include "designerwindow.h"
#include "dimensiondialog.h"
#include "errortext.h"
#include "gamesession.h"
#include "nonobutton_base.h"
#include "nonogame.h"
#include "settingsdialog.h"
#include "settingsstore.h"
#include "translations.h"
#include "undobuttons.h"
#include "unfinisheddialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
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
#include <QVBoxLayout>

#include <algorithm>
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
    // The session hears of a solved game first, to time and count it.
    session = std::make_unique<gameSession>(*game);
    connect(game.get(), SIGNAL(solved()), this, SLOT(solved()));
    connect(game.get(), SIGNAL(setUndo(bool)), this, SLOT(setUndo(bool)));
    connect(game.get(), SIGNAL(setRedo(bool)), this, SLOT(setRedo(bool)));
    game->setColors(display);
    game->setClickMode(clickMode);

    auto *central = new QWidget;
    setCentralWidget(central);
    createMenus();
    createRecordMenus();
    createControls();
    createViewMenu();
    createPlayInfo();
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
    connect(session.get(), &gameSession::unfinishedGamesChanged, this, [this] { showUnfinishedGamesState(); });
    connect(session.get(), &gameSession::saveFailed, this, [this](const QString &message) {
        saveStatus->setText(message);
        saveStatus->show();
    });
    connect(session.get(), &gameSession::saveResumed, this, [this] {
        saveStatus->clear();
        saveStatus->hide();
    });
    connect(session.get(), &gameSession::searchStarted, this, [this] { showSearch(); });
    connect(session.get(), &gameSession::searchFinished, this, [this] {
        searchProgress.reset();
        setEnabled(true);
    });
    showUnfinishedGamesState();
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
    unfinishedAction = new QAction(tr("&Unfinished games..."), this);
    unfinishedAction->setObjectName(QStringLiteral("unfinishedAction"));
    connect(unfinishedAction, &QAction::triggered, this, [this] { showUnfinishedGames(); });
    gameMenu->addAction(unfinishedAction);
    // Z: the one letter of the item no other item takes in any language.
    designAction = new QAction(tr("Design a pu&zzle..."), this);
    designAction->setObjectName(QStringLiteral("designAction"));
    connect(designAction, &QAction::triggered, this, [this] { designPuzzle(); });
    gameMenu->addAction(designAction);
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

    const undoButtons history = makeUndoButtons(this);
    undoButton = history.undo;
    redoButton = history.redo;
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

    // Who made a puzzle from a file, and on what terms; hidden, and taking
    // no room, for a generated puzzle.
    creditsLine = new QLabel(this);
    creditsLine->setObjectName(QStringLiteral("creditsLine"));
    creditsLine->setWordWrap(true);
    creditsLine->setTextFormat(Qt::PlainText);
    creditsLine->hide();
    mainLayout->addWidget(creditsLine);

    // Hidden, it takes no room: the window looks as always while the game
    // is kept on disk.
    saveStatus = new QLabel(this);
    saveStatus->setObjectName(QStringLiteral("saveStatus"));
    saveStatus->setWordWrap(true);
    saveStatus->hide();
    mainLayout->addWidget(saveStatus);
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
    difficulty = stored.difficulty;
}

void MainWindow::saveSettings()
{
    storedSettings stored;
    stored.defaultWidth = defaultWidth;
    stored.defaultHeight = defaultHeight;
    stored.clickMode = clickMode;
    stored.display = display;
    stored.difficulty = difficulty;
    const writeOutcome written = settingsStore::save(stored);
    if (!written)
        warn(errortext::settingsNotSaved(settingsFile::userFilePath(), written.reason));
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
    if (!playBoardKey(*game, *event))
        QMainWindow::keyPressEvent(event);
}

// The board takes keys only while the window holds the focus, so its
// cursor shows only then; a menu or another window leaves it in place.
void MainWindow::focusInEvent(QFocusEvent *event)
{
    game->setCursorShown(true);
    QMainWindow::focusInEvent(event);
}

void MainWindow::focusOutEvent(QFocusEvent *event)
{
    game->setCursorShown(event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason);
    QMainWindow::focusOutEvent(event);
}

// Letting go of Shift ends a key stroke.
void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    releaseBoardKey(*game, *event);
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
        mainLayout->insertWidget(mainLayout->indexOf(boardView) + 1, hintLabel);
    }
    hintLabel->setText(text);
    hintLabel->show();
    session->noteHint();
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
    showResult();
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
    const bool show = !session->solutionShown();
    if (show)
        game->showSolution();
    else
        game->hideSolution();
    solutionButton->setText(show ? tr("Hide solution") : tr("Show solution"));
    session->setSolutionShown(show);
}

// The dialog's result is not looked at: closing it in any way starts a game
// of the size it shows. The game it replaces is kept, as every game is.
void MainWindow::newGame()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;

    dimensionDialog dialog(this, &gameColumns, &gameRows, difficulty);
    dialog.exec();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    gameColumns = dialog.getColumns();
    gameRows = dialog.getRows();
    placeGame([&] { return session->newGame(gameColumns, gameRows, dialog.getDifficulty()); });
    QGuiApplication::restoreOverrideCursor();
    // Kept like the other settings, once the game is on the board.
    if (dialog.getDifficulty() != difficulty) {
        difficulty = dialog.getDifficulty();
        saveSettings();
    }
}

// Built out of sight: widgets put in a shown board would each show only
// later, from the event loop, and until then the board's size leaves them
// out. Shown again, the board shows them all at once. What the player
// should know about the new game, or why there is none, follows.
void MainWindow::placeGame(const std::function<gameSession::outcome()> &start)
{
    boardView->widget()->hide();
    const gameSession::outcome placed = start();
    if (placed.started())
        fitNewBoard();
    boardView->widget()->show();
    if (placed.started())
        gameStarted();
    if (placed.message.isEmpty())
        return;
    if (placed.started()) {
        QMessageBox box;
        box.setText(placed.message);
        box.exec();
    } else {
        warn(placed.message);
    }
}

// The controls of a game that has just begun, or continued. The continue
// item has followed the session's unfinishedGamesChanged already.
void MainWindow::gameStarted()
{
    const bool running = game->isRunning();
    restartAction->setEnabled(true);
    copyCodeAction->setEnabled(!game->shareCode().isEmpty());
    saveFileAction->setEnabled(true);
    hintAction->setEnabled(running);
    if (hintLabel) {
        hintLabel->clear();
        hintLabel->hide();
        hintLabel->setMinimumHeight(0);
    }
    solutionButton->setEnabled(running);
    solutionButton->setText(session->solutionShown() ? tr("Hide solution") : tr("Show solution"));
    if (session->solutionShown())
        game->showSolution();
    showCredits();
    showPlayInfo();
    fitToContent();
    // Space and X play the board: the focus must not stay on a control or
    // with a dialog that has just closed.
    setFocus(Qt::OtherFocusReason);
}

// A puzzle's title is its maker's due: the window is named after it while
// it is played, and the credits the file gives stand below the board.
void MainWindow::showCredits()
{
    const QString title = session->property("title");
    setWindowTitle(title.isEmpty() ? QString() : tr("%1 \u2013 tallyweft").arg(title));
    QStringList credits;
    if (const QString author = session->property("by"); !author.isEmpty())
        credits << tr("By %1").arg(author);
    if (const QString copyright = session->property("copyright"); !copyright.isEmpty())
        credits << copyright;
    if (const QString licence = session->property("license"); !licence.isEmpty())
        credits << tr("Licence: %1").arg(licence);
    creditsLine->setText(credits.join(QStringLiteral(" \u00b7 ")));
    creditsLine->setVisible(!credits.isEmpty());
}

void MainWindow::showUnfinishedGamesState()
{
    continueAction->setEnabled(session->hasUnfinishedGame());
}

void MainWindow::copyPuzzleCode()
{
    QGuiApplication::clipboard()->setText(game->shareCode());
}

void MainWindow::openPuzzleCode()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    bool entered = false;
    const QString text = QInputDialog::getText(this, tr("Open puzzle code"), tr("Puzzle code:"), QLineEdit::Normal,
                                               QString(), &entered);
    if (entered)
        placeGame([&] { return session->openCode(text); });
}

void MainWindow::continueLastGame()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    placeGame([this] { return session->continueGame(); });
}

// The list asks nothing itself: a game chosen to continue replaces the one
// on the board after the usual question.
void MainWindow::showUnfinishedGames()
{
    unfinishedGamesDialog dialog(this, *session);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    const QString chosen = dialog.chosenGame();
    placeGame([&] { return session->continueGame(chosen); });
}

// The game on the board stays until the player plays the design, and is
// kept then as every game is.
void MainWindow::designPuzzle()
{
    designSizeDialog size(this, designColumns, designRows);
    if (size.exec() != QDialog::Accepted)
        return;
    designColumns = size.columns();
    designRows = size.rows();
    designerWindow designer(this, designColumns, designRows, display);
    if (designer.exec() != QDialog::Accepted)
        return;
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    const nonfile design = designer.design();
    placeGame([&] { return session->playDesign(design); });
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

void MainWindow::openFileAtStart(const QString &path)
{
    openPuzzleFileAt(path);
}

void MainWindow::openPuzzleFileAt(const QString &path)
{
    placeGame([&] { return session->openFile(path); });
}

// The window takes no input while the session searches; the dialog, a
// window of its own, shows once the search has taken a moment.
void MainWindow::showSearch()
{
    setEnabled(false);
    searchProgress = std::make_unique<QProgressDialog>(tr("Solving the puzzle..."), tr("Cancel"), 0, 0);
    searchProgress->setWindowTitle(tr("Open puzzle file"));
    searchProgress->setWindowModality(Qt::ApplicationModal);
    searchProgress->setMinimumDuration(300);
    connect(searchProgress.get(), &QProgressDialog::canceled, session.get(), &gameSession::cancelSearch);
    searchProgress->setValue(0);
}

void MainWindow::savePuzzleFile()
{
    askPuzzleFile(QFileDialog::AcceptSave, &MainWindow::savePuzzleFileAt);
}

void MainWindow::savePuzzleFileAt(const QString &path)
{
    const writeOutcome written = session->savePuzzleFile(path);
    if (!written)
        warn(errortext::puzzleFileNotSaved(path, written.reason));
}

void MainWindow::warn(const QString &text)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.exec();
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
    zoom->setStoredSize(display.fieldSize);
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
    windowLayout->addWidget(new QLabel(helpPage(), window));
    window->show();
}

// The page in the language of the game's texts, English where there is none.
QString MainWindow::helpPage()
{
    QFile page(QStringLiteral(":/help/help_%1.html").arg(translations::installed()));
    if (!page.exists())
        page.setFileName(QStringLiteral(":/help/help.html"));
    page.open(QIODevice::ReadOnly);
    return QString::fromUtf8(page.readAll()).arg(boardsize::minimum).arg(boardsize::maximum);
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

// Zoom. The zoomed size goes to the board alone: the settings keep theirs.

void MainWindow::createViewMenu()
{
    zoom = new boardZoom(this);
    zoom->setStoredSize(display.fieldSize);
    connect(zoom, &boardZoom::changed, this, [this] { showZoomedBoard(); });
    boardView->viewport()->installEventFilter(zoom);

    viewMenu = new QMenu(tr("&View"), this);
    menuBar()->insertMenu(helpMenu->menuAction(), viewMenu);
    zoomInAction = new QAction(tr("Zoom &in"), this);
    zoomInAction->setObjectName(QStringLiteral("zoomInAction"));
    // Ctrl and "=", the "+" key's own without Shift, as well.
    zoomInAction->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomInAction, &QAction::triggered, zoom, &boardZoom::zoomIn);
    viewMenu->addAction(zoomInAction);
    zoomOutAction = new QAction(tr("Zoom &out"), this);
    zoomOutAction->setObjectName(QStringLiteral("zoomOutAction"));
    zoomOutAction->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    connect(zoomOutAction, &QAction::triggered, zoom, &boardZoom::zoomOut);
    viewMenu->addAction(zoomOutAction);
    actualSizeAction = new QAction(tr("&Actual size"), this);
    actualSizeAction->setObjectName(QStringLiteral("actualSizeAction"));
    actualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(actualSizeAction, &QAction::triggered, zoom, &boardZoom::actualSize);
    viewMenu->addAction(actualSizeAction);
    showZoomState();
}

void MainWindow::showZoomedBoard()
{
    displaySettings shown = display;
    shown.fieldSize = zoom->size();
    game->setColors(shown);
    showZoomState();
    fitToContent();
}

// Only what a board can do is offered; before the first game, nothing.
void MainWindow::showZoomState()
{
    const bool board = game->isRunning() || game->cellAt(0, 0);
    zoomInAction->setEnabled(board && zoom->canZoomIn());
    zoomOutAction->setEnabled(board && zoom->canZoomOut());
    actualSizeAction->setEnabled(board && zoom->size() != zoom->storedSize());
}

// Called with the new board built and not yet shown. The room is the
// screen's free area less the window's frame and everything around the
// board; the cells take what the clues leave of it.
void MainWindow::fitNewBoard()
{
    int side = zoom->storedSize();
    if (game->puzzleCode().isEmpty()) {
        // What the window has around the view now, it keeps.
        const QSize around = size() - boardView->size();
        const QSize room = screen()->availableGeometry().size() - (frameGeometry().size() - this->size()) - around;
        const QSize clues = game->boardSize(0);
        side = std::min(zoom->fittingSize(game->columns(), clues.width(), room.width()),
                        zoom->fittingSize(game->rows(), clues.height(), room.height()));
    }
    // The board was built at the zoom's last size. Blocked: the caller
    // shows the board and fits the window.
    if (side != zoom->size()) {
        const QSignalBlocker quiet(zoom);
        zoom->setSize(side);
        displaySettings shown = display;
        shown.fieldSize = side;
        game->setColors(shown);
    }
    showZoomState();
}
