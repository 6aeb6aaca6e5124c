#ifndef FAILINGWRITES_H
#define FAILINGWRITES_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// Ways to make the game's writes fail for real, each undone when it goes.

// A file-size limit (ulimit -f) of bytes for this process, with SIGXFSZ
// ignored as the game ignores it: a write past the limit fails with EFBIG.
class fileSizeLimit
{
public:
    explicit fileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &earlier);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = earlier;
        limit.rlim_cur = bytes;
        applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~fileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &earlier);
        std::signal(SIGXFSZ, previousHandler);
    }
    fileSizeLimit(const fileSizeLimit &) = delete;
    fileSizeLimit &operator=(const fileSizeLimit &) = delete;

    bool isApplied() const { return applied; }

private:
    rlimit earlier{};
    void (*previousHandler)(int) = SIG_DFL;
    bool applied = false;
};

// A small memory file system mounted on folder, holding file with contents,
// then filled to the last byte or made read-only. Mounting needs root;
// where it is refused, isReady() is false and the caller skips.
class smallFileSystem
{
public:
    enum class state { full, readOnly };

    smallFileSystem(const QString &folder, const QString &file, const QByteArray &contents, state made)
        : where(QFile::encodeName(folder))
    {
        if (geteuid() != 0 || ::mount("tallyweft-test", where.constData(), "tmpfs", 0, "size=64k") != 0)
            return;
        mounted = true;
        QFile kept(file);
        if (!kept.open(QIODevice::WriteOnly) || kept.write(contents) != contents.size() || !kept.flush())
            return;
        kept.close();
        if (made == state::readOnly)
            ready = ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        else
            ready = fill(QDir(folder).filePath(QStringLiteral("filler")));
    }
    ~smallFileSystem()
    {
        if (mounted)
            ::umount2(where.constData(), MNT_DETACH);
    }
    smallFileSystem(const smallFileSystem &) = delete;
    smallFileSystem &operator=(const smallFileSystem &) = delete;

    bool isReady() const { return ready; }

private:
    // As dd fills a disk: until it says no more, down to the last byte.
    static bool fill(const QString &path)
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        for (int size = block.size(); size > 0; size /= 2) {
            while (filler.write(block.constData(), size) == size) {
            }
        }
        return true;
    }

    QByteArray where;
    bool mounted = false;
    bool ready = false;
};

#endif
