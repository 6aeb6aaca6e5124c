/*
 * Tests acceptPuzzle from three sides: accepted puzzles have exactly one solution by an exhaustive
 * count, a seed gives the same puzzles as drawing candidates and asking the reference solver, and
 * a long seeded run keeps its hash. The draws come from the shared random source, so each test
 * that generates puzzles seeds it first and does not depend on the tests before it. The counter
 * works on masks whose highest used bit is column 0.
 */
#include "acceptance.h"
#include "nonosolver.h"
#include "puzzlefixture.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <QtTest>

#include <vector>

namespace {

// Every row arrangement of a clue list on a line of length cells.
void arrangements(const cluelist &clues, std::size_t k, std::uint64_t first, std::uint64_t length,
                  linemask placed, std::vector<linemask> &out)
{
    // The list {0} stands for a blank line and has one arrangement. The list must not be empty, as
    // its first entry is read here.
    if (clues[0] == 0) {
        out.push_back(0);
        return;
    }
    if (k == clues.size()) {
        out.push_back(placed);
        return;
    }
    const std::uint64_t len = clues[k];
    // The next block starts at least one blank after this one. On 5 cells {2, 1} gives 11010,
    // 11001 and 01101; with the 2 at cell 2 the 1 would have to start at cell 5, so the loop below
    // it runs zero times and that branch adds nothing.
    for (std::uint64_t start = first; start + len <= length; ++start)
        arrangements(clues, k + 1, start + len + 1, length,
                     placed | (lowBits(len) << (length - start - len)), out);
}

// Counts, up to limit, the grids that satisfy every clue: row arrangements
// are tried from the top, and a column whose prefix cannot grow into its
// clue cuts the branch. Independent of the line solvers.
class solutioncounter
{
public:
    explicit solutioncounter(const puzzlefixture &puzzle) : puzzle(puzzle)
    {
        // search looks the choices up by row number, so there must be one list per row, in order.
        for (const cluelist &clues : puzzle.rowClues) {
            rowChoices.emplace_back();
            arrangements(clues, 0, 0, puzzle.columns, 0, rowChoices.back());
        }
    }

    // Resets the state of an earlier call. The result never exceeds limit, so a result equal to
    // limit means at least that many.
    int count(int limit)
    {
        this->limit = limit;
        found = 0;
        std::vector<column> columns(puzzle.columns);
        grid.assign(puzzle.rows, 0);
        search(0, columns);
        return found;
    }

    // Set when a count reaches its first solution; a count that finds none leaves it as it was.
    std::vector<linemask> firstSolution;

private:
    struct column
    {
        std::size_t block = 0; // index of the block being filled or next
        std::uint64_t run = 0; // solid cells of that block so far
    };

    // Adds one cell to a column prefix; false when the clue rules it out.
    bool extend(column &state, const cluelist &clues, bool solid, int rowsLeft) const
    {
        const bool noBlocks = clues[0] == 0;
        if (solid) {
            if (noBlocks || state.block >= clues.size() || state.run + 1 > clues[state.block])
                return false;
            ++state.run;
        } else if (state.run > 0) {
            // A blank cell below a run closes the block, which must have its full length by then.
            if (state.run != clues[state.block])
                return false;
            ++state.block;
            state.run = 0;
        }
        if (noBlocks)
            return true;
        // The cells the rest of the clue still takes, with one blank before each later block. For
        // {2, 1} with one cell of the 2 placed this is 2 + 1 + 1 - 1 = 3: a solid, a blank, a
        // solid. The run never exceeds its block, so the subtraction cannot wrap.
        std::uint64_t needed = 0;
        for (std::size_t b = state.block; b < clues.size(); ++b)
            needed += clues[b] + (b > state.block ? 1 : 0);
        needed -= state.run;
        return needed <= std::uint64_t(rowsLeft);
    }

    void search(int row, const std::vector<column> &columns)
    {
        // Also ends the branches still open above once the limit is reached.
        if (found >= limit)
            return;
        if (row == puzzle.rows) {
            for (int c = 0; c < puzzle.columns; ++c) {
                const cluelist &clues = puzzle.columnClues[c];
                const column &state = columns[c];
                // A block that touches the bottom edge has no blank below to close it, so the last
                // block may still be open if it is full.
                const bool complete = clues[0] == 0
                    || (state.block == clues.size() && state.run == 0)
                    || (state.block + 1 == clues.size() && state.run == clues[state.block]);
                if (!complete)
                    return;
            }
            if (found++ == 0)
                firstSolution = grid;
            return;
        }
        for (linemask choice : rowChoices[row]) {
            // Each choice extends its own copy of the column states, so trying the next one needs
            // no undoing.
            std::vector<column> next = columns;
            bool fits = true;
            for (int c = 0; c < puzzle.columns && fits; ++c)
                fits = extend(next[c], puzzle.columnClues[c], (choice >> (puzzle.columns - 1 - c)) & 1,
                              puzzle.rows - row - 1);
            if (fits) {
                grid[row] = choice;
                search(row + 1, next);
            }
        }
    }

