/*
 * Drives the main window inside the test process as a player would, through menu actions, buttons,
 * cells and keys, and then checks what widgets, clipboard, settings file and kept games show. An
 * action that opens a modal dialog blocks in trigger(), so a test first sets a whenModal watcher
 * whose callback answers the dialog; the flag it returns tells afterwards that the callback ran.
 * Where one dialog leads to another, the callback sets the next watcher before it closes its own
 * dialog. Cell states are mostly recognised by colour, so writeColours must run before the window
 * under test is made. Settings and games lie in one temporary folder, emptied before each test.
 */
#include "dimensiondialog.h"
#include "gamefolders.h"
#include "gamestore.h"
#include "nonfile.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "windowdriver.h"
#include "nonobutton.h"
#include "settingsdialog.h"

#include <QAction>
#include <QClipboard>
#include <QInputDialog>
#include <QRegularExpression>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// How a test answers a question box.
enum class answer { ok, cancel, escape, enter };
// Registers the enum with Qt's type system, so that the data tables can hold a column of type
// answer and QFETCH can read it back.
Q_DECLARE_METATYPE(answer)

// Records the override cursor while the board puts its cells in place.
class cursorRecorder : public QObject
{
public:
    // Qt sends ChildAdded to the parent, so a filter on the board's inner widget sees the cells
    // arriving. One shape is kept for each child added while an override cursor is set; a child
    // added without one leaves no entry.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && QGuiApplication::overrideCursor())
            shapes.append(QGuiApplication::overrideCursor()->shape());
        // The base class returns false, which passes the event on to the watched widget, so
        // recording does not change how the board is built.
        return QObject::eventFilter(watched, event);
    }
    QList<Qt::CursorShape> shapes;
};

// Keeps no window between tests: a test that needs one makes its own. What the tests share is the
// temporary folder, so a test that wants particular settings writes them itself before it makes
// its window.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these three by name. initTestCase runs once before the tests; init and cleanup
    // run around each test function and, where there is a data table, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    // The remaining private slots run as tests in the order of declaration. A slot whose name ends
    // in _data is not a test: it fills the table for the slot of the same name without the ending,
    // which then runs once per row.
    void fifteenSlotsInOrder();
    void firstStartState();
    void storedSettingsColourTheControls();
    void newGameQuestion_data();
    void newGameQuestion();
    void escapedDimensionsStillStartShownSize();
    void waitCursorWhileBuilding();
    void restartQuestion_data();
    void restartQuestion();
    void quitCancelledGoesOn_data();
    void quitCancelledGoesOn();
    void quitExitsWithZero_data();
    void quitExitsWithZero();
    void settingsDialogOutcome_data();
    void settingsDialogOutcome();
    void clickModeShowsAndHidesButtons();
    void keysLeaveClickedControlsAlone_data();
    void keysLeaveClickedControlsAlone();
    void clickStateButtonsTakeNoFocus();
    void windowFitsItsContent_data();
    void windowFitsItsContent();
    void toggleSolutionAcrossGames();
    void undoRedoKeys_data();
    void undoRedoKeys();
    void solvingShowsWellDone();
    void keyboardPlaysTheBoard();
    void lastGameContinues();
    void puzzleFiles_data();
    void puzzleFiles();
    void puzzleWithSeveralSolutions();
    void cancelledSearchChangesNothing();
    void unreadableGameIsSetAside_data();
    void unreadableGameIsSetAside();
    void puzzleCodeMakesTheSamePuzzle();
    void badPuzzleCodeChangesNothing_data();
    void badPuzzleCodeChangesNothing();
    void hintGoesBelowTheBoard();
    void helpOpensOneWindowPerCall();
    void aboutNamesProgramAndVersion();
    void resourcesAreThere();

private:
    QString confPath() const;
    static void writeColours();
    static void answerQuestion(QMessageBox *box, answer reply);
    static bool painted(QWidget *cell, const QColor &color);
    static bool looksSolid(QWidget *cell);
    static void pressKey(QWidget &window, Qt::Key key);

    // Lives as long as the test object and removes its folder on destruction, so the settings and
    // games outlast the single tests but not the run.
    QTemporaryDir configHome;
};

// Five colours that differ from one another and from the defaults the reset test expects (50, 50,
// 150 for solid, 215, 215, 215 for blank and white for undecided). A cell's colour therefore tells
// its state, and also whether the stored settings were read.
static const QColor storedSolid(11, 22, 33);
static const QColor storedBlank(44, 55, 66);
static const QColor storedUndecided(240, 230, 200);
static const QColor storedHintSolid(77, 200, 99);
static const QColor storedHintBlank(200, 30, 130);

void tst_mainwindow::initTestCase()
{
    QVERIFY(configHome.isValid());
    useGameFoldersIn(configHome.path());
    // Proves that a default QSettings resolves into the temporary folder. If it did not,
    // writeColours would write somewhere else and init would clear a file that nobody uses, so
    // settings would leak from one test into the next.
    QCOMPARE(QSettings().fileName(), confPath());
}

// Puts each test, and each row of a data table, back to a first start: no settings and no kept
// game.
void tst_mainwindow::init()
{
    QFile::remove(confPath());
    // removeRecursively also returns true when the folder does not exist, so the check holds
    // before the first game has been kept.
    QVERIFY(QDir(gameStore::folder()).removeRecursively());
}

// Help windows have no parent; they are not left for the next test.
void tst_mainwindow::cleanup()
{
    // topLevelWidgets returns its list by value, so deleting a window inside the loop does not
    // disturb the iteration.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QLatin1String("Help"))
            delete widget;
    }
}

