/*
 * Tests which clue numbers of a line count as finished for the marks on it. Tables of short
 * pictures show the rule case by case, first with marks that fit the clue and then with marks that
 * contradict it; somePlacementFits keeps each row in the right table. A sweep over all lines of up
 * to 10 cells then derives the expected flags by brute force from every placement, independently
 * of finishedClues. Throughout, a line is a pair of masks, solid and blank, with the first cell in
 * the highest of the line's bits.
 */
#include "finishedclues.h"
#include "linesolver.h"
#include "puzzlefixture.h"
#include "referencesolvers.h"

#include <QtTest>

#include <array>
#include <map>
#include <stdexcept>

Q_DECLARE_METATYPE(cluelist)

namespace {

// Fixtures (linefixture): "#" a solid mark, "-" a blank mark, "." an
// undecided cell.

QString cellsText(std::uint64_t length, linemask solid, linemask blank)
{
    // Counts down from the highest bit so that the text reads from the line's start: length 3 with
    // solid 100 and blank 001 gives "#.-". Testing before the decrement lets an unsigned counter
    // reach bit 0 and stop.
    QString cells;
    for (std::uint64_t bit = length; bit-- > 0;) {
        const linemask cell = linemask(1) << bit;
        cells += (solid & cell) ? '#' : (blank & cell) ? '-' : '.';
    }
    return cells;
}

QString clueText(const cluelist &clues)
{
    QStringList numbers;
    for (std::uint64_t number : clues)
        numbers << QString::number(number);
    return numbers.join(' ');
}

// "1" per finished clue number, "0" per open one.
QString flagsText(const std::vector<bool> &done)
{
    QString flags;
    for (bool flag : done)
        flags += flag ? '1' : '0';
    return flags;
}

// Whether some placement of the clue's blocks covers every solid mark and no
// blank mark.
bool somePlacementFits(const linefixture &line, const cluelist &clues)
{
    // The clue 0 has no block to place: it fits as long as nothing is marked solid, whatever is
    // marked blank. An empty list throws from at().
    if (clues.at(0) == 0)
        return line.solid == 0;
    linesolver solver;
    solver.solve(line.length, line.solid, line.blank, &clues);
    // All bits set is read as the solver's sign that no placement fits. The lines here have at
    // most 63 cells, so no real set of solid cells can look like that.
    return solver.solidCells() != ~linemask(0);
}

} // namespace

class tst_finishedclues : public QObject
{
    Q_OBJECT

private slots:
    void finishes_data();
    void finishes();
    void readsContradictingMarksByTheSameRule_data();
    void readsContradictingMarksByTheSameRule();
    void overwritesTheCallersFlags();
    void emptyClueListThrows();
    void flagsOnlyWhatEveryPlacementShares();
};

void tst_finishedclues::finishes_data()
{
    QTest::addColumn<cluelist>("clues");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("done");

    QTest::newRow("nothing marked") << cluelist{2, 1} << "......" << "00";
    QTest::newRow("runs equal the clue, undecided around") << cluelist{2, 1} << ".##..#." << "11";
    QTest::newRow("one run equal to the clue") << cluelist{3} << "..###.." << "1";
    QTest::newRow("whole line one run") << cluelist{5} << "#####" << "1";
    QTest::newRow("fully marked line") << cluelist{3, 1} << "-###--#-" << "11";
    QTest::newRow("empty clue, nothing marked") << cluelist{0} << "....." << "1";
    QTest::newRow("empty clue, blank marks") << cluelist{0} << "--.--" << "1";
    QTest::newRow("first runs closed by blank marks") << cluelist{2, 1, 3} << "##-#-......" << "110";
    QTest::newRow("blank marks before the first run") << cluelist{1, 3} << "--#-....." << "10";
    QTest::newRow("run closed by the line's end") << cluelist{1, 2} << "......-##" << "01";
    // Read from the start, two runs are closed by blanks before the first undecided cell, and read
    // from the end, one is. The third number is out of reach from both sides and stays open.
    QTest::newRow("from both ends") << cluelist{1, 1, 1, 1} << "#-#-....-#" << "1101";
    QTest::newRow("run not closed") << cluelist{2, 3} << "##-#....." << "10";
    // The run has its full length and touches the edge, but the cell after it is undecided, so it
    // isn't closed yet.
    QTest::newRow("run at the edge not closed") << cluelist{2, 2} << "##......" << "00";
    QTest::newRow("undecided cell before the run") << cluelist{2, 2} << "..-##-..." << "00";
    // The second run equals its number and has blanks after it, but the undecided cell before it
    // stops the reading from the start.
    QTest::newRow("undecided cell between runs") << cluelist{1, 1, 2} << "#-.#-....." << "100";
    QTest::newRow("part of a block marked") << cluelist{3, 1} << "-##......" << "00";
    QTest::newRow("single cell line") << cluelist{1} << "#" << "1";
    QTest::newRow("single cell line, blank") << cluelist{0} << "-" << "1";
    // The masks' far ends, at the word's limit.
    QTest::newRow("63 cells") << cluelist{1, 1, 1} << "#-" + QString(59, '.') + "-#" << "101";
    // The blank after the first 30 closes it; 30 + 1 + 32 cells fill the 63.
    QTest::newRow("63 cells, long runs")
        << cluelist{30, 30} << QString(30, '#') + "-" + QString(32, '.') << "10";
}

