/*
 * Turns puzzles into short typed codes and back. Writing packs the state or the grid into base-32
 * digits and appends a check digit. Reading trims the text, picks a parser by what follows the
 * first dash, and tests shape, characters, size, digit contents and check digit in that order
 * before it fills the caller's struct. puzzleFromCode() then builds the puzzle and refuses a
 * generated one whose difficulty does not match its kind. Writing and reading share
 * checkedValues(), so a change there alters which existing codes still pass.
 */
#include "puzzlecode.h"

#include "boardsize.h"
#include "codedigits.h"
#include "nonopuzzle.h"
#include "nonosolver.h"
#include "randomsource.h"

#include <array>
#include <optional>

namespace {

constexpr int stateDigits = 7;
constexpr int minimumSize = boardsize::minimum;
constexpr int maximumSize = boardsize::maximum;
// A solution code's grid may be any size the board shows.
constexpr int minimumSolutionSize = 1;
constexpr int maximumSolutionSize = 63;
// The longest original code, "30x30-" plus digits, '-' and the check digit.
constexpr std::size_t longestCode = 6 + stateDigits + 2;
// The letters naming the later kinds of code.
constexpr char expertLetter = 'E';
constexpr char solutionLetter = 'S';

std::array<unsigned, stateDigits> digitsOf(std::uint32_t state)
{
    // Works from the last digit back, taking the low five bits each time: a state of 33 ends in
    // the digits 1, 1 with zeros before them.
    std::array<unsigned, stateDigits> digits{};
    for (int i = stateDigits; i-- > 0; state >>= 5)
        digits[std::size_t(i)] = state & 31;
    return digits;
}

// The values the check digit covers, in order.
std::vector<unsigned> checkedValues(const puzzlecode &code, const std::vector<unsigned> &digits)
{
    std::vector<unsigned> values;
    if (code.kind == codekind::lineSolved) {
        values = {unsigned(code.columns), unsigned(code.rows)};
    } else {
        const char letter = code.kind == codekind::expert ? expertLetter : solutionLetter;
        // A solution's sizes can exceed 31, the most one five-bit value holds, so each is split in
        // two: 40 columns give 1 and 8. Expert codes use the same layout although their sizes
        // would fit in one.
        values = {unsigned(codeDigitValue(letter)), unsigned(code.columns) / 32, unsigned(code.columns) % 32,
                  unsigned(code.rows) / 32, unsigned(code.rows) % 32};
    }
    values.insert(values.end(), digits.begin(), digits.end());
    return values;
}

std::vector<unsigned> bodyDigits(const puzzlecode &code)
{
    if (code.kind != codekind::solution) {
        const auto digits = digitsOf(code.state);
        return {digits.begin(), digits.end()};
    }
    // Cells are packed without regard to row ends: with 3 columns the first digit holds row one
    // and two cells of row two. In 5x3-S-EHE-9 the digits 14, 17, 14 are the rows 01110, 10001,
    // 01110.
    std::vector<unsigned> digits;
    unsigned digit = 0;
    int bits = 0;
    for (const linemask row : code.grid) {
        for (int bit = code.columns; bit-- > 0;) {
            digit = (digit << 1) | unsigned((row >> bit) & 1);
            if (++bits == 5) {
                digits.push_back(digit);
                digit = 0;
                bits = 0;
            }
        }
    }
    // A 3x3 grid has 9 cells, so its second digit holds 4 bits and moves up by one; gridOf()
    // expects the padding at the low end.
    if (bits > 0)
        digits.push_back(digit << (5 - bits));
    return digits;
}

// Any ASCII white space: a code copied from a terminal or a chat often
// brings its line end along.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One or two decimal digits without a leading zero; -1 otherwise.
int sizeOf(std::string_view text)
{
    // The two-digit limit keeps value at 99 or less. A lone 0 passes here and is left to the
    // parsers' later checks.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0'))
        return -1;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "CxR" into columns and rows; false when malformed.
bool readSize(std::string_view size, int &columns, int &rows)
{
    // Splits at the first cross; a second one lands in the rows part, where sizeOf() refuses it.
    const std::size_t cross = size.find_first_of("xX");
    if (cross == std::string_view::npos)
        return false;
    columns = sizeOf(size.substr(0, cross));
    rows = sizeOf(size.substr(cross + 1));
    return columns >= 0 && rows >= 0;
}

codeerror readDigits(std::string_view text, std::vector<unsigned> &digits)
{
    digits.clear();
    for (char c : text) {
        const int value = codeDigitValue(c);
        if (value < 0)
            return codeerror::badcharacter;
        digits.push_back(unsigned(value));
    }
    return codeerror::none;
}

std::uint32_t stateOf(const std::vector<unsigned> &digits)
{
    std::uint32_t state = 0;
    for (unsigned digit : digits)
        state = (state << 5) | digit;
    return state;
}

// The grid a solution code's digits hold; false when bits past the last
// cell are set.
bool gridOf(const std::vector<unsigned> &digits, int columns, int rows, std::vector<linemask> &grid)
{
    // The inverse of the packing in bodyDigits(). With 3 columns, cell 4 is bit 0 of digit 0 and
    // belongs to row 1, column 1, which is bit 1 of that row's word.
    grid.assign(std::size_t(rows), 0);
    const std::size_t cells = std::size_t(columns) * std::size_t(rows);
    for (std::size_t cell = 0; cell < digits.size() * 5; ++cell) {
        const bool solid = (digits[cell / 5] >> (4 - cell % 5)) & 1;
        // Only padding in the last digit gets here, as the caller has matched the number of digits
        // to the cells. Insisting on 0 bits gives a grid one digit string only.
        if (cell >= cells) {
            if (solid)
                return false;
            continue;
        }
        if (solid)
            grid[cell / std::size_t(columns)] |= linemask(1) << (columns - 1 - int(cell % std::size_t(columns)));
    }
    return true;
}

// The kind a letter names, either case; none for the original codes.
std::optional<codekind> kindOf(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = char(letter - 'a' + 'A');
    if (letter == expertLetter)
        return codekind::expert;
    if (letter == solutionLetter)
        return codekind::solution;
    return std::nullopt;
}

// The original codes: size, seven state digits, check digit.
codeerror parseLineSolved(std::string_view text, std::size_t firstDash, puzzlecode &code)
{
    int columns = 0;
    int rows = 0;
    if (!readSize(text.substr(0, firstDash), columns, rows))
        return codeerror::malformed;
    std::vector<unsigned> digits;
    if (readDigits(text.substr(firstDash + 1, stateDigits), digits) != codeerror::none
        || codeDigitValue(text.back()) < 0)
        return codeerror::badcharacter;
    if (columns < minimumSize || columns > maximumSize || rows < minimumSize || rows > maximumSize)
        return codeerror::sizeoutofrange;
    // Seven digits hold 35 bits; the top three must be clear.
    if (digits[0] > 7)
        return codeerror::stateoutofrange;
    // Parsed into a local first; the caller's code is touched only after the check digit matches.
    puzzlecode read{columns, rows, stateOf(digits)};
    if (unsigned(codeDigitValue(text.back())) != codeCheckDigit(checkedValues(read, digits)))
        return codeerror::wrongcheck;
    code = read;
    return codeerror::none;
}

// The later kinds: size, kind letter, digits, check digit.
codeerror parseLettered(std::string_view text, std::size_t firstDash, codekind kind, puzzlecode &code)
{
    puzzlecode read;
    read.kind = kind;
    const std::size_t lastDash = text.rfind('-');
    // The last dash must leave one check character behind it and at least one digit before it. The
    // second condition also keeps the unsigned length of body below from wrapping: in 5x3-S-EHE-9
    // the dashes at 3 and 9 give 9 - 3 - 3 = 3.
    if (lastDash + 2 != text.size() || lastDash < firstDash + 4
        || !readSize(text.substr(0, firstDash), read.columns, read.rows))
        return codeerror::malformed;
    const std::string_view body = text.substr(firstDash + 3, lastDash - firstDash - 3);
    const bool expert = read.kind == codekind::expert;
    const std::size_t cells = std::size_t(read.columns) * std::size_t(read.rows);
    // The division rounds up: 15 cells need 3 digits, 16 need 4. This comes before the size range,
    // so a solution code with an oversized grid and the wrong number of digits is malformed.
    if (body.size() != (expert ? std::size_t(stateDigits) : (cells + 4) / 5))
        return codeerror::malformed;
    std::vector<unsigned> digits;
    if (readDigits(body, digits) != codeerror::none || codeDigitValue(text.back()) < 0)
        return codeerror::badcharacter;
    const int low = expert ? minimumSize : minimumSolutionSize;
    const int high = expert ? maximumSize : maximumSolutionSize;
    // Must precede gridOf(): it holds the columns to 63, so the shifts there stay at 62 or below.
    if (read.columns < low || read.columns > high || read.rows < low || read.rows > high)
        return codeerror::sizeoutofrange;
    // For a solution code this test also does the work, as gridOf() fills read.grid while it
    // checks the padding.
    if (expert ? digits[0] > 7 : !gridOf(digits, read.columns, read.rows, read.grid))
        return codeerror::stateoutofrange;
    if (expert)
        read.state = stateOf(digits);
    if (unsigned(codeDigitValue(text.back())) != codeCheckDigit(checkedValues(read, digits)))
        return codeerror::wrongcheck;
    code = std::move(read);
    return codeerror::none;
}

bool lineLogicSolves(const nonopuzzle &puzzle)
{
    // The solver is given the sizes and clues alone, not the drawn grid, so the answer rests on
    // the clues.
    nonosolver solver(std::uint64_t(puzzle.columnClues().size()), std::uint64_t(puzzle.rowClues().size()),
                      &puzzle.columnClues(), &puzzle.rowClues());
    return solver.solve();
}

} // namespace

std::string formatPuzzleCode(const puzzlecode &code)
{
    const std::vector<unsigned> digits = bodyDigits(code);
    std::string text = std::to_string(code.columns) + 'x' + std::to_string(code.rows) + '-';
    if (code.kind != codekind::lineSolved) {
        text += code.kind == codekind::expert ? expertLetter : solutionLetter;
        text += '-';
    }
    for (unsigned digit : digits)
        text += codeAlphabet[digit];
    text += '-';
    text += codeAlphabet[codeCheckDigit(checkedValues(code, digits))];
    return text;
}

std::string puzzleCodeOf(const nonopuzzle &puzzle)
{
    // The constructor's default kind, lineSolved, stands. The caller must know that line logic
    // solves the puzzle, since nothing here tests it.
    return formatPuzzleCode({int(puzzle.columnClues().size()), int(puzzle.rowClues().size()), puzzle.startState()});
}

std::string puzzleCodeOf(const nonopuzzle &puzzle, puzzlegrade grade)
{
    puzzlecode code{int(puzzle.columnClues().size()), int(puzzle.rowClues().size()), puzzle.startState()};
    if (grade == puzzlegrade::expert)
        code.kind = codekind::expert;
    return formatPuzzleCode(code);
}

std::string solutionCodeOf(const nonopuzzle &puzzle)
{
    // The state is 0 because neither the digits nor the check digit of a solution code read it.
    puzzlecode code{int(puzzle.columnClues().size()), int(puzzle.rowClues().size()), 0};
    code.kind = codekind::solution;
    code.grid = puzzle.solution();
    return formatPuzzleCode(code);
}

codeerror parsePuzzleCode(std::string_view text, puzzlecode &code)
{
    // Only the local view shrinks. A text of nothing but blanks becomes empty, has no dash and
    // ends as malformed.
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    const std::size_t firstDash = text.find('-');
    if (firstDash == std::string_view::npos)
        return codeerror::malformed;
    // An original code's state starts with a digit 0 to 7, never a kind
    // letter and a dash; everything else is read exactly as before, so
    // that every code handed out keeps its meaning and its faults.
    if (text.size() > firstDash + 2 && text[firstDash + 2] == '-' && kindOf(text[firstDash + 1]))
        return parseLettered(text, firstDash, *kindOf(text[firstDash + 1]), code);
    // With the first dash at 5, as in 15x20-0884B9F-G, the last must be at 13 and the length 15.
    // parseLineSolved() relies on these positions when it slices the text.
    if (text.size() > longestCode || text.rfind('-') != firstDash + 1 + stateDigits
        || text.size() != firstDash + stateDigits + 3)
        return codeerror::malformed;
    return parseLineSolved(text, firstDash, code);
}

decodedpuzzle puzzleFromCode(std::string_view text)
{
    decodedpuzzle result;
    puzzlecode code;
    result.error = parsePuzzleCode(text, code);
    if (result.error != codeerror::none)
        return result;
    // Set before the puzzle is judged, so a notaccepted result still tells which kind the code
    // claimed.
    result.kind = code.kind;
    std::unique_ptr<nonopuzzle> puzzle;
    if (code.kind == codekind::solution) {
        puzzle = std::make_unique<nonopuzzle>(code.columns, code.grid);
    } else {
        randomsource own;
        own.seed(code.state);
        puzzle = std::make_unique<nonopuzzle>(code.columns, code.rows, own);
    }
    if (code.kind == codekind::lineSolved && !lineLogicSolves(*puzzle)) {
        result.error = codeerror::notaccepted;
        return result;
    }
    result.grade = gradePuzzle(code.columns, puzzle->columnClues(), puzzle->rowClues());
    // A solution code passes whatever its grade. A refused expert code keeps the grade just found,
    // while puzzle and code stay empty.
    if (code.kind == codekind::expert
        && (result.grade.status != gradestatus::graded || result.grade.grade != puzzlegrade::expert)) {
        result.error = codeerror::notaccepted;
        return result;
    }
    // Written afresh from the parsed values, so 5x3-s-ehe-9 comes back as 5x3-S-EHE-9.
    result.code = formatPuzzleCode(code);
    result.puzzle = std::move(puzzle);
    return result;
}
