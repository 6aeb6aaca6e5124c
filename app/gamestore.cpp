#include "gamestore.h"

#include "settingsfile.h"

#include <QStandardPaths>

QString gameStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game");
}

// The settings file's guarded handling serves the game file too: a bounded
// read of regular files only, a rename aside that never replaces an earlier
// copy, and an atomic replacement.
std::optional<savedgame> gameStore::load()
{
    const settingsFile file(filePath());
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

void gameStore::setAside()
{
    settingsFile(filePath()).moveAside();
}

bool gameStore::save(const savedgame &game)
{
    const std::string bytes = savedgameformat::write(game);
    return settingsFile(filePath()).replace(QByteArray(bytes.data(), int(bytes.size())));
}
