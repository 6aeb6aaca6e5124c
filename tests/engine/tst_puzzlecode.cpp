/*
 * Checks the short text codes that let players pass puzzles on. A code holds the size, a payload
 * and a check digit; the payload is either the generator state from which the grid is drawn again,
 * or the cells themselves. parsePuzzleCode takes the text apart and checks it, while
 * puzzleFromCode goes on to build the grid and, for drawn ones, refuses it if its solvability does
 * not fit the kind of code. The tests follow codes in both directions, pin a few texts, and
 * corrupt many more to see that reading turns them down.
 */
#include "acceptance.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "puzzlefixture.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <QtTest>

#include <cctype>
#include <string>

Q_DECLARE_METATYPE(codeerror)
Q_DECLARE_METATYPE(gradestatus)

namespace {

// Touches ASCII letters alone. The typo tests use it to pass over changes of case, since a code
// spelled in small letters is still the same code.
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// A few hundred codes of every shape of size, from states spread over all
// 32 bits.
std::vector<std::string> sampleCodes()
{
    const int sizes[][2] = {{3, 3}, {3, 30}, {30, 3}, {9, 12}, {12, 9}, {10, 10}, {30, 30}, {17, 23}};
    std::vector<std::string> codes;
    std::uint32_t state = 0x9e3779b9u;
    for (int i = 0; i < 240; ++i) {
        state = state * 2654435761u + 1013904223u;
        // The first eight codes pair each size with state 0, the later ones with spread states;
        // the highest state is added after the loop, for 241 codes in all.
        codes.push_back(formatPuzzleCode({sizes[i % 8][0], sizes[i % 8][1], i < 8 ? 0 : state}));
    }
    codes.push_back(formatPuzzleCode({30, 30, 0xffffffffu}));
    return codes;
}

} // namespace

class tst_puzzlecode : public QObject
{
    Q_OBJECT

private slots:
    void stateReplaysTheSequence();
    void acceptedPuzzleKnowsItsStart();
    void roundTrip_data();
    void roundTrip();
    void sharedSequenceUntouched();
    void pinnedCodes_data();
    void pinnedCodes();
    void spellings_data();
    void spellings();
    void badCodes_data();
    void badCodes();
    void typosAreCaught();
    void onlyGridsLineLogicSolves_data();
    void onlyGridsLineLogicSolves();
    void solutionCodes_data();
    void solutionCodes();
    void largestSolutionCode();
    void badLetteredCodes_data();
    void badLetteredCodes();
    void letteredTyposAreCaught();
};

void tst_puzzlecode::stateReplaysTheSequence()
{
    randomsource first;
    first.seed(5);
    QCOMPARE(first.state(), 5u);
    first.draw();
    // A draw steps the state once, and the state is all that decides later draws, so a second
    // source seeded with it carries on the same sequence.
    QCOMPARE(first.state(), 5u * 1103515245u + 12345u);
    randomsource second;
    second.seed(first.state());
    for (int i = 0; i < 100; ++i)
        QCOMPARE(second.draw(), first.draw());
}

// The accepted puzzle's start is where the shared sequence stood after the
// rejected attempts, not where the loop began.
void tst_puzzlecode::acceptedPuzzleKnowsItsStart()
{
    std::uint32_t seed = 0;
    acceptancestats stats;
    std::unique_ptr<nonopuzzle> accepted;
    // Looks for a seed where acceptPuzzle turns down at least two grids before it keeps one. With
    // none turned down, the kept grid would start where the loop did and the test would show
    // nothing.
    while (stats.attempts < 3 && seed < 100) {
        randomsource::shared().seed(++seed);
        stats = acceptancestats();
        accepted = acceptPuzzle(30, 30, &stats);
    }
    QVERIFY(stats.attempts >= 3);

    randomsource::shared().seed(seed);
    // Built only for the draws it uses up: with 3 attempts two grids are made here, and the shared
    // source then stands where the third began.
    for (std::uint64_t i = 1; i < stats.attempts; ++i)
        nonopuzzle rejected(30, 30);
    QCOMPARE(accepted->startState(), randomsource::shared().state());

    randomsource own;
    own.seed(accepted->startState());
    // A source of its own, put in the start state, is enough to draw the same grid again; this is
    // what a code relies on.
    const nonopuzzle again(30, 30, own);
    QCOMPARE(again.solution(), accepted->solution());
    QCOMPARE(again.startState(), accepted->startState());
}

