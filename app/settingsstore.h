#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include "storedsettings.h"

// Reads and writes the nine settings in the platform's native store under
// the organisation and application name that main() sets. Each call makes
// its own QSettings object, so nothing is held between calls.
class settingsStore
{
public:
    // Reads every key, substituting the default for a missing one; sizes
    // outside 3..30 become 20, a cell size is held to 15..40.
    static storedSettings load();
    // Writes all nine keys, changed or not.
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
