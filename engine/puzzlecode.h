#ifndef PUZZLECODE_H
#define PUZZLECODE_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    notaccepted,     // line logic does not solve the grid: the game never made this code
};

struct puzzlecode
{
    int columns = 0;
    int rows = 0;
    std::uint32_t state = 0;
};

// The text of a code, letters in capitals. Precondition: 3 <= columns, rows <= 30.
std::string formatPuzzleCode(const puzzlecode &code);
// The code of a generated puzzle.
std::string puzzleCodeOf(const nonopuzzle &puzzle);

// Reads a code's text into code; code is left as it was unless the result
// is none. Does not make the grid, so notaccepted never comes from here.
codeerror parsePuzzleCode(std::string_view text, puzzlecode &code);

struct decodedpuzzle
{
    codeerror error = codeerror::none;
    std::unique_ptr<nonopuzzle> puzzle; // set only when error is none
};

// Makes the puzzle a code names, refusing a code whose grid line logic
// does not solve, as the game would never have offered it. The puzzle is
// drawn from a generator of its own seeded with the code's state: the
// shared sequence that new games draw from is neither read nor advanced,
// so opening a code does not change which puzzles come next.
decodedpuzzle puzzleFromCode(std::string_view text);

#endif
