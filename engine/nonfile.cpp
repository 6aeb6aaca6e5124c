/*
 * Turns the text of a puzzle file into clue tables, properties and an optional goal grid, or into
 * the first error met, with its line number or 0 where no single line is to blame. readNonFile
 * cuts the bytes into lines and feeds them in order to one nonreader, which adds each to the open
 * clue section or reads it as a key; finish() runs once after the last line for the checks that
 * need the whole file. A section's lines wait in pending until endSection can tell which blank
 * ones stand for empty clues. Sizes must come before sections and goal.
 */
#include "nonfile.h"

#include "charrefs.h"
#include "puzzlefilecheck.h"

#include <algorithm>
#include <cstdint>

namespace {

// Numbers are read up to this value and no further: anything larger is out
// of range already, and no digit string can overflow.
constexpr std::uint64_t numberCap = 1000;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares against ASCII ranges, so the answer does not depend on the locale and a byte above 127
// is never a letter.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view unquoted(std::string_view value)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// A whole decimal number, capped at numberCap; -1 if text is anything else.
std::int64_t numberOf(std::string_view text)
{
    if (text.empty())
        return -1;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + std::uint64_t(c - '0');
        // Capping after each digit keeps the next step at 10009 or less: "99999" runs 9, 99, 999,
        // 1000, 1000. The loop still goes on to the end, so a stray character after many digits is
        // found.
        if (value > numberCap)
            value = numberCap;
    }
    return std::int64_t(value);
}

// The one colour a black-and-white puzzle's blocks use: the letter of the
// first block, '\0' for a block without one.
class colourcheck
{
public:
    // The first call fixes the colour and later ones must match it. '\0' counts as a colour of its
    // own, so "3a" followed by a plain "3" is refused.
    bool accepts(char colour)
    {
        if (!seen) {
            seen = true;
            first = colour;
        }
        return colour == first;
    }

private:
    bool seen = false;
    char first = 0;
};

// One number of a clue line: digits and at most one colour letter.
nonerrorkind readBlock(std::string_view token, colourcheck &colours, cluelist &clues)
{
    std::size_t digits = 0;
    while (digits < token.size() && isDigit(token[digits]))
        ++digits;
    // With "12a", digits is 2 and the one character left is a letter, so it passes; "a", "12ab"
    // and "12-" do not.
    if (digits == 0 || token.size() > digits + 1 || (token.size() == digits + 1 && !isLetter(token[digits])))
        return nonerrorkind::notanumber;
    const auto block = std::uint64_t(numberOf(token.substr(0, digits)));
    // A 0 covers no cells, so it neither sets the colour nor has to match it.
    if (block > 0 && !colours.accepts(token.size() > digits ? token[digits] : '\0'))
        return nonerrorkind::severalcolours;
    clues.push_back(block);
    return nonerrorkind::none;
}

