#include "settingsstore.h"

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>

namespace {

int sizeOrDefault(int size)
{
    if (size < settingsStore::minimumSize || size > settingsStore::maximumSize)
        return settingsStore::defaultSize;
    return size;
}

// Qt reads a stored colour or brush record without checking its colour
// model, so a damaged file can yield a QColor whose model is none of QColor's
// models, and copying that is undefined. The model is the first byte that
// Qt writes for a colour; a colour without a known one reads as an
// unreadable colour.
QColor colorValue(const QSettings &store, const QString &key, const QColor &fallback)
{
    QVariant stored = store.value(key, fallback);
    if (!stored.convert(QMetaType::QColor))
        return QColor();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << *static_cast<const QColor *>(stored.constData());
    const int model = bytes.isEmpty() ? -1 : qint8(bytes.at(0));
    if (model < QColor::Invalid || model > QColor::ExtendedRgb)
        return QColor();
    return stored.value<QColor>();
}

// Stands in for '@' while the file is checked: Qt decodes a value only
// when it starts with '@', so with the mark it hands every record over as
// plain text.
constexpr char recordMark = '\x01';

// Whether Qt may decode one stored text: a "@Variant(" record must hold a
// colour, the only kind this store writes, or a brush of one plain colour,
// which also reads as a colour; brushes of gradients and textures carry
// lists and images, whose decoders a damaged record can crash. This store
// never writes a "@DateTime(" record.
bool isSafeRecord(const QString &text)
{
    if (!text.startsWith(QLatin1Char(recordMark)) || !text.endsWith(QLatin1Char(')')))
        return true;
    if (text.midRef(1).startsWith(QLatin1String("DateTime(")))
        return false;
    if (!text.midRef(1).startsWith(QLatin1String("Variant(")))
        return true;
    QByteArray record = text.midRef(9).toLatin1();
    QDataStream stream(&record, QIODevice::ReadOnly);
    quint32 type = 0;
    stream >> type;
    if (stream.status() == QDataStream::Ok && type == QMetaType::QColor)
        return true;
    quint8 brushStyle = 0;
    stream >> brushStyle;
    return stream.status() == QDataStream::Ok && type == QMetaType::QBrush
        && brushStyle != Qt::LinearGradientPattern && brushStyle != Qt::RadialGradientPattern
        && brushStyle != Qt::ConicalGradientPattern && brushStyle != Qt::TexturePattern;
}

// The value of c as a digit of base, or -1.
int digitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'f'             ? c - 'a' + 10
        : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                           : -1;
    return value < base ? value : -1;
}

// Whether a backslash escape spells '@': Qt reads "\x40" and "\100" as one,
// which would start a record that the mark cannot stand in for. Qt never
// writes such an escape.
bool hasEscapedAt(const QByteArray &contents)
{
    for (int i = 0; i < contents.size(); ++i) {
        if (contents.at(i) != '\\' || ++i == contents.size())
            continue;
        const char kind = contents.at(i);
        const int base = kind == 'x' ? 16 : digitValue(kind, 8) >= 0 ? 8 : 0;
        if (base == 0)
            continue; // a one-character escape, passed over with its character
        if (base == 16)
            ++i;
        quint32 value = 0;
        for (; i < contents.size() && digitValue(contents.at(i), base) >= 0; ++i)
            value = value * quint32(base) + quint32(digitValue(contents.at(i), base));
        --i; // the character after the digits may start the next escape
        if ((value & 0xffff) == '@')
            return true;
    }
    return false;
}

// Qt decodes the "@Variant(" records of a whole section when one of its
// keys is read, and of every section before it saves, and its decoders of
// some of its own types crash on a damaged record (a huge allocation). So
// the file is first read with every '@' marked, and its records checked
// here. A damaged file is moved aside to "<file>.damaged", where it can
// still be looked at, and the defaults apply.
void setAsideIfDamaged(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray contents = file.readAll();
    file.close();
    bool damaged = hasEscapedAt(contents);
    if (!damaged && contents.contains('@')) {
        contents.replace('@', recordMark);
        QTemporaryFile copy;
        if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
            return;
        const QSettings text(copy.fileName(), QSettings::IniFormat);
        for (const QString &key : text.allKeys()) {
            const QVariant value = text.value(key);
            // A value with commas comes as a list, each element a record of its own.
            const QStringList parts = value.type() == QVariant::String ? QStringList(value.toString())
                                                                       : value.toStringList();
            for (const QString &part : parts)
                damaged = damaged || !isSafeRecord(part);
        }
    }
    if (damaged) {
        const QString aside = path + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::rename(path, aside);
    }
}

} // namespace

displaySettings settingsStore::defaultDisplay()
{
    displaySettings display;
    display.solid = QColor(QStringLiteral("#323296"));
    display.blank = QColor(QStringLiteral("#D7D7D7"));
    display.undecided = QColor(QStringLiteral("#FFFFFF"));
    display.hintSolid = QColor(QStringLiteral("#9696FF"));
    display.hintBlank = QColor(QStringLiteral("#FF0000"));
    display.fieldSize = defaultSize;
    return display;
}

storedSettings settingsStore::load()
{
    setAsideIfDamaged(QSettings().fileName());
    const QSettings store;
    const displaySettings defaults = defaultDisplay();
    storedSettings values;

    values.defaultWidth = sizeOrDefault(store.value(QStringLiteral("width"), defaultSize).toInt());
    values.defaultHeight = sizeOrDefault(store.value(QStringLiteral("height"), defaultSize).toInt());
    values.clickMode = store.value(QStringLiteral("clickMode"), 0).toInt();

    values.display.solid = colorValue(store, QStringLiteral("color solid"), defaults.solid);
    values.display.blank = colorValue(store, QStringLiteral("color blank"), defaults.blank);
    values.display.undecided = colorValue(store, QStringLiteral("color undecided"), defaults.undecided);
    values.display.hintSolid = colorValue(store, QStringLiteral("color hint solid"), defaults.hintSolid);
    values.display.hintBlank = colorValue(store, QStringLiteral("color hint blank"), defaults.hintBlank);

    // A hand-edited cell size of 0, -5 or 100000 pixels would leave the board
    // unusable, so it is held to what the settings dialog can produce.
    values.display.fieldSize = std::clamp(store.value(QStringLiteral("field size"), defaultSize).toInt(),
                                          minimumFieldSize, maximumFieldSize);
    return values;
}

void settingsStore::save(const storedSettings &values)
{
    setAsideIfDamaged(QSettings().fileName());
    QSettings store;
    store.setValue(QStringLiteral("width"), values.defaultWidth);
    store.setValue(QStringLiteral("height"), values.defaultHeight);
    store.setValue(QStringLiteral("clickMode"), values.clickMode);
    store.setValue(QStringLiteral("color solid"), values.display.solid);
    store.setValue(QStringLiteral("color blank"), values.display.blank);
    store.setValue(QStringLiteral("color undecided"), values.display.undecided);
    store.setValue(QStringLiteral("color hint solid"), values.display.hintSolid);
    store.setValue(QStringLiteral("color hint blank"), values.display.hintBlank);
    store.setValue(QStringLiteral("field size"), values.display.fieldSize);
}
