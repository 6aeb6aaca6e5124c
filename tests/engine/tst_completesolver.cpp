/*
 * Tests the complete solver's verdict (none, one or several solutions) and the grids it returns.
 * Small puzzles are held to a brute force that lists the grids, larger ones to the probing
 * reference solver or to a grid known in advance; where several grids fit, the returned pair is
 * checked against the clues instead. Many tests repeat with different points for turning to the
 * learning search, since the verdict must not depend on it. The last tests cover cancelling and
 * the table of remembered line results, whose lookups may miss but must not return another line's
 * result.
 */
#include "completesolver.h"
#include "linesolvememo.h"
#include "nonfile.h"
#include "nonopuzzle.h"
#include "nonosolver.h"
#include "probingreferencesolver.h"
#include "puzzlefixture.h"
#include "solvedgrids.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <QtTest>

#include <memory>
#include <random>
#include <set>

// Lets a clue table travel as a column of test data through addColumn and QFETCH.
Q_DECLARE_METATYPE(cluetable)
Q_DECLARE_METATYPE(solveoutcome)

namespace {

// When the solver turns to its learning search, by the line solver runs
// its probing searches made: as the game has it, at once, or never.
struct searchstart
{
    const char *name;
    std::uint64_t learningFrom;
};
const searchstart searchStarts[] = {{"as played", completesolver::learningStart},
                                    {"learning at once", 0},
                                    {"probing only", completesolver::neverLearn}};

// What is wrong with the solver's answer for a puzzle small enough for the
// brute force; empty when nothing is. The outcome goes to outcome.
QString faultAgainstBruteForce(std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                               const cluetable &rowClues, solveoutcome &outcome,
                               std::uint64_t learningFrom = completesolver::learningStart)
{
    // A new solver for each call, so nothing learned from one puzzle or setting reaches the next.
    completesolver solver(columns, rows, &columnClues, &rowClues);
    solver.setLearningFrom(learningFrom);
    outcome = solver.solve();
    const bruteforcegrids reference(columns, rows, columnClues, rowClues);
    const std::size_t count = reference.grids.size();
    // Two grids or more count as several; the exact number does not matter to the verdict.
    const solveoutcome expected = count == 0 ? solveoutcome::none
                                  : count == 1 ? solveoutcome::one
                                               : solveoutcome::several;
    // Each message carries the clue tables, so a failing puzzle can be rebuilt from the test log
    // alone.
    const QString puzzle =
        QStringLiteral("columns %1, rows %2: ").arg(describe(columnClues), describe(rowClues));
    // Comes first, as the checks below take the verdict as right. A cancelled search also ends
    // here, because it is never the expected outcome.
    if (outcome != expected)
        return puzzle + QStringLiteral("%1, expected %2").arg(outcomeName(outcome), outcomeName(expected));
    if (outcome == solveoutcome::none)
        return solver.solution().empty() ? QString() : puzzle + QStringLiteral("a grid for none");
    if (!satisfies(columns, solver.solution(), columnClues, rowClues))
        return puzzle + QStringLiteral("its grid breaks a clue");
    // The verdict has been matched by now, so the reference holds exactly one grid and front() is
    // valid.
    if (outcome == solveoutcome::one && solver.solution() != reference.grids.front())
        return puzzle + QStringLiteral("not the one grid");
    // The second grid has to fit the clues and differ from the first; otherwise one grid returned
    // twice would pass for several.
    if (outcome == solveoutcome::several
        && (!satisfies(columns, solver.secondSolution(), columnClues, rowClues)
            || solver.secondSolution() == solver.solution()))
        return puzzle + QStringLiteral("no second grid");
    return QString();
}

} // namespace

// The class has no data members. Each test builds its own puzzles and solvers, so a test can be
// run alone by its name.
class tst_completesolver : public QObject
{
    Q_OBJECT

private slots:
    void everyFourByFourTable_data();
    void everyFourByFourTable();
    void randomClueTables_data();
    void randomClueTables();
    void oneSolution_data();
    void oneSolution();
    void severalSolutions_data();
    void severalSolutions();
    void beyondLineLogic_data();
    void beyondLineLogic();
    void noSolution_data();
    void noSolution();
    void sameVerdictAsProbingReference_data();
    void sameVerdictAsProbingReference();
    void publicPuzzle_data();
    void publicPuzzle();
    void cancelStopsTheSearch_data();
    void cancelStopsTheSearch();
    void lineResultsRemembered();
    void lineResultsBounded();
};

