#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(fileWrites, "tallyweft.files")

namespace {

// How many copies may pile up beside the file before no more are made.
constexpr int maximumCopies = 1000;

} // namespace

settingsFile::settingsFile(const QString &path) : path(path) {}

QString settingsFile::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()
           + QStringLiteral(".conf");
}

QString settingsFile::asideName(int n) const
{
    return path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
}

settingsFile::state settingsFile::read(QByteArray &contents) const
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? state::absent : state::unusable;
    if (!S_ISREG(info.st_mode))
        return state::unusable;
    if (info.st_size > maximumSize)
        return state::tooBig;
    // Checked again on what was opened, in case the file was swapped; a
    // FIFO put there meanwhile does not block the open.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return state::unusable;
    QFile file;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return state::unusable;
    }
    // In pieces: a buffer of the largest size for every read costs more than
    // the whole of a usual file.
    constexpr qint64 piece = 16 * 1024;
    contents.clear();
    while (contents.size() <= maximumSize) {
        const QByteArray read = file.read(piece);
        if (file.error() != QFileDevice::NoError)
            return state::unusable;
        if (read.isEmpty())
            break;
        contents += read;
    }
    return contents.size() > maximumSize ? state::tooBig : state::read;
}

bool settingsFile::setAside(const QByteArray &original, const QByteArray &replacement) const
{
    for (int n = 1; n <= maximumCopies; ++n) {
        const QByteArray name = QFile::encodeName(asideName(n));
        // Created anew or not at all: an earlier copy, a folder or a link of
        // that name is passed over.
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return false;
        QFile copy;
        const bool kept = copy.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
                          && copy.write(original) == original.size() && copy.flush()
                          && ::fsync(descriptor) == 0;
        if (!copy.isOpen())
            ::close(descriptor);
        copy.close();
        if (kept && replace(replacement).written)
            return true;
        ::unlink(name.constData());
        return false;
    }
    return false;
}

bool settingsFile::moveAside() const
{
    const QByteArray name = QFile::encodeName(path);
    for (int n = 1; n <= maximumCopies; ++n) {
        const QByteArray aside = QFile::encodeName(asideName(n));
        if (::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// QSaveFile::write() only fills a buffer: the real write happens in
// commit(), which renames the file over the old one even when that write
// failed (a full disk, a size limit). So everything is flushed and checked
// first, and the temporary file is dropped on any failure.
writeOutcome settingsFile::replace(const QByteArray &contents) const
{
    writeOutcome outcome;
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        outcome.reason = QCoreApplication::translate("settingsFile", "its folder %1 cannot be made")
                             .arg(QDir::toNativeSeparators(folder));
        qCWarning(fileWrites) << "cannot make the folder of" << path << ":" << outcome.reason;
        return outcome;
    }
    QSaveFile file(path);
    errno = 0;
    const bool complete = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
                          && file.flush() && file.error() == QFileDevice::NoError;
    // The system's own reason where the failed call left one: Qt says
    // "Unknown error" for a write cut short by a size limit.
    const int failure = complete ? 0 : errno;
    // An uncommitted QSaveFile removes its temporary file as it goes.
    outcome.written = complete && file.commit();
    if (!outcome.written) {
        outcome.reason = failure != 0 ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString();
        qCWarning(fileWrites) << "kept" << path << "as it was; writing failed:" << outcome.reason;
    }
    return outcome;
}
