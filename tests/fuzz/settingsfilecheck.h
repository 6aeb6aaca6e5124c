#ifndef SETTINGSFILECHECK_H
#define SETTINGSFILECHECK_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes arbitrary bytes as the settings file that the game reads and
// checks what the settings loader makes of them: sizes 3..30 (else 20), a
// cell size 15..40, each value as stored where the rules accept it and its
// default where the key is missing; loading twice gives the same, and what
// was loaded survives a save and a reload unchanged.
//
// Every "@Variant(" record in the bytes is made a colour record (the type
// the game writes) before the file is written: this check reads the raw
// file with QSettings to know what the loader should return, and Qt 5.15's
// readers of some of its own types crash on damaged records (see
// known-qt-crashes/). The game itself sets such files aside before Qt
// decodes them, which the settings robustness test covers; what a colour
// record can hold stays in this check's reach.
class settingsfilecheck
{
public:
    // Points XDG_CONFIG_HOME at a temporary folder of its own and names the
    // application as main() does. Preconditions: a QCoreApplication exists
    // and no QSettings object has been made in this process yet.
    settingsfilecheck();

    // Returns an empty string when the loaded values obey the rules, else
    // the first rule broken.
    QString check(const QByteArray &contents);

private:
    static QByteArray withColourRecordsOnly(const QByteArray &contents);

    QTemporaryDir configHome;
    QString filePath;
};

#endif
