/*
 * Checks the hint search: how a single line is explained, which line a hint picks, how wrong marks
 * are counted with one solution or several, and the search for a grid around fixed cells. The
 * tables write boards as text; helpers turn them into words of bits, a line's first cell in the
 * highest bit, and turn outcomes back into text to compare. The random tests hold the hints to the
 * known solution, to an enumerating line solver or to a trial of every small grid. Their
 * generators have fixed seeds, so each run meets the same positions.
 */
#include "hint.h"
#include "fittinggrid.h"
#include "acceptance.h"
#include "puzzlefixture.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <QtTest>

#include <numeric>
#include <random>
#include <stdexcept>
#include <tuple>

namespace {

QString reasonName(hintreason reason)
{
    // The names are those the tables use. No explanation at all is written as an empty text by the
    // caller, which keeps it apart from the "?" of an unknown value.
    switch (reason) {
    case hintreason::emptyClue:
        return QStringLiteral("emptyClue");
    case hintreason::complete:
        return QStringLiteral("complete");
    case hintreason::exactFit:
        return QStringLiteral("exactFit");
    case hintreason::overlap:
        return QStringLiteral("overlap");
    case hintreason::unreachable:
        return QStringLiteral("unreachable");
    case hintreason::combined:
        return QStringLiteral("combined");
    }
    return QStringLiteral("?");
}

// "#" a settled solid, "-" a settled blank, "." a cell left alone.
QString cellsText(linemask solid, linemask blank, int length)
{
    QString cells;
    // Counts down from the highest bit, which is the first cell: with length 3, solid 100 and
    // blank 001 give "#.-". Solid is asked first, so a cell in both words shows as "#".
    for (int bit = length - 1; bit >= 0; --bit)
        cells += ((solid >> bit) & 1) ? '#' : ((blank >> bit) & 1) ? '-' : '.';
    return cells;
}

// Marks written like a grid: "#" marked solid, "-" marked blank, "." undecided.
playermarks marksOf(const QString &text)
{
    playermarks marks;
    for (const QString &row : text.split('|')) {
        // Each row is read twice, once for each kind of mark: "#-." gives solid 100 and blank 010.
        // A "." lands in neither word. This notation has no way to write a cell marked both ways.
        marks.solid.push_back(maskOf(row.toStdString(), '#'));
        marks.blank.push_back(maskOf(row.toStdString(), '-'));
    }
    return marks;
}

playermarks noMarks(int rows)
{
    return {std::vector<linemask>(std::size_t(rows), 0), std::vector<linemask>(std::size_t(rows), 0)};
}

hintoutcome hintFor(const puzzlefixture &puzzle, const playermarks &marks)
{
    return findHint(puzzle.columns, puzzle.rows, puzzle.columnClues, puzzle.rowClues, puzzle.grid, marks);
}

// One line of a board of row words, read cell by cell: its first cell is
// the line's bit length-1.
linemask lineOf(const std::vector<linemask> &words, int columns, lineaxis axis, int index)
{
    // A row is as long as the board is wide; a column is as long as there are row words.
    const int length = axis == lineaxis::row ? columns : int(words.size());
    linemask line = 0;
    for (int position = 0; position < length; ++position) {
        const int row = axis == lineaxis::row ? index : position;
        const int column = axis == lineaxis::row ? position : index;
        // Each cell pushes the earlier ones up a bit, so the first ends highest. For the words 100
        // and 010 and column 1, row 0 gives 0 and row 1 gives 1, and the line is 01.
        line = (line << 1) | ((words[std::size_t(row)] >> (columns - 1 - column)) & 1);
    }
    return line;
}

// Marks the cells of a line on the board.
void markLine(std::vector<linemask> &words, int columns, lineaxis axis, int index, int length, linemask cells)
{
    // The reverse of lineOf: position 0 is taken from the line's highest bit and set in the row
    // word it belongs to. Bits are added and none removed, so earlier marks on the board stay.
    for (int position = 0; position < length; ++position) {
        if (((cells >> (length - 1 - position)) & 1) == 0)
            continue;
        const int row = axis == lineaxis::row ? index : position;
        const int column = axis == lineaxis::row ? position : index;
        words[std::size_t(row)] |= linemask(1) << (columns - 1 - column);
    }
}

QString lineText(const hintoutcome &outcome)
{
    // Without a deduction there is no line to name, so axis and index are left unread. The empty
    // text is what the tables give for this case.
    if (outcome.kind != hintkind::deduction)
        return QString();
    return QStringLiteral("%1 %2")
        .arg(outcome.axis == lineaxis::row ? "row" : "column")
        .arg(outcome.index + 1);
}

QString indicesText(const std::vector<int> &indices)
{
    QStringList numbers;
    for (int index : indices)
        numbers << QString::number(index);
    return numbers.join(' ');
}

// The runs need one blank between neighbours: 2 and 2 in five cells are 4 + 2 - 1 = 5. The clue
// list must hold at least one number, or the unsigned subtraction would wrap; an empty line is
// given as the single clue 0.
bool fillsExactly(const cluelist &clue, int length)
{
    const std::uint64_t runs = std::accumulate(clue.begin(), clue.end(), std::uint64_t(0));
    return runs + clue.size() - 1 == std::uint64_t(length);
}

// Holds one line's explanation to the enumerating solver: its reason is true
// of the line and no earlier reason is, its cells are exactly those that
// reason settles, and each agrees with the solution. A line that explains
// nothing has nothing left to settle.
void checkLine(int length, const cluelist &clue, linemask solidMarks, linemask blankMarks, linemask solution,
               bool found, const lineexplanation &explanation)
{
    // Cells without a mark. The solver's answers are cut down to these, since a hint that repeats
    // a mark tells the player nothing.
    const linemask undecided = lowBits(std::uint64_t(length)) & ~(solidMarks | blankMarks);
    enumeratinglinesolver reference;
    reference.solve(std::uint64_t(length), solidMarks, blankMarks, &clue);
    const linemask allSolid = reference.solidCells() & undecided;
    const linemask allBlank = reference.blankCells() & undecided;
    if (!found) {
        QCOMPARE(allSolid | allBlank, linemask(0));
        return;
    }
    // Solved a second time without the solid marks: this shows what the clue and the blanks settle
    // by themselves, which is as much as the overlap and unreachable reasons may use.
    reference.solve(std::uint64_t(length), 0, blankMarks, &clue);
    const linemask freeSolid = reference.solidCells() & undecided;
    const linemask freeBlank = reference.blankCells() & undecided;

    const linemask solid = explanation.solidCells;
    const linemask blank = explanation.blankCells;
    // An explanation has to settle something, or a player who follows hints would be given the
    // same one again.
    QVERIFY((solid | blank) != 0);
    QCOMPARE((solid | blank) & ~undecided, linemask(0));
    QCOMPARE(solid & ~solution, linemask(0));
    QCOMPARE(blank & solution, linemask(0));

    const hintreason reason = explanation.reason;
    const bool empty = clue.at(0) == 0;
    // The solid marks already form the clue's runs, so the rest of the line is blank. The clue 0
    // is left out, because an unmarked line would match it as well.
    const bool complete = !empty && cluesOf(solidMarks, std::uint64_t(length)) == clue;
    const bool fits = !empty && !complete && fillsExactly(clue, length);
    // The first three reasons go before any placing of runs, so the two reasons below are tested
    // on the remaining lines alone.
    const bool early = empty || complete || fits;
    QCOMPARE(reason == hintreason::emptyClue, empty);
    QCOMPARE(reason == hintreason::complete, complete);
    QCOMPARE(reason == hintreason::exactFit, fits);
    QCOMPARE(reason == hintreason::overlap, !early && freeSolid != 0);
    QCOMPARE(reason == hintreason::unreachable, !early && freeSolid == 0 && freeBlank != 0);
    // Overlap names the solid cells alone, even where some blanks could be seen in the same way.
    // Unreachable, in turn, is used when there are no such solids.
    if (reason == hintreason::overlap) {
        QCOMPARE(solid, freeSolid);
        QCOMPARE(blank, linemask(0));
    } else if (reason == hintreason::unreachable) {
        QCOMPARE(solid, linemask(0));
        QCOMPARE(blank, freeBlank);
    } else {
        // The other reasons may use all the marks, so they have to settle everything the full
        // solve settles.
        QCOMPARE(solid, allSolid);
        QCOMPARE(blank, allBlank);
    }
}

// Ranking key of a line's explanation: smaller is easier to see.
std::tuple<int, int, int, int> rank(hintreason reason, linemask cells, lineaxis axis, int index)
{
    // Tuples compare from the left: the reason first, by the order of its enumerators, then more
    // cells, then rows before columns, then the lower index. The count is negated so that six
    // cells, as -6, come before four, as -4.
    return {int(reason), -__builtin_popcountll(cells), axis == lineaxis::row ? 0 : 1, index};
}

// Checks every line's explanation, and that the hint gives the easiest one.
void checkBoard(const hintoutcome &outcome, int columns, int rows, const cluetable &columnClues,
                const cluetable &rowClues, const std::vector<linemask> &solution, const playermarks &marks)
{
    const linemask hinted = outcome.solidCells | outcome.blankCells;
    const auto best = rank(outcome.reason, hinted, outcome.axis, outcome.index);
    bool hintedLineSeen = false;
    for (lineaxis axis : {lineaxis::row, lineaxis::column}) {
        const int count = axis == lineaxis::row ? rows : columns;
        const int length = axis == lineaxis::row ? columns : rows;
        for (int index = 0; index < count; ++index) {
            const cluelist &clue = (axis == lineaxis::row ? rowClues : columnClues)[std::size_t(index)];
            const linemask solidMarks = lineOf(marks.solid, columns, axis, index);
            const linemask blankMarks = lineOf(marks.blank, columns, axis, index);
            lineexplanation explanation;
            const bool found = explainLine(length, solidMarks, blankMarks, clue, explanation);
            checkLine(length, clue, solidMarks, blankMarks, lineOf(solution, columns, axis, index), found,
                      explanation);
            // A QCOMPARE that fails in checkLine returns from checkLine alone, so the failure has
            // to be asked for here to stop the loop.
            if (QTest::currentTestFailed())
                return;
            if (!found)
                continue;
            const linemask cells = explanation.solidCells | explanation.blankCells;
            const auto line = rank(explanation.reason, cells, axis, index);
            // No line may rank ahead of the hinted one.
            QVERIFY(best <= line);
            // Axis and index are part of the key, so one line at most can equal the best. The
            // values below are compared for that line.
            if (line != best)
                continue;
            QCOMPARE(outcome.length, length);
            QCOMPARE(outcome.clue, clue);
            QCOMPARE(outcome.solidCells, explanation.solidCells);
            QCOMPARE(outcome.blankCells, explanation.blankCells);
            hintedLineSeen = true;
        }
    }
    // Fails when the hint names a line that has no explanation, or gives a reason or cell count
    // that differs from the line's own.
    QVERIFY(hintedLineSeen);
}

} // namespace

