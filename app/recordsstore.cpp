/*
 * Keeps the records of finished games by reading the whole file, changing the copy in memory and
 * replacing the file. Loading and adding share readStored(), which renames a file it cannot use,
 * so even a load can change the disk.
 */
#include "recordsstore.h"

#include "recordsfile.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <optional>
#include <stdexcept>

namespace {

// The records in the file, empty records when there is none, or nothing
// when a file that does not read is still there.
std::optional<gamerecords> readStored()
{
    const settingsFile file(recordsStore::path());
    QByteArray bytes;
    switch (file.read(bytes)) {
    case settingsFile::state::absent:
        return gamerecords();
    case settingsFile::state::read:
        // The view only borrows the buffer, so bytes has to outlive the parsing. Contents that do
        // not parse leave the switch and reach moveAside().
        if (recordsreading reading = readRecords(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            reading.records)
            return std::move(*reading.records);
        break;
    case settingsFile::state::tooBig:
    case settingsFile::state::unusable:
        break;
    }
    if (file.moveAside())
        return gamerecords();
    return std::nullopt;
}

} // namespace

QString recordsStore::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records");
}

gamerecords recordsStore::load()
{
    return readStored().value_or(gamerecords());
}

writeOutcome recordsStore::add(const finishedgame &game)
{
    // Not load(), which turns a damaged file that cannot be moved into empty records: writing
    // those back would destroy it.
    std::optional<gamerecords> records = readStored();
    if (!records)
        return {false, QCoreApplication::translate("recordsStore", "it does not read as records and cannot be moved aside")};
    try {
        records->add(game);
    } catch (const std::invalid_argument &) {
        return {false, QCoreApplication::translate("recordsStore", "the game is not one the records can hold")};
    }
    const std::string bytes = writeRecords(*records);
    return settingsFile(path()).replace(QByteArray(bytes.data(), int(bytes.size())));
}
