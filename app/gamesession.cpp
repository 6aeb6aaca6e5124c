#include "gamesession.h"

#include "dailypuzzle.h"
#include "errortext.h"
#include "nonfile.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "recordsstore.h"
#include "recordtext.h"

#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The grade of clues that were not generated, given up after
// gameSession::gradingBound.
std::optional<puzzlegrade> boundedGrade(const cluetable &columnClues, const cluetable &rowClues)
{
    const auto deadline = std::chrono::steady_clock::now() + gameSession::gradingBound;
    const gradeassessment assessed = gradePuzzle(int(columnClues.size()), columnClues, rowClues,
                                                 [deadline] { return std::chrono::steady_clock::now() > deadline; });
    if (assessed.status != gradestatus::graded)
        return std::nullopt;
    return assessed.grade;
}

calendardate systemToday()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

} // namespace

// Connected first, so that a solved game is timed and counted before the
// window's message waits for the player.
gameSession::gameSession(nonogame &board, playclock::timesource now)
    : board(board), clock(std::move(now)), calendar(systemToday)
{
    connect(&board, &nonogame::gameChanged, this, &gameSession::save);
    connect(&board, &nonogame::solved, this, &gameSession::finish);
}

// The lock goes with the session; a solved game's file is left for the
// next look at the kept games, as this copy may still be showing it.
gameSession::~gameSession() = default;

bool gameSession::replaceGame(const std::function<bool()> &start, const beginning &begun, const QString &keptPath)
{
    const QString target = keptPath.isEmpty() ? gameStore::newGamePath() : keptPath;
    auto targetLock = std::make_unique<QLockFile>(gameStore::lockPath(target));
    // A copy holds its game for as long as it runs, however long that is.
    targetLock->setStaleLockTime(0);
    QDir().mkpath(gameStore::folder());
    if (!targetLock->tryLock(0)) {
        // Another copy plays it; a lock that cannot be made at all (a
        // read-only folder) does not stop play, and saving will say why.
        if (targetLock->error() == QLockFile::LockFailedError)
            return false;
        targetLock.reset();
    }

    const bool previousSolved = !path.isEmpty() && !board.isRunning();
    QString previousPath = std::exchange(path, target);
    std::unique_ptr<QLockFile> previousLock = std::exchange(lock, std::move(targetLock));
    const bool previousShown = std::exchange(shown, false);
    nonfile previousFile = std::exchange(opened, nonfile());
    const playclock previousClock = clock;
    const std::optional<puzzlegrade> previousGrade = std::exchange(puzzleGrade, begun.grade);
    const bool previousAssisted = std::exchange(assisted, begun.assisted);
    // Set before the board starts, so that the game's first save holds them.
    if (begun.played)
        clock.restore(*begun.played);
    else
        clock.start();
    if (!start()) {
        path = std::move(previousPath);
        lock = std::move(previousLock);
        shown = previousShown;
        opened = std::move(previousFile);
        clock = previousClock;
        puzzleGrade = previousGrade;
        assisted = previousAssisted;
        return false;
    }
    if (previousSolved)
        gameStore::remove(previousPath);
    previousLock.reset();
    emit unfinishedGamesChanged();
    return true;
}

gameSession::outcome gameSession::newGame(int columns, int rows, gradechoice choice)
{
    gradedpuzzle generated = generatePuzzle(columns, rows, choice);
    replaceGame(
        [&] {
            board.startPuzzle(std::move(generated.puzzle), generated.code);
            return true;
        },
        {generated.grade, std::nullopt, false});
    if (!generated.matched)
        return {outcome::kind::started,
                tr("No puzzle of the grade asked for came in time; this one is %1.")
                    .arg(recordtext::grade(generated.grade))};
    return {};
}

gameSession::outcome gameSession::openDailyPuzzle()
{
    return openCode(QString::fromStdString(dailyPuzzleCode(today())));
}

// A code that does not read, or names no puzzle the game would make, is
// refused with what is wrong with it. White space of any kind around it,
// such as the line end of a copied line, is not part of it.
gameSession::outcome gameSession::openCode(const QString &text)
{
    decodedpuzzle decoded = puzzleFromCode(text.trimmed().toStdString());
    if (decoded.error != codeerror::none)
        return {outcome::kind::refused, errortext::puzzleCode(decoded.error)};
    std::optional<puzzlegrade> grade;
    if (decoded.grade.status == gradestatus::graded)
        grade = decoded.grade.grade;
    // A code that carries a solution may carry one of several grids that
    // fit its clues: any of them solves it.
    const bool severalSolutions = decoded.grade.status == gradestatus::severalSolutions;
    replaceGame(
        [&] {
            board.startPuzzle(std::move(decoded.puzzle), decoded.code);
            if (severalSolutions)
                board.setMarkJudge(markjudge::anySolution);
            return true;
        },
        {grade, std::nullopt, false});
    return {};
}