class tst_hint : public QObject
{
    Q_OBJECT

private slots:
    void explainsLine_data();
    void explainsLine();
    void spans_data();
    void spans();
    void picksEasiestLine_data();
    void picksEasiestLine();
    void countsWrongMarks_data();
    void countsWrongMarks();
    void doublyMarkedCellIsWrong();
    void ignoresMarksOutsideBoard();
    void rejectsMismatchedSizes_data();
    void rejectsMismatchedSizes();
    void hintsAreRightOnRandomPositions();
    void followingHintsSolvesGeneratedPuzzles();
    void severalSolutions_data();
    void severalSolutions();
    void severalSolutionsAgainstEveryGrid();
    void fittingGridSearch();
};

void tst_hint::explainsLine_data()
{
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("cells");

    // The cell already marked blank shows as ".", since the expected cells hold news alone.
    QTest::newRow("empty clue") << "....." << ".-..." << "emptyClue" << "-.---";
    QTest::newRow("complete 2 1") << "##.#." << "##.#." << "complete" << "..-.-";
    QTest::newRow("complete single run") << "..###.." << "..###.." << "complete" << "--...--";
    // The runs 1 and 1 also fill three cells exactly, 2 + 2 - 1 = 3. The finished marks win, as
    // the easier reason.
    QTest::newRow("complete before exact fit") << "#.#" << "#.#" << "complete" << ".-.";
    QTest::newRow("exact fit, two runs") << "##.##" << "....." << "exactFit" << "##-##";
    QTest::newRow("exact fit, one run") << "#####" << "....." << "exactFit" << "#####";
    QTest::newRow("exact fit with a mark") << "##.##" << "#...." << "exactFit" << ".#-##";
    // The runs 8 and 1 need 10 of 14 cells, which leaves 4 to shift. The long run keeps its last 8
    // - 4 = 4 cells in every position; the single cell keeps none.
    QTest::newRow("overlap from the ends") << "########.#...." << ".............." << "overlap"
                                           << "....####......";
    QTest::newRow("overlap in the free cells") << ".....###" << "---....." << "overlap" << ".....#..";
    // Six in eight can start at cells 0 to 2, which share cells 2 to 5. Cell 1 follows from the
    // solid mark alone, so overlap must leave it out.
    QTest::newRow("overlap before the solid marks' cells")
        << "######.." << "#......." << "overlap" << "..####..";
    // The first two cells are too short a stretch for the run of 4 and could be called
    // unreachable. The overlap at cell 6 comes first and is reported alone.
    QTest::newRow("overlap before unreachable") << "...####..." << "..-......." << "overlap" << "......#...";
    QTest::newRow("unreachable cell") << "......##..." << "..-.-......" << "unreachable" << "...-.......";
    // The blanks leave stretches of 1, 2, 6 and 2 cells. A run of 3 fits in the six alone, so the
    // cells of the other three are blank.
    QTest::newRow("unreachable stretches") << "......###....." << ".-..-......-.." << "unreachable"
                                           << "-.--........--";
    QTest::newRow("combined, solid and blank") << "###...." << "#......" << "combined" << ".##----";
    // A run of 4 over the mark at cell 2 starts at cells 0 to 2. These positions share cells 2 and
    // 3 and reach no further than cell 5.
    QTest::newRow("combined, one run from a mark") << "..####.." << "..#....." << "combined" << "...#..--";
    // The mark is the end of the 2, with the 1 in the last cell, or it is the 1 itself. Either way
    // the cell after it is blank, and nothing else is certain.
    QTest::newRow("combined, blank only") << "..##.#" << "...#.." << "combined" << "....-.";
    QTest::newRow("nothing to see") << "..##.." << "......" << "" << "......";
    QTest::newRow("nothing undecided") << "#." << "#-" << "" << "..";
    // The clue is 2, and no run of two covers both ends of three cells. With no placement left,
    // the line explains nothing and gives no false deduction.
    QTest::newRow("marks contradict the clue") << "##." << "#.#" << "" << "...";
    QTest::newRow("solid mark on an empty clue") << "..." << ".#." << "" << "...";
}

