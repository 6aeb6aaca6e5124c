/*
 * Writes a game in progress as lines of text and reads it back under strict checks. The writer
 * emits the current version only, while the reader also accepts version 1, picking its limits and
 * optional lines from the version number. Reading follows the fixed line order: the size comes
 * first because it shapes the grids, and the solution before the clues because they are recomputed
 * from it and compared. Every failed check throws with an error and line, and read() turns that
 * into a result, so callers see no exception from a refused file.
 */
#include "savedgame.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

bool operator==(const savedgame &a, const savedgame &b)
{
    return a.game == b.game && a.columnClues == b.columnClues && a.rowClues == b.rowClues
        && a.solutionShown == b.solutionShown && a.code == b.code && a.properties == b.properties
        && a.judge == b.judge && a.playedMilliseconds == b.playedMilliseconds && a.assisted == b.assisted;
}

namespace savedgameformat {

namespace {

// The first line up to its version number.
constexpr std::string_view opening = "tallyweft-game ";

// What a version of the format allows where versions differ.
struct versionrules
{
    int minimumSize;
    int maximumSize;
    std::size_t maximumCodeLength;
    // The judge, property, played and assisted lines.
    bool keepsPlay;
};

// Version 1 files lack the play lines, so the reader leaves those members of savedgame at their
// defaults.
constexpr versionrules version1Rules{version1MinimumSize, version1MaximumSize, version1MaximumCodeLength, false};
constexpr versionrules version2Rules{minimumSize, maximumSize, maximumCodeLength, true};

constexpr std::string_view judgeSolution = "solution";
constexpr std::string_view judgeAny = "any";

// Each mark written here is one stateOf() maps back to the same state; a change to one needs the
// same change in the other.
char markOf(cellState state)
{
    switch (state) {
    case cellState::solid:
        return '#';
    case cellState::blank:
        return 'X';
    case cellState::undecided:
        break;
    }
    return '-';
}

// The cell state a mark stands for; nothing for any other character.
std::optional<cellState> stateOf(char mark)
{
    switch (mark) {
    case '#':
        return cellState::solid;
    case 'X':
        return cellState::blank;
    case '-':
        return cellState::undecided;
    default:
        return std::nullopt;
    }
}

// Column 0 is the highest of the columns bits in use: in a row of 5 cells, column 1 is bit 3.
bool solidAt(const std::vector<linemask> &rows, int columns, int row, int column)
{
    return (rows[std::size_t(row)] >> (columns - 1 - column)) & 1;
}

// Each column of a grid given by its rows as a line mask, its top cell the
// high bit.
std::vector<linemask> columnsOf(const std::vector<linemask> &rowMasks, int columns)
{
    std::vector<linemask> columnMasks(std::size_t(columns), 0);
    for (int row = 0; row < int(rowMasks.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            linemask &mask = columnMasks[std::size_t(column)];
            // Going down the rows, each shift moves the earlier cells up. Rows 10 and 11 in binary
            // give column 0 the mask 11 and column 1 the mask 01.
            mask = (mask << 1) | linemask(solidAt(rowMasks, columns, row, column));
        }
    }
    return columnMasks;
}

// The rows of the cells marked solid.
std::vector<linemask> solidRows(const gamesnapshot &game)
{
    std::vector<linemask> rowMasks(std::size_t(game.rows), 0);
    for (int row = 0; row < game.rows; ++row) {
        for (int column = 0; column < game.columns; ++column) {
            // Blank and undecided cells both count as not solid, so a finished game need not have
            // its empty cells marked.
            const bool solid = game.cells[std::size_t(row * game.columns + column)] == cellState::solid;
            rowMasks[std::size_t(row)] = (rowMasks[std::size_t(row)] << 1) | linemask(solid);
        }
    }
    return rowMasks;
}

bool linesMatch(const std::vector<linemask> &lines, std::uint64_t length, const cluetable &clues)
{
    // Precondition: clues has at least one list per line, as no size is compared here.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (cluesOf(lines[line], length) != clues[line])
            return false;
    }
    return true;
}

void appendNumber(std::string &out, std::uint64_t value)
{
    // The largest 64-bit value, 18446744073709551615, has exactly 20 digits, so the conversion
    // always fits.
    char digits[20];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, std::size_t(end - digits));
}

