#ifndef RECORDSCHECK_H
#define RECORDSCHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads arbitrary bytes as a records file, as the game does. Nothing may
// crash. A refusal names a line the bytes have (or 0 for a file over the
// size limit). Records read are written back byte for byte as they were
// (the format has one spelling for each set of records), and adding a game
// to them still writes records that read back the same. Returns an empty
// string when every rule held, else the first one broken.
std::string checkRecords(const std::uint8_t *data, std::size_t size);

#endif
