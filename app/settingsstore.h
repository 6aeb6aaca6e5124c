#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include "boardsize.h"
#include "settingsfile.h"
#include "storedsettings.h"

// Reads and writes the settings (the table in settingkeys.h) in the
// native settings file under the organisation and application name that
// main() sets. Qt never reads that file itself: its lines are vetted first
// (settingslines.h), a file with untrustworthy lines is kept beside it as
// "<file>.damaged" (or ".damaged.2", ...) and rewritten without them, Qt
// reads a private copy in memory of what was kept, and the game writes its
// own records into the kept lines (settingsrecords.h). Nothing is held
// between calls.
class settingsStore
{
public:
    // Reads every key, substituting the default for a missing one; sizes
    // outside 3..30 become 20, a cell size is held to 15..40. A file that
    // cannot be vetted gives the defaults.
    static storedSettings load();
    // Writes every key, changed or not, keeping every other trusted line.
    // A file that cannot be vetted, or whose damaged original cannot be kept,
    // is left as it is, and the outcome says why.
    static writeOutcome save(const storedSettings &values);
    // The colours and cell size used when nothing is stored, and restored
    // by the settings dialog's reset.
    static displaySettings defaultDisplay();

    static constexpr int defaultSize = 20;
    static constexpr int minimumSize = boardsize::minimum;
    static constexpr int maximumSize = boardsize::maximum;
    static constexpr int minimumFieldSize = 15;
    static constexpr int maximumFieldSize = 40;
};

#endif