void appendClues(std::string &out, std::string_view keyword, const cluetable &table)
{
    out += keyword;
    for (const cluelist &clues : table) {
        // A space opens each list and commas join its blocks: the lists 1, 2 and 3 alone come out
        // as " 1,2 3".
        char separator = ' ';
        for (const std::uint64_t block : clues) {
            out += separator;
            appendNumber(out, block);
            separator = ',';
        }
    }
    out += '\n';
}

void appendHistory(std::string &out, std::string_view keyword, const std::vector<undoEntry> &history)
{
    out += keyword;
    // A longer history loses its oldest entries and keeps the newest, since the reader refuses
    // more than maximumHistory.
    const std::size_t kept = std::min(history.size(), maximumHistory);
    for (auto entry = history.end() - std::ptrdiff_t(kept); entry != history.end(); ++entry) {
        out += ' ';
        appendNumber(out, std::uint64_t(entry->position));
        out += ':';
        out += markOf(entry->state);
    }
    out += '\n';
}

void appendFlag(std::string &out, std::string_view keyword, bool flag)
{
    out += keyword;
    out += flag ? " 1\n" : " 0\n";
}

// The fields of a text split at each separator, in order; "a,,b" and "a,"
// hold an empty field, handed out like any other.
class fieldsplitter
{
public:
    // Keeps a view, so the text must outlive the splitter. An empty text still hands out one empty
    // field, because more starts out true.
    fieldsplitter(std::string_view text, char separator) : text(text), separator(separator) {}

    bool next(std::string_view &field)
    {
        if (!more)
            return false;
        const std::size_t end = text.find(separator);
        // Without another separator end is npos, and substr then takes all that is left as the
        // last field.
        field = text.substr(0, end);
        more = end != std::string_view::npos;
        if (more)
            text.remove_prefix(end + 1);
        return true;
    }

private:
    std::string_view text;
    char separator;
    bool more = true;
};

// Thrown inside the reader only, caught by read().
struct readfailure
{
    savedgameerror error;
    int line;
};

// Reads the file line by line; every check throws readfailure with the
// line it was made on.
class reader
{
public:
    // The bytes are viewed, not copied, and must outlive the reader.
    explicit reader(std::string_view bytes) : rest(bytes) {}

    savedgame readAll();

private:
    // Being noreturn lets functions such as readJudge() end in a failure without returning a
    // value.
    [[noreturn]] void fail(savedgameerror error) const { throw readfailure{error, lineNumber}; }

    // The next line without its line feed.
    std::string_view nextLine();
    // The fields after keyword on the next line, which keyword must open:
    // empty when the line is the keyword alone.
    std::string_view keywordLine(std::string_view keyword);
    std::uint64_t number(std::string_view field, std::uint64_t maximum) const;
    // Any number up to 2^64 - 1.
    std::uint64_t wideNumber(std::string_view field) const;
    void readVersion();
    void readSize();
    std::string readCode();
    markjudge readJudge();
    // The property lines up to the solution's.
    std::vector<nonproperty> readProperties();
    // The keyword's line, then one line of columns characters per row,
    // each handed to readRow.
    template<typename F>
    void readGrid(std::string_view keyword, F readRow);
    std::vector<linemask> readSolution();
    std::vector<cellState> readCells();
    // One clue list per line, each of which must be the line's own.
    cluetable readClues(std::string_view keyword, const std::vector<linemask> &lines, int length);
    std::vector<undoEntry> readHistory(std::string_view keyword);
    bool readFlag(std::string_view keyword);

