#include "settingsstore.h"

#include "settingkeys.h"
#include "settingsfile.h"
#include "settingslines.h"
#include "settingsrecords.h"

#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <optional>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The settings file as far as Qt may read it.
struct trustedFile
{
    bool usable = false;    // false: the file could not be vetted and is left alone
    bool setAside = false;  // lines were dropped, and the original must be kept
    QByteArray original;
    QByteArray kept;
};

// Reads and vets the settings file. A regular file too large to vet is
// renamed aside, unread, and counts as no file; anything else that cannot
// be read (a FIFO, a device, a folder) is not touched.
trustedFile vetFile(const settingsFile &file)
{
    trustedFile trusted;
    switch (file.read(trusted.original)) {
    case settingsFile::state::absent:
        trusted.usable = true;
        break;
    case settingsFile::state::tooBig:
        trusted.usable = file.moveAside();
        break;
    case settingsFile::state::unusable:
        break;
    case settingsFile::state::read: {
        vettedSettings vetted = vetSettingsText(trusted.original);
        trusted.usable = true;
        trusted.setAside = vetted.droppedLines > 0;
        trusted.kept = std::move(vetted.kept);
        break;
    }
    }
    return trusted;
}

// Qt reads the settings only from a private copy of the vetted lines: a
// file in memory, which needs no folder, leaves nothing behind when the game
// is killed and that no other program can change under it.
class privateCopy
{
public:
    explicit privateCopy(const QByteArray &contents)
        : descriptor(::memfd_create("tallyweft.conf", MFD_CLOEXEC))
    {
        qint64 written = 0;
        while (descriptor >= 0 && written < contents.size()) {
            const ssize_t step = ::write(descriptor, contents.constData() + written, size_t(contents.size() - written));
            if (step <= 0)
                return;
            written += step;
        }
        // QSettings caches files by name, size and modification time, and
        // the kernel hands out the same descriptor number again: a time of
        // each copy's own, a millisecond apart, keeps one copy from being
        // taken for another.
        static std::atomic<long> copies{0};
        const long copy = ++copies;
        const timespec times[2] = {{0, UTIME_OMIT}, {copy / 1000, (copy % 1000) * 1000000}};
        ready = descriptor >= 0 && ::futimens(descriptor, times) == 0;
    }
    ~privateCopy()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    privateCopy(const privateCopy &) = delete;
    privateCopy &operator=(const privateCopy &) = delete;

    bool isReady() const { return ready; }
    // Opening this path opens the copy itself.
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(descriptor); }

private:
    int descriptor;
    bool ready = false;
};

storedSettings defaultValues()
{
    storedSettings values;
    for (const settingKey &key : settingKeys())
        key.set(values, key.defaultValue);
    return values;
}

// A stored value by the load rules: a missing key gives its default, a
// colour that does not convert an invalid colour, a number outside its
// range its default or the nearest end.
QVariant loadedValue(const QSettings &store, const settingKey &key)
{
    QVariant value = store.value(QLatin1String(key.name), key.defaultValue);
    if (key.isColour())
        return QVariant(value.value<QColor>());
    const int number = value.toInt();
    if (key.mend == settingKey::outOfRange::clamp)
        return std::clamp(number, key.minimum, key.maximum);
    return number >= key.minimum && number <= key.maximum ? number : key.defaultValue.toInt();
}

// The values a vetted text gives, read by Qt from a private copy.
std::optional<storedSettings> valuesOf(const QByteArray &kept)
{
    const privateCopy copy(kept);
    if (!copy.isReady())
        return std::nullopt;
    const QSettings store(copy.path(), QSettings::IniFormat);
    storedSettings values;
    for (const settingKey &key : settingKeys())
        key.set(values, loadedValue(store, key));
    return values;
}

// A value as QSettings writes it: a number as it reads, any other value
// (a colour) as a QVariant streamed in Qt 4.0's form.
QByteArray recordValue(const QVariant &value)
{
    if (value.userType() == QMetaType::Int)
        return QByteArray::number(value.toInt());
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
    }
    return qtEscaped("@Variant(" + bytes + ')');
}

bool sameSettings(const storedSettings &a, const storedSettings &b)
{
    for (const settingKey &key : settingKeys()) {
        if (key.get(a) != key.get(b))
            return false;
    }
    return true;
}

} // namespace

displaySettings settingsStore::defaultDisplay()
{
    return defaultValues().display;
}

storedSettings settingsStore::load()
{
    const settingsFile file(settingsFile::userFilePath());
    const trustedFile trusted = vetFile(file);
    if (trusted.setAside)
        file.setAside(trusted.original, trusted.kept);
    if (!trusted.usable || trusted.kept.isEmpty())
        return defaultValues();
    return valuesOf(trusted.kept).value_or(defaultValues());
}

// Written into the vetted lines and read back before it replaces the file:
// a text that would not give exactly these values is not written.
writeOutcome settingsStore::save(const storedSettings &values)
{
    const settingsFile file(settingsFile::userFilePath());
    const trustedFile trusted = vetFile(file);
    writeOutcome outcome;
    if (!trusted.usable) {
        outcome.reason = QCoreApplication::translate("settingsStore", "it is not a file that can be read");
        return outcome;
    }
    QList<settingsRecord> records;
    QList<QByteArray> dropped;
    for (const settingKey &key : settingKeys()) {
        const QVariant value = key.get(values);
        if (key.writtenAtDefault || value != key.defaultValue)
            records.append({QByteArray(key.name), recordValue(value)});
        else
            dropped.append(QByteArray(key.name));
    }
    const QByteArray text = withRecords(trusted.kept, records, dropped);
    if (text.size() > settingsFile::maximumSize) {
        outcome.reason = QCoreApplication::translate("settingsStore", "it would grow larger than a settings file can be");
        return outcome;
    }
    const std::optional<storedSettings> written = valuesOf(text);
    if (!written || !sameSettings(*written, values)) {
        outcome.reason =
            QCoreApplication::translate("settingsStore", "its lines could not be made to hold the new settings");
        return outcome;
    }
    if (trusted.setAside) {
        outcome.written = file.setAside(trusted.original, text);
        if (!outcome.written)
            outcome.reason = QCoreApplication::translate("settingsStore", "its damaged original could not be kept");
        return outcome;
    }
    return file.replace(text);
}
