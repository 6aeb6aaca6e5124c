#ifndef NONFILE_H
#define NONFILE_H

#include "cluetypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// The plain ".non" clue files that nonogram tools exchange:
//
//     title "Arrow"
//     width 3
//     height 2
//
//     rows
//     1
//     3
//
//     columns
//     1
//     2
//     1
//
// Reading, line by line (a line ends at "\n", a "\r" before it is dropped;
// spaces and tabs around a line or a number do not count; a UTF-8 byte
// order mark at the start is skipped):
// - "width N" and "height N" give the size, N a whole decimal number from 1
//   to nonMaximumSize;
// - "rows" starts a section of exactly height clue lines, top row first;
//   "columns" one of exactly width clue lines, left column first. Both
//   width and height must be given before either section. A clue line is
//   positive block lengths separated by commas ("3,1,2"), or "0", or empty,
//   for a line without blocks; the blocks with a cell between each must
//   fit the line;
// - outside the sections, blank lines, comments (first character '#') and
//   lines of any other key (a first word that starts with a letter, such as
//   title, by, copyright, license, catalogue or goal) are ignored, whatever
//   follows the key.
// Everything else is refused: any of width, height, rows and columns given
// twice, a section cut short by the end of the file or by a line that
// starts with a letter or '#', a clue line outside a section, a keyword
// with something after it, a line of another shape, and row and column
// clues whose blocks add up to different numbers of solid cells. The
// reader looks at no more than nonMaximumBytes, nor lines longer than
// nonMaximumLineBytes (not counting the line's end).
//
// Writing gives width, height, then the rows and columns sections, each
// after a blank line, every clue line in the comma form, "0" for a line
// without blocks.

enum class nonerrorkind
{
    none,
    toolarge,         // the file is longer than nonMaximumBytes (line 0)
    linetoolong,      // the line is longer than nonMaximumLineBytes
    malformedline,    // the line has none of the shapes above, or a keyword has text after it
    duplicate,        // width, height, rows or columns given a second time
    sizeoutofrange,   // width or height is not a whole number from 1 to nonMaximumSize
    missingwidth,     // a section before any width line, or none in the file (line 0)
    missingheight,    // a section before any height line, or none in the file (line 0)
    missingrows,      // the file has no rows section (line 0)
    missingcolumns,   // the file has no columns section (line 0)
    toofewclues,      // the section starting on the line ends before it has a clue per row or column
    strayclue,        // a clue line outside a section: more clue lines than rows or columns
    notanumber,       // a clue line holds something other than numbers and commas, or an empty number
    zerobesideblocks, // a 0 in a clue line with other numbers
    cluedoesnotfit,   // the blocks with a cell between each are longer than the line
    totalsdiffer,     // rows and columns have different numbers of solid cells (line 0)
};

struct nonerror
{
    nonerrorkind kind = nonerrorkind::none;
    // The 1-based line the error is on; 0 when it concerns the whole file.
    int line = 0;
};

struct nonfile
{
    nonerror error;
    // Filled only when error.kind is none.
    cluetable columnClues;
    cluetable rowClues;
};

constexpr int nonMaximumSize = 30;
constexpr std::size_t nonMaximumBytes = 64 * 1024;
constexpr std::size_t nonMaximumLineBytes = 1024;

nonfile readNonFile(std::string_view bytes);

// Precondition: every clue list is {0} or positive blocks.
std::string writeNonFile(const cluetable &columnClues, const cluetable &rowClues);

#endif