void tst_completesolver::everyFourByFourTable_data()
{
    QTest::addColumn<quint64>("learningFrom");
    // The cast matters: Qt Test wants a value of exactly the column's type, and std::uint64_t can
    // be a different type from quint64 even where both have 64 bits.
    for (const searchstart &start : searchStarts)
        QTest::newRow(start.name) << quint64(start.learningFrom);
}

// Every clue table of a 4 x 4 grid, each once.
void tst_completesolver::everyFourByFourTable()
{
    QFETCH(quint64, learningFrom);
    std::set<std::uint32_t> seen;
    // Indexed by the outcome's number, so none, one and several must be numbered 0 to 2. A
    // cancelled outcome fails the check before it is counted.
    int counts[3] = {0, 0, 0};
    for (std::uint32_t cells = 0; cells < 0x10000; ++cells) {
        // The 16 bits hold four rows, the top one in the highest bits: 0x8421 gives the rows 8, 4,
        // 2 and 1, a diagonal.
        std::vector<linemask> grid;
        for (int r = 0; r < 4; ++r)
            grid.push_back((cells >> (12 - 4 * r)) & 0xf);
        const puzzlefixture puzzle(4, grid);
        // A clue table is known by the smallest line of each clue list.
        std::uint32_t key = 0;
        for (const cluetable *table : {&puzzle.columnClues, &puzzle.rowClues}) {
            for (const cluelist &clues : *table) {
                // Searches upward from the blank line: {2} is found at 0011 and gives 3, {1, 1} at
                // 0101 and gives 5. The search ends because each list was read from a line of 4
                // cells.
                linemask first = 0;
                while (bruteClueOf(4, first) != clues)
                    ++first;
                // Eight lists of 4 bits each fill the 32 bits exactly, so different tables get
                // different keys. A larger grid would need a wider key.
                key = (key << 4) | std::uint32_t(first);
            }
        }
        // Many grids share a clue table; the first one met stands for them, which saves repeating
        // the brute force.
        if (!seen.insert(key).second)
            continue;
        solveoutcome outcome = solveoutcome::cancelled;
        const QString fault =
            faultAgainstBruteForce(4, 4, puzzle.columnClues, puzzle.rowClues, outcome, learningFrom);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++counts[int(outcome)];
    }
    // A table of a real grid always has a solution, and both counts occur.
    QCOMPARE(counts[int(solveoutcome::none)], 0);
    // These bounds guard the test itself: without plenty of both verdicts it would prove little,
    // even with no fault found.
    QVERIFY(counts[int(solveoutcome::one)] > 1000);
    QVERIFY(counts[int(solveoutcome::several)] > 1000);
}

void tst_completesolver::randomClueTables_data()
{
    QTest::addColumn<quint64>("learningFrom");
    for (const searchstart &start : searchStarts)
        QTest::newRow(start.name) << quint64(start.learningFrom);
    // Within the probing searches of most tables that need them.
    QTest::newRow("learning after 30 runs") << quint64(30);
}

// Column and row clue lists drawn independently: most such tables have no
// grid, some one, some several.
void tst_completesolver::randomClueTables()
{
    QFETCH(quint64, learningFrom);
    // The C++ standard fixes the numbers this generator yields for a seed, and masking them avoids
    // the distributions, whose results may differ between libraries. The tables are therefore the
    // same on each platform and for each row of test data.
    std::mt19937 random(20240612);
    const int sizes[][2] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {3, 3}, {4, 4},
                            {5, 4}, {4, 5}, {5, 5}, {6, 6}, {8, 7}};
    int counts[3] = {0, 0, 0};
    // The sizes take turns, so each of the 11 comes up about 545 times. The modulus has to match
    // the length of sizes.
    for (int round = 0; round < 6000; ++round) {
        const std::uint64_t columns = sizes[round % 11][0];
        const std::uint64_t rows = sizes[round % 11][1];
        cluetable columnClues;
        cluetable rowClues;
        // A column is a line of rows cells and a row a line of columns cells, so the lengths cross
        // over here.
        for (std::uint64_t c = 0; c < columns; ++c)
            columnClues.push_back(bruteClueOf(rows, random() & lowBits(rows)));
        for (std::uint64_t r = 0; r < rows; ++r)
            rowClues.push_back(bruteClueOf(columns, random() & lowBits(columns)));
        solveoutcome outcome = solveoutcome::cancelled;
        const QString fault = faultAgainstBruteForce(columns, rows, columnClues, rowClues, outcome, learningFrom);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++counts[int(outcome)];
    }
    // With a fixed seed the counts repeat. The bounds make sure that all three verdicts are really
    // exercised, also the rare one of several grids.
    QVERIFY(counts[int(solveoutcome::none)] > 4000);
    QVERIFY(counts[int(solveoutcome::one)] > 200);
    QVERIFY(counts[int(solveoutcome::several)] > 30);
}