void tst_puzzlecode::roundTrip_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("seeds");

    QTest::newRow("3 x 3") << 3 << 3 << 200;
    QTest::newRow("5 x 5") << 5 << 5 << 200;
    QTest::newRow("10 x 10") << 10 << 10 << 100;
    QTest::newRow("15 x 20") << 15 << 20 << 30;
    QTest::newRow("30 x 3") << 30 << 3 << 30;
    QTest::newRow("3 x 30") << 3 << 30 << 30;
    QTest::newRow("30 x 30") << 30 << 30 << 10;
}

// Decoding makes the accepted puzzle again.
void tst_puzzlecode::roundTrip()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, seeds);
    const QRegularExpression shape(
        QStringLiteral("^[0-9]{1,2}x[0-9]{1,2}-[0-7][0-9A-HJKMNP-TV-Z]{6}-[0-9A-HJKMNP-TV-Z]$"));
    for (int seed = 1; seed <= seeds; ++seed) {
        // Multiplying by an odd number keeps the seeds distinct mod 2^32 and spreads them, where
        // 1, 2, 3 would start close together.
        randomsource::shared().seed(std::uint32_t(seed) * 2654435761u);
        const auto accepted = acceptPuzzle(columns, rows);
        const std::string code = puzzleCodeOf(*accepted);
        QVERIFY2(shape.match(QString::fromStdString(code)).hasMatch(), code.c_str());

        const decodedpuzzle decoded = puzzleFromCode(code);
        QCOMPARE(decoded.error, codeerror::none);
        QVERIFY(decoded.puzzle);
        QCOMPARE(decoded.puzzle->solution(), accepted->solution());
        QCOMPARE(decoded.puzzle->columnClues(), accepted->columnClues());
        QCOMPARE(decoded.puzzle->rowClues(), accepted->rowClues());
        QCOMPARE(puzzleCodeOf(*decoded.puzzle), code);
    }
}

// Opening someone else's code between two new games does not change the
// second one.
void tst_puzzlecode::sharedSequenceUntouched()
{
    randomsource::shared().seed(77);
    const auto first = acceptPuzzle(10, 10);
    const auto second = acceptPuzzle(10, 10);

    // The first pass gives the two grids with nothing in between. The replay opens a code between
    // them, and the second grid must still come out the same.
    randomsource::shared().seed(77);
    QCOMPARE(acceptPuzzle(10, 10)->solution(), first->solution());
    const std::uint32_t before = randomsource::shared().state();
    QCOMPARE(puzzleFromCode("15x20-0884B9F-G").error, codeerror::none);
    QCOMPARE(randomsource::shared().state(), before);
    QCOMPARE(acceptPuzzle(10, 10)->solution(), second->solution());
}

void tst_puzzlecode::pinnedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("grid");

    // Codes travel between players and versions: each must keep naming the
    // grid it named when it was handed out.
    QTest::newRow("3 x 3, state 0") << "3x3-0000000-A" << "#..|##.|##.";
    QTest::newRow("5 x 5, state 1") << "5x5-0000001-4" << ".###.|#####|####.|.....|.....";
    // 3ZZZZZZ is two one bits and then six digits of five, 2 + 30 = 32 bits, all set.
    QTest::newRow("10 x 10, highest state")
        << "10x10-3ZZZZZZ-Q"
        << "###.....##|#######.##|########..|####......|##........|"
           "..........|##........|##........|.######...|##########";
}

void tst_puzzlecode::pinnedCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, grid);
    const puzzlefixture expected(grid);
    const decodedpuzzle decoded = puzzleFromCode(code.toStdString());
    QCOMPARE(decoded.error, codeerror::none);
    QCOMPARE(decoded.puzzle->solution(), expected.grid);
    QCOMPARE(decoded.puzzle->columnClues(), expected.columnClues);
    QCOMPARE(decoded.puzzle->rowClues(), expected.rowClues);
}

void tst_puzzlecode::spellings_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("as written") << "15x20-0884B9F-G";
    QTest::newRow("capital X") << "15X20-0884B9F-G";
    QTest::newRow("small letters") << "15x20-0884b9f-g";
    QTest::newRow("spaces and tabs around") << " \t 15x20-0884B9F-G\t  ";
    QTest::newRow("line end after") << "15x20-0884B9F-G\n";
    QTest::newRow("every kind of white space") << "\r\n\v\f15x20-0884B9F-G\r\n";
}

