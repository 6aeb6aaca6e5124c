/*
 * Checks the deduction of cells in a single line in three ways: against fixed expected lines,
 * against input that no arrangement satisfies, and against two other solvers on random lines. Text
 * patterns of "#", "-" and "." become a solid mask and a blank mask, the solver runs on them, and
 * its two result masks are turned back into text or compared directly. An unsolvable line is
 * reported through a special pair of masks, which the random test also uses to count
 * contradictions.
 */
#include "linesolver.h"
#include "puzzlefixture.h"
#include "referencesolvers.h"

#include <QtTest>

#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

cluelist cluesFrom(const QString &text)
{
    cluelist clues;
    for (const QString &number : text.split(' ', Qt::SkipEmptyParts))
        clues.push_back(number.toULongLong());
    return clues;
}


// The leftmost character is the highest bit: for length 5 the loop goes from bit 4 down to bit 0.
// A cell set in both masks shows as "#", so the text alone cannot reveal an overlap.
QString render(linemask solid, linemask blank, std::uint64_t length)
{
    QString cells;
    for (std::uint64_t bit = length; bit-- > 0;) {
        const linemask cell = linemask(1) << bit;
        cells += (solid & cell) ? '#' : (blank & cell) ? '-' : '.';
    }
    return cells;
}

// A random line in which solid cells clump, as in generated puzzles.
linemask clumpyLine(std::mt19937 &random, std::uint64_t length)
{
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const double density = chance(random);
    linemask line = 0;
    bool previous = chance(random) < density;
    for (std::uint64_t i = 0; i < length; ++i) {
        // Seven times in ten a cell copies the one before it; otherwise it is drawn afresh with
        // the line's own density.
        const bool solid = chance(random) < 0.7 ? previous : chance(random) < density;
        line = (line << 1) | (solid ? 1 : 0);
        previous = solid;
    }
    return line;
}

linemask randomSubset(std::mt19937 &random, linemask cells)
{
    // A default distribution spans the whole range of the word, so each bit is set half the time
    // and two draws combined keep about one cell in four.
    return cells & std::uniform_int_distribution<linemask>()(random) &
           std::uniform_int_distribution<linemask>()(random);
}

} // namespace

class tst_linesolver : public QObject
{
    Q_OBJECT

private slots:
    void deduces_data();
    void deduces();
    void contradictionMarksEverything_data();
    void contradictionMarksEverything();
    void emptyClueListThrows();
    void agreesWithEnumerationAndBruteForce();
    void printsCells();
};

void tst_linesolver::deduces_data()
{
    QTest::addColumn<QString>("clues");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no blocks") << "0" << "....." << "-----";
    // With the single clue 0 the result is all blank even though a solid cell is known; this is
    // not reported as a contradiction.
    QTest::newRow("no blocks ignores knowledge") << "0" << "#.-.." << "-----";
    QTest::newRow("overlap in the middle") << "3" << "....." << "..#..";
    QTest::newRow("block fills the line") << "5" << "....." << "#####";
    QTest::newRow("nothing to learn") << "1 1" << "....." << ".....";
    QTest::newRow("one arrangement") << "2 2" << "....." << "##-##";
    QTest::newRow("known solid pins the block") << "1" << "...#." << "---#-";
    QTest::newRow("fully known line") << "2 1" << "##-#-" << "##-#-";
    // The two cells left of the blank cannot hold a 3. In the five cells on the right every
    // placement covers the middle one.
    QTest::newRow("blank splits the room") << "3" << "..-....." << "---..#..";
    // The solid cell must belong to the 3, since there is no room for a 3 before it. The block
    // starts at the first or second cell, so the second and third are solid either way.
    QTest::newRow("solid near the start") << "3 1" << ".#........" << ".##.......";
    QTest::newRow("single cell line") << "1" << "." << "#";
    QTest::newRow("edge solid stretches") << "4" << "#......" << "####---";
    QTest::newRow("two blocks, one known") << "2 3" << "......###." << ".....-###-";
    // Lines longer than any board, up to the word's limit.
    QTest::newRow("35 cells") << "20" << QString(35, '.') << QString(15, '.') + QString(5, '#') + QString(15, '.');
    // The block can shift by 63 - 60 = 3 cells, which leaves 60 - 3 = 57 cells covered in every
    // position.
    QTest::newRow("63 cells") << "60" << QString(63, '.') << QString(3, '.') + QString(57, '#') + QString(3, '.');
    QTest::newRow("63 cells, far solid") << "1 1" << QString(62, '.') + "#" << QString(61, '.') + "-#";
}