void tst_completesolver::oneSolution_data()
{
    QTest::addColumn<QString>("grid");
    // The fixture needs a guess: probing alone leaves cells unknown.
    QTest::addColumn<bool>("searched");

    QTest::newRow("one solid cell") << "#" << false;
    QTest::newRow("one blank cell") << "." << false;
    QTest::newRow("one column") << "#|.|#|#" << false;
    QTest::newRow("one row") << "##.#." << false;
    QTest::newRow("all blank") << "....|....|...." << false;
    QTest::newRow("all solid") << "###|###" << false;
    QTest::newRow("cross") << "..#..|..#..|#####|..#..|..#.." << false;
    // Solid and blank cells alternate from a solid one: 32 blocks of 1 and 31 gaps fill the 63
    // cells exactly, so the row has one arrangement.
    QString blocks;
    for (int c = 0; c < 63; ++c)
        blocks += c % 2 ? '.' : '#';
    QTest::newRow("63 wide, 32 blocks") << blocks << false;
    QTest::newRow("63 wide, two rows") << blocks + '|' + QString(63, '#') << false;
    // Each third cell after the top one is blank. That makes a block of 3 and twenty of 2, and 43
    // solid cells with 20 gaps fill the height of 63 exactly.
    QString tall = QStringLiteral("#");
    for (int r = 1; r < 63; ++r)
        tall += r % 3 ? QStringLiteral("|#") : QStringLiteral("|.");
    QTest::newRow("63 high") << tall << false;
    QTest::newRow("20 x 20 settled by probing again")
        << QStringLiteral(
               "###.......####...##.|#.#.......#.........|"
               "#.#..########.....#.|########.####.....#.|"
               "#######..####.....#.|#######..#####......|"
               ".###.##...#######..#|..#######.########..|"
               "....##...###########|....##...#.#........|"
               ".....######.##......|.....#.##.....###...|"
               "#....####.....##....|###...####.....###..|"
               "###..#...........###|###.##...##..#....##|"
               "###....####..##.....|###....###...##.....|"
               "###....##.......#...|..........#.....###.") << false;
    QTest::newRow("30 x 30 beyond probing") << beyondProbing() << true;
}

void tst_completesolver::oneSolution()
{
    QFETCH(QString, grid);
    QFETCH(bool, searched);
    const puzzlefixture puzzle(grid);
    // The grid is unique, so the drawing itself is the expected answer whenever the learning
    // search starts.
    for (const searchstart &start : searchStarts) {
        completesolver solver(puzzle.columns, puzzle.rows, &puzzle.columnClues, &puzzle.rowClues);
        solver.setLearningFrom(start.learningFrom);
        QCOMPARE(solver.solve(), solveoutcome::one);
        QCOMPARE(solver.solution(), puzzle.grid);
        QVERIFY(solver.secondSolution().empty());
        // Checked in one direction only: fixtures marked false may still be solved with guesses
        // here.
        if (searched)
            QVERIFY(solver.guessCount() > 0);
    }
}

void tst_completesolver::severalSolutions_data()
{
    QTest::addColumn<QString>("grid");

    // The clues are 1 everywhere, so the mirrored grid .#|#. fits as well.
    QTest::newRow("2 x 2 diagonal") << "#.|.#";
    // One solid cell in each row and column: 3! = 6 grids fit, of which the solver reports two.
    QTest::newRow("3 x 3 permutation") << "#..|.#.|..#";
    QTest::newRow("checkerboard") << "#.#.|.#.#|#.#.|.#.#";
    // The single cells in the fifth and sixth rows can trade columns without changing a clue,
    // while the block at the top left stays as it is.
    QTest::newRow("one switch beside solved cells")
        << "####....|#..#....|####....|........|....#...|.....#..|........|########";
    QTest::newRow("two switches, one above a full row")
        << "#.........|.#........|..........|..........|..........|"
           ".....#....|......#...|..........|..........|##########";
    // The two cells that trade places sit in the highest and the lowest used bit of a 63-cell row.
    QTest::newRow("switch across 63 columns")
        << QString('#') + QString(62, '.') + '|' + QString(62, '.') + '#';
}

void tst_completesolver::severalSolutions()
{
    QFETCH(QString, grid);
    const puzzlefixture puzzle(grid);
    for (const searchstart &start : searchStarts) {
        completesolver solver(puzzle.columns, puzzle.rows, &puzzle.columnClues, &puzzle.rowClues);
        solver.setLearningFrom(start.learningFrom);
        QCOMPARE(solver.solve(), solveoutcome::several);
        // Neither grid is compared with the drawing, because the solver may return two others that
        // fit the clues.
        QVERIFY(satisfies(puzzle.columns, solver.solution(), puzzle.columnClues, puzzle.rowClues));
        QVERIFY(satisfies(puzzle.columns, solver.secondSolution(), puzzle.columnClues, puzzle.rowClues));
        QVERIFY(solver.solution() != solver.secondSolution());
    }
}

