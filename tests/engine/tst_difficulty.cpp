/*
 * Tests how puzzles are graded from their clues. Small pictures and pinned codes fix the exact
 * status, grade and score. Drawn grids then tie the measured work to the hints a player would get:
 * findHint and applyHint play a board forward until no hint is left, and measureSolveWork must
 * count the same steps from the clues alone. A larger sample checks that the grades are ordered by
 * effort, and the last tests cover the stop callback and malformed clue tables. Random grids come
 * from local, fixed seeds, so a run repeats exactly.
 */
#include "difficulty.h"
#include "hint.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "puzzlefixture.h"
#include "randomsource.h"
#include "solvework.h"

#include <QtTest>

#include <array>

// Lets the enum travel through the data tables: addColumn and QFETCH need its type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(puzzlegrade)
Q_DECLARE_METATYPE(gradestatus)

namespace {

// The grid of a hint's deduction applied to the player's marks.
void applyHint(const hintoutcome &hint, int columns, playermarks &marks)
{
    // A hint's masks run along its own line, with cell 0 in the highest of length bits, while the
    // marks hold one mask per row with column 0 highest. On a 7 x 5 board, cell 1 of a hint for
    // column 2 is bit 3 of the hint (5 - 1 - 1) and lands in row 1 as bit 4 (7 - 1 - 2).
    for (int i = 0; i < hint.length; ++i) {
        const linemask along = linemask(1) << (hint.length - 1 - i);
        const bool solid = hint.solidCells & along;
        const bool blank = hint.blankCells & along;
        // The hint says nothing about this cell, so the player's mark there stays as it is.
        if (!solid && !blank)
            continue;
        // Along a row the index fixes the row and i walks the columns; along a column it is the
        // other way round.
        const int row = hint.axis == lineaxis::row ? hint.index : i;
        const int column = hint.axis == lineaxis::row ? i : hint.index;
        const linemask bit = linemask(1) << (columns - 1 - column);
        (solid ? marks.solid : marks.blank)[std::size_t(row)] |= bit;
    }
}

// Per grade: puzzles, and the sums of their steps and rounds.
struct gradetally
{
    int puzzles = 0;
    long steps = 0;
    long combined = 0;
    // Counts steps of either reason, so it is at least as large as combined for the same puzzles.
    long unreachableOrCombined = 0;
    long rounds = 0;

    // A grade without puzzles has mean 0 instead of a division by zero.
    double mean(long sum) const { return puzzles ? double(sum) / puzzles : 0.0; }
};

} // namespace

class tst_difficulty : public QObject
{
    Q_OBJECT

private slots:
    void fixedPuzzles_data();
    void fixedPuzzles();
    void stepsFollowTheHints_data();
    void stepsFollowTheHints();
    void pinnedCodesKeepTheirGrade_data();
    void pinnedCodesKeepTheirGrade();
    void proportionsAndMonotony();
    void stoppedProofIsUnproved();
    void badTablesThrow();
};

void tst_difficulty::fixedPuzzles_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<gradestatus>("status");
    QTest::addColumn<puzzlegrade>("grade");
    // The scores fit effort per thousand cells with the fraction dropped: the full board's effort
    // of 2 on 9 cells gives 2000 / 9 = 222. Expert rows expect 0.
    QTest::addColumn<int>("score");

    QTest::newRow("easy 8 x 8: overlaps and fits only")
        << ".###.###|.#####..|.....#..|........|......#.|##.##...|##.##.##|#####.##" << gradestatus::graded
        << puzzlegrade::easy << 125;
    QTest::newRow("medium 8 x 8")
        << "...#####|.###..##|.###..#.|.###....|#.......|###..###|#####..#|.####..." << gradestatus::graded
        << puzzlegrade::medium << 375;
    QTest::newRow("medium 6 x 6: many rounds, no general case")
        << ".##...|......|..##.#|..####|.#####|.##..." << gradestatus::graded << puzzlegrade::medium << 277;
    QTest::newRow("hard 8 x 8")
        << ".....##.|..######|..##.###|.####..#|....#..#|#..#...#|###....#|####...." << gradestatus::graded
        << puzzlegrade::hard << 593;
    QTest::newRow("hard 6 x 6") << "#.....|#####.|####..|..#..#|#.##..|.####." << gradestatus::graded
                                << puzzlegrade::hard << 611;
    QTest::newRow("expert 8 x 8")
        << "....#.##|...#####|#.#####.|.#####..|..####..|..#..##.|........|..##..#." << gradestatus::graded
        << puzzlegrade::expert << 0;
    QTest::newRow("expert 6 x 6") << ".##..#|###...|####..|..###.|...##.|....##" << gradestatus::graded
                                  << puzzlegrade::expert << 0;
    // Every line an exact fit, all in one round: effort 2 on 9 cells.
    QTest::newRow("full board") << "###|###|###" << gradestatus::graded << puzzlegrade::easy << 222;
    // Both diagonals of a 2 x 2 board have the clue 1 on each line. The status tells this case
    // apart from a real expert puzzle, as grade and score are the same for both.
    QTest::newRow("two diagonals fit the clues") << "#.|.#" << gradestatus::severalSolutions
                                                 << puzzlegrade::expert << 0;
}

