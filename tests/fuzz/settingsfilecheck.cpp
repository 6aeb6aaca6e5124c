/*
 * Puts the bytes where the settings store looks for its file, loads them, and checks the values
 * and what became of the file. It then saves the loaded values and loads them a second time for
 * comparison. The constructor redirects the configuration folder for the whole process, so it must
 * run before check. The helpers compare and print settings through the same list of serialised
 * colours.
 */
#include "settingsfilecheck.h"

#include "conffile.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Colours compare as Qt serialises them, which also holds for a colour
// whose fields QColor's own comparison would not look at.
QByteArray serialised(const QColor &color)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << color;
    return bytes;
}

// The order is fixed, as operator== compares the lists position by position and describe prints
// them in this order.
QList<QByteArray> colours(const storedSettings &values)
{
    const displaySettings &d = values.display;
    return {serialised(d.solid), serialised(d.blank), serialised(d.undecided), serialised(d.hintSolid),
            serialised(d.hintBlank)};
}

// A field added to storedSettings has to be added here and in describe, or its loss between saving
// and loading goes unnoticed.
bool operator==(const storedSettings &a, const storedSettings &b)
{
    return a.defaultWidth == b.defaultWidth && a.defaultHeight == b.defaultHeight && a.clickMode == b.clickMode
           && a.display.fieldSize == b.display.fieldSize && colours(a) == colours(b);
}

QString describe(const storedSettings &values)
{
    QStringList colourText;
    for (const QByteArray &colour : colours(values))
        colourText << QString::fromLatin1(colour.toHex());
    return QStringLiteral("width %1, height %2, click mode %3, colours %4, field size %5")
        .arg(values.defaultWidth)
        .arg(values.defaultHeight)
        .arg(values.clickMode)
        .arg(colourText.join(QLatin1Char(' ')))
        .arg(values.display.fieldSize);
}

// The first rule of loading that values break, or an empty string.
QString brokenLoadRule(const storedSettings &values)
{
    // Both bounds are inclusive, so the minimum and the maximum themselves pass.
    const auto inside = [](int value, int minimum, int maximum) { return value >= minimum && value <= maximum; };
    if (!inside(values.defaultWidth, settingsStore::minimumSize, settingsStore::maximumSize)
        || !inside(values.defaultHeight, settingsStore::minimumSize, settingsStore::maximumSize)
        || !inside(values.display.fieldSize, settingsStore::minimumFieldSize, settingsStore::maximumFieldSize))
        return QStringLiteral("a size out of range: %1").arg(describe(values));
    for (const QByteArray &colour : colours(values)) {
        // The first byte is the colour model: Invalid, Rgb, Hsv, Cmyk, Hsl or ExtendedRgb.
        if (colour.isEmpty() || colour.at(0) < 0 || colour.at(0) > 5)
            return QStringLiteral("a colour of unknown model: %1").arg(describe(values));
    }
    return QString();
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

settingsfilecheck::settingsfilecheck()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    filePath = configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

QString settingsfilecheck::check(const QByteArray &contents)
{
    // Removing the folder also drops the ".damaged" copy of an earlier input, which would
    // otherwise be compared with the present contents.
    QDir folder(QFileInfo(filePath).path());
    folder.removeRecursively();
    if (!writeConfFile(filePath, contents))
        return QStringLiteral("cannot write %1").arg(filePath);

    const storedSettings loaded = settingsStore::load();
    const QString broken = brokenLoadRule(loaded);
    if (!broken.isEmpty())
        return broken;
    const QString copy = filePath + QStringLiteral(".damaged");
    // If load left a copy, the copy must hold the input bytes; without one, the settings file
    // itself must still hold them. This has to come before save, which may rewrite the file.
    if (QFile::exists(copy) ? contentsOf(copy) != contents : contentsOf(filePath) != contents)
        return QStringLiteral("the file changed and its original was not kept");

    settingsStore::save(loaded);
    const storedSettings reloaded = settingsStore::load();
    if (!(reloaded == loaded))
        return QStringLiteral("loaded %1, saved and loaded %2").arg(describe(loaded), describe(reloaded));
    return QString();
}