gameSession::outcome gameSession::playDesign(const nonfile &design)
{
    // Played on the picture, as a file with a goal is, credits and all.
    replaceGame(
        [&] {
            opened = design;
            board.startPuzzle(std::make_unique<nonopuzzle>(int(design.columnClues.size()), design.goal),
                              std::string());
            return true;
        },
        {boundedGrade(design.columnClues, design.rowClues), std::nullopt, false});
    return {};
}

// A puzzle file is read strictly; what is wrong with it is said with its
// line. A file with a goal is played on it. Without one the puzzle need
// not come from this game, so it is solved first: one without a solution
// is refused; one with several is played, any grid that satisfies every
// clue solving it, and a hint calls a mark wrong only when no solution
// has it.
gameSession::outcome gameSession::openFile(const QString &filePath)
{
    QByteArray bytes;
    nonfile file;
    switch (settingsFile(filePath).read(bytes)) {
    case settingsFile::state::read:
        file = readPuzzleFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        break;
    case settingsFile::state::tooBig:
        file.error = {nonerrorkind::toolarge, 0};
        break;
    case settingsFile::state::absent:
    case settingsFile::state::unusable:
        return {outcome::kind::refused, errortext::unreadableFile(filePath)};
    }
    if (file.error.kind != nonerrorkind::none)
        return {outcome::kind::refused, errortext::notAPuzzleFile(filePath, file.error)};
    const int columns = int(file.columnClues.size());
    const int rows = int(file.rowClues.size());
    std::vector<linemask> solution = file.goal;
    solveoutcome solved = solveoutcome::one;
    if (solution.empty()) {
        completesolver solver(std::uint64_t(columns), std::uint64_t(rows), &file.columnClues, &file.rowClues);
        solved = solve(solver);
        if (solved == solveoutcome::cancelled)
            return {outcome::kind::cancelled, QString()};
        if (solved == solveoutcome::none)
            return {outcome::kind::refused, errortext::noSolution()};
        solution = solver.solution();
    }
    std::optional<puzzlegrade> grade;
    if (solved == solveoutcome::one)
        grade = boundedGrade(file.columnClues, file.rowClues);
    // The file is the session's before the board starts, so that the first
    // save keeps its properties.
    replaceGame(
        [&] {
            opened = std::move(file);
            board.startPuzzle(std::make_unique<nonopuzzle>(columns, solution), std::string());
            if (solved == solveoutcome::several)
                board.setMarkJudge(markjudge::anySolution);
            return true;
        },
        {grade, std::nullopt, false});
    if (solved == solveoutcome::several)
        return {outcome::kind::started,
                tr("This puzzle has more than one solution. Any grid that satisfies every clue solves it.")};
    return {};
}

QString gameSession::property(const char *key) const
{
    return QString::fromStdString(propertyValue(opened, key));
}