void tst_puzzlecode::spellings()
{
    QFETCH(QString, text);
    puzzlecode code;
    QCOMPARE(parsePuzzleCode(text.toStdString(), code), codeerror::none);
    QCOMPARE(code.columns, 15);
    QCOMPARE(code.rows, 20);
    // 0884B9F: digits 0, 8, 8, 4, 11, 9, 15 of five bits each.
    QCOMPARE(code.state, (8u << 25) | (8u << 20) | (4u << 15) | (11u << 10) | (9u << 5) | 15u);
    QCOMPARE(formatPuzzleCode(code), std::string("15x20-0884B9F-G"));
}

void tst_puzzlecode::badCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<codeerror>("error");

    QTest::newRow("empty") << "" << codeerror::malformed;
    QTest::newRow("blanks only") << "  \t " << codeerror::malformed;
    QTest::newRow("size only") << "15x20" << codeerror::malformed;
    QTest::newRow("no check digit") << "15x20-0884B9F" << codeerror::malformed;
    QTest::newRow("empty check digit") << "15x20-0884B9F-" << codeerror::malformed;
    QTest::newRow("two check digits") << "15x20-0884B9F-GG" << codeerror::malformed;
    QTest::newRow("short state") << "15x20-0884B9-G" << codeerror::malformed;
    QTest::newRow("long state") << "15x20-0884B9FA-G" << codeerror::malformed;
    QTest::newRow("spaces for dashes") << "15x20 0884B9F G" << codeerror::malformed;
    QTest::newRow("space inside") << "15 x20-0884B9F-G" << codeerror::malformed;
    QTest::newRow("leading zero") << "05x20-0884B9F-G" << codeerror::malformed;
    QTest::newRow("three-digit size") << "150x2-0884B9F-G" << codeerror::malformed;
    QTest::newRow("star for x") << "15*20-0884B9F-G" << codeerror::malformed;
    QTest::newRow("no columns") << "x20-0884B9F-G" << codeerror::malformed;
    QTest::newRow("no rows") << "15x-0884B9F-G" << codeerror::malformed;
    QTest::newRow("text after") << "15x20-0884B9F-G and more" << codeerror::malformed;
    QTest::newRow("I in the state") << "15x20-0884I9F-G" << codeerror::badcharacter;
    QTest::newRow("U in the state") << "15x20-08U4B9F-G" << codeerror::badcharacter;
    QTest::newRow("L in the state") << "15x20-0884B9l-G" << codeerror::badcharacter;
    QTest::newRow("O as check digit") << "15x20-0884B9F-O" << codeerror::badcharacter;
    // The length is right, so the dash is taken as a character of the state and not as a
    // separator.
    QTest::newRow("dash in the state") << "15x20-088-B9F-G" << codeerror::badcharacter;
    QTest::newRow("byte above ASCII") << "15x20-0884B9\xC3-G" << codeerror::badcharacter;
    // The digit G was made for 15x20-0884B9F, yet for these sizes the fault to be reported is the
    // range, not the check digit.
    QTest::newRow("2 columns") << "2x20-0884B9F-G" << codeerror::sizeoutofrange;
    QTest::newRow("0 rows") << "15x0-0884B9F-G" << codeerror::sizeoutofrange;
    QTest::newRow("31 rows") << "15x31-0884B9F-G" << codeerror::sizeoutofrange;
    QTest::newRow("99 columns") << "99x9-0884B9F-G" << codeerror::sizeoutofrange;
    QTest::newRow("state of 33 bits") << "15x20-8884B9F-G" << codeerror::stateoutofrange;
    QTest::newRow("state of 35 bits") << "15x20-ZZZZZZZ-G" << codeerror::stateoutofrange;
    QTest::newRow("another check digit") << "15x20-0884B9F-H" << codeerror::wrongcheck;
    // The check digit covers the order of the sizes too: with 15 and 20 exchanged both stay in
    // range, but G no longer fits.
    QTest::newRow("sizes swapped") << "20x15-0884B9F-G" << codeerror::wrongcheck;
    // This code and the next are well formed with a fitting check digit; the fault shows only once
    // the grid is built.
    QTest::newRow("grid line logic does not solve, 5 x 5") << "5x5-0000004-S" << codeerror::notaccepted;
    QTest::newRow("grid line logic does not solve, 10 x 10") << "10x10-0000001-3" << codeerror::notaccepted;
}

