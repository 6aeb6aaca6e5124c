/*
 * Drives the game's main window through its menu actions and modal dialogs, then reads back
 * labels, menu names, settings and the statistics table. A dialog is answered by a handler set up
 * with whenModal before the action or click that brings the dialog up, and the handler passes what
 * it saw back through shared pointers. What one window records on disk is what a later window or
 * the statistics dialog shows, so each test starts from an emptied home folder and can expect
 * exact counts. The solver takes the solution from the kept game file, not from the window, so a
 * game has to be kept before it can be solved.
 */
#include "dailypuzzle.h"
#include "statisticsdialog.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

// The window's grades, time played, statistics and puzzle of the day: its
// menu items, the difficulty in the dimensions dialog and what shows
// beside and below the board.
class tst_gamerecordsmenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newItemsComeBeforeQuit();
    void difficultyIsRemembered_data();
    void difficultyIsRemembered();
    void playInfoShowsWithTheFirstGame();
    void clockStandsWhileTheWindowIsAway_data();
    void clockStandsWhileTheWindowIsAway();
    void solvedGameShowsItsTimeAndCounts_data();
    void solvedGameShowsItsTimeAndCounts();
    void dailyPuzzleIsTodays();
    void statisticsBeforeAnyGame();

private:
    // One folder serves the whole run, because the environment variables set in initTestCase()
    // name paths inside it.
    QTemporaryDir home;
};

