/*
 * Turns a puzzle in XML into the same nonfile structure that the ".non" reader fills. readPbnXml()
 * parses the bytes into an element tree, picks the puzzle element and hands it to a pbnreader,
 * which works through clues, goal and properties in that order and stops at the first error. The
 * clues come first because their counts are the only source of the grid's size, and the goal is
 * measured and tested against them. Errors carry the line of the element they concern, or 0 for
 * the whole file.
 */
#include "pbnxml.h"

#include "puzzlefilecheck.h"
#include "xmlreader.h"

#include <algorithm>
#include <cstdint>

namespace {

// Numbers are read up to this value: anything larger fits no line.
constexpr std::uint64_t countCap = 1000;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole decimal number, capped at countCap; -1 if text is anything else.
std::int64_t countOf(std::string_view text)
{
    if (text.empty())
        return -1;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        // Capping at each digit keeps the product from overflowing however long the text is:
        // "2500" goes 2, 25, 250, 1000.
        value = std::min(value * 10 + std::uint64_t(c - '0'), countCap);
    }
    return std::int64_t(value);
}

std::string attributeOr(const xmlelement &element, std::string_view name, std::string_view fallback)
{
    const std::string *value = element.attribute(name);
    return value ? *value : std::string(fallback);
}

// The text of the named child, without the white space around it.
std::string childText(const xmlelement &element, std::string_view name)
{
    const xmlelement *child = element.child(name);
    return child ? std::string(trimmed(child->text)) : std::string();
}

// Reads one puzzle element into file. Tables, goal and properties are only appended to, so an
// object serves for a single read(). It keeps a reference and pointers into the XML tree, which
// must outlive it.
class pbnreader
{
public:
    explicit pbnreader(const xmlelement &puzzle) : puzzle(puzzle) {}

    nonerror read();

    // May be half filled when read() returns an error, which is not recorded in file.error; use it
    // only after a read() without one.
    nonfile file;

private:
    nonerror readClues();
    nonerror readLine(const xmlelement &line, cluelist &clue);
    nonerror checkClues(const cluetable &table, std::uint64_t length, const xmlelement &clues);
    nonerror readGoal();
    void readProperties();

    const xmlelement &puzzle;
    std::string defaultColour;
    std::string firstColour; // the colour of the first block, once there is one
    // Non-null once the section has been met, which is how a second one is noticed; checkClues()
    // later takes its line numbers from them.
    const xmlelement *rowsElement = nullptr;
    const xmlelement *columnsElement = nullptr;
};

nonerror pbnreader::read()
{
    const std::string type = attributeOr(puzzle, "type", "grid");
    if (type != "grid")
        return {nonerrorkind::notagrid, puzzle.line};
    // Must be set before readClues(), which gives this colour to counts that name none.
    defaultColour = attributeOr(puzzle, "defaultcolor", "black");
    nonerror error = readClues();
    if (error.kind != nonerrorkind::none)
        return error;
    if (!sameSolidCells(file.columnClues, file.rowClues))
        return {nonerrorkind::totalsdiffer, 0};
    error = readGoal();
    if (error.kind != nonerrorkind::none)
        return error;
    readProperties();
    return {};
}

nonerror pbnreader::readClues()
{
    for (const xmlelement &clues : puzzle.children) {
        if (clues.name != "clues")
            continue;
        const std::string type = attributeOr(clues, "type", "");
        // A reference to the pointer, so that the assignment below marks the section as seen. An
        // unknown type also lands on columnsElement, but is refused before that is touched.
        const xmlelement *&given = type == "rows" ? rowsElement : columnsElement;
        if (type != "rows" && type != "columns")
            return {nonerrorkind::malformedxml, clues.line};
        if (given)
            return {nonerrorkind::duplicate, clues.line};
        given = &clues;
        cluetable &table = type == "rows" ? file.rowClues : file.columnClues;
        for (const xmlelement &line : clues.children) {
            if (line.name != "line")
                continue;
            // Tested before adding: maximumLineCells lines pass, one more is refused.
            if (table.size() == std::size_t(maximumLineCells))
                return {nonerrorkind::sizeoutofrange, clues.line};
            table.emplace_back();
            const nonerror error = readLine(line, table.back());
            if (error.kind != nonerrorkind::none)
                return error;
        }
        if (table.empty())
            return {nonerrorkind::sizeoutofrange, clues.line};
    }
    if (!rowsElement)
        return {nonerrorkind::missingrows, 0};
    if (!columnsElement)
        return {nonerrorkind::missingcolumns, 0};
    // A row is as long as there are column clues and the reverse, so neither table can be checked
    // until both are read.
    const nonerror error = checkClues(file.rowClues, file.columnClues.size(), *rowsElement);
    if (error.kind != nonerrorkind::none)
        return error;
    return checkClues(file.columnClues, file.rowClues.size(), *columnsElement);
}

