#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "displaysettings.h"
#include "gamesession.h"

#include <QFileDialog>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressDialog;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class boardZoom;
class nonobutton_base;
class nonogame;

// The game's one window: the "Game" and "Help" menus, a control row (undo,
// redo, show/hide solution and, in click mode "left click or tap", three
// click-state buttons) above the board, and a line below it that says when
// the game cannot be saved. It holds the settings, asks the confirmation
// questions and runs the dialogs; which game is played and where it is kept
// is the game session's, and all game logic is the board's.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens the puzzle file the game was started with, as Open puzzle file
    // does with a chosen one; a file that does not open is warned about.
    void openFileAtStart(const QString &path);

protected:
    // Ctrl+Z undoes, Ctrl+Shift+Z redoes; the arrows, Space and X play the
    // board; other keys go to the base class.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The time played stands still while the window is inactive or minimised.
    void changeEvent(QEvent *event) override;

private slots:
    void solved();
    void setUndo(bool status);
    void setRedo(bool status);
    void undo();
    void redo();
    void toggleSolution();
    void newGame();
    void restartGame();
    void settings();
    void quit();
    void help();
    void about();
    void setClickSolid();
    void setClickEmpty();
    void setClickUndecided();

private:
    void createMenus();
    void createControls();
    void setClickButtonsVisible(bool visible);
    // Gives the click-state buttons the current solid, blank and undecided
    // colours.
    void paintClickButtons();
    void fitToContent();
    void loadSettings();
    void saveSettings();
    // Asks an OK/Cancel question with Cancel as default; true only for OK.
    bool confirm(const QString &question);
    void showHint();
    // Puts the game start makes on the board, or says why there is none.
    void placeGame(const std::function<gameSession::outcome()> &start);
    void gameStarted();
    void showCredits();
    void showUnfinishedGamesState();
    void copyPuzzleCode();
    void openPuzzleCode();
    void continueLastGame();
    void showUnfinishedGames();
    // Asks a size, opens the designer on it and plays the design if asked.
    void designPuzzle();
    // Shows a file dialog for clue files that calls chosen with the path
    // the player accepts.
    void askPuzzleFile(QFileDialog::AcceptMode mode, void (MainWindow::*chosen)(const QString &));
    void openPuzzleFile();
    void openPuzzleFileAt(const QString &path);
    void savePuzzleFile();
    void savePuzzleFileAt(const QString &path);
    // The dialog that offers to cancel the session's search.
    void showSearch();

    // Zoom: the View menu between Game and Help, and the cell size of the
    // running board.
    void createViewMenu();
    // The board at the zoom's size, the window fitted to it.
    void showZoomedBoard();
    // A new board starts at the stored cell size; a puzzle file's board
    // that would not fit the screen at it starts smaller.
    void fitNewBoard();
    void showZoomState();
    static void warn(const QString &text);
    static QString helpPage();

    // Grades, the time played, the records and the puzzle of the day
    // (mainwindowrecords.cpp).
    // "Statistics" and "Puzzle of the day", before Quit.
    void createRecordMenus();
    // The line below the board with the grade, the time and the result.
    void createPlayInfo();
    void syncClock();
    void showPlayInfo();
    void showTimePlayed();
    void showResult();
    void showStatistics();
    void playDailyPuzzle();

    int defaultWidth = 20;
    int defaultHeight = 20;
    int clickMode = 0;
    displaySettings display;
    int gameColumns = 20;
    int gameRows = 20;
    // The size the designer last asked for, proposed again.
    int designColumns = 15;
    int designRows = 15;
    // Deleted before the base class deletes the widgets, so the board can
    // still take its cells and grid out of the board widget it lays out.
    std::unique_ptr<nonogame> game;
    // Deleted before the board it plays on.
    std::unique_ptr<gameSession> session;
    std::unique_ptr<QProgressDialog> searchProgress;

    QMenu *gameMenu = nullptr;
    QAction *newGameAction = nullptr;
    QAction *restartAction = nullptr;
    QAction *settingsAction = nullptr;
    QAction *hintAction = nullptr;
    QAction *copyCodeAction = nullptr;
    QAction *openCodeAction = nullptr;
    QAction *continueAction = nullptr;
    QAction *openFileAction = nullptr;
    QAction *saveFileAction = nullptr;
    QAction *unfinishedAction = nullptr;
    QAction *designAction = nullptr;
    QAction *quitAction = nullptr;
    QMenu *viewMenu = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *actualSizeAction = nullptr;
    boardZoom *zoom = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpAction = nullptr;
    QAction *aboutAction = nullptr;

    QVBoxLayout *mainLayout = nullptr;
    QScrollArea *boardView = nullptr;
    QHBoxLayout *controlLayout = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *solutionButton = nullptr;
    nonobutton_base *solidButton = nullptr;
    nonobutton_base *blankButton = nullptr;
    nonobutton_base *undecidedButton = nullptr;
    QLabel *hintLabel = nullptr; // made by the first hint
    QLabel *creditsLine = nullptr;
    QLabel *saveStatus = nullptr;

    gradechoice difficulty = gradechoice::any;
    QAction *statisticsAction = nullptr;
    QAction *dailyAction = nullptr;
    QWidget *playInfo = nullptr;
    QLabel *gradeLabel = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *resultLine = nullptr;
    QLabel *recordsStatus = nullptr;
    QTimer *clockTick = nullptr;
};

#endif
