#ifndef NONFILE_H
#define NONFILE_H

#include "cluetypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The plain ".non" clue files that nonogram tools exchange, as both of the
// format's descriptions write them:
//
//     title "Arrow"
//     by "Ren&eacute;"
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
//     goal "010111"
//
// Reading, line by line (a line ends at "\n", a "\r" before it is dropped;
// spaces and tabs around a line or a number do not count; a UTF-8 byte
// order mark at the start is skipped):
// - "width N" and "height N", or "columns N" and "rows N", give the size,
//   N a whole decimal number from 1 to maximumLineCells;
// - "rows" alone starts a section of height clue lines, top row first;
//   "columns" alone one of width clue lines, left column first. Both sizes
//   come before either section. A clue line is block lengths separated by
//   commas, blanks or both ("3,1,2", "3, 1, 2", "3 1 2"), or "0", for a line
//   without blocks; the blocks with a cell between each must fit the line.
//   A block may carry one colour letter ("3b"): a puzzle whose blocks use
//   one colour (or none) is black and white, the letters are dropped; more
//   than one is refused. The section runs to the next line that is neither
//   blank nor a clue line. Blank lines in it are ignored when the clue lines
//   alone give the count; otherwise they stand for empty lines where that
//   makes the count come out right: those between clue lines first, then
//   those before the first, then those after the last, in that order;
// - "goal" gives the solution, width x height characters row by row from
//   the top left, '0' blank and any other solid, quoted or not. It must
//   have exactly the clues' runs;
// - a line whose first word is any other word (starting with a letter) is
//   a property such as title, by, copyright, license or catalogue: its
//   value is the rest of the line, without the quotes around it, with HTML
//   character references decoded. "color" lines name colours; they are no
//   property of a black-and-white puzzle and are dropped;
// - blank lines and any other line outside a section are ignored.
// Refused: any of the size, the sections and the goal given twice, a
// section or goal before the size, a section that cannot be read with
// as many clues as lines, a clue line outside a section, row and column
// clues whose blocks add up to different numbers of solid cells. The
// reader looks at no more than nonMaximumBytes, nor lines longer than
// nonMaximumLineBytes (not counting the line's end).
//
// Writing gives the properties, width, height, the rows and columns
// sections, each after a blank line, every clue line in the comma form,
// "0" for a line without blocks, and the goal if there is one.

enum class nonerrorkind
{
    none,
    toolarge,         // the file is longer than nonMaximumBytes (line 0)
    linetoolong,      // the line is longer than nonMaximumLineBytes
    malformedline,    // "rows" or "columns" followed by something that is not a number
    duplicate,        // the size, a section or the goal given a second time
    sizeoutofrange,   // a size is not a whole number from 1 to maximumLineCells
    missingwidth,     // a section or goal before any width, or none in the file (line 0)
    missingheight,    // a section or goal before any height, or none in the file (line 0)
    missingrows,      // the file has no rows section (line 0)
    missingcolumns,   // the file has no columns section (line 0)
    toofewclues,      // the section starting on the line cannot be read as a clue per row or column
    strayclue,        // a clue line outside a section: more clue lines than rows or columns
    notanumber,       // a clue line holds something other than numbers, commas and blanks, or an empty number
    zerobesideblocks, // a 0 in a clue line with other numbers
    cluedoesnotfit,   // the blocks with a cell between each are longer than the line
    totalsdiffer,     // rows and columns have different numbers of solid cells (line 0)
    severalcolours,   // the clue on the line uses a second colour: the puzzle is not black and white
    goalwrongsize,    // the goal on the line does not have width x height cells
    goaldoesnotfit,   // the goal on the line does not have the clues' runs
    malformedxml,     // the XML is not well formed there, or nests or counts beyond what the reader takes
    notagrid,         // the XML puzzle on the line is not a grid of squares (a triangle puzzle, a triddler)
    nopuzzle,         // the XML file holds no puzzle with clues (line 0)
};

struct nonerror
{
    nonerrorkind kind = nonerrorkind::none;
    // The 1-based line the error is on; 0 when it concerns the whole file.
    int line = 0;
};

// A line of text a file carries about its puzzle: key as written ("title",
// "by", "copyright", "license", "catalogue", ...), value as UTF-8 text.
struct nonproperty
{
    std::string key;
    std::string value;

    bool operator==(const nonproperty &other) const { return key == other.key && value == other.value; }
};

struct nonfile
{
    nonerror error;
    // Filled only when error.kind is none.
    cluetable columnClues;
    cluetable rowClues;
    // The file's solution, as nonopuzzle::solution() lays a grid out (row
    // words from the top, column c at bit columns-1-c); empty when the file
    // gives none. It has the clues' runs.
    std::vector<linemask> goal;
    // In the file's order.
    std::vector<nonproperty> properties;
};

constexpr std::size_t nonMaximumBytes = 256 * 1024;
// A 63 x 63 goal on one line, with room to spare.
constexpr std::size_t nonMaximumLineBytes = 8 * 1024;

nonfile readNonFile(std::string_view bytes);

// A file in either format this game reads: webpbn's XML (see pbnxml.h)
// when its first character other than a byte order mark or white space is
// '<', a ".non" file otherwise.
nonfile readPuzzleFile(std::string_view bytes);

// The value of the first property named key, or "" when there is none.
std::string propertyValue(const nonfile &file, std::string_view key);

// Precondition: every clue list is {0} or positive blocks.
std::string writeNonFile(const cluetable &columnClues, const cluetable &rowClues);
// The same with file's properties and goal. Precondition as above; each
// property key is one word starting with a letter, none of width, height,
// rows, columns, goal and color; values hold no line end; the goal, when
// there is one, has a row per row clue.
std::string writeNonFile(const nonfile &file);
// writeNonFile(file), or nothing when readNonFile() would not give file
// back from it. The reader's limits hold for what it reads, and a value
// that passes them can outgrow them once written: it is quoted, and each
// '&', '"' and line end in it becomes a reference. Saving must not leave a
// file the game cannot open.
std::optional<std::string> writeReadableNonFile(const nonfile &file);

#endif