    // What has not been consumed yet; lines are cut off its front.
    std::string_view rest;
    int lineNumber = 0;
    int columns = 0;
    int rows = 0;
    // A placeholder until readVersion() sets the rules of the file's own version.
    versionrules rules = version2Rules;
};

std::string_view reader::nextLine()
{
    // Counted before the search, so that a missing line is reported under its own number. A last
    // line without a line feed counts as truncated even when its text is complete.
    ++lineNumber;
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos)
        fail(savedgameerror::truncated);
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

std::string_view reader::keywordLine(std::string_view keyword)
{
    const std::string_view line = nextLine();
    if (line == keyword)
        return {};
    // The first test also refuses a keyword followed by a lone space, so a line without fields has
    // one spelling. It comes before the indexing and keeps that within the line.
    if (line.size() <= keyword.size() + 1 || line.substr(0, keyword.size()) != keyword
        || line[keyword.size()] != ' ')
        fail(savedgameerror::malformed);
    return line.substr(keyword.size() + 1);
}

bool allDigits(std::string_view field)
{
    // True for an empty field as well, so callers that need a digit must test for that themselves.
    return std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of at most nine digits, which cannot overflow.
std::uint64_t valueOf(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + std::uint64_t(digit - '0');
    return value;
}

std::uint64_t reader::number(std::string_view field, std::uint64_t maximum) const
{
    // Form is judged before range: with a maximum of 50, "07" is malformed while "51" is out of
    // range.
    if (field.empty() || !allDigits(field) || (field.size() > 1 && field.front() == '0'))
        fail(savedgameerror::malformed);
    // Every range here is far below nine digits.
    if (field.size() > 9 || valueOf(field) > maximum)
        fail(savedgameerror::outOfRange);
    return valueOf(field);
}

std::uint64_t reader::wideNumber(std::string_view field) const
{
    // Short fields take the common path, which also refuses an empty one, so front() below has a
    // character to look at.
    if (field.size() <= 9)
        return number(field, 999999999);
    if (!allDigits(field) || field.front() == '0')
        fail(savedgameerror::malformed);
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char digit : field) {
        const auto next = std::uint64_t(digit - '0');
        // Tests before multiplying, as the product itself could wrap. For a value of
        // 1844674407370955161 a next digit of 5 just fits, giving the largest number, while 6
        // lowers the bound by one and is refused.
        if (value > (largest - next) / 10)
            fail(savedgameerror::outOfRange);
        value = value * 10 + next;
    }
    return value;
}

void reader::readVersion()
{
    // Told from the first line alone, which a cut may have ended early:
    // the rest of a later version's file may follow other rules.
    lineNumber = 1;
    const std::size_t end = rest.find('\n');
    const bool cut = end == std::string_view::npos;
    const std::string_view line = rest.substr(0, end);
    if (line.substr(0, opening.size()) != opening) {
        // A file that ends within the opening words, even an empty one, may be a saved game cut
        // short; any other start is not one.
        if (cut && opening.substr(0, line.size()) == line)
            fail(savedgameerror::truncated);
        fail(savedgameerror::notSavedGame);
    }
    const std::string_view field = line.substr(opening.size());
    if (cut && field.empty())
        fail(savedgameerror::truncated);
    if (field.empty() || !allDigits(field) || field.front() == '0')
        fail(savedgameerror::malformed);
    // This goes before the test for a cut, because digits lost from the end could only have made
    // the number larger.
    if (field.size() > 9 || valueOf(field) > std::uint64_t(version))
        fail(savedgameerror::newerVersion);
    // The digits seen may be only the start of a longer number, so no version can be chosen from
    // them.
    if (cut)
        fail(savedgameerror::truncated);
    // Only 1 and the versions after it up to the current one arrive here, zero having been refused
    // as a leading 0.
    rules = valueOf(field) == 1 ? version1Rules : version2Rules;
    rest.remove_prefix(end + 1);
}