void tst_finishedclues::finishes()
{
    QFETCH(cluelist, clues);
    QFETCH(QString, cells);
    QFETCH(QString, done);
    const linefixture line(cells);
    // Guards the table itself: a row whose marks can't fit its clue belongs in the contradicting
    // table, where the flags prove nothing.
    QVERIFY2(somePlacementFits(line, clues), "the fixture's marks must fit its clue");
    QCOMPARE(flagsText(finishedClues(line.length, line.solid, line.blank, clues)), done);
}

void tst_finishedclues::readsContradictingMarksByTheSameRule_data()
{
    QTest::addColumn<cluelist>("clues");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("done");

    QTest::newRow("last block cannot fit") << cluelist{2, 1, 3} << "##-#---" << "110";
    // Each number is matched from its own end, the first 2 from the start and the second from the
    // end, so the surplus run between them is never held against either.
    QTest::newRow("extra run in the middle") << cluelist{2, 2} << "##-#-##" << "11";
    QTest::newRow("two runs for one block") << cluelist{1} << "#-#" << "1";
    // From the start a run of 3 meets the number 2 and fails; from the end a run of 1 meets the
    // number 1 and counts.
    QTest::newRow("first run too long") << cluelist{2, 1} << "###-#" << "01";
    QTest::newRow("runs too short at both ends") << cluelist{3} << "#-##" << "0";
    QTest::newRow("one run for two blocks") << cluelist{1, 1} << "#######" << "00";
    QTest::newRow("solid mark on an empty line") << cluelist{0} << "..#.." << "0";
    QTest::newRow("blank line with a block") << cluelist{1} << "-----" << "0";
}

void tst_finishedclues::readsContradictingMarksByTheSameRule()
{
    QFETCH(cluelist, clues);
    QFETCH(QString, cells);
    QFETCH(QString, done);
    const linefixture line(cells);
    QVERIFY2(!somePlacementFits(line, clues), "the fixture's marks must contradict its clue");
    QCOMPARE(flagsText(finishedClues(line.length, line.solid, line.blank, clues)), done);
}

void tst_finishedclues::overwritesTheCallersFlags()
{
    const linefixture line(QStringLiteral("#-..."));
    // Starts too long and full of true, so flags left over from an earlier line would show up as a
    // wrong length or a false 1. The second call starts too short instead.
    std::vector<bool> done(7, true);
    finishedClues(line.length, line.solid, line.blank, cluelist{1, 1}, done);
    QCOMPARE(flagsText(done), QStringLiteral("10"));
    done.assign(1, false);
    finishedClues(line.length, line.solid, line.blank, cluelist{1, 1, 1}, done);
    QCOMPARE(flagsText(done), QStringLiteral("100"));
}

void tst_finishedclues::emptyClueListThrows()
{
    // A blank line's clue is {0}; a list with no numbers is a caller's error and is reported by an
    // exception.
    QVERIFY_EXCEPTION_THROWN(finishedClues(5, 0, 0, cluelist()), std::out_of_range);
}

