// The saved game's file: its exact layout, round trips of games played
// through the model, its size, the reader on damaged bytes of both
// versions, and a model restored from a file playing on as the original
// does.

#include "acceptance.h"
#include "gamemodel.h"
#include "nonopuzzle.h"
#include "randomsource.h"
#include "savedgame.h"

#include <QtTest>

#include <algorithm>
#include <limits>
#include <random>

namespace {

// A 4 x 3 game in the middle of play as version 1 kept it, and the value it
// holds.
const char goodFile[] = "tallyweft-game 1\n"          // 1
                        "size 4 3\n"                  // 2
                        "code 4x3-Q7\n"               // 3
                        "solution\n"                  // 4
                        "#..#\n"                      // 5
                        ".##.\n"                      // 6
                        "#..#\n"                      // 7
                        "columns 1,1 1 1 1,1\n"       // 8
                        "rows 1,1 2 1,1\n"            // 9
                        "cells\n"                     // 10
                        "#-X-\n"                      // 11
                        "-#--\n"                      // 12
                        "XX--\n"                      // 13
                        "undo 0:- 5:- 8:- 9:X 9:-\n"  // 14
                        "redo 2:-\n"                  // 15
                        "shown 1\n"                   // 16
                        "solved 0\n";                 // 17

// The same game as version 2 keeps it, with what that version adds.
const char goodFile2[] = "tallyweft-game 2\n"                      // 1
                         "size 4 3\n"                              // 2
                         "code 4x3-Q7\n"                           // 3
                         "judge any\n"                             // 4
                         "property title Arrow%20%E2%86%92%20100%25\n" // 5
                         "property by Ren%C3%A9\n"                 // 6
                         "property note\n"                         // 7
                         "solution\n"                              // 8
                         "#..#\n"                                  // 9
                         ".##.\n"                                  // 10
                         "#..#\n"                                  // 11
                         "columns 1,1 1 1 1,1\n"                   // 12
                         "rows 1,1 2 1,1\n"                        // 13
                         "cells\n"                                 // 14
                         "#-X-\n"                                  // 15
                         "-#--\n"                                  // 16
                         "XX--\n"                                  // 17
                         "undo 0:- 5:- 8:- 9:X 9:-\n"              // 18
                         "redo 2:-\n"                              // 19
                         "shown 1\n"                               // 20
                         "solved 0\n"                              // 21
                         "played 3723004\n"                        // 22
                         "assisted 1\n";                           // 23

// The value that goodFile holds. The fields version 2 added are left at their defaults, which is
// what reading a version 1 file has to give.
savedgame goodGame()
{
    const auto solid = cellState::solid;
    const auto blank = cellState::blank;
    const auto undecided = cellState::undecided;
    savedgame saved;
    saved.game.columns = 4;
    saved.game.rows = 3;
    // Each row is a mask with the leftmost column in the highest of its four bits, so 0b1001 is
    // "#..#".
    saved.game.solution = {0b1001, 0b0110, 0b1001};
    // Cells run row by row, so index 5 is row 1, column 1, the '#' of "-#--". Solid is written
    // '#', blank 'X' and undecided '-'.
    saved.game.cells = {solid, undecided, blank, undecided, undecided, solid,
                        undecided, undecided, blank, blank, undecided, undecided};
    // Cell 9 appears twice with different states, so a reader or writer that merged or reordered
    // entries would be noticed.
    saved.game.undoHistory = {{0, undecided}, {5, undecided}, {8, undecided}, {9, blank}, {9, undecided}};
    saved.game.redoHistory = {{2, undecided}};
    saved.game.solved = false;
    saved.columnClues = {{1, 1}, {1}, {1}, {1, 1}};
    saved.rowClues = {{1, 1}, {2}, {1, 1}};
    saved.solutionShown = true;
    saved.code = "4x3-Q7";
    return saved;
}

// Built upon goodGame, so the two files can differ only in what is set here.
savedgame goodGame2()
{
    savedgame saved = goodGame();
    saved.judge = markjudge::anySolution;
    // The values are UTF-8 with a space, a percent sign and characters beyond ASCII, all of which
    // the file spells as escapes: "100%" becomes "100%25". The empty value leaves its line ending
    // at the key, with no space after it.
    saved.properties = {{"title", "Arrow \xe2\x86\x92 100%"}, {"by", "Ren\xc3\xa9"}, {"note", ""}};
    // 1 hour, 2 minutes, 3 seconds and 4 milliseconds: 3600000 + 120000 + 3000 + 4.
    saved.playedMilliseconds = 3723004;
    saved.assisted = true;
    return saved;
}

// The length is passed on so that a zero byte does not end the text early. QCOMPARE prints both
// sides of a QByteArray when they differ.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

// The view borrows the bytes, so the array must outlive it. Taking the length from the array keeps
// the NUL bytes that some damaged files contain.
std::string_view viewOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Comparing names rather than enumerators makes a failed QCOMPARE readable.
QByteArray nameOf(savedgameerror error)
{
    // Without a default label, compilers that check switches can warn when an enumerator is added
    // and not named here. A value outside the list still gets its number.
    switch (error) {
    case savedgameerror::none:
        return "none";
    case savedgameerror::tooLarge:
        return "tooLarge";
    case savedgameerror::notSavedGame:
        return "notSavedGame";
    case savedgameerror::newerVersion:
        return "newerVersion";
    case savedgameerror::truncated:
        return "truncated";
    case savedgameerror::malformed:
        return "malformed";
    case savedgameerror::outOfRange:
        return "outOfRange";
    case savedgameerror::inconsistent:
        return "inconsistent";
    }
    return "unknown " + QByteArray::number(int(error));
}

// A good file (version 1's unless told) with its lines (counted from 1)
// edited.
QByteArray editedLine(int line, const QByteArray &text, const char *file = goodFile)
{
    // The line end that closes the file leaves an empty last element, so joining restores it: 17
    // lines split into 18 elements. Line numbers count from 1 and indices from 0.
    QList<QByteArray> lines = QByteArray(file).split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

QByteArray insertedLine(int before, const QByteArray &text, const char *file = goodFile)
{
    QList<QByteArray> lines = QByteArray(file).split('\n');
    lines.insert(before - 1, text);
    return lines.join('\n');
}

QByteArray removedLine(int line, const char *file = goodFile)
{
    QList<QByteArray> lines = QByteArray(file).split('\n');
    lines.removeAt(line - 1);
    return lines.join('\n');
}

// Only the two contents change places; the numbers of the other lines stay, and the first of the
// two is where the order breaks.
QByteArray swappedLines(int first, int second, const char *file = goodFile)
{
    QList<QByteArray> lines = QByteArray(file).split('\n');
    lines.swapItemsAt(first - 1, second - 1);
    return lines.join('\n');
}

// What the board does with one stroke of cells on the model.
void stroke(gamemodel &model, paintButton button, const std::vector<int> &cells)
{
    // True for the opening cell alone. It tells the model to begin a new stroke instead of
    // continuing from the cell before.
    bool first = true;
    for (const int cell : cells) {
        // The model answers with the cells the step covers and the state they should get, but the
        // marking is left to the caller, as the loop below does.
        const strokeStep step = model.stroke(button, cell, first);
        first = false;
        for (const int position : step.cells)
            model.mark(position, step.target, true);
    }
    // The stroke is closed before the game is judged. If these marks solve it, the model stops
    // running and the loop in play ends.
    model.endStroke();
    model.checkSolved();
}

// A snapshot of the model has no clue tables, yet a saved game needs them, so they are kept beside
// it.
struct playedgame
{
    gamemodel model;
    cluetable columnClues;
    cluetable rowClues;
};

// A game on a generated puzzle after random strokes of both buttons, with
// undos and redos between them and a restart after restartAfter of them.
void play(playedgame &game, int columns, int rows, std::uint32_t seed, int strokes, int restartAfter)
{
    // The shared source is seeded before the puzzle is made, so that a row gives the same puzzle
    // at each run. The moves come from a generator of their own below.
    randomsource::shared().seed(seed);
    const std::unique_ptr<nonopuzzle> puzzle = acceptPuzzle(columns, rows);
    game.model.start(columns, rows, puzzle->solution());
    // The puzzle is destroyed when this function returns, so the game keeps its own clue tables.
    game.columnClues = puzzle->columnClues();
    game.rowClues = puzzle->rowClues();
    std::mt19937 random(seed);
    // Random strokes may happen to solve a small puzzle, and then play stops early.
    for (int count = 0; count < strokes && game.model.isRunning(); ++count) {
        // The restart comes before the move with this number: with 80 moves and 50 here, moves 0
        // to 49 precede it and 50 to 79 follow. As count never is negative, -1 means no restart.
        if (count == restartAfter)
            game.model.restart();
        // Of eight outcomes, 0 undoes, 1 redoes, and the other six make a stroke: the odd ones 3,
        // 5 and 7 with the left button, the even ones 2, 4 and 6 with the right.
        const unsigned action = random() % 8;
        if (action == 0) {
            game.model.undo();
        } else if (action == 1) {
            game.model.redo();
        } else {
            // One to four cells, drawn independently, so a stroke may jump across the board or
            // meet the same cell again.
            std::vector<int> cells(1 + random() % 4);
            for (int &cell : cells)
                cell = int(random() % unsigned(columns * rows));
            stroke(game.model, action % 2 ? paintButton::left : paintButton::right, cells);
        }
    }
}

// Marks the solution's cells solid and every other solid mark blank.
void solve(gamemodel &model)
{
    const std::vector<linemask> solution = model.snapshot().solution;
    for (int row = 0; row < model.rows(); ++row) {
        for (int column = 0; column < model.columns(); ++column) {
            const int position = model.position(row, column);
            // The leftmost column is the highest bit: on a board of 4 columns, column 0 is shifted
            // down by 3 and column 3 not at all.
            if ((solution[std::size_t(row)] >> (model.columns() - 1 - column)) & 1)
                model.mark(position, cellState::solid, true);
            else if (model.state(position) == cellState::solid)
                model.mark(position, cellState::blank, true);
        }
    }
}

// Judge, properties, played time and assistance keep their defaults; roundTripsFileGames sets them
// afterwards.
savedgame savedOf(const playedgame &game, bool shown, const std::string &code)
{
    savedgame saved;
    saved.game = game.model.snapshot();
    saved.columnClues = game.columnClues;
    saved.rowClues = game.rowClues;
    saved.solutionShown = shown;
    saved.code = code;
    return saved;
}

// A game on a grid drawn from seed, as a puzzle file gives one, after
// random marks and a few undos.
playedgame drawnGame(int columns, int rows, std::uint32_t seed, int marks)
{
    // The 64-bit generator fills a row of up to 63 cells from one draw.
    std::mt19937_64 random(seed);
    std::vector<linemask> grid(static_cast<std::size_t>(rows));
    // Bits beyond the columns are cleared, since a solution row wider than the board is one that
    // restore refuses.
    for (linemask &row : grid)
        row = random() & lowBits(std::uint64_t(columns));
    // The clues are worked out from the very grid the game starts with, because the reader
    // compares the two and refuses a file in which they disagree.
    const nonopuzzle puzzle(columns, grid);
    playedgame game;
    game.model.start(columns, rows, grid);
    game.columnClues = puzzle.columnClues();
    game.rowClues = puzzle.rowClues();
    // All three states are drawn and cells may be met again, so marks also overwrite marks.
    for (int mark = 0; mark < marks; ++mark)
        game.model.mark(int(random() % std::uint64_t(columns * rows)), cellState(random() % 3), true);
    // A quarter of the marks is taken back to fill the redo history: 3969 marks on 63 x 63 give
    // 992 undos, a single mark on 1 x 1 gives none.
    for (int undo = 0; undo < marks / 4; ++undo)
        game.model.undo();
    return game;
}

// Fails unless the bytes read back as the game.
void expectRead(const std::string &text, const savedgame &expected)
{
    // A failed QCOMPARE or QVERIFY returns from this helper only. The failure is recorded, but the
    // calling test goes on with its next statement.
    const savedgameread read = savedgameformat::read(text);
    QCOMPARE(nameOf(read.error), QByteArray("none"));
    QCOMPARE(read.line, 0);
    // Written again, a difference shows where.
    QCOMPARE(bytesOf(savedgameformat::write(read.game)), bytesOf(text));
    QVERIFY(read.game == expected);
}

} // namespace

// Registering both types lets them travel through QVariant as columns of test data. The macro has
// to stand at file scope, outside the namespace above.
Q_DECLARE_METATYPE(savedgameerror)
Q_DECLARE_METATYPE(gamesnapshot)

class tst_savedgame : public QObject
{
    Q_OBJECT

private slots:
    void writesTheDocumentedLayout();
    // QtTest pairs slots by name: it calls the one ending in _data first and then runs its partner
    // once for each row, so both must be renamed together.
    void readsVersion1_data();
    void readsVersion1();
    void roundTripsPlayedGames_data();
    void roundTripsPlayedGames();
    void roundTripsFileGames_data();
    void roundTripsFileGames();
    void solvedByAnotherSolution();
    void bigGameIsSmall();
    void longestHistoriesStayUnderTheLimit();
    void largestGameStaysUnderTheLimit();
    void damagedFiles_data();
    void damagedFiles();
    void everyCutIsTruncated_data();
    void everyCutIsTruncated();
    void restoredModelPlaysOn_data();
    void restoredModelPlaysOn();
    void restoreChecksTheGame_data();
    void restoreChecksTheGame();
    void restoreEndsTheStroke();
};

void tst_savedgame::writesTheDocumentedLayout()
{
    // The comparison is by bytes, so any change to the layout fails here even if the reader could
    // still follow it.
    QCOMPARE(bytesOf(savedgameformat::write(goodGame2())), QByteArray(goodFile2));
    expectRead(goodFile2, goodGame2());

    // The same game with its optional parts emptied, to show how absence is written.
    savedgame plain = goodGame();
    plain.code.clear();
    plain.solutionShown = false;
    plain.game.undoHistory.clear();
    plain.game.redoHistory.clear();
    const std::string text = savedgameformat::write(plain);
    // An empty code leaves its keyword alone on the line, without a trailing space, which the
    // reader would refuse. The judge is followed at once by the solution, so a game without
    // properties writes no property line.
    QVERIFY(bytesOf(text).startsWith("tallyweft-game 2\nsize 4 3\ncode\njudge solution\nsolution\n"));
    QVERIFY(bytesOf(text).endsWith("\nundo\nredo\nshown 0\nsolved 0\nplayed 0\nassisted 0\n"));
    expectRead(text, plain);
}

// A version 1 file reads as the game it kept, with what version 2 adds at
// its defaults, and is written again as version 2.
void tst_savedgame::readsVersion1_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("mid-game") << QByteArray(goodFile) << true << QByteArray("4x3-Q7");
    QTest::newRow("no code, not shown")
        << editedLine(3, "code").replace("shown 1", "shown 0") << false << QByteArray();
    // 64 characters is the most version 1 takes; damagedFiles has the same line with 65 and
    // expects outOfRange.
    QTest::newRow("longest version 1 code")
        << editedLine(3, "code " + QByteArray(64, '~')) << true << QByteArray(64, '~');
}

