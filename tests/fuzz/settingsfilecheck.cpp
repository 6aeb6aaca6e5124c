#include "settingsfilecheck.h"

#include "conffile.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace {

// Colours compare as Qt serialises them: an extended-RGB colour read from
// a damaged record can hold NaN components, which QColor's own comparison
// finds unequal even to themselves.
QByteArray serialised(const QColor &color)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << color;
    return bytes;
}

bool operator==(const displaySettings &a, const displaySettings &b)
{
    return serialised(a.solid) == serialised(b.solid) && serialised(a.blank) == serialised(b.blank)
           && serialised(a.undecided) == serialised(b.undecided)
           && serialised(a.hintSolid) == serialised(b.hintSolid)
           && serialised(a.hintBlank) == serialised(b.hintBlank) && a.fieldSize == b.fieldSize;
}

bool operator==(const storedSettings &a, const storedSettings &b)
{
    return a.defaultWidth == b.defaultWidth && a.defaultHeight == b.defaultHeight
           && a.clickMode == b.clickMode && a.display == b.display;
}

QString describe(const storedSettings &values)
{
    const displaySettings &d = values.display;
    return QStringLiteral("width %1, height %2, click mode %3, colours %4 %5 %6 %7 %8, field size %9")
        .arg(values.defaultWidth)
        .arg(values.defaultHeight)
        .arg(values.clickMode)
        .arg(d.solid.name(QColor::HexArgb), d.blank.name(QColor::HexArgb), d.undecided.name(QColor::HexArgb),
             d.hintSolid.name(QColor::HexArgb), d.hintBlank.name(QColor::HexArgb))
        .arg(d.fieldSize);
}

// What the rules give for a size key: the stored integer when it lies in
// 3..30, else 20.
int expectedSize(const QSettings &raw, const QString &key)
{
    const int stored = raw.value(key, settingsStore::defaultSize).toInt();
    return stored >= settingsStore::minimumSize && stored <= settingsStore::maximumSize
               ? stored
               : settingsStore::defaultSize;
}

// The colour model of a colour as Qt serialises it (its first byte), read
// without loading the model as an enum value: a damaged file can give a
// QColor a model that is none of QColor's models.
int serialisedModel(const QColor &color)
{
    const QByteArray bytes = serialised(color);
    return bytes.isEmpty() ? -1 : int(qint8(bytes.at(0)));
}

bool hasKnownModel(const QColor &color)
{
    const int model = serialisedModel(color);
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

// What the rules give for a colour key: the default when the key is
// missing, else the stored value converted to a colour, which is invalid
// when the value does not convert -- or converts to a colour whose model
// is unknown, which a damaged colour or brush record gives.
QColor expectedColor(const QSettings &raw, const QString &key, const QColor &fallback)
{
    if (!raw.contains(key))
        return fallback;
    QVariant stored = raw.value(key);
    if (!stored.convert(QMetaType::QColor)
        || !hasKnownModel(*static_cast<const QColor *>(stored.constData())))
        return QColor();
    return stored.value<QColor>();
}

} // namespace

settingsfilecheck::settingsfilecheck()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    filePath = configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

QByteArray settingsfilecheck::withColourRecordsOnly(const QByteArray &contents)
{
    // The record's first four bytes are its type: 0x43 is QColor.
    QByteArray colourRecords = contents;
    return colourRecords.replace("@Variant(", "@Variant(\\0\\0\\0\\x43");
}

QString settingsfilecheck::check(const QByteArray &contents)
{
    if (!writeConfFile(filePath, withColourRecordsOnly(contents)))
        return QStringLiteral("cannot write %1").arg(filePath);
    if (QSettings().fileName() != filePath)
        return QStringLiteral("the game reads %1, not %2").arg(QSettings().fileName(), filePath);

    const storedSettings loaded = settingsStore::load();
    const QSettings raw(filePath, QSettings::IniFormat);
    const displaySettings defaults = settingsStore::defaultDisplay();

    storedSettings expected;
    expected.defaultWidth = expectedSize(raw, QStringLiteral("width"));
    expected.defaultHeight = expectedSize(raw, QStringLiteral("height"));
    expected.clickMode = raw.value(QStringLiteral("clickMode"), 0).toInt();
    expected.display.solid = expectedColor(raw, QStringLiteral("color solid"), defaults.solid);
    expected.display.blank = expectedColor(raw, QStringLiteral("color blank"), defaults.blank);
    expected.display.undecided = expectedColor(raw, QStringLiteral("color undecided"), defaults.undecided);
    expected.display.hintSolid = expectedColor(raw, QStringLiteral("color hint solid"), defaults.hintSolid);
    expected.display.hintBlank = expectedColor(raw, QStringLiteral("color hint blank"), defaults.hintBlank);
    expected.display.fieldSize =
        std::clamp(raw.value(QStringLiteral("field size"), settingsStore::defaultSize).toInt(),
                   settingsStore::minimumFieldSize, settingsStore::maximumFieldSize);
    const displaySettings &d = loaded.display;
    for (const QColor *color : {&d.solid, &d.blank, &d.undecided, &d.hintSolid, &d.hintBlank}) {
        if (!hasKnownModel(*color))
            return QStringLiteral("loaded a colour of unknown model %1").arg(serialisedModel(*color));
    }
    if (!(loaded == expected))
        return QStringLiteral("loaded %1, the rules give %2").arg(describe(loaded), describe(expected));

    const storedSettings again = settingsStore::load();
    if (!(again == loaded))
        return QStringLiteral("loaded %1, then %2").arg(describe(loaded), describe(again));

    // The reload goes through the file, not through what QSettings holds.
    settingsStore::save(loaded);
    QFile saved(filePath);
    if (!saved.open(QIODevice::ReadOnly))
        return QStringLiteral("save left no readable %1").arg(filePath);
    const QByteArray savedContents = saved.readAll();
    saved.close();
    if (!writeConfFile(filePath, savedContents))
        return QStringLiteral("cannot write %1").arg(filePath);
    const storedSettings reloaded = settingsStore::load();
    if (!(reloaded == loaded))
        return QStringLiteral("saved %1, reloaded %2").arg(describe(loaded), describe(reloaded));
    return QString();
}
