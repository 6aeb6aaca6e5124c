#include "arrangementcount.h"
#include "completesolver.h"
#include "lookmemo.h"
#include "puzzlefixture.h"
#include "reasonmemo.h"
#include "solvedgrids.h"

#include <QtTest>

#include <algorithm>
#include <random>

Q_DECLARE_METATYPE(cluetable)
Q_DECLARE_METATYPE(cluelist)
Q_DECLARE_METATYPE(solveoutcome)

namespace {

// What is wrong with the verdicts when the learning search starts at many
// points of the probing searches of a puzzle they need guesses for; empty
// when nothing is. Wherever they found a grid before it, the count must be
// the same as theirs: a puzzle with one grid is never reported as having
// two. Its verdict goes to outcome.
QString faultFromEveryStart(const puzzlefixture &puzzle, solveoutcome &outcome)
{
    const std::uint64_t columns = puzzle.columns;
    const std::uint64_t rows = puzzle.rows;
    completesolver probing(columns, rows, &puzzle.columnClues, &puzzle.rowClues);
    probing.setLearningFrom(completesolver::neverLearn);
    outcome = probing.solve();
    if (probing.guessCount() == 0)
        return QStringLiteral("no guess needed");
    const std::uint64_t runs = probing.lineSolveCount();
    for (std::uint64_t from = 1; from < runs; from += std::max<std::uint64_t>(1, runs / 150)) {
        completesolver solver(columns, rows, &puzzle.columnClues, &puzzle.rowClues);
        solver.setLearningFrom(from);
        const solveoutcome counted = solver.solve();
        const QString at = QStringLiteral("learning from run %1 of %2: ").arg(from).arg(runs);
        if (counted != outcome)
            return at + QStringLiteral("%1, expected %2").arg(outcomeName(counted), outcomeName(outcome));
        if (outcome == solveoutcome::one && solver.solution() != probing.solution())
            return at + QStringLiteral("another grid");
        if (outcome == solveoutcome::several
            && (!satisfies(columns, solver.solution(), puzzle.columnClues, puzzle.rowClues)
                || !satisfies(columns, solver.secondSolution(), puzzle.columnClues, puzzle.rowClues)
                || solver.solution() == solver.secondSolution()))
            return at + QStringLiteral("no two grids");
    }
    return QString();
}

// What is wrong with a cell's share of its line; empty when it is the
// share expected.
QString shareFault(std::uint64_t length, std::uint64_t bit, double share, double want)
{
    if (std::abs(share - want) < 1e-9)
        return QString();
    return QStringLiteral("length %1, cell bit %2: %3, expected %4").arg(length).arg(bit).arg(share).arg(want);
}

} // namespace

// The complete solver's learning search, started where its probing
// searches leave off, and the arrangement shares that order its first
// guesses.
class tst_learningsearch : public QObject
{
    Q_OBJECT

private slots:
    void gridOfProbingCountedOnce_data();
    void gridOfProbingCountedOnce();
    void coinFlipsFromEveryStart_data();
    void coinFlipsFromEveryStart();
    void solidShares_data();
    void solidShares();
    void solidSharesAgreeWithCounts();
    void weighedSharesAgreeWithEveryArrangement();
    void reasonMemoMatchesWholeKey_data();
    void reasonMemoMatchesWholeKey();
    void reasonMemoKeepsLatestWhileGrowing();
    void lookMemoHoldsWhileItsLinesStay_data();
    void lookMemoHoldsWhileItsLinesStay();
};

void tst_learningsearch::gridOfProbingCountedOnce_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<solveoutcome>("outcome");

    QTest::newRow("30 x 30 beyond probing") << beyondProbing() << solveoutcome::one;
    QTest::newRow("one switch beside solved cells")
        << "####....|#..#....|####....|........|....#...|.....#..|........|########" << solveoutcome::several;
    QTest::newRow("checkerboard") << "#.#.|.#.#|#.#.|.#.#" << solveoutcome::several;
}

void tst_learningsearch::gridOfProbingCountedOnce()
{
    QFETCH(QString, grid);
    QFETCH(solveoutcome, outcome);
    solveoutcome counted = solveoutcome::cancelled;
    const QString fault = faultFromEveryStart(puzzlefixture(grid), counted);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(counted, outcome);
}

void tst_learningsearch::coinFlipsFromEveryStart_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("puzzles");

    QTest::newRow("8 x 8") << 8 << 30;
    QTest::newRow("12 x 12") << 12 << 20;
}