void tst_hint::explainsLine()
{
    QFETCH(QString, solution);
    QFETCH(QString, marks);
    QFETCH(QString, reason);
    QFETCH(QString, cells);
    const int length = solution.size();
    const linemask solutionLine = maskOf(solution.toStdString());
    // The clue is taken from the solution text, so the tables never state it and the two cannot
    // disagree.
    const cluelist clue = cluesOf(solutionLine, std::uint64_t(length));
    const linemask solidMarks = maskOf(marks.toStdString(), '#');
    const linemask blankMarks = maskOf(marks.toStdString(), '-');
    lineexplanation explanation;
    const bool found = explainLine(length, solidMarks, blankMarks, clue, explanation);
    QCOMPARE(found ? reasonName(explanation.reason) : QString(), reason);
    // Compared even when nothing was found: the explanation must then hold no cells, which the
    // table writes as a line of dots.
    QCOMPARE(cellsText(explanation.solidCells, explanation.blankCells, length), cells);
}

void tst_hint::spans_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("spans");

    QTest::newRow("none") << "....." << "";
    QTest::newRow("first cell") << "#...." << "1-1";
    QTest::newRow("last cell") << "....#" << "5-5";
    QTest::newRow("whole line") << "#####" << "1-5";
    // Spans count cells from 1 and include both ends, so a single cell is "4-4".
    QTest::newRow("three stretches") << "##.#..###" << "1-2 4-4 7-9";
    // With 63 cells the first one is bit 62, past the reach of a 32-bit shift. The stretch itself
    // lies in bits 22 to 20.
    QTest::newRow("long line") << QString(40, '.') + "###" + QString(20, '.') << "41-43";
}

