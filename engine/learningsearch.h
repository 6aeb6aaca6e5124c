#ifndef LEARNINGSEARCH_H
#define LEARNINGSEARCH_H

#include "cluetypes.h"
#include "linesolver.h"
#include "linesolvememo.h"
#include "lookmemo.h"
#include "reasonmemo.h"

#include <cstdint>
#include <functional>
#include <vector>

// The complete solver's last stage: a search over cell guesses that learns
// from every contradiction. Each line's line solver acts as that line's
// rule: a cell it settles has as reason the cells known in the line before
// (narrowed, when the reason is read, to a few of them that still settle
// it). A contradiction is traced back through the reasons to the first
// cell of the latest guess level that alone leads to it, and the cells
// found on the way give a clause, a set of cell values no grid has all of:
// the search backs up to where the clause settles a cell, and the clause
// stays, so that the same mix of cells is not tried again. Guesses go to
// the cell whose two values settle most, among those most involved in
// recent contradictions (a value whose lines have not changed since it was
// last probed keeps its count), each with its likely value (the one its
// lines' arrangements favour, each line's weighed by what the crossing
// lines say of its cells) until a grid is known, and with the value it
// last had after; the search starts over now and then, keeping its
// clauses, and drops the least useful of them once they pass a bound.
//
// Grids are counted up to two: a grid found rules out itself by a clause
// (it is the only grid with its guesses), and the search goes on until a
// second one or a contradiction with no guess left.
class learningsearch
{
public:
    // Borrows both tables, which must describe a puzzle the complete
    // solver accepts. lineRun is called once per line solver run, and once
    // per stretch of clause reading or of weighing arrangements that takes
    // about as long; its true ends the search as cancelled.
    learningsearch(std::uint64_t columns, std::uint64_t rows, const cluetable *columnClues,
                   const cluetable *rowClues, std::function<bool()> lineRun);

    enum class end { finished, cancelled };
    // Searches the grids that have every cell known in rootSolid and
    // rootBlank (row words, as in a grid), which must hold in every grid of
    // the puzzle. A grid already in firstGrid is not counted again. When
    // finished, firstGrid and secondGrid hold the grids found, each empty
    // when there are fewer.
    end run(const std::vector<linemask> &rootSolid, const std::vector<linemask> &rootBlank,
            std::vector<linemask> &firstGrid, std::vector<linemask> &secondGrid);

    // Guesses made, for the benchmarks.
    std::uint64_t guessCount() const { return guesses; }

private:
    // A cell value: 2 x cell + 1 for solid, 2 x cell for blank; cells row
    // by row.
    using literal = std::uint32_t;
    static constexpr std::uint32_t noClause = ~std::uint32_t(0);
    static constexpr std::int32_t noLine = -1;

    // A clause's number, which stays while the clause does, and what the
    // store keeps of it beside its literals.
    struct clauseslot
    {
        // Where the clause lies in clauseWords, or noClause for a free
        // number.
        std::uint32_t start = noClause;
        // How many guess levels its literals had when it was learned: the
        // fewer, the more it is worth keeping.
        std::uint32_t levels = 0;
        bool learned = false;
    };
    // The literals of a clause or of an explanation.
    struct literalrange
    {
        const literal *first;
        const literal *last;
        const literal *begin() const { return first; }
        const literal *end() const { return last; }
    };
    static literalrange rangeOf(const std::vector<literal> &literals)
    {
        return {literals.data(), literals.data() + literals.size()};
    }
    struct watcher
    {
        // The clause's start in clauseWords.
        std::uint32_t clause;
        // A literal of the clause: while it is true the clause need not be read.
        literal blocker;
    };
    // A contradiction: a clause all of whose literals are false, or a line
    // with the cells known in it.
    struct contradiction
    {
        // The clause's start in clauseWords.
        std::uint32_t clause = noClause;
        std::int32_t line = noLine;
        linemask solid = 0;
        linemask blank = 0;
        bool found() const { return clause != noClause || line != noLine; }
    };