void tst_puzzlecode::badCodes()
{
    QFETCH(QString, text);
    QFETCH(codeerror, error);
    const std::string bytes = text.toLatin1().toStdString();
    const decodedpuzzle decoded = puzzleFromCode(bytes);
    QCOMPARE(decoded.error, error);
    QVERIFY(!decoded.puzzle);

    // Reading alone stops at the same fault, and leaves the code it fills alone.
    puzzlecode code{7, 8, 9};
    // notaccepted is found by building the grid, which reading alone does not do, so there the
    // read succeeds and the 7, 8, 9 are overwritten.
    QCOMPARE(parsePuzzleCode(bytes, code), error == codeerror::notaccepted ? codeerror::none : error);
    if (error != codeerror::notaccepted) {
        QCOMPARE(code.columns, 7);
        QCOMPARE(code.rows, 8);
        QCOMPARE(code.state, 9u);
    }
}

// Every change of one character and every swap of two different neighbours
// is refused by reading alone, before any grid is made.
void tst_puzzlecode::typosAreCaught()
{
    const std::string replacements = "0123456789ABCDEFGHJKMNPQRSTVWXYZabcxyzIiLlOoUu- *";
    int typos = 0;
    for (const std::string &code : sampleCodes()) {
        puzzlecode parsed;
        QCOMPARE(parsePuzzleCode(code, parsed), codeerror::none);
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (char c : replacements) {
                if (upper(c) == upper(code[i]))
                    continue;
                std::string typo = code;
                typo[i] = c;
                QVERIFY2(parsePuzzleCode(typo, parsed) != codeerror::none, (code + " read as " + typo).c_str());
                ++typos;
            }
            // Swapping equal neighbours gives the code itself back, so they are skipped.
            if (i + 1 < code.size() && upper(code[i]) != upper(code[i + 1])) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                QVERIFY2(parsePuzzleCode(swapped, parsed) != codeerror::none, (code + " read as " + swapped).c_str());
                ++typos;
            }
        }
    }
    // Guards against loops that test little. The 241 codes have 13 characters or more, and at
    // least 47 of the 49 replacements differ at each place, so 13 x 47 x 241 already makes over
    // 147000.
    QVERIFY(typos > 100000);
}

void tst_puzzlecode::onlyGridsLineLogicSolves_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("5 x 5") << 5 << 5;
    QTest::newRow("8 x 6") << 8 << 6;
    QTest::newRow("12 x 12") << 12 << 12;
}

// A well-formed code for any state is refused exactly when the reference
// solver's line logic leaves its grid unsolved.
void tst_puzzlecode::onlyGridsLineLogicSolves()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    int refused = 0;
    for (std::uint32_t state = 0; state < 300; ++state) {
        randomsource own;
        own.seed(state * 40503u);
        const nonopuzzle grid(columns, rows, own);
        const bool solvable = referenceSolvePuzzle(columns, rows, grid.columnClues(), grid.rowClues());
        // The grid's start state equals the seed given to own, so this code names exactly that
        // grid.
        const decodedpuzzle decoded = puzzleFromCode(formatPuzzleCode({columns, rows, grid.startState()}));
        QCOMPARE(decoded.error, solvable ? codeerror::none : codeerror::notaccepted);
        if (solvable)
            QCOMPARE(decoded.puzzle->solution(), grid.solution());
        refused += solvable ? 0 : 1;
    }
    QVERIFY(refused > 20);
    QVERIFY(refused < 280);
}

void tst_puzzlecode::solutionCodes_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("code");
    QTest::addColumn<gradestatus>("status");

    // Pinned like the generated codes: a shared code keeps its grid.
    QTest::newRow("one solid cell") << "#" << "1x1-S-G-B" << gradestatus::graded;
    // Cells run row by row from the top left, five to a digit, highest bit first, with zeros
    // filling up the last digit. Here 101011 splits into 10101, which is 21 or N, and 1 with four
    // zeros, which is 16 or G.
    QTest::newRow("3 x 2") << "#.#|.##" << "3x2-S-NG-M" << gradestatus::graded;
    QTest::newRow("blank 4 x 3") << "....|....|...." << "4x3-S-000-X" << gradestatus::graded;
    QTest::newRow("clues with two solutions") << "#.|.#" << "" << gradestatus::severalSolutions;
    QTest::newRow("expert 6 x 6") << ".##..#|###...|####..|..###.|...##.|....##" << "" << gradestatus::graded;
    // Rows 1 and 3 both have the clue 1. With them exchanged the columns still read 2 2 and 2 1 1,
    // so the clues cannot tell the two grids apart.
    QTest::newRow("tall 2 x 7, rows 1 and 3 may swap") << "#.|##|.#|..|##|#.|.#" << "" << gradestatus::severalSolutions;
}

