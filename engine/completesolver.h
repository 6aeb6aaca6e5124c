#ifndef COMPLETESOLVER_H
#define COMPLETESOLVER_H

#include "cluetypes.h"
#include "linesolver.h"
#include "linesolvememo.h"

#include <cstdint>
#include <functional>
#include <vector>

// How many grids satisfy every clue of a puzzle.
enum class solveoutcome
{
    none,      // no grid does, or the tables describe no puzzle
    one,       // exactly one grid
    several,   // two grids or more; the search stops at the second
    cancelled, // the cancel check stopped the search before the count was known
};

// Counts, up to two, the grids that satisfy any pair of clue tables, made
// by this game or not. Row-and-column line logic runs to a fixpoint, then
// unknown cells are probed: a value whose line logic contradicts is ruled
// out. A probe remembers the lines its line logic read, and is not run
// again while none of them has changed. What is left unknown is searched:
// one cell is guessed with one value, with line logic and probing again,
// and, once that branch is done, with the other. A contradiction ends a
// branch. The two guesses split the grids between them, so no grid is
// counted twice and a puzzle with one solution is never reported as
// having several. Two kinds of guess suit different puzzles (see
// guesskind); searches with each take turns under a growing budget of line
// solver runs, each from scratch, and a grid an earlier search found is
// not counted again. A puzzle these searches do not finish within
// learningStart line solver runs goes on in a search that learns from its
// contradictions (see learningsearch), from what probing proved before
// the first guess, with the grid found so far ruled out. Once a solve has
// run for a while, probes remember the line solver's results by line and
// known cells: they meet the same line in the same state again and again,
// and take the remembered result instead (still counted as a run). A probe
// undoes only the lines it changed.
class completesolver
{
public:
    // Borrows both tables; they must outlive the solver. Any input is
    // accepted: a size outside 1 to 63, a table whose length is not the
    // size, an empty clue list, a zero block beside others or blocks that
    // cannot fit their line make solve() report none.
    completesolver(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                   const cluetable *rowClues);

    static constexpr std::uint64_t defaultCancelInterval = 256;

    // check is called from solve(), on its thread, once every `interval`
    // line solver runs. With the probing around them a run takes about
    // 0.1 to 0.5 us of processor time on grids of 30 to 63 cells a side,
    // but up to 2 us on a long line with much unknown, so the default
    // polls at least every 0.6 ms. Returning
    // true ends solve() with cancelled. A window runs solve() on a worker
    // thread and has check read the atomic flag its Cancel button sets, or
    // compare the clock with a deadline. interval 0 counts as 1.
    void setCancelCheck(std::function<bool()> check, std::uint64_t interval = defaultCancelInterval);

    // The probing searches' line solver runs after which solve() goes on
    // with the learning search. Grades are defined by what the probing
    // searches alone prove within a budget, so the grader passes
    // neverLearn; tests pass small numbers to reach the learning search
    // at once or after the probing searches found a grid.
    static constexpr std::uint64_t learningStart = std::uint64_t(1) << 14;
    static constexpr std::uint64_t neverLearn = ~std::uint64_t(0);
    void setLearningFrom(std::uint64_t lineSolveCount) { learningFrom = lineSolveCount; }

    // Call once.
    solveoutcome solve();

    // The first grid found, as nonopuzzle::solution() lays it out: row
    // words from the top, column c at bit columns-1-c. Empty unless solve()
    // returned one or several.
    const std::vector<linemask> &solution() const { return firstGrid; }
    // The second grid found, different from solution(); empty unless
    // solve() returned several.
    const std::vector<linemask> &secondSolution() const { return secondGrid; }

    // What solve() cost, for the benchmarks.
    std::uint64_t lineSolveCount() const { return lineSolves; }
    std::uint64_t guessCount() const { return guesses; }

private:
    struct lineknowledge
    {
        linemask solid = 0;
        linemask blank = 0;
        bool operator==(const lineknowledge &other) const
        {
            return solid == other.solid && blank == other.blank;
        }
    };
    // A guessed cell: its row, its bit in that row, and which value is
    // tried first.
    struct guess
    {
        std::uint64_t row;
        linemask bit;
        bool solidFirst;
        bool otherTried;
        // The change clock when the guess was made.
        std::uint64_t at;
    };
    // The arrangement count of a line for the knowledge it was counted at.
    struct linecount
    {
        lineknowledge at;
        std::uint64_t arrangements = 0;
    };

