/*
 * Plays whole games on a clock and a calendar moved by hand, and checks the time played, the help
 * taken, the grade and the records that result. Each test builds one or more timedCopy objects,
 * starts a game through the session, moves the time or the date, and solves the board with cursor
 * steps. What was recorded is then read back from the records file itself, not asked of the
 * session. Application data goes to a temporary directory that is emptied before every test and
 * data row, so counts start from nothing.
 */
#include "dailypuzzle.h"
#include "failingwrites.h"
#include "gamesession.h"
#include "nonogame.h"
#include "puzzlecode.h"
#include "recordsfile.h"
#include "recordsstore.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The text must be a date that fromText can read, as its result is dereferenced unchecked.
calendardate day(const char *text)
{
    return *calendardate::fromText(text);
}

} // namespace

// A board and its session on a clock and a calendar the test moves by hand.
struct timedCopy
{
    // The session's clock and calendar capture this object's address, so a timedCopy must stay
    // where it was built and not be copied or moved.
    timedCopy() : session(board, [this] { return now; })
    {
        // setLayout turns down a layout whose parent is an object other than a widget, so the
        // layout is detached before the host takes it.
        board.layout()->setParent(nullptr);
        host.setLayout(board.layout());
        session.setCalendar([this] { return today; });
    }

    // The cursor moves by steps, not to positions. The long step back is there to run into the top
    // left corner, from where row and column are the distance to the cell.
    void mark(int row, int column)
    {
        board.moveCursor(0, 0, false);
        board.moveCursor(-64, -64, false);
        board.moveCursor(row, column, false);
        board.markCursor(paintButton::left, false);
    }
    // Marks every solid cell of the solution, the last one solving it.
    void solve()
    {
        // The solution is read once before the first mark, so the loop does not depend on the
        // state of the board while it plays.
        const savedgame game = board.savedGame();
        const int columns = int(game.columnClues.size());
        for (int row = 0; row < int(game.rowClues.size()); ++row) {
            for (int column = 0; column < columns; ++column) {
                // The leftmost column is the highest bit. With 3 columns, column 0 tests bit 2 and
                // column 2 tests bit 0, so a row of 0b101 marks the outer two cells. Blank cells
                // are left undecided.
                if (game.game.solution[std::size_t(row)] & (linemask(1) << (columns - 1 - column)))
                    mark(row, column);
            }
        }
    }

    // Starts well away from 0, so that a raw clock reading taken for a time played would show.
    // Members are built in this order, which has the clock, the date and the board ready before
    // the session that uses them.
    playclock::duration now{1000000};
    calendardate today = day("2026-03-10");
    QWidget host;
    nonogame board;
    gameSession session;
};

class tst_timedgames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clockRunsOnlyWhilePlayed();
    void keptGameKeepsItsTimeAndHelp_data();
    void keptGameKeepsItsTimeAndHelp();
    void bestTimeNeedsNoHelp_data();
    void bestTimeNeedsNoHelp();
    void streaksAcrossDays();
    void dailyPuzzleCountsOnItsDay_data();
    void dailyPuzzleCountsOnItsDay();
    void everyPuzzleHasItsGrade_data();
    void everyPuzzleHasItsGrade();
    void unwrittenRecordsAreToldAndKept();
    void damagedRecordsAreMovedAside();

private:
    static gamerecords stored();

    QTemporaryDir dataHome;
};

void tst_timedgames::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Set before any test asks for the data location, which Qt builds from this variable and the
    // two names below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_timedgames::init()
{
    // Removing a directory that does not exist counts as success, so the first run passes too.
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively());
}