void tst_savedgame::readsVersion1()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(QByteArray, code);

    // goodGame supplies the defaults of the newer fields. They are also checked one by one below,
    // so that a change of default in savedgame itself does not pass unseen.
    savedgame expected = goodGame();
    expected.solutionShown = shown;
    expected.code = code.toStdString();
    const savedgameread read = savedgameformat::read(viewOf(bytes));
    QCOMPARE(nameOf(read.error), QByteArray("none"));
    QVERIFY(read.game == expected);
    QVERIFY(read.game.properties.empty());
    QCOMPARE(read.game.judge, markjudge::solution);
    QCOMPARE(read.game.playedMilliseconds, std::uint64_t(0));
    QVERIFY(!read.game.assisted);

    // The version read is not remembered: the old file comes out in the new layout, and that has
    // to read back as the same game.
    const std::string written = savedgameformat::write(read.game);
    QVERIFY(bytesOf(written).startsWith("tallyweft-game 2\n"));
    expectRead(written, expected);
}

void tst_savedgame::roundTripsPlayedGames_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("restartAfter");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QByteArray>("code");

    // The row without a stroke is the one whose undo and redo histories are both empty.
    QTest::newRow("new game") << 5 << 5 << 1u << 0 << -1 << false << false << QByteArray();
    QTest::newRow("strokes, undos and redos") << 10 << 7 << 2u << 60 << -1 << false << false << QByteArray("A1");
    QTest::newRow("restarted") << 15 << 15 << 3u << 80 << 50 << false << false << QByteArray();
    QTest::newRow("solution shown") << 3 << 30 << 4u << 40 << -1 << false << true << QByteArray("3x30-zz");
    QTest::newRow("solved") << 12 << 9 << 5u << 50 << 20 << true << false << QByteArray();
    QTest::newRow("largest, solved, shown")
        << 30 << 30 << 6u << 300 << 100 << true << true << QByteArray(64, '~');
}