    // Calls the cancel check, due after the latest line solver run, and
    // sets cancelled once it says stop.
    void pollCancel();
    bool tablesDescribePuzzle() const;
    const cluelist &cluesOfLine(std::uint64_t i) const;
    std::uint64_t lengthOfLine(std::uint64_t i) const;
    // Line logic over the queued lines until none learns a cell; false on a
    // contradiction or a cancel, with the queue emptied.
    bool propagate();
    // Runs the line solver on line i and hands what it learned to the lines
    // across; false on a contradiction.
    bool solveLine(std::uint64_t i);
    void setCell(std::uint64_t row, linemask bit, bool solid);
    void enqueue(std::uint64_t i);
    void clearQueue();
    // What probing one value of a cell taught, and the lines its line
    // logic read: while none of them has changed since, probing that value
    // again would read the same and teach the same.
    struct probememo
    {
        // The change clock when probed; 0 when there is nothing to reuse.
        std::uint64_t at = 0;
        // Bit c: column c was read; bit r: row r was.
        linemask columns = 0;
        linemask rows = 0;
        std::uint64_t learned = 0;
    };
    enum class probeoutcome { contradiction, complete, open };
    // At a fixpoint of line logic, tries both values of unknown cells, each
    // followed by line logic: of every one when everywhere, else of those
    // in a line that changed after the change clock read since; then again
    // in the lines the cells it settled changed, until none is settled. A value that
    // contradicts is ruled out and the cell takes the other one at once; a
    // cell neither of whose values fits makes the knowledge contradictory.
    // A value whose memo still holds is not probed again. Returns
    // contradiction on a cancel too.
    probeoutcome probe(bool everywhere, std::uint64_t since);
    bool allKnown() const;
    // Whether setting a cell and running line logic fits; leaves known as
    // it was and memo up to date.
    bool tryValue(std::uint64_t row, linemask bit, bool solid, probememo &memo);
    bool memoHolds(const probememo &memo) const;
    // Makes the cell the most telling so far if its two memos say it is.
    void scoreGuess(std::uint64_t row, linemask bit, const probememo *memo);
    // Records that line i was read by the probe under way.
    void touch(std::uint64_t i);
    // Records that line i changed for good (not within a probe).
    void change(std::uint64_t i);
    // Called before line i changes: within a probe, keeps it to undo.
    void keep(std::uint64_t i);
    // known becomes earlier, with every line it changes recorded.
    void restore(const std::vector<lineknowledge> &earlier);
    enum class guesskind
    {
        mostTelling,         // the cell whose two values settle the most cells
        mostConstrainedLine, // a cell of the unsolved line with the fewest arrangements left
    };
    enum class searchend { finished, outOfBudget, cancelled };
    // Line solver runs each search gets in the first round.
    static constexpr std::uint64_t searchSlice = std::uint64_t(1) << 17;

    // A search paused: its knowledge, and the guesses still open with
    // known as it was before each.
    struct searchstate
    {
        std::vector<lineknowledge> known;
        std::vector<std::vector<lineknowledge>> saved;
        std::vector<guess> guessed;
    };
    // Goes on with the active search, one kind of guess, until every
    // branch is done, two grids are known, or lineSolves reaches budgetEnd.
    // A grid the other search found is counted once.
    searchend search(guesskind kind, std::uint64_t budgetEnd);
    // Counts the grids with the learning search, from the knowledge the
    // most telling search had before its first guess.
    solveoutcome searchWithLearning();
    void resume(searchstate &state);
    void pause(searchstate &state);
    // The guesses of each kind, for the knowledge probing just left.
    guess mostTellingGuess() const;
    guess mostConstrainedGuess();
    std::vector<linemask> knownGrid() const;

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    const cluetable *columnClueLists;
    const cluetable *rowClueLists;
    // Columns left to right, then rows top to bottom.
    std::vector<lineknowledge> known;
    // known as it was before each guess still open, one per depth, in the
    // active search.
    std::vector<std::vector<lineknowledge>> saved;
    std::vector<guess> guessed;
    // Both searches, by guesskind; the active one's stacks are swapped out.
    searchstate searches[2];
    // Each line the probe under way changed, as it was before: undoing
    // these few is cheaper than copying every line for each probe.
    struct lineundo
    {
        std::uint64_t line;
        lineknowledge before;
    };
    std::vector<lineundo> probeUndo;
    // Per line, the number of the latest probe that saved it in probeUndo.
    std::vector<std::uint64_t> savedInProbe;
    std::uint64_t probeNumber = 0;
    // Two per probed cell: its blank value, then its solid one. The first
    // two are no cell's and never written: they stand for a cell not yet
    // probed, with nothing to reuse.
    std::vector<probememo> memos;
    // Per cell, row by row, where its two memos start in memos; 0 until it
    // is first probed. Few cells are left to probe after line logic, and
    // this map costs a fraction of filling a memo for every cell.
    std::vector<std::uint32_t> memosOfCell;
    // Per line, the change clock at its latest change outside a probe.
    std::vector<std::uint64_t> changedAt;
    std::uint64_t clock = 0;
    // While a probe runs: changes are undone after it, and the lines its
    // line logic reads are gathered for its memo.
    bool probing = false;
    linemask touchedColumns = 0;
    linemask touchedRows = 0;
    // Per line, its arrangements as last counted.
    std::vector<linecount> counts;
    // Cells deduced by the line solver so far, to score probes.
    std::uint64_t learnedCells = 0;
    // The most telling unknown cell when probing ended, and its score: a
    // cell its last pass did not probe again is scored by its memos.
    std::uint64_t bestScore = 0;
    std::uint64_t bestRow = 0;
    linemask bestBit = 0;
    // Lines to solve, a ring holding each line at most once.
    std::vector<std::uint64_t> queue;
    std::vector<char> queued;
    std::uint64_t queueHead = 0;
    std::uint64_t queueSize = 0;
    linesolver lines;
    // What the line solver made of lines, by the cells known in them,
    // used by the probes that start after this many line solver runs: a
    // puzzle done sooner does not repay the table, nor even emptying it.
    linesolvememo lineResults;
    static constexpr std::uint64_t rememberAfter = 4096;
    // Whether lineResults was emptied for this puzzle and probes use it.
    bool rememberingLines = false;
    std::uint64_t learningFrom = learningStart;
    std::function<bool()> cancelCheck;
    std::uint64_t cancelInterval = defaultCancelInterval;
    // The line solver run after which the check is called next: a compare
    // per run costs less than a division, and no run calls an empty check.
    std::uint64_t nextPoll = 0;
    bool cancelled = false;
    std::vector<linemask> firstGrid;
    std::vector<linemask> secondGrid;
    std::uint64_t lineSolves = 0;
    std::uint64_t guesses = 0;
};

#endif