// Coin-flip puzzles that need guesses, nearly all with several grids.
void tst_learningsearch::coinFlipsFromEveryStart()
{
    QFETCH(int, size);
    QFETCH(int, puzzles);
    const std::uint64_t n = std::uint64_t(size);
    std::mt19937_64 coins(n * 104729);
    for (int found = 0; found < puzzles;) {
        std::vector<linemask> grid(n);
        for (linemask &row : grid)
            row = coins() & lowBits(n);
        solveoutcome outcome = solveoutcome::cancelled;
        const QString fault = faultFromEveryStart(puzzlefixture(size, grid), outcome);
        if (fault == QStringLiteral("no guess needed"))
            continue;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++found;
    }
}

void tst_learningsearch::solidShares_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<cluelist>("clues");
    // Per cell, its share of the arrangements with it solid, in hundredths.
    QTest::addColumn<QList<int>>("percent");

    QTest::newRow("one block, one cell to spare") << "..." << cluelist{2} << QList<int>{50, 100, 50};
    QTest::newRow("two blocks fill the line") << "....." << cluelist{2, 2} << QList<int>{100, 100, 0, 100, 100};
    QTest::newRow("four cells, a block of one") << "...." << cluelist{1} << QList<int>{25, 25, 25, 25};
    QTest::newRow("a known solid cell") << "#..." << cluelist{2} << QList<int>{100, 100, 0, 0};
    QTest::newRow("a known blank cell") << ".-.." << cluelist{1} << QList<int>{33, 0, 33, 33};
    QTest::newRow("no blocks") << "...." << cluelist{0} << QList<int>{0, 0, 0, 0};
    QTest::newRow("contradiction") << "##" << cluelist{1} << QList<int>{0, 0};
}

void tst_learningsearch::solidShares()
{
    QFETCH(QString, cells);
    QFETCH(cluelist, clues);
    QFETCH(QList<int>, percent);
    const linefixture line(cells);
    double share[maximumLineCells];
    ::solidShares(line.length, line.solid, line.blank, clues, share);
    for (std::uint64_t p = 0; p < line.length; ++p)
        QCOMPARE(int(share[line.length - 1 - p] * 100), percent[int(p)]);
}

