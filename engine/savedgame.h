#ifndef SAVEDGAME_H
#define SAVEDGAME_H

#include "boardsize.h"
#include "cluetypes.h"
#include "gamemodel.h"

#include <cstddef>
#include <string>
#include <string_view>

// A game kept between runs: what the model holds, the clue tables the game
// is played against, whether the solution is shown, and the puzzle's code
// (empty when the puzzle has none).
//
// The file is plain ASCII text in lines, each ended by a line feed (byte
// 10) alone, in this fixed order; every number is unsigned decimal without
// a sign or leading zeros, and fields are separated by one space:
//
//   tallyweft-game 1          the format and its version
//   size C R                  columns, then rows, each 3 to 30
//   code K                    the puzzle's code, 1 to 64 printable ASCII
//                             characters other than space; "code" alone
//                             when the puzzle has none
//   solution                  then R lines of C characters, one row of a
//                             solution from the top: '#' solid, '.' blank
//   columns L L ...           C clue lists, left to right; a list is its
//                             blocks joined by ',' ("3,1,2"), "0" for a
//                             line without solid cells
//   rows L L ...              R clue lists, top to bottom
//   cells                     then R lines of C characters, the marks:
//                             '#' solid, 'X' blank, '-' undecided
//   undo E E ...              the undo history, oldest entry first, "undo"
//                             alone when empty; an entry "P:S" is a cell
//                             and the state it held before the change:
//                             P the cell's position counted row by row
//                             from 0 at the top left, S a mark as under
//                             cells
//   redo E E ...              the redo history, as undo; S is the state
//                             the cell held before the undo
//   shown B                   1 while the solution is shown, else 0
//   solved B                  1 once the puzzle is solved, else 0
//
// Nothing follows the last line. The clue lists are those of the solution
// rows (a puzzle with several solutions keeps one of them, which satisfies
// its clues as every one does); a solved game's solid marks satisfy every
// clue. The reader takes exactly what the writer makes: each game has one
// spelling. Each history holds at most 65536 entries: the writer keeps the
// newest ones. A file holds at most 1 MiB (1048576 bytes); the largest game
// the writer makes is smaller than 800 KiB. A 30 x 30 game with 500 history
// entries takes about 5 KiB.
struct savedgame
{
    gamesnapshot game;
    cluetable columnClues;
    cluetable rowClues;
    bool solutionShown = false;
    std::string code;
};

bool operator==(const savedgame &a, const savedgame &b);

// Why a saved game could not be read.
enum class savedgameerror
{
    none,
    // More than maximumFileBytes bytes of a file of this version.
    tooLarge,
    // The first line is not the format's.
    notSavedGame,
    // The first line names a later version of the format than this one.
    newerVersion,
    // The bytes end before the last line or inside a line.
    truncated,
    // A line is not what the format has there: an unknown or repeated
    // keyword, a wrong character, a wrong count of fields, more lines
    // after the last.
    malformed,
    // A number is outside its range: a size outside 3 to 30, a clue block
    // longer than 30, a history entry off the board, a history too long.
    outOfRange,
    // The parts disagree: a clue list that is not the solution's, a game
    // marked solved whose solid marks do not satisfy every clue.
    inconsistent,
};

struct savedgameread
{
    savedgameerror error = savedgameerror::none;
    // The 1-based line at fault; 0 with none and tooLarge.
    int line = 0;
    // The game read; default-constructed unless error is none.
    savedgame game;
};

namespace savedgameformat {

constexpr int version = 1;
constexpr std::size_t maximumFileBytes = 1024 * 1024;
constexpr std::size_t maximumHistory = 65536;
constexpr std::size_t maximumCodeLength = 64;
constexpr int minimumSize = boardsize::minimum;
constexpr int maximumSize = boardsize::maximum;

// The file of a game. Deterministic: equal games give equal bytes.
// Precondition: a game the model can hold (a size in 3 to 30, the clue
// tables of its solution, a code as the format allows).
std::string write(const savedgame &game);

// Reads any bytes, however damaged or large, without throwing. The caller
// may hand over just the first maximumFileBytes + 1 bytes of a longer file:
// a newer version is still told from tooLarge.
savedgameread read(std::string_view bytes);

} // namespace savedgameformat

#endif
