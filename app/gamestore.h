#ifndef GAMESTORE_H
#define GAMESTORE_H

#include "savedgame.h"
#include "settingsfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The games kept on disk, one file each in <application data folder>/games,
// every file replaced whole, in one step, after every change, so that a
// killed process loses at most the stroke it was in. Each new game gets a
// file of its own, so no game replaces another: an unfinished game stays
// until it is solved or the player removes it. A file that cannot be read
// as a game (damaged, from a newer version, hand-edited, too large, not a
// file) is never read again: it is renamed aside, unchanged, as
// "<file>.damaged" (or ".damaged.2", ...).
//
// The one file earlier versions kept, <application data folder>/game, is
// moved into the folder unchanged the first time the store looks.
class gameStore
{
public:
    // One kept game as the list of unfinished games shows it.
    struct keptGame
    {
        QString path;
        savedgame game;
        QDateTime lastPlayed; // the file's last change
        bool playedElsewhere = false; // another running copy holds it
    };

    static QString folder();
    // A new file name in the folder, used by no kept game.
    static QString newGamePath();

    // The unfinished games, most recently played first. Solved games that no
    // copy plays any more are removed on the way, unreadable ones set aside.
    static std::vector<keptGame> unfinishedGames();
    // Whether counts takes one of those games (in no particular order).
    static bool hasUnfinishedGame(const std::function<bool(const keptGame &)> &counts);
    // The game in path, or nothing when it does not read (it is then set aside).
    static std::optional<savedgame> load(const QString &path);
    static writeOutcome save(const QString &path, const savedgame &game);
    static bool remove(const QString &path);
    // Renames a file that read but could not be played aside.
    static void setAside(const QString &path);

    // The lock a copy holds on the game it plays: "<file>.lock".
    static QString lockPath(const QString &path);

private:
    // The kept games' files, by name.
    static QStringList keptPaths();
    // The game in path if it is unfinished.
    static std::optional<keptGame> readUnfinished(const QString &path);
    static QString legacyFilePath();
    static void adoptLegacyGame();
};

#endif
