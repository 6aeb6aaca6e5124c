// The game's rules on the model alone: stroke targets, strokes with jumps,
// undo and redo, restart, the solution check and the solution's looks.
// Boards are written row by row, rows separated by '|': '#' solid, 'X'
// blank, '-' undecided; a solution uses '#' and '.'.

#include "gamemodel.h"
#include "puzzlefixture.h"
#include "referencesolvers.h"

#include <QtTest>

#include <optional>

namespace {

// A model whose game runs on the solution grid.
gamemodel started(const QString &solution)
{
    const puzzlefixture grid(solution);
    gamemodel model;
    model.start(grid.columns, grid.rows, grid.grid);
    return model;
}

// Any character other than '#' and 'X' counts as undecided, '.' included, so a solution text
// handed in as marks loses its blanks without an error.
cellState stateOf(QChar mark)
{
    if (mark == QLatin1Char('#'))
        return cellState::solid;
    if (mark == QLatin1Char('X'))
        return cellState::blank;
    return cellState::undecided;
}

QChar markOf(cellState state)
{
    switch (state) {
    case cellState::solid:
        return QLatin1Char('#');
    case cellState::blank:
        return QLatin1Char('X');
    case cellState::undecided:
        break;
    }
    return QLatin1Char('-');
}

// Sets every cell without recording anything.
void setMarks(gamemodel &model, const QString &marks)
{
    // With the bars gone, the index in the text is the model's position, counted along each row
    // from the top: on four columns, row 2 and column 1 give 2 * 4 + 1 = 9.
    const QString cells = QString(marks).remove(QLatin1Char('|'));
    // A failing QCOMPARE returns from this helper alone; the calling test goes on with the failure
    // already recorded.
    QCOMPARE(cells.size(), model.columns() * model.rows());
    // The last argument keeps these marks out of the undo history, so a test that counts entries
    // or undoes them all meets its strokes alone.
    for (int position = 0; position < cells.size(); ++position)
        model.mark(position, stateOf(cells.at(position)), false);
}

QString marksOf(const gamemodel &model)
{
    QString text;
    for (int row = 0; row < model.rows(); ++row) {
        if (row > 0)
            text += QLatin1Char('|');
        for (int column = 0; column < model.columns(); ++column)
            text += markOf(model.state(model.position(row, column)));
    }
    return text;
}

// Cells of a path written "row,column row,column ...".
QVector<cellPoint> pathOf(const QString &text)
{
    QVector<cellPoint> cells;
    for (const QString &cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(QLatin1Char(','));
        cells.push_back({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return cells;
}

// What the board does with one stroke: its first cell, each later one, and
// the recorded marks; the check at its end.
void runStroke(gamemodel &model, paintButton button, const QVector<cellPoint> &path)
{
    // A button that paints nothing in the current mode ends here, before the model sees a cell: no
    // marks, no entries and no check.
    if (!model.paints(button))
        return;
    bool first = true;
    for (const cellPoint &cell : path) {
        // The flag is true for the first cell alone, where the target is chosen. Later cells keep
        // that target and are joined to the cell before them: from 0,0 to 0,4 the second step
        // covers the whole jump, and the stroke paints five cells.
        const strokeStep step = model.stroke(button, model.position(cell.row, cell.column), first);
        first = false;
        // The step names cells and a target; the marks are set here, one by one. Each mark that
        // changes its cell is an undo entry of its own, so one stroke can take several undos.
        for (const int position : step.cells)
            model.mark(position, step.target, true);
    }
    // The check waits for the end of the stroke, since a solved game stops running and refuses
    // undo. It is also the one call after the last mark, and so the model's sign that the stroke
    // is over.
    model.checkSolved();
}

// Each row and column has the clue 1, so all six ways to place one solid in each row and column
// satisfy it. The looks are still compared with this diagonal in particular.
const QString threeByThree = QStringLiteral("#..|.#.|..#");

} // namespace

// addColumn and QFETCH need these types known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(paintButton)
Q_DECLARE_METATYPE(clickMode)
Q_DECLARE_METATYPE(cellState)

class tst_gamemodel : public QObject
{
    Q_OBJECT

private slots:
    void startsUndecidedAndRunning();
    // Qt Test pairs a slot whose name ends in _data with the slot of the same name without it: the
    // first fills the table, and the second then runs once for each row.
    void strokes_data();
    void strokes();
    void foreignDragPaintsOnlyItsCell();
    void undoAndRedo();
    void newMarkEmptiesRedo();
    void undoAfterRestartMovesUnchangedEntry();
    void solvedBySolidMarksAlone_data();
    void solvedBySolidMarksAlone();
    void anySolutionSolves_data();
    void anySolutionSolves();
    void solutionLooks_data();
    void solutionLooks();
    void lineMarks();
    void positionsOffTheBoardThrow();
};

void tst_gamemodel::startsUndecidedAndRunning()
{
    gamemodel model;
    QVERIFY(!model.isRunning());
    model = started(QStringLiteral("#...|.#..|..##"));
    QVERIFY(model.isRunning());
    QCOMPARE(model.columns(), 4);
    QCOMPARE(model.rows(), 3);
    QCOMPARE(marksOf(model), QStringLiteral("----|----|----"));
    QVERIFY(!model.canUndo());
    QVERIFY(!model.canRedo());
    // A board wider than it is high tells the two sizes apart: counting by columns gives 2 * 4 + 1
    // = 9, counting by rows would give 2 * 3 + 1 = 7. cellAt has to reverse the same sum.
    QCOMPARE(model.position(2, 1), 9);
    QCOMPARE(model.cellAt(9).row, 2);
    QCOMPARE(model.cellAt(9).column, 1);
}

void tst_gamemodel::strokes_data()
{
    QTest::addColumn<clickMode>("mode");
    QTest::addColumn<cellState>("picked");
    QTest::addColumn<paintButton>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("entries");

    const auto both = clickMode::leftAndRight;
    const auto picked = clickMode::pickedState;
    const auto left = paintButton::left;
    const auto right = paintButton::right;
    // Passed as the picked state where the two buttons decide. It must have no effect there: the
    // right button still makes blank although solid is picked.
    const auto any = cellState::solid;
    const QString empty = QStringLiteral("-----|-----|-----");

    QTest::newRow("left on undecided makes solid")
        << both << any << left << empty << "0,0" << "#----|-----|-----" << 1;
    QTest::newRow("left on solid clears")
        << both << any << left << "#----|-----|-----" << "0,0" << "-----|-----|-----" << 1;
    QTest::newRow("left on blank makes solid")
        << both << any << left << "X----|-----|-----" << "0,0" << "#----|-----|-----" << 1;
    QTest::newRow("right on blank clears")
        << both << any << right << "X----|-----|-----" << "0,0" << "-----|-----|-----" << 1;
    QTest::newRow("right on solid makes blank")
        << both << any << right << "#----|-----|-----" << "0,0" << "X----|-----|-----" << 1;
    QTest::newRow("right on undecided makes blank")
        << both << any << right << empty << "0,0" << "X----|-----|-----" << 1;
    // The first cell decides; cells that already hold the target record nothing.
    QTest::newRow("left stroke over blank and solid")
        << both << any << left << "-X#--|-----|-----" << "0,0 0,1 0,2" << "###--|-----|-----" << 2;
    // The first cell is solid, so the target is undecided for the whole stroke, and the blank in
    // the middle is cleared too.
    QTest::newRow("clearing stroke over blank")
        << both << any << left << "#X#--|-----|-----" << "0,0 0,1 0,2" << "-----|-----|-----" << 3;
    QTest::newRow("re-entering a changed cell records nothing")
        << both << any << left << empty << "0,0 0,1 0,0 0,1" << "##---|-----|-----" << 2;
    // A jump between two moves paints the cells on the line between.
    QTest::newRow("jump along a row")
        << both << any << left << empty << "0,0 0,4" << "#####|-----|-----" << 5;
    QTest::newRow("jump down a column")
        << both << any << right << empty << "0,2 2,2" << "--X--|--X--|--X--" << 3;
    // The line takes one cell in each column, and its row rises by half a cell each time: 0.5 goes
    // to row 1 and 1.5 to row 2, so halves round towards the end of this stroke.
    QTest::newRow("diagonal jump")
        << both << any << left << empty << "0,0 2,4" << "#----|-##--|---##" << 5;
    QTest::newRow("jump back over painted cells")
        << both << any << left << empty << "0,4 0,3 0,0" << "#####|-----|-----" << 5;
    QTest::newRow("picked blank paints blank over anything")
        << picked << cellState::blank << left << "#-X--|-----|-----" << "0,0 0,1 0,2" << "XXX--|-----|-----" << 2;
    // With the left and right buttons deciding, a solid first cell would turn this into a clearing
    // stroke. Here it already holds the target, so the second cell makes the one entry.
    QTest::newRow("picked state: the first cell decides nothing")
        << picked << cellState::solid << left << "#----|-----|-----" << "0,0 0,1" << "##---|-----|-----" << 1;
    QTest::newRow("picked state: the right button paints nothing")
        << picked << cellState::blank << right << empty << "0,0 0,1" << empty << 0;
}

void tst_gamemodel::strokes()
{
    QFETCH(clickMode, mode);
    QFETCH(cellState, picked);
    QFETCH(paintButton, button);
    QFETCH(QString, before);
    QFETCH(QString, path);

    // No stroke here finishes this puzzle.
    gamemodel model = started(QStringLiteral("#####|#####|#####"));
    model.setClickMode(mode);
    model.setPickedState(picked);
    setMarks(model, before);
    runStroke(model, button, pathOf(path));
    QTEST(marksOf(model), "after");
    QTEST(int(model.undoEntries().size()), "entries");
    // Undoing every entry restores the board as it was.
    while (model.undo()) {
    }
    // The marks set before the stroke were not recorded, so undo stops at them and not at an empty
    // board. Each entry has to bring back its own cell's earlier state, blank and solid included.
    QCOMPARE(marksOf(model), before);
}

// A cell entered by a drag from another program, with no press on the
// board, paints that cell alone, even right after a stroke ended elsewhere.
void tst_gamemodel::foreignDragPaintsOnlyItsCell()
{
    gamemodel model = started(QStringLiteral(".....|.....|....."));
    runStroke(model, paintButton::left, pathOf(QStringLiteral("0,0")));
    // The false flag says that no press came first. If the finished stroke's last cell still
    // counted, this step would hold the whole line from 0,0 to 2,4.
    const strokeStep step = model.stroke(paintButton::left, model.position(2, 4), false);
    QCOMPARE(step.cells, std::vector<int>{model.position(2, 4)});
    QCOMPARE(step.target, cellState::solid);
}

void tst_gamemodel::undoAndRedo()
{
    gamemodel model = started(threeByThree);
    runStroke(model, paintButton::left, pathOf(QStringLiteral("0,0 0,1")));
    runStroke(model, paintButton::right, pathOf(QStringLiteral("2,2")));
    QCOMPARE(marksOf(model), QStringLiteral("##-|---|--X"));

    std::optional<historyStep> step = model.undo();
    QVERIFY(step);
    // The latest mark is undone first: row 2, column 2 is 2 * 3 + 2 = 8. The step reports the
    // state put back, not the one taken away.
    QCOMPARE(step->applied.position, 8);
    QCOMPARE(step->applied.state, cellState::undecided);
    QVERIFY(step->changed);
    QCOMPARE(marksOf(model), QStringLiteral("##-|---|---"));
    QVERIFY(model.canRedo());

    QVERIFY(model.undo());
    QVERIFY(model.undo());
    QVERIFY(!model.canUndo());
    QVERIFY(!model.undo());
    QCOMPARE(marksOf(model), QStringLiteral("---|---|---"));

    // A redo keeps the rest of the redo history.
    step = model.redo();
    QVERIFY(step);
    QCOMPARE(step->applied.position, 0);
    QCOMPARE(step->applied.state, cellState::solid);
    // One of three entries is redone and two are left, so a redo must not empty the history the
    // way a new mark does.
    QCOMPARE(int(model.redoEntries().size()), 2);
    QVERIFY(model.redo());
    QVERIFY(model.redo());
    QVERIFY(!model.redo());
    QCOMPARE(marksOf(model), QStringLiteral("##-|---|--X"));
}

void tst_gamemodel::newMarkEmptiesRedo()
{
    gamemodel model = started(threeByThree);
    QVERIFY(!model.mark(0, cellState::solid, true).redoCleared);
    QVERIFY(!model.mark(1, cellState::solid, true).redoCleared);
    QVERIFY(model.undo());
    const markResult result = model.mark(4, cellState::blank, true);
    QVERIFY(result.changed);
    QVERIFY(result.redoCleared);
    QVERIFY(!model.canRedo());
    // A mark that changes nothing empties nothing.
    QVERIFY(model.undo());
    QVERIFY(model.canRedo());
    // Cell 0 has been solid since the first mark, as both undos took back other cells. Had this
    // repeated mark emptied the redo history, the blank on cell 4 would be lost.
    const markResult same = model.mark(0, cellState::solid, true);
    QVERIFY(!same.changed);
    QVERIFY(!same.redoCleared);
    QVERIFY(model.canRedo());
}

void tst_gamemodel::undoAfterRestartMovesUnchangedEntry()
{
    gamemodel model = started(threeByThree);
    runStroke(model, paintButton::left, pathOf(QStringLiteral("1,1")));
    model.restart();
    QCOMPARE(marksOf(model), QStringLiteral("---|---|---"));
    QVERIFY(model.canUndo());
    const std::optional<historyStep> step = model.undo();
    QVERIFY(step);
    // Restart clears the board and keeps the undo history. The entry puts cell 4 back to
    // undecided, which it already is, so the step reports no change and still moves to the redo
    // side.
    QVERIFY(!step->changed);
    QCOMPARE(model.redoEntries().size(), std::size_t(1));
    // The redo entry holds the state found when undoing, which was undecided after the restart,
    // and not the solid of the old stroke.
    QCOMPARE(model.redoEntries().front().state, cellState::undecided);
}

void tst_gamemodel::solvedBySolidMarksAlone_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("solved");

    QTest::newRow("exact") << "#--|-#-|--#" << true;
    QTest::newRow("with blank and undecided marks") << "#XX|X#-|-X#" << true;
    QTest::newRow("one solid missing") << "#--|-#-|---" << false;
    QTest::newRow("one solid too many") << "#--|-#-|-##" << false;
    QTest::newRow("blank where solid belongs") << "#--|-#-|--X" << false;
}

void tst_gamemodel::solvedBySolidMarksAlone()
{
    QFETCH(QString, marks);
    QFETCH(bool, solved);
    gamemodel model = started(threeByThree);
    setMarks(model, marks);
    model.mark(1, model.state(1), true); // no change: records nothing
    QCOMPARE(model.checkSolved(), solved);
    // A successful check ends the game; a failed one leaves it running, so it can be repeated
    // after each stroke.
    QCOMPARE(model.isRunning(), !solved);
    if (solved) {
        // A game that is over takes no undo or redo.
        QVERIFY(!model.undo());
        QVERIFY(!model.redo());
    }
}

// The puzzle below has two solutions, the kept one and its mirror: marks
// that satisfy every clue solve it, whichever they are.
void tst_gamemodel::anySolutionSolves_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("solved");

    QTest::newRow("the kept solution") << "#--|-#-|---" << true;
    QTest::newRow("the other solution") << "-#-|#--|---" << true;
    // Both solids stand in column 0, so the rows read 1, 1, 0 as wanted and the columns 2, 0, 0
    // instead of 1, 1, 0. The next case turns this round, so neither direction can be left out of
    // the check.
    QTest::newRow("right rows, wrong columns") << "#--|#--|---" << false;
    QTest::newRow("right columns, wrong rows") << "##-|---|---" << false;
}

void tst_gamemodel::anySolutionSolves()
{
    QFETCH(QString, marks);
    gamemodel model = started(QStringLiteral("#..|.#.|..."));
    setMarks(model, marks);
    QTEST(model.checkSolved(), "solved");
}

void tst_gamemodel::solutionLooks_data()
{
    QTest::addColumn<QString>("marks");
    // 'm' a solid the marks miss, 'w' a wrong solid, '.' the state's own look.
    QTest::addColumn<QString>("looks");

    QTest::newRow("nothing marked") << "---|---|---" << "m..|.m.|..m";
    QTest::newRow("right marks") << "#XX|X#X|XX#" << "...|...|...";
    QTest::newRow("blank on a solid") << "X--|-#-|--#" << "m..|...|...";
    QTest::newRow("wrong solids") << "##-|-#-|#-#" << ".w.|...|w..";
}

void tst_gamemodel::solutionLooks()
{
    QFETCH(QString, marks);
    gamemodel model = started(threeByThree);
    setMarks(model, marks);
    QString looks;
    for (int position = 0; position < 9; ++position) {
        if (position > 0 && position % 3 == 0)
            looks += QLatin1Char('|');
        const std::optional<cellLook> look = model.solutionLook(position);
        // No look means that the cell is drawn by its own state. A look other than missingSolid is
        // written as 'w'.
        looks += !look ? QLatin1Char('.') : *look == cellLook::missingSolid ? QLatin1Char('m') : QLatin1Char('w');
    }
    QTEST(looks, "looks");
}

void tst_gamemodel::lineMarks()
{
    gamemodel model = started(QStringLiteral("....|....|...."));
    setMarks(model, QStringLiteral("#X-#|--X-|#---"));
    QCOMPARE(model.rowMarks(0, cellState::solid), maskOf("#--#"));
    QCOMPARE(model.rowMarks(0, cellState::blank), maskOf("-#--"));
    QCOMPARE(model.rowMarks(1, cellState::undecided), maskOf("##-#"));
    // Columns are read from the top, with the first cell in the highest bit: '#', '-', '#' give
    // 101, which is 5.
    QCOMPARE(model.columnMarks(0, cellState::solid), maskOf("#-#"));
    QCOMPARE(model.columnMarks(2, cellState::blank), maskOf("-#-"));
    QCOMPARE(model.columnMarks(3, cellState::solid), maskOf("#--"));
}

void tst_gamemodel::positionsOffTheBoardThrow()
{
    gamemodel model = started(threeByThree);
    QVERIFY_EXCEPTION_THROWN(model.state(9), std::out_of_range);
    // One position below the board, as 9 above is one past the last cell of nine.
    QVERIFY_EXCEPTION_THROWN(model.mark(-1, cellState::solid, true), std::out_of_range);
}

// Makes a main without an application object, which the model does not need. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_gamemodel)
#include "tst_gamemodel.moc"