// The place where QSettings keeps its native file on Unix: a folder named after the organisation
// and a .conf file named after the application. initTestCase compares it with what QSettings
// itself reports.
QString tst_mainwindow::confPath() const
{
    return configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

// Must run before the window whose cells it is to colour. The local QSettings writes its changes
// out when it is destroyed, so the file is there on return and settingsDialogOutcome can note its
// time. Five keys are written; that test counts them, so a key added here changes its numbers.
void tst_mainwindow::writeColours()
{
    QSettings store;
    store.setValue(QStringLiteral("color solid"), storedSolid);
    store.setValue(QStringLiteral("color blank"), storedBlank);
    store.setValue(QStringLiteral("color undecided"), storedUndecided);
    store.setValue(QStringLiteral("color hint solid"), storedHintSolid);
    store.setValue(QStringLiteral("color hint blank"), storedHintBlank);
}

// Ok and Cancel are pressed as buttons, while Escape and Return go to the box as keys, which tests
// what the box makes of them. The box must have both standard buttons, as button() returns null
// for one that is not there.
void tst_mainwindow::answerQuestion(QMessageBox *box, answer reply)
{
    switch (reply) {
    case answer::ok:
        box->button(QMessageBox::Ok)->click();
        break;
    case answer::cancel:
        box->button(QMessageBox::Cancel)->click();
        break;
    case answer::escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case answer::enter:
        // Return presses the box's default button, so the outcome depends on which button that is.
        // In newGameQuestion it is Cancel, and the game goes on.
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
}

// An exact comparison: a cell slightly darkened by the highlight does not match, for which there
// is looksSolid. rgb() drops the alpha value. The widget must be a nonobutton_base, because the
// result of the cast is used without a test for null.
bool tst_mainwindow::painted(QWidget *cell, const QColor &color)
{
    return qobject_cast<nonobutton_base *>(cell)->color().rgb() == color.rgb();
}

// Solid, plain or darkened by the highlight.
bool tst_mainwindow::looksSolid(QWidget *cell)
{
    // With storedSolid at 11, 22, 33 the three channels may lie in 8 to 14, 19 to 25 and 30 to 36.
    // The nearest other stored colour, blank at 44, 55, 66, is 33 away in each channel, so the
    // tolerance cannot confuse the two.
    const QColor face = qobject_cast<nonobutton_base *>(cell)->color();
    return std::abs(face.red() - storedSolid.red()) <= 3 && std::abs(face.green() - storedSolid.green()) <= 3
           && std::abs(face.blue() - storedSolid.blue()) <= 3;
}

// A key press as the keyboard makes it: to the widget with the focus, or to
// the window when none has it.
void tst_mainwindow::pressKey(QWidget &window, Qt::Key key)
{
    // QTest delivers a key to the widget it is given, whatever has the focus, so the focus widget
    // has to be looked up first. A key that this widget ignores goes on to its parents, and so
    // reaches the window.
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, key);
}

void tst_mainwindow::fifteenSlotsInOrder()
{
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QCOMPARE(meta.className(), "MainWindow");
    QStringList slotNames;
    // methodOffset is the index of the first method that MainWindow declares itself, so inherited
    // ones are left out. The indices follow the order of declaration, which makes the comparison
    // below depend on order as well as on names. A signal added to the class would already fail
    // the slot check in the loop.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        slotNames << QString::fromLatin1(method.methodSignature());
    }
    const QStringList expected{"solved()",        "setUndo(bool)",   "setRedo(bool)", "undo()",
                               "redo()",          "toggleSolution()", "newGame()",    "restartGame()",
                               "settings()",      "quit()",          "help()",        "about()",
                               "setClickSolid()", "setClickEmpty()", "setClickUndecided()"};
    QCOMPARE(slotNames, expected);
    // propertyCount includes inherited properties and propertyOffset counts just those, so
    // equality means that the class declares none of its own.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

// Depends on init having removed settings and kept games: the menus, the disabled controls and the
// proposed size are those of a program that has stored nothing yet.
void tst_mainwindow::firstStartState()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QString());

    const QList<QAction *> menus = window.menuBar()->actions();
    // The View menu stands between; the zoom tests look into it.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.at(0)->text(), QStringLiteral("&Game"));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&View"));
    QCOMPARE(menus.at(2)->text(), QStringLiteral("&Help"));
    QStringList gameItems, helpItems;
    for (QAction *item : menus.at(0)->menu()->actions()) {
        // Only the later Hint has a shortcut.
        if (item->objectName() == QLatin1String("hintAction"))
            QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        else
            QVERIFY(item->shortcut().isEmpty());
        gameItems << item->text();
    }
    for (QAction *item : menus.at(2)->menu()->actions())
        helpItems << item->text();
    QCOMPARE(gameItems, QStringList({"&New game", "&Restart game", "&Settings", "&Hint", "&Copy puzzle code",
                                     "&Open puzzle code...", "Con&tinue last game", "Open puzzle &file...",
                                     "Sa&ve puzzle file...", "&Unfinished games...", "Stat&istics",
                                     "&Puzzle of the day", "Design a pu&zzle...", "&Quit"}));
    QVERIFY(!child<QAction>(window, "saveFileAction")->isEnabled());
    QVERIFY(!child<QAction>(window, "copyCodeAction")->isEnabled());
    QVERIFY(child<QAction>(window, "openCodeAction")->isEnabled());
    QVERIFY(!child<QAction>(window, "hintAction")->isEnabled());
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("hintText")));
    QCOMPARE(helpItems, QStringList({"&Help", "&About"}));
    QVERIFY(!child<QAction>(window, "restartAction")->isEnabled());
    QVERIFY(child<QAction>(window, "newGameAction")->isEnabled());

    auto *undoButton = child<QPushButton>(window, "undoButton");
    auto *redoButton = child<QPushButton>(window, "redoButton");
    auto *solutionButton = child<QPushButton>(window, "solutionButton");
    QVERIFY(!undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());
    QVERIFY(!solutionButton->isEnabled());
    QVERIFY(undoButton->text().isEmpty());
    QVERIFY(!undoButton->icon().isNull());
    QVERIFY(!redoButton->icon().isNull());
    QCOMPARE(solutionButton->text(), QStringLiteral("Show solution"));
    // The window is not shown in this test, so isVisible() would be false for all its controls.
    // isHidden() tells a button that was hidden on its own from one that merely waits for its
    // window.
    for (const char *name : {"solidButton", "blankButton", "undecidedButton"})
        QVERIFY(child<nonobutton_base>(window, name)->isHidden());
    QVERIFY(cells(window).isEmpty());

    int proposedColumns = 0, proposedRows = 0;
    // The proposed size is read before the boxes are changed, so it is the default of 20 by 20 and
    // not the 3 by 3 entered afterwards.
    auto answered = whenModal<dimensionDialog>([&](dimensionDialog *dialog) {
        proposedColumns = dialog->getColumns();
        proposedRows = dialog->getRows();
        child<QSpinBox>(*dialog, "columnsBox")->setValue(3);
        child<QSpinBox>(*dialog, "rowsBox")->setValue(3);
        dialog->accept();
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(proposedColumns, 20);
    QCOMPARE(proposedRows, 20);
    // init removed the file, so its absence shows that neither making the window nor starting a 3
    // x 3 game stores any settings.
    QVERIFY(!QFile::exists(confPath()));
}

// The control row, left to right: undo, redo, "Show solution", 30 pixels,
// solid, 10 pixels, blank "X", 10 pixels, undecided.
void tst_mainwindow::storedSettingsColourTheControls()
{
    writeColours();
    // The temporary QSettings is destroyed at the end of this statement, so the value is stored
    // before the window below reads it. Click mode 1 is the one in which the three state buttons
    // are visible.
    QSettings().setValue(QStringLiteral("clickMode"), 1);
    MainWindow window;

    auto *row = qobject_cast<QBoxLayout *>(window.centralWidget()->layout()->itemAt(0)->layout());
    QVERIFY(row);
    // Six widgets and three spacers: the widgets stand at 0, 1, 2, 4, 6 and 8, the spacers at 3, 5
    // and 7.
    QCOMPARE(row->count(), 9);
    QCOMPARE(row->itemAt(0)->widget(), child<QWidget>(window, "undoButton"));
    QCOMPARE(row->itemAt(1)->widget(), child<QWidget>(window, "redoButton"));
    QCOMPARE(row->itemAt(2)->widget(), child<QWidget>(window, "solutionButton"));
    QCOMPARE(row->itemAt(4)->widget(), child<QWidget>(window, "solidButton"));
    QCOMPARE(row->itemAt(6)->widget(), child<QWidget>(window, "blankButton"));
    QCOMPARE(row->itemAt(8)->widget(), child<QWidget>(window, "undecidedButton"));
    // Pairs of position in the row and width: the spacer at 3 is 30 pixels wide, those at 5 and 7
    // are 10. The fixed policy keeps a gap from growing when the row is wider than its contents.
    for (const auto &spacer : {std::make_pair(3, 30), std::make_pair(5, 10), std::make_pair(7, 10)}) {
        QSpacerItem *item = row->itemAt(spacer.first)->spacerItem();
        QVERIFY(item);
        QCOMPARE(item->sizeHint().width(), spacer.second);
        QCOMPARE(item->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    const struct {
        const char *name;
        QColor color;
        QString text;
    } buttons[] = {{"solidButton", storedSolid, QString()},
                   {"blankButton", storedBlank, QStringLiteral("X")},
                   {"undecidedButton", storedUndecided, QString()}};
    for (const auto &expected : buttons) {
        auto *button = child<nonobutton_base>(window, expected.name);
        QVERIFY(!button->isHidden());
        QVERIFY(painted(button, expected.color));
        QCOMPARE(button->text(), expected.text);
        QCOMPARE(button->maximumSize(), QSize(26, 26));
    }

    startGame(window, 3, 4);
    QVERIFY(painted(cells(window).first(), storedUndecided));
}

void tst_mainwindow::newGameQuestion_data()
{
    QTest::addColumn<answer>("reply");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("OK") << answer::ok << true;
    QTest::newRow("Cancel") << answer::cancel << false;
    QTest::newRow("Escape") << answer::escape << false;
    QTest::newRow("Enter takes the default Cancel") << answer::enter << false;
}

void tst_mainwindow::newGameQuestion()
{
    QFETCH(answer, reply);
    QFETCH(bool, goesOn);
    MainWindow window;
    startGame(window, 4, 3);
    const QList<nonobutton *> before = cells(window);

    QString asked, title;
    bool cancelIsDefault = false, noIcon = false;
    // Stays false when the question is refused. When it is accepted, the inner watcher's flag
    // takes its place, so one comparison with goesOn covers both outcomes.
    auto dimensionsShown = std::make_shared<bool>(false);
    auto answered = whenModal<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        title = box->windowTitle();
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        noIcon = box->icon() == QMessageBox::NoIcon;
        if (goesOn) {
            // Set before the question is answered, because OK leads straight to the dimensions
            // dialog, and that would otherwise block trigger() with nobody to close it.
            dimensionsShown = whenModal<dimensionDialog>([](dimensionDialog *dialog) {
                child<QSpinBox>(*dialog, "columnsBox")->setValue(5);
                child<QSpinBox>(*dialog, "rowsBox")->setValue(3);
                dialog->accept();
            });
        }
        answerQuestion(box, reply);
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("A game is running. Quit game and start new?"));
    QCOMPARE(title, QString());
    QVERIFY(cancelIsDefault);
    QVERIFY(noIcon);
    QCOMPARE(*dimensionsShown, goesOn);
    // Accepted, the board has 5 x 3 = 15 cells in place of 4 x 3 = 12. Refused, the lists are
    // compared pointer by pointer, so the board must still hold the same cell widgets in the same
    // order.
    if (goesOn)
        QCOMPARE(cells(window).size(), 15);
    else
        QCOMPARE(cells(window), before);
}

void tst_mainwindow::escapedDimensionsStillStartShownSize()
{
    MainWindow window;
    auto answered = whenModal<dimensionDialog>([](dimensionDialog *dialog) {
        child<QSpinBox>(*dialog, "columnsBox")->setValue(4);
        child<QSpinBox>(*dialog, "rowsBox")->setValue(6);
        // Escape rejects the dialog, yet a game starts with the size its boxes show: 4 x 6 gives
        // the 24 cells checked below.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(cells(window).size(), 24);
    QVERIFY(child<QAction>(window, "restartAction")->isEnabled());
    QVERIFY(child<QPushButton>(window, "solutionButton")->isEnabled());

    int proposedColumns = 0, proposedRows = 0;
    // Asks for another game to see what the dialog proposes: the 4 by 6 of the escaped dialog must
    // have been remembered as if it had been accepted.
    auto proposed = whenModal<QMessageBox>([&](QMessageBox *box) {
        whenModal<dimensionDialog>([&](dimensionDialog *dialog) {
            proposedColumns = dialog->getColumns();
            proposedRows = dialog->getRows();
            dialog->reject();
        });
        box->button(QMessageBox::Ok)->click();
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*proposed);
    QCOMPARE(proposedColumns, 4);
    QCOMPARE(proposedRows, 6);
}

void tst_mainwindow::waitCursorWhileBuilding()
{
    MainWindow window;
    cursorRecorder recorder;
    // The cells become children of the scroll area's inner widget, not of the scroll area, so the
    // filter has to sit there to see them arrive.
    child<QScrollArea>(window, "boardView")->widget()->installEventFilter(&recorder);
    startGame(window, 5, 5);
    // all_of is true for an empty list, so without this check a board that was built under no
    // override cursor at all would pass.
    QVERIFY(!recorder.shapes.isEmpty());
    QVERIFY(std::all_of(recorder.shapes.cbegin(), recorder.shapes.cend(),
                        [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
    // An override cursor stays until it is restored, so one left behind would show the wait cursor
    // over the whole application after the board is ready.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_mainwindow::restartQuestion_data()
{
    QTest::addColumn<answer>("reply");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("OK") << answer::ok << true;
    QTest::newRow("Cancel") << answer::cancel << false;
    QTest::newRow("Escape") << answer::escape << false;
}

// A restart clears the marks but leaves the solution toggle as it was.
void tst_mainwindow::restartQuestion()
{
    QFETCH(answer, reply);
    QFETCH(bool, restarts);
    writeColours();
    MainWindow window;
    startGame(window, 4, 4);
    nonobutton *cell = cells(window).first();
    // Calls the cell's slot by name, which marks it without a mouse event. Nothing here sends the
    // "released" that ends a stroke, as solvingShowsWellDone does.
    QMetaObject::invokeMethod(cell, "solid");
    QVERIFY(painted(cell, storedSolid));
    auto *solutionButton = child<QPushButton>(window, "solutionButton");
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QCOMPARE(solutionButton->text(), QStringLiteral("Hide solution"));

    QString asked;
    auto answered = whenModal<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        answerQuestion(box, reply);
    });
    child<QAction>(window, "restartAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("Restart game?"));
    QCOMPARE(solutionButton->text(), QStringLiteral("Hide solution"));

    // The solution is hidden again before the colours are compared, because a shown solution
    // paints cells in the hint colours and would cover the marks.
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QCOMPARE(solutionButton->text(), QStringLiteral("Show solution"));
    // The cell must be either undecided or solid, and which one depends on the answer. Checking
    // both rules out a third colour, such as a hint colour left over from the shown solution.
    QCOMPARE(painted(cell, storedUndecided), restarts);
    QCOMPARE(painted(cell, storedSolid), !restarts);
    const QList<nonobutton *> after = cells(window);
    QVERIFY(std::none_of(after.cbegin(), after.cend(), [](QWidget *c) { return painted(c, storedHintSolid); }));
}

void tst_mainwindow::quitCancelledGoesOn_data()
{
    QTest::addColumn<answer>("reply");
    QTest::newRow("Cancel") << answer::cancel;
    QTest::newRow("Escape") << answer::escape;
}

void tst_mainwindow::quitCancelledGoesOn()
{
    QFETCH(answer, reply);
    MainWindow window;
    startGame(window, 3, 3);
    const QList<nonobutton *> before = cells(window);

    QString asked;
    auto answered = whenModal<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        answerQuestion(box, reply);
    });
    child<QAction>(window, "quitAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("A game is running. Quit anyway?"));
    // The same cell widgets in the same order: refusing to quit must not rebuild or clear the
    // board.
    QCOMPARE(cells(window), before);
}

void tst_mainwindow::quitExitsWithZero_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::newRow("no game: no question") << false;
    QTest::newRow("game running: OK") << true;
}

// exit(0) would end the test runner, so Quit runs in a forked copy of it.
// The child ends with 3 if quit() returns and with 4 if it is asked a
// question it should not be.
void tst_mainwindow::quitExitsWithZero()
{
    QFETCH(bool, gameRunning);
    MainWindow window;
    if (gameRunning)
        startGame(window, 3, 3);

    // fork copies the stdio buffers too. Text still waiting in them would be printed twice, once
    // by each process, as the exit(0) in the child flushes its copy.
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    // The child must not leave this block by returning, or two copies of the test runner would go
    // on with the remaining tests. The watcher is set without a running game as well, so that an
    // unexpected question ends the child with 4 instead of blocking it.
    if (pid == 0) {
        whenModal<QMessageBox>(
            [gameRunning](QMessageBox *box) {
                if (!gameRunning || box->text() != QLatin1String("A game is running. Quit anyway?"))
                    _exit(4);
                box->button(QMessageBox::Ok)->click();
            },
            5000);
        child<QAction>(window, "quitAction")->trigger();
        _exit(3);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only when the process ended by itself and not by a signal, so
    // this is checked first.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void tst_mainwindow::settingsDialogOutcome_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("changes accepted") << "change";
    QTest::newRow("reset accepted") << "reset";
    QTest::newRow("cancelled") << "cancel";
}

void tst_mainwindow::settingsDialogOutcome()
{
    QFETCH(QString, action);
    writeColours();
    // Taken after writeColours has stored its keys and before the window exists. In the cancelled
    // row the same time must be found again, which shows that the file was not rewritten, not even
    // with equal values.
    const QDateTime writtenBefore = QFileInfo(confPath()).lastModified();
    MainWindow window;
    startGame(window, 4, 3);

    auto answered = whenModal<settingsDialog>([&](settingsDialog *dialog) {
        if (action == QLatin1String("reset"))
            QTest::mouseClick(child<QPushButton>(*dialog, "resetButton"), Qt::LeftButton);
        // The cancelled row makes the same edits as the accepted one, so it shows that edits are
        // dropped and not just that an untouched dialog stores nothing.
        if (action == QLatin1String("change") || action == QLatin1String("cancel")) {
            child<QSpinBox>(*dialog, "columnsBox")->setValue(8);
            child<QSpinBox>(*dialog, "rowsBox")->setValue(9);
            child<QComboBox>(*dialog, "clickModeList")->setCurrentIndex(1);
            child<QSpinBox>(*dialog, "fieldSizeBox")->setValue(33);
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        buttons->button(action == QLatin1String("cancel") ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)
            ->click();
    });
    child<QAction>(window, "settingsAction")->trigger();
    QVERIFY(*answered);

    QSettings store;
    nonobutton *cell = cells(window).first();
    if (action == QLatin1String("cancel")) {
        // The five colours from writeColours and nothing else: cancelling adds no key.
        QCOMPARE(store.allKeys().size(), 5);
        QCOMPARE(QFileInfo(confPath()).lastModified(), writtenBefore);
        QCOMPARE(cell->maximumSize(), QSize(20, 20));
        QVERIFY(painted(cell, storedUndecided));
        QVERIFY(child<nonobutton_base>(window, "solidButton")->isHidden());
    } else if (action == QLatin1String("change")) {
        // Five colours plus width, height, clickMode and field size. OK stores the whole set,
        // including the colours that were not changed in the dialog.
        QCOMPARE(store.allKeys().size(), 9);
        QCOMPARE(store.value(QStringLiteral("width")).toInt(), 8);
        QCOMPARE(store.value(QStringLiteral("height")).toInt(), 9);
        QCOMPARE(store.value(QStringLiteral("clickMode")).toInt(), 1);
        QCOMPARE(store.value(QStringLiteral("field size")).toInt(), 33);
        QCOMPARE(store.value(QStringLiteral("color undecided")).value<QColor>(), storedUndecided);
        QCOMPARE(store.value(QStringLiteral("color hint blank")).value<QColor>(), storedHintBlank);
        // The running board takes the new cell size at once; no new game is needed.
        QCOMPARE(cell->maximumSize(), QSize(33, 33));
        QVERIFY(painted(cell, storedUndecided));
        QVERIFY(!child<nonobutton_base>(window, "solidButton")->isHidden());
    } else {
        // A reset that is accepted writes the defaults out as values, in place of the stored
        // colours, and does not remove the keys. So the count is nine here too.
        QCOMPARE(store.allKeys().size(), 9);
        QCOMPARE(store.value(QStringLiteral("width")).toInt(), 20);
        QCOMPARE(store.value(QStringLiteral("clickMode")).toInt(), 0);
        QCOMPARE(store.value(QStringLiteral("field size")).toInt(), 20);
        QCOMPARE(store.value(QStringLiteral("color solid")).value<QColor>(), QColor(50, 50, 150));
        QCOMPARE(store.value(QStringLiteral("color undecided")).value<QColor>(), QColor(255, 255, 255));
        QVERIFY(painted(cell, QColor(255, 255, 255)));
    }

    // The click-state buttons show the colours the board now paints.
    const bool reset = action == QLatin1String("reset");
    QVERIFY(painted(child<nonobutton_base>(window, "solidButton"), reset ? QColor(50, 50, 150) : storedSolid));
    QVERIFY(painted(child<nonobutton_base>(window, "blankButton"), reset ? QColor(215, 215, 215) : storedBlank));
    QVERIFY(painted(child<nonobutton_base>(window, "undecidedButton"),
                    reset ? QColor(255, 255, 255) : storedUndecided));
    QCOMPARE(child<nonobutton_base>(window, "blankButton")->text(), QStringLiteral("X"));

    // The next dimensions dialog still proposes the last game's size.
    int proposedColumns = 0, proposedRows = 0;
    auto proposed = whenModal<QMessageBox>([&](QMessageBox *box) {
        whenModal<dimensionDialog>([&](dimensionDialog *dialog) {
            proposedColumns = dialog->getColumns();
            proposedRows = dialog->getRows();
            dialog->accept();
        });
        box->button(QMessageBox::Ok)->click();
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*proposed);
    // In the row with changes the stored size is 8 by 9 by now, and after a reset it is the
    // default. Getting 4 by 3 in each row shows that the size of the last game wins over the
    // stored one.
    QCOMPARE(proposedColumns, 4);
    QCOMPARE(proposedRows, 3);
}

void tst_mainwindow::clickModeShowsAndHidesButtons()
{
    MainWindow window;
    // The window starts in mode 0, as no settings are stored, so the sequence shows the buttons,
    // hides them and shows them again in one and the same window.
    for (int mode : {1, 0, 1}) {
        auto answered = whenModal<settingsDialog>([mode](settingsDialog *dialog) {
            child<QComboBox>(*dialog, "clickModeList")->setCurrentIndex(mode);
            dialog->accept();
        });
        child<QAction>(window, "settingsAction")->trigger();
        QVERIFY(*answered);
        for (const char *name : {"solidButton", "blankButton", "undecidedButton"})
            QCOMPARE(child<nonobutton_base>(window, name)->isHidden(), mode == 0);
        QCOMPARE(QSettings().value(QStringLiteral("clickMode")).toInt(), mode);
    }
}

void tst_mainwindow::keysLeaveClickedControlsAlone_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");

    QTest::newRow("nothing clicked, Space") << QString() << int(Qt::Key_Space);
    QTest::newRow("nothing clicked, Return") << QString() << int(Qt::Key_Return);
    // Three controls with two keys each give six rows, besides the two in which nothing is
    // clicked. The control is named by its object name, and an empty name means no click.
    for (const char *name : {"undoButton", "redoButton", "solutionButton"}) {
        QTest::addRow("%s clicked, Space", name) << QString::fromLatin1(name) << int(Qt::Key_Space);
        QTest::addRow("%s clicked, Return", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
    }
}

// Space and Return do nothing to the game after a click on a control, nor
// after a dialog gave the window back its focus; the Tab key still reaches
// the control, and Space then presses it.
void tst_mainwindow::keysLeaveClickedControlsAlone()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    writeColours();
    MainWindow window;
    window.show();
    // Qt gives a widget the focus only in an active window, so without this wait focusWidget()
    // would say nothing about the controls.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    startGame(window, 5, 5);
    // The window system gives the window back its activation after the
    // dialog, which the offscreen platform leaves to the program.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QList<nonobutton *> board = cells(window);
    nonobutton *first = board.at(0);
    nonobutton *second = board.at(1);
    QMetaObject::invokeMethod(first, "solid");
    QMetaObject::invokeMethod(second, "solid");
    // Both undone, so that one click on Redo leaves one more move to redo.
    if (control == QLatin1String("redoButton")) {
        // Each press undoes one mark. After both, Redo has two moves: the click below brings back
        // the first, and Space on the button later brings back the second.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    }
    auto *solutionButton = child<QPushButton>(window, "solutionButton");
    // Space is the board's key now: the first press shows the keyboard
    // cursor, and its row and column are highlighted as under the pointer,
    // which also recolours a shown solution there by state. The marks
    // stay, and so does the solution button.
    const bool solutionShown = control == QLatin1String("solutionButton");
    // What must not change, as a list of texts, so that a failed comparison shows the difference.
    // The look of the two cells is left out when the solution is shown and the key is Space, since
    // the highlight may recolour them then.
    const auto state = [&] {
        QStringList marks{solutionButton->text()};
        if (!solutionShown || key != Qt::Key_Space)
            marks << (looksSolid(first) ? "solid" : "not solid") << (looksSolid(second) ? "solid" : "not solid");
        return marks;
    };

    QPushButton *button = control.isEmpty() ? nullptr : child<QPushButton>(window, qPrintable(control));
    if (button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // A click must not leave the focus on the button, or the next Space would press it again
        // instead of going to the board.
        QVERIFY(QApplication::focusWidget() != button);
    }
    // Taken after the click, so that the effect of the click itself does not count as a change
    // made by the key.
    const QStringList before = state();
    pressKey(window, Qt::Key(key));
    QCOMPARE(state(), before);

    if (!button)
        return;
    // Goes on until the button has the focus, with eight presses as the limit, so that a control
    // Tab cannot reach fails the comparison below and does not loop for ever.
    for (int i = 0; i < 8 && QApplication::focusWidget() != button; ++i)
        pressKey(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    pressKey(window, Qt::Key_Space);
    // There is something left for the second press to change: after the click, Undo still has the
    // first mark to take back, Redo has the second to bring back, and the solution button switches
    // its text back to "Show solution".
    QVERIFY(state() != before);
}

// In click mode "left click or tap" no click-state button shows a focus
// mark, which would look like the chosen state: not at the start, not after
// a click, not on the way of the Tab key. The clicks still choose.
void tst_mainwindow::clickStateButtonsTakeNoFocus()
{
    writeColours();
    QSettings().setValue(QStringLiteral("clickMode"), 1);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QWidget *> buttons{child<QWidget>(window, "solidButton"), child<QWidget>(window, "blankButton"),
                                   child<QWidget>(window, "undecidedButton")};
    QVERIFY(!buttons.contains(QApplication::focusWidget()));

    startGame(window, 3, 3);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!buttons.contains(QApplication::focusWidget()));
    nonobutton *cell = cells(window).first();
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QVERIFY(!buttons.contains(QApplication::focusWidget()));
    // In this click mode the chosen state decides what a cell becomes. The blank button was
    // clicked last, so even the cell's "solid" slot must give the blank colour.
    QMetaObject::invokeMethod(cell, "solid");
    QVERIFY(painted(cell, storedBlank));
    for (QWidget *button : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!buttons.contains(QApplication::focusWidget()));
    }
    // Checked after each press and not just at the end, since the focus could pass over a state
    // button on its way round.
    for (int i = 0; i < 8; ++i) {
        pressKey(window, Qt::Key_Tab);
        QVERIFY(!buttons.contains(QApplication::focusWidget()));
    }
}

void tst_mainwindow::windowFitsItsContent_data()
{
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("secondSize");
    QTest::addColumn<int>("secondFieldSize");

    // Each row changes one thing, so just one of the two branches in the test runs: either the
    // board goes from 30 to 3 cells a side, or the cells go from 40 to 15 pixels on a board of 10.
    QTest::newRow("30 x 30, then 3 x 3") << 20 << 30 << 3 << 20;
    QTest::newRow("cells of 40, then of 15") << 40 << 10 << 10 << 15;
}

// The window shrinks to a smaller board, from a new game or from smaller
// cells, and takes no more than the screen's free area meanwhile.
void tst_mainwindow::windowFitsItsContent()
{
    QFETCH(int, fieldSize);
    QFETCH(int, firstSize);
    QFETCH(int, secondSize);
    QFETCH(int, secondFieldSize);
    QSettings().setValue(QStringLiteral("field size"), fieldSize);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();

    startGame(window, firstSize, firstSize);
    const QSize first = window.size();
    // Makes sure that there is something to shrink: 30 cells of 20 pixels are 600 high and 10
    // cells of 40 are 400, so both rows must start well above this.
    QVERIFY(first.height() > 300);
    QVERIFY2(available.contains(window.frameGeometry()), "the window is larger than the screen");

    if (secondSize != firstSize) {
        auto answered = whenModal<QMessageBox>([=](QMessageBox *box) {
            whenModal<dimensionDialog>([=](dimensionDialog *dialog) {
                child<QSpinBox>(*dialog, "columnsBox")->setValue(secondSize);
                child<QSpinBox>(*dialog, "rowsBox")->setValue(secondSize);
                dialog->accept();
            });
            box->button(QMessageBox::Ok)->click();
        });
        child<QAction>(window, "newGameAction")->trigger();
        QVERIFY(*answered);
    }
    if (secondFieldSize != fieldSize) {
        auto answered = whenModal<settingsDialog>([=](settingsDialog *dialog) {
            child<QSpinBox>(*dialog, "fieldSizeBox")->setValue(secondFieldSize);
            dialog->accept();
        });
        child<QAction>(window, "settingsAction")->trigger();
        QVERIFY(*answered);
    }
    QVERIFY(window.width() < first.width());
    QVERIFY(window.height() < first.height());
    // Smaller than before is not enough: the window must have exactly the size its contents ask
    // for, with no empty space left from the larger board.
    QCOMPARE(window.size(), window.sizeHint());
    QVERIFY(available.contains(window.frameGeometry()));
}

void tst_mainwindow::toggleSolutionAcrossGames()
{
    writeColours();
    MainWindow window;
    startGame(window, 5, 5);
    auto *solutionButton = child<QPushButton>(window, "solutionButton");
    // Fetches the cells again at each call, because the new game further down may replace the
    // widgets of the board.
    const auto hints = [&window]() {
        const QList<nonobutton *> all = cells(window);
        return std::count_if(all.cbegin(), all.cend(), [](QWidget *c) { return painted(c, storedHintSolid); });
    };
    QCOMPARE(hints(), 0);
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QCOMPARE(solutionButton->text(), QStringLiteral("Hide solution"));
    QVERIFY(hints() > 0);
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QCOMPARE(solutionButton->text(), QStringLiteral("Show solution"));
    QCOMPARE(hints(), 0);

    // Leaves the solution shown when the new game starts, so the checks that follow prove that a
    // new game begins with it hidden, unlike a restart, which keeps the toggle as it was.
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    auto answered = whenModal<QMessageBox>([](QMessageBox *box) {
        whenModal<dimensionDialog>([](dimensionDialog *dialog) { dialog->accept(); });
        box->button(QMessageBox::Ok)->click();
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(solutionButton->text(), QStringLiteral("Show solution"));
    QCOMPARE(hints(), 0);
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QCOMPARE(solutionButton->text(), QStringLiteral("Hide solution"));
    QVERIFY(hints() > 0);
}

void tst_mainwindow::undoRedoKeys_data()
{
    // The test marks cell 5 solid and, where undoFirst is true, undoes that before it sends the
    // key. solidAfter tells whether the cell is solid afterwards.
    QTest::addColumn<bool>("undoFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("solidAfter");

    // Plain ints, because the data columns are of type int; the test converts them back to Qt's
    // types. The rows show the rule: Z needs Ctrl, Shift turns undo into redo, and Alt makes no
    // difference.
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    QTest::newRow("Ctrl+Z undoes") << false << int(Qt::Key_Z) << ctrl << false;
    QTest::newRow("Ctrl+Alt+Z undoes") << false << int(Qt::Key_Z) << (ctrl | alt) << false;
    QTest::newRow("Z alone does nothing") << false << int(Qt::Key_Z) << 0 << true;
    QTest::newRow("Shift+Z does nothing") << false << int(Qt::Key_Z) << shift << true;
    QTest::newRow("Ctrl+Y does nothing") << false << int(Qt::Key_Y) << ctrl << true;
    QTest::newRow("Ctrl+Shift+Z redoes") << true << int(Qt::Key_Z) << (ctrl | shift) << true;
    QTest::newRow("Ctrl+Alt+Shift+Z redoes") << true << int(Qt::Key_Z) << (ctrl | alt | shift) << true;
    QTest::newRow("Ctrl+Z after undo changes nothing more") << true << int(Qt::Key_Z) << ctrl << false;
}

void tst_mainwindow::undoRedoKeys()
{
    QFETCH(bool, undoFirst);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, solidAfter);
    writeColours();
    MainWindow window;
    startGame(window, 4, 4);
    auto *undoButton = child<QPushButton>(window, "undoButton");
    auto *redoButton = child<QPushButton>(window, "redoButton");
    QVERIFY(!undoButton->isEnabled());

    nonobutton *cell = cells(window).at(5);
    QMetaObject::invokeMethod(cell, "solid");
    QVERIFY(painted(cell, storedSolid));
    QVERIFY(undoButton->isEnabled());
    if (undoFirst) {
        QTest::mouseClick(undoButton, Qt::LeftButton);
        QVERIFY(painted(cell, storedUndecided));
        QVERIFY(redoButton->isEnabled());
        // The single mark was the whole history, so after one undo nothing is left to take back.
        // The last row relies on this: a further Ctrl+Z finds an empty history.
        QVERIFY(!undoButton->isEnabled());
    }

    QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(painted(cell, storedSolid), solidAfter);
    QCOMPARE(painted(cell, storedUndecided), !solidAfter);
}

// The clue texts of a window's board, columns then rows.
static QStringList clueTexts(MainWindow &window)
{
    QList<QLabel *> labels = window.findChild<QWidget *>(QStringLiteral("boardView"))->findChildren<QLabel *>();
    // findChildren follows the object tree, not the layout, so the labels are sorted by their
    // place in the window: by y first, then by x where y is equal. The positions are mapped to the
    // window because labels with different parents have no common coordinates otherwise.
    std::sort(labels.begin(), labels.end(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (QLabel *label : labels)
        texts << label->text();
    return texts;
}

// Opens text as a puzzle code in window, answering the question about a
// running game with OK; returns the warning, when one is expected. (A
// watcher left waiting for a warning that never comes would answer the
// next test's question.)
static QString openCode(MainWindow &window, const QString &text, bool running, bool warned)
{
    // Shared between this function and a callback that runs later, inside trigger(). It stays
    // empty when no warning is expected.
    auto warning = std::make_shared<QString>();
    // Captures by value, because the callbacks may run after the lambda that set them has
    // returned. The warning's watcher is set before the code is accepted, as accepting is what
    // brings the warning up.
    const auto enterCode = [text, warning, warned] {
        whenModal<QInputDialog>([text, warning, warned](QInputDialog *dialog) {
            if (warned) {
                whenModal<QMessageBox>([warning](QMessageBox *box) {
                    *warning = box->text();
                    box->accept();
                });
            }
            dialog->setTextValue(text);
            dialog->accept();
        });
    };
    // The question about the running game and the warning are both of class QMessageBox. The
    // watchers are therefore set one after the other, each from the callback before it: question,
    // code dialog, warning. Set together, either could answer the wrong box.
    if (running) {
        whenModal<QMessageBox>([enterCode](QMessageBox *box) {
            enterCode();
            box->button(QMessageBox::Ok)->click();
        });
    } else {
        enterCode();
    }
    child<QAction>(window, "openCodeAction")->trigger();
    return *warning;
}

void tst_mainwindow::puzzleCodeMakesTheSamePuzzle()
{
    MainWindow first;
    startGame(first, 7, 5);
    QVERIFY(child<QAction>(first, "copyCodeAction")->isEnabled());
    child<QAction>(first, "copyCodeAction")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    // The size, seven digits or capital letters, and one last character after a dash. The size is
    // fixed to the 7 by 5 of this game, columns first.
    QVERIFY2(QRegularExpression(QStringLiteral("^7x5-[0-9A-Z]{7}-[0-9A-Z]$")).match(code).hasMatch(), qPrintable(code));

    // Another window, with a game of its own running, opens the code,
    // typed in lower case with spaces around it.
    MainWindow second;
    startGame(second, 4, 4);
    openCode(second, QStringLiteral("  ") + code.toLower() + QStringLiteral(" "), true, false);
    // 7 x 5 = 35 cells in place of the window's own 16. The clues are compared too, since a
    // different puzzle of the same size would pass the count.
    QCOMPARE(cells(second).size(), 35);
    QCOMPARE(clueTexts(second), clueTexts(first));
    QVERIFY(second.findChild<QAction *>(QStringLiteral("restartAction"))->isEnabled());
    QVERIFY(!child<QPushButton>(second, "undoButton")->isEnabled());
    child<QAction>(second, "copyCodeAction")->trigger();
    // The code comes back in its usual form, in capitals and without the spaces it was typed with.
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
}

void tst_mainwindow::badPuzzleCodeChangesNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");

    const QString typo = QStringLiteral("This puzzle code has a typo: its last character does not match the rest.");
    QTest::newRow("not a code") << "hello" << "This is not a puzzle code. A code looks like 15x20-0884B9F-G.";
    QTest::newRow("empty") << "" << "This is not a puzzle code. A code looks like 15x20-0884B9F-G.";
    QTest::newRow("letter I") << "15x20-0884I9F-G" << "This puzzle code holds a character that no code has.";
    QTest::newRow("size 2") << "2x20-0884B9F-G" << "This puzzle code names a size outside 3 to 30.";
    // Differs in one character from the code that the messages give as an example: E in place of F
    // at the end of the middle part. The last character G stays, and so no longer fits.
    QTest::newRow("typo") << "15x20-0884B9E-G" << typo;
}

void tst_mainwindow::badPuzzleCodeChangesNothing()
{
    QFETCH(QString, code);
    QFETCH(QString, warning);
    writeColours();
    MainWindow window;
    startGame(window, 4, 4);
    // The mark makes the running game more than an empty board, so a refused code that restarted
    // or cleared the game would show up in the checks at the end.
    nonobutton *cell = cells(window).at(5);
    QMetaObject::invokeMethod(cell, "solid");
    const QStringList clues = clueTexts(window);
    QCOMPARE(openCode(window, code, true, true), warning);
    QCOMPARE(cells(window).size(), 16);
    QCOMPARE(clueTexts(window), clues);
    QVERIFY(painted(cell, storedSolid));
    QVERIFY(child<QPushButton>(window, "undoButton")->isEnabled());
}

// A game kept on disk after every change comes back in a new window as it
// was: marks, both histories and the solution shown.
void tst_mainwindow::lastGameContinues()
{
    writeColours();
    QStringList clues;
    {
        MainWindow first;
        // Nothing can be continued yet, as init has emptied the folder of kept games.
        QVERIFY(!child<QAction>(first, "continueAction")->isEnabled());
        startGame(first, 6, 5);
        clues = clueTexts(first);
        const QList<nonobutton *> board = cells(first);
        for (const int position : {0, 7, 8})
            QTest::mouseClick(board.at(position), Qt::LeftButton);
        QTest::mouseClick(board.at(3), Qt::RightButton);
        // Takes back the blank mark at 3, the latest step. The game now has three steps to undo
        // (0, 7, 8) and one to redo, so both histories have something to carry over to the second
        // window.
        QTest::keyClick(&first, Qt::Key_Z, Qt::ControlModifier);
        child<QPushButton>(first, "solutionButton")->click();
        // Closed without a word: what is on disk is all there is.
    }
    QCOMPARE(keptFiles().size(), 1);

    MainWindow second;
    auto *continueAction = child<QAction>(second, "continueAction");
    QVERIFY(continueAction->isEnabled());
    continueAction->trigger();
    // Once the game runs again there is nothing left to continue, so the item must turn itself
    // off.
    QVERIFY(!continueAction->isEnabled());
    QCOMPARE(clueTexts(second), clues);
    QCOMPARE(child<QPushButton>(second, "solutionButton")->text(), QStringLiteral("Hide solution"));
    QVERIFY(child<QPushButton>(second, "undoButton")->isEnabled());
    QVERIFY(child<QPushButton>(second, "redoButton")->isEnabled());
    child<QPushButton>(second, "solutionButton")->click();
    const QList<nonobutton *> board = cells(second);
    QCOMPARE(board.size(), 30);
    // 6 x 5 = 30 cells. Position 3 counts as not solid here: its blank mark was undone before the
    // first window closed and waits in the redo history.
    for (int position = 0; position < 30; ++position)
        QCOMPARE(painted(board.at(position), storedSolid), position == 0 || position == 7 || position == 8);
    QTest::keyClick(&second, Qt::Key_Z, Qt::ControlModifier, 0);
    QVERIFY(painted(board.at(8), storedUndecided));
    QTest::keyClick(&second, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // After the undo above, the redo history holds two steps: the first press brings back the
    // solid mark at 8, the second the blank one at 3. The order of the steps must therefore have
    // survived on disk, not just the marks.
    QTest::keyClick(&second, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(painted(board.at(3), storedBlank));
    QVERIFY(!child<QPushButton>(second, "redoButton")->isEnabled());
}

// Accepts path in the file dialog that window shows for clue files.
static bool chooseFile(MainWindow &window, const QString &path)
{
    // Earlier dialogs, closed, may wait for their deletion.
    for (auto *dialog : window.findChildren<QFileDialog *>(QStringLiteral("puzzleFileDialog"))) {
        if (dialog->isVisible()) {
            dialog->selectFile(path);
            // QFileDialog declares accept as protected, so it is called by name through the slot
            // that QDialog has public. The call still ends in QFileDialog's own version, which
            // takes over the selected path.
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        }
    }
    return false;
}

// Opens a clue file in window through its menu item and file dialog,
// answering the question about the running game with OK. Gives the text of
// the message at the end, if messaged, in message.
static bool openFile(MainWindow &window, const QString &path, bool messaged, QString &message)
{
    // Callers must have a game running, as otherwise this watcher would be left waiting. It is set
    // apart from the one for the message, because both boxes are of class QMessageBox.
    whenModal<QMessageBox>([](QMessageBox *question) { question->button(QMessageBox::Ok)->click(); });
    child<QAction>(window, "openFileAction")->trigger();
    // By now trigger() has returned with the file dialog still open, which is why chooseFile can
    // find it among the window's children. The message can come up only once a file is accepted,
    // so setting its watcher here is early enough.
    auto shown = std::make_shared<QString>();
    if (messaged) {
        whenModal<QMessageBox>([shown](QMessageBox *box) {
            *shown = box->text();
            box->accept();
        });
    }
    const bool chosen = chooseFile(window, path);
    message = *shown;
    return chosen;
}

void tst_mainwindow::puzzleFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // 25 where the 5 x 5 puzzle opens, and 16 where the file is refused and the 4 x 4 game of the
    // test stays on the board.
    QTest::addColumn<int>("cellsAfter");

    // A frame with a dot in the middle: one solution.
    const QByteArray unique("width 5\nheight 5\nrows\n5\n1,1\n1,1,1\n1,1\n5\ncolumns\n5\n1,1\n1,1,1\n1,1\n5\n");
    QTest::newRow("one solution") << unique << QString() << 25;
    QTest::newRow("malformed")
        << QByteArray("width 5\nheight five\n") << "%1 is not a puzzle this game can open: line 2: the size must be a number from 1 to 63." << 16;
    // Rows and columns both ask for three solid cells, so the sums agree. But the first column
    // needs a solid cell in all three rows, and row 2 may have none.
    QTest::newRow("no solution")
        << QByteArray("width 3\nheight 3\nrows\n1,1\n0\n1\ncolumns\n3\n0\n0\n")
        << "This puzzle has no solution: no grid satisfies all of its clues." << 16;
    QTest::newRow("too large")
        << QByteArray("width 64\nheight 2\n")
        << "%1 is not a puzzle this game can open: line 1: the size must be a number from 1 to 63." << 16;
}

// A clue file opens as a game, or is refused with what is wrong with it,
// the running game untouched; the puzzle saved again reads the same.
void tst_mainwindow::puzzleFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(int, cellsAfter);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("puzzle.non"));
    {
        // The inner block closes the file, and so writes out its contents, before the game opens
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    writeColours();
    // Closed before another window continues its game, which it holds.
    std::optional<MainWindow> open;
    // A reference into the optional above: it must not be used after open.reset() has destroyed
    // the window.
    MainWindow &window = open.emplace();
    startGame(window, 4, 4);
    QMetaObject::invokeMethod(cells(window).at(5), "solid");
    QString shown;
    QVERIFY(openFile(window, path, !message.isEmpty(), shown));
    // arg() prints a warning for a text without a place marker, so the path is filled in just for
    // the messages that name the file.
    QCOMPARE(shown, message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message);
    QCOMPARE(cells(window).size(), cellsAfter);
    if (!message.isEmpty()) {
        QVERIFY(painted(cells(window).at(5), storedSolid));
        return;
    }
    // A puzzle from a file is shared by a code that carries its solution;
    // hints work on it; it saves as it was read.
    QVERIFY(child<QAction>(window, "copyCodeAction")->isEnabled());
    child<QAction>(window, "copyCodeAction")->trigger();
    const QString solutionCode = QGuiApplication::clipboard()->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+x[0-9]+-S-[0-9A-Z]+-[0-9A-Z]$")).match(solutionCode).hasMatch(),
             qPrintable(solutionCode));
    child<QAction>(window, "hintAction")->trigger();
    auto *sentence = window.findChild<QLabel *>(QStringLiteral("hintText"));
    QVERIFY(sentence);
    // A clue of 5 in a row of 5 cells settles the row by itself, so the first hint is about row 1.
    QVERIFY2(sentence->text().startsWith(QLatin1String("Row 1 (5):")), qPrintable(sentence->text()));
    // Given without an ending; the game adds .non, and the file is read below under that name.
    const QString saved = folder.filePath(QStringLiteral("again"));
    child<QAction>(window, "saveFileAction")->trigger();
    QVERIFY(chooseFile(window, saved));
    QFile again(saved + QStringLiteral(".non"));
    QVERIFY(again.open(QIODevice::ReadOnly));
    // The clues are compared after reading both files, not byte by byte, so the saved file may be
    // laid out differently as long as it means the same puzzle.
    const nonfile reread = readNonFile(again.readAll().toStdString());
    const nonfile first = readNonFile(contents.toStdString());
    QCOMPARE(reread.error.kind, nonerrorkind::none);
    QVERIFY(reread.rowClues == first.rowClues);
    QVERIFY(reread.columnClues == first.columnClues);

    // Kept on disk without a code, it continues in another window.
    QTest::mouseClick(cells(window).at(12), Qt::LeftButton);
    // Read before the window goes, to be compared with those in the next one. Position 12, marked
    // just before, is the dot in the middle of the frame: row 2, column 2 counted from 0, and 2 x
    // 5 + 2 = 12.
    const QStringList clues = clueTexts(window);
    open.reset();
    MainWindow later;
    child<QAction>(later, "continueAction")->trigger();
    QCOMPARE(clueTexts(later), clues);
    QVERIFY(painted(cells(later).at(12), storedSolid));
    child<QAction>(later, "copyCodeAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), solutionCode);
}

// Rows 1, 1, 0 and columns 1, 1, 0: two grids. The game says so, and the
// one it did not keep solves it too.
void tst_mainwindow::puzzleWithSeveralSolutions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("two.non"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("width 3\nheight 3\nrows\n1\n1\n0\ncolumns\n1\n1\n0\n");
    }
    writeColours();
    MainWindow window;
    startGame(window, 4, 4);
    QMetaObject::invokeMethod(cells(window).at(0), "solid");
    QString shown;
    QVERIFY(openFile(window, path, true, shown));
    QCOMPARE(shown, QStringLiteral("This puzzle has more than one solution. Any grid that satisfies every clue solves it."));
    const QList<nonobutton *> board = cells(window);
    QCOMPARE(board.size(), 9);
    // The solution the game shows is one of the two; the player marks the other.
    child<QPushButton>(window, "solutionButton")->click();
    const bool keptIsDiagonal = painted(board.at(0), storedHintSolid);
    child<QPushButton>(window, "solutionButton")->click();
    // Counted as row x 3 + column, the two grids are the cells 0 and 4 or the cells 1 and 3. The
    // marks go on the pair that the game did not keep: 1 and 3 if cell 0 showed as solid, else 0
    // and 4.
    const int first = keptIsDiagonal ? 1 : 0;
    const int second = keptIsDiagonal ? 3 : 4;
    QTest::mouseClick(board.at(first), Qt::LeftButton);
    // Set before the last mark, because the click that completes the grid brings up the message
    // and does not return until it is closed.
    auto done = whenModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
    QTest::mouseClick(board.at(second), Qt::LeftButton);
    QVERIFY(*done);
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("hintAction"))->isEnabled());
}

// A 63 x 63 puzzle of coin-flip clues that the solver has not counted
// after two minutes: the dialog shows, and its Cancel stops the search
// with the running game untouched.
void tst_mainwindow::cancelledSearchChangesNothing()
{
    const QString path = QFINDTESTDATA("data/long-search.non");
    // QFINDTESTDATA gives an empty path when it cannot find the file. Stopping here names the
    // cause, where the steps below would fail less clearly.
    QVERIFY(!path.isEmpty());
    writeColours();
    MainWindow window;
    startGame(window, 4, 4);
    QMetaObject::invokeMethod(cells(window).at(5), "solid");
    // Set before the file is opened, since the search begins when the file dialog is accepted and
    // runs until this callback presses the dialog's button. No message is expected afterwards,
    // hence the false passed to openFile.
    auto cancelled = whenModal<QProgressDialog>(
        [](QProgressDialog *progress) { progress->findChild<QPushButton *>()->click(); });
    QString none;
    QVERIFY(openFile(window, path, false, none));
    QVERIFY(*cancelled);
    // After a cancelled search the player must be able to use the window again, so it may not stay
    // disabled.
    QVERIFY(window.isEnabled());
    QCOMPARE(cells(window).size(), 16);
    QVERIFY(painted(cells(window).at(5), storedSolid));
}

void tst_mainwindow::unreadableGameIsSetAside_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a game") << QByteArray("[General]\nwidth=7\n");
    QTest::newRow("newer version") << QByteArray("tallyweft-game 3\nsize 3 3\n");
    QTest::newRow("truncated") << QByteArray("tallyweft-game 1\nsize 5 5\ncode\nsolution\n#....\n");
    // The length is given because the first byte is zero: without it the array would end there and
    // be the same as the empty row.
    QTest::newRow("binary") << QByteArray("\0\xff\xfe tallyweft-game 1\n", 20);
    QTest::newRow("larger than a game") << QByteArray(2 * 1024 * 1024, '#');
}

// The game starts as it would without the file, which is kept aside,
// byte for byte, for the player.
void tst_mainwindow::unreadableGameIsSetAside()
{
    QFETCH(QByteArray, contents);
    // init has removed the folder of kept games, so the folder for this file may have to be made
    // again first.
    QVERIFY(QDir().mkpath(QFileInfo(legacyGamePath()).path()));
    {
        QFile file(legacyGamePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), qint64(contents.size()));
    }
    // Making the window is what finds the file and sets it aside; the test does nothing else
    // before it checks the folder.
    MainWindow window;
    QVERIFY(!child<QAction>(window, "continueAction")->isEnabled());
    QVERIFY(cells(window).isEmpty());
    QVERIFY(!QFile::exists(legacyGamePath()));
    QVERIFY(keptFiles().isEmpty());
    const QStringList setAside = keptFiles(QStringLiteral(".damaged"));
    QCOMPARE(setAside.size(), 1);
    QFile aside(setAside.first());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), contents);
    // The file set aside must not get in the way of keeping games: the new one is counted as the
    // single kept game.
    startGame(window, 3, 3);
    QCOMPARE(keptFiles().size(), 1);
}

void tst_mainwindow::keyboardPlaysTheBoard()
{
    writeColours();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 4, 4);
    const QList<nonobutton *> board = cells(window);
    QTest::keyClick(&window, Qt::Key_Down);
    // The first arrow key only brings up the cursor, on the first cell, and does not move it;
    // otherwise the outline would be on cell 4.
    QVERIFY(board.at(0)->outlineColor().isValid());
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(painted(board.at(0), storedSolid));
    // A held Space repeats; the repeat changes nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&window, &repeat);
    QVERIFY(painted(board.at(0), storedSolid));
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_X);
    QVERIFY(painted(board.at(1), storedBlank));
    QVERIFY(!board.at(0)->outlineColor().isValid());
    // Shift and Space start a stroke that the arrows carry on until Shift
    // is let go. Sent as a keyboard sends them: Shift goes down once and up
    // once (QTest's clicks would let go of it after every key).
    QTest::keyClick(&window, Qt::Key_Down);
    // Sends a press or a release alone, so the test can hold Shift over several keys. The cursor
    // is on cell 5, one row of four below cell 1: Space marks 5, Down goes to 9 and Right to 10,
    // both marked on the way. After Shift is released, Right goes on to 11 without marking it.
    const auto send = [&window](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&window, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_Down), int(Qt::Key_Right)}) {
        send(QEvent::KeyPress, key, Qt::ShiftModifier);
        send(QEvent::KeyRelease, key, Qt::ShiftModifier);
    }
    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QTest::keyClick(&window, Qt::Key_Right);
    for (const int position : {5, 9, 10})
        QVERIFY(looksSolid(board.at(position)));
    QVERIFY(!looksSolid(board.at(11)));
    // Each changed cell is one undo step.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // Three undos take back 10, 9 and 5 and stop before the blank mark at 1; a stroke stored as a
    // single step would have lost that too. The cursor is on 11, in row 2 and column 3 counted
    // from 0, so neither cell lies in its highlight and exact colours can be compared.
    QVERIFY(painted(board.at(5), storedUndecided));
    QVERIFY(painted(board.at(1), storedBlank));
}

