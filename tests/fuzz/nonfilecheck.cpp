#include "nonfilecheck.h"

#include "nonfile.h"

#include <algorithm>
#include <string_view>

namespace {

// The first rule a table of count lines of length cells breaks, or "".
std::string brokenTableRule(const cluetable &table, std::uint64_t length)
{
    for (const cluelist &clues : table) {
        if (clues.empty())
            return "an empty clue list";
        if (clues.size() == 1 && clues[0] == 0)
            continue;
        std::uint64_t needed = 0;
        for (std::uint64_t block : clues) {
            if (block == 0)
                return "a 0 beside blocks";
            needed += block + 1;
        }
        if (needed - 1 > length)
            return "blocks that do not fit their line";
    }
    return std::string();
}

std::uint64_t solidCells(const cluetable &table)
{
    std::uint64_t cells = 0;
    for (const cluelist &clues : table)
        for (std::uint64_t block : clues)
            cells += block;
    return cells;
}

} // namespace

std::string checkNonFile(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const nonfile read = readNonFile(bytes);
    if (read.error.kind != nonerrorkind::none) {
        const auto lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
        if (read.error.line < 0 || read.error.line > lines)
            return "an error on line " + std::to_string(read.error.line) + " of a file of "
                   + std::to_string(lines) + " lines";
        if (!read.columnClues.empty() || !read.rowClues.empty())
            return "clues handed back with an error";
        return std::string();
    }

    const std::uint64_t columns = read.columnClues.size();
    const std::uint64_t rows = read.rowClues.size();
    if (columns < 1 || columns > std::uint64_t(nonMaximumSize) || rows < 1 || rows > std::uint64_t(nonMaximumSize))
        return "a size the board cannot show: " + std::to_string(columns) + " x " + std::to_string(rows);
    std::string broken = brokenTableRule(read.columnClues, rows);
    if (broken.empty())
        broken = brokenTableRule(read.rowClues, columns);
    if (!broken.empty())
        return "a column or row with " + broken;
    if (solidCells(read.columnClues) != solidCells(read.rowClues))
        return "different solid totals";

    const std::string written = writeNonFile(read.columnClues, read.rowClues);
    const nonfile again = readNonFile(written);
    if (again.error.kind != nonerrorkind::none)
        return "what was written is refused: error " + std::to_string(int(again.error.kind)) + " on line "
               + std::to_string(again.error.line) + " of\n" + written;
    if (again.columnClues != read.columnClues || again.rowClues != read.rowClues)
        return "what was written reads as other clues:\n" + written;
    if (writeNonFile(again.columnClues, again.rowClues) != written)
        return "writing the clues read back gives another text";
    return std::string();
}