nonerror pbnreader::readLine(const xmlelement &line, cluelist &clue)
{
    for (const xmlelement &count : line.children) {
        if (count.name != "count")
            continue;
        const std::int64_t block = countOf(trimmed(count.text));
        if (block < 0)
            return {nonerrorkind::notanumber, count.line};
        // A zero count has no cells and so no say in the colour. firstColour lasts across both
        // sections, so rows and columns must agree on one colour.
        if (block > 0) {
            const std::string colour = attributeOr(count, "color", defaultColour);
            if (firstColour.empty())
                firstColour = colour;
            else if (colour != firstColour)
                return {nonerrorkind::severalcolours, count.line};
        }
        clue.push_back(std::uint64_t(block));
    }
    // A line without counts is an empty line, which the clue tables write as {0}.
    if (clue.empty())
        clue.push_back(0);
    return {};
}

nonerror pbnreader::checkClues(const cluetable &table, std::uint64_t length, const xmlelement &clues)
{
    // Counts only the "line" children, the same filter as in readClues(), so that each table entry
    // is matched with the element it came from.
    std::size_t index = 0;
    for (const xmlelement &line : clues.children) {
        if (line.name != "line")
            continue;
        const nonerrorkind kind = checkClue(table[index++], length);
        if (kind != nonerrorkind::none)
            return {kind, line.line};
    }
    return {};
}

nonerror pbnreader::readGoal()
{
    const xmlelement *image = nullptr;
    for (const xmlelement &solution : puzzle.children) {
        // A solution without a type counts as a goal. The search ends at the first goal even if it
        // has no image, and the puzzle is then read without one.
        if (solution.name == "solution" && attributeOr(solution, "type", "goal") == "goal") {
            image = solution.child("image");
            break;
        }
    }
    if (!image)
        return {};
    // The background colour's char is blank; an undeclared white is '.'.
    const std::string background = attributeOr(puzzle, "backgroundcolor", "white");
    char blank = '.';
    for (const xmlelement &colour : puzzle.children) {
        // Cells are compared byte by byte, so only a one-byte char can serve as blank. If several
        // entries name the background colour, the last one wins.
        const std::string *character = colour.attribute("char");
        if (colour.name == "color" && attributeOr(colour, "name", "") == background && character
            && character->size() == 1)
            blank = (*character)[0];
    }
    const std::size_t columns = file.columnClues.size();
    std::string_view rows = image->text;
    while (!rows.empty()) {
        const std::size_t end = rows.find('\n');
        const std::string_view row = trimmed(rows.substr(0, end));
        rows.remove_prefix(end == std::string_view::npos ? rows.size() : end + 1);
        if (row.empty())
            continue;
        // The two extra bytes are the bars: with 3 columns, "|.X.|" has 5. The last test refuses a
        // surplus row before it is added.
        if (row.size() != columns + 2 || row.front() != '|' || row.back() != '|'
            || file.goal.size() == file.rowClues.size())
            return {nonerrorkind::goalwrongsize, image->line};
        // The leftmost cell ends up in the highest bit: "|.X.|" with '.' as blank gives 010. Any
        // character other than blank is solid.
        linemask cells = 0;
        for (std::size_t i = 1; i <= columns; ++i)
            cells = (cells << 1) | linemask(row[i] != blank);
        file.goal.push_back(cells);
    }
    // Catches an image with too few rows, an empty one included; goalFits() then gets a goal of
    // the clues' size.
    if (file.goal.size() != file.rowClues.size())
        return {nonerrorkind::goalwrongsize, image->line};
    if (!goalFits(file.goal, file.columnClues, file.rowClues))
        return {nonerrorkind::goaldoesnotfit, image->line};
    return {};
}

// The keys a ".non" file gives the same facts.
void pbnreader::readProperties()
{
    const std::string source = childText(puzzle, "source");
    const std::string id = childText(puzzle, "id");
    // The space goes in only between two parts; with one missing, the sum is just the other, and
    // with both missing it is empty and no property is added.
    const std::string catalogue = source.empty() || id.empty() ? source + id : source + " " + id;
    if (!catalogue.empty())
        file.properties.push_back({"catalogue", catalogue});
    const std::pair<const char *, const char *> keys[]
        = {{"title", "title"}, {"author", "by"}, {"copyright", "copyright"}, {"description", "description"}};
    for (const auto &key : keys) {
        std::string value = childText(puzzle, key.first);
        if (!value.empty())
            file.properties.push_back({key.second, std::move(value)});
    }
}

} // namespace

nonfile readPbnXml(std::string_view bytes)
{
    nonfile result;
    if (bytes.size() > nonMaximumBytes) {
        result.error = {nonerrorkind::toolarge, 0};
        return result;
    }
    const xmlreadresult xml = readXml(bytes);
    if (!xml.ok) {
        result.error = {nonerrorkind::malformedxml, xml.errorLine};
        return result;
    }
    // Points into xml, which therefore has to stay alive until the reader is done.
    const xmlelement *puzzle = xml.root.name == "puzzle" ? &xml.root : nullptr;
    if (xml.root.name == "puzzleset")
        puzzle = xml.root.child("puzzle");
    if (!puzzle) {
        result.error = {nonerrorkind::nopuzzle, 0};
        return result;
    }
    pbnreader reader(*puzzle);
    const nonerror error = reader.read();
    // Only the error is passed on, since nonfile promises clues and goal only when error.kind is
    // none.
    if (error.kind != nonerrorkind::none) {
        result.error = error;
        return result;
    }
    // A member of a local object is not moved implicitly on return; without std::move the tables
    // would be copied.
    return std::move(reader.file);
}
