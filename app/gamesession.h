#ifndef GAMESESSION_H
#define GAMESESSION_H

#include "calendardate.h"
#include "completesolver.h"
#include "gamestore.h"
#include "gradedgeneration.h"
#include "nonfile.h"
#include "playclock.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class nonogame;

// The game being played, apart from how it looks: which game is on the
// board and where it is kept. Every way to put a game on the board (a new
// one, a code, a clue file, a kept one) goes through one guarded path that
// keeps the game it replaces, locks the new one's file against other copies
// of the game and saves it; every change the board reports is saved, and
// whether saving works is told by signals. It also times the game, knows
// its grade and counts a solved game in the player's records. No widget is
// made here: the main window shows and asks, this decides and keeps.
class gameSession : public QObject
{
    Q_OBJECT

public:
    // What came of a request that may put a game on the board.
    struct outcome
    {
        enum class kind { started, refused, cancelled };
        kind result = kind::started;
        // Why it was refused, or, when started, what the player should know
        // (empty when nothing).
        QString message;

        bool started() const { return result == kind::started; }
    };

    // How long grading a puzzle that was not generated may take on this
    // thread: proving a puzzle expert can take far longer.
    static constexpr std::chrono::milliseconds gradingBound{500};

    // now is the clock the time played is read from.
    explicit gameSession(nonogame &board, playclock::timesource now = playclock::steadyNow);
    ~gameSession() override;

    outcome newGame(int columns, int rows, gradechoice choice = gradechoice::any);
    // The puzzle of today's date, the same on every machine.
    outcome openDailyPuzzle();
    outcome openCode(const QString &text);
    // Reads a clue file and solves it (off this thread; see searchStarted)
    // before it goes on the board.
    outcome openFile(const QString &path);
    // A designed puzzle, played on its goal, with its credits.
    // Precondition: design has a goal.
    outcome playDesign(const nonfile &design);
    // The kept game in path, or the most recently played unfinished one.
    outcome continueGame(const QString &path = QString());
    writeOutcome savePuzzleFile(const QString &path) const;

    // The unfinished games this copy may continue, most recent first: the
    // one on the board and those another copy plays are left out.
    std::vector<gameStore::keptGame> unfinishedGames() const;
    bool hasUnfinishedGame() const;
    bool removeGame(const QString &path);

    bool solutionShown() const { return shown; }
    void setSolutionShown(bool on);
    // Where the game on the board is kept; empty before the first game.
    QString gamePath() const { return path; }
    // What the puzzle's file says of it ("title", "by", "copyright",
    // "license"); empty for a generated puzzle and for what a file left out.
    QString property(const char *key) const;

    // The grade of the puzzle on the board; none before the first game, for
    // a puzzle with several solutions and for one whose grading took longer
    // than gradingBound.
    std::optional<puzzlegrade> grade() const { return puzzleGrade; }
    playclock::duration timePlayed() const { return clock.elapsed(); }
    // The solution was shown or a hint taken in this game.
    bool isAssisted() const { return assisted; }
    void noteHint();
    // The window's part: the clock runs only while the player can play.
    void pauseClock();
    void resumeClock();
    // The player's calendar, today's date by the system clock unless set.
    void setCalendar(std::function<calendardate()> today);
    calendardate today() const;

public slots:
    // Stops the search of openFile, which then comes back cancelled.
    void cancelSearch();

signals:
    // A game could not be written; every later change tries again.
    void saveFailed(const QString &message);
    // A save succeeded after a failure.
    void saveResumed();
    // The list of unfinished games has changed.
    void unfinishedGamesChanged();
    // openFile's search has begun and runs until searchFinished; events are
    // processed meanwhile, and cancelSearch() stops it.
    void searchStarted();
    void searchFinished();
    // A solved game could not be counted in the records.
    void recordsFailed(const QString &message);

private:
    // What a game brings with it when it is put on the board.
    struct beginning
    {
        std::optional<puzzlegrade> grade;
        // Empty for a new game, which starts its clock from 0.
        std::optional<playclock::duration> played;
        bool assisted = false;
    };

    // The guarded path: start puts a game on the board, or returns false
    // and changes nothing; keptPath is the game's file (a new one when
    // empty).
    bool replaceGame(const std::function<bool()> &start, const beginning &begun, const QString &keptPath = QString());
    // Stops the clock and counts the game in the records.
    void finish();
    void save();
    solveoutcome solve(completesolver &solver);
    // Whether unfinishedGames() lists game.
    bool offers(const gameStore::keptGame &game) const;

    nonogame &board;
    QString path;
    std::unique_ptr<QLockFile> lock;
    bool shown = false;
    // The file the puzzle on the board came from, for its credits and goal.
    nonfile opened;
    bool saving = true; // false after a failed save, until one succeeds
    std::atomic<bool> searchCancelled{false};
    playclock clock;
    std::optional<puzzlegrade> puzzleGrade;
    bool assisted = false;
    std::function<calendardate()> calendar;
};

#endif
