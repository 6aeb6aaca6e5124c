#ifndef SETTINGSFILECHECK_H
#define SETTINGSFILECHECK_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes arbitrary bytes as the settings file that the game reads, then
// loads it, saves what was loaded and loads again, as the game does when
// the settings dialog is accepted. Nothing may crash; loaded sizes lie in
// 3..30 and cell sizes in 15..40, and every colour has a colour model Qt
// knows; the file is changed only with its original kept beside it, byte
// for byte; and the second load gives the same nine values as the first.
class settingsfilecheck
{
public:
    // Points XDG_CONFIG_HOME at a temporary folder of its own and names the
    // application as main() does. Precondition: a QCoreApplication exists.
    settingsfilecheck();

    // Returns an empty string when the store kept the rules, else the first
    // rule broken.
    QString check(const QByteArray &contents);

private:
    QTemporaryDir configHome;
    QString filePath;
};

#endif
