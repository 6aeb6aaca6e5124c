/*
 * Checks how grids are drawn from a fixed pseudo-random sequence and how clues, probabilities and
 * printed text follow from them. The first helpers work the generator backwards to a seed whose
 * first draws have chosen values, so that a test can place a draw right at the edge between solid
 * and blank. Others count runs on text, a separate route to the expected clues. One random source
 * is shared, so tests whose result hangs on the sequence seed it before they build a puzzle.
 */
#include "nonopuzzle.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <QtTest>

#include <iostream>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// These must match the step inside randomsource, or seedForDraws would find seeds that lead
// elsewhere. From seed 1 the step gives 1103527590, and bits 16 to 30 of that are 16838, the first
// draw the tests expect.
constexpr std::uint32_t multiplier = 1103515245u;
constexpr std::uint32_t increment = 12345u;

int drawOf(std::uint32_t state)
{
    return static_cast<int>((state >> 16) & 0x7fff);
}

// The seed whose first generator step lands on the given state.
std::uint32_t seedBefore(std::uint32_t state)
{
    // An odd number is its own inverse mod 8, so 3 low bits are right from the start and each
    // round doubles that: 6, 12, 24, 48. Four rounds thus cover the 32 bits, and one more leaves
    // them as they are.
    std::uint32_t inverse = multiplier; // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - multiplier * inverse;
    return (state - increment) * inverse;
}

// A seed whose first draw is first and, unless second is -1, whose second
// draw is second.
std::uint32_t seedForDraws(int first, int second)
{
    for (std::uint32_t free = 0; free < (1u << 17); ++free) {
        // The low 16 bits of free fill bits 0 to 15 and its bit 16 goes to bit 31, the places
        // drawOf ignores. With 2^15 possible second draws, about four of the 2^17 candidates fit a
        // given pair.
        const std::uint32_t state = (std::uint32_t(first) << 16) | (free & 0xffff) | ((free >> 16) << 31);
        if (second < 0 || drawOf(state * multiplier + increment) == second)
            return seedBefore(state);
    }
    qFatal("no seed yields draws %d, %d", first, second);
}

// Column 0 is the highest bit in use, so 0b101 over 3 columns reads "#-#" and 0b001 reads "--#".
std::string rowText(linemask row, int columns)
{
    std::string text;
    for (int bit = columns; bit-- > 0;)
        text += ((row >> bit) & 1) ? '#' : '-';
    return text;
}

// Runs of '#' counted on text, independently of the engine's cluesOf.
cluelist runsOfText(const std::string &text)
{
    cluelist runs;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = text.find('#', i);
        if (start == std::string::npos)
            break;
        std::size_t end = text.find('-', start);
        if (end == std::string::npos)
            end = text.size();
        runs.push_back(end - start);
        i = end;
    }
    // A blank line has the single clue 0, not an empty list.
    if (runs.empty())
        runs.push_back(0);
    return runs;
}

int popcount(linemask mask)
{
    int count = 0;
    for (; mask; mask &= mask - 1)
        ++count;
    return count;
}

} // namespace

// Qt Test runs the private slots in the order declared and first calls a slot ending in _data to
// fill the table that its namesake then goes through row by row.
class tst_nonopuzzle : public QObject
{
    Q_OBJECT

private slots:
    void randomSourceIsThePortableGenerator();
    void clockSeedsOnlyOnce();
    void drawThresholds_data();
    void drawThresholds();
    void probabilityTable_data();
    void probabilityTable();
    void cluesOfLine_data();
    void cluesOfLine();
    void generatedPuzzlesAreConsistent();
    void sameSeedSameGrid();
    void puzzleOnAGivenGrid();
    void printsGrid();
    void missingClueTableEndsTheProgram();
};

void tst_nonopuzzle::randomSourceIsThePortableGenerator()
{
    randomsource source;
    source.seed(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051};
    for (int value : expected)
        QCOMPARE(source.draw(), value);
    source.seed(0xffffffffu);
    for (int i = 0; i < 100000; ++i) {
        const int draw = source.draw();
        QVERIFY(draw >= 0 && draw <= randomsource::maximum);
    }
}

