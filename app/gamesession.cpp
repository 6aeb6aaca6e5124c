#include "gamesession.h"

#include "errortext.h"
#include "nonfile.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"

#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QThread>
#include <QTimer>

gameSession::gameSession(nonogame &board) : board(board)
{
    connect(&board, &nonogame::gameChanged, this, &gameSession::save);
}

// The lock goes with the session; a solved game's file is left for the
// next look at the kept games, as this copy may still be showing it.
gameSession::~gameSession() = default;

bool gameSession::replaceGame(const std::function<bool()> &start, const QString &keptPath)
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
    if (!start()) {
        path = std::move(previousPath);
        lock = std::move(previousLock);
        shown = previousShown;
        opened = std::move(previousFile);
        return false;
    }
    if (previousSolved)
        gameStore::remove(previousPath);
    previousLock.reset();
    emit unfinishedGamesChanged();
    return true;
}

gameSession::outcome gameSession::newGame(int columns, int rows)
{
    replaceGame([&] {
        board.startGame(columns, rows);
        return true;
    });
    return {};
}

// A code that does not read, or names no puzzle the game would make, is
// refused with what is wrong with it. White space of any kind around it,
// such as the line end of a copied line, is not part of it.
gameSession::outcome gameSession::openCode(const QString &text)
{
    decodedpuzzle decoded = puzzleFromCode(text.trimmed().toStdString());
    if (decoded.error != codeerror::none)
        return {outcome::kind::refused, errortext::puzzleCode(decoded.error)};
    // A code that carries a solution may carry one of several grids that
    // fit its clues: any of them solves it.
    const bool severalSolutions = decoded.grade.status == gradestatus::severalSolutions;
    replaceGame([&] {
        board.startPuzzle(std::move(decoded.puzzle), decoded.code);
        if (severalSolutions)
            board.setMarkJudge(markjudge::anySolution);
        return true;
    });
    return {};
}

gameSession::outcome gameSession::playDesign(const nonfile &design)
{
    replaceGame([&] {
        board.startPuzzle(std::make_unique<nonopuzzle>(int(design.columnClues.size()), design.goal), std::string());
        return true;
    });
    opened = design;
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
    replaceGame([&] {
        board.startPuzzle(std::make_unique<nonopuzzle>(columns, solution), std::string());
        if (solved == solveoutcome::several)
            board.setMarkJudge(markjudge::anySolution);
        return true;
    });
    opened = std::move(file);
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
// puzzle) is set aside as one that does not read would have been.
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
    bool tried = false;
    const bool placed = replaceGame(
        [&] {
            tried = true;
            return board.continueGame(*saved);
        },
        target);
    if (!placed && !tried)
        return {outcome::kind::refused, errortext::playedElsewhere()};
    if (!placed) {
        gameStore::setAside(target);
        emit unfinishedGamesChanged();
        return {outcome::kind::refused, errortext::unreadableGame(target)};
    }
    shown = saved->solutionShown;
    return {};
}

writeOutcome gameSession::savePuzzleFile(const QString &filePath) const
{
    // The file the puzzle came from keeps its credits and its goal.
    const savedgame current = board.savedGame();
    nonfile file = opened;
    file.columnClues = current.columnClues;
    file.rowClues = current.rowClues;
    const std::string bytes = writeNonFile(file);
    return settingsFile(filePath).replace(QByteArray(bytes.data(), int(bytes.size())));
}

std::vector<gameStore::keptGame> gameSession::unfinishedGames() const
{
    std::vector<gameStore::keptGame> games = gameStore::unfinishedGames();
    games.erase(std::remove_if(games.begin(), games.end(),
                               [this](const gameStore::keptGame &game) {
                                   return game.path == path || game.playedElsewhere;
                               }),
                games.end());
    return games;
}

bool gameSession::hasUnfinishedGame() const
{
    return !unfinishedGames().empty();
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
    save();
}

void gameSession::save()
{
    if (path.isEmpty())
        return;
    savedgame saved = board.savedGame();
    saved.solutionShown = shown;
    const writeOutcome written = gameStore::save(path, saved);
    if (!written) {
        saving = false;
        emit saveFailed(errortext::gameNotSaved(path, written.reason));
    } else if (!saving) {
        saving = true;
        emit saveResumed();
    }
}
