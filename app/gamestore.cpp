#include "gamestore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>

namespace {

const QString gamePrefix = QStringLiteral("game-");

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Whether a running copy of the game holds the lock on path's game. A lock
// left by a killed copy is stale and taken away here.
bool lockedElsewhere(const QString &path)
{
    // Taking a lock writes it to disk and waits for the disk; with no lock
    // file (or link) there, no copy holds the game and none is taken.
    const QFileInfo lockInfo(gameStore::lockPath(path));
    if (!lockInfo.exists() && !lockInfo.isSymLink())
        return false;
    QLockFile lock(gameStore::lockPath(path));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

} // namespace

QString gameStore::folder()
{
    return dataFolder() + QStringLiteral("/games");
}

QString gameStore::legacyFilePath()
{
    return dataFolder() + QStringLiteral("/game");
}

QString gameStore::lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

// The time makes names sort by age; the random part keeps two copies that
// start a game in the same millisecond apart.
QString gameStore::newGamePath()
{
    QString path;
    do {
        path = folder() + QLatin1Char('/') + gamePrefix
               + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-')
               + QString::number(QRandomGenerator::global()->generate(), 16);
    } while (QFileInfo::exists(path));
    return path;
}

// Moved, not copied, and never over a file of the same name: the legacy
// file is then a kept game like any other, read by the usual guards.
void gameStore::adoptLegacyGame()
{
    const QString legacy = legacyFilePath();
    if (!QFileInfo::exists(legacy) || !QDir().mkpath(folder()))
        return;
    const QByteArray from = QFile::encodeName(legacy);
    const QByteArray to = QFile::encodeName(newGamePath());
    ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
}

// Solved games that no copy plays any more are removed on the way,
// unreadable ones set aside.
std::optional<gameStore::keptGame> gameStore::readUnfinished(const QString &path)
{
    keptGame kept;
    kept.path = path;
    kept.playedElsewhere = lockedElsewhere(kept.path);
    std::optional<savedgame> game = load(kept.path);
    if (!game)
        return std::nullopt;
    if (game->game.solved) {
        if (!kept.playedElsewhere)
            remove(kept.path);
        return std::nullopt;
    }
    kept.game = std::move(*game);
    kept.lastPlayed = QFileInfo(kept.path).lastModified();
    return kept;
}

QStringList gameStore::keptPaths()
{
    adoptLegacyGame();
    const QDir dir(folder());
    QStringList paths;
    for (const QString &name : dir.entryList({gamePrefix + QLatin1Char('*')}, QDir::Files | QDir::System)) {
        if (!name.contains(QLatin1Char('.'))) // not a lock, a copy set aside or a file being written
            paths << dir.filePath(name);
    }
    return paths;
}

std::vector<gameStore::keptGame> gameStore::unfinishedGames()
{
    std::vector<keptGame> games;
    for (const QString &path : keptPaths()) {
        if (std::optional<keptGame> kept = readUnfinished(path))
            games.push_back(std::move(*kept));
    }
    std::sort(games.begin(), games.end(),
              [](const keptGame &a, const keptGame &b) { return a.lastPlayed > b.lastPlayed; });
    return games;
}

// Asked after every new game, with dozens of kept games: reading stops at
// the first that counts.
bool gameStore::hasUnfinishedGame(const std::function<bool(const keptGame &)> &counts)
{
    for (const QString &path : keptPaths()) {
        const std::optional<keptGame> kept = readUnfinished(path);
        if (kept && counts(*kept))
            return true;
    }
    return false;
}

// The settings file's guarded handling serves the game files too: a
// bounded read of regular files only, a rename aside that never replaces
// an earlier copy, and a replacement that is whole or none.
std::optional<savedgame> gameStore::load(const QString &path)
{
    const settingsFile file(path);
    QByteArray contents;
    switch (file.read(contents)) {
    case settingsFile::state::absent:
        return std::nullopt;
    case settingsFile::state::tooBig:
    case settingsFile::state::unusable:
        file.moveAside();
        return std::nullopt;
    case settingsFile::state::read:
        break;
    }
    savedgameread read = savedgameformat::read(std::string_view(contents.constData(), std::size_t(contents.size())));
    if (read.error != savedgameerror::none) {
        file.moveAside();
        return std::nullopt;
    }
    return std::move(read.game);
}

void gameStore::setAside(const QString &path)
{
    settingsFile(path).moveAside();
}

writeOutcome gameStore::save(const QString &path, const savedgame &game)
{
    const std::string bytes = savedgameformat::write(game);
    return settingsFile(path).replace(QByteArray(bytes.data(), int(bytes.size())));
}

bool gameStore::remove(const QString &path)
{
    return QFile::remove(path) || !QFileInfo::exists(path);
}
