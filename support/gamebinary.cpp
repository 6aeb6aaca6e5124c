/*
 * Prepares, starts and kills a separate game process whose files stay below one home folder.
 * environment() points the XDG variables at the same config and data folders that the path
 * functions spell out, so both must change together.
 */
#include "gamebinary.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace gamebinary {

QString path()
{
    return qEnvironmentVariable("TALLYWEFT_BINARY");
}

QProcessEnvironment environment(const QString &home, const QStringList &locale)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Inherited values go first: a leftover LC_ALL would outrank a LANG given in locale.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QLatin1String(name));
    // Splits at the first equals sign only, so a value may contain more of them.
    for (const QString &variable : locale)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    variables.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
    variables.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return variables;
}

QString settingsFile(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("config/tallyweft/tallyweft.conf"));
}

QString savedGameFile(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("data/tallyweft/tallyweft/game"));
}

QString lastPlayedGameFile(const QString &home)
{
    const QDir games(QDir(home).filePath(QStringLiteral("data/tallyweft/tallyweft/games")));
    // QDir::Time lists the newest first, so the first name without a dot is the one modified last.
    for (const QString &name : games.entryList(QDir::Files, QDir::Time)) {
        if (!name.contains(QLatin1Char('.')))
            return games.filePath(name);
    }
    return QString();
}

bool writeSettings(const QString &home, const QVariantMap &values)
{
    QSettings store(settingsFile(home), QSettings::IniFormat);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        store.setValue(value.key(), value.value());
    // status() can report a failed write only once sync() has tried it.
    store.sync();
    return store.status() == QSettings::NoError;
}

void start(QProcess &game, const QProcessEnvironment &environment, const QStringList &launcher,
           const QStringList &arguments)
{
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    if (launcher.isEmpty())
        game.start(path(), arguments);
    else
        game.start(launcher.first(), launcher.mid(1) << path() << arguments);
    // On failure this returns from start() alone, and the caller runs on.
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
}

void stop(QProcess &game)
{
    if (game.state() == QProcess::NotRunning)
        return;
    game.kill();
    // kill() does not wait for the process to end.
    game.waitForFinished();
}

} // namespace gamebinary
