/*
 * Puts a hint's outcome into one translated sentence. The kind of outcome picks the sentence; for
 * a deduction its reason then picks among templates, whose placeholders are filled with the line's
 * name and the cells concerned. Separate wordings for one run or several, and for one cell or
 * several, keep the grammar right.
 */
#include "hinttext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translation context of the sentences.
class hint
{
    // The macro gives the class a static tr() whose context is the class name, so renaming the
    // class would cut the sentences off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(hint)
};

// Both ends of a span belong to it, hence the + 1: spans 2 to 4 and 7 to 7 give 3 + 1 = 4 cells.
int cellCount(const std::vector<cellspan> &spans)
{
    int cells = 0;
    for (const cellspan &span : spans)
        cells += span.last - span.first + 1;
    return cells;
}

// "Row 7 (8 1)": the line as the board shows it, counted from 1.
QString lineName(const hintoutcome &outcome)
{
    QStringList runs;
    for (std::uint64_t run : outcome.clue)
        runs << QString::number(run);
    // The index counts from 0, so index 6 is shown as 7. The first arg() fills %1 and the second
    // %2.
    const QString name = outcome.axis == lineaxis::row ? hint::tr("Row %1 (%2)") : hint::tr("Column %1 (%2)");
    return name.arg(outcome.index + 1).arg(runs.join(QLatin1Char(' ')));
}

// "columns 2 to 4 and 7": the cells of a row are named by their columns,
// those of a column by their rows.
QString cellsName(const hintoutcome &outcome, const std::vector<cellspan> &spans)
{
    // Span ends are printed as they are, so they must already count from 1, unlike the line's
    // index.
    QStringList parts;
    for (const cellspan &span : spans) {
        parts << (span.first == span.last ? QString::number(span.first)
                                          : hint::tr("%1 to %2").arg(span.first).arg(span.last));
    }
    // value(0) gives an empty string when there are no spans, where at(0) would be out of range;
    // combinedText asks for both lists before it knows whether one is empty.
    QString list = parts.value(0);
    // Each round wraps the list so far and adds one part, the last with "and": "2 to 4", "7" and
    // "9" become "2 to 4, 7" and then "2 to 4, 7 and 9".
    for (int i = 1; i < parts.size(); ++i)
        list = (i + 1 == parts.size() ? hint::tr("%1 and %2") : hint::tr("%1, %2")).arg(list, parts.at(i));
    // The noun follows the number of cells, not of spans: the single span 2 to 4 still needs the
    // plural.
    const bool one = cellCount(spans) == 1;
    if (outcome.axis == lineaxis::row)
        return (one ? hint::tr("column %1") : hint::tr("columns %1")).arg(list);
    return (one ? hint::tr("row %1") : hint::tr("rows %1")).arg(list);
}

// Returns the sentence with %1 and %2 still open, for the caller to fill with the line and its
// cells. The count passed to tr() only selects a translation's plural form, as the text holds no
// %n.
QString overlapText(bool oneRun, int cells)
{
    if (oneRun) {
        return cells == 1
                   ? hint::tr("%1: every way to place this run in the free cells covers %2, so it is solid.")
                   : hint::tr("%1: every way to place this run in the free cells covers %2, so they are solid.",
                              nullptr, cells);
    }
    return cells == 1
               ? hint::tr("%1: every way to place these runs in the free cells covers %2, so it is solid.")
               : hint::tr("%1: every way to place these runs in the free cells covers %2, so they are solid.",
                          nullptr, cells);
}

// The counterpart of overlapText for blank cells, with the same open placeholders; cells must
// count the blank spans here.
QString unreachableText(bool oneRun, int cells)
{
    if (oneRun) {
        return cells == 1
                   ? hint::tr("%1: no way to place this run in the free cells reaches %2, so it is blank.")
                   : hint::tr("%1: no way to place this run in the free cells reaches %2, so they are blank.",
                              nullptr, cells);
    }
    return cells == 1
               ? hint::tr("%1: no way to place these runs in the free cells reaches %2, so it is blank.")
               : hint::tr("%1: no way to place these runs in the free cells reaches %2, so they are blank.",
                          nullptr, cells);
}

QString combinedText(const hintoutcome &outcome, const QString &line, bool oneRun)
{
    const QString solid = cellsName(outcome, outcome.solidSpans);
    const QString blank = cellsName(outcome, outcome.blankSpans);
    // A side without cells is left out of the sentence, so that no empty list of cells is named.
    if (outcome.blankSpans.empty()) {
        return (oneRun ? hint::tr("%1: with the marks it already holds, every way to place this run makes %2 "
                                  "solid.")
                       : hint::tr("%1: with the marks it already holds, every way to place these runs makes %2 "
                                  "solid."))
            .arg(line, solid);
    }
    if (outcome.solidSpans.empty()) {
        return (oneRun ? hint::tr("%1: with the marks it already holds, every way to place this run makes %2 "
                                  "blank.")
                       : hint::tr("%1: with the marks it already holds, every way to place these runs makes %2 "
                                  "blank."))
            .arg(line, blank);
    }
    return (oneRun ? hint::tr("%1: with the marks it already holds, every way to place this run makes %2 solid "
                              "and %3 blank.")
                   : hint::tr("%1: with the marks it already holds, every way to place these runs makes %2 solid "
                              "and %3 blank."))
        .arg(line, solid, blank);
}

QString deductionText(const hintoutcome &outcome)
{
    const QString line = lineName(outcome);
    const bool oneRun = outcome.clue.size() == 1;
    switch (outcome.reason) {
    case hintreason::emptyClue:
        return hint::tr("%1: the clue is 0, so every cell is blank.").arg(line);
    case hintreason::complete:
        return hint::tr("%1: the solid marks already form the clue, so every other cell is blank.").arg(line);
    case hintreason::exactFit:
        // A single run that fits exactly leaves no blanks, so every cell is solid. With several,
        // the gaps are blank and the cells are only "settled": 8 and 1 fill 8 + 1 + 1 = 10 cells.
        return (oneRun ? hint::tr("%1: this run fills all %2 cells, so every cell is solid.")
                       : hint::tr("%1: these runs, one blank apart, fill all %2 cells, so every cell is settled."))
            .arg(line)
            .arg(outcome.length);
    case hintreason::overlap:
        return overlapText(oneRun, cellCount(outcome.solidSpans))
            .arg(line, cellsName(outcome, outcome.solidSpans));
    case hintreason::unreachable:
        return unreachableText(oneRun, cellCount(outcome.blankSpans))
            .arg(line, cellsName(outcome, outcome.blankSpans));
    case hintreason::combined:
        // Leaves the switch for combinedText, which words its own sentence by which span lists
        // hold cells.
        break;
    }
    return combinedText(outcome, line, oneRun);
}

} // namespace

QString hintText(const hintoutcome &outcome)
{
    switch (outcome.kind) {
    case hintkind::wrongMarks:
        // tr() puts wrongCount in place of %n, and the singular has its own text so that it reads
        // correctly even without a translation loaded.
        return outcome.wrongCount == 1
                   ? hint::tr("One mark is wrong; the highlighted row and column hold it.")
                   : hint::tr("%n marks are wrong; the highlighted rows and columns hold them.", nullptr,
                              outcome.wrongCount);
    case hintkind::deduction:
        return deductionText(outcome);
    case hintkind::nothing:
        break;
    }
    return hint::tr("Nothing more can be deduced from the marks.");
}