void tst_savedgame::roundTripsPlayedGames()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(uint, seed);
    QFETCH(int, strokes);
    QFETCH(int, restartAfter);
    QFETCH(bool, solved);
    QFETCH(bool, shown);
    QFETCH(QByteArray, code);

    playedgame game;
    play(game, columns, rows, seed, strokes, restartAfter);
    // Undoing fills the redo history. In a new game there is nothing to undo, so redo stays
    // unavailable and the check below expects just that.
    for (int undo = 0; undo < 5; ++undo)
        game.model.undo();
    QCOMPARE(game.model.canRedo(), strokes > 0);
    // Solving comes after the redo check, because a solved game offers no redo.
    if (solved) {
        solve(game.model);
        QVERIFY(game.model.checkSolved());
    }
    QCOMPARE(game.model.isRunning(), !solved);
    const savedgame saved = savedOf(game, shown, code.toStdString());
    QVERIFY(!saved.game.undoHistory.empty() || strokes == 0);

    const std::string text = savedgameformat::write(saved);
    // Writing twice must give identical bytes, so the output may depend on nothing but the game.
    QCOMPARE(bytesOf(savedgameformat::write(saved)), bytesOf(text));
    expectRead(text, saved);
}

// Games on puzzles from files: any size from 1 to 63 each way, with
// properties, judges, played times and help as the game keeps them.
void tst_savedgame::roundTripsFileGames_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QByteArray>("code");
    // Keys and values alternate in one flat list, since a list of pairs would need a metatype of
    // its own.
    QTest::addColumn<QByteArrayList>("properties");
    QTest::addColumn<bool>("anySolution");
    QTest::addColumn<qulonglong>("played");
    QTest::addColumn<bool>("assisted");

    const QByteArrayList none;
    QTest::newRow("1 x 1") << 1 << 1 << 1u << QByteArray() << none << false << 0ull << false;
    QTest::newRow("1 x 63, judged by any solution")
        << 1 << 63 << 2u << QByteArray() << QByteArrayList{"title", "Tall"} << true << 1ull << false;
    QTest::newRow("63 x 1, assisted") << 63 << 1 << 3u << QByteArray("63x1-S-ABC-D") << none << false
                                      << 59999ull << true;
    // The text holds what an encoder might lose: outer spaces, a tab, line ends, control bytes,
    // characters of two to four UTF-8 bytes, an empty value and a key used twice. Its literal
    // "%20" must not come back as a space; with the percent sign escaped it is written "%2520".
    QTest::newRow("2 x 31, text of every kind")
        << 2 << 31 << 4u << QByteArray()
        << QByteArrayList{"title", "  Two\tcolumns\r\n%20 % \"quoted\"  ",
                          "by", "\xc3\x89lo\xc3\xafse \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\xa7\xb6",
                          "copyright", "\x7f\x01 (c) 2026",
                          "license", "",
                          "x_-9", "~!#$&'()*+,-./:;<=>?@[\\]^_`{|}",
                          "title", "a second title"}
        << true << 123456789012ull << true;
    // The played time is the largest a 64-bit unsigned number holds, and the code has the full
    // 1024 characters of version 2.
    QTest::newRow("63 x 63, longest code")
        << 63 << 63 << 5u << QByteArray(1024, 'Z') << QByteArrayList{"catalogue", "#63"} << false
        << 18446744073709551615ull << true;
}

