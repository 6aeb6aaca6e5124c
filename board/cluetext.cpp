/*
 * Builds the text of clue labels from lists of run lengths, as plain text or, with finished
 * numbers struck through, as rich text.
 */
#include "cluetext.h"

#include <QStringList>

QString columnClueText(const cluelist &clues)
{
    QStringList numbers;
    for (const auto run : clues)
        numbers << QString::number(run);
    return numbers.join(QLatin1Char('\n'));
}

QString rowClueText(const cluelist &clues)
{
    QString text;
    for (const auto run : clues)
        text += QString::number(run) + QLatin1String("  ");
    return text;
}

QString finishedClueText(const cluelist &clues, const std::vector<bool> &done, bool column, const QColor &grey)
{
    QStringList numbers;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const QString number = QString::number(clues[i]);
        // done needs an entry for each clue, since at() throws on a shorter vector.
        numbers << (done.at(i) ? QStringLiteral("<s style=\"color:%1\">%2</s>").arg(grey.name(), number) : number);
    }
    if (column)
        return numbers.join(QLatin1String("<br>"));
    // Rich text would otherwise fold each double space into one.
    return QStringLiteral("<span style=\"white-space:pre\">%1  </span>").arg(numbers.join(QLatin1String("  ")));
}