// Reads one clue line (trimmed, not empty) of a line of length cells.
nonerrorkind readClue(std::string_view text, std::uint64_t length, colourcheck &colours, cluelist &clues)
{
    // Commas and blanks both separate numbers, so "3 1,2" gives 3, 1, 2. A comma needs a number on
    // each side: "3,,1" and "3," leave an empty part, which is refused.
    for (;;) {
        const std::size_t comma = text.find(',');
        std::string_view part = trimmed(text.substr(0, comma));
        if (part.empty())
            return nonerrorkind::notanumber;
        while (!part.empty()) {
            std::size_t end = 0;
            while (end < part.size() && !isBlank(part[end]))
                ++end;
            const nonerrorkind kind = readBlock(part.substr(0, end), colours, clues);
            if (kind != nonerrorkind::none)
                return kind;
            part = trimmed(part.substr(end));
        }
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return checkClue(clues, length);
}

// A line of a section as read: a clue, or a blank line that may stand for
// an empty one.
struct sectionline
{
    bool blank;
    cluelist clue;
};

// The reader's state between lines.
class nonreader
{
public:
    nonerror readLine(std::string_view line, int number);
    nonerror finish();

    nonfile file;

private:
    nonerror readClueLine(std::string_view line, int number);
    nonerror endSection();
    nonerror readKeyLine(std::string_view line, int number);
    nonerror readSize(std::int64_t &size, std::string_view value, int number);
    nonerror startSection(bool rows, int number);
    nonerror readGoal(std::string_view value, int number);
    nonerror checkGoal();

    std::int64_t width = -1; // -1 until given
    std::int64_t height = -1;
    // Lines where the keywords stood. Lines are counted from 1, so 0 means not met yet.
    int rowsLine = 0;
    int columnsLine = 0;
    int goalLine = 0;
    std::string goalText;
    // Shared by both sections, so rows and columns have to agree on the colour.
    colourcheck colours;
    // The section being read, or none.
    cluetable *section = nullptr;
    int sectionLine = 0;             // its keyword's line
    std::uint64_t sectionLength = 0; // lines it describes
    std::uint64_t cellsPerClue = 0;  // cells of each of them
    std::uint64_t clueLines = 0;     // clue lines read so far
    std::vector<sectionline> pending;
};

nonerror nonreader::readLine(std::string_view line, int number)
{
    // Goes before the length check and the trimming: a carriage return is not counted as part of
    // the line, and isBlank would not remove it.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > nonMaximumLineBytes)
        return {nonerrorkind::linetoolong, number};
    line = trimmed(line);
    if (section) {
        if (line.empty()) {
            pending.push_back({true, {}});
            return {};
        }
        if (isDigit(line.front()))
            return readClueLine(line, number);
        // A broken clue, unless the section is complete or a key or comment
        // ends it.
        if (!isLetter(line.front()) && line.front() != '#' && clueLines < sectionLength)
            return {nonerrorkind::notanumber, number};
        // The line that ends a section is not used up here: it goes on below to be read as a key
        // or skipped.
        const nonerror ended = endSection();
        if (ended.kind != nonerrorkind::none)
            return ended;
    }
    if (line.empty() || !isLetter(line.front()))
        return {isDigit(line.empty() ? ' ' : line.front()) ? nonerrorkind::strayclue : nonerrorkind::none, number};
    return readKeyLine(line, number);
}

nonerror nonreader::readClueLine(std::string_view line, int number)
{
    // Refusing the surplus line here keeps clueLines at or below sectionLength whenever endSection
    // subtracts the two.
    if (++clueLines > sectionLength)
        return {nonerrorkind::strayclue, number};
    pending.push_back({false, {}});
    // Reads straight into the entry just added, so the clue needs no copy.
    const nonerrorkind kind = readClue(line, cellsPerClue, colours, pending.back().clue);
    if (kind != nonerrorkind::none)
        return {kind, number};
    return {};
}

// The clue lines alone, or with as many blank lines as empty clues as make
// the count: first those between clue lines, then those before the first
// and after the last, nearest the keyword first.
nonerror nonreader::endSection()
{
    const auto isClue = [](const sectionline &line) { return !line.blank; };
    const auto firstClue = std::find_if(pending.begin(), pending.end(), isClue);
    // Without clue lines every blank line counts as one before the first.
    const auto afterLastClue
        = firstClue == pending.end() ? firstClue : std::find_if(pending.rbegin(), pending.rend(), isClue).base();
    const auto interior = std::uint64_t(std::count_if(firstClue, afterLastClue, [](const sectionline &line) {
        return line.blank;
    }));
    const auto leading = std::uint64_t(firstClue - pending.begin());
    const auto trailing = std::uint64_t(pending.end() - afterLastClue);
    std::uint64_t missing = sectionLength - clueLines;
    std::uint64_t interiorTaken = 0;
    std::uint64_t leadingTaken = 0;
    std::uint64_t trailingTaken = 0;
    if (missing > 0) {
        // Blank lines between clues are taken all or none. If there are more than the missing
        // clues, nothing tells which of them are meant, so the section is refused.
        if (interior > missing)
            return {nonerrorkind::toofewclues, sectionLine};
        interiorTaken = interior;
        missing -= interiorTaken;
        // With 5 lines to fill, 3 clue lines, and 1 blank before, 1 between and 2 after them,
        // missing is 2: the inner blank takes one, the leading blank the other, and the trailing
        // two stand for nothing.
        leadingTaken = std::min(leading, missing);
        missing -= leadingTaken;
        trailingTaken = std::min(trailing, missing);
        missing -= trailingTaken;
        if (missing > 0)
            return {nonerrorkind::toofewclues, sectionLine};
    }
    for (auto line = pending.begin(); line != pending.end(); ++line) {
        if (!line->blank) {
            section->push_back(std::move(line->clue));
            continue;
        }
        const bool before = line < firstClue;
        const bool after = line >= afterLastClue;
        // A reference, so that each blank line used up lowers the count of its own group. Once
        // that is 0, the group's later blanks are skipped, which favours those nearest the
        // keyword.
        std::uint64_t &taken = before ? leadingTaken : after ? trailingTaken : interiorTaken;
        if (taken == 0)
            continue;
        --taken;
        // An empty clue is stored as a single block of 0, not as an empty list.
        section->push_back({0});
    }
    // A null section is what makes readLine treat the following lines as keys.
    section = nullptr;
    pending.clear();
    return {};
}

nonerror nonreader::readKeyLine(std::string_view line, int number)
{
    std::size_t wordEnd = 0;
    while (wordEnd < line.size() && !isBlank(line[wordEnd]))
        ++wordEnd;
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = trimmed(line.substr(wordEnd));

    if (word == "width" || word == "height")
        return readSize(word == "width" ? width : height, rest, number);
    if (word == "rows" || word == "columns") {
        const bool rows = word == "rows";
        if (rest.empty())
            return startSection(rows, number);
        // The original format's "columns W" and "rows H" give the size.
        if (isDigit(rest.front()))
            return readSize(rows ? height : width, rest, number);
        return {nonerrorkind::malformedline, number};
    }
    if (word == "goal")
        return readGoal(unquoted(rest), number);
    // Keys not handled above are kept as properties, apart from "color", which is dropped. Quotes
    // come off before decoding, so a quote that the decoding yields stays in the value.
    if (word != "color")
        file.properties.push_back({std::string(word), decodeCharacterReferences(unquoted(rest))});
    return {};
}

nonerror nonreader::readSize(std::int64_t &size, std::string_view value, int number)
{
    // Both spellings of a size end in the same field, so "width 10" followed by "columns 10" is a
    // duplicate even though the values agree.
    if (size >= 0)
        return {nonerrorkind::duplicate, number};
    const std::int64_t given = numberOf(value);
    // The lower bound also catches the -1 that numberOf returns for an empty or non-numeric value.
    if (given < 1 || given > maximumLineCells)
        return {nonerrorkind::sizeoutofrange, number};
    size = given;
    return {};
}

nonerror nonreader::startSection(bool rows, int number)
{
    int &keywordLine = rows ? rowsLine : columnsLine;
    if (keywordLine != 0)
        return {nonerrorkind::duplicate, number};
    // Both sizes come first, so that each clue line is checked against its
    // length as soon as it is read.
    if (width < 0)
        return {nonerrorkind::missingwidth, number};
    if (height < 0)
        return {nonerrorkind::missingheight, number};
    keywordLine = number;
    // Points into this reader's own file, so the reader must not be copied or moved while a
    // section is open.
    section = rows ? &file.rowClues : &file.columnClues;
    sectionLine = number;
    sectionLength = std::uint64_t(rows ? height : width);
    cellsPerClue = std::uint64_t(rows ? width : height);
    clueLines = 0;
    section->reserve(sectionLength);
    return {};
}

nonerror nonreader::readGoal(std::string_view value, int number)
{
    if (goalLine != 0)
        return {nonerrorkind::duplicate, number};
    if (width < 0)
        return {nonerrorkind::missingwidth, number};
    if (height < 0)
        return {nonerrorkind::missingheight, number};
    goalLine = number;
    // Only stored for now: the goal may stand before the clue sections it has to fit. checkGoal
    // relies on both sizes being known and both tables filled.
    goalText = value;
    return {};
}

nonerror nonreader::checkGoal()
{
    const auto columns = std::size_t(width);
    if (goalText.size() != columns * std::size_t(height))
        return {nonerrorkind::goalwrongsize, goalLine};
    // The text holds the rows one after another without separators. The size check above makes
    // each step a whole row, and a width of at least 1 makes the loop advance.
    for (std::size_t start = 0; start < goalText.size(); start += columns) {
        linemask row = 0;
        // The leftmost cell ends in the highest bit: "110" becomes 6. Any character but '0' counts
        // as solid.
        for (std::size_t i = start; i < start + columns; ++i)
            row = (row << 1) | linemask(goalText[i] != '0');
        file.goal.push_back(row);
    }
    if (!goalFits(file.goal, file.columnClues, file.rowClues))
        return {nonerrorkind::goaldoesnotfit, goalLine};
    return {};
}

nonerror nonreader::finish()
{
    // A section that runs to the end of the file has no later line to close it, and the checks
    // below need its clues in the table.
    if (section) {
        const nonerror ended = endSection();
        if (ended.kind != nonerrorkind::none)
            return ended;
    }
    if (width < 0)
        return {nonerrorkind::missingwidth, 0};
    if (height < 0)
        return {nonerrorkind::missingheight, 0};
    if (rowsLine == 0)
        return {nonerrorkind::missingrows, 0};
    if (columnsLine == 0)
        return {nonerrorkind::missingcolumns, 0};
    if (!sameSolidCells(file.columnClues, file.rowClues))
        return {nonerrorkind::totalsdiffer, 0};
    if (goalLine != 0)
        return checkGoal();
    return {};
}

std::string_view withoutByteOrderMark(std::string_view bytes)
{
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        bytes.remove_prefix(byteOrderMark.size());
    return bytes;
}

} // namespace

nonfile readNonFile(std::string_view bytes)
{
    if (bytes.size() > nonMaximumBytes) {
        // An error is returned in a fresh nonfile, so that callers never see half-read clues
        // beside it.
        nonfile refused;
        refused.error = {nonerrorkind::toolarge, 0};
        return refused;
    }
    bytes = withoutByteOrderMark(bytes);

    nonreader reader;
    int number = 0;
    nonerror error;
    while (!bytes.empty() && error.kind == nonerrorkind::none) {
        const std::size_t end = bytes.find('\n');
        error = reader.readLine(bytes.substr(0, end), ++number);
        // Without a final newline the rest is the last line; with one, no extra empty line is read
        // after it.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    if (error.kind == nonerrorkind::none)
        error = reader.finish();
    if (error.kind != nonerrorkind::none) {
        nonfile refused;
        refused.error = error;
        return refused;
    }
    // The file is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(reader.file);
}