void tst_savedgame::roundTripsFileGames()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(uint, seed);
    QFETCH(QByteArray, code);
    QFETCH(QByteArrayList, properties);
    QFETCH(bool, anySolution);
    QFETCH(qulonglong, played);
    QFETCH(bool, assisted);

    const playedgame game = drawnGame(columns, rows, seed, columns * rows);
    // Odd seeds give a game with its solution shown, even ones a hidden one, so both occur without
    // another column.
    savedgame saved = savedOf(game, seed % 2, code.toStdString());
    // Takes two strings at a time; the bound keeps the value's index inside the list.
    for (int at = 0; at + 1 < properties.size(); at += 2)
        saved.properties.push_back({properties[at].toStdString(), properties[at + 1].toStdString()});
    saved.judge = anySolution ? markjudge::anySolution : markjudge::solution;
    saved.playedMilliseconds = played;
    saved.assisted = assisted;

    const std::string text = savedgameformat::write(saved);
    // Whatever the text, the file stays printable ASCII in lines.
    QVERIFY(std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }));
    QVERIFY(bytesOf(text).contains("\nsize " + QByteArray::number(columns) + ' ' + QByteArray::number(rows) + '\n'));
    expectRead(text, saved);
    // The count guards the repeated key: 12 strings must stay 6 properties, with the second title
    // kept beside the first.
    QCOMPARE(int(saved.properties.size()), properties.size() / 2);
}

// A puzzle with two solutions is solved by either: the one it keeps is
// not the one the marks form.
void tst_savedgame::solvedByAnotherSolution()
{
    savedgame saved;
    saved.game.columns = 3;
    saved.game.rows = 3;
    // The kept solution has its blocks at row 0, column 0 and row 1, column 1. The marks below
    // have them at row 0, column 1 and row 1, column 0, which gives the same clue of 1 in both
    // rows and both columns.
    saved.game.solution = {0b100, 0b010, 0b000};
    const auto solid = cellState::solid;
    const auto blank = cellState::blank;
    saved.game.cells = {blank, solid, blank, solid, blank, blank, blank, blank, blank};
    // The reader checks this flag against the clues and not against the kept solution, even though
    // the judge here is left at its default.
    saved.game.solved = true;
    saved.columnClues = {{1}, {1}, {0}};
    saved.rowClues = {{1}, {1}, {0}};
    expectRead(savedgameformat::write(saved), saved);

    // A mark more satisfies the clues no longer.
    saved.game.cells[8] = solid;
    // The writer puts out the contradiction as it is given; finding it is the reader's task. Cell
    // 8 lies in the last row and column, whose clues are both 0.
    const savedgameread read = savedgameformat::read(savedgameformat::write(saved));
    QCOMPARE(nameOf(read.error), QByteArray("inconsistent"));
    // The solved line, after the judge's.
    QCOMPARE(read.line, 18);
}

void tst_savedgame::bigGameIsSmall()
{
    playedgame game;
    play(game, 30, 30, 7, 0, -1);
    std::mt19937 random(7);
    // The loop counts history entries instead of marks, because the size of the file depends on
    // the entries.
    while (game.model.undoEntries().size() < 500)
        game.model.mark(int(random() % 900), cellState(random() % 3), true);
    // Undoing moves entries over to the redo history, 400 and 100 in the end, so the sum stays at
    // 500.
    for (int undo = 0; undo < 100; ++undo)
        QVERIFY(game.model.undo());
    const savedgame saved = savedOf(game, false, "30x30-ABCDEFGH");
    QCOMPARE(saved.game.undoHistory.size() + saved.game.redoHistory.size(), std::size_t(500));

    const std::string text = savedgameformat::write(saved);
    // The two grids take 2 x 30 lines of 31 bytes, 1860 in all, and 500 entries of at most 6 bytes
    // such as " 899:X" take 3000. Over 3000 bytes remain for clues and keywords.
    QVERIFY2(text.size() < 8 * 1024, qPrintable(QString::number(text.size())));
    expectRead(text, saved);
}

// Histories longer than the format's limit keep their newest entries, and
// the largest file the writer makes, with the longest clue lists, is read.
void tst_savedgame::longestHistoriesStayUnderTheLimit()
{
    savedgame saved;
    gamesnapshot &game = saved.game;
    game.columns = 30;
    game.rows = 30;
    for (int row = 0; row < 30; ++row) {
        // The two masks set every second of 30 bits, one shifted by a cell against the other. The
        // board is a chequer on which each row and column has 15 single blocks, so the clue lists
        // can be written down directly.
        game.solution.push_back(row % 2 ? 0x15555555 : 0x2aaaaaaa);
        saved.rowClues.push_back(cluelist(15, 1));
        saved.columnClues.push_back(cluelist(15, 1));
    }
    game.cells.assign(900, cellState::blank);
    // Ten entries more than the format keeps, so the oldest ten of each history must be dropped.
    for (std::size_t entry = 0; entry < savedgameformat::maximumHistory + 10; ++entry) {
        // Undo positions run upwards and redo positions downwards, with different cycles of
        // states, so a mix-up of the two histories would show.
        game.undoHistory.push_back({int(entry % 900), cellState(entry % 3)});
        game.redoHistory.push_back({int(899 - entry % 900), cellState(entry % 2)});
    }
    const std::string text = savedgameformat::write(saved);
    QVERIFY2(text.size() < 800 * 1024, qPrintable(QString::number(text.size())));

    // expectRead does not fit here: the game read back is shorter than the one written, so its
    // parts are compared separately.
    const savedgameread read = savedgameformat::read(text);
    QCOMPARE(nameOf(read.error), QByteArray("none"));
    // Takes the last maximumHistory entries. The subtraction stays inside the vector because both
    // histories were made longer than that.
    const auto newest = [](const std::vector<undoEntry> &history) {
        return std::vector<undoEntry>(history.end() - std::ptrdiff_t(savedgameformat::maximumHistory),
                                      history.end());
    };
    QVERIFY(read.game.game.undoHistory == newest(game.undoHistory));
    QVERIFY(read.game.game.redoHistory == newest(game.redoHistory));
    QVERIFY(read.game.game.cells == game.cells);
    QVERIFY(read.game.rowClues == saved.rowClues);
}

