#ifndef SAVEDGAMECHECK_H
#define SAVEDGAMECHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads arbitrary bytes as a saved game, as the game does with its file.
// Nothing may crash. A failure names a line the bytes have (or 0 for a file
// over the size limit) and hands back no game. A game read from a file of
// the current version is written back byte for byte as it was (the format
// has one spelling for each game); any game read, written, reads again as
// the same game, and restores a model whose snapshot is the game. Returns an empty string when every rule held, else the first one
// broken.
std::string checkSavedGame(const std::uint8_t *data, std::size_t size);

#endif
