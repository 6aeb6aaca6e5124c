/*
 * Checks the line-by-line puzzle solver against an independent reference. Fixed grids with known
 * verdicts, clue tables that contradict themselves and random grids go to both, and the two must
 * agree on whether line logic settles the puzzle. The last test looks at what the solver has
 * learned by the time it gives up.
 */
#include "nonosolver.h"
#include "puzzlefixture.h"
#include "referencesolvers.h"
#include "nonopuzzle.h"
#include "randomsource.h"

#include <QtTest>

#include <iostream>
#include <sstream>

Q_DECLARE_METATYPE(cluetable)

class tst_nonosolver : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void contradictoryClues_data();
    void contradictoryClues();
    void agreesWithReferenceOnRandomGrids();
    void printsKnowledge();
};

void tst_nonosolver::verdict_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("solvable");

    QTest::newRow("single solid") << ".#.|...|..." << true;
    // Rows and columns both read 1, 1, 0, and so they do for the other diagonal of the top left 2
    // x 2 cells, so no single line can decide between them.
    QTest::newRow("diagonal pair is ambiguous") << "#..|.#.|..." << false;
    QTest::newRow("all blank") << "...|...|..." << true;
    QTest::newRow("all solid") << "###|###|###" << true;
    QTest::newRow("checkerboard is ambiguous") << "#.#.|.#.#|#.#.|.#.#" << false;
    QTest::newRow("cross") << "..#..|..#..|#####|..#..|..#.." << true;
    QTest::newRow("wide and flat") << "##.##..###|#...#...#.|######.###" << true;
}

void tst_nonosolver::verdict()
{
    QFETCH(QString, grid);
    QFETCH(bool, solvable);
    const puzzlefixture puzzle(grid);
    nonosolver solver(puzzle.columns, puzzle.rows, &puzzle.columnClues, &puzzle.rowClues);
    QCOMPARE(solver.solve(), solvable);
    QCOMPARE(referenceSolvePuzzle(puzzle.columns, puzzle.rows, puzzle.columnClues, puzzle.rowClues),
             solvable);
}

// Clue tables that no grid has, where the line solver meets a contradiction
// and reports every bit of the line solid.
void tst_nonosolver::contradictoryClues_data()
{
    QTest::addColumn<cluetable>("columnClues");
    QTest::addColumn<cluetable>("rowClues");

    // Row 2 asks for two solids while the column clues add up to one.
    QTest::newRow("solid column, empty rows") << cluetable{{1}, {0}, {0}} << cluetable{{0}, {0}, {2}};
    QTest::newRow("too many solids across") << cluetable{{3}, {3}, {3}} << cluetable{{1}, {1}, {1}};
    QTest::newRow("split column, empty first row") << cluetable{{1, 1}, {1}, {0}, {0}}
                                                   << cluetable{{0}, {2}, {0}};
    QTest::newRow("wide, last column contradicts") << cluetable{{0}, {0}, {0}, {0}, {1}}
                                                   << cluetable{{0}, {5}, {0}};
}

void tst_nonosolver::contradictoryClues()
{
    QFETCH(cluetable, columnClues);
    QFETCH(cluetable, rowClues);
    // The table names no verdict: the reference's answer is the standard, even though no grid fits
    // the clues.
    nonosolver solver(columnClues.size(), rowClues.size(), &columnClues, &rowClues);
    QCOMPARE(solver.solve(),
             referenceSolvePuzzle(columnClues.size(), rowClues.size(), columnClues, rowClues));
}

void tst_nonosolver::agreesWithReferenceOnRandomGrids()
{
    randomsource::shared().seed(4242);
    int accepted = 0;
    int rejected = 0;
    // 1200 rounds over nine sizes give each size at least 133 grids, square ones as well as wide
    // and tall.
    const int sizes[][2] = {{3, 3}, {5, 5}, {10, 10}, {15, 15}, {20, 20}, {30, 30}, {30, 10}, {10, 30}, {7, 23}};
    for (int round = 0; round < 1200; ++round) {
        const int columns = sizes[round % 9][0];
        const int rows = sizes[round % 9][1];
        const nonopuzzle puzzle(columns, rows);
        nonosolver solver(columns, rows, &puzzle.columnClues(), &puzzle.rowClues());
        const bool verdict = solver.solve();
        QCOMPARE(verdict, referenceSolvePuzzle(columns, rows, puzzle.columnClues(), puzzle.rowClues()));
        (verdict ? accepted : rejected) += 1;
    }
    // Agreement would mean little if one verdict hardly came up, so both must occur more than 100
    // times.
    QVERIFY(accepted > 100);
    QVERIFY(rejected > 100);
}

void tst_nonosolver::printsKnowledge()
{
    // Rejected after learning column 2 and row 2 only.
    const puzzlefixture puzzle(QStringLiteral("#..|.#.|..."));
    // The clue 0 makes column 2 and row 2 blank, printed as '-'. The four cells left, with clues 1
    // and 1 each way, fit either diagonal and stay '+'.
    nonosolver solver(3, 3, &puzzle.columnClues, &puzzle.rowClues);
    QVERIFY(!solver.solve());
    std::ostringstream out;
    std::streambuf *saved = std::cout.rdbuf(out.rdbuf());
    solver.print();
    std::cout.rdbuf(saved);
    QCOMPARE(QString::fromStdString(out.str()), QStringLiteral("++-\n++-\n---\n"));
}

QTEST_APPLESS_MAIN(tst_nonosolver)
#include "tst_nonosolver.moc"
