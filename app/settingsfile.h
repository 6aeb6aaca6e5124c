#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QByteArray>
#include <QString>

// The settings file on disk, handled byte for byte and never through
// QSettings: a bounded read that opens regular files only, a copy kept
// beside it under a name of its own, and an atomic replacement.
// How a replacement went: written (the file holds the whole new content),
// or not, and then the file is byte for byte as it was and reason says why
// in the system's words.
struct writeOutcome
{
    bool written = false;
    QString reason;

    explicit operator bool() const { return written; }
};

class settingsFile
{
public:
    enum class state { absent, read, tooBig, unusable };

    // A settings file of ten keys takes a few hundred bytes.
    static constexpr qint64 maximumSize = 1024 * 1024;

    explicit settingsFile(const QString &path);

    // Where QSettings keeps the application's own file in the user's scope,
    // worked out without opening it: <config home>/<organisation>/<application>.conf.
    static QString userFilePath();

    // The file's contents into contents, when it is a regular file of at most
    // maximumSize bytes that can be read. A FIFO, a device, a folder or a
    // larger file is not read at all.
    state read(QByteArray &contents) const;
    // Keeps original in a new file beside this one (never over an earlier
    // copy), then replaces this file with replacement. When either fails
    // nothing is left changed.
    bool setAside(const QByteArray &original, const QByteArray &replacement) const;
    // Renames the file, unread, to a new name beside it.
    bool moveAside() const;
    // Replaces the file's contents in one step, making its folder first.
    writeOutcome replace(const QByteArray &contents) const;
    const QString &filePath() const { return path; }

private:
    // The n-th name for a copy: "<file>.damaged", then "<file>.damaged.2", ...
    QString asideName(int n) const;

    QString path;
};

#endif