namespace {

// Starts a game through the dialog with the difficulty at index choice.
void startGraded(MainWindow &window, int columns, int rows, int choice)
{
    auto answered = whenModal<dimensionDialog>([=](dimensionDialog *dialog) {
        child<QSpinBox>(*dialog, "columnsBox")->setValue(columns);
        child<QSpinBox>(*dialog, "rowsBox")->setValue(rows);
        child<QComboBox>(*dialog, "difficultyBox")->setCurrentIndex(choice);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    child<QAction>(window, "newGameAction")->trigger();
    // A failed QVERIFY in a helper leaves only the helper: the calling test runs on, already
    // marked as failed.
    QVERIFY(*answered);
}

// Clicks the solid cells of the game on the board, most recently kept,
// and answers the message that follows. The texts of the message.
QStringList solve(MainWindow &window)
{
    const std::vector<gameStore::keptGame> kept = gameStore::unfinishedGames();
    // front() of an empty vector is undefined, and this function returns a value, so the run is
    // aborted here instead.
    if (kept.empty())
        qFatal("no game on the board");
    // A reference into kept, which therefore has to live until the clicks are done.
    const savedgame &game = kept.front().game;
    auto texts = std::make_shared<QStringList>();
    whenModal<QMessageBox>([texts](QMessageBox *box) {
        *texts << box->windowTitle() << box->text();
        box->accept();
    });
    const int columns = int(game.columnClues.size());
    const QList<nonobutton *> board = cells(window);
    for (int position = 0; position < board.size(); ++position) {
        // The leftmost column is the highest of the row's bits, and the board's cells are taken
        // row by row. With 4 columns, position 6 is row 1, column 2, tested with bit 4 - 1 - 2 =
        // 1. The shift is done in linemask, the type of the row itself.
        if (game.game.solution[std::size_t(position / columns)] & (linemask(1) << (columns - 1 - position % columns)))
            QTest::mouseClick(board.at(position), Qt::LeftButton);
    }
    return *texts;
}

// What the statistics dialog shows: its daily line, then each cell of its
// table row by row; or "none" when it shows no table.
QStringList statistics(MainWindow &window)
{
    auto shown = std::make_shared<QStringList>();
    whenModal<statisticsDialog>([shown](statisticsDialog *dialog) {
        *shown << child<QLabel>(*dialog, "dailyLine")->text();
        auto *table = child<QTableWidget>(*dialog, "statisticsTable");
        // isHidden() asks about the table itself, whatever the state of its parents. The loop
        // below runs for a hidden table too, so "none" is the last entry only if that table has no
        // rows.
        if (table->isHidden())
            *shown << QStringLiteral("none");
        for (int row = 0; row < table->rowCount(); ++row) {
            // Every cell needs an item, since item() returns null for a cell that was never set.
            // The daily line comes first, so the cell at row r, column c lands at index 1 + r *
            // columnCount() + c.
            for (int column = 0; column < table->columnCount(); ++column)
                *shown << table->item(row, column)->text();
        }
        dialog->reject();
    });
    child<QAction>(window, "statisticsAction")->trigger();
    return *shown;
}

} // namespace

void tst_gamerecordsmenu::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any window exists, so that settings and kept games go to the temporary folder and
    // not to the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_gamerecordsmenu::init()
{
    // Runs before each data row as well as each test. The folder itself goes too, so it is made
    // again at the same path.
    QVERIFY(QDir(home.path()).removeRecursively());
    QVERIFY(QDir().mkpath(home.path()));
}

void tst_gamerecordsmenu::newItemsComeBeforeQuit()
{
    MainWindow window;
    QStringList names;
    for (QAction *action : window.menuBar()->actions().constFirst()->menu()->actions())
        names << action->objectName();
    // actions() lists separators as well, and an unnamed one would add an empty string, so this
    // also checks that none stands between the items.
    QCOMPARE(names, QStringList({"newGameAction", "restartAction", "settingsAction", "hintAction", "copyCodeAction",
                                 "openCodeAction", "continueAction", "openFileAction", "saveFileAction",
                                 "unfinishedAction", "statisticsAction", "dailyAction", "designAction", "quitAction"}));
    QCOMPARE(child<QAction>(window, "statisticsAction")->text(), QStringLiteral("Stat&istics"));
    QCOMPARE(child<QAction>(window, "dailyAction")->text(), QStringLiteral("&Puzzle of the day"));
}

void tst_gamerecordsmenu::difficultyIsRemembered_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("written");
    // An empty grade means that any grade will do, as the choice does not settle which one the
    // puzzle gets.
    QTest::newRow("any") << 0 << QString() << false;
    QTest::newRow("easy") << 1 << "Grade: Easy" << true;
}

// The choice comes back in the next window's dialog; Any, the default,
// leaves the settings file as it was.
void tst_gamerecordsmenu::difficultyIsRemembered()
{
    QFETCH(int, choice);
    QFETCH(QString, grade);
    QFETCH(bool, written);
    {
        // The inner block destroys the first window before the settings are read and the next
        // window is made, so the choice can only come back from what was stored.
        MainWindow window;
        auto *label = child<QLabel>(window, "gradeLabel");
        startGraded(window, 6, 6, choice);
        QVERIFY(label->text().startsWith(QStringLiteral("Grade: ")));
        if (!grade.isEmpty())
            QCOMPARE(label->text(), grade);
    }
    QCOMPARE(QSettings().contains(QStringLiteral("difficulty")), written);
    MainWindow next;
    auto shown = std::make_shared<int>(-1);
    auto answered = whenModal<dimensionDialog>([shown](dimensionDialog *dialog) {
        *shown = child<QComboBox>(*dialog, "difficultyBox")->currentIndex();
        dialog->accept();
    });
    child<QAction>(next, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(*shown, choice);
}

void tst_gamerecordsmenu::playInfoShowsWithTheFirstGame()
{
    MainWindow window;
    auto *line = child<QWidget>(window, "playInfo");
    auto *time = child<QLabel>(window, "timeLabel");
    auto *result = child<QLabel>(window, "resultLine");
    // The test does not show the window, so isVisible() would be false for all its children;
    // isHidden() still tells which were hidden themselves.
    QVERIFY(line->isHidden());
    startGame(window, 5, 5);
    QVERIFY(!line->isHidden());
    QVERIFY(!child<QLabel>(window, "gradeLabel")->isHidden());
    QVERIFY(!time->isHidden());
    // The prefix takes 0:00 to 0:09, so a slow start does not fail the test.
    QVERIFY2(time->text().startsWith(QStringLiteral("Time: 0:0")), qPrintable(time->text()));
    QVERIFY(result->isHidden());
}

void tst_gamerecordsmenu::clockStandsWhileTheWindowIsAway_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("another window active") << false;
    QTest::newRow("minimised") << true;
}

// The time shown runs while the window is active, and stands while
// another window is active or this one is minimised, on the real clock.
void tst_gamerecordsmenu::clockStandsWhileTheWindowIsAway()
{
    QFETCH(bool, minimised);
    MainWindow window;
    window.show();
    startGame(window, 5, 5);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *time = child<QLabel>(window, "timeLabel");
    // Seeing 0:01 first proves that the clock runs; otherwise a clock that never started would
    // pass the check that it stands.
    QTRY_COMPARE_WITH_TIMEOUT(time->text(), QStringLiteral("Time: 0:01"), 5000);

    // Declared outside the branch so that it stays open, and active, through the wait below.
    QWidget other;
    if (minimised) {
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
    } else {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // Read only once the window is known to be away, as the clock may still advance until then.
    const QString stood = time->text();
    // Longer than two seconds, so a clock still running would have changed its text by then.
    QTest::qWait(2200);
    QCOMPARE(time->text(), stood);

    window.showNormal();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(time->text() != stood, 5000);
}

void tst_gamerecordsmenu::solvedGameShowsItsTimeAndCounts_data()
{
    QTest::addColumn<bool>("hint");
    QTest::newRow("on its own") << false;
    QTest::newRow("with a hint") << true;
}

// The "Well done" box keeps its texts, the time stands below the board,
// and Statistics counts the game; a hint keeps it from a best time.
void tst_gamerecordsmenu::solvedGameShowsItsTimeAndCounts()
{
    QFETCH(bool, hint);
    MainWindow window;
    // Choice 1 is Easy, which makes the grade in the statistics row known beforehand.
    startGraded(window, 4, 4, 1);
    if (hint)
        child<QAction>(window, "hintAction")->trigger();
    QCOMPARE(solve(window), QStringList({"Well done", "You have solved the puzzle!"}));
    auto *result = child<QLabel>(window, "resultLine");
    QVERIFY(!result->isHidden());
    QVERIFY2(result->text().startsWith(QStringLiteral("Solved in 0:")), qPrintable(result->text()));
    QCOMPARE(result->text().contains(QStringLiteral("with help")), hint);

    const QStringList shown = statistics(window);
    // The daily line and one table row of seven cells: a single game gives a single row.
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown.at(0), QStringLiteral("Puzzle of the day: current streak 0, best streak 0"));
    QCOMPARE(shown.mid(1, 3), QStringList({"4 x 4", "Easy", "1"}));
    // Compared both ways: with a hint the cell must be a dash, without one it must not be.
    QCOMPARE(shown.at(4) == QStringLiteral("\u2013"), hint);
    // The last two cells count the game whether or not a hint was used.
    QCOMPARE(shown.mid(6), QStringList({"1", "1"}));

    // The next game hides the result.
    startGame(window, 4, 4);
    QVERIFY(result->isHidden());
}

// The day's puzzle, a medium one, and its streak once solved.
void tst_gamerecordsmenu::dailyPuzzleIsTodays()
{
    MainWindow window;
    child<QAction>(window, "dailyAction")->trigger();
    child<QAction>(window, "copyCodeAction")->trigger();
    const QDate today = QDate::currentDate();
    // The code copied from the window must be the one computed from today's date alone.
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
             dailyPuzzleCode({today.year(), today.month(), today.day()}));
    QCOMPARE(child<QLabel>(window, "gradeLabel")->text(), QStringLiteral("Grade: Medium"));
    solve(window);
    // Both streaks are exactly 1 because init() removed the records of earlier tests.
    QCOMPARE(statistics(window).constFirst(), QStringLiteral("Puzzle of the day: current streak 1, best streak 1"));
}

void tst_gamerecordsmenu::statisticsBeforeAnyGame()
{
    MainWindow window;
    QCOMPARE(statistics(window),
             QStringList({"Puzzle of the day: current streak 0, best streak 0", "none"}));
}

// Widgets need a QApplication, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(tst_gamerecordsmenu)
#include "tst_gamerecordsmenu.moc"
