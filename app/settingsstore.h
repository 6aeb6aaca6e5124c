#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include "storedsettings.h"

// Reads and writes the settings (the table in settingkeys.h) in the
// native settings file under the organisation and application name that
// main() sets. Qt never reads that file itself: its lines are vetted first
// (settingslines.h), a file with untrustworthy lines is kept beside it as
// "<file>.damaged" (or ".damaged.2", ...) and rewritten without them, and
// Qt reads and writes a private copy of what was kept. Nothing is held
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
    // is left as it is and the change is lost.
    static void save(const storedSettings &values);
    // The colours and cell size used when nothing is stored, and restored
    // by the settings dialog's reset.
    static displaySettings defaultDisplay();

    static constexpr int defaultSize = 20;
    static constexpr int minimumSize = 3;
    static constexpr int maximumSize = 30;
    static constexpr int minimumFieldSize = 15;
    static constexpr int maximumFieldSize = 40;
};

#endif
