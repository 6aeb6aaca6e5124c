/*
 * Checks how puzzles are drawn for a wanted grade: a draw without a wish repeats the plain
 * acceptance loop exactly, a graded draw returns its grade, and a draw stopped by its bound
 * settles for what it has met. Codes are decoded again to see that they give the same puzzle and
 * grade. The draws take their numbers from one shared random source, so each test seeds it first,
 * and seeds it again before a run that has to repeat an earlier one.
 */
#include "acceptance.h"
#include "gradedgeneration.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "randomsource.h"

#include <QtTest>

Q_DECLARE_METATYPE(gradechoice)
Q_DECLARE_METATYPE(puzzlegrade)

class tst_gradedgeneration : public QObject
{
    Q_OBJECT

private slots:
    void anyIsTheAcceptanceLoop_data();
    void anyIsTheAcceptanceLoop();
    void gradeIsDrawn_data();
    void gradeIsDrawn();
    void boundSettlesForTheNearest();
};

void tst_gradedgeneration::anyIsTheAcceptanceLoop_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("5 x 5") << 5 << 5;
    QTest::newRow("20 x 10") << 20 << 10;
    QTest::newRow("30 x 30") << 30 << 30;
}

// Any keeps every seed's puzzles, one for one, and their codes.
void tst_gradedgeneration::anyIsTheAcceptanceLoop()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    randomsource::shared().seed(31337);
    std::vector<std::unique_ptr<nonopuzzle>> accepted;
    for (int i = 0; i < 6; ++i)
        accepted.push_back(acceptPuzzle(columns, rows));
    // Kept to compare at the end: equal states mean that grading and coding took no random numbers
    // and that no extra grid was drawn.
    const std::uint32_t after = randomsource::shared().state();

    randomsource::shared().seed(31337);
    for (const auto &expected : accepted) {
        const gradedpuzzle drawn = generatePuzzle(columns, rows, gradechoice::any);
        QCOMPARE(drawn.puzzle->solution(), expected->solution());
        QCOMPARE(drawn.code, puzzleCodeOf(*expected));
        QVERIFY(drawn.matched);
        // The acceptance loop lets through what line logic solves, and expert is the grade of
        // grids it does not finish.
        QVERIFY(drawn.grade != puzzlegrade::expert);
        QCOMPARE(drawn.grade, gradePuzzle(columns, expected->columnClues(), expected->rowClues()).grade);
    }
    QCOMPARE(randomsource::shared().state(), after);
}

void tst_gradedgeneration::gradeIsDrawn_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<gradechoice>("choice");
    QTest::addColumn<puzzlegrade>("grade");

    QTest::newRow("easy 10 x 10") << 10 << 10 << gradechoice::easy << puzzlegrade::easy;
    QTest::newRow("medium 15 x 15") << 15 << 15 << gradechoice::medium << puzzlegrade::medium;
    QTest::newRow("hard 12 x 20") << 12 << 20 << gradechoice::hard << puzzlegrade::hard;
    QTest::newRow("expert 10 x 10") << 10 << 10 << gradechoice::expert << puzzlegrade::expert;
    QTest::newRow("expert 30 x 30") << 30 << 30 << gradechoice::expert << puzzlegrade::expert;
    QTest::newRow("easy 30 x 30") << 30 << 30 << gradechoice::easy << puzzlegrade::easy;
}

// A graded draw comes back with that grade, and its code makes the same
// puzzle and grade again.
void tst_gradedgeneration::gradeIsDrawn()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(gradechoice, choice);
    QFETCH(puzzlegrade, grade);
    // So wide that neither limit should be met: the result then depends on the seed and not on the
    // speed of the machine.
    const drawbound unbounded{std::chrono::hours(1), 1000000};
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        randomsource::shared().seed(seed * 104729u);
        const gradedpuzzle drawn = generatePuzzle(columns, rows, choice, unbounded);
        QVERIFY(drawn.matched);
        QCOMPARE(drawn.grade, grade);
        QVERIFY(drawn.draws >= 1);

        const decodedpuzzle decoded = puzzleFromCode(drawn.code);
        QCOMPARE(decoded.error, codeerror::none);
        // Expert puzzles have a code kind of their own, so that a reader knows not to expect a
        // grid line logic can finish.
        QCOMPARE(decoded.kind, grade == puzzlegrade::expert ? codekind::expert : codekind::lineSolved);
        QCOMPARE(decoded.code, drawn.code);
        QCOMPARE(decoded.puzzle->solution(), drawn.puzzle->solution());
        QCOMPARE(decoded.grade.status, gradestatus::graded);
        QCOMPARE(decoded.grade.grade, grade);
        if (grade == puzzlegrade::expert) {
            // The original form of the same state names a grid line logic
            // does not finish: the old reader's refusal stands.
            QCOMPARE(puzzleFromCode(puzzleCodeOf(*drawn.puzzle)).error, codeerror::notaccepted);
        }
    }
}

// 3 x 3 grids are never expert: at the bound the hardest grade met is kept.
void tst_gradedgeneration::boundSettlesForTheNearest()
{
    randomsource::shared().seed(5);
    // With an hour allowed, the count of 500 is what ends the search, and the exact number of
    // draws can be checked.
    const gradedpuzzle drawn = generatePuzzle(3, 3, gradechoice::expert, drawbound{std::chrono::hours(1), 500});
    QVERIFY(!drawn.matched);
    QCOMPARE(drawn.draws, std::uint64_t(500));
    QVERIFY(drawn.puzzle);
    QCOMPARE(drawn.grade, puzzlegrade::hard);
    const decodedpuzzle decoded = puzzleFromCode(drawn.code);
    QCOMPARE(decoded.error, codeerror::none);
    QCOMPARE(decoded.grade.grade, puzzlegrade::hard);

    // A time bound already passed stops at the first graded draw: the
    // puzzle the acceptance loop would have made.
    randomsource::shared().seed(5);
    // The attempts counted here include the grids the loop turned down. The rushed draw below has
    // to report the same number, so its draws count refused grids as well.
    acceptancestats stats;
    const auto accepted = acceptPuzzle(30, 30, &stats);
    randomsource::shared().seed(5);
    const gradedpuzzle rushed =
        generatePuzzle(30, 30, gradechoice::easy, drawbound{std::chrono::milliseconds(0), 1000000});
    QCOMPARE(rushed.draws, stats.attempts);
    QCOMPARE(rushed.puzzle->solution(), accepted->solution());
    // The one puzzle met may happen to be easy, so either answer is right as long as it agrees
    // with the grade.
    QCOMPARE(rushed.matched, rushed.grade == puzzlegrade::easy);
}

QTEST_APPLESS_MAIN(tst_gradedgeneration)
#include "tst_gradedgeneration.moc"
