#ifndef GAMEBINARY_H
#define GAMEBINARY_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The game's own binary, the one that TALLYWEFT_BINARY names, run as a
// player runs it on the X display, with its settings and saved games in a
// folder of the test's own.
namespace gamebinary {

// The binary's path; empty when TALLYWEFT_BINARY is not set.
QString path();

// The environment of a game whose settings and saved games live below home
// ("config" and "data"), on the X display DISPLAY names (xcb, whatever
// platform the test itself runs on), with only the locale variables given
// ("LANG=de_DE.UTF-8"). The default, C, gives the texts and menu keys as
// written.
QProcessEnvironment environment(const QString &home,
                                const QStringList &locale = {QStringLiteral("LC_ALL=C")});

// Where such a game keeps its settings; where a game of an earlier version
// kept its one game, which the game takes in among its kept games at the
// start; and the kept game played last (empty when there is none).
QString settingsFile(const QString &home);
QString savedGameFile(const QString &home);
QString lastPlayedGameFile(const QString &home);

// Writes the settings the game starts with below home, one key and value
// each ("field size", 30); false when they could not be written.
bool writeSettings(const QString &home, const QVariantMap &values);

// Starts the binary in game with that environment and these command-line
// arguments, through launcher when one is given (a command and its
// arguments that run the binary named after them, such as prlimit); a start
// that fails fails the running test.
void start(QProcess &game, const QProcessEnvironment &environment, const QStringList &launcher = {},
           const QStringList &arguments = {});
// Kills the game, if it runs, and waits for its end.
void stop(QProcess &game);

} // namespace gamebinary

#endif
