#ifndef SETTINGKEYS_H
#define SETTINGKEYS_H

#include "storedsettings.h"

#include <QVariant>

#include <array>

// One of the persisted settings: its key in the settings file, the
// value a missing key gives (an int, or a QColor for the five colours), the
// range a loaded number is held to, and where the main window keeps it.
struct settingKey
{
    // What a loaded number outside minimum..maximum becomes.
    enum class outOfRange { useDefault, clamp };

    const char *name;
    QVariant defaultValue;
    int minimum;
    int maximum;
    outOfRange mend;
    QVariant (*get)(const storedSettings &values);
    void (*set)(storedSettings &values, const QVariant &value);
    // A key added later is left out of the file while it holds its
    // default, so that a player who never changes it keeps the file the
    // earlier keys make.
    bool writtenAtDefault = true;

    bool isColour() const { return defaultValue.userType() == QMetaType::QColor; }
};

// The keys in the order they are read and written. Loading, saving and
// the defaults all come from this table.
const std::array<settingKey, 11> &settingKeys();

#endif