void tst_hint::spans()
{
    QFETCH(QString, cells);
    QFETCH(QString, spans);
    QStringList parts;
    for (const cellspan &span : cellSpans(maskOf(cells.toStdString()), cells.size()))
        parts << QStringLiteral("%1-%2").arg(span.first).arg(span.last);
    QCOMPARE(parts.join(' '), spans);
}

void tst_hint::picksEasiestLine_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("cells");

    // The first two rows would settle five cells each and the third settles three: the easier
    // reason outranks the larger number.
    QTest::newRow("empty clue before fuller exact fits")
        << "#####|#####|....." << ".....|.....|--..." << "row 3" << "emptyClue" << "..---";
    QTest::newRow("complete row") << "##..|.##.|..##|#..#" << "##..|....|....|...." << "row 1" << "complete"
                                  << "..--";
    QTest::newRow("exact fits tie: first row") << "##.##|#...#|#####" << ".....|.....|....."
                                               << "row 1" << "exactFit" << "##-##";
    QTest::newRow("rows before columns") << "...|.#.|..." << "...|...|..." << "row 1" << "emptyClue" << "---";
    // The full first and last rows leave one open cell in each of columns 1 and 3, both with an
    // empty clue. The lower index decides.
    QTest::newRow("first column on a tie") << "...|.#.|..." << "---|...|---" << "column 1" << "emptyClue"
                                           << ".-.";
    // Both rows are overlaps: 7 in 10 settles 2 * 7 - 10 = 4 cells and 8 in 10 settles 6, so the
    // second row is chosen.
    QTest::newRow("most cells before lower index")
        << "#######...|..########|........#." << "..........|..........|.........." << "row 2" << "overlap"
        << "..######..";
    // The mark is at the bottom, so the run of 4 has to fill the four cells above it. A column
    // read from below would give ".####" instead.
    QTest::newRow("column reads its marks from the top")
        << ".#.|.##|.#.|.#.|#.." << "...|...|...|...|.-." << "column 2" << "overlap" << "####.";
    QTest::newRow("unreachable row")
        << "......##...|#.......#..|.#.......#.|..#.......#|...###....."
        << "..-.-......|...........|...........|...........|..........." << "row 1" << "unreachable"
        << "...-.......";
    // The run of 3 must cover the mark at cell 4, so it lies between cells 2 and 6. The six cells
    // outside are blank; no second cell is certain.
    QTest::newRow("combined row")
        << "...###.....|#.....#....|.#..#...#..|..#....#..#|.........#."
        << "....#......|...........|...........|...........|..........." << "row 1" << "combined"
        << "--.....----";
    // A single solid in three free cells settles nothing, and each line here is of that kind. The
    // hint stays silent although the kept grid would give an answer.
    QTest::newRow("nothing from an ambiguous grid") << "#..|.#.|..#" << "...|...|..." << "" << "" << "";
    QTest::newRow("nothing on a full board") << "#.|.#" << "#-|-#" << "" << "" << "";
}