    std::uint64_t cellCount() const { return columnCount * rowCount; }
    std::uint32_t level() const { return std::uint32_t(levelStarts.size()); }
    bool isTrue(literal l) const { return values[l >> 1] == std::int8_t(l & 1); }
    bool isFalse(literal l) const { return values[l >> 1] == std::int8_t((l & 1) ^ 1); }
    const cluelist &cluesOfLine(std::uint64_t i) const;
    std::uint64_t lengthOfLine(std::uint64_t i) const;
    // The cell at bit b of line i, and its bit in its row and column.
    std::uint32_t cellOfLine(std::uint64_t i, std::uint64_t b) const;
    std::uint64_t bitInLine(std::uint32_t cell, std::uint64_t i) const;

    void reset();
    void guessByLikelihood();
    // Weighs each line's arrangements by its crossing lines' chances and
    // sets every cell's likely value from them.
    void weighLines();
    // The chance that a cell is solid, by both its lines together.
    double solidLikelihood(std::uint32_t cell) const;
    // Makes l true at the current level; line is the line whose solver
    // settled it (its own solver need not run again for it).
    void assign(literal l, std::uint32_t reasonClause, std::int32_t reasonLine, linemask solid, linemask blank);
    void backtrack(std::uint32_t to);
    // Clauses and line solvers until nothing more is settled.
    contradiction propagate();
    contradiction propagateClauses();
    bool solveLine(std::uint64_t i, contradiction &found);
    // Runs the line solver for the checks of explanations; false on a cancel.
    bool runLine(std::uint64_t i, linemask solid, linemask blank, linemask &settledSolid, linemask &settledBlank);

    // The false literals of a reason: why a cell has its value, or why a
    // contradiction arose.
    const std::vector<literal> &explainCell(std::uint32_t cell);
    void explainLine(std::uint64_t i, linemask solid, linemask blank, std::uint64_t bit, bool solidValue,
                     std::vector<literal> &out);
    // The known cells of line i that explainLine() keeps as the reason;
    // root holds those known before the first guess, which stay.
    linemask narrowReason(std::uint64_t i, linemask solid, linemask blank, linemask root, std::uint64_t bit,
                          bool solidValue);
    // The clause a contradiction teaches, found from the false literals
    // that caused it: the search backs up to where it settles a cell.
    bool learn(literalrange conflicting);
    // Learns from a contradiction found by propagate(); false when none
    // can be learned: no grid is left, or the search was cancelled.
    bool settle(const contradiction &found);
    enum class lookoutcome
    {
        chosen,   // guess holds the next guess
        learned,  // a contradiction taught a clause and the search backed up
        complete, // every cell is known: a grid
        stop,     // cancelled, or no grid is left
    };
    // Tries both values of the lookCount cells most involved in recent
    // contradictions, with line logic, and chooses the one whose two values
    // settle the most cells (a value that contradicts is learned from).
    static constexpr std::size_t lookCount = 100;
    lookoutcome lookAhead(literal &guess);
    std::vector<std::uint32_t> lookCells;
    // The look ahead's probe counts, which it takes instead of probing a
    // value again while that probe's lines stay as they were.
    lookmemo lookCounts;
    // While a probe of the look ahead runs: what it changes is undone, and
    // leaves the counts holding.
    bool probing = false;
    // Adds a clause of two literals or more, watching its first two, and
    // returns its start.
    std::uint32_t addClause(const std::vector<literal> &literals, std::uint32_t levels, bool learned);
    std::uint32_t clauseSize(std::uint32_t start) const { return clauseWords[start]; }
    literal *clauseLiterals(std::uint32_t start) { return &clauseWords[start + clauseHeader]; }
    literalrange clauseRange(std::uint32_t start) const
    {
        const literal *first = &clauseWords[start + clauseHeader];
        return {first, first + clauseWords[start]};
    }
    // Why a cell has its value: its clause's literals, or its line's narrowed.
    literalrange reasonOf(std::uint32_t cell);
    void reduceClauses();
    // A grid is known: counts it, and rules it out. False when the search
    // is over.
    bool countGrid(std::vector<linemask> &firstGrid, std::vector<linemask> &secondGrid);

    void bump(std::uint32_t cell);
    void heapInsert(std::uint32_t cell);
    void heapUp(std::uint32_t at);
    void heapDown(std::uint32_t at);
    std::uint32_t heapPop();
    // The unknown cell most involved in recent contradictions, taken out
    // of the order, or cellCount() when none is left.
    std::uint32_t nextGuess();

