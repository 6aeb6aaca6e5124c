#ifndef SAVEDGAME_H
#define SAVEDGAME_H

#include "boardsize.h"
#include "cluetypes.h"
#include "gamemodel.h"
#include "hint.h"
#include "nonfile.h"
#include "savedproperties.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A game kept between runs: what the model holds, the clue tables the game
// is played against, whether the solution is shown, the puzzle's code
// (empty when the puzzle has none), how its marks are judged, the
// properties its file gave, and how long and with what help it was played.
//
// The file is plain ASCII text in lines, each ended by a line feed (byte
// 10) alone, in this fixed order; every number is unsigned decimal without
// a sign or leading zeros, and fields are separated by one space:
//
//   tallyweft-game 2          the format and its version
//   size C R                  columns, then rows, each 1 to 63
//   code K                    the puzzle's code, 1 to 1024 printable ASCII
//                             characters other than space; "code" alone
//                             when the puzzle has none
//   judge J                   what a hint judges marks against: "solution"
//                             (the solution below) or "any" (any grid that
//                             fits the clues)
//   property KEY VALUE        0 to 100 lines, one per property in the
//                             puzzle's order: KEY 1 to 32 characters of
//                             a-z, 0-9, '_' and '-'; VALUE its UTF-8 text
//                             (at most 4096 bytes, all values together at
//                             most 16384), each byte '!' to '~' other than
//                             '%' as itself, every other as '%' and two
//                             capital hex digits ("by Ren%C3%A9%20M."); a
//                             line "property KEY" for an empty value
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
//   played MS                 milliseconds played, 0 to 2^64 - 1
//   assisted B                1 once the solution was shown or a hint
//                             taken, else 0
//
// Nothing follows the last line. The clue lists are those of the solution
// rows (a puzzle with several solutions keeps one of them, which satisfies
// its clues as every one does); a solved game's solid marks satisfy every
// clue. The reader takes exactly what the writer makes: each game has one
// spelling. Each history holds at most 65536 entries: the writer keeps the
// newest ones; of the properties it keeps those keptProperties() does
// (savedproperties.h). A file holds at most 1 MiB (1048576 bytes); the
// largest game the writer makes, 63 x 63 with full histories and the most
// property text, takes less than 1000000 bytes. A 30 x 30 game with 500
// history entries takes about 5 KiB.
//
// Version 1 files are still read: they are version 2 without the judge,
// property, played and assisted lines, with sizes 3 to 30 and codes of at
// most 64 characters; they read as judged by their solution, played 0 ms,
// unassisted and without properties. The writer writes version 2 only.
struct savedgame
{
    gamesnapshot game;
    cluetable columnClues;
    cluetable rowClues;
    bool solutionShown = false;
    std::string code;
    std::vector<nonproperty> properties;
    markjudge judge = markjudge::solution;
    std::uint64_t playedMilliseconds = 0;
    bool assisted = false;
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
    // after the last, a property value spelled otherwise than the writer
    // spells it or that is not UTF-8.
    malformed,
    // A number or length is outside its range: a size outside its
    // version's, a clue block longer than the largest size, a history entry
    // off the board, a history too long, a code, a property key or value
    // too long, properties too many or together too long.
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

constexpr int version = 2;
constexpr std::size_t maximumFileBytes = 1024 * 1024;
constexpr std::size_t maximumHistory = 65536;
constexpr std::size_t maximumCodeLength = 1024;
constexpr int minimumSize = 1;
constexpr int maximumSize = maximumLineCells;
// Version 1's narrower bounds, which its files are still read with.
constexpr std::size_t version1MaximumCodeLength = 64;
constexpr int version1MinimumSize = boardsize::minimum;
constexpr int version1MaximumSize = boardsize::maximum;

// The file of a game. Deterministic: equal games give equal bytes.
// Precondition: a game the model can hold (a size in 1 to 63, the clue
// tables of its solution, a code as the format allows). Properties the
// format does not keep are left out (see keptProperties).
std::string write(const savedgame &game);

// Reads any bytes, however damaged or large, without throwing. The caller
// may hand over just the first maximumFileBytes + 1 bytes of a longer file:
// a newer version is still told from tooLarge.
savedgameread read(std::string_view bytes);

} // namespace savedgameformat

#endif
