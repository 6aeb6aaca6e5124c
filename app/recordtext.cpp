/*
 * Turns grades, grade choices and durations into display text and keeps no state. The choices take
 * their words from grade(), so both always read alike.
 */
#include "recordtext.h"

#include <QCoreApplication>

namespace recordtext {

namespace {

// The translation context of the words.
class recordtext
{
    // Gives the class a static tr() whose context is the class name, so renaming it would lose the
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(recordtext)
};

} // namespace

QString grade(puzzlegrade grade)
{
    switch (grade) {
    case puzzlegrade::easy:
        return recordtext::tr("Easy");
    case puzzlegrade::medium:
        return recordtext::tr("Medium");
    case puzzlegrade::hard:
        return recordtext::tr("Hard");
    case puzzlegrade::expert:
        return recordtext::tr("Expert");
    }
    return QString();
}

QString choice(gradechoice choice)
{
    switch (choice) {
    case gradechoice::any:
        return recordtext::tr("Any");
    case gradechoice::easy:
        return grade(puzzlegrade::easy);
    case gradechoice::medium:
        return grade(puzzlegrade::medium);
    case gradechoice::hard:
        return grade(puzzlegrade::hard);
    case gradechoice::expert:
        return grade(puzzlegrade::expert);
    }
    return QString();
}

QString time(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds / 1000;
    const QLatin1Char zero('0');
    // Minutes get two digits only behind an hour: 65000 ms gives "1:05", while 3725000 ms is 3725
    // s, giving "02:05" here and "1:02:05" below.
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg((seconds / 60) % 60, seconds >= 3600 ? 2 : 1, 10, zero).arg(seconds % 60, 2, 10, zero);
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds);
}

} // namespace recordtext