void reader::readSize()
{
    fieldsplitter fields(keywordLine("size"), ' ');
    std::string_view field;
    int size[2];
    for (int &value : size) {
        if (!fields.next(field))
            fail(savedgameerror::malformed);
        // The limit passed to number() keeps the value small enough for the cast to int.
        value = int(number(field, std::uint64_t(rules.maximumSize)));
        if (value < rules.minimumSize)
            fail(savedgameerror::outOfRange);
    }
    // A third field is refused; columns and rows are set only once the whole line has passed.
    if (fields.next(field))
        fail(savedgameerror::malformed);
    columns = size[0];
    rows = size[1];
}

std::string reader::readCode()
{
    const std::string_view code = keywordLine("code");
    // Allows the printable ASCII characters without the space. An empty code passes, being the
    // keyword alone on its line.
    if (!std::all_of(code.begin(), code.end(), [](char c) { return c > ' ' && c <= '~'; }))
        fail(savedgameerror::malformed);
    if (code.size() > rules.maximumCodeLength)
        fail(savedgameerror::outOfRange);
    return std::string(code);
}

markjudge reader::readJudge()
{
    const std::string_view judge = keywordLine("judge");
    if (judge == judgeSolution)
        return markjudge::solution;
    if (judge == judgeAny)
        return markjudge::anySolution;
    fail(savedgameerror::malformed);
}

std::vector<nonproperty> reader::readProperties()
{
    std::vector<nonproperty> properties;
    std::size_t bytes = 0;
    // A file cut among the property lines lacks the solution's line, which
    // tells the cut.
    while (rest.substr(0, rest.find('\n')) != "solution") {
        const std::string_view line = keywordLine("property");
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view text = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        // A property with an empty value is written as its key alone, so a space with nothing
        // after it is refused rather than read as a second spelling.
        if (key.empty() || (space != std::string_view::npos && text.empty()))
            fail(savedgameerror::malformed);
        // An overlong key is told apart from one with characters or a form that is not allowed.
        if (!isPropertyKey(key))
            fail(key.size() > maximumPropertyKeyLength ? savedgameerror::outOfRange : savedgameerror::malformed);
        // The limits below apply to the decoded value, not to its length in the file.
        std::optional<std::string> value = decodePropertyValue(text);
        if (!value || !isUtf8(*value))
            fail(savedgameerror::malformed);
        // The total is compared by subtraction, which cannot wrap: bytes never exceeds
        // maximumPropertyBytes, because a value that would take it past that is refused here
        // first.
        if (properties.size() == maximumProperties || value->size() > maximumPropertyValueBytes
            || value->size() > maximumPropertyBytes - bytes)
            fail(savedgameerror::outOfRange);
        bytes += value->size();
        properties.push_back({std::string(key), std::move(*value)});
    }
    return properties;
}

template<typename F>
void reader::readGrid(std::string_view keyword, F readRow)
{
    // Grid keywords stand alone on their line, so the whole line is compared instead of going
    // through keywordLine().
    if (nextLine() != keyword)
        fail(savedgameerror::malformed);
    for (int row = 0; row < rows; ++row) {
        const std::string_view line = nextLine();
        // The width is checked before readRow sees the line, so the callbacks need to judge only
        // the characters. Their failures carry this row's line number.
        if (line.size() != std::size_t(columns))
            fail(savedgameerror::malformed);
        readRow(line);
    }
}

std::vector<linemask> reader::readSolution()
{
    std::vector<linemask> solution;
    readGrid("solution", [this, &solution](std::string_view line) {
        linemask row = 0;
        for (const char mark : line) {
            if (mark != '#' && mark != '.')
                fail(savedgameerror::malformed);
            // The first mark ends up in the highest bit, as solidAt() expects: "#.#" becomes
            // binary 101, which is 5.
            row = (row << 1) | linemask(mark == '#');
        }
        solution.push_back(row);
    });
    return solution;
}