void tst_completesolver::beyondLineLogic_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("wantOne");
    QTest::addColumn<int>("wantSeveral");

    QTest::newRow("5 x 5") << 5 << 5 << 10 << 200;
    QTest::newRow("6 x 6") << 6 << 6 << 10 << 200;
    QTest::newRow("8 x 7") << 8 << 7 << 5 << 50;
    QTest::newRow("10 x 10") << 10 << 10 << 5 << 50;
    QTest::newRow("20 x 20") << 20 << 20 << 3 << 20;
    QTest::newRow("30 x 30") << 30 << 30 << 3 << 20;
    QTest::newRow("30 x 10") << 30 << 10 << 2 << 20;
    QTest::newRow("10 x 30") << 10 << 30 << 2 << 20;
    // With wantOne at 0 the loop can end on three puzzles with several solutions, without waiting
    // for a unique one.
    QTest::newRow("63 x 63") << 63 << 63 << 0 << 3;
}

// Generated grids that line logic alone leaves unsolved, as the acceptance
// loop rejects them, until as many with one solution and with several as
// wanted have come. The generating grid satisfies the clues, so there is a
// solution; when the solver finds only one, it must be that grid. Small
// puzzles are counted by the brute force too.
void tst_completesolver::beyondLineLogic()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, wantOne);
    QFETCH(int, wantSeveral);
    // Each size gets its own seed: 30 x 10 is seeded with 30010 and 10 x 30 with 10030.
    randomsource::shared().seed(std::uint32_t(columns * 1000 + rows));
    int ones = 0;
    int severals = 0;
    // Ends only when both wanted counts are reached; a surplus of one kind does not make up for
    // the other.
    for (int rejected = 0; ones < wantOne || severals < wantSeveral; ++rejected) {
        QVERIFY2(rejected < 2000, "too few puzzles of a count");
        const nonopuzzle puzzle(columns, rows);
        nonosolver logic(columns, rows, &puzzle.columnClues(), &puzzle.rowClues());
        if (logic.solve()) {
            // Cancels the loop's increment, so only puzzles that line logic leaves unsolved count
            // towards the limit of 2000.
            --rejected;
            continue;
        }
        solveoutcome outcome = solveoutcome::cancelled;
        // Both sides have to be within the brute force's line length. For larger puzzles the
        // checks below are the whole test.
        if (std::uint64_t(columns) <= longestBruteLine && std::uint64_t(rows) <= longestBruteLine) {
            const QString fault =
                faultAgainstBruteForce(columns, rows, puzzle.columnClues(), puzzle.rowClues(), outcome);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        completesolver solver(columns, rows, &puzzle.columnClues(), &puzzle.rowClues());
        outcome = solver.solve();
        QVERIFY(outcome == solveoutcome::one || outcome == solveoutcome::several);
        QVERIFY(satisfies(columns, solver.solution(), puzzle.columnClues(), puzzle.rowClues()));
        if (outcome == solveoutcome::one) {
            QCOMPARE(solver.solution(), puzzle.solution());
            ++ones;
        } else {
            QVERIFY(satisfies(columns, solver.secondSolution(), puzzle.columnClues(), puzzle.rowClues()));
            QVERIFY(solver.secondSolution() != solver.solution());
            ++severals;
        }
    }
}

