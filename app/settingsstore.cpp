#include "settingsstore.h"

#include "settingkeys.h"
#include "settingsfile.h"
#include "settingslines.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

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

// Qt reads and writes the settings only in a private copy of the vetted
// lines, in a folder of its own under the temporary folder.
class privateCopy
{
public:
    explicit privateCopy(const QByteArray &contents)
        : folder(QDir::tempPath() + QStringLiteral("/settings-XXXXXX"))
    {
        if (!folder.isValid())
            return;
        QFile file(path());
        ready = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush();
    }

    bool isReady() const { return ready; }
    QString path() const { return folder.filePath(QStringLiteral("settings.conf")); }

    // What Qt left in the copy.
    std::optional<QByteArray> contents() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    }

private:
    QTemporaryDir folder;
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
    const privateCopy copy(trusted.kept);
    if (!copy.isReady())
        return defaultValues();
    const QSettings store(copy.path(), QSettings::IniFormat);
    storedSettings values;
    for (const settingKey &key : settingKeys())
        key.set(values, loadedValue(store, key));
    return values;
}

void settingsStore::save(const storedSettings &values)
{
    const settingsFile file(settingsFile::userFilePath());
    const trustedFile trusted = vetFile(file);
    if (!trusted.usable)
        return;
    const privateCopy copy(trusted.kept);
    if (!copy.isReady())
        return;
    {
        QSettings store(copy.path(), QSettings::IniFormat);
        for (const settingKey &key : settingKeys()) {
            const QVariant value = key.get(values);
            if (key.writtenAtDefault || value != key.defaultValue)
                store.setValue(QLatin1String(key.name), value);
            else
                store.remove(QLatin1String(key.name));
        }
        store.sync();
        if (store.status() != QSettings::NoError)
            return;
    }
    const std::optional<QByteArray> saved = copy.contents();
    if (!saved)
        return;
    if (trusted.setAside)
        file.setAside(trusted.original, *saved);
    else
        file.replace(*saved);
}
