// The sentence a hint shows, for every kind of outcome and every reason,
// built from hints written as text.

#include "hinttext.h"

#include "hint.h"

#include <QTest>

namespace {

// Each step shifts the earlier cells up by one, so the first character ends in the highest used
// bit and the last in bit 0. With set '#', ".##." runs through 0, 1, 3 and ends at 6, binary 0110.
// An empty text gives 0, and a text longer than linemask has bits would lose its first cells.
linemask maskOfCells(const QString &cells, QChar set)
{
    linemask mask = 0;
    for (QChar cell : cells)
        mask = (mask << 1) | (cell == set ? 1 : 0);
    return mask;
}

// A linear search through a small table. A name missing from it stops the whole test program, so a
// mistyped data row cannot pass as some other reason; a new reason needs an entry here before a
// row can use it.
hintreason reasonOf(const QString &name)
{
    const std::pair<const char *, hintreason> reasons[] = {
        {"emptyClue", hintreason::emptyClue}, {"complete", hintreason::complete},
        {"exactFit", hintreason::exactFit},   {"overlap", hintreason::overlap},
        {"unreachable", hintreason::unreachable}, {"combined", hintreason::combined},
    };
    for (const auto &reason : reasons) {
        if (name == QLatin1String(reason.first))
            return reason.second;
    }
    // qFatal ends the program; the return after it only gives every path a value.
    qFatal("unknown reason %s", qPrintable(name));
    return hintreason::combined;
}

// line: "row 7" or "column 3", from 1; clue: "8 1"; cells along the line:
// "#" settled solid, "-" settled blank, "." left alone.
hintoutcome deduction(const QString &line, const QString &clue, const QString &reason, const QString &cells)
{
    hintoutcome outcome;
    outcome.kind = hintkind::deduction;
    // Text that does not start with "row" counts as a column.
    outcome.axis = line.startsWith(QLatin1String("row")) ? lineaxis::row : lineaxis::column;
    // Takes what follows the first space and turns the 1-based number into an index: "row 7" gives
    // 6.
    outcome.index = line.section(QLatin1Char(' '), 1).toInt() - 1;
    // The line is as long as its cell text; the "fills all 5 cells" sentences depend on this
    // number.
    outcome.length = cells.size();
    // "8 1" becomes the list 8, 1, and "0" becomes a list holding one 0, not an empty list.
    for (const QString &run : clue.split(QLatin1Char(' ')))
        outcome.clue.push_back(run.toULongLong());
    outcome.reason = reasonOf(reason);
    outcome.solidCells = maskOfCells(cells, QLatin1Char('#'));
    outcome.blankCells = maskOfCells(cells, QLatin1Char('-'));
    // The spans come from the masks, so the two descriptions of the same cells cannot disagree.
    // The length is needed because a mask alone does not tell where the line begins: "..##.." and
    // "##.." both give 12.
    outcome.solidSpans = cellSpans(outcome.solidCells, outcome.length);
    outcome.blankSpans = cellSpans(outcome.blankCells, outcome.length);
    return outcome;
}

} // namespace

class tst_hinttext : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then calls the slot of the same name once for
    // each row it added.
    void wrongMarks_data();
    void wrongMarks();
    void nothing();
    void deduction_data();
    void deduction();
};

void tst_hinttext::wrongMarks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sentence");

    // A count of 1 has a sentence of its own; from 2 on the number is written as digits, with the
    // plural.
    QTest::newRow("one") << 1 << "One mark is wrong; the highlighted row and column hold it.";
    QTest::newRow("two") << 2 << "2 marks are wrong; the highlighted rows and columns hold them.";
    QTest::newRow("many") << 31 << "31 marks are wrong; the highlighted rows and columns hold them.";
}

void tst_hinttext::wrongMarks()
{
    QFETCH(int, count);
    QFETCH(QString, sentence);
    hintoutcome outcome;
    outcome.kind = hintkind::wrongMarks;
    outcome.wrongCount = count;
    // Two rows and one column stay the same for each count, so the row with count 1 shows that the
    // wording follows wrongCount and not the number of highlighted lines.
    outcome.wrongRows = {0, 4};
    outcome.wrongColumns = {2};
    QCOMPARE(hintText(outcome), sentence);
}

void tst_hinttext::nothing()
{
    // A default-constructed outcome must already mean that there is nothing to deduce.
    QCOMPARE(hintText(hintoutcome()), QStringLiteral("Nothing more can be deduced from the marks."));
}