void tst_completesolver::noSolution_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<cluetable>("columnClues");
    QTest::addColumn<cluetable>("rowClues");

    // The first column asks for 4 solid cells but has only 3 rows.
    QTest::newRow("block longer than its line") << 2 << 3 << cluetable{{4}, {0}} << cluetable{{1}, {1}, {1}};
    // A block list needs its gaps too: {2, 2} takes 2 + 1 + 2 = 5 cells on a line of 4.
    QTest::newRow("blocks and gaps overflow") << 4 << 4 << cluetable{{2, 2}, {0}, {2}, {0}}
                                              << cluetable{{1, 1}, {1, 1}, {0}, {0}};
    // A 0 is valid only as the sole entry. Were it dropped here, the clues would be 1 everywhere
    // and the two diagonal grids would fit.
    QTest::newRow("zero beside a block") << 2 << 2 << cluetable{{1, 0}, {1}} << cluetable{{1}, {1}};
    // A blank line is written {0}. Were the empty list read the same way, the blank grid would fit
    // and the answer would be one.
    QTest::newRow("empty clue list") << 2 << 2 << cluetable{{}, {0}} << cluetable{{0}, {0}};
    QTest::newRow("fewer column lists than columns") << 3 << 2 << cluetable{{1}, {1}}
                                                     << cluetable{{1}, {1}};
    QTest::newRow("more row lists than rows") << 2 << 1 << cluetable{{1}, {0}}
                                              << cluetable{{1}, {0}};
    QTest::newRow("no columns") << 0 << 1 << cluetable{} << cluetable{{0}};
    // The clues are all 0, which a blank grid would satisfy, so the verdict comes from the width
    // alone. 63 is the largest size the other tests expect to be solved.
    QTest::newRow("64 columns") << 64 << 1 << cluetable(64, cluelist{0}) << cluetable{{0}};
    // The columns ask for 9 solid cells and the rows for 3, so no grid can serve both.
    QTest::newRow("solid counts differ") << 3 << 3 << cluetable{{3}, {3}, {3}} << cluetable{{1}, {1}, {1}};
    // Both sides ask for 2 solid cells, but column 0 needs a solid cell in row 0, which has to be
    // blank.
    QTest::newRow("counts agree, line logic contradicts") << 2 << 2 << cluetable{{2}, {0}}
                                                          << cluetable{{0}, {2}};
    // Line logic learns no cell of these two; only guessing shows them empty.
    QTest::newRow("line logic stalls") << 4 << 4 << cluetable{{2}, {1, 1}, {1}, {1, 1}}
                                       << cluetable{{2}, {1, 1}, {1, 1}, {1}};
    // On 4 cells {2} fits as 1100, 0110 and 0011, and {1, 1} as 1010, 1001 and 0101. No cell is
    // the same in all arrangements of a list, so a single line settles nothing.
    QTest::newRow("line logic stalls, two per line") << 4 << 4 << cluetable(4, cluelist{1, 1})
                                                     << cluetable{{1, 1}, {2}, {2}, {1, 1}};
    // The row of {2} needs two neighbouring cells, but only columns 2 and 4 may hold a solid one.
    QTest::newRow("counts agree, wide rows") << 5 << 3 << cluetable{{0}, {0}, {1}, {0}, {1}}
                                             << cluetable{{0}, {2}, {0}};
}

void tst_completesolver::noSolution()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(cluetable, columnClues);
    QFETCH(cluetable, rowClues);
    for (const searchstart &start : searchStarts) {
        completesolver solver(columns, rows, &columnClues, &rowClues);
        solver.setLearningFrom(start.learningFrom);
        QCOMPARE(solver.solve(), solveoutcome::none);
        QVERIFY(solver.solution().empty());
    }
    // Tables with a wrong number of lists or a size beyond the brute force are left to the
    // solver's verdict alone. The test for at least 1 comes before the cast, which would turn a
    // negative number into a huge one.
    const auto fitsBruteForce = [](int lines, const cluetable &table) {
        return lines >= 1 && std::uint64_t(lines) <= longestBruteLine && table.size() == std::size_t(lines);
    };
    if (fitsBruteForce(columns, columnClues) && fitsBruteForce(rows, rowClues))
        QVERIFY(bruteforcegrids(columns, rows, columnClues, rowClues).grids.empty());
}

// Where the puzzles held to the probing reference solver come from.
enum class referencegrids
{
    coinFlips, // every cell solid with probability one half: at least one grid
    swapped,   // a coin-flip grid's clues with two rows' clue lists swapped
};
// Has to come after the enum and before the first addColumn that names it.
Q_DECLARE_METATYPE(referencegrids)

void tst_completesolver::sameVerdictAsProbingReference_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<referencegrids>("grids");
    QTest::addColumn<int>("puzzles");
    QTest::addColumn<quint64>("learningFrom");

    // A quint64 copy, so that the rows below stream the column's exact type.
    const quint64 played = completesolver::learningStart;
    QTest::newRow("10 x 10 coin flips") << 10 << referencegrids::coinFlips << 300 << played;
    QTest::newRow("15 x 15 coin flips") << 15 << referencegrids::coinFlips << 100 << played;
    QTest::newRow("20 x 20 coin flips") << 20 << referencegrids::coinFlips << 30 << played;
    QTest::newRow("10 x 10 swapped rows") << 10 << referencegrids::swapped << 300 << played;
    QTest::newRow("15 x 15 swapped rows") << 15 << referencegrids::swapped << 100 << played;
    QTest::newRow("10 x 10 coin flips, learning at once") << 10 << referencegrids::coinFlips << 300 << quint64(0);
    QTest::newRow("15 x 15 coin flips, learning at once") << 15 << referencegrids::coinFlips << 100 << quint64(0);
    QTest::newRow("20 x 20 coin flips, learning at once") << 20 << referencegrids::coinFlips << 30 << quint64(0);
    QTest::newRow("15 x 15 swapped rows, learning at once") << 15 << referencegrids::swapped << 100 << quint64(0);
    QTest::newRow("15 x 15 swapped rows, learning after 500 runs")
        << 15 << referencegrids::swapped << 100 << quint64(500);
}