// What the records file holds, read by the engine's reader.
gamerecords tst_timedgames::stored()
{
    // No file reads as empty records, the state before any game is solved.
    QFile file(recordsStore::path());
    if (!file.open(QIODevice::ReadOnly))
        return gamerecords();
    const QByteArray bytes = file.readAll();
    const recordsreading reading = readRecords(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // QVERIFY cannot be used in a function that returns a value, so records that do not read end
    // the whole run.
    if (!reading.records)
        qFatal("the records file does not read");
    return *reading.records;
}

// Paused time does not count, pausing or resuming twice does no harm, and a
// solved game's time stands and is what the records keep.
void tst_timedgames::clockRunsOnlyWhilePlayed()
{
    timedCopy copy;
    QCOMPARE(copy.session.timePlayed(), 0ms);
    QVERIFY(copy.session.newGame(4, 4).started());
    copy.now += 3000ms;
    QCOMPARE(copy.session.timePlayed(), 3000ms);
    copy.session.pauseClock();
    // A second pause must not add anything or move the point where the clock stopped.
    copy.session.pauseClock();
    copy.now += 60000ms;
    QCOMPARE(copy.session.timePlayed(), 3000ms);
    copy.session.resumeClock();
    // A second resume must not lose or double the time since the first.
    copy.session.resumeClock();
    copy.now += 1500ms;
    copy.solve();
    QVERIFY(!copy.board.isRunning());
    copy.now += 9000ms;
    // Resuming after the solve must not start the clock again. Of all the time passed only 3000
    // and 1500 ms count, which makes 4500; the 60000 were paused and the 9000 came after the end.
    copy.session.resumeClock();
    QCOMPARE(copy.session.timePlayed(), 4500ms);

    const gamerecords records = stored();
    QCOMPARE(int(records.bySize.size()), 1);
    // The names refer into the local copy of the records, which has to outlive them.
    const auto &[key, record] = *records.bySize.begin();
    QCOMPARE(key.columns, 4);
    QCOMPARE(key.rows, 4);
    QCOMPARE(key.grade, *copy.session.grade());
    QCOMPARE(record.solved, 1);
    QCOMPARE(record.bestTime(), std::optional<std::int64_t>(4500));

    // The next game starts from 0.
    QVERIFY(copy.session.newGame(4, 4).started());
    QCOMPARE(copy.session.timePlayed(), 0ms);
}

void tst_timedgames::keptGameKeepsItsTimeAndHelp_data()
{
    QTest::addColumn<bool>("hint");
    QTest::newRow("without help") << false;
    QTest::newRow("with a hint") << true;
}

// A game continued in another copy goes on from the time it was left at,
// paused until the window lets it run, and remembers the help taken.
void tst_timedgames::keptGameKeepsItsTimeAndHelp()
{
    QFETCH(bool, hint);
    QString kept;
    {
        // The block ends the first copy before the second one opens its game.
        timedCopy first;
        QVERIFY(first.session.newGame(5, 5).started());
        kept = first.session.gamePath();
        first.now += 7250ms;
        if (hint)
            first.session.noteHint();
        // The mark is the change that stores the time. The expected 7250 ms is the time at this
        // moment, not the 107250 reached when the copy goes away.
        first.mark(0, 0);
        first.now += 100000ms; // after the last change: not kept
    }
    timedCopy second;
    QVERIFY(second.session.continueGame(kept).started());
    // The second copy's clock is back at its starting value, so this holds only if the time is
    // kept as a length and not as a clock reading.
    QCOMPARE(second.session.timePlayed(), 7250ms);
    QCOMPARE(second.session.isAssisted(), hint);
    second.now += 5000ms;
    // The 5000 ms pass before the clock is resumed and are not counted; the next 1000 are, giving
    // 8250.
    QCOMPARE(second.session.timePlayed(), 7250ms);
    second.session.resumeClock();
    second.now += 1000ms;
    QCOMPARE(second.session.timePlayed(), 8250ms);
}

void tst_timedgames::bestTimeNeedsNoHelp_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("assisted");
    QTest::newRow("none") << "" << false;
    QTest::newRow("hint") << "hint" << true;
    QTest::newRow("solution shown and hidden") << "solution" << true;
}