std::vector<cellState> reader::readCells()
{
    std::vector<cellState> cells;
    readGrid("cells", [this, &cells](std::string_view line) {
        for (const char mark : line) {
            const std::optional<cellState> state = stateOf(mark);
            if (!state)
                fail(savedgameerror::malformed);
            // Appended row after row, so the cell at a row and column is at row * columns +
            // column.
            cells.push_back(*state);
        }
    });
    return cells;
}

cluetable reader::readClues(std::string_view keyword, const std::vector<linemask> &lines, int length)
{
    fieldsplitter lists(keywordLine(keyword), ' ');
    cluetable table;
    std::string_view list;
    for (const linemask line : lines) {
        if (!lists.next(list))
            fail(savedgameerror::malformed);
        // The clues kept are those computed from the solution; the file's text is only compared
        // with them and never stored.
        table.push_back(cluesOf(line, std::uint64_t(length)));
        const cluelist &expected = table.back();
        // Compared block by block, so that a list of any length costs no
        // more than reading it.
        fieldsplitter blocks(list, ',');
        std::string_view block;
        std::size_t count = 0;
        while (blocks.next(block)) {
            const std::uint64_t value = number(block, std::uint64_t(rules.maximumSize));
            // The count is tested first, which keeps the index within expected when the file lists
            // too many blocks.
            if (count >= expected.size() || value != expected[count])
                fail(savedgameerror::inconsistent);
            ++count;
        }
        // Catches a list that stops early, such as "1" where the line has the blocks 1 and 2.
        if (count != expected.size())
            fail(savedgameerror::inconsistent);
    }
    // One list per line has been taken, so anything left over is a list too many.
    if (lists.next(list))
        fail(savedgameerror::malformed);
    return table;
}

std::vector<undoEntry> reader::readHistory(std::string_view keyword)
{
    const std::string_view text = keywordLine(keyword);
    std::vector<undoEntry> history;
    // The splitter would hand out one empty entry for an empty text, so a history without entries
    // returns here.
    if (text.empty())
        return history;
    fieldsplitter entries(text, ' ');
    std::string_view entry;
    // Positions count from 0, so a puzzle of 10 by 5 cells ends at 49.
    const std::uint64_t lastPosition = std::uint64_t(columns) * std::uint64_t(rows) - 1;
    while (entries.next(entry)) {
        // Tested before the entry is parsed, so exactly maximumHistory entries are accepted and
        // the list never grows beyond that.
        if (history.size() == maximumHistory)
            fail(savedgameerror::outOfRange);
        const std::size_t colon = entry.find(':');
        // Exactly one character must follow the first colon: "12:#" has its colon at 2 and a size
        // of 4.
        if (colon == std::string_view::npos || entry.size() != colon + 2)
            fail(savedgameerror::malformed);
        const std::uint64_t position = number(entry.substr(0, colon), lastPosition);
        const std::optional<cellState> state = stateOf(entry.back());
        if (!state)
            fail(savedgameerror::malformed);
        history.push_back({int(position), *state});
    }
    return history;
}

bool reader::readFlag(std::string_view keyword)
{
    const std::string_view value = keywordLine(keyword);
    if (value != "0" && value != "1")
        fail(savedgameerror::malformed);
    return value == "1";
}

