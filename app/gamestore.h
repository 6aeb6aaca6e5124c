#ifndef GAMESTORE_H
#define GAMESTORE_H

#include "savedgame.h"

#include <QString>

#include <optional>

// The running game kept on disk, in <application data folder>/game: the
// file is replaced whole, in one step, after every change, so that a killed
// process loses at most the stroke it was in. A file that cannot be read as
// a game (damaged, from a newer version, hand-edited, too large, not a
// file) is never read again: it is renamed aside, unchanged, as
// "game.damaged" (or ".damaged.2", ...), and the game starts as it would
// without one.
class gameStore
{
public:
    static QString filePath();

    // The saved game, or nothing when there is none that reads.
    static std::optional<savedgame> load();
    // False when the file could not be written; the earlier one then stays.
    static bool save(const savedgame &game);
    // Renames a file that read but could not be played aside.
    static void setAside();
};

#endif