void tst_difficulty::fixedPuzzles()
{
    QFETCH(QString, grid);
    QFETCH(gradestatus, status);
    QFETCH(puzzlegrade, grade);
    QFETCH(int, score);
    const puzzlefixture puzzle(grid);
    // Only the clues are passed on, so the grade can't lean on the picture they were taken from.
    const gradeassessment assessment = gradePuzzle(puzzle.columns, puzzle.columnClues, puzzle.rowClues);
    QCOMPARE(assessment.status, status);
    QCOMPARE(assessment.grade, grade);
    // Line logic alone must finish exactly the puzzles below expert. The board with two solutions
    // is listed as expert too, so it must count as not line-solved.
    QCOMPARE(assessment.work.lineSolved, grade != puzzlegrade::expert);
    QCOMPARE(assessment.effortScore, score);
}

void tst_difficulty::stepsFollowTheHints_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("7 x 5") << 7 << 5;
    QTest::newRow("12 x 12") << 12 << 12;
    QTest::newRow("20 x 9") << 20 << 9;
}

// The steps counted are the hints the game gives, one after another, from
// an empty board, whether line logic finishes the grid or stalls.
void tst_difficulty::stepsFollowTheHints()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    for (std::uint32_t state = 1; state <= 12; ++state) {
        // A local generator seeded from the loop counter gives the same twelve grids for a size on
        // each run, whatever the shared source is doing.
        randomsource own;
        own.seed(state * 7919u);
        const nonopuzzle puzzle(columns, rows, own);
        // Both vectors start as zero masks, one per row, which is the empty board the first hint
        // is asked for.
        playermarks marks{std::vector<linemask>(std::size_t(rows)), std::vector<linemask>(std::size_t(rows))};
        std::array<int, hintreasonCount> byReason{};
        int steps = 0;
        for (;;) {
            const hintoutcome hint = findHint(columns, rows, puzzle.columnClues(), puzzle.rowClues(),
                                              puzzle.solution(), marks);
            // The marks come from earlier hints alone, so a report of wrong marks would mean that
            // a hint had contradicted the solution, or that applyHint had put it in the wrong
            // cells.
            QVERIFY(hint.kind != hintkind::wrongMarks);
            if (hint.kind == hintkind::nothing)
                break;
            ++steps;
            ++byReason[std::size_t(hint.reason)];
            // Has to happen before the next round: findHint sees progress through these marks
            // only, and the loop ends when it finds nothing more to deduce.
            applyHint(hint, columns, marks);
        }
        const solvework work = measureSolveWork(columns, puzzle.columnClues(), puzzle.rowClues());
        QCOMPARE(work.steps, steps);
        // Equal totals could hide steps counted under the wrong reason, so the split by reason is
        // compared as well.
        QCOMPARE(work.stepsByReason, byReason);
        // When line logic stalls, solid cells are still missing from the marks, and lineSolved
        // must then be false.
        QCOMPARE(work.lineSolved, marks.solid == puzzle.solution());
    }
}

void tst_difficulty::pinnedCodesKeepTheirGrade_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<puzzlegrade>("grade");
    QTest::addColumn<int>("score");

    // A code names its grade as well as its grid, on every machine and in
    // every later version: these must not move.
    QTest::newRow("5 x 5") << "5x5-0000001-4" << puzzlegrade::easy << 240;
    QTest::newRow("10 x 10") << "10x10-3ZZZZZZ-Q" << puzzlegrade::easy << 60;
    QTest::newRow("15 x 20") << "15x20-0884B9F-G" << puzzlegrade::easy << 233;
}

void tst_difficulty::pinnedCodesKeepTheirGrade()
{
    QFETCH(QString, code);
    QFETCH(puzzlegrade, grade);
    QFETCH(int, score);
    // The grade checked below is the one that decoding delivers, so this covers the code's path to
    // a grade as well as the grading.
    const decodedpuzzle decoded = puzzleFromCode(code.toStdString());
    QCOMPARE(decoded.error, codeerror::none);
    QCOMPARE(decoded.grade.status, gradestatus::graded);
    QCOMPARE(decoded.grade.grade, grade);
    QCOMPARE(decoded.grade.effortScore, score);
}