void tst_mainwindow::hintGoesBelowTheBoard()
{
    writeColours();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 5, 5);
    const QSize before = window.size();
    auto *hint = child<QAction>(window, "hintAction");
    QVERIFY(hint->isEnabled());
    hint->trigger();
    auto *sentence = window.findChild<QLabel *>(QStringLiteral("hintText"));
    // The label does not exist before the first hint, as firstStartState checks, so it is looked
    // up after the action was triggered.
    QVERIFY(sentence);
    QVERIFY(sentence->isVisible());
    QVERIFY(sentence->geometry().top() >= window.findChild<QWidget *>(QStringLiteral("boardView"))->geometry().bottom());
    QVERIFY2(sentence->text().endsWith(QLatin1Char('.')), qPrintable(sentence->text()));
    QVERIFY(sentence->wordWrap());
    // The window grows by the space for the sentence, so the board does not have to give up any of
    // its own.
    QVERIFY(window.size().height() > before.height());
    // No cell changed.
    for (nonobutton *cell : cells(window))
        QVERIFY(painted(cell, storedUndecided));
}

// The marks are read off the shown solution, then made as a player would;
// the end of the stroke finds the puzzle solved.
void tst_mainwindow::solvingShowsWellDone()
{
    writeColours();
    MainWindow window;
    startGame(window, 5, 4);
    auto *solutionButton = child<QPushButton>(window, "solutionButton");
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    // Which cells are solid is known only from the shown solution, as the puzzle is a new one at
    // each run.
    QList<nonobutton *> solids;
    for (nonobutton *cell : cells(window)) {
        if (painted(cell, storedHintSolid))
            solids << cell;
    }
    // The solution is hidden again, so that the marks are made on an ordinary board.
    QTest::mouseClick(solutionButton, Qt::LeftButton);
    QVERIFY(!solids.isEmpty());

    for (nonobutton *cell : solids)
        QMetaObject::invokeMethod(cell, "solid");
    QString title, text;
    bool noIcon = false;
    auto answered = whenModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        noIcon = box->icon() == QMessageBox::NoIcon;
        box->accept();
    });
    // Setting the marks leaves the puzzle unchecked; this call ends the stroke and triggers the
    // check. The watcher is set by now, because the message blocks the call until it is closed.
    QMetaObject::invokeMethod(solids.first(), "released");
    QVERIFY(*answered);
    QCOMPARE(title, QStringLiteral("Well done"));
    QCOMPARE(text, QStringLiteral("You have solved the puzzle!"));
    QVERIFY(noIcon);
    QVERIFY(!solutionButton->isEnabled());
    QVERIFY(child<QAction>(window, "restartAction")->isEnabled());

    // The solved game is kept as solved, even after a restart clears its
    // board: a later window offers nothing to continue and finds no
    // damaged file.
    auto restarted = whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    child<QAction>(window, "restartAction")->trigger();
    QVERIFY(*restarted);
    {
        MainWindow later;
        QVERIFY(!child<QAction>(later, "continueAction")->isEnabled());
    }
    // Still one file: the restart updated the game already kept and did not add a second.
    QCOMPARE(keptFiles().size(), 1);
    QVERIFY(keptFiles(QStringLiteral(".damaged")).isEmpty());

    // No question after a solved puzzle; the new game enables the button.
    auto dimensions = whenModal<QDialog>([](QDialog *dialog) {
        // The watcher waits for a QDialog of whatever class, so a question box would be caught
        // here as well and fail the cast. A watcher for dimensionDialog would not notice such a
        // box.
        QVERIFY(qobject_cast<dimensionDialog *>(dialog));
        dialog->accept();
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*dimensions);
    QVERIFY(solutionButton->isEnabled());
}

