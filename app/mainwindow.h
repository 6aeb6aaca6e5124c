#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "completesolver.h"
#include "displaysettings.h"
#include "nonfile.h"
#include "puzzlecode.h"

#include <QFileDialog>
#include <QMainWindow>

#include <memory>

class QAction;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class nonobutton_base;
class nonogame;

// The game's one window: the "Game" and "Help" menus, a control row (undo,
// redo, show/hide solution and, in click mode "left click or tap", three
// click-state buttons) above the board. It holds the settings, asks the
// confirmation questions and runs the dialogs; all game logic is the board's.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    // Ctrl+Z undoes, Ctrl+Shift+Z redoes; the arrows, Space and X play the
    // board; other keys go to the base class.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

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
    void gameStarted();
    void copyPuzzleCode();
    void openPuzzleCode();
    void continueLastGame();
    // Shows a file dialog for clue files that calls chosen with the path
    // the player accepts.
    void askPuzzleFile(QFileDialog::AcceptMode mode, void (MainWindow::*chosen)(const QString &));
    void openPuzzleFile();
    void openPuzzleFileAt(const QString &path);
    void savePuzzleFile();
    void savePuzzleFileAt(const QString &path);
    // Runs the solver off the window's thread, with a dialog to cancel it.
    solveoutcome solveWithCancel(completesolver &solver);
    static void warn(const QString &text);
    static QString clueFileErrorText(const nonerror &error);
    // Keeps the game on the board on disk.
    void saveGame();
    static QString codeErrorText(codeerror error);

    int defaultWidth = 20;
    int defaultHeight = 20;
    int clickMode = 0;
    displaySettings display;
    int gameColumns = 20;
    int gameRows = 20;
    bool solutionShown = false;
    // Deleted before the base class deletes the widgets, so the board can
    // still take its cells and grid out of the board widget it lays out.
    std::unique_ptr<nonogame> game;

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
    QAction *quitAction = nullptr;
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
};

#endif
