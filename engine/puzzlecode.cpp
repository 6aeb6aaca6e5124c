#include "puzzlecode.h"

#include "boardsize.h"
#include "nonopuzzle.h"
#include "nonosolver.h"
#include "randomsource.h"

#include <array>

namespace {

constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int stateDigits = 7;
constexpr int minimumSize = boardsize::minimum;
constexpr int maximumSize = boardsize::maximum;
// The longest code, "30x30-" plus digits, '-' and the check digit.
constexpr std::size_t longestCode = 6 + stateDigits + 2;

// Product in the field of 32 elements with x^5 + x^2 + 1.
unsigned multiply(unsigned a, unsigned b)
{
    unsigned product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        if (a & 0x20)
            a ^= 0x25;
    }
    return product;
}

unsigned checkDigit(int columns, int rows, const std::array<unsigned, stateDigits> &digits)
{
    unsigned weight = 2; // a
    unsigned sum = multiply(unsigned(columns), weight);
    weight = multiply(weight, 2);
    sum ^= multiply(unsigned(rows), weight);
    for (unsigned digit : digits) {
        weight = multiply(weight, 2);
        sum ^= multiply(digit, weight);
    }
    return sum;
}

std::array<unsigned, stateDigits> digitsOf(std::uint32_t state)
{
    std::array<unsigned, stateDigits> digits{};
    for (int i = stateDigits; i-- > 0; state >>= 5)
        digits[std::size_t(i)] = state & 31;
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

// The value of a digit in the alphabet, either case; -1 for any other character.
int valueOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    const std::size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// One or two decimal digits without a leading zero; -1 otherwise.
int sizeOf(std::string_view text)
{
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

} // namespace

std::string formatPuzzleCode(const puzzlecode &code)
{
    const auto digits = digitsOf(code.state);
    std::string text = std::to_string(code.columns) + 'x' + std::to_string(code.rows) + '-';
    for (unsigned digit : digits)
        text += alphabet[digit];
    text += '-';
    text += alphabet[checkDigit(code.columns, code.rows, digits)];
    return text;
}

std::string puzzleCodeOf(const nonopuzzle &puzzle)
{
    return formatPuzzleCode({int(puzzle.columnClues().size()), int(puzzle.rowClues().size()), puzzle.startState()});
}

codeerror parsePuzzleCode(std::string_view text, puzzlecode &code)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() > longestCode)
        return codeerror::malformed;

    const std::size_t firstDash = text.find('-');
    const std::size_t lastDash = text.rfind('-');
    if (firstDash == std::string_view::npos || lastDash != firstDash + 1 + stateDigits
        || lastDash + 2 != text.size())
        return codeerror::malformed;
    const std::string_view size = text.substr(0, firstDash);
    const std::size_t cross = size.find_first_of("xX");
    if (cross == std::string_view::npos)
        return codeerror::malformed;
    const int columns = sizeOf(size.substr(0, cross));
    const int rows = sizeOf(size.substr(cross + 1));
    if (columns < 0 || rows < 0)
        return codeerror::malformed;

    std::array<unsigned, stateDigits> digits{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = valueOf(text[firstDash + 1 + i]);
        if (value < 0)
            return codeerror::badcharacter;
        digits[i] = unsigned(value);
    }
    const int check = valueOf(text.back());
    if (check < 0)
        return codeerror::badcharacter;

    if (columns < minimumSize || columns > maximumSize || rows < minimumSize || rows > maximumSize)
        return codeerror::sizeoutofrange;
    // Seven digits hold 35 bits; the top three must be clear.
    if (digits[0] > 7)
        return codeerror::stateoutofrange;
    if (unsigned(check) != checkDigit(columns, rows, digits))
        return codeerror::wrongcheck;

    std::uint32_t state = 0;
    for (unsigned digit : digits)
        state = (state << 5) | digit;
    code = {columns, rows, state};
    return codeerror::none;
}

decodedpuzzle puzzleFromCode(std::string_view text)
{
    decodedpuzzle result;
    puzzlecode code;
    result.error = parsePuzzleCode(text, code);
    if (result.error != codeerror::none)
        return result;
    randomsource own;
    own.seed(code.state);
    auto puzzle = std::make_unique<nonopuzzle>(code.columns, code.rows, own);
    nonosolver solver(std::uint64_t(code.columns), std::uint64_t(code.rows), &puzzle->columnClues(),
                      &puzzle->rowClues());
    if (!solver.solve())
        result.error = codeerror::notaccepted;
    else
        result.puzzle = std::move(puzzle);
    return result;
}