    std::uint64_t columnCount;
    std::uint64_t rowCount;
    const cluetable *columnClueLists;
    const cluetable *rowClueLists;
    std::function<bool()> lineRun;
    bool cancelled = false;
    linesolver lines;
    // Line results by line state, as large as the probing searches' table:
    // the look ahead's probes meet so many states that a quarter of it
    // missed often enough to cost the hardest grids 4-5% more time. Each
    // line's part grows as its results come, so a short search pays little
    // fresh memory.
    linesolvememo lineResults;
    reasonmemo reasons;

    // Per cell: -1 unknown, 0 blank, 1 solid.
    std::vector<std::int8_t> values;
    std::vector<std::uint32_t> levels;
    std::vector<std::uint32_t> reasonClauses;
    // A cell settled by a line solver: the line and what it knew then.
    std::vector<std::int32_t> reasonLines;
    std::vector<linemask> reasonSolid;
    std::vector<linemask> reasonBlank;
    // The narrowed reason of a cell settled by a line, once read.
    std::vector<std::vector<literal>> explanations;
    std::vector<char> explained;
    // Per line, columns then rows: the cells known in it.
    std::vector<linemask> knownSolid;
    std::vector<linemask> knownBlank;
    std::vector<literal> trail;
    // Where each guess level starts in the trail.
    std::vector<std::uint32_t> levelStarts;
    std::uint64_t clauseHead = 0;
    // Lines whose cells changed since their solver ran, a ring.
    std::vector<std::uint32_t> lineQueue;
    std::vector<char> queued;
    std::uint64_t queueHead = 0;
    std::uint64_t queueSize = 0;

    // Watchers and clause literals read since the last run counted for
    // them; so many take about as long as a line solver run.
    std::uint64_t clauseWork = 0;
    static constexpr std::uint64_t clauseWorkPerRun = 128;
    // Every clause, one after another: its size, its number, then its
    // literals. Reading a clause's literals where its size is read takes
    // one trip to memory where a clause of its own took two; a clause is
    // known by its start, which only reduceClauses() moves.
    std::vector<std::uint32_t> clauseWords;
    static constexpr std::uint32_t clauseHeader = 2;
    // By number: the numbers of dropped clauses go to the next clauses
    // learned, latest first.
    std::vector<clauseslot> clauseSlots;
    std::vector<std::uint32_t> freeClauses;
    std::vector<std::vector<watcher>> watches;
    std::uint64_t learnedClauses = 0;
    // Learned clauses are halved once they reach this many, which grows up
    // to a bound: memory stays bounded however long the search runs.
    std::uint64_t reduceAt = 0;
    static constexpr std::uint64_t mostLearnedClauses = 20000;

    std::vector<double> activity;
    double activityStep = 1;
    std::vector<std::uint32_t> heap;
    std::vector<std::int32_t> heapIndex;
    // The value each cell's lines favour. Until a grid is known a guess
    // takes it, not the value the cell last had: a contradiction's clause
    // says where it is wrong, and the values the look's probes left behind
    // led the hardest grids astray for seconds.
    std::vector<char> likelyValue;
    // The value each cell had last. Once a grid is known, what is left is
    // to find another or rule all others out, and there a guess that takes
    // it again settles sooner (Forever: 163 guesses instead of 249).
    std::vector<char> savedPhase;
    bool gridKnown = false;
    // Per cell, the chance its column gives it of being solid, then its
    // row's; empty until the search's first weighing.
    std::vector<double> lineChances;
    // Rounds of chances between crossing lines that weighLines() takes at
    // most, and the largest move of a chance that counts as settled. A
    // first weighing of 20 rounds and 20 more at each restart did better
    // than 100 rounds at once: easy grids stop early, hard ones go on.
    static constexpr std::uint32_t likelihoodRounds = 20;
    static constexpr double likelihoodSettled = 0.01;
    // The part of a chance that stays from one round to the next.
    static constexpr double likelihoodKept = 0.2;

    std::vector<char> seen;
    std::vector<literal> learnedBuffer;
    std::vector<literal> conflictBuffer;
    std::vector<char> redundantBuffer;
    std::vector<std::uint32_t> levelStamp;
    std::uint32_t stamp = 0;
    std::uint64_t guesses = 0;
};

#endif