void tst_nonopuzzle::clockSeedsOnlyOnce()
{
    randomsource source;
    QVERIFY(!source.isSeeded());
    source.seed(1);
    // An explicit seed counts as seeding, so this call must leave the sequence alone: 16838 is
    // still the first draw.
    source.seedFromClockOnce();
    QCOMPARE(source.draw(), 16838);

    randomsource fromClock;
    fromClock.seedFromClockOnce();
    QVERIFY(fromClock.isSeeded());
}

void tst_nonopuzzle::drawThresholds_data()
{
    QTest::addColumn<int>("firstDraw");
    QTest::addColumn<int>("secondDraw");
    QTest::addColumn<bool>("firstSolid");
    QTest::addColumn<int>("secondSolid"); // -1: not looked at

    QTest::newRow("16383 is solid") << 16383 << -1 << true << -1;
    QTest::newRow("16384 is blank") << 16384 << -1 << false << -1;
    QTest::newRow("0 is solid") << 0 << -1 << true << -1;
    // On nine cells, one solid so far lowers the chance by 1/9. After a solid left neighbour it is
    // 0.75 - 1/9 = 0.6389, which times 32767 is about 20934.5, so 20934 is solid and 20935 blank.
    // After a blank it is 0.25 + 1/9 = 0.3611, or about 11832.5.
    QTest::newRow("after a solid, 20934 is solid") << 100 << 20934 << true << 1;
    QTest::newRow("after a solid, 20935 is blank") << 100 << 20935 << true << 0;
    QTest::newRow("after a blank, 11832 is solid") << 30000 << 11832 << false << 1;
    QTest::newRow("after a blank, 11833 is blank") << 30000 << 11833 << false << 0;
}

void tst_nonopuzzle::drawThresholds()
{
    QFETCH(int, firstDraw);
    QFETCH(int, secondDraw);
    QFETCH(bool, firstSolid);
    QFETCH(int, secondSolid);
    // The puzzle takes the source's next two draws for the first two cells of its top row, so it
    // must be built directly after this.
    randomsource::shared().seed(seedForDraws(firstDraw, secondDraw));
    const nonopuzzle puzzle(3, 3);
    const linemask top = puzzle.solution()[0];
    QCOMPARE(bool(top & 0b100), firstSolid);
    if (secondSolid >= 0)
        QCOMPARE(int((top >> 1) & 1), secondSolid);
}

void tst_nonopuzzle::probabilityTable_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("left");
    QTest::addColumn<double>("base");

    QTest::newRow("no neighbours") << -1 << -1 << 0.5;
    QTest::newRow("first row, blank left") << -1 << 0 << 0.25;
    QTest::newRow("first row, solid left") << -1 << 1 << 0.75;
    QTest::newRow("first column, blank up") << 0 << -1 << 0.25;
    QTest::newRow("first column, solid up") << 1 << -1 << 0.75;
    QTest::newRow("both blank") << 0 << 0 << 0.1;
    QTest::newRow("blank up, solid left") << 0 << 1 << 0.5;
    QTest::newRow("solid up, blank left") << 1 << 0 << 0.5;
    QTest::newRow("both solid") << 1 << 1 << 0.9;
}

void tst_nonopuzzle::probabilityTable()
{
    QFETCH(int, up);
    QFETCH(int, left);
    QFETCH(double, base);
    randomsource::shared().seed(7);
    const nonopuzzle puzzle(4, 3);
    // After generation the counters hold the whole grid's solid and blank cells.
    int solids = 0;
    for (linemask row : puzzle.solution())
        solids += popcount(row);
    const int blanks = 12 - solids;
    // The chance leans against whichever kind is ahead. With 7 solids and 5 blanks the shift is
    // -2/12, so two solid neighbours give 0.9 - 0.1667 = 0.7333.
    const double expected = base + (1.0 / 12.0) * double(blanks - solids);
    QCOMPARE(puzzle.cellProbability(up, left), expected);
}

void tst_nonopuzzle::cluesOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("clues");

    QTest::newRow("empty line") << "-----" << "0";
    QTest::newRow("full line") << "#####" << "5";
    QTest::newRow("runs") << "#-##-" << "1 2";
    QTest::newRow("run at the end") << "--##" << "2";
    QTest::newRow("alternating") << "#-#-#" << "1 1 1";
    QTest::newRow("single solid cell") << "#" << "1";
    QTest::newRow("thirty cells") << "###-##########-------###-#-###" << "3 10 3 1 3";
}