// Over a few thousand drawn grids every grade turns up in a sensible share,
// and on each size a harder grade takes more hint steps, and harder ones:
// more of the general case and more rounds. Expert sequences stall early,
// so for them only the share of general-case steps is compared.
void tst_difficulty::proportionsAndMonotony()
{
    const int sizes[][2] = {{10, 10}, {15, 15}, {12, 18}};
    const int perSize = 1000;
    for (const auto &size : sizes) {
        // Indexed by the numeric value of puzzlegrade. The loops below rely on the grades running
        // from 0 to 3 in rising difficulty, with expert last.
        std::array<gradetally, 4> tally{};
        int unique = 0;
        randomsource own;
        // Reseeded for each size and then drawn from without a break, so a size's sample doesn't
        // depend on the sizes before it, and the limits below are met or missed the same way each
        // time.
        own.seed(20261217u);
        for (int i = 0; i < perSize; ++i) {
            const nonopuzzle puzzle(size[0], size[1], own);
            const gradeassessment a = gradePuzzle(size[0], puzzle.columnClues(), puzzle.rowClues());
            // Grids with several solutions have no meaningful grade. They are left out of unique
            // as well, so the shares below are parts of the graded puzzles, not of all 1000 drawn.
            if (a.status != gradestatus::graded)
                continue;
            ++unique;
            gradetally &t = tally[std::size_t(a.grade)];
            ++t.puzzles;
            t.steps += a.work.steps;
            t.combined += a.work.stepsWith(hintreason::combined);
            t.unreachableOrCombined +=
                a.work.stepsWith(hintreason::combined) + a.work.stepsWith(hintreason::unreachable);
            t.rounds += a.work.rounds;
        }
        for (int g = 0; g < 4; ++g) {
            const gradetally &t = tally[std::size_t(g)];
            qInfo("%2d x %2d %-6s %4d puzzles (%4.1f%%), mean steps %5.1f, general case %4.1f, "
                  "unreachable or general %4.1f, rounds %4.1f",
                  size[0], size[1], gradeName(puzzlegrade(g)), t.puzzles, 100.0 * t.puzzles / unique,
                  t.mean(t.steps), t.mean(t.combined), t.mean(t.unreachableOrCombined), t.mean(t.rounds));
        }
        const auto share = [&](puzzlegrade g) { return double(tally[std::size_t(g)].puzzles) / unique; };
        QVERIFY(share(puzzlegrade::easy) > share(puzzlegrade::medium));
        QVERIFY(share(puzzlegrade::medium) > share(puzzlegrade::hard));
        QVERIFY(share(puzzlegrade::hard) > 0.03);
        QVERIFY(share(puzzlegrade::expert) > 0.005);
        QVERIFY(share(puzzlegrade::expert) < 0.1);
        for (int g = 1; g < 4; ++g) {
            const gradetally &easier = tally[std::size_t(g - 1)];
            const gradetally &harder = tally[std::size_t(g)];
            // Compares general-case steps per step, not per puzzle, which stays fair when expert
            // sequences break off early. A grade without any steps would give 0.0 / 0, and
            // comparing with NaN is false, so an empty grade fails here too.
            QVERIFY(double(harder.combined) / harder.steps > double(easier.combined) / easier.steps);
            if (puzzlegrade(g) == puzzlegrade::expert)
                continue;
            QVERIFY(harder.mean(harder.steps) > easier.mean(easier.steps));
            QVERIFY(harder.mean(harder.combined) > easier.mean(easier.combined));
            QVERIFY(harder.mean(harder.unreachableOrCombined) > easier.mean(easier.unreachableOrCombined));
            QVERIFY(harder.mean(harder.rounds) > easier.mean(easier.rounds));
        }
    }
}

// A stop only cuts the expert proof short; line-solved puzzles never ask it.
void tst_difficulty::stoppedProofIsUnproved()
{
    // An expert puzzle whose proof takes a few thousand line solver runs.
    const decodedpuzzle expert = puzzleFromCode("20x20-E-3850JV3-K");
    QCOMPARE(expert.error, codeerror::none);
    QCOMPARE(expert.grade.grade, puzzlegrade::expert);
    int asked = 0;
    // Counts its calls through a reference, so the count stays right even if the callback is
    // copied on its way into the solver.
    const auto stopNow = [&asked] {
        ++asked;
        return true;
    };
    QCOMPARE(gradePuzzle(20, expert.puzzle->columnClues(), expert.puzzle->rowClues(), stopNow).status,
             gradestatus::unproved);
    // The first true must be final: the proof may not ask again after it.
    QCOMPARE(asked, 1);
    const puzzlefixture easy(QStringLiteral("###|###|###"));
    asked = 0;
    QCOMPARE(gradePuzzle(easy.columns, easy.columnClues, easy.rowClues, stopNow).status, gradestatus::graded);
    QCOMPARE(asked, 0);
}

void tst_difficulty::badTablesThrow()
{
    const puzzlefixture puzzle(QStringLiteral("#.#|###"));
    // The picture has three columns and two rows, so a width of 2 disagrees with the three column
    // clue lists.
    QVERIFY_EXCEPTION_THROWN(measureSolveWork(2, puzzle.columnClues, puzzle.rowClues), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(measureSolveWork(3, puzzle.columnClues, cluetable{}), std::invalid_argument);
    // Here the number of rows is right but the second list is empty; a blank line's clue is the
    // list {0}, not an empty one.
    QVERIFY_EXCEPTION_THROWN(measureSolveWork(3, puzzle.columnClues, cluetable{{1}, {}}), std::invalid_argument);
}

QTEST_APPLESS_MAIN(tst_difficulty)
#include "tst_difficulty.moc"