// The largest file the writer makes: 63 x 63, both histories full of
// four-digit positions, the longest clue lists and code, and the most
// property text, every byte of it spelled with three characters.
void tst_savedgame::largestGameStaysUnderTheLimit()
{
    savedgame saved;
    gamesnapshot &game = saved.game;
    game.columns = 63;
    game.rows = 63;
    // Bits 1, 3 and so on up to 61, which is 31 blocks. Flipping it within 63 bits gives bits 0 to
    // 62 in steps of two, 32 blocks, the most a line of 63 cells can hold.
    const linemask alternate = 0x2aaaaaaaaaaaaaaaull;
    for (int row = 0; row < 63; ++row)
        game.solution.push_back(row % 2 ? alternate : alternate ^ lowBits(63));
    const nonopuzzle puzzle(63, game.solution);
    saved.columnClues = puzzle.columnClues();
    saved.rowClues = puzzle.rowClues();
    // Row 0 uses the flipped mask; this makes sure the test really has the longest clue list
    // before it measures anything.
    QCOMPARE(saved.rowClues[0].size(), std::size_t(32));
    game.cells.assign(63 * 63, cellState::undecided);
    for (std::size_t entry = 0; entry < savedgameformat::maximumHistory; ++entry) {
        // The positions go from 3968, the last cell of 63 x 63, down to 1001, and the redo ones
        // from 1000 up to 3967, so each costs four digits.
        game.undoHistory.push_back({3968 - int(entry % 2968), cellState(entry % 3)});
        game.redoHistory.push_back({1000 + int(entry % 2968), cellState(entry % 3)});
    }
    saved.code = std::string(savedgameformat::maximumCodeLength, 'W');
    // The bound on all property text is shared out evenly, so that the number of properties and
    // their total length come near their limits together.
    const std::size_t valueBytes = savedgameformat::maximumPropertyBytes / savedgameformat::maximumProperties;
    for (std::size_t property = 0; property < savedgameformat::maximumProperties; ++property) {
        std::string value;
        // Whole two-byte characters are added while they fit, so the value stays valid UTF-8. Each
        // one is written as "%C3%A9", three characters for a byte.
        while (value.size() + 2 <= valueBytes)
            value += "\xc3\xa9";
        saved.properties.push_back({std::string(savedgameformat::maximumPropertyKeyLength, 'k'), value});
    }
    // The greatest value also has the most digits, 20.
    saved.playedMilliseconds = std::numeric_limits<std::uint64_t>::max();
    saved.assisted = true;

    const std::string text = savedgameformat::write(saved);
    // The size is printed on success too, so that growth can be seen before it reaches the bound.
    qInfo("largest saved game: %zu bytes", text.size());
    QVERIFY2(text.size() < 1000000, qPrintable(QString::number(text.size())));
    // What the writer can make has to stay below the size at which the reader refuses a file
    // unread.
    QVERIFY(text.size() < savedgameformat::maximumFileBytes);
    expectRead(text, saved);
}

