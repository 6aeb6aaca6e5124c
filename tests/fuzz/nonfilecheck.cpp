/*
 * Checks the outcome of reading arbitrary bytes as a puzzle, whether from a clue file or from XML.
 * The two public functions differ only in the reader they call; both hand the bytes and the result
 * to one shared check, which returns at the first broken rule. A refusal is tested for its line
 * number and for handing back nothing. A puzzle is tested for size, clues, solid totals, goal and
 * properties, in that order because later tests index and shift by sizes that earlier ones bound.
 * It is then written, read and written again, and the results are compared.
 */
#include "nonfilecheck.h"

#include "nonfile.h"
#include "pbnxml.h"

#include <algorithm>
#include <string_view>

namespace {

// The first rule a table of count lines of length cells breaks, or "".
std::string brokenTableRule(const cluetable &table, std::uint64_t length)
{
    for (const cluelist &clues : table) {
        if (clues.empty())
            return "an empty clue list";
        // {0} is how a blank line is spelled, so a lone 0 is valid while a 0 among other blocks is
        // not.
        if (clues.size() == 1 && clues[0] == 0)
            continue;
        std::uint64_t needed = 0;
        for (std::uint64_t block : clues) {
            if (block == 0)
                return "a 0 beside blocks";
            // Each block counts with one blank after it, and the last block needs none, hence the
            // 1 taken off below: {3, 2} gives 4 + 3 = 7, so it needs 6 cells. Empty lists have
            // already returned, so needed is at least 2 there.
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

// The goal's own clues, worked out here cell by cell.
bool goalHasTheClues(const nonfile &read)
{
    const std::uint64_t columns = read.columnClues.size();
    const std::uint64_t rows = read.rowClues.size();
    for (std::uint64_t r = 0; r < rows; ++r) {
        // A bit at or above the width would be a solid cell outside the grid: with 5 columns, a
        // row of 32 leaves 1 after the shift and is refused.
        if ((read.goal[r] >> columns) != 0 || cluesOf(read.goal[r], columns) != read.rowClues[r])
            return false;
    }
    for (std::uint64_t c = 0; c < columns; ++c) {
        // Rows hold column 0 in their highest used bit, and the column is built the same way with
        // row 0 highest. With 5 columns and 4 rows, the cell at row 1, column 0 moves from bit 4
        // of its row to bit 2 of the column.
        linemask column = 0;
        for (std::uint64_t r = 0; r < rows; ++r)
            column |= ((read.goal[r] >> (columns - 1 - c)) & 1) << (rows - 1 - r);
        if (cluesOf(column, rows) != read.columnClues[c])
            return false;
    }
    return true;
}

std::string brokenPropertyRule(const nonfile &read)
{
    for (const nonproperty &property : read.properties) {
        const std::string &key = property.key;
        if (key.empty() || !((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z')))
            return "a property key that is no word: " + key;
        if (key.find_first_of(" \t\n") != std::string::npos)
            return "a property key with a blank or line end";
        for (const char *reserved : {"width", "height", "rows", "columns", "goal", "color"}) {
            if (key == reserved)
                return "a property named " + key;
        }
    }
    return std::string();
}

// Whether a reader's limit refuses text: its size, or one line's length.
bool pastReaderLimits(std::string_view text)
{
    if (text.size() > nonMaximumBytes)
        return true;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a line end; find then gives npos, which min cuts to the text's
        // size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > nonMaximumLineBytes)
            return true;
        start = end + 1;
    }
    return false;
}

std::string checkRead(std::string_view bytes, const nonfile &read)
{
    if (read.error.kind != nonerrorkind::none) {
        // Text after the last line end counts as a line even when it is empty, so "a\n" has 2
        // lines and no bytes at all have 1.
        const auto lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
        if (read.error.line < 0 || read.error.line > lines)
            return "an error on line " + std::to_string(read.error.line) + " of a file of "
                   + std::to_string(lines) + " lines";
        if (!read.columnClues.empty() || !read.rowClues.empty() || !read.goal.empty() || !read.properties.empty())
            return "a puzzle handed back with an error";
        return std::string();
    }

    const std::uint64_t columns = read.columnClues.size();
    const std::uint64_t rows = read.rowClues.size();
    const auto largest = std::uint64_t(maximumLineCells);
    if (columns < 1 || columns > largest || rows < 1 || rows > largest)
        return "a size the board cannot show: " + std::to_string(columns) + " x " + std::to_string(rows);
    // A column is as long as there are rows, and a row as long as there are columns, so each table
    // is checked against the other's size.
    std::string broken = brokenTableRule(read.columnClues, rows);
    if (broken.empty())
        broken = brokenTableRule(read.rowClues, columns);
    if (!broken.empty())
        return "a column or row with " + broken;
    if (solidCells(read.columnClues) != solidCells(read.rowClues))
        return "different solid totals";
    // The row count is compared first because goalHasTheClues indexes the goal by row without
    // checking its size.
    if (!read.goal.empty() && (read.goal.size() != rows || !goalHasTheClues(read)))
        return "a goal without the clues' runs";
    broken = brokenPropertyRule(read);
    if (!broken.empty())
        return broken;

    const std::optional<std::string> readable = writeReadableNonFile(read);
    if (!readable) {
        // Refused only where the written text outgrows what the reader reads.
        if (!pastReaderLimits(writeNonFile(read)))
            return "a puzzle refused for writing that the reader would take back";
        return std::string();
    }
    const std::string &written = *readable;
    const nonfile again = readNonFile(written);
    if (again.error.kind != nonerrorkind::none)
        return "what was written is refused: error " + std::to_string(int(again.error.kind)) + " on line "
               + std::to_string(again.error.line) + " of\n" + written;
    if (again.columnClues != read.columnClues || again.rowClues != read.rowClues)
        return "what was written reads as other clues:\n" + written;
    if (again.goal != read.goal)
        return "what was written reads as another goal:\n" + written;
    if (again.properties != read.properties)
        return "what was written reads as other properties:\n" + written;
    if (writeNonFile(again) != written)
        return "writing the puzzle read back gives another text";
    return std::string();
}

} // namespace

std::string checkNonFile(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    return checkRead(bytes, readNonFile(bytes));
}

std::string checkPbnXml(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    return checkRead(bytes, readPbnXml(bytes));
}