// A fast game with help is counted, but the best time stays the slow one
// played without.
void tst_timedgames::bestTimeNeedsNoHelp()
{
    QFETCH(QString, help);
    QFETCH(bool, assisted);
    timedCopy copy;
    // Both games open the same 3 by 3 ring by its code, so they have one size and one grade and
    // meet in a single record.
    QVERIFY(copy.session.openCode(QString::fromStdString(
                                      solutionCodeOf(nonopuzzle(3, {0b111, 0b101, 0b111}))))
                .started());
    copy.now += 50000ms;
    copy.solve();
    QVERIFY(copy.session.openCode(QString::fromStdString(
                                      solutionCodeOf(nonopuzzle(3, {0b111, 0b101, 0b111}))))
                .started());
    if (help == QLatin1String("hint")) {
        QVERIFY(!copy.board.showHint().isEmpty());
        // The board shows the hint, but the session is told of it separately; a caller has to do
        // both for the game to count as assisted.
        copy.session.noteHint();
    } else if (help == QLatin1String("solution")) {
        copy.session.setSolutionShown(true);
        // Hiding the solution again does not take back that it was seen.
        copy.session.setSolutionShown(false);
    }
    QCOMPARE(copy.session.isAssisted(), assisted);
    copy.now += 2000ms;
    copy.solve();
    QVERIFY(!copy.board.isRunning());

    const sizerecord record = stored().bySize.at({3, 3, *copy.session.grade()});
    QCOMPARE(record.solved, 2);
    QCOMPARE(record.assisted, assisted ? 1 : 0);
    // The second game is the faster one at 2000 ms. With help it adds to the counts, but the best
    // time stays at 50000.
    QCOMPARE(record.bestTime(), std::optional<std::int64_t>(assisted ? 50000 : 2000));
}

// Days in a row make a streak, a day left out starts one again; the best
// is kept.
void tst_timedgames::streaksAcrossDays()
{
    timedCopy copy;
    for (const char *date : {"2026-03-10", "2026-03-11", "2026-03-11", "2026-03-12", "2026-03-14"}) {
        copy.today = day(date);
        // A fixed grade puts all five games in one record; with any grade they could be spread
        // over several.
        QVERIFY(copy.session.newGame(3, 3, gradechoice::easy).started());
        QCOMPARE(copy.session.grade(), std::optional<puzzlegrade>(puzzlegrade::easy));
        copy.solve();
    }
    const sizerecord record = stored().bySize.at({3, 3, puzzlegrade::easy});
    QCOMPARE(record.solved, 5);
    // The 10th, 11th and 12th make 3, with the second game on the 11th adding nothing. The 14th
    // starts again at 1.
    QCOMPARE(record.days.best, 3);
    QCOMPARE(record.days.current(day("2026-03-14")), 1);
    // A streak still stands on the day after its last game, since that day can yet continue it. On
    // the 16th a whole day has been missed and it is 0.
    QCOMPARE(record.days.current(day("2026-03-15")), 1);
    QCOMPARE(record.days.current(day("2026-03-16")), 0);
    // Ordinary games leave the streak of daily puzzles alone.
    QCOMPARE(stored().daily.best, 0);
}

void tst_timedgames::dailyPuzzleCountsOnItsDay_data()
{
    QTest::addColumn<QString>("openedOn");
    QTest::addColumn<QString>("solvedOn");
    QTest::addColumn<int>("dailyRun");
    QTest::newRow("same day") << "2026-03-10" << "2026-03-10" << 1;
    QTest::newRow("next day") << "2026-03-10" << "2026-03-11" << 0;
}

void tst_timedgames::dailyPuzzleCountsOnItsDay()
{
    QFETCH(QString, openedOn);
    QFETCH(QString, solvedOn);
    timedCopy copy;
    // The temporary byte array lives until the end of the full expression, so the pointer is good
    // for the whole call of day.
    copy.today = day(openedOn.toLatin1().constData());
    QVERIFY(copy.session.openDailyPuzzle().started());
    QCOMPARE(copy.board.puzzleCode().toStdString(), dailyPuzzleCode(copy.today));
    QCOMPARE(copy.session.grade(), std::optional<puzzlegrade>(puzzlegrade::medium));
    // Only the calendar moves on. The open game is still the puzzle of the day it was opened on.
    copy.today = day(solvedOn.toLatin1().constData());
    copy.solve();
    const gamerecords records = stored();
    QTEST(records.daily.best, "dailyRun");
    // Solved late, the puzzle brings no daily streak but still counts as a solved game of its size
    // and grade.
    QCOMPARE(records.bySize.at({dailyPuzzleSize, dailyPuzzleSize, puzzlegrade::medium}).solved, 1);
}