void tst_hinttext::deduction_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("sentence");

    // The second cell is left alone, yet the sentence speaks of every cell: for this reason the
    // cells are not listed.
    QTest::newRow("empty clue, row") << "row 3" << "0" << "emptyClue" << "-.---"
                                     << "Row 3 (0): the clue is 0, so every cell is blank.";
    QTest::newRow("empty clue, column") << "column 12" << "0" << "emptyClue" << "---"
                                        << "Column 12 (0): the clue is 0, so every cell is blank.";
    QTest::newRow("complete") << "row 2" << "2 1" << "complete" << "..-.-"
                              << "Row 2 (2 1): the solid marks already form the clue, so every other cell is blank.";
    QTest::newRow("exact fit, one run") << "column 4" << "5" << "exactFit" << "#####"
                                        << "Column 4 (5): this run fills all 5 cells, so every cell is solid.";
    // 2 + 1 + 2 fills the 5 cells. The gap is blank, so the sentence says "settled" where a single
    // run says "solid".
    QTest::newRow("exact fit, runs")
        << "row 1" << "2 2" << "exactFit" << "##-##"
        << "Row 1 (2 2): these runs, one blank apart, fill all 5 cells, so every cell is settled.";
    // The runs need 8 + 1 + 1 = 10 of 14 cells, which leaves 4 to shift by. The run of 8 starts at
    // cell 1 to 5, so cells 5 to 8 are covered wherever it lies. Cells of a row are named by their
    // columns.
    QTest::newRow("overlap, runs, cells")
        << "row 7" << "8 1" << "overlap" << "....####......"
        << "Row 7 (8 1): every way to place these runs in the free cells covers columns 5 to 8, so they are solid.";
    QTest::newRow("overlap, run, cell")
        << "row 2" << "3" << "overlap" << ".....#.."
        << "Row 2 (3): every way to place this run in the free cells covers column 6, so it is solid.";
    // Cells of a column are named by rows, and two neighbours already read as a stretch, "3 to 4".
    QTest::newRow("overlap, run, cells, column")
        << "column 5" << "4" << "overlap" << "..##.."
        << "Column 5 (4): every way to place this run in the free cells covers rows 3 to 4, so they are solid.";
    QTest::newRow("overlap, runs, cell")
        << "row 4" << "2 3" << "overlap" << "...#...."
        << "Row 4 (2 3): every way to place these runs in the free cells covers column 4, so it is solid.";
    // Stretches are joined by commas, with "and" before the last; a stretch of one cell is a bare
    // number.
    QTest::newRow("overlap, three stretches")
        << "row 9" << "1 3 1" << "overlap" << "#.##.....#"
        << "Row 9 (1 3 1): every way to place these runs in the free cells covers columns 1, 3 to 4 and 10, "
           "so they are solid.";
    // Two separate single cells still take the plural, though neither is a stretch.
    QTest::newRow("overlap, two single cells")
        << "column 2" << "2 2" << "overlap" << ".#..#."
        << "Column 2 (2 2): every way to place these runs in the free cells covers rows 2 and 5, so they are solid.";
    QTest::newRow("unreachable, run, cell")
        << "row 1" << "2" << "unreachable" << "...-......."
        << "Row 1 (2): no way to place this run in the free cells reaches column 4, so it is blank.";
    QTest::newRow("unreachable, run, cells")
        << "row 5" << "3" << "unreachable" << "-.--........--"
        << "Row 5 (3): no way to place this run in the free cells reaches columns 1, 3 to 4 and 13 to 14, "
           "so they are blank.";
    QTest::newRow("unreachable, runs, cell")
        << "row 6" << "1 1" << "unreachable" << ".-...."
        << "Row 6 (1 1): no way to place these runs in the free cells reaches column 2, so it is blank.";
    QTest::newRow("unreachable, runs, cells, column")
        << "column 3" << "3 1" << "unreachable" << "-.--.........."
        << "Column 3 (3 1): no way to place these runs in the free cells reaches rows 1 and 3 to 4, so they are "
           "blank.";
    // Solid cells are named before blank ones. The rows below with only one kind drop the other
    // half along with its "and".
    QTest::newRow("combined, run, solid and blank")
        << "row 1" << "3" << "combined" << ".##----"
        << "Row 1 (3): with the marks it already holds, every way to place this run makes columns 2 to 3 solid "
           "and columns 4 to 7 blank.";
    QTest::newRow("combined, run, solid")
        << "column 6" << "4" << "combined" << ".#......"
        << "Column 6 (4): with the marks it already holds, every way to place this run makes row 2 solid.";
    QTest::newRow("combined, run, blank")
        << "row 8" << "2" << "combined" << "--....."
        << "Row 8 (2): with the marks it already holds, every way to place this run makes columns 1 to 2 blank.";
    QTest::newRow("combined, runs, solid and blank")
        << "column 1" << "2 1" << "combined" << "#-..-#"
        << "Column 1 (2 1): with the marks it already holds, every way to place these runs makes rows 1 and 6 "
           "solid and rows 2 and 5 blank.";
    QTest::newRow("combined, runs, solid")
        << "column 8" << "2 2" << "combined" << "...#.."
        << "Column 8 (2 2): with the marks it already holds, every way to place these runs makes row 4 solid.";
    QTest::newRow("combined, runs, blank")
        << "row 4" << "2 1" << "combined" << "....-."
        << "Row 4 (2 1): with the marks it already holds, every way to place these runs makes column 5 blank.";
}

void tst_hinttext::deduction()
{
    QFETCH(QString, line);
    QFETCH(QString, clue);
    QFETCH(QString, reason);
    QFETCH(QString, cells);
    QFETCH(QString, sentence);
    // The :: picks the helper above. Without it the name would mean this slot, which takes no
    // arguments, and the call would not compile.
    QCOMPARE(hintText(::deduction(line, clue, reason, cells)), sentence);
}

// Runs without an application object, which is enough here because the tests only build values and
// compare strings.
QTEST_APPLESS_MAIN(tst_hinttext)
#include "tst_hinttext.moc"