void tst_savedgame::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<savedgameerror>("error");
    QTest::addColumn<int>("line");

    const auto tooLarge = savedgameerror::tooLarge;
    const auto notSavedGame = savedgameerror::notSavedGame;
    const auto newer = savedgameerror::newerVersion;
    const auto truncated = savedgameerror::truncated;
    const auto malformed = savedgameerror::malformed;
    const auto range = savedgameerror::outOfRange;
    const auto inconsistent = savedgameerror::inconsistent;
    const QByteArray good(goodFile);
    const std::size_t limit = savedgameformat::maximumFileBytes;

    QTest::newRow("empty") << QByteArray() << truncated << 1;
    QTest::newRow("cut in the opening word") << QByteArray("tallyweft-g") << truncated << 1;
    QTest::newRow("cut before the version") << QByteArray("tallyweft-game ") << truncated << 1;
    // Without its line end the number may be unfinished, so this is a cut file and not version 1.
    QTest::newRow("cut after the version") << QByteArray("tallyweft-game 1") << truncated << 1;
    QTest::newRow("another file") << QByteArray("[General]\nwidth=10\n") << notSavedGame << 1;
    QTest::newRow("bad magic") << editedLine(1, "tallyweave-game 1") << notSavedGame << 1;
    QTest::newRow("NUL bytes") << QByteArray(1000, '\0') << notSavedGame << 1;
    QTest::newRow("NUL in the magic") << QByteArray(goodFile).replace("weft", QByteArray("we\0t", 4))
                                      << notSavedGame << 1;
    QTest::newRow("newer version") << editedLine(1, "tallyweft-game 3") << newer << 1;
    // The version is judged before the rest is looked at, so a later format may change any line
    // that follows and still be reported as newer.
    QTest::newRow("newer version, other rules") << QByteArray("tallyweft-game 3\nboard\n") << newer << 1;
    // The number fits no integer type in common use, and still has to count as newer, not as
    // malformed.
    QTest::newRow("newer version, huge number")
        << QByteArray("tallyweft-game 123456789012345678901234567890\n") << newer << 1;
    // Version 10 is newer even when the line end is missing, because further digits could only
    // make it larger.
    QTest::newRow("newer version, cut") << QByteArray("tallyweft-game 10") << newer << 1;
    // The newer version is reported before the size limit is applied. The same bulk behind a
    // version 1 header, a few rows below, is tooLarge.
    QTest::newRow("newer version, 2 MiB")
        << QByteArray("tallyweft-game 3\n") + QByteArray(2 * 1024 * 1024, 'x') << newer << 1;
    QTest::newRow("version 0") << editedLine(1, "tallyweft-game 0") << malformed << 1;
    QTest::newRow("version with leading zero") << editedLine(1, "tallyweft-game 01") << malformed << 1;
    QTest::newRow("version and more") << editedLine(1, "tallyweft-game 1 beta") << malformed << 1;
    QTest::newRow("carriage returns") << QByteArray(goodFile).replace("\n", "\r\n") << malformed << 1;
    QTest::newRow("2 MiB") << good + QByteArray(2 * 1024 * 1024, '\0') << tooLarge << 0;
    // The filler brings the file to exactly one byte over the limit. The next row stops at the
    // limit, passes that check and fails at its first surplus line instead.
    QTest::newRow("a byte over the limit") << good + QByteArray(int(limit) + 1 - good.size(), 'x') << tooLarge << 0;
    QTest::newRow("at the limit") << good + QByteArray(int(limit) - good.size(), 'x') << malformed << 18;

    // 2 and 31 are outside version 1's range, while 3 is read from the good file. A number that is
    // well formed but unusable gives outOfRange; one that is badly spelled gives malformed.
    QTest::newRow("size too small") << editedLine(2, "size 4 2") << range << 2;
    QTest::newRow("size too large") << editedLine(2, "size 31 3") << range << 2;
    QTest::newRow("size zero") << editedLine(2, "size 0 3") << range << 2;
    QTest::newRow("size huge") << editedLine(2, "size 4 99999999999999999999") << range << 2;
    QTest::newRow("size negative") << editedLine(2, "size -4 3") << malformed << 2;
    QTest::newRow("size with leading zero") << editedLine(2, "size 04 3") << malformed << 2;
    QTest::newRow("size without rows") << editedLine(2, "size 4") << malformed << 2;
    QTest::newRow("size with three numbers") << editedLine(2, "size 4 3 3") << malformed << 2;
    QTest::newRow("size with two spaces") << editedLine(2, "size 4  3") << malformed << 2;
    QTest::newRow("size with a trailing space") << editedLine(2, "size 4 3 ") << malformed << 2;
    QTest::newRow("wider size than the grid") << editedLine(2, "size 5 3") << malformed << 5;
    QTest::newRow("more rows than the grid") << editedLine(2, "size 4 4") << malformed << 8;

    QTest::newRow("code with a space") << editedLine(3, "code 4x3 Q7") << malformed << 3;
    QTest::newRow("code with a trailing space") << editedLine(3, "code ") << malformed << 3;
    QTest::newRow("code with a control character") << editedLine(3, "code 4x3\tQ7") << malformed << 3;
    QTest::newRow("code with a byte over 127") << editedLine(3, "code 4x3\xe9") << malformed << 3;
    QTest::newRow("code too long") << editedLine(3, "code " + QByteArray(65, 'A')) << range << 3;
    QTest::newRow("code missing") << removedLine(3) << malformed << 3;

    QTest::newRow("solution keyword missing") << insertedLine(4, "#..#") << malformed << 4;
    QTest::newRow("bad solution character") << editedLine(6, ".#X.") << malformed << 6;
    QTest::newRow("solution row too long") << editedLine(7, "#..#.") << malformed << 7;
    QTest::newRow("solution not matching the clues") << editedLine(5, "##.#") << inconsistent << 8;
    QTest::newRow("column clue not the solution's") << editedLine(8, "columns 1,1 1 1 2") << inconsistent << 8;
    QTest::newRow("column clue with a block more") << editedLine(8, "columns 1,1 1 1 1,1,1") << inconsistent << 8;
    QTest::newRow("column clue with a block less") << editedLine(8, "columns 1 1 1 1,1") << inconsistent << 8;
    // Zero is the clue of an empty line and may not stand beside a block.
    QTest::newRow("zero beside blocks") << editedLine(8, "columns 1,1,0 1 1 1,1") << inconsistent << 8;
    QTest::newRow("clue block longer than any line") << editedLine(8, "columns 1,1 1 1 31") << range << 8;
    // This is 2^32 + 1, which would wrap to 1 in 32 bits and pass for an ordinary block.
    QTest::newRow("clue block huge") << editedLine(8, "columns 1,1 1 1 4294967297") << range << 8;
    QTest::newRow("clue with an empty block") << editedLine(8, "columns 1,,1 1 1 1,1") << malformed << 8;
    QTest::newRow("clue with a trailing comma") << editedLine(8, "columns 1,1 1 1 1,1,") << malformed << 8;
    QTest::newRow("clue list missing") << editedLine(8, "columns 1,1 1 1") << malformed << 8;
    QTest::newRow("clue list too many") << editedLine(8, "columns 1,1 1 1 1,1 0") << malformed << 8;
    QTest::newRow("clue lists missing") << editedLine(8, "columns") << malformed << 8;
    QTest::newRow("row clue not the solution's") << editedLine(9, "rows 1,1 2 2") << inconsistent << 9;
    QTest::newRow("clue tables swapped") << swappedLines(8, 9) << malformed << 8;

    QTest::newRow("cells keyword missing") << editedLine(10, "cell") << malformed << 10;
    QTest::newRow("bad cell character") << editedLine(12, "-#-x") << malformed << 12;
    // The length is given because the text contains a NUL, at which a plain C string would end.
    QTest::newRow("NUL in a cell") << editedLine(13, QByteArray("XX\0-", 4)) << malformed << 13;
    QTest::newRow("short cell row") << editedLine(11, "#-X") << malformed << 11;
    // "undo" happens to be as long as a row of 4 cells, so its letters give it away and not its
    // length.
    QTest::newRow("cell row missing") << editedLine(13, "undo") << malformed << 13;

    // A board of 4 x 3 has positions 0 to 11, so 12 is the first one off it.
    QTest::newRow("undo position off the board") << editedLine(14, "undo 0:- 12:-") << range << 14;
    QTest::newRow("undo position huge") << editedLine(14, "undo 0:- 99999999999999999999:-") << range << 14;
    QTest::newRow("undo position negative") << editedLine(14, "undo -1:-") << malformed << 14;
    QTest::newRow("undo bad state") << editedLine(14, "undo 0:- 9:x") << malformed << 14;
    QTest::newRow("undo state missing") << editedLine(14, "undo 0:") << malformed << 14;
    QTest::newRow("undo two states") << editedLine(14, "undo 0:#X") << malformed << 14;
    QTest::newRow("undo without colon") << editedLine(14, "undo 0#") << malformed << 14;
    QTest::newRow("undo position missing") << editedLine(14, "undo :#") << malformed << 14;
    QTest::newRow("undo with a trailing space") << editedLine(14, "undo 0:- ") << malformed << 14;
    QTest::newRow("undo empty with a space") << editedLine(14, "undo ") << malformed << 14;
    // One entry more than allowed. The writer shortens a long history, but the reader refuses one
    // rather than dropping entries.
    QTest::newRow("undo too long")
        << editedLine(14, "undo" + QByteArray(" 0:-").repeated(int(savedgameformat::maximumHistory) + 1))
        << range << 14;
    QTest::newRow("redo position off the board") << editedLine(15, "redo 12:#") << range << 15;
    QTest::newRow("histories swapped") << swappedLines(14, 15) << malformed << 14;

    QTest::newRow("shown 2") << editedLine(16, "shown 2") << malformed << 16;
    QTest::newRow("shown missing") << removedLine(16) << malformed << 16;
    QTest::newRow("solved yes") << editedLine(17, "solved yes") << malformed << 17;
    // The top row of the cells has one solid mark where its clue asks for two blocks.
    QTest::newRow("solved, marks not satisfying the clues") << editedLine(17, "solved 1") << inconsistent << 17;
    QTest::newRow("duplicate section") << insertedLine(17, "shown 1") << malformed << 17;
    QTest::newRow("duplicate size") << insertedLine(3, "size 4 3") << malformed << 3;
    QTest::newRow("trailing garbage") << good + "x\n" << malformed << 18;
    QTest::newRow("trailing empty line") << good + "\n" << malformed << 18;
    QTest::newRow("trailing bytes without a line end") << good + "solved 0" << malformed << 18;
    QTest::newRow("trailing NUL") << good + QByteArray(1, '\0') << malformed << 18;
    QTest::newRow("two games") << good + good << malformed << 18;

    // Version 1 has none of version 2's lines, nor its wider ranges.
    QTest::newRow("v1 with a judge") << insertedLine(4, "judge solution") << malformed << 4;
    QTest::newRow("v1 with a property") << insertedLine(4, "property title A") << malformed << 4;
    QTest::newRow("v1 with played") << good + "played 0\n" << malformed << 18;
    QTest::newRow("v1 size 1") << editedLine(2, "size 1 3") << range << 2;
    QTest::newRow("v1 size 63") << editedLine(2, "size 4 63") << range << 2;

    // Version 2.
    const QByteArray good2(goodFile2);
    const auto edited2 = [](int line, const QByteArray &text) { return editedLine(line, text, goodFile2); };
    const auto inserted2 = [](int before, const QByteArray &text) { return insertedLine(before, text, goodFile2); };
    const auto property = [](int count, const QByteArray &value) {
        QByteArrayList lines = QByteArray(goodFile2).split('\n');
        for (int line = 0; line < count; ++line)
            lines.insert(4, "property p" + QByteArray::number(line) + ' ' + value);
        return lines.join('\n');
    };
    QTest::newRow("v2 size 0") << edited2(2, "size 0 3") << range << 2;
    QTest::newRow("v2 size 64") << edited2(2, "size 64 3") << range << 2;
    QTest::newRow("v2 code too long") << edited2(3, "code " + QByteArray(1025, 'A')) << range << 3;
    QTest::newRow("v2 block longer than any line") << edited2(12, "columns 1,1 1 1 64") << range << 12;
    QTest::newRow("v2 judge unknown") << edited2(4, "judge maybe") << malformed << 4;
    QTest::newRow("v2 judge empty") << edited2(4, "judge") << malformed << 4;
    QTest::newRow("v2 judge missing") << removedLine(4, goodFile2) << malformed << 4;
    QTest::newRow("v2 judge after a property") << swappedLines(4, 5, goodFile2) << malformed << 4;
    QTest::newRow("v2 property alone") << edited2(5, "property") << malformed << 5;
    // After two spaces the key is empty, which is not the same as the missing key in the row
    // before.
    QTest::newRow("v2 property without a key") << edited2(5, "property  Arrow") << malformed << 5;
    QTest::newRow("v2 property key in capitals") << edited2(5, "property Title Arrow") << malformed << 5;
    QTest::newRow("v2 property key with a dot") << edited2(5, "property dc.title Arrow") << malformed << 5;
    QTest::newRow("v2 property key too long")
        << edited2(5, "property " + QByteArray(33, 'k') + " Arrow") << range << 5;
    QTest::newRow("v2 property with a trailing space") << edited2(7, "property note ") << malformed << 7;
    QTest::newRow("v2 property value with a space") << edited2(6, "property by Ren%C3%A9 M.") << malformed << 6;
    QTest::newRow("v2 property value with a tab") << edited2(6, "property by Ren\t") << malformed << 6;
    QTest::newRow("v2 property value raw UTF-8") << edited2(6, "property by Ren\xc3\xa9") << malformed << 6;
    // Text has one spelling only: capital hex digits, and no escape for a letter that can stand as
    // itself. A file that reads well is therefore written again byte for byte.
    QTest::newRow("v2 property hex in small letters") << edited2(6, "property by Ren%c3%a9") << malformed << 6;
    QTest::newRow("v2 property letter spelled in hex") << edited2(6, "property by %52en%C3%A9") << malformed << 6;
    QTest::newRow("v2 property cut escape") << edited2(6, "property by Ren%C") << malformed << 6;
    QTest::newRow("v2 property bad escape") << edited2(6, "property by Ren%G1") << malformed << 6;
    QTest::newRow("v2 property bare percent") << edited2(6, "property by 100%") << malformed << 6;
    // The escapes are spelled correctly in this row and the three after it; the bytes they give
    // are not UTF-8. %E9 begins a sequence that never continues, %C0%AF is a long form of '/',
    // %ED%A0%80 is the surrogate U+D800 and %F4%90%80%80 is U+110000.
    QTest::newRow("v2 property not UTF-8") << edited2(6, "property by Ren%E9") << malformed << 6;
    QTest::newRow("v2 property overlong UTF-8") << edited2(6, "property by %C0%AF") << malformed << 6;
    QTest::newRow("v2 property surrogate") << edited2(6, "property by %ED%A0%80") << malformed << 6;
    QTest::newRow("v2 property past U+10FFFF") << edited2(6, "property by %F4%90%80%80") << malformed << 6;
    QTest::newRow("v2 property value too long")
        << edited2(6, "property by " + QByteArray(4097, 'v')) << range << 6;
    QTest::newRow("v2 properties too many") << property(98, "v") << range << 105;
    // Four of the longest values fill the bound: the next one goes past.
    QTest::newRow("v2 properties too long together")
        << property(4, QByteArray(4096, 'v')) << range << 9;
    QTest::newRow("v2 property after the solution") << inserted2(9, "property a b") << malformed << 9;
    QTest::newRow("v2 property cut in the middle") << good2.left(good2.indexOf("property by") + 8) << truncated << 6;
    QTest::newRow("v2 played missing") << removedLine(22, goodFile2) << malformed << 22;
    QTest::newRow("v2 played negative") << edited2(22, "played -1") << malformed << 22;
    QTest::newRow("v2 played leading zero") << edited2(22, "played 01") << malformed << 22;
    // The number has 20 digits but the value 1, so the leading zero has to be noticed whatever the
    // length.
    QTest::newRow("v2 played long leading zero")
        << edited2(22, "played 00000000000000000001") << malformed << 22;
    // 2^64, one more than the largest value that fits and equally long, so counting digits is not
    // enough to refuse it.
    QTest::newRow("v2 played past 64 bits")
        << edited2(22, "played 18446744073709551616") << range << 22;
    QTest::newRow("v2 played far past 64 bits")
        << edited2(22, "played 99999999999999999999999") << range << 22;
    QTest::newRow("v2 played with a letter") << edited2(22, "played 1234567890x") << malformed << 22;
    QTest::newRow("v2 played empty") << edited2(22, "played") << malformed << 22;
    QTest::newRow("v2 assisted 2") << edited2(23, "assisted 2") << malformed << 23;
    // The removed line was the last, so the file just ends early and is truncated. A line missing
    // further up is malformed, because another one stands in its place.
    QTest::newRow("v2 assisted missing") << removedLine(23, goodFile2) << truncated << 23;
    QTest::newRow("v2 assisted before played") << swappedLines(22, 23, goodFile2) << malformed << 22;
    QTest::newRow("v2 trailing line") << good2 + "assisted 1\n" << malformed << 24;
}