// Puzzles too large for the brute force that line logic leaves unsolved:
// the complete solver gives the probing reference solver's verdict, and
// the same grid when there is one.
void tst_completesolver::sameVerdictAsProbingReference()
{
    QFETCH(int, size);
    QFETCH(referencegrids, grids);
    QFETCH(int, puzzles);
    QFETCH(quint64, learningFrom);
    const std::uint64_t n = std::uint64_t(size);
    // The seed depends on size and kind but not on learningFrom, so rows that differ only in the
    // start of learning get the same puzzles: 15 x 15 coin flips are seeded with 118785, swapped
    // rows with 118786.
    std::mt19937_64 coins(std::uint64_t(size) * 7919 + std::uint64_t(grids));
    int counts[3] = {0, 0, 0};
    // No increment here: found grows only for puzzles that line logic leaves unsolved, so the
    // requested number is really compared.
    for (int found = 0; found < puzzles;) {
        std::vector<linemask> grid(n);
        for (linemask &row : grid)
            row = coins() & lowBits(n);
        puzzlefixture puzzle(size, grid);
        // Both draws may pick the same row, which leaves the puzzle as it was. After a real swap
        // the grid need not fit the clues any more, so from here on only the clue tables are used.
        if (grids == referencegrids::swapped)
            std::swap(puzzle.rowClues[coins() % n], puzzle.rowClues[coins() % n]);
        if (nonosolver(n, n, &puzzle.columnClues, &puzzle.rowClues).solve())
            continue;
        ++found;
        probingreferencesolver reference(n, n, &puzzle.columnClues, &puzzle.rowClues);
        const solveoutcome expected = reference.solve();
        completesolver solver(n, n, &puzzle.columnClues, &puzzle.rowClues);
        solver.setLearningFrom(learningFrom);
        const solveoutcome outcome = solver.solve();
        // The full tables go into the message, since these puzzles are random and have no name to
        // look them up by.
        QVERIFY2(outcome == expected, qPrintable(QStringLiteral("columns %1, rows %2: %3, expected %4")
                                                     .arg(describe(puzzle.columnClues),
                                                          describe(puzzle.rowClues), outcomeName(outcome),
                                                          outcomeName(expected))));
        if (outcome == solveoutcome::one)
            QCOMPARE(solver.solution(), reference.solution());
        // With several solutions the two solvers may find different pairs, so the grids are
        // checked against the clues and not against the reference.
        if (outcome == solveoutcome::several) {
            QVERIFY(satisfies(n, solver.solution(), puzzle.columnClues, puzzle.rowClues));
            QVERIFY(satisfies(n, solver.secondSolution(), puzzle.columnClues, puzzle.rowClues));
            QVERIFY(solver.solution() != solver.secondSolution());
        }
        ++counts[int(outcome)];
    }
    QVERIFY(counts[int(solveoutcome::several)] > 0);
    // Swapped clues have to yield at least one puzzle without a grid, or the test would not cover
    // that verdict. Coin-flip clues always have the grid they were read from.
    if (grids == referencegrids::swapped)
        QVERIFY(counts[int(solveoutcome::none)] > 0);
    else
        QCOMPARE(counts[int(solveoutcome::none)], 0);
}

void tst_completesolver::publicPuzzle_data()
{
    QTest::addColumn<QString>("file");
    // The puzzle needs a guess: probing alone leaves cells unknown.
    QTest::addColumn<bool>("searched");

    QTest::newRow("dancer") << "webpbn-00001-dancer.non" << false;
    QTest::newRow("cat") << "webpbn-00006-cat.non" << false;
    QTest::newRow("bucks") << "webpbn-00027-bucks.non" << false;
    QTest::newRow("forever") << "webpbn-06574-forever.non" << true;
}

