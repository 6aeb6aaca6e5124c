#include "settingkeys.h"

#include "settingsstore.h"

#include <QColor>

#include <climits>

const std::array<settingKey, 11> &settingKeys()
{
    using mend = settingKey::outOfRange;
    constexpr int anyMinimum = INT_MIN, anyMaximum = INT_MAX;
    static const std::array<settingKey, 11> keys{{
        {"width", settingsStore::defaultSize, settingsStore::minimumSize, settingsStore::maximumSize,
         mend::useDefault, [](const storedSettings &v) { return QVariant(v.defaultWidth); },
         [](storedSettings &v, const QVariant &value) { v.defaultWidth = value.toInt(); }},
        {"height", settingsStore::defaultSize, settingsStore::minimumSize, settingsStore::maximumSize,
         mend::useDefault, [](const storedSettings &v) { return QVariant(v.defaultHeight); },
         [](storedSettings &v, const QVariant &value) { v.defaultHeight = value.toInt(); }},
        // The board takes any click mode other than 0 as "left click or tap".
        {"clickMode", 0, anyMinimum, anyMaximum, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.clickMode); },
         [](storedSettings &v, const QVariant &value) { v.clickMode = value.toInt(); }},
        {"color solid", QColor(0x32, 0x32, 0x96), 0, 0, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.display.solid); },
         [](storedSettings &v, const QVariant &value) { v.display.solid = value.value<QColor>(); }},
        {"color blank", QColor(0xd7, 0xd7, 0xd7), 0, 0, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.display.blank); },
         [](storedSettings &v, const QVariant &value) { v.display.blank = value.value<QColor>(); }},
        {"color undecided", QColor(0xff, 0xff, 0xff), 0, 0, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.display.undecided); },
         [](storedSettings &v, const QVariant &value) { v.display.undecided = value.value<QColor>(); }},
        {"color hint solid", QColor(0x96, 0x96, 0xff), 0, 0, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.display.hintSolid); },
         [](storedSettings &v, const QVariant &value) { v.display.hintSolid = value.value<QColor>(); }},
        {"color hint blank", QColor(0xff, 0x00, 0x00), 0, 0, mend::useDefault,
         [](const storedSettings &v) { return QVariant(v.display.hintBlank); },
         [](storedSettings &v, const QVariant &value) { v.display.hintBlank = value.value<QColor>(); }},
        // A hand-edited cell size of 0, -5 or 100000 pixels would leave the
        // board unusable, so it is held to what the settings dialog offers.
        {"field size", settingsStore::defaultSize, settingsStore::minimumFieldSize,
         settingsStore::maximumFieldSize, mend::clamp,
         [](const storedSettings &v) { return QVariant(v.display.fieldSize); },
         [](storedSettings &v, const QVariant &value) { v.display.fieldSize = value.toInt(); }},
        // Off, 0, unless the player turns it on, so that the clues look as
        // they always have.
        {"grey finished clues", 0, 0, 1, mend::useDefault,
         [](const storedSettings &v) { return QVariant(int(v.display.greyFinishedClues)); },
         [](storedSettings &v, const QVariant &value) { v.display.greyFinishedClues = value.toInt() != 0; },
         false},
        // The difficulty the dimensions dialog last asked for, as
        // gradechoice counts it: 0, any puzzle, unless the player chose one.
        {"difficulty", int(gradechoice::any), int(gradechoice::any), int(gradechoice::expert), mend::useDefault,
         [](const storedSettings &v) { return QVariant(int(v.difficulty)); },
         [](storedSettings &v, const QVariant &value) { v.difficulty = gradechoice(value.toInt()); }, false},
    }};
    return keys;
}
