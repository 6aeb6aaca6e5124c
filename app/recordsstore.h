#ifndef RECORDSSTORE_H
#define RECORDSSTORE_H

#include "records.h"
#include "settingsfile.h"

#include <QString>

// The player's records on disk: one file, <application data folder>/records,
// replaced whole after every solved game, or left byte for byte as it was.
// A file that does not read as records is renamed aside unchanged, as a
// damaged kept game is, and the records start again; when it cannot be
// moved, nothing is written over it.
class recordsStore
{
public:
    static QString path();
    // The records kept so far; none for a missing or set-aside file.
    static gamerecords load();
    // Counts game in the records on disk.
    static writeOutcome add(const finishedgame &game);
};

#endif
