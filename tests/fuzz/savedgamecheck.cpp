/*
 * Reads the bytes as a saved game and follows either the failure or the success. After a failure
 * it checks the error, the line and the empty game handed back. After a success it writes the
 * game, reads that text again, and passes the game through a gamemodel and its snapshot.
 */
#include "savedgamecheck.h"

#include "gamemodel.h"
#include "savedgame.h"

#include <algorithm>

std::string checkSavedGame(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const savedgameread read = savedgameformat::read(bytes);
    if (read.error != savedgameerror::none) {
        if (!(read.game == savedgame()))
            return "a failed read handed back a game";
        if ((read.error == savedgameerror::tooLarge) != (read.line == 0))
            return "line " + std::to_string(read.line) + " with error "
                + std::to_string(static_cast<int>(read.error));
        if (read.error == savedgameerror::tooLarge && size <= savedgameformat::maximumFileBytes)
            return "too large at " + std::to_string(size) + " bytes";
        const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
        if (read.line < 0 || read.line > lines + 1)
            return "line " + std::to_string(read.line) + " of " + std::to_string(lines);
        return std::string();
    }
    if (read.line != 0)
        return "line " + std::to_string(read.line) + " without an error";
    // The writer writes the current version only: an older file is
    // checked by reading back what it becomes.
    const std::string written = savedgameformat::write(read.game);
    // The newline belongs to the compared header: without it, a header for version 1 would also
    // match one for version 12.
    const std::string current = "tallyweft-game " + std::to_string(savedgameformat::version) + "\n";
    if (bytes.substr(0, current.size()) == current && written != bytes)
        return "written differently:\n" + written;
    if (!(savedgameformat::read(written).game == read.game))
        return "read differently after writing";
    gamemodel model;
    if (!model.restore(read.game.game))
        return "the model refuses the game read";
    // A model can accept a game and still hold something else, so acceptance alone is not enough.
    if (!(model.snapshot() == read.game.game))
        return "the model holds another game";
    return std::string();
}