savedgame reader::readAll()
{
    // Taken now because rest shrinks as lines are read.
    const std::size_t totalBytes = rest.size();
    readVersion();
    // Follows the version check, so that a large file of another kind or of a newer version is
    // reported as that. The failure is thrown directly because it belongs to no line and needs 0.
    if (totalBytes > maximumFileBytes)
        throw readfailure{savedgameerror::tooLarge, 0};
    readSize();
    savedgame saved;
    gamesnapshot &game = saved.game;
    game.columns = columns;
    game.rows = rows;
    saved.code = readCode();
    if (rules.keepsPlay) {
        saved.judge = readJudge();
        saved.properties = readProperties();
    }
    // Needs the size read above, and must come before the clues, which are checked against it.
    game.solution = readSolution();
    // A column has as many cells as there are rows, so rows is the length here and columns is the
    // length for the row clues.
    saved.columnClues = readClues("columns", columnsOf(game.solution, columns), rows);
    saved.rowClues = readClues("rows", game.solution, columns);
    game.cells = readCells();
    game.undoHistory = readHistory("undo");
    game.redoHistory = readHistory("redo");
    saved.solutionShown = readFlag("shown");
    game.solved = readFlag("solved");
    // A finished game's solid marks satisfy every clue, whichever solution
    // of the puzzle they form.
    if (game.solved) {
        // Only the solid marks are compared, by their clues and not with the stored solution,
        // because a puzzle may have several solutions.
        const std::vector<linemask> marks = solidRows(game);
        if (!linesMatch(marks, std::uint64_t(columns), saved.rowClues)
            || !linesMatch(columnsOf(marks, columns), std::uint64_t(rows), saved.columnClues))
            fail(savedgameerror::inconsistent);
    }
    if (rules.keepsPlay) {
        // Play time may use the full 64 bits, so it does not go through number(), which stops at
        // nine digits.
        saved.playedMilliseconds = wideNumber(keywordLine("played"));
        saved.assisted = readFlag("assisted");
    }
    // Bytes after the last line are refused, with the count moved on to name the first surplus
    // line.
    if (!rest.empty()) {
        ++lineNumber;
        fail(savedgameerror::malformed);
    }
    return saved;
}

} // namespace

// The lines must come out in the order readAll() takes them. Preconditions: the solution has a
// word per row and cells holds rows * columns states, since both are indexed without a check.
std::string write(const savedgame &saved)
{
    const gamesnapshot &game = saved.game;
    std::string out;
    out += opening;
    appendNumber(out, std::uint64_t(version));
    out += "\nsize ";
    appendNumber(out, std::uint64_t(game.columns));
    out += ' ';
    appendNumber(out, std::uint64_t(game.rows));
    out += "\ncode";
    // No space follows the keyword when the code is empty, as keywordLine() refuses a trailing
    // one.
    if (!saved.code.empty()) {
        out += ' ';
        out += saved.code;
    }
    out += "\njudge ";
    out += saved.judge == markjudge::anySolution ? judgeAny : judgeSolution;
    out += '\n';
    for (const nonproperty &property : keptProperties(saved.properties)) {
        out += "property ";
        out += property.key;
        // As with the code, an empty value leaves out the space too.
        if (!property.value.empty()) {
            out += ' ';
            out += encodePropertyValue(property.value);
        }
        out += '\n';
    }
    out += "solution\n";
    for (int row = 0; row < game.rows; ++row) {
        // The solution uses '.' for an empty cell, unlike the player's marks, where 'X' and '-'
        // tell blank from undecided.
        for (int column = 0; column < game.columns; ++column)
            out += solidAt(game.solution, game.columns, row, column) ? '#' : '.';
        out += '\n';
    }
    appendClues(out, "columns", saved.columnClues);
    appendClues(out, "rows", saved.rowClues);
    out += "cells\n";
    for (int row = 0; row < game.rows; ++row) {
        for (int column = 0; column < game.columns; ++column)
            out += markOf(game.cells[std::size_t(row * game.columns + column)]);
        out += '\n';
    }
    appendHistory(out, "undo", game.undoHistory);
    appendHistory(out, "redo", game.redoHistory);
    appendFlag(out, "shown", saved.solutionShown);
    appendFlag(out, "solved", game.solved);
    out += "played ";
    appendNumber(out, saved.playedMilliseconds);
    out += '\n';
    appendFlag(out, "assisted", saved.assisted);
    return out;
}

savedgameread read(std::string_view bytes)
{
    try {
        return {savedgameerror::none, 0, reader(bytes).readAll()};
    } catch (const readfailure &failure) {
        // On failure the game in the result is a default one; nothing read up to that point is
        // passed on.
        return {failure.error, failure.line, {}};
    }
}

} // namespace savedgameformat