// Any grid travels as its solution and comes back cell for cell, with the
// grade its clues have.
void tst_puzzlecode::solutionCodes()
{
    QFETCH(QString, grid);
    QFETCH(QString, code);
    QFETCH(gradestatus, status);
    const puzzlefixture fixture(grid);
    const nonopuzzle puzzle(fixture.columns, fixture.grid);
    const std::string text = solutionCodeOf(puzzle);
    // The exact text is pinned for the rows that name a code; the others check shape and round
    // trip.
    if (!code.isEmpty())
        QCOMPARE(QString::fromStdString(text), code);
    // Adding 4 before dividing by 5 rounds up: 6 cells need 2 digits, 12 need 3.
    const QRegularExpression shape(QStringLiteral("^[0-9]{1,2}x[0-9]{1,2}-S-[0-9A-HJKMNP-TV-Z]{%1}-[0-9A-HJKMNP-TV-Z]$")
                                       .arg((fixture.columns * fixture.rows + 4) / 5));
    QVERIFY2(shape.match(QString::fromStdString(text)).hasMatch(), text.c_str());

    const decodedpuzzle decoded = puzzleFromCode(text);
    QCOMPARE(decoded.error, codeerror::none);
    QCOMPARE(decoded.kind, codekind::solution);
    QCOMPARE(decoded.code, text);
    QCOMPARE(decoded.puzzle->solution(), fixture.grid);
    QCOMPARE(decoded.puzzle->columnClues(), fixture.columnClues);
    QCOMPARE(decoded.puzzle->rowClues(), fixture.rowClues);
    // Clues with several solutions are no error here: a solution code carries its grid whatever
    // the grade, which is merely reported.
    QCOMPARE(decoded.grade.status, status);
    QCOMPARE(solutionCodeOf(*decoded.puzzle), text);
}

// The board's largest grid, of random cells, has a code too.
void tst_puzzlecode::largestSolutionCode()
{
    randomsource own;
    own.seed(63);
    std::vector<linemask> grid(63);
    for (linemask &row : grid) {
        for (int bit = 0; bit < 63; ++bit)
            row |= linemask(own.draw() & 1) << bit;
    }
    const nonopuzzle puzzle(63, grid);
    const std::string text = solutionCodeOf(puzzle);
    // Six characters for "63x63-", two for "S-", 794 digits for 3969 cells and two for the dash
    // and check digit make 804.
    QCOMPARE(text.size(), std::size_t(6 + 2 + (63 * 63 + 4) / 5 + 2));
    std::string spelled = text;
    for (char &c : spelled)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const decodedpuzzle decoded = puzzleFromCode(" " + spelled + "\t");
    QCOMPARE(decoded.error, codeerror::none);
    // The code handed back is in the standard spelling, not as it was typed.
    QCOMPARE(decoded.code, text);
    QCOMPARE(decoded.puzzle->solution(), grid);
}

