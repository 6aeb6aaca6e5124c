#ifndef NONFILECHECK_H
#define NONFILECHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads arbitrary bytes as a ".non" clue file, as opening one does. A file
// that reads must hold a puzzle the board can show (sizes 1 to
// maximumLineCells, every clue {0} or positive blocks that fit their line,
// equal solid totals), a goal, if any, with exactly the clues' runs, and
// property keys that read back as properties; writing it and reading that
// back must give the same clues, goal and properties and, written again,
// the same text. A refused file must name a line inside it (or 0) and hand
// back nothing. Returns an empty string when every rule holds, else the
// first rule broken.
std::string checkNonFile(const std::uint8_t *data, std::size_t size);

// The same rules for arbitrary bytes read as webpbn's XML export; what
// reads is saved as a ".non" file, which must read back the same.
std::string checkPbnXml(const std::uint8_t *data, std::size_t size);

#endif