// The search runs on a thread of its own while this one's events go on, in
// a loop of its own so that the caller gets the outcome back.
solveoutcome gameSession::solve(completesolver &solver)
{
    searchCancelled = false;
    solver.setCancelCheck([this] { return searchCancelled.load(); });
    solveoutcome solved = solveoutcome::cancelled;
    std::unique_ptr<QThread> worker(QThread::create([&solver, &solved] { solved = solver.solve(); }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    emit searchStarted();
    // Started from within the loop: a search that ended before the loop
    // ran would have quit a loop not yet running, which then never would.
    QTimer::singleShot(0, &loop, [&worker] { worker->start(); });
    loop.exec();
    // The loop also ends when the application quits: the search stops then.
    searchCancelled = true;
    worker->wait();
    emit searchFinished();
    return solved;
}

void gameSession::cancelSearch()
{
    searchCancelled = true;
}

// A kept game that reads but cannot be played (its code does not make its
// puzzle) is set aside as one that does not read would have been. Its
// properties come back with it (the credits shown), and so does the goal of
// the file it came from: a file's game judged by its solution is played on
// the file's goal, or on the one grid its clues have, which the puzzle file
// saved from it then names as its goal.
gameSession::outcome gameSession::continueGame(const QString &keptPath)
{
    QString target = keptPath;
    if (target.isEmpty()) {
        const std::vector<gameStore::keptGame> games = unfinishedGames();
        if (games.empty())
            return {outcome::kind::refused, errortext::noUnfinishedGame()};
        target = games.front().path;
    }
    const std::optional<savedgame> saved = gameStore::load(target);
    if (!saved) {
        emit unfinishedGamesChanged();
        return {outcome::kind::refused, errortext::unreadableGame(target)};
    }
    // A generated puzzle's grade comes with its code, on every machine.
    std::optional<puzzlegrade> grade;
    if (!saved->code.empty()) {
        if (const decodedpuzzle decoded = puzzleFromCode(saved->code); decoded.grade.status == gradestatus::graded)
            grade = decoded.grade.grade;
    } else {
        grade = boundedGrade(saved->columnClues, saved->rowClues);
    }
    bool tried = false;
    const bool placed = replaceGame(
        [&] {
            tried = true;
            // Before the board saves the game it brings back.
            opened.properties = saved->properties;
            if (saved->code.empty() && saved->judge == markjudge::solution)
                opened.goal = saved->game.solution;
            shown = saved->solutionShown;
            return board.continueGame(*saved);
        },
        {grade, playclock::duration(std::int64_t(std::min<std::uint64_t>(saved->playedMilliseconds, INT64_MAX))),
         saved->assisted || saved->solutionShown},
        target);
    if (!placed && !tried)
        return {outcome::kind::refused, errortext::playedElsewhere()};
    if (!placed) {
        gameStore::setAside(target);
        emit unfinishedGamesChanged();
        return {outcome::kind::refused, errortext::unreadableGame(target)};
    }
    if (!board.isRunning())
        clock.stop();
    return {};
}

writeOutcome gameSession::savePuzzleFile(const QString &filePath) const
{
    // The file the puzzle came from keeps its credits and its goal.
    const savedgame current = board.savedGame();
    nonfile file = opened;
    file.columnClues = current.columnClues;
    file.rowClues = current.rowClues;
    const std::optional<std::string> bytes = writeReadableNonFile(file);
    if (!bytes)
        return {false, errortext::puzzleTextTooLong()};
    return settingsFile(filePath).replace(QByteArray(bytes->data(), int(bytes->size())));
}

std::vector<gameStore::keptGame> gameSession::unfinishedGames() const
{
    std::vector<gameStore::keptGame> games = gameStore::unfinishedGames();
    const auto notOffered = [this](const gameStore::keptGame &game) { return !offers(game); };
    games.erase(std::remove_if(games.begin(), games.end(), notOffered), games.end());
    return games;
}

bool gameSession::hasUnfinishedGame() const
{
    return gameStore::hasUnfinishedGame([this](const gameStore::keptGame &game) { return offers(game); });
}

bool gameSession::offers(const gameStore::keptGame &game) const
{
    return game.path != path && !game.playedElsewhere;
}

// Never the game on the board, nor one that another copy plays.
bool gameSession::removeGame(const QString &keptPath)
{
    if (keptPath == path)
        return false;
    QLockFile keptLock(gameStore::lockPath(keptPath));
    keptLock.setStaleLockTime(0);
    if (!keptLock.tryLock(0) && keptLock.error() == QLockFile::LockFailedError)
        return false;
    const bool removed = gameStore::remove(keptPath);
    emit unfinishedGamesChanged();
    return removed;
}

void gameSession::setSolutionShown(bool on)
{
    shown = on;
    assisted = assisted || on;
    save();
}

void gameSession::noteHint()
{
    assisted = true;
}

void gameSession::pauseClock()
{
    clock.pause();
}

void gameSession::resumeClock()
{
    clock.resume();
}

void gameSession::setCalendar(std::function<calendardate()> today)
{
    calendar = std::move(today);
}

calendardate gameSession::today() const
{
    return calendar();
}

// A game without a grade (several solutions, or one too long to grade)
// has no place in the records; the puzzle of the day counts as such only
// on its own day.
void gameSession::finish()
{
    clock.stop();
    save();
    if (!puzzleGrade)
        return;
    const calendardate day = today();
    finishedgame game;
    const savedgame current = board.savedGame();
    game.columns = int(current.columnClues.size());
    game.rows = int(current.rowClues.size());
    game.grade = *puzzleGrade;
    game.milliseconds = clock.elapsed().count();
    game.assisted = assisted;
    game.daily = board.puzzleCode().toStdString() == dailyPuzzleCode(day);
    game.date = day;
    if (const writeOutcome written = recordsStore::add(game); !written)
        emit recordsFailed(errortext::recordsNotSaved(recordsStore::path(), written.reason));
}

void gameSession::save()
{
    if (path.isEmpty())
        return;
    savedgame saved = board.savedGame();
    saved.solutionShown = shown;
    saved.properties = opened.properties;
    saved.playedMilliseconds = std::uint64_t(clock.elapsed().count());
    saved.assisted = assisted;
    const writeOutcome written = gameStore::save(path, saved);
    if (!written) {
        saving = false;
        emit saveFailed(errortext::gameNotSaved(path, written.reason));
    } else if (!saving) {
        saving = true;
        emit saveResumed();
    }
}