void tst_timedgames::everyPuzzleHasItsGrade_data()
{
    // The choice travels as an int and is cast back in the test, so the enum need not be
    // registered with Qt's meta types.
    QTest::addColumn<int>("choice");
    QTest::newRow("any") << int(gradechoice::any);
    QTest::newRow("easy") << int(gradechoice::easy);
    QTest::newRow("medium") << int(gradechoice::medium);
    QTest::newRow("hard") << int(gradechoice::hard);
}

// The grade a new game shows is the one its clues have, asked or not, and
// a kept game comes back with it.
void tst_timedgames::everyPuzzleHasItsGrade()
{
    QFETCH(int, choice);
    timedCopy copy;
    QVERIFY(copy.session.newGame(12, 12, gradechoice(choice)).started());
    const savedgame game = copy.board.savedGame();
    // The grade is worked out afresh from the clues, so the session's answer is checked against
    // the puzzle and not against the choice asked for.
    const gradeassessment assessed = gradePuzzle(12, game.columnClues, game.rowClues);
    QCOMPARE(assessed.status, gradestatus::graded);
    QCOMPARE(copy.session.grade(), std::optional<puzzlegrade>(assessed.grade));
    const QString kept = copy.session.gamePath();

    timedCopy other;
    // The other copy first has a game with its own grade, so the grade found at the end must have
    // come with the kept game.
    QVERIFY(other.session.newGame(3, 3).started());
    // The first copy moves on to another game, so it is no longer playing the kept one when the
    // other copy continues it.
    copy.session.newGame(3, 3);
    QVERIFY(other.session.continueGame(kept).started());
    QCOMPARE(other.session.grade(), std::optional<puzzlegrade>(assessed.grade));
}

// Records that cannot be written are said so, and the file keeps what it
// held.
void tst_timedgames::unwrittenRecordsAreToldAndKept()
{
    timedCopy copy;
    QVERIFY(copy.session.newGame(3, 3).started());
    copy.solve();
    QFile file(recordsStore::path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY(copy.session.newGame(3, 3).started());
    // Set up before the solve, as a spy sees only signals sent after it was made.
    QSignalSpy failed(&copy.session, &gameSession::recordsFailed);
    {
        // A limit of 8 is less than the records need, so writing them fails. The block keeps the
        // limit to the solve alone, clear of the reading below.
        const fileSizeLimit limit(8);
        if (!limit.isApplied())
            QSKIP("a file-size limit cannot be set here");
        copy.solve();
    }
    QCOMPARE(failed.size(), 1);
    // The first argument of the first signal is the message, which has to name the file.
    QVERIFY(failed.first().first().toString().contains(recordsStore::path()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Records that do not read are never written over: they are kept aside as
// they were, and the records start again.
void tst_timedgames::damagedRecordsAreMovedAside()
{
    // The size line stops after a single number, too short for all that a size's record holds.
    const QByteArray damaged("tallyweft records 1\ndaily - 0 0\nsize 3 3 easy 1\n");
    // init has removed the directory, and QFile does not create missing ones.
    QVERIFY(QDir().mkpath(QFileInfo(recordsStore::path()).path()));
    QFile file(recordsStore::path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(damaged), qint64(damaged.size()));
    // Closing flushes the bytes to disk before the session looks for them.
    file.close();

    timedCopy copy;
    QVERIFY(copy.session.newGame(3, 3).started());
    copy.solve();
    QFile aside(recordsStore::path() + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    const gamerecords records = stored();
    QCOMPARE(int(records.bySize.size()), 1);
    // A count of 2 would mean that the damaged line's game had been carried over.
    QCOMPARE(records.bySize.begin()->second.solved, 1);
}

// The board and its host are widgets, so a full QApplication is needed.
QTEST_MAIN(tst_timedgames)
#include "tst_timedgames.moc"