// Public puzzles with one solution each, read where the shared folder
// beside the project exists. Forever needs a long search by the most
// telling guesses; the search in its most constrained lines finishes it.
void tst_completesolver::publicPuzzle()
{
    QFETCH(QString, file);
    QFETCH(bool, searched);
    const QDir folder(QStringLiteral(TALLYWEFT_SOURCE_DIR "/../shared/puzzles"));
    // A missing folder skips the test, but a missing file in an existing folder fails it at open
    // below.
    if (!folder.exists())
        QSKIP("no ../shared/puzzles beside the project");
    QFile source(folder.filePath(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Kept in a local, so the bytes that the string_view points to outlive the call.
    const QByteArray bytes = source.readAll();
    const nonfile puzzle = readNonFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Stops before unusable clue tables reach the solver. Compared as int, so that a failure
    // prints the number of the error kind.
    QCOMPARE(int(puzzle.error.kind), int(nonerrorkind::none));
    // The grid's size is taken from the number of clue lists in the file.
    const std::uint64_t columns = puzzle.columnClues.size();
    const std::uint64_t rows = puzzle.rowClues.size();
    completesolver solver(columns, rows, &puzzle.columnClues, &puzzle.rowClues);
    QCOMPARE(solver.solve(), solveoutcome::one);
    QVERIFY(satisfies(columns, solver.solution(), puzzle.columnClues, puzzle.rowClues));
    // Holds in both directions: a puzzle marked false must be solved without a single guess. The
    // solver keeps its default start of learning here.
    QCOMPARE(solver.guessCount() > 0, searched);
}

void tst_completesolver::cancelStopsTheSearch_data()
{
    QTest::addColumn<int>("interval");
    // The poll that says stop, counted from 1; 0 means that none does.
    QTest::addColumn<int>("cancelAtPoll");
    QTest::addColumn<quint64>("learningFrom");

    const quint64 played = completesolver::learningStart;
    QTest::newRow("never cancelled") << 1000 << 0 << played;
    QTest::newRow("first poll") << 1000 << 1 << played;
    // Three polls, 250 runs apart, put the stop at run 750.
    QTest::newRow("third poll") << 250 << 3 << played;
    QTest::newRow("interval 0 polls every run") << 0 << 5 << played;
    // -1: the poll after the full search's last line solver run, which
    // comes after the first grid was found.
    QTest::newRow("last poll") << 1 << -1 << played;
    QTest::newRow("learning at once, never cancelled") << 1000 << 0 << quint64(0);
    QTest::newRow("learning at once, third poll") << 250 << 3 << quint64(0);
    QTest::newRow("learning at once, last poll") << 1 << -1 << quint64(0);
    // Poll 40 at every 100th run stops at run 4000, a thousand past the 3000 given as the start of
    // learning.
    QTest::newRow("learning after 3000 runs, poll in learning") << 100 << 40 << quint64(3000);
}

// The first 63 x 63 puzzle of a fixed seed that line logic leaves unsolved
// takes thousands of line solver runs; a check that says stop ends the
// search at the poll it says so, with no count and no grid.
void tst_completesolver::cancelStopsTheSearch()
{
    QFETCH(int, interval);
    QFETCH(int, cancelAtPoll);
    QFETCH(quint64, learningFrom);
    randomsource::shared().seed(63);
    std::unique_ptr<nonopuzzle> puzzle;
    do {
        puzzle = std::make_unique<nonopuzzle>(63, 63);
    } while (nonosolver(63, 63, &puzzle->columnClues(), &puzzle->rowClues()).solve());

    // A run without a check gives the full number of line solver runs, from which the expected
    // number of polls and the last poll are worked out.
    completesolver uncancelled(63, 63, &puzzle->columnClues(), &puzzle->rowClues());
    uncancelled.setLearningFrom(learningFrom);
    const solveoutcome full = uncancelled.solve();
    QCOMPARE(full, solveoutcome::several);
    const std::uint64_t fullRuns = uncancelled.lineSolveCount();
    // Keeps the fixed stops inside the search: the latest of them is at run 4000. A shorter search
    // could finish before its stop was due.
    QVERIFY(fullRuns > 10000);
    // An interval of 0 is expected to poll after each run, just as 1 does.
    const std::uint64_t every = interval == 0 ? 1 : std::uint64_t(interval);
    // The row with -1 uses interval 1, so polls and runs have the same number and the last poll is
    // the one numbered fullRuns.
    const std::uint64_t stopAt = cancelAtPoll < 0 ? fullRuns : std::uint64_t(cancelAtPoll);

    completesolver solver(63, 63, &puzzle->columnClues(), &puzzle->rowClues());
    solver.setLearningFrom(learningFrom);
    std::uint64_t polls = 0;
    // Says stop at one poll only. The count is raised before it is compared, so it starts at 1 and
    // a stopAt of 0 is never met.
    solver.setCancelCheck([&] { return ++polls == stopAt; }, std::uint64_t(interval));
    const solveoutcome outcome = solver.solve();
    if (cancelAtPoll == 0) {
        // A check that never says stop must leave the search unchanged, down to the number of runs
        // and the first grid. The division rounds down, because runs after the last full interval
        // bring no further poll.
        QCOMPARE(outcome, full);
        QCOMPARE(solver.lineSolveCount(), fullRuns);
        QCOMPARE(polls, fullRuns / every);
        QCOMPARE(solver.solution(), uncancelled.solution());
        return;
    }
    QCOMPARE(outcome, solveoutcome::cancelled);
    // No poll may follow the one that said stop, and no line solver run either: at interval 250
    // the third poll leaves the count at exactly 750.
    QCOMPARE(polls, stopAt);
    QCOMPARE(solver.lineSolveCount(), stopAt * every);
    QVERIFY(solver.solution().empty());
    QVERIFY(solver.secondSolution().empty());
}

// The table gives back a result only for the line and known cells it was
// stored with, keeps the latest results while it grows, and forgets all
// on reset.
void tst_completesolver::lineResultsRemembered()
{
    linesolvememo memo;
    // Prepares the table for three lines, numbered 0 to 2. This comes before the first lookup or
    // store.
    memo.reset(3);
    QVERIFY(memo.find(1, 0b0100, 0b0001) == nullptr);
    memo.store(1, 0b0100, 0b0001, {0b0110, 0b1001});
    const linesolvememo::result *found = memo.find(1, 0b0100, 0b0001);
    QVERIFY(found != nullptr);
    QCOMPARE(found->solid, linemask(0b0110));
    QCOMPARE(found->blank, linemask(0b1001));
    // Each lookup changes one part of the key: first the line, then the blank cells, then the
    // solid ones. A table that ignored any part would return the stored result here.
    QVERIFY(memo.find(0, 0b0100, 0b0001) == nullptr);
    QVERIFY(memo.find(2, 0b0100, 0b0001) == nullptr);
    QVERIFY(memo.find(1, 0b0100, 0b0000) == nullptr);
    QVERIFY(memo.find(1, 0b0000, 0b0001) == nullptr);
    // Far more results than the largest table holds: each is found right
    // after it was stored, and any found later is the one stored for it.
    for (linemask known = 1; known < 200000; ++known) {
        // Solid and blank cells never overlap, as on a real line: known stays below 2^18, and its
        // shifted copy starts at bit 20. The stored masks follow from the key, so a result handed
        // out for the wrong key would show.
        const std::uint64_t line = known % 3;
        memo.store(line, known, known << 20, {known + 1, known + 2});
        QVERIFY(memo.find(line, known, known << 20) != nullptr);
    }
    int kept = 0;
    for (linemask known = 1; known < 200000; ++known) {
        // A miss is allowed, as later results may have displaced this one. A hit has to carry the
        // masks stored for exactly this key.
        const linesolvememo::result *again = memo.find(known % 3, known, known << 20);
        if (!again)
            continue;
        ++kept;
        QCOMPARE(again->solid, known + 1);
        QCOMPARE(again->blank, known + 2);
    }
    // Guards against a table that keeps little beyond the latest result.
    QVERIFY(kept > 1000);
    QVERIFY(kept < 200000);
    memo.reset(3);
    // Asks for the last result stored, which the first loop found right after storing it, so a
    // miss now is the work of the reset.
    QVERIFY(memo.find(199999 % 3, 199999, linemask(199999) << 20) == nullptr);
}

// A table asked for at most 2^6 entries keeps no more results than that,
// however many are stored, and still finds the latest.
void tst_completesolver::lineResultsBounded()
{
    // The argument is an exponent: 6 stands for 2^6 = 64 entries.
    linesolvememo memo(6);
    memo.reset(3);
    for (linemask known = 1; known < 20000; ++known) {
        memo.store(known % 3, known, known << 20, {known + 1, known + 2});
        // Has to hold for a full table as well, so a new result must displace an old one and not
        // be turned away.
        QVERIFY(memo.find(known % 3, known, known << 20) != nullptr);
    }
    // Counted only after the 19999 stores are done, so the number is what the table holds at one
    // time.
    int kept = 0;
    for (linemask known = 1; known < 20000; ++known)
        kept += memo.find(known % 3, known, known << 20) != nullptr ? 1 : 0;
    // The lower bound keeps an empty table from passing the test of the upper one.
    QVERIFY(kept > 0);
    QVERIFY(kept <= 64);
}

// The tests need no application object or event loop, so this main creates none.
QTEST_APPLESS_MAIN(tst_completesolver)
#include "tst_completesolver.moc"