void tst_savedgame::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(savedgameerror, error);
    QFETCH(int, line);
    const savedgameread read = savedgameformat::read(viewOf(bytes));
    QCOMPARE(nameOf(read.error), nameOf(error));
    QCOMPARE(read.line, line);
    // After an error the game must be a default one, so that a caller cannot pick up a half-read
    // board.
    QVERIFY(read.game == savedgame());
}

void tst_savedgame::everyCutIsTruncated_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("version 1") << QByteArray(goodFile);
    QTest::newRow("version 2") << QByteArray(goodFile2);
}

// A file cut anywhere, inside a line or after one, reads as truncated at
// the line the cut is in, or the first one missing.
void tst_savedgame::everyCutIsTruncated()
{
    QFETCH(QByteArray, file);
    const std::string_view good = viewOf(file);
    // The loop stops short of the full length, the one size that reads well. The last cut lacks
    // only the final line end and is truncated all the same.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::string_view cut = good.substr(0, size);
        const savedgameread read = savedgameformat::read(cut);
        const QByteArray where = "cut after " + QByteArray::number(qulonglong(size)) + " bytes";
        QVERIFY2(read.error == savedgameerror::truncated, where + ": " + nameOf(read.error));
        QVERIFY2(read.line == int(std::count(cut.begin(), cut.end(), '\n')) + 1,
                 where + ": line " + QByteArray::number(read.line));
    }
}

void tst_savedgame::restoredModelPlaysOn_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("restartAfter");
    QTest::addColumn<bool>("solved");

    QTest::newRow("running") << 11u << 120 << -1 << false;
    QTest::newRow("restarted") << 12u << 90 << 45 << false;
    QTest::newRow("solved") << 13u << 40 << -1 << true;
}

