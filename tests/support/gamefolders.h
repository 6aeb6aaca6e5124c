#ifndef GAMEFOLDERS_H
#define GAMEFOLDERS_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

// Gives the game's code in this test program the names the game runs under
// and folders of the test's own below home: the settings in home itself,
// the kept game in home/data. Call before the first QSettings is made, so
// that nothing reaches the user's settings or saved game.
inline void useGameFoldersIn(const QString &home)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

#endif
