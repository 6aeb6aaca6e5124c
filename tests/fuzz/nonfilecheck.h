#ifndef NONFILECHECK_H
#define NONFILECHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads arbitrary bytes as a ".non" clue file, as opening one does. A file
// that reads must hold a puzzle the board can show (sizes 1 to 30, every
// clue {0} or positive blocks that fit their line, equal solid totals), and
// writing it and reading that back must give the same clues and, written
// again, the same text. A refused file must name a line inside it (or 0)
// and hand back no clues. Returns an empty string when every rule holds,
// else the first rule broken.
std::string checkNonFile(const std::uint8_t *data, std::size_t size);

#endif
