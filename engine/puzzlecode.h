#ifndef PUZZLECODE_H
#define PUZZLECODE_H

#include "cluetypes.h"
#include "difficulty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class nonopuzzle;

// A puzzle code names a generated puzzle so that anyone can make it again:
//
//     15x20-0884B9F-G
//
// - 15x20: columns by rows, in decimal, each 3 to 30, without a leading zero;
// - 0884B9F: the generator's state before the puzzle's first draw, 32 bits
//   as seven base-32 digits, most significant first (so the first is 0-7);
// - G: a check digit.
// Digits come from 0123456789ABCDEFGHJKMNPQRSTVWXYZ, which leaves out I, L,
// O and U, easily read as 1, 0 or V. The generator is the same on every
// platform, so a code gives the same grid everywhere.
//
// The check digit is taken in the field of 32 elements (polynomial
// x^5 + x^2 + 1, a the root x): it is the sum of columns * a, rows * a^2 and
// the state's digits times a^3 to a^9, each value an element by its five
// bits. Every weight is nonzero, so changing any one value changes the sum,
// and neighbouring weights differ, so does swapping two different
// neighbours. Every other typo of one character, or swap of neighbours,
// either breaks the code's shape or size range or changes one of the values.
//
// Two further kinds of code carry a letter of their own after the size:
//
//     15x20-E-0884B9F-M     an expert puzzle: a generated grid that line
//                           logic does not finish but the complete solver
//                           proves to have one solution;
//     5x3-S-EHE-9           a puzzle carried by its solution, for puzzles
//                           that were not generated (opened or designed).
//
// An expert code's state is as above. A solution code's digits hold the
// grid's cells row by row from the top left, solid as 1, five to a digit,
// the first cell the highest bit, the last digit filled up with 0 bits; its
// sizes run from 1 to 63. Their check digit is taken as above over the
// kind letter's value, columns / 32, columns % 32, rows / 32, rows % 32 and
// the digits, weighted a, a^2, ... in that order.
//
// Reading ignores white space around the code and the case of letters,
// and is otherwise strict: no other separators, spellings or lengths.

// What is wrong with a code, in the order reading looks.
enum class codeerror
{
    none,
    malformed,       // not size, state and check digit joined by '-', or a part of the wrong length
    badcharacter,    // a state or check character outside the alphabet
    sizeoutofrange,  // columns or rows below 3 or above 30
    stateoutofrange, // the state digits hold more than 32 bits
    wrongcheck,      // the check digit does not match: a typo
    notaccepted,     // the grid is not the kind the code claims (line-solved or expert): the game never made this code
};

enum class codekind
{
    lineSolved, // a generated puzzle that line logic solves: the original codes
    expert,     // a generated puzzle that needs the complete solver
    solution,   // any grid, carried cell by cell
};

struct puzzlecode
{
    // The original codes, as written before the later kinds.
    puzzlecode(int columns = 0, int rows = 0, std::uint32_t state = 0) : columns(columns), rows(rows), state(state) {}

    int columns;
    int rows;
    std::uint32_t state; // lineSolved and expert codes
    codekind kind = codekind::lineSolved;
    std::vector<linemask> grid; // solution codes: row words as nonopuzzle::solution()
};

// The text of a code, letters in capitals. Precondition: 3 <= columns,
// rows <= 30 for generated kinds; 1 to 63 and a grid of rows words for a
// solution code.
std::string formatPuzzleCode(const puzzlecode &code);
// The code of a generated puzzle that line logic solves.
std::string puzzleCodeOf(const nonopuzzle &puzzle);
// The code of a generated puzzle of the given grade: an expert code for
// expert puzzles, the original code for the others.
std::string puzzleCodeOf(const nonopuzzle &puzzle, puzzlegrade grade);
// The code carrying a puzzle's solution, for puzzles that were not generated.
std::string solutionCodeOf(const nonopuzzle &puzzle);

// Reads a code's text into code; code is left as it was unless the result
// is none. Does not make the grid, so notaccepted never comes from here.
codeerror parsePuzzleCode(std::string_view text, puzzlecode &code);

struct decodedpuzzle
{
    codeerror error = codeerror::none;
    std::unique_ptr<nonopuzzle> puzzle; // set only when error is none
    codekind kind = codekind::lineSolved;
    // The code as the game writes it (capitals, no blanks): what to show
    // and copy for this puzzle, whatever its kind.
    std::string code;
    // The puzzle's grade, the same on every machine. A solution code's grid
    // may fit clues with several solutions, or one the budget cannot prove:
    // grade.status tells.
    gradeassessment grade;
};

// Makes the puzzle a code names, refusing a generated code whose grid line
// logic does not solve (or, for an expert code, whose grid line logic does
// solve or has not one proved solution), as the game would never have
// offered it. A solution code opens whatever grid it carries. The puzzle is
// drawn from a generator of its own seeded with the code's state: the
// shared sequence that new games draw from is neither read nor advanced,
// so opening a code does not change which puzzles come next.
decodedpuzzle puzzleFromCode(std::string_view text);

#endif