void tst_mainwindow::helpOpensOneWindowPerCall()
{
    MainWindow window;
    // Counted before the action, since other top-level widgets may exist already. Exactly two more
    // afterwards means that a call neither reuses a window nor opens extra ones.
    const int before = QApplication::topLevelWidgets().size();
    child<QAction>(window, "helpAction")->trigger();
    child<QAction>(window, "helpAction")->trigger();
    QList<QWidget *> helpWindows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QLatin1String("Help"))
            helpWindows << widget;
    }
    QCOMPARE(helpWindows.size(), 2);
    QCOMPARE(QApplication::topLevelWidgets().size(), before + 2);
    for (QWidget *help : helpWindows) {
        QVERIFY(help->isVisible());
        // Without a parent the window is not closed together with the main window; cleanup has to
        // delete it.
        QVERIFY(!help->parentWidget());
        auto *label = help->findChild<QLabel *>();
        QVERIFY(label);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->text().contains(QStringLiteral("<h2>What are nonograms?</h2>")));
        QVERIFY(label->text().contains(QStringLiteral("<h2>How to play</h2>")));
        QVERIFY(label->text().contains(QStringLiteral("(3 1 2)")));
        QVERIFY(label->text().size() > 1800);
    }
}

void tst_mainwindow::aboutNamesProgramAndVersion()
{
    MainWindow window;
    QString text;
    auto answered = whenModal<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        box->accept();
    });
    child<QAction>(window, "aboutAction")->trigger();
    QVERIFY(*answered);
    // The compiler joins the two literals into one, so TALLYWEFT_VERSION must itself be defined as
    // a quoted string.
    QVERIFY(text.contains(QStringLiteral("tallyweft " TALLYWEFT_VERSION)));
    QVERIFY(text.contains(QStringLiteral("Made by the tallyweft developers")));
}

void tst_mainwindow::resourcesAreThere()
{
    // Reading an .ico file needs Qt's ICO image plugin, so this fails when the plugin is absent as
    // well as when the resource is.
    QImageReader icon(QStringLiteral(":/tallyweft.ico"));
    QCOMPARE(icon.imageCount(), 1);
    QCOMPARE(icon.read().size(), QSize(256, 256));
    // An image that cannot be loaded is null and has size 0 x 0, so comparing the size also shows
    // that the resource exists and can be decoded.
    QCOMPARE(QImage(QStringLiteral(":/undo.png")).size(), QSize(512, 512));
    QCOMPARE(QImage(QStringLiteral(":/redo.png")).size(), QSize(512, 512));
}

// Makes a QApplication, which widgets need, before it runs the tests. The .moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