// On random lines with random known cells, each cell's share is the count
// of arrangements with it solid over the count of all.
void tst_learningsearch::solidSharesAgreeWithCounts()
{
    std::mt19937_64 random(4711);
    for (int round = 0; round < 5000; ++round) {
        const std::uint64_t length = 1 + random() % maximumLineCells;
        const linemask drawn = random() & lowBits(length);
        const cluelist clues = cluesOf(drawn, length);
        linemask solid = random() & random() & lowBits(length);
        linemask blank = random() & random() & lowBits(length) & ~solid;
        if (round % 2 == 0) {
            // Known cells of the drawn line: at least one arrangement agrees.
            solid &= drawn;
            blank &= ~drawn;
        }
        double share[maximumLineCells];
        ::solidShares(length, solid, blank, clues, share);
        const double all = double(countArrangements(length, solid, blank, clues));
        for (std::uint64_t b = 0; b < length; ++b) {
            const linemask bit = linemask(1) << b;
            const double want =
                all == 0 || (blank & bit) ? 0 : double(countArrangements(length, solid | bit, blank, clues)) / all;
            const QString fault = shareFault(length, b, share[b], want);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
}

// With chances for the unknown cells, each cell's share is the weight of
// the arrangements with it solid over the weight of all, each weighed by
// the chances of the values its other cells have: every line of up to 12
// cells is laid out whole to check.
void tst_learningsearch::weighedSharesAgreeWithEveryArrangement()
{
    std::mt19937_64 random(1913);
    std::uniform_real_distribution<double> chanceOf(0.01, 0.99);
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t length = 1 + random() % 12;
        const linemask drawn = random() & lowBits(length);
        const cluelist clues = cluesOf(drawn, length);
        const linemask solid = random() & random() & drawn;
        const linemask blank = random() & random() & lowBits(length) & ~drawn;
        double chance[maximumLineCells];
        for (std::uint64_t b = 0; b < length; ++b)
            chance[b] = chanceOf(random);
        double share[maximumLineCells];
        ::solidShares(length, solid, blank, clues, share, chance);
        for (std::uint64_t b = 0; b < length; ++b) {
            double solidWeight = 0;
            double allWeight = 0;
            for (linemask line = 0; line <= lowBits(length); ++line) {
                if ((line & solid) != solid || (line & blank) != 0 || cluesOf(line, length) != clues)
                    continue;
                double weight = 1;
                for (std::uint64_t c = 0; c < length; ++c) {
                    const bool known = ((solid | blank) >> c) & 1;
                    if (c != b && !known)
                        weight *= ((line >> c) & 1) ? chance[c] : 1 - chance[c];
                }
                allWeight += weight;
                if ((line >> b) & 1)
                    solidWeight += weight;
            }
            const double want = solidWeight / allWeight;
            const QString fault = shareFault(length, b, share[b], want);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
}

// A reason narrowed for one line state is no reason for another: the
// line, the cell, its value, the known cells and which of them were known
// at the root all tell states apart, so each must be part of the key.
void tst_learningsearch::reasonMemoMatchesWholeKey_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("line") << 0;
    QTest::newRow("cell") << 1;
    QTest::newRow("contradiction instead of a cell") << 2;
    QTest::newRow("value") << 3;
    QTest::newRow("known solid") << 4;
    QTest::newRow("known blank") << 5;
    QTest::newRow("known at the root") << 6;
}

void tst_learningsearch::reasonMemoMatchesWholeKey()
{
    QFETCH(int, field);
    reasonmemo memo;
    memo.reset();
    const reasonmemo::key stored{7, 12, true, 0b1011000, 0b0100110, 0b0000100};
    memo.store(stored, 0b0001100);
    linemask kept = 0;
    QVERIFY(memo.find(stored, kept));
    QCOMPARE(kept, linemask(0b0001100));

    reasonmemo::key other = stored;
    switch (field) {
    case 0:
        other.line = 8;
        break;
    case 1:
        other.bit = 13;
        break;
    case 2:
        other.bit = 64;
        break;
    case 3:
        other.solidValue = false;
        break;
    case 4:
        other.solid |= 0b10000000;
        break;
    case 5:
        other.blank |= 0b10000000;
        break;
    default:
        other.root = 0;
        break;
    }
    QVERIFY(!memo.find(other, kept));
}

// The table doubles as reasons come and drops what it held then; whatever
// it answers afterwards is what was stored under that key, and the reason
// stored last is always found.
void tst_learningsearch::reasonMemoKeepsLatestWhileGrowing()
{
    reasonmemo memo;
    memo.reset();
    std::mt19937_64 random(5);
    std::vector<std::pair<reasonmemo::key, linemask>> stored;
    for (int n = 0; n < 200000; ++n) {
        const linemask solid = random() & random();
        const reasonmemo::key key{random() % 126, random() % 65, (random() & 1) != 0, solid,
                                  random() & random() & ~solid, solid & random()};
        const linemask reason = random();
        memo.store(key, reason);
        stored.emplace_back(key, reason);
        linemask kept = 0;
        QVERIFY(memo.find(key, kept));
        QCOMPARE(kept, reason);
    }
    // Keys drawn at random are all different, so a hit must give back the
    // reason stored under that key.
    int hits = 0;
    for (const auto &[key, reason] : stored) {
        linemask kept = 0;
        if (memo.find(key, kept)) {
            QCOMPARE(kept, reason);
            ++hits;
        }
    }
    QVERIFY(hits > 0);
}

// A probe's count is taken again only while no line it settled a cell in
// has changed; a change anywhere else leaves it holding. On a 5 x 4 grid
// (cell = 5 x row + column) the probe of cell 7 solid (row 1, column 2)
// settled cells 8 (row 1, column 3) and 17 (row 3, column 2).
void tst_learningsearch::lookMemoHoldsWhileItsLinesStay_data()
{
    QTest::addColumn<int>("changedCell");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the probed cell") << 7 << false;
    QTest::newRow("in the probed cell's row") << 5 << false;
    QTest::newRow("in a column a settled cell is in") << 3 << false;
    QTest::newRow("in a row a settled cell is in") << 19 << false;
    QTest::newRow("in no line it settled a cell in") << 10 << true;
    QTest::newRow("nothing") << -1 << true;
}

void tst_learningsearch::lookMemoHoldsWhileItsLinesStay()
{
    QFETCH(int, changedCell);
    QFETCH(bool, holds);
    lookmemo memo;
    memo.reset(5, 4);
    const lookmemo::literal probe = 2 * 7 + 1;
    const lookmemo::literal settled[] = {probe, 2 * 8, 2 * 17 + 1};
    std::uint64_t count = 0;
    QVERIFY(!memo.find(probe, count));
    memo.store(probe, settled, settled + 3);
    if (changedCell >= 0)
        memo.change(std::uint32_t(changedCell));
    QCOMPARE(memo.find(probe, count), holds);
    if (holds)
        QCOMPARE(count, std::uint64_t(3));
    // The other value of the cell was never probed.
    QVERIFY(!memo.find(probe ^ 1, count));
    memo.reset(5, 4);
    QVERIFY(!memo.find(probe, count));
}

QTEST_APPLESS_MAIN(tst_learningsearch)
#include "tst_learningsearch.moc"