void tst_savedgame::restoredModelPlaysOn()
{
    QFETCH(uint, seed);
    QFETCH(int, strokes);
    QFETCH(int, restartAfter);
    QFETCH(bool, solved);

    playedgame original;
    play(original, 8, 6, seed, strokes, restartAfter);
    if (solved) {
        solve(original.model);
        QVERIFY(original.model.checkSolved());
    }
    // Undos leave a redo history to restore.
    for (int undo = 0; undo < 3; ++undo)
        original.model.undo();
    // A solved game takes no undo, so the three calls above leave it without a redo history.
    QCOMPARE(original.model.canRedo(), !solved);

    const savedgameread read = savedgameformat::read(savedgameformat::write(savedOf(original, false, "")));
    QCOMPARE(nameOf(read.error), QByteArray("none"));
    gamemodel restored;
    // Click mode and picked state are set before the restore and away from left and right, to show
    // that restoring a game leaves the player's settings alone.
    restored.setClickMode(clickMode::pickedState);
    restored.setPickedState(cellState::blank);
    QVERIFY(restored.restore(read.game.game));
    QCOMPARE(restored.mode(), clickMode::pickedState);
    QCOMPARE(restored.isRunning(), original.model.isRunning());
    QCOMPARE(restored.columns(), original.model.columns());
    QCOMPARE(restored.rows(), original.model.rows());
    // 48 is the number of cells on the 8 x 6 board play was asked for.
    for (int position = 0; position < 48; ++position)
        QCOMPARE(restored.state(position), original.model.state(position));
    QVERIFY(restored.undoEntries() == original.model.undoEntries());
    QVERIFY(restored.redoEntries() == original.model.redoEntries());
    for (int position = 0; position < 48; ++position)
        QVERIFY(restored.solutionLook(position) == original.model.solutionLook(position));

    // The same moves on both give the same steps: redos, undos past the
    // start of the redo history, then, in a running game, a new stroke. A
    // solved game takes neither undo nor redo.
    restored.setClickMode(clickMode::leftAndRight);
    // In a running game both optionals must hold steps that agree; in a solved one both must be
    // empty. The test for solved comes before the dereference, so an empty optional is not read.
    const auto sameStep = [solved](const std::optional<historyStep> &a, const std::optional<historyStep> &b) {
        return a.has_value() == !solved && b.has_value() == !solved
            && (solved || (a->applied == b->applied && a->changed == b->changed));
    };
    // Three moves were undone before saving, so two redos are available and one is left over.
    for (int move = 0; move < 2; ++move)
        QVERIFY(sameStep(restored.redo(), original.model.redo()));
    // Six undos go back beyond the point where the game was saved, so they use history that came
    // from the file.
    for (int move = 0; move < 6; ++move)
        QVERIFY(sameStep(restored.undo(), original.model.undo()));
    if (!solved) {
        // Redo has to be possible before the stroke, or the check after it would not show that a
        // new stroke clears it.
        QVERIFY(restored.canRedo());
        stroke(original.model, paintButton::left, {5, 7});
        stroke(restored, paintButton::left, {5, 7});
        QVERIFY(!restored.canRedo());
    }
    // The whole state is compared last and so catches a difference the step by step checks did not
    // return.
    QVERIFY(restored.snapshot() == original.model.snapshot());
}

void tst_savedgame::restoreChecksTheGame_data()
{
    QTest::addColumn<gamesnapshot>("game");
    QTest::addColumn<bool>("possible");

    // Each later row starts from a fresh copy of this game and changes one thing, so a refusal has
    // a single cause.
    gamesnapshot good;
    good.columns = 3;
    good.rows = 2;
    good.solution = {0b101, 0b010};
    good.cells.assign(6, cellState::undecided);
    good.undoHistory = {{5, cellState::blank}};
    good.redoHistory = {{0, cellState::solid}};

    QTest::newRow("a possible game") << good << true;
    gamesnapshot game = good;
    // The cells are all undecided, and still the game is accepted: restore takes the flag as
    // given, while checking it against the clues belongs to the file reader.
    game.solved = true;
    QTest::newRow("a solved game") << game << true;
    game = good;
    game.columns = 0;
    QTest::newRow("no columns") << game << false;
    game = good;
    game.rows = 64;
    QTest::newRow("too many rows") << game << false;
    game = good;
    // Three solution rows for a board of two.
    game.solution.push_back(0);
    QTest::newRow("a solution row too many") << game << false;
    game = good;
    // The fourth bit would be a fourth column, and the board has three.
    game.solution[1] = 0b1000;
    QTest::newRow("solution wider than the board") << game << false;
    game = good;
    game.cells.pop_back();
    QTest::newRow("a cell missing") << game << false;
    game = good;
    // The valid states are 0 to 2, so 3 is the first value beyond them. A cast makes one here, as
    // damaged data might.
    game.cells[2] = cellState(3);
    QTest::newRow("cell state out of range") << game << false;
    game = good;
    // Six cells have positions 0 to 5; 6 is just past the end, and the next row tries -1 at the
    // other side.
    game.undoHistory.push_back({6, cellState::blank});
    QTest::newRow("undo entry off the board") << game << false;
    game = good;
    game.redoHistory.push_back({-1, cellState::blank});
    QTest::newRow("redo entry off the board") << game << false;
    game = good;
    game.redoHistory.push_back({1, cellState(-1)});
    QTest::newRow("redo state out of range") << game << false;
}

void tst_savedgame::restoreChecksTheGame()
{
    QFETCH(gamesnapshot, game);
    QFETCH(bool, possible);
    gamemodel model;
    // The game in place has another size and a mark of its own, so a restore that changed anything
    // before refusing would show in the snapshot.
    model.start(4, 3, {0b1001, 0b0110, 0b1001});
    model.mark(3, cellState::solid, true);
    const gamesnapshot before = model.snapshot();
    QCOMPARE(model.restore(game), possible);
    // A restore takes over all of the game or nothing of it.
    QVERIFY(model.snapshot() == (possible ? game : before));
    // After a refusal the earlier game is still running; after a restore the solved flag decides.
    QCOMPARE(model.isRunning(), !possible || !game.solved);
}

// A stroke in progress on the game replaced draws no line into the restored
// one from its last cell.
void tst_savedgame::restoreEndsTheStroke()
{
    gamemodel model;
    model.start(4, 3, {0b1001, 0b0110, 0b1001});
    // The stroke is left open on purpose, with cell 0 as its last cell, by not calling endStroke.
    model.stroke(paintButton::left, 0, true);
    gamesnapshot game;
    game.columns = 3;
    game.rows = 3;
    game.solution = {0b100, 0b010, 0b001};
    game.cells.assign(9, cellState::undecided);
    QVERIFY(model.restore(game));
    // Passing false asks to continue a stroke. If cell 0 were still remembered, the step could
    // reach from one corner of the 3 x 3 board to the other; with the stroke ended, it covers cell
    // 8 alone.
    QCOMPARE(model.stroke(paintButton::left, 8, false).cells, std::vector<int>{8});
}

// The tests need no event loop, so the main function is made without an application object. The
// moc file is included after it because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_APPLESS_MAIN(tst_savedgame)
#include "tst_savedgame.moc"