void tst_puzzlecode::badLetteredCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<codeerror>("error");

    QTest::newRow("unknown kind letter") << "5x5-Q-0000001-E" << codeerror::malformed;
    QTest::newRow("two kind letters") << "5x5-EE-0000001-E" << codeerror::malformed;
    QTest::newRow("expert with a short state") << "5x5-E-000001-E" << codeerror::malformed;
    QTest::newRow("expert with a long state") << "5x5-E-00000001-E" << codeerror::malformed;
    QTest::newRow("solution one digit short") << "3x2-S-N-M" << codeerror::malformed;
    QTest::newRow("solution one digit long") << "3x2-S-NG0-M" << codeerror::malformed;
    QTest::newRow("solution of no cells") << "0x5-S--0" << codeerror::malformed;
    QTest::newRow("solution without check") << "3x2-S-NG" << codeerror::malformed;
    QTest::newRow("O in a solution") << "3x2-S-NO-M" << codeerror::badcharacter;
    QTest::newRow("expert of 31 columns") << "31x5-E-0000001-0" << codeerror::sizeoutofrange;
    QTest::newRow("expert of 2 rows") << "5x2-E-0000001-0" << codeerror::sizeoutofrange;
    // 64 cells do take 13 digits, so the form is right and the width is the fault; 63 columns are
    // still accepted.
    QTest::newRow("solution of 64 columns") << "64x1-S-0000000000000-0" << codeerror::sizeoutofrange;
    QTest::newRow("expert state of 33 bits") << "5x5-E-8000001-0" << codeerror::stateoutofrange;
    // Four cells leave the lowest bit of the digit over. The digit 1 sets that bit, and a spare
    // bit must be 0.
    QTest::newRow("solution bits past the last cell") << "2x2-S-1-0" << codeerror::stateoutofrange;
    QTest::newRow("solution, another check digit") << "3x2-S-NG-N" << codeerror::wrongcheck;
    QTest::newRow("solution, sizes swapped") << "2x3-S-NG-M" << codeerror::wrongcheck;
    // Size and state are those of the pinned 5x5-0000001-4, which line logic solves; an expert
    // code has to name a grid that it does not solve.
    QTest::newRow("expert code of a grid line logic solves") << "5x5-E-0000001-E" << codeerror::notaccepted;
}

void tst_puzzlecode::badLetteredCodes()
{
    QFETCH(QString, text);
    QFETCH(codeerror, error);
    const decodedpuzzle decoded = puzzleFromCode(text.toStdString());
    QCOMPARE(decoded.error, error);
    QVERIFY(!decoded.puzzle);
    puzzlecode code{7, 8, 9};
    QCOMPARE(parsePuzzleCode(text.toStdString(), code), error == codeerror::notaccepted ? codeerror::none : error);
    if (error != codeerror::notaccepted) {
        QCOMPARE(code.columns, 7);
        QCOMPARE(code.kind, codekind::lineSolved);
        QVERIFY(code.grid.empty());
    }
}

// The later kinds catch the same typos as the original codes.
void tst_puzzlecode::letteredTyposAreCaught()
{
    std::vector<std::string> codes;
    randomsource own;
    own.seed(11);
    for (int i = 0; i < 40; ++i) {
        // Columns run from 3 to 30 while rows run from 30 to 3. Two draws of 15 bits give a 30-bit
        // state, within the 32 allowed.
        puzzlecode expert{3 + i % 28, 30 - i % 28, std::uint32_t(own.draw()) << 15 | std::uint32_t(own.draw())};
        expert.kind = codekind::expert;
        codes.push_back(formatPuzzleCode(expert));
        // 7 shares no factor with 40, so the 40 rounds take each width from 1 to 40 once; likewise
        // 5 and 12 give heights from 1 to 12.
        const int columns = 1 + (i * 7) % 40;
        std::vector<linemask> grid(std::size_t(1 + (i * 5) % 12));
        // Three draws make 45 bits, enough for 40 columns, and the mask clears those beyond the
        // width.
        for (linemask &row : grid)
            row = (linemask(own.draw()) << 30 | linemask(own.draw()) << 15 | linemask(own.draw()))
                  & lowBits(std::uint64_t(columns));
        codes.push_back(solutionCodeOf(nonopuzzle(columns, grid)));
    }
    const std::string replacements = "0123456789ABCDEFGHJKMNPQRSTVWXYZabcxyzIiLlOoUu- *";
    int typos = 0;
    for (const std::string &code : codes) {
        puzzlecode parsed;
        // The code itself must be readable, or the refusal of its typos would prove nothing.
        QVERIFY2(parsePuzzleCode(code, parsed) == codeerror::none, code.c_str());
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (char c : replacements) {
                if (upper(c) == upper(code[i]))
                    continue;
                std::string typo = code;
                typo[i] = c;
                QVERIFY2(parsePuzzleCode(typo, parsed) != codeerror::none, (code + " read as " + typo).c_str());
                ++typos;
            }
            if (i + 1 < code.size() && upper(code[i]) != upper(code[i + 1])) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                QVERIFY2(parsePuzzleCode(swapped, parsed) != codeerror::none, (code + " read as " + swapped).c_str());
                ++typos;
            }
        }
    }
    QVERIFY(typos > 50000);
}

// Runs the tests without a QCoreApplication object. The moc file has to be included after it
// because the Q_OBJECT class is defined here and not in a header.
QTEST_APPLESS_MAIN(tst_puzzlecode)
#include "tst_puzzlecode.moc"
