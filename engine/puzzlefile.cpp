// What opening and saving a puzzle file need beside the readers: which
// reader a file is for, its properties, and writing the ".non" format.
#include "nonfile.h"

#include "charrefs.h"
#include "pbnxml.h"

// Picks the reader by the first byte after any byte order mark and white space: '<' means the XML
// reader, anything else, an empty file included, the ".non" reader. Writing runs through the
// writeNonFile that takes a nonfile; writeReadableNonFile also reads its text back before handing
// it out.
nonfile readPuzzleFile(std::string_view bytes)
{
    // A byte order mark and white space may come before either.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::size_t start = bytes.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n", start);
    // The npos test must come first, as bytes may hold nothing but white space. The chosen reader
    // gets bytes whole, with whatever was skipped here.
    if (first != std::string_view::npos && bytes[first] == '<')
        return readPbnXml(bytes);
    return readNonFile(bytes);
}

std::string propertyValue(const nonfile &file, std::string_view key)
{
    // The first property with the key wins; a missing key and an empty value look the same to the
    // caller.
    for (const nonproperty &property : file.properties) {
        if (property.key == key)
            return property.value;
    }
    return std::string();
}

std::string writeNonFile(const cluetable &columnClues, const cluetable &rowClues)
{
    nonfile file;
    file.columnClues = columnClues;
    file.rowClues = rowClues;
    return writeNonFile(file);
}

std::string writeNonFile(const nonfile &file)
{
    std::string text;
    for (const nonproperty &property : file.properties)
        text += property.key + " \"" + encodeCharacterReferences(property.value) + "\"\n";
    text += "width " + std::to_string(file.columnClues.size()) + "\nheight " + std::to_string(file.rowClues.size())
            + "\n";
    const auto section = [&text](const char *keyword, const cluetable &table) {
        text += "\n";
        text += keyword;
        text += "\n";
        for (const cluelist &clues : table) {
            // Blocks 3, 1, 2 give "3,1,2"; an empty list gives an empty line.
            for (std::size_t i = 0; i < clues.size(); ++i) {
                if (i > 0)
                    text += ',';
                text += std::to_string(clues[i]);
            }
            text += '\n';
        }
    };
    section("rows", file.rowClues);
    section("columns", file.columnClues);
    if (!file.goal.empty()) {
        text += "\ngoal \"";
        const std::size_t columns = file.columnClues.size();
        for (linemask row : file.goal) {
            // Tests bit before lowering it, so the unsigned count ends at 0 without wrapping: with
            // 3 columns, row word 6 gives "110".
            for (std::size_t bit = columns; bit-- > 0;)
                text += (row >> bit) & 1 ? '1' : '0';
        }
        text += "\"\n";
    }
    return text;
}

std::optional<std::string> writeReadableNonFile(const nonfile &file)
{
    std::string text = writeNonFile(file);
    const nonfile again = readNonFile(text);
    // Reading without an error is not enough: text that comes back as a different puzzle is
    // refused too.
    if (again.error.kind != nonerrorkind::none || again.columnClues != file.columnClues
        || again.rowClues != file.rowClues || again.goal != file.goal || again.properties != file.properties)
        return std::nullopt;
    return text;
}