void tst_linesolver::deduces()
{
    QFETCH(QString, clues);
    QFETCH(QString, known);
    QFETCH(QString, expected);
    const cluelist list = cluesFrom(clues);
    const linefixture line(known);
    linesolver solver;
    solver.solve(line.length, line.solid, line.blank, &list);
    QCOMPARE(render(solver.solidCells(), solver.blankCells(), line.length), expected);
    // Needed besides the text comparison, because render() lets solid win over blank.
    QVERIFY((solver.solidCells() & solver.blankCells()) == 0);
}

void tst_linesolver::contradictionMarksEverything_data()
{
    QTest::addColumn<QString>("clues");
    QTest::addColumn<QString>("known");

    QTest::newRow("too many solids") << "2" << "#-#..";
    QTest::newRow("block cannot fit") << "3" << ".-.-.";
    QTest::newRow("run too long") << "1 1" << "###..";
    QTest::newRow("all blank but a block") << "1" << "-----";
    QTest::newRow("solid must join blocks") << "2 2" << "..#..";
}

void tst_linesolver::contradictionMarksEverything()
{
    QFETCH(QString, clues);
    QFETCH(QString, known);
    const cluelist list = cluesFrom(clues);
    const linefixture line(known);
    linesolver solver;
    solver.solve(line.length, line.solid, line.blank, &list);
    // The mark for a contradiction sets every bit of the solid word, also those beyond the line,
    // but only the line's own bits in the blank mask.
    QCOMPARE(solver.solidCells(), ~linemask(0));
    QCOMPARE(solver.blankCells(), lowBits(line.length));
}

void tst_linesolver::emptyClueListThrows()
{
    const cluelist empty;
    linesolver solver;
    // A line without blocks is given as the one clue 0, so a list with no entries at all is an
    // error.
    QVERIFY_EXCEPTION_THROWN(solver.solve(5, 0, 0, &empty), std::out_of_range);
}

void tst_linesolver::agreesWithEnumerationAndBruteForce()
{
    std::mt19937 random(20261216);
    linesolver fast;
    enumeratinglinesolver enumerating;
    int contradictions = 0;
    int learned = 0;
    for (int round = 0; round < 100000; ++round) {
        const std::uint64_t length = 1 + round % 30;
        const linemask full = lowBits(length);
        const linemask solution = clumpyLine(random, length);
        const cluelist clues = cluesOf(solution, length);
        // Both masks are taken from one real solution, so at least that arrangement fits and these
        // rounds cannot be contradictory.
        linemask solid = randomSubset(random, solution);
        linemask blank = randomSubset(random, full & ~solution);
        if (round % 10 == 0) {
            // Knowledge that need not agree with any arrangement.
            solid = randomSubset(random, full);
            blank = randomSubset(random, full & ~solid);
        }
        fast.solve(length, solid, blank, &clues);
        enumerating.solve(length, solid, blank, &clues);
        const lineoutcome truth = bruteForceLine(length, solid, blank, clues);
        const QByteArray where = QStringLiteral("length %1 clues %2 known %3")
                                     .arg(length)
                                     .arg(QString::fromStdString([&] {
                                         std::ostringstream text;
                                         for (auto c : clues)
                                             text << c << ' ';
                                         return text.str();
                                     }()))
                                     .arg(render(solid, blank, length))
                                     .toUtf8();
        QVERIFY2(fast.solidCells() == truth.solid && fast.blankCells() == truth.blank, where);
        QVERIFY2(enumerating.solidCells() == truth.solid && enumerating.blankCells() == truth.blank, where);
        contradictions += truth.solid == ~linemask(0) ? 1 : 0;
        learned += (truth.solid != solid || truth.blank != blank) ? 1 : 0;
    }
    // The random lines must exercise both outcomes, or the comparison says little.
    QVERIFY(contradictions > 2000);
    // Only every tenth round, 10000 in all, can contradict. Changing the seed, the densities or
    // the subsets shifts both counts.
    QVERIFY(learned > 30000);
}

void tst_linesolver::printsCells()
{
    const cluelist clues{3};
    linesolver solver;
    // The 3 lies in the last four cells and covers the middle two of them for certain; the
    // undecided cells print as "+".
    solver.solve(5, 0, maskOf("-....", '-'), &clues);
    std::ostringstream out;
    // The old buffer must be put back before the comparison, which leaves the function on failure
    // while the stream's own buffer is about to be destroyed.
    std::streambuf *saved = std::cout.rdbuf(out.rdbuf());
    solver.print();
    linesolver::printMask(maskOf("#-##-"), 5);
    std::cout.rdbuf(saved);
    QCOMPARE(QString::fromStdString(out.str()), QStringLiteral("-+##+\n#-##-\n"));
}

QTEST_APPLESS_MAIN(tst_linesolver)
#include "tst_linesolver.moc"