void tst_hint::picksEasiestLine()
{
    QFETCH(QString, grid);
    QFETCH(QString, marks);
    QFETCH(QString, line);
    QFETCH(QString, reason);
    QFETCH(QString, cells);
    const puzzlefixture puzzle(grid);
    const playermarks player = marksOf(marks);
    const hintoutcome outcome = hintFor(puzzle, player);
    // An empty line name in the table stands for a board without a hint; the remaining columns are
    // then not looked at.
    QCOMPARE(outcome.kind, line.isEmpty() ? hintkind::nothing : hintkind::deduction);
    QCOMPARE(lineText(outcome), line);
    if (outcome.kind != hintkind::deduction)
        return;
    QCOMPARE(reasonName(outcome.reason), reason);
    QCOMPARE(cellsText(outcome.solidCells, outcome.blankCells, outcome.length), cells);
    QCOMPARE(outcome.length, outcome.axis == lineaxis::row ? puzzle.columns : puzzle.rows);
    const cluetable &clues = outcome.axis == lineaxis::row ? puzzle.rowClues : puzzle.columnClues;
    QCOMPARE(outcome.clue, clues[std::size_t(outcome.index)]);
    // The spans repeat the masks in a form for words, so both have to describe the same cells.
    QVERIFY(outcome.solidSpans == cellSpans(outcome.solidCells, outcome.length));
    QVERIFY(outcome.blankSpans == cellSpans(outcome.blankCells, outcome.length));
    QVERIFY(outcome.wrongRows.empty() && outcome.wrongColumns.empty());
}

void tst_hint::countsWrongMarks_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("count");
    // Indices from 0, as the outcome holds them.
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");

    QTest::newRow("solid mark on a blank cell") << "##.|.#.|..#" << "..#|...|..." << 1 << "0" << "2";
    QTest::newRow("blank mark on a solid cell") << "##.|.#.|..#" << "...|...|..-" << 1 << "2" << "2";
    // Four marks, three of them wrong: the blank in the middle row is right. Column 2 holds two of
    // the wrong ones and is named once.
    QTest::newRow("three over three lines") << "##.|.#.|..#" << "..#|#.-|..-" << 3 << "0 1 2" << "0 2";
    QTest::newRow("beside right marks") << "##.|.#.|..#" << "##-|-#.|#.." << 1 << "2" << "0";
    QTest::newRow("two in one column") << "#..|#..|..." << "-..|-..|..." << 2 << "0 1" << "0";
    // Two wrong marks in one row: the count is of cells, while the row is listed once and each of
    // the two columns by itself.
    QTest::newRow("two in one row, wide") << "....#.....|##########" << "#..#......|.........." << 2 << "0"
                                          << "0 3";
    QTest::newRow("last row and column") << "##.|##.|..." << "...|...|..#" << 1 << "2" << "2";
}

void tst_hint::countsWrongMarks()
{
    QFETCH(QString, grid);
    QFETCH(QString, marks);
    QFETCH(int, count);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    const hintoutcome outcome = hintFor(puzzlefixture(grid), marksOf(marks));
    QCOMPARE(outcome.kind, hintkind::wrongMarks);
    QCOMPARE(outcome.wrongCount, count);
    QCOMPARE(indicesText(outcome.wrongRows), rows);
    QCOMPARE(indicesText(outcome.wrongColumns), columns);
    // Wrong marks take the place of a deduction, since reasoning from them could settle false
    // cells.
    QCOMPARE(outcome.solidCells | outcome.blankCells, linemask(0));
}

void tst_hint::doublyMarkedCellIsWrong()
{
    // Either of its two marks disagrees with the solution.
    const puzzlefixture puzzle(QStringLiteral("##.|.#.|..#"));
    // The first text doubles a cell that is solid in the solution, the second one that is blank.
    // The count has to be one in both, whichever of the two marks is the false one.
    for (const QString &cell : {QStringLiteral("#..|...|..."), QStringLiteral("..#|...|...")}) {
        playermarks marks = noMarks(3);
        marks.solid[0] = maskOf(cell.section('|', 0, 0).toStdString());
        // The text notation gives a cell one mark, so the second is made by copying the word.
        marks.blank[0] = marks.solid[0];
        const hintoutcome outcome = hintFor(puzzle, marks);
        QCOMPARE(outcome.kind, hintkind::wrongMarks);
        QCOMPARE(outcome.wrongCount, 1);
    }
}

void tst_hint::ignoresMarksOutsideBoard()
{
    // A solid mark beyond the last column is no cell, let alone a wrong one.
    const puzzlefixture puzzle(QStringLiteral("...|.#.|..."));
    playermarks marks = noMarks(3);
    // Three columns use bits 2 to 0, and this mark is bit 3. It must not count as wrong and must
    // not disturb the line explanations either.
    marks.solid[1] = maskOf("1000", '1');
    const hintoutcome outcome = hintFor(puzzle, marks);
    QCOMPARE(outcome.kind, hintkind::deduction);
    QCOMPARE(lineText(outcome), QStringLiteral("row 1"));
}

void tst_hint::rejectsMismatchedSizes_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("solidRows");
    QTest::addColumn<int>("blankRows");

    QTest::newRow("too few columns") << 2 << 3 << 3 << 3;
    QTest::newRow("too many rows") << 3 << 4 << 3 << 3;
    QTest::newRow("short solid marks") << 3 << 3 << 2 << 3;
    QTest::newRow("long blank marks") << 3 << 3 << 3 << 4;
    // A size of zero is refused by itself: the mark lists have matching lengths here.
    QTest::newRow("no board") << 0 << 0 << 0 << 0;
}