void tst_nonopuzzle::cluesOfLine()
{
    QFETCH(QString, line);
    QFETCH(QString, clues);
    const std::string text = line.toStdString();
    QStringList numbers;
    for (std::uint64_t run : cluesOf(maskOf(text), text.size()))
        numbers << QString::number(run);
    QCOMPARE(numbers.join(' '), clues);
}

void tst_nonopuzzle::generatedPuzzlesAreConsistent()
{
    randomsource::shared().seed(99);
    for (int columns = 3; columns <= 30; columns += 3) {
        for (int rows = 3; rows <= 30; rows += 9) {
            const nonopuzzle puzzle(columns, rows);
            const auto &grid = puzzle.solution();
            QCOMPARE(int(grid.size()), rows);
            QCOMPARE(int(puzzle.rowClues().size()), rows);
            QCOMPARE(int(puzzle.columnClues().size()), columns);
            for (int r = 0; r < rows; ++r) {
                QCOMPARE(grid[r] >> columns, linemask(0));
                QCOMPARE(puzzle.rowClues()[r], runsOfText(rowText(grid[r], columns)));
            }
            for (int c = 0; c < columns; ++c) {
                std::string column;
                // Column c sits at bit columns - 1 - c; reading from the top row down fixes the
                // order of its runs.
                for (int r = 0; r < rows; ++r)
                    column += ((grid[r] >> (columns - 1 - c)) & 1) ? '#' : '-';
                QCOMPARE(puzzle.columnClues()[c], runsOfText(column));
            }
        }
    }
}

void tst_nonopuzzle::sameSeedSameGrid()
{
    randomsource::shared().seed(12345);
    const nonopuzzle first(17, 11);
    const nonopuzzle second(17, 11);
    randomsource::shared().seed(12345);
    const nonopuzzle again(17, 11);
    QCOMPARE(again.solution(), first.solution());
    QVERIFY(second.solution() != first.solution());
}

void tst_nonopuzzle::printsGrid()
{
    randomsource::shared().seed(3);
    const nonopuzzle puzzle(5, 4);
    std::string expected;
    for (linemask row : puzzle.solution()) {
        for (char c : rowText(row, 5))
            expected += c == '#' ? 'X' : ' ';
        expected += '\n';
    }
    std::ostringstream out;
    // std::cout is put back before the comparison, because a failing QCOMPARE returns at once and
    // would leave it writing to a buffer that no longer exists.
    std::streambuf *saved = std::cout.rdbuf(out.rdbuf());
    puzzle.print();
    std::cout.rdbuf(saved);
    QCOMPARE(out.str(), expected);
}

void tst_nonopuzzle::missingClueTableEndsTheProgram()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("an address-space limit cannot be combined with the address sanitizer");
#endif
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    // The memory limit and the expected exit would end the test run itself, so a child process
    // takes them. The pipe is opened first so that both sides share it.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        // Room for the small row array, none for a clue table of 2^26 lines.
        const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
        setrlimit(RLIMIT_AS, &limit);
        const nonopuzzle puzzle(1 << 26, 3);
        // Reached when the table could be built after all; status 0 then fails the parent's check
        // for 1.
        _exit(0);
    }
    // While the parent held a write end open, read would never report the end of the output and
    // the loop would hang.
    close(pipeEnds[1]);
    QByteArray output;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, int(got));
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(output, QByteArray("ERROR: Malloc failed.\n"));
}

// A puzzle made elsewhere keeps its grid and takes the grid's clues.
void tst_nonopuzzle::puzzleOnAGivenGrid()
{
    // Reading down, column 1 is solid, blank, solid and so has the runs 1 1, while column 2 is
    // solid in the last row alone.
    const std::vector<linemask> grid{maskOf("##.#"), maskOf("...."), maskOf(".###")};
    const nonopuzzle puzzle(4, grid);
    QCOMPARE(puzzle.solution(), grid);
    QCOMPARE(puzzle.rowClues(), (cluetable{{2, 1}, {0}, {3}}));
    QCOMPARE(puzzle.columnClues(), (cluetable{{1}, {1, 1}, {1}, {1, 1}}));
    QCOMPARE(puzzle.startState(), std::uint32_t(0));
}

QTEST_APPLESS_MAIN(tst_nonopuzzle)
#include "tst_nonopuzzle.moc"
