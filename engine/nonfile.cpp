#include "nonfile.h"

#include <cstdint>

namespace {

// Numbers are read up to this value and no further: anything larger is out
// of range already, and no digit string can overflow.
constexpr std::uint64_t numberCap = 1000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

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
        if (value > numberCap)
            value = numberCap;
    }
    return std::int64_t(value);
}

// Reads one clue line of a line of length cells into clues.
nonerrorkind readClue(std::string_view text, std::uint64_t length, cluelist &clues)
{
    clues.clear();
    if (text.empty()) {
        clues.push_back(0);
        return nonerrorkind::none;
    }
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::int64_t value = numberOf(trimmed(text.substr(0, comma)));
        if (value < 0)
            return nonerrorkind::notanumber;
        clues.push_back(std::uint64_t(value));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    std::uint64_t needed = 0;
    for (std::uint64_t block : clues) {
        if (block == 0 && clues.size() > 1)
            return nonerrorkind::zerobesideblocks;
        needed += block + 1;
    }
    // A line of blocks needs each block and a gap between neighbours.
    if (clues[0] != 0 && needed - 1 > length)
        return nonerrorkind::cluedoesnotfit;
    return nonerrorkind::none;
}

std::uint64_t solidCells(const cluetable &table)
{
    std::uint64_t cells = 0;
    for (const cluelist &clues : table)
        for (std::uint64_t block : clues)
            cells += block;
    return cells;
}

// The reader's state between lines.
class nonreader
{
public:
    nonerror readLine(std::string_view line, int number);
    nonerror finish();

    cluetable columnClues;
    cluetable rowClues;

private:
    nonerror readClueLine(std::string_view line, int number);
    nonerror readKeyLine(std::string_view line, int number);

    std::int64_t width = -1; // -1 until given
    std::int64_t height = -1;
    int rowsLine = 0;
    int columnsLine = 0;
    // The section being read, or none.
    cluetable *section = nullptr;
    int sectionLine = 0;              // its keyword's line
    std::uint64_t sectionLength = 0;  // clue lines it holds
    std::uint64_t cellsPerClue = 0;   // cells of each line it describes
};

nonerror nonreader::readLine(std::string_view line, int number)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > nonMaximumLineBytes)
        return {nonerrorkind::linetoolong, number};
    line = trimmed(line);
    if (section)
        return readClueLine(line, number);
    if (line.empty() || line.front() == '#')
        return {};
    if (isDigit(line.front()))
        return {nonerrorkind::strayclue, number};
    if (!isLetter(line.front()))
        return {nonerrorkind::malformedline, number};
    return readKeyLine(line, number);
}

nonerror nonreader::readClueLine(std::string_view line, int number)
{
    if (!line.empty() && !isDigit(line.front())) {
        // A keyword or a comment: the section has ended early.
        if (isLetter(line.front()) || line.front() == '#')
            return {nonerrorkind::toofewclues, sectionLine};
        return {nonerrorkind::notanumber, number};
    }
    section->emplace_back();
    const nonerrorkind kind = readClue(line, cellsPerClue, section->back());
    if (kind != nonerrorkind::none)
        return {kind, number};
    if (section->size() == sectionLength)
        section = nullptr;
    return {};
}

nonerror nonreader::readKeyLine(std::string_view line, int number)
{
    std::size_t wordEnd = 0;
    while (wordEnd < line.size() && !isBlank(line[wordEnd]))
        ++wordEnd;
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = trimmed(line.substr(wordEnd));

    if (word == "width" || word == "height") {
        std::int64_t &given = word == "width" ? width : height;
        if (given >= 0)
            return {nonerrorkind::duplicate, number};
        const std::int64_t value = numberOf(rest);
        if (value < 1 || value > nonMaximumSize)
            return {nonerrorkind::sizeoutofrange, number};
        given = value;
        return {};
    }
    if (word == "rows" || word == "columns") {
        const bool rows = word == "rows";
        if (!rest.empty())
            return {nonerrorkind::malformedline, number};
        int &keywordLine = rows ? rowsLine : columnsLine;
        if (keywordLine != 0)
            return {nonerrorkind::duplicate, number};
        // Both sizes come first, so that each clue line is checked against
        // its length as soon as it is read.
        if (width < 0)
            return {nonerrorkind::missingwidth, number};
        if (height < 0)
            return {nonerrorkind::missingheight, number};
        keywordLine = number;
        section = rows ? &rowClues : &columnClues;
        sectionLine = number;
        sectionLength = std::uint64_t(rows ? height : width);
        cellsPerClue = std::uint64_t(rows ? width : height);
        section->reserve(sectionLength);
        return {};
    }
    return {}; // another key, which the game has no use for
}

nonerror nonreader::finish()
{
    if (section)
        return {nonerrorkind::toofewclues, sectionLine};
    if (width < 0)
        return {nonerrorkind::missingwidth, 0};
    if (height < 0)
        return {nonerrorkind::missingheight, 0};
    if (rowsLine == 0)
        return {nonerrorkind::missingrows, 0};
    if (columnsLine == 0)
        return {nonerrorkind::missingcolumns, 0};
    if (solidCells(rowClues) != solidCells(columnClues))
        return {nonerrorkind::totalsdiffer, 0};
    return {};
}

} // namespace

nonfile readNonFile(std::string_view bytes)
{
    nonfile result;
    if (bytes.size() > nonMaximumBytes) {
        result.error = {nonerrorkind::toolarge, 0};
        return result;
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        bytes.remove_prefix(byteOrderMark.size());

    nonreader reader;
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const nonerror error = reader.readLine(bytes.substr(0, end), ++number);
        if (error.kind != nonerrorkind::none) {
            result.error = error;
            return result;
        }
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    result.error = reader.finish();
    if (result.error.kind == nonerrorkind::none) {
        result.columnClues = std::move(reader.columnClues);
        result.rowClues = std::move(reader.rowClues);
    }
    return result;
}

std::string writeNonFile(const cluetable &columnClues, const cluetable &rowClues)
{
    std::string text = "width " + std::to_string(columnClues.size()) + "\nheight " + std::to_string(rowClues.size())
                       + "\n";
    const auto section = [&text](const char *keyword, const cluetable &table) {
        text += "\n";
        text += keyword;
        text += "\n";
        for (const cluelist &clues : table) {
            for (std::size_t i = 0; i < clues.size(); ++i) {
                if (i > 0)
                    text += ',';
                text += std::to_string(clues[i]);
            }
            text += '\n';
        }
    };
    section("rows", rowClues);
    section("columns", columnClues);
    return text;
}