void tst_hint::rejectsMismatchedSizes()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, solidRows);
    QFETCH(int, blankRows);
    const puzzlefixture puzzle(QStringLiteral("#..|.#.|..#"));
    // The words are all zero, so the sizes alone can be the reason for the refusal.
    const playermarks marks{std::vector<linemask>(std::size_t(solidRows)),
                            std::vector<linemask>(std::size_t(blankRows))};
    QVERIFY_EXCEPTION_THROWN(findHint(columns, rows, puzzle.columnClues, puzzle.rowClues, puzzle.grid, marks),
                             std::invalid_argument);
}

// Positions a player reaches with right marks only: a random share of the
// solution's cells marked. Every line must explain itself truly and settle
// only cells of the solution, and the hint must give the easiest line; once
// wrong marks are added it must name their lines instead.
void tst_hint::hintsAreRightOnRandomPositions()
{
    // Puzzles come from the shared source and the marks from an engine of their own, so the marks
    // do not change which puzzles are drawn.
    randomsource::shared().seed(1010);
    std::mt19937_64 random(77);
    const int sizes[][2] = {{3, 3},   {5, 5},  {10, 10}, {15, 15}, {20, 20},
                            {30, 30}, {30, 8}, {8, 30},  {12, 25}};
    int deductions = 0;
    // 45 rounds over nine sizes give five puzzles for each size, wide and tall boards among them.
    for (int round = 0; round < 45; ++round) {
        const int columns = sizes[round % 9][0];
        const int rows = sizes[round % 9][1];
        const auto puzzle = acceptPuzzle(columns, rows);
        const std::vector<linemask> &solution = puzzle->solution();
        const linemask board = lowBits(std::uint64_t(columns));
        for (int position = 0; position < 10; ++position) {
            // From nearly empty to nearly full.
            const int share = position * 10 + 5;
            playermarks marks = noMarks(rows);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    // The roll is 0 to 99, so a share of 5 marks about five cells in a hundred and
                    // 95 nearly all of them.
                    if (int(random() % 100) >= share)
                        continue;
                    const linemask cell = linemask(1) << (columns - 1 - c);
                    ((solution[std::size_t(r)] & cell) ? marks.solid : marks.blank)[std::size_t(r)] |= cell;
                }
            }
            const hintoutcome outcome = findHint(columns, rows, puzzle->columnClues(), puzzle->rowClues(),
                                                 solution, marks);
            // Every cell of every row has a mark. This is the one case in which no deduction may
            // come.
            bool full = true;
            for (int r = 0; r < rows; ++r)
                full = full && (marks.solid[std::size_t(r)] | marks.blank[std::size_t(r)]) == board;
            // Line logic solves these puzzles, so it goes on from any right marks.
            QCOMPARE(outcome.kind, full ? hintkind::nothing : hintkind::deduction);
            if (full)
                continue;
            ++deductions;
            checkBoard(outcome, columns, rows, puzzle->columnClues(), puzzle->rowClues(), solution, marks);
            // checkBoard returns on a failure without ending this test, so it is ended here,
            // before further positions bury the first report.
            if (QTest::currentTestFailed())
                return;

            // Turn a few cells wrong, marked or not before.
            const int wrong = 1 + int(random() % 3);
            std::vector<linemask> flipped(std::size_t(rows), 0);
            // The count goes up only when a new cell is turned. A cell drawn twice is drawn again,
            // or the expected number would be too high; nine cells on the smallest board always
            // leave room for three.
            for (int added = 0; added < wrong;) {
                const int r = int(random() % std::uint64_t(rows));
                const linemask cell = linemask(1) << (random() % std::uint64_t(columns));
                if (flipped[std::size_t(r)] & cell)
                    continue;
                flipped[std::size_t(r)] |= cell;
                // Both marks are taken off before the false one is set, so the cell carries one
                // mark and counts once, whether it was marked before or not.
                marks.solid[std::size_t(r)] &= ~cell;
                marks.blank[std::size_t(r)] &= ~cell;
                ((solution[std::size_t(r)] & cell) ? marks.blank : marks.solid)[std::size_t(r)] |= cell;
                ++added;
            }
            const hintoutcome wrongOutcome = findHint(columns, rows, puzzle->columnClues(), puzzle->rowClues(),
                                                      solution, marks);
            QCOMPARE(wrongOutcome.kind, hintkind::wrongMarks);
            QCOMPARE(wrongOutcome.wrongCount, wrong);
            std::vector<int> wrongRows;
            std::vector<int> wrongColumns;
            for (int r = 0; r < rows; ++r) {
                if (flipped[std::size_t(r)])
                    wrongRows.push_back(r);
            }
            // A column holds a turned cell when its line of the flipped words is not zero. Both
            // lists are built in rising order without repeats, and the outcome has to keep that
            // order.
            for (int c = 0; c < columns; ++c) {
                if (lineOf(flipped, columns, lineaxis::column, c))
                    wrongColumns.push_back(c);
            }
            QCOMPARE(wrongOutcome.wrongRows, wrongRows);
            QCOMPARE(wrongOutcome.wrongColumns, wrongColumns);
        }
    }
    // Guards the test itself: of the 450 positions, enough must have called for a deduction, or
    // full boards would let it pass without checking much.
    QVERIFY(deductions > 300);
}