    // Held by value, because the tests pass temporaries.
    const puzzlefixture puzzle;
    std::vector<std::vector<linemask>> rowChoices;
    std::vector<linemask> grid;
    int limit = 2;
    int found = 0;
};

std::uint64_t fnv1a(std::uint64_t hash, std::uint64_t value)
{
    // Takes the low byte first by shifting, so the sum does not depend on the machine's byte
    // order. The product wraps modulo 2^64.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xff;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data.
class tst_acceptance : public QObject
{
    Q_OBJECT

private slots:
    void counterSeesAmbiguity();
    void acceptedPuzzlesHaveOneSolution_data();
    void acceptedPuzzlesHaveOneSolution();
    void sameSeedSameSequenceAsEnumeration_data();
    void sameSeedSameSequenceAsEnumeration();
    void seededRunIsPinned();
    void reportsItsCost();
};

// Tests the counter itself, since one that missed solutions would let the uniqueness test pass. In
// the first grid the two solid cells can trade columns; in the second, row 0 needs two adjacent
// cells and column 2 has to stay blank, which leaves one grid.
void tst_acceptance::counterSeesAmbiguity()
{
    solutioncounter ambiguous(puzzlefixture(QStringLiteral("#..|.#.|...")));
    QCOMPARE(ambiguous.count(10), 2);
    solutioncounter unique(puzzlefixture(QStringLiteral("##.|.#.|...")));
    QCOMPARE(unique.count(10), 1);
    solutioncounter checkerboard(puzzlefixture(QStringLiteral("#.#.|.#.#|#.#.|.#.#")));
    QVERIFY(checkerboard.count(10) > 1);
}

void tst_acceptance::acceptedPuzzlesHaveOneSolution_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("seeds");

    QTest::newRow("3 x 3") << 3 << 3 << 300;
    QTest::newRow("5 x 5") << 5 << 5 << 300;
    QTest::newRow("8 x 6") << 8 << 6 << 300;
    QTest::newRow("10 x 10") << 10 << 10 << 300;
    QTest::newRow("12 x 12") << 12 << 12 << 100;
    QTest::newRow("15 x 8") << 15 << 8 << 100;
}

void tst_acceptance::acceptedPuzzlesHaveOneSolution()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, seeds);
    for (int seed = 1; seed <= seeds; ++seed) {
        randomsource::shared().seed(std::uint32_t(seed) * 7919u);
        const auto accepted = acceptPuzzle(columns, rows);
        // The clues are derived from the solution again, so the comparisons below also tie the
        // puzzle's own tables to its grid.
        const puzzlefixture puzzle(columns, accepted->solution());
        QCOMPARE(puzzle.columnClues, accepted->columnClues());
        QCOMPARE(puzzle.rowClues, accepted->rowClues());
        solutioncounter counter(puzzle);
        // A limit of 2 is enough to tell one solution from more and cuts the search short.
        QCOMPARE(counter.count(2), 1);
        QCOMPARE(counter.firstSolution, accepted->solution());
    }
}

void tst_acceptance::sameSeedSameSequenceAsEnumeration_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("puzzles");

    QTest::newRow("5 x 5") << 5 << 5 << 100;
    QTest::newRow("10 x 10") << 10 << 10 << 60;
    QTest::newRow("20 x 20") << 20 << 20 << 15;
    QTest::newRow("30 x 30") << 30 << 30 << 6;
    QTest::newRow("30 x 10") << 30 << 10 << 15;
    QTest::newRow("10 x 30") << 10 << 30 << 15;
}

void tst_acceptance::sameSeedSameSequenceAsEnumeration()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, puzzles);
    // Columns and rows weigh differently, so 30 x 10 and 10 x 30 get different seeds: 940 and 340
    // are added.
    const std::uint32_t seed = 0x5eed0000u + std::uint32_t(columns * 31 + rows);

    randomsource::shared().seed(seed);
    std::vector<std::vector<linemask>> fast;
    for (int i = 0; i < puzzles; ++i)
        fast.push_back(acceptPuzzle(columns, rows)->solution());

    randomsource::shared().seed(seed);
    for (int i = 0; i < puzzles; ++i) {
        // Draws candidates until the reference solver accepts one. A different verdict, or one
        // random draw more or less in acceptPuzzle, would shift the sequence and show up as a
        // different grid.
        for (;;) {
            const nonopuzzle attempt(columns, rows);
            if (referenceSolvePuzzle(columns, rows, attempt.columnClues(), attempt.rowClues())) {
                QCOMPARE(attempt.solution(), fast[i]);
                break;
            }
        }
    }
}

void tst_acceptance::seededRunIsPinned()
{
    // Any change in generation or in a solver's verdict changes this sum.
    randomsource::shared().seed(20261216);
    std::uint64_t hash = 14695981039346656037ull;
    const int sizes[][2] = {{3, 3}, {30, 30}, {7, 12}, {20, 20}, {12, 7}, {25, 25}, {30, 10}, {10, 30}};
    // Seeded once for the whole run, so each puzzle also depends on the draws of those before it.
    // Each of the 8 sizes comes up five times.
    for (int round = 0; round < 40; ++round) {
        const int columns = sizes[round % 8][0];
        const int rows = sizes[round % 8][1];
        const auto puzzle = acceptPuzzle(columns, rows);
        for (linemask row : puzzle->solution())
            hash = fnv1a(hash, row);
    }
    QCOMPARE(hash, 12581238776103770731ull);
}

void tst_acceptance::reportsItsCost()
{
    randomsource::shared().seed(1);
    acceptancestats stats;
    // The bounds below count on the figures adding up over the twenty calls: more than 40 attempts
    // for 20 puzzles is more than two each.
    for (int i = 0; i < 20; ++i)
        acceptPuzzle(30, 30, &stats);
    // Large boards are rejected more often than not.
    QVERIFY(stats.attempts > 40);
    QVERIFY(stats.lineSolves > stats.attempts * 30);
}

// Provides a main without an application object. The moc file is included because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(tst_acceptance)
#include "tst_acceptance.moc"