// Every line of up to 10 cells, every clue list that fits it and every
// assignment of marks. For marks that some placement fits, a flagged number
// must sit on the same solid marks in every placement that fits, and the
// flags must be exactly what the marks show: all numbers when the solid
// marks' runs are the clue, otherwise each block that ends, in a placement
// that fits, before a settled blank cell or at the line's end with every
// cell from the nearer end up to there settled. Marks that contradict the
// clue prove nothing; they only must not break the rule.
void tst_finishedclues::flagsOnlyWhatEveryPlacementShares()
{
    constexpr std::uint64_t longest = 10;
    // Blocks need a blank between them, so 10 cells hold at most (10 + 1) / 2 = 5.
    constexpr std::size_t maxBlocks = (longest + 1) / 2;
    std::uint64_t consistent = 0;
    std::uint64_t contradicting = 0;
    std::uint64_t flaggedWithUndecided = 0;
    std::uint64_t flaggedWithoutAllRuns = 0;
    std::vector<bool> done;
    for (std::uint64_t length = 1; length <= longest; ++length) {
        const linemask full = lowBits(length);
        const linemask lines = linemask(1) << length;
        // Every line's clue list (an index into clueLists) and blocks, the
        // first block first.
        std::map<cluelist, std::size_t> index;
        std::vector<cluelist> clueLists;
        std::vector<std::size_t> clueOfLine(lines);
        std::vector<std::array<linemask, maxBlocks>> blocksOfLine(lines);
        // Going through all 2^length fillings yields each clue list that fits this length, with no
        // separate generator for clues.
        for (linemask line = 0; line < lines; ++line) {
            const cluelist clues = cluesOf(line, length);
            // emplace leaves an existing entry alone, so a repeated clue list keeps its first
            // index; only a new one is appended, at the position just stored.
            const auto found = index.emplace(clues, clueLists.size());
            if (found.second)
                clueLists.push_back(clues);
            clueOfLine[line] = found.first->second;
            std::size_t block = 0;
            for (std::uint64_t bit = length; bit-- > 0;) {
                const linemask cell = linemask(1) << bit;
                if (line & cell) {
                    blocksOfLine[line][block] |= cell;
                    // A block ends at the line's last cell or before a blank one: 1101 splits into
                    // 1100 as block 0 and 0001 as block 1.
                    if (bit == 0 || !(line & (cell >> 1)))
                        ++block;
                }
            }
        }
        // What the placements that fit the marks share, per clue list.
        struct shared
        {
            // The number of the marks this entry was last filled for. Comparing it with
            // marksNumber replaces clearing the whole vector for each set of marks; 0 means never
            // filled, as the numbers start at 1.
            std::uint64_t marks = 0;
            linemask firstLine = 0;
            // Bit b is set once block b has been seen in two different places.
            unsigned varying = 0;
        };
        std::vector<shared> placements(clueLists.size());
        std::uint64_t marksNumber = 0;
        for (linemask solid = 0; solid < lines; ++solid) {
            const linemask free = full & ~solid;
            // Steps through all subsets of free, from the full set down to none: 101 gives 101,
            // 100, 001, 000. The loop must break at 0 before the step, because 0 - 1 wraps to all
            // ones and would start over at free.
            for (linemask blank = free;; blank = (blank - 1) & free) {
                ++marksNumber;
                const linemask undecided = free & ~blank;
                for (linemask extra = undecided;; extra = (extra - 1) & undecided) {
                    // Holds all the solid marks and none of the blank ones, so each such line is
                    // one placement that fits the marks, filed under its own clue list.
                    const linemask line = solid | extra;
                    shared &s = placements[clueOfLine[line]];
                    if (s.marks != marksNumber) {
                        s = {marksNumber, line, 0};
                    } else {
                        // Comparing with the first placement is enough: if any two placements
                        // differ in a block, at least one of them differs from the first. Unused
                        // block slots are zero on both sides.
                        for (std::size_t b = 0; b < maxBlocks; ++b)
                            if (blocksOfLine[line][b] != blocksOfLine[s.firstLine][b])
                                s.varying |= 1u << b;
                    }
                    if (extra == 0)
                        break;
                }
                // The settled cells from each end, as counts of cells.
                const auto isSettled = [undecided](std::uint64_t bit) {
                    return !(undecided & (linemask(1) << bit));
                };
                std::uint64_t settledFromStart = 0;
                // The length is tested first, so a fully settled line ends the count before the
                // bit number could wrap below zero.
                while (settledFromStart < length && isSettled(length - 1 - settledFromStart))
                    ++settledFromStart;
                std::uint64_t settledFromEnd = 0;
                while (settledFromEnd < length && isSettled(settledFromEnd))
                    ++settledFromEnd;
                const bool everyCellSettled = settledFromStart == length;
                const cluelist solidRuns = cluesOf(solid, length);

                for (std::size_t c = 0; c < clueLists.size(); ++c) {
                    const cluelist &clues = clueLists[c];
                    finishedClues(length, solid, blank, clues, done);
                    // A lambda, so that the text is put together only on a failure and not for
                    // each of the many clue lists checked.
                    const auto where = [&] {
                        return QStringLiteral("clue %1, marks %2, flags %3")
                            .arg(clueText(clues), cellsText(length, solid, blank), flagsText(done))
                            .toUtf8();
                    };
                    if (done.size() != clues.size())
                        QFAIL(where().constData());
                    const shared &s = placements[c];
                    // No placement of this clue list was filed for these marks, so they contradict
                    // it. finishedClues has still run on them, and the size of its result has been
                    // checked.
                    if (s.marks != marksNumber) {
                        ++contradicting;
                        continue;
                    }
                    ++consistent;
                    const bool allRuns = solidRuns == clues;
                    for (std::size_t b = 0; b < clues.size(); ++b) {
                        // Any one placement can stand for all of them: a proven block lies the
                        // same in each, and a varying one is caught by its bit.
                        const linemask block = blocksOfLine[s.firstLine][b];
                        // Proven means that no placement moves the block and that each of its
                        // cells is already marked solid; a block whose place is certain but which
                        // is only partly marked doesn't count.
                        const bool proven =
                            clues[0] == 0 ? solid == 0 : !(s.varying & (1u << b)) && (block & ~solid) == 0;
                        if (done[b] && !proven)
                            QFAIL(("not proven: " + where()).constData());
                        bool shown = allRuns || everyCellSettled;
                        if (!shown && clues[0] != 0) {
                            // Cells from the start through the cell after
                            // the block, and from the end likewise.
                            const std::uint64_t first = length - 1 - (63 - __builtin_clzll(block));
                            // Cells are counted from the start here. For the clue 2 3 on
                            // "##-#.....", the first block spans cells 0 to 1 and needs 3 settled
                            // cells; 4 are settled, so it is shown. The second spans cells 3 to 5
                            // and needs 7 from either end, so it stays open. The block is never
                            // zero here, which the bit-counting builtins require.
                            const std::uint64_t last = length - 1 - __builtin_ctzll(block);
                            shown = settledFromStart >= last + 2 || settledFromEnd >= length - first + 1;
                        }
                        // Demands equality, so a number left open too long fails just like one
                        // flagged too early.
                        if (done[b] != shown)
                            QFAIL(("not what the marks show: " + where()).constData());
                        if (done[b] && undecided != 0) {
                            ++flaggedWithUndecided;
                            flaggedWithoutAllRuns += allRuns ? 0 : 1;
                        }
                    }
                }
                if (blank == 0)
                    break;
            }
        }
    }
    qInfo("%llu consistent and %llu contradicting marks and clue lists; %llu numbers flagged with "
          "undecided cells left, %llu of them before the runs were complete",
          static_cast<unsigned long long>(consistent), static_cast<unsigned long long>(contradicting),
          static_cast<unsigned long long>(flaggedWithUndecided),
          static_cast<unsigned long long>(flaggedWithoutAllRuns));
    // Both kinds of marks and both ways of finishing must occur, or the
    // sweep says little.
    QVERIFY(consistent > 500000);
    QVERIFY(contradicting > 500000);
    QVERIFY(flaggedWithoutAllRuns > 100000);
}

QTEST_APPLESS_MAIN(tst_finishedclues)
#include "tst_finishedclues.moc"