// From an empty board, marking what each hint settles and nothing else
// solves every puzzle the game accepts, one hint at a time.
void tst_hint::followingHintsSolvesGeneratedPuzzles()
{
    randomsource::shared().seed(2024);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> size(3, 30);
    for (int round = 0; round < 100; ++round) {
        // Columns and rows are drawn in separate statements, which fixes their order. As two
        // arguments of one call they could be drawn either way round.
        const int columns = size(random);
        const int rows = size(random);
        const auto puzzle = acceptPuzzle(columns, rows);
        const std::vector<linemask> &solution = puzzle->solution();
        playermarks marks = noMarks(rows);
        int hints = 0;
        for (;;) {
            const hintoutcome outcome = findHint(columns, rows, puzzle->columnClues(), puzzle->rowClues(),
                                                 solution, marks);
            // The end must be a board with nothing left to say. Wrong marks would mean that a hint
            // had settled a cell falsely.
            if (outcome.kind != hintkind::deduction) {
                QCOMPARE(outcome.kind, hintkind::nothing);
                break;
            }
            // Each hint settles a cell, so there are at most as many as cells.
            QVERIFY2(++hints <= columns * rows, "hints went on past the board's cells");
            // The marks have to be on the board before the next search, or it would give the same
            // hint again until the limit above fails.
            markLine(marks.solid, columns, outcome.axis, outcome.index, outcome.length, outcome.solidCells);
            markLine(marks.blank, columns, outcome.axis, outcome.index, outcome.length, outcome.blankCells);
        }
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(marks.solid[std::size_t(r)], solution[std::size_t(r)]);
            // The complement is cut to the board's width, since the bits above it belong to no
            // cell.
            const linemask blanks = lowBits(std::uint64_t(columns)) & ~solution[std::size_t(r)];
            QCOMPARE(marks.blank[std::size_t(r)], blanks);
        }
    }
}

void tst_hint::severalSolutions_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("anySolution");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");

    // Rows 1/1/0 and columns 1/1/0: "#..|.#.|..." and ".#.|#..|..." both fit.
    const QString kept = "#..|.#.|...";
    QTest::newRow("the other solution's solid mark") << kept << ".#.|...|..." << true << 0 << "" << "";
    // The same mark as in the row before: the kept grid is blank there, so this judge calls it
    // wrong while the other accepts it.
    QTest::newRow("judged against the kept solution") << kept << ".#.|...|..." << false << 1 << "0" << "1";
    QTest::newRow("the other solution's blank mark") << kept << "-..|...|..." << true << 0 << "" << "";
    // The first mark is in the other grid and the second in the kept one, and no grid has both.
    // Marks are judged one at a time, so neither counts as wrong.
    QTest::newRow("marks of both solutions, each one right") << kept << ".#.|.#.|..." << true << 0 << "" << "";
    QTest::newRow("a solid no solution has") << kept << "..#|...|..." << true << 1 << "0" << "2";
    QTest::newRow("a right mark beside one no solution has") << kept << ".#.|...|.#." << true << 1 << "2" << "1";
    // The last column has the clue 3 in three rows, so its cells are solid in every solution and a
    // blank there fits none.
    QTest::newRow("a blank no solution has")
        << "#..#|.#.#|...#" << "....|....|...-" << true << 1 << "2" << "3";
    // The text cannot write this case, so the test fills it in. The solid mark fits one solution
    // and the blank the other, yet no grid can have both, and the cell counts as wrong once.
    QTest::newRow("a cell marked both ways") << kept << "...|...|..." << true << 1 << "0" << "1";
}

void tst_hint::severalSolutions()
{
    QFETCH(QString, grid);
    QFETCH(QString, marks);
    QFETCH(bool, anySolution);
    QFETCH(int, wrong);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    const puzzlefixture puzzle(grid);
    playermarks played = marksOf(marks);
    // The tag is compared by its text, so it has to stay the same as the row's name in the table.
    if (QTest::currentDataTag() == QLatin1String("a cell marked both ways")) {
        played.solid[0] = maskOf(".#.");
        played.blank[0] = played.solid[0];
    }
    const markjudge judge = anySolution ? markjudge::anySolution : markjudge::solution;
    const hintoutcome outcome
        = findHint(puzzle.columns, puzzle.rows, puzzle.columnClues, puzzle.rowClues, puzzle.grid, played, judge);
    QCOMPARE(outcome.wrongCount, wrong);
    QCOMPARE(outcome.kind == hintkind::wrongMarks, wrong > 0);
    QCOMPARE(indicesText(outcome.wrongRows), rows);
    QCOMPARE(indicesText(outcome.wrongColumns), columns);
}

