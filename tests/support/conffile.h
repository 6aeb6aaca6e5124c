#ifndef CONFFILE_H
#define CONFFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Writes contents as the settings file at path, making its folder first.
// QSettings rereads a file only when its size or modification time changed
// since it last read it, so every write gets a time of its own. Returns
// false when the file cannot be written.
inline bool writeConfFile(const QString &path, const QByteArray &contents)
{
    static qint64 writes = 0;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size()
        || !file.flush())
        return false;
    return file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++writes),
                            QFileDevice::FileModificationTime);
}

#endif