// On small puzzles, every grid is tried: a mark is wrong exactly when no
// grid with the puzzle's clues has it.
void tst_hint::severalSolutionsAgainstEveryGrid()
{
    std::mt19937 random(77);
    // Sixteen cells make 65536 grids for each round, few enough to try them all; each further row
    // and column would multiply that many times over.
    constexpr int side = 4;
    int withSeveral = 0;
    int rightOnlyElsewhere = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<linemask> grid(side);
        for (linemask &row : grid)
            row = random() % 16;
        const puzzlefixture puzzle(side, grid);
        std::vector<std::vector<linemask>> solutions;
        // The counter's bits are the cells, four to a row from the lowest: 0x21 is 1 in row 0 and
        // 2 in row 1. Counting through all the values meets each grid once.
        for (std::uint32_t cells = 0; cells < (1u << (side * side)); ++cells) {
            std::vector<linemask> candidate(side);
            for (int r = 0; r < side; ++r)
                candidate[std::size_t(r)] = (cells >> (r * side)) & 15;
            const puzzlefixture fits(side, candidate);
            // A grid is a solution when both clue tables agree, so the list includes the puzzle's
            // own grid and is never empty.
            if (fits.rowClues == puzzle.rowClues && fits.columnClues == puzzle.columnClues)
                solutions.push_back(candidate);
        }
        withSeveral += solutions.size() > 1;
        for (int position = 0; position < 8; ++position) {
            playermarks marks = noMarks(side);
            int expected = 0;
            for (int r = 0; r < side; ++r) {
                for (int c = 0; c < side; ++c) {
                    // Of six rolls, 0 marks solid, 1 marks blank and the rest leave the cell open.
                    // About a third of the cells are marked, and none both ways.
                    const int roll = int(random() % 6);
                    if (roll > 1)
                        continue;
                    const linemask bit = linemask(1) << (side - 1 - c);
                    const bool solid = roll == 0;
                    (solid ? marks.solid : marks.blank)[std::size_t(r)] |= bit;
                    bool someGridHasIt = false;
                    for (const auto &solution : solutions)
                        someGridHasIt = someGridHasIt || (((solution[std::size_t(r)] & bit) != 0) == solid);
                    // Adds one when no solution has this cell as marked. Each mark is looked at by
                    // itself, as the any-solution judge has to do.
                    expected += !someGridHasIt;
                    // Counts the marks that the kept grid contradicts and another solution has:
                    // the cases in which the two judges differ.
                    rightOnlyElsewhere += someGridHasIt && (((grid[std::size_t(r)] & bit) != 0) != solid);
                }
            }
            const hintoutcome outcome = findHint(side, side, puzzle.columnClues, puzzle.rowClues, grid, marks,
                                                 markjudge::anySolution);
            QCOMPARE(outcome.wrongCount, expected);
        }
    }
    // The table tried what it is for.
    QVERIFY(withSeveral > 5);
    QVERIFY(rightOnlyElsewhere > 10);
}

void tst_hint::fittingGridSearch()
{
    // Rows 1/1/0, columns 1/1/0: two grids.
    const puzzlefixture puzzle(QStringLiteral("#..|.#.|..."));
    // Each call builds a fresh search with its own budget, so no case can use up the steps of
    // another. The grid is handed back whatever the outcome, and is compared only after a success.
    const auto search = [&puzzle](const QString &fixed, std::uint64_t budget, std::vector<linemask> &grid) {
        const playermarks cells = marksOf(fixed);
        fittinggrid fitting(3, 3, &puzzle.columnClues, &puzzle.rowClues, budget);
        const fitoutcome outcome = fitting.find(cells.solid, cells.blank);
        grid = fitting.grid();
        return outcome;
    };
    std::vector<linemask> grid;
    QCOMPARE(search(".#.|...|...", fittinggrid::defaultBudget, grid), fitoutcome::found);
    QCOMPARE(grid, puzzlefixture(QStringLiteral(".#.|#..|...")).grid);
    // A blank in the first cell rules out the kept grid, so the same second grid has to come out
    // as for the solid mark above.
    QCOMPARE(search("-..|...|...", fittinggrid::defaultBudget, grid), fitoutcome::found);
    QCOMPARE(grid, puzzlefixture(QStringLiteral(".#.|#..|...")).grid);
    // Each of these solids is in one of the two grids, but together they put two in column 0,
    // whose clue is 1. Fixed cells must hold all at once, unlike judged marks.
    QCOMPARE(search("#..|#..|...", fittinggrid::defaultBudget, grid), fitoutcome::none);
    // The last row has an empty clue, so no grid can take this solid.
    QCOMPARE(search("...|...|#..", fittinggrid::defaultBudget, grid), fitoutcome::none);
    // Too small a budget settles nothing.
    QCOMPARE(search(".#.|...|...", 2, grid), fitoutcome::unknown);
}

QTEST_APPLESS_MAIN(tst_hint)
#include "tst_hint.moc"
