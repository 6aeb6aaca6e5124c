// The board controller without multi-cell strokes: the grid it builds, clue
// texts, the highlight, single-cell moves with undo and redo, the solution
// display, restart and recolouring. Offscreen; a click is a stroke of one
// cell.

#include "acceptance.h"
#include "boardwindow.h"
#include "nonobutton.h"
#include "nonobutton_base.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "randomsource.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

bool solutionSolid(const std::vector<linemask> &solution, int columns, int row, int column)
{
    return (solution.at(row) >> (columns - 1 - column)) & 1;
}

} // namespace

class tst_nonogame : public QObject
{
    Q_OBJECT

private slots:
    void freshBoardHasNoGame();
    void gridGeometry_data();
    void gridGeometry();
    void newBoardIsUndecided();
    void clueLabels();
    void rowLabelsShareWidth();
    void finishedCluesFollowTheMarks();
    void keyboardCursor();
    void keyStrokes_data();
    void keyStrokes();
    void keyStrokeChecksTheSolutionAtItsEnd();
    void hintShowsAndClears();
    void hintOnWrongMarks();
    void hintJudgesAgainstEverySolutionWhenSet();
    void highlightMoves();
    void cluesStayPutAndApart_data();
    void cluesStayPutAndApart();
    void pressInHighlightedRowIsPlain();
    void histories_data();
    void histories();
    void showAndHideSolution();
    void restartKeepsHistory();
    void restartAfterSolved();
    void setColorsWhileRunning();
    void setColorsAfterSolved();
    void boardOutlivesItsWindow();
    void boardsComeAndGoWithAFocusedCell_data();
    void boardsComeAndGoWithAFocusedCell();
    void smallestAndLargestBoardsPlay_data();
    void smallestAndLargestBoardsPlay();
    void nextBoardLooksFresh_data();
    void nextBoardLooksFresh();

private:
    // Marks every solid cell of the solution by single presses.
    void solve(boardwindow &window, const std::vector<linemask> &solution, int columns);
};

void tst_nonogame::solve(boardwindow &window, const std::vector<linemask> &solution, int columns)
{
    for (int row = 0; row < int(solution.size()); ++row)
        for (int column = 0; column < columns; ++column)
            if (solutionSolid(solution, columns, row, column))
                window.click(row, column, Qt::LeftButton);
}

void tst_nonogame::freshBoardHasNoGame()
{
    nonogame game;
    QVERIFY(!game.isRunning());
    QCOMPARE(game.layout()->spacing(), 0);
    QCOMPARE(game.layout()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(game.layout()->count(), 0);
    // Nothing to act on yet: these must not touch a board.
    game.undo();
    game.redo();
    game.restart();
    game.hideSolution();
}

void tst_nonogame::gridGeometry_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("spacerColumns");
    QTest::addColumn<QList<int>>("spacerRows");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");

    QTest::newRow("5 x 5") << 5 << 5 << QList<int>{} << QList<int>{} << 5 << 5;
    QTest::newRow("6 x 6") << 6 << 6 << QList<int>{6} << QList<int>{6} << 7 << 7;
    QTest::newRow("30 x 30") << 30 << 30 << QList<int>{6, 12, 18, 24, 30}
                             << QList<int>{6, 12, 18, 24, 30} << 35 << 35;
    QTest::newRow("11 wide, 3 high") << 11 << 3 << QList<int>{6, 12} << QList<int>{} << 13 << 3;
}

void tst_nonogame::gridGeometry()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, spacerColumns);
    QFETCH(QList<int>, spacerRows);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);
    nonogame game;
    boardwindow window(game);
    window.startSeeded(columns, rows, 3);
    const QGridLayout *grid = game.layout();

    QCOMPARE(grid->columnCount(), lastColumn + 1);
    QCOMPARE(grid->rowCount(), lastRow + 1);
    QVERIFY(!grid->itemAtPosition(0, 0));
    int cellColumn = 0;
    for (int g = 1; g <= lastColumn; ++g) {
        if (spacerColumns.contains(g)) {
            QCOMPARE(grid->columnMinimumWidth(g), 2);
            for (int row = 0; row <= lastRow; ++row)
                QVERIFY(!grid->itemAtPosition(row, g));
            continue;
        }
        QCOMPARE(grid->columnMinimumWidth(g), 0);
        QVERIFY(qobject_cast<QLabel *>(grid->itemAtPosition(0, g)->widget()));
        ++cellColumn;
    }
    QCOMPARE(cellColumn, columns);
    int cellRow = 0;
    for (int g = 1; g <= lastRow; ++g) {
        if (spacerRows.contains(g)) {
            QCOMPARE(grid->rowMinimumHeight(g), 2);
            for (int column = 0; column <= lastColumn; ++column)
                QVERIFY(!grid->itemAtPosition(g, column));
            continue;
        }
        QCOMPARE(grid->rowMinimumHeight(g), 0);
        QVERIFY(qobject_cast<QLabel *>(grid->itemAtPosition(g, 0)->widget()));
        ++cellRow;
    }
    QCOMPARE(cellRow, rows);
    // The cells come in blocks of five by five, each block one item that
    // spans its rows and columns.
    const int blocks = ((columns + 4) / 5) * ((rows + 4) / 5);
    QCOMPARE(grid->count(), columns + rows + blocks);
    const QWidget *lastBlock = grid->itemAtPosition(lastRow, lastColumn)->widget();
    QVERIFY(lastBlock);
    QCOMPARE(lastBlock->findChildren<nonobutton *>().size(), (columns % 5 ? columns % 5 : 5) * (rows % 5 ? rows % 5 : 5));
    QCOMPARE(game.cellAt(rows - 1, columns - 1)->parentWidget(), lastBlock);
    QCOMPARE(game.cellAt(rows - 1, columns - 1)->geometry().bottomRight(), lastBlock->rect().bottomRight());
    int cellsInGrid = 0;
    for (int i = 0; i < grid->count(); ++i)
        cellsInGrid += grid->itemAt(i)->widget()->findChildren<nonobutton *>().size();
    QCOMPARE(cellsInGrid, columns * rows);

    // Each spacer is a 2-pixel gap between blocks of five cells.
    for (const int g : spacerColumns)
        QCOMPARE(grid->cellRect(1, g).width(), 2);
    for (const int g : spacerRows)
        QCOMPARE(grid->cellRect(g, 1).height(), 2);
}

void tst_nonogame::newBoardIsUndecided()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(7, 4, 9);
    QVERIFY(game.isRunning());
    QCOMPARE(window.marks(), QStringLiteral("-------/-------/-------/-------"));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            const nonobutton *cell = window.cell(row, column);
            QVERIFY(cell->isEnabled());
            QCOMPARE(cell->text(), QString());
            QCOMPARE(cell->minimumSize(), QSize(20, 20));
            QCOMPARE(cell->maximumSize(), QSize(20, 20));
        }
    }
    for (int column = 0; column < 7; ++column)
        QVERIFY(!window.columnLabel(column)->font().bold());
}

// Clue texts against the puzzle's own clue lists, on a puzzle that has an
// empty line and a line of at least three runs.
void tst_nonogame::clueLabels()
{
    const int size = 12;
    unsigned seed = 0;
    std::unique_ptr<nonopuzzle> puzzle;
    const auto suits = [](const nonopuzzle &candidate) {
        bool empty = false;
        bool threeRuns = false;
        for (const cluetable *table : {&candidate.columnClues(), &candidate.rowClues()}) {
            for (const cluelist &clues : *table) {
                empty = empty || clues == cluelist{0};
                threeRuns = threeRuns || clues.size() >= 3;
            }
        }
        return empty && threeRuns;
    };
    for (seed = 1; seed < 500; ++seed) {
        randomsource::shared().seed(seed);
        puzzle = acceptPuzzle(size, size);
        if (suits(*puzzle))
            break;
    }
    QVERIFY(suits(*puzzle));

    nonogame game;
    boardwindow window(game);
    window.startSeeded(size, size, seed);
    for (int column = 0; column < size; ++column) {
        QString expected;
        for (const auto run : puzzle->columnClues().at(column))
            expected += (expected.isEmpty() ? QString() : QStringLiteral("\n")) + QString::number(run);
        const QLabel *label = window.columnLabel(column);
        QCOMPARE(label->text(), expected);
        QCOMPARE(int(label->alignment()), 0xC4);
    }
    for (int row = 0; row < size; ++row) {
        QString expected;
        for (const auto run : puzzle->rowClues().at(row))
            expected += QString::number(run) + QStringLiteral("  ");
        const QLabel *label = window.rowLabel(row);
        QCOMPARE(label->text(), expected);
        QCOMPARE(int(label->alignment()), 0x82);
    }
}

void tst_nonogame::rowLabelsShareWidth()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(20, 9, 4);
    // Measured as the board does: a new label of the same text, before it
    // joins the window.
    int widest = 0;
    for (int row = 0; row < 9; ++row)
        widest = std::max(widest, QLabel(window.rowLabel(row)->text()).sizeHint().width());
    QVERIFY(widest > 0);
    const int width = int(widest * 1.1);
    for (int row = 0; row < 9; ++row) {
        QCOMPARE(window.rowLabel(row)->minimumWidth(), width);
        QCOMPARE(window.rowLabel(row)->maximumWidth(), width);
    }
}

// The numbers of a clue label shown as finished: struck through.
int finishedNumbers(const QLabel *label)
{
    return label->text().count(QStringLiteral("<s "));
}

void tst_nonogame::finishedCluesFollowTheMarks()
{
    nonogame game;
    boardwindow window(game);
    const int size = 10;
    const std::vector<linemask> solution = window.startSeeded(size, size, 3);
    randomsource::shared().seed(3);
    const std::unique_ptr<nonopuzzle> puzzle = acceptPuzzle(size, size);
    // The first row with two runs or more, and where its first run lies.
    int row = 0;
    while (puzzle->rowClues().at(row).size() < 2)
        ++row;
    QVERIFY(row < size);
    const cluelist &clues = puzzle->rowClues().at(row);
    const QString plain = window.rowLabel(row)->text();
    QCOMPARE(finishedNumbers(window.rowLabel(row)), 0);

    displaySettings colors = boardwindow::testColors();
    colors.greyFinishedClues = true;
    window.applyColors(colors);
    QCOMPARE(finishedNumbers(window.rowLabel(row)), 0);
    // A line without runs is finished from the start.
    for (int column = 0; column < size; ++column)
        QCOMPARE(finishedNumbers(window.columnLabel(column)), puzzle->columnClues().at(column) == cluelist{0} ? 1 : 0);

    // The first run, closed by blank marks or the edge, settles the first number.
    int start = 0;
    while (!solutionSolid(solution, size, row, start))
        window.click(row, start++, Qt::RightButton);
    for (std::uint64_t i = 0; i < clues.front(); ++i)
        window.click(row, start + int(i), Qt::LeftButton);
    QCOMPARE(finishedNumbers(window.rowLabel(row)), 0);
    window.click(row, start + int(clues.front()), Qt::RightButton);
    QCOMPARE(finishedNumbers(window.rowLabel(row)), 1);
    QVERIFY(window.rowLabel(row)->text().contains(QStringLiteral(">%1</s>").arg(clues.front())));

    // Every run of the row: the whole clue.
    for (int column = 0; column < size; ++column) {
        const QChar state = window.states().split(QLatin1Char('/')).at(row).at(column);
        if (solutionSolid(solution, size, row, column) && state != QLatin1Char('#'))
            window.click(row, column, Qt::LeftButton);
    }
    QCOMPARE(finishedNumbers(window.rowLabel(row)), int(clues.size()));
    game.undo();
    QVERIFY(finishedNumbers(window.rowLabel(row)) < int(clues.size()));
    game.redo();
    QCOMPARE(finishedNumbers(window.rowLabel(row)), int(clues.size()));
    game.restart();
    QCOMPARE(finishedNumbers(window.rowLabel(row)), 0);

    // Off again: the plain text as before.
    window.click(row, start, Qt::LeftButton);
    colors.greyFinishedClues = false;
    window.applyColors(colors);
    QCOMPARE(window.rowLabel(row)->text(), plain);
}

// The framed cells of the board, as "row,column" in position order.
QStringList outlinedCells(const boardwindow &window, int columns, int rows)
{
    QStringList cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (window.cell(row, column)->outlineColor().isValid())
                cells << QStringLiteral("%1,%2").arg(row).arg(column);
        }
    }
    return cells;
}

void tst_nonogame::keyboardCursor()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(6, 5, 2);
    QCOMPARE(outlinedCells(window, 6, 5), QStringList());
    // The first key shows the cursor where it is, on the top left cell.
    game.moveCursor(0, 1, false);
    QCOMPARE(outlinedCells(window, 6, 5), QStringList{"0,0"});
    QCOMPARE(window.cell(0, 0)->outlineColor(), window.cell(0, 0)->palette().color(QPalette::Highlight));
    QVERIFY(window.rowLabel(0)->font().bold());
    QVERIFY(window.columnLabel(0)->font().bold());
    game.moveCursor(1, 0, false);
    game.moveCursor(0, 1, false);
    QCOMPARE(outlinedCells(window, 6, 5), QStringList{"1,1"});
    QVERIFY(window.rowLabel(1)->font().bold());
    QVERIFY(!window.rowLabel(0)->font().bold());
    QVERIFY(window.columnLabel(1)->font().bold());
    // It stays on the board.
    for (int i = 0; i < 10; ++i)
        game.moveCursor(1, 1, false);
    QCOMPARE(outlinedCells(window, 6, 5), QStringList{"4,5"});
    for (int i = 0; i < 10; ++i)
        game.moveCursor(-1, 0, false);
    QCOMPARE(outlinedCells(window, 6, 5), QStringList{"0,5"});
    // Moving the cursor paints nothing.
    QCOMPARE(window.states(), QStringLiteral("------/------/------/------/------"));
}

void tst_nonogame::keyStrokes_data()
{
    QTest::addColumn<int>("clickMode");
    // Keys: 'S' Space, 'X' X, lower case with Shift held; '>' '<' 'v' '^'
    // arrows, '+' after them with Shift; '|' letting go of Shift.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("entries");

    QTest::newRow("Space paints as the left button") << 0 << ">S" << "#----" << 1;
    QTest::newRow("Space again clears") << 0 << ">SS" << "-----" << 2;
    QTest::newRow("X paints as the right button") << 0 << ">X>X" << "XX---" << 2;
    QTest::newRow("a Shift stroke keeps its target")
        << 0 << ">S>>s>+>+>+|" << "#-###" << 4;
    QTest::newRow("a Shift stroke that starts on a solid clears")
        << 0 << ">S>S<s>+>+|" << "-----" << 4;
    QTest::newRow("moves without Shift end nothing but paint nothing")
        << 0 << ">s>>|" << "#----" << 1;
    QTest::newRow("left click or tap: X paints nothing") << 1 << ">X>X" << "-----" << 0;
    QTest::newRow("left click or tap: Space paints the picked state") << 1 << ">S>S" << "##---" << 2;
}

void tst_nonogame::keyStrokes()
{
    QFETCH(int, clickMode);
    QFETCH(QString, keys);
    nonogame game;
    boardwindow window(game);
    // A puzzle that a single row of marks cannot solve.
    window.startSeeded(5, 5, 8);
    game.setClickMode(clickMode);
    game.setClickState(0);
    QSignalSpy undos(&game, SIGNAL(setUndo(bool)));
    int entries = 0;
    QObject::connect(&game, &nonogame::setUndo, &window, [&entries](bool status) { entries += status ? 1 : 0; });
    for (int i = 0; i < keys.size(); ++i) {
        const bool extended = i + 1 < keys.size() && keys.at(i + 1) == QLatin1Char('+');
        switch (keys.at(i).unicode()) {
        case '>': game.moveCursor(0, 1, extended); break;
        case '<': game.moveCursor(0, -1, extended); break;
        case 'S': game.markCursor(paintButton::left, false); break;
        case 's': game.markCursor(paintButton::left, true); break;
        case 'X': game.markCursor(paintButton::right, false); break;
        case '|': game.endKeyStroke(); break;
        default: break;
        }
    }
    QTEST(window.states().left(5), "states");
    QTEST(entries, "entries");
}

// The check runs when the key stroke ends, as at the end of a mouse stroke.
void tst_nonogame::keyStrokeChecksTheSolutionAtItsEnd()
{
    nonogame game;
    boardwindow window(game);
    const std::vector<linemask> solution = window.startSeeded(4, 3, 5);
    QSignalSpy solved(&game, SIGNAL(solved()));
    game.moveCursor(0, 0, false);
    // Every solid of the solution by Space, the last cell by a Shift stroke
    // that is still open.
    std::vector<std::pair<int, int>> solids;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (solutionSolid(solution, 4, row, column))
                solids.emplace_back(row, column);
    QVERIFY(!solids.empty());
    int row = 0, column = 0;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        game.moveCursor(solids[i].first - row, solids[i].second - column, false);
        row = solids[i].first;
        column = solids[i].second;
        game.markCursor(paintButton::left, i + 1 == solids.size());
    }
    QCOMPARE(solved.count(), 0);
    game.endKeyStroke();
    QCOMPARE(solved.count(), 1);
    QVERIFY(!game.isRunning());
}

void tst_nonogame::hintShowsAndClears()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(8, 8, 4);
    const QString text = game.showHint();
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.startsWith(QStringLiteral("Row ")) || text.startsWith(QStringLiteral("Column ")), qPrintable(text));
    const QStringList framed = outlinedCells(window, 8, 8);
    QVERIFY(!framed.isEmpty());
    // The cells of one line, in the hint colour of their state; its clue in
    // the highlight colour.
    int highlighted = 0;
    for (int line = 0; line < 8; ++line) {
        highlighted += window.rowLabel(line)->foregroundRole() == QPalette::Highlight;
        highlighted += window.columnLabel(line)->foregroundRole() == QPalette::Highlight;
    }
    QCOMPARE(highlighted, 1);
    for (const QString &cell : framed) {
        const QColor outline = window.cell(cell.section(',', 0, 0).toInt(), cell.section(',', 1).toInt())->outlineColor();
        QVERIFY(outline == boardwindow::testColors().hintSolid || outline == boardwindow::testColors().hintBlank);
    }
    // The hint changed nothing, and goes with the next change of a mark.
    QCOMPARE(window.states().count(QLatin1Char('-')), 64 + 0);
    window.click(7, 7, Qt::RightButton);
    QCOMPARE(outlinedCells(window, 8, 8), QStringList());
    for (int line = 0; line < 8; ++line)
        QCOMPARE(window.rowLabel(line)->foregroundRole(), QPalette::WindowText);
}

void tst_nonogame::hintOnWrongMarks()
{
    nonogame game;
    boardwindow window(game);
    const std::vector<linemask> solution = window.startSeeded(6, 6, 9);
    // A solid mark where the solution is blank, in row 2.
    int column = 0;
    while (solutionSolid(solution, 6, 2, column))
        ++column;
    window.click(2, column, Qt::LeftButton);
    const QString text = game.showHint();
    QCOMPARE(text, QStringLiteral("One mark is wrong; the highlighted row and column hold it."));
    QCOMPARE(outlinedCells(window, 6, 6), QStringList());
    QCOMPARE(window.rowLabel(2)->foregroundRole(), QPalette::Highlight);
    QCOMPARE(window.columnLabel(column)->foregroundRole(), QPalette::Highlight);
    QCOMPARE(window.rowLabel(1)->foregroundRole(), QPalette::WindowText);
}

// Rows 1/1/0 and columns 1/1/0 have two solutions; the board keeps one.
void tst_nonogame::hintJudgesAgainstEverySolutionWhenSet()
{
    const QString wrong = QStringLiteral("One mark is wrong; the highlighted row and column hold it.");
    const std::vector<linemask> kept = {0b100, 0b010, 0b000};
    nonogame game;
    boardwindow window(game);
    window.startSeeded(3, 3, 1);
    game.startPuzzle(std::make_unique<nonopuzzle>(3, kept), std::string());
    // Row 1, column 2: solid in the other solution only.
    window.click(0, 1, Qt::LeftButton);
    QCOMPARE(game.showHint(), wrong);
    game.setMarkJudge(markjudge::anySolution);
    const QString text = game.showHint();
    QVERIFY2(text != wrong && !text.isEmpty(), qPrintable(text));
    // A deduction instead: the empty last row, easiest to see.
    QCOMPARE(window.rowLabel(2)->foregroundRole(), QPalette::Highlight);
    // A mark that no solution has is still wrong.
    window.click(2, 2, Qt::LeftButton);
    QCOMPARE(game.showHint(), wrong);
    // A new game judges against its solution again.
    game.startPuzzle(std::make_unique<nonopuzzle>(3, kept), std::string());
    window.click(0, 1, Qt::LeftButton);
    QCOMPARE(game.showHint(), wrong);
}

void tst_nonogame::highlightMoves()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(6, 6, 8);
    QTest::mouseMove(window.windowHandle(), window.cellCentre(2, 3));
    QCOMPARE(window.marks(), QStringLiteral("---u--/---u--/uuuuuu/---u--/---u--/---u--"));
    QCOMPARE(window.columnLabel(3)->font().bold(), true);
    QCOMPARE(window.rowLabel(2)->font().bold(), true);

    QTest::mouseMove(window.windowHandle(), window.cellCentre(2, 4));
    QCOMPARE(window.marks(), QStringLiteral("----u-/----u-/uuuuuu/----u-/----u-/----u-"));
    QCOMPARE(window.columnLabel(3)->font().bold(), false);
    QCOMPARE(window.columnLabel(4)->font().bold(), true);
    QCOMPARE(window.rowLabel(2)->font().bold(), true);

    QTest::mouseMove(window.windowHandle(), window.cellCentre(5, 0));
    QCOMPARE(window.marks(), QStringLiteral("u-----/u-----/u-----/u-----/u-----/uuuuuu"));
    QCOMPARE(window.rowLabel(2)->font().bold(), false);
    QCOMPARE(window.columnLabel(4)->font().bold(), false);
    QCOMPARE(window.rowLabel(5)->font().bold(), true);
    QCOMPARE(window.columnLabel(0)->font().bold(), true);
}

// A highlighted clue is bold, and a bold two-digit number is wider than a
// small cell: the board must not move under the pointer, and the numbers
// of neighbouring columns must keep a gap between them.
void tst_nonogame::cluesStayPutAndApart_data()
{
    QTest::addColumn<int>("fieldSize");
    QTest::newRow("15 px") << 15;
    QTest::newRow("16 px") << 16;
    QTest::newRow("20 px") << 20;
    QTest::newRow("40 px") << 40;
}

void tst_nonogame::cluesStayPutAndApart()
{
    QFETCH(int, fieldSize);
    nonogame game;
    boardwindow window(game);
    displaySettings colors = boardwindow::testColors();
    colors.fieldSize = fieldSize;
    window.applyColors(colors);
    window.startSeeded(30, 30, 5);
    const auto geometries = [&window] {
        QVector<QRect> all;
        for (int line = 0; line < 30; ++line)
            all << window.columnLabel(line)->geometry() << window.rowLabel(line)->geometry()
                << window.cell(line, line)->geometry() << window.cell(29 - line, line)->geometry();
        return all;
    };
    const QVector<QRect> before = geometries();
    bool twoDigits = false;
    QFont boardBold = window.font();
    boardBold.setBold(true);
    for (int column = 0; column < 30; ++column) {
        QLabel *label = window.columnLabel(column);
        QFont bold = label->font();
        bold.setBold(true);
        // Only a clue with a number too wide for the board's font gets a
        // smaller one.
        bool fitsTheBoardFont = true;
        for (const QString &number : label->text().split(QLatin1Char('\n'))) {
            twoDigits = twoDigits || number.size() > 1;
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(number) <= fieldSize - 2, qPrintable(number));
            fitsTheBoardFont = fitsTheBoardFont && QFontMetrics(boardBold).horizontalAdvance(number) <= fieldSize - 2;
        }
        QCOMPARE(QFontInfo(label->font()).pixelSize() == QFontInfo(window.font()).pixelSize(), fitsTheBoardFont);
        QCOMPARE(label->width(), fieldSize);
        QTest::mouseMove(window.windowHandle(), window.cellCentre((column * 7) % 30, column));
        QApplication::processEvents();
        QCOMPARE(geometries(), before);
    }
    QVERIFY2(twoDigits, "the puzzle should have a two-digit column clue");
}

void tst_nonogame::pressInHighlightedRowIsPlain()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 8);
    QTest::mouseMove(window.windowHandle(), window.cellCentre(1, 3));
    QCOMPARE(window.marks(), QStringLiteral("---u-/uuuuu/---u-/---u-/---u-"));
    window.click(1, 3, Qt::RightButton);
    QCOMPARE(window.marks(), QStringLiteral("---u-/uuuXu/---u-/---u-/---u-"));
    window.click(1, 0, Qt::LeftButton);
    QCOMPARE(window.marks(), QStringLiteral("u----/#uuxu/u----/u----/u----"));
    QCOMPARE(window.cell(1, 3)->text(), QStringLiteral("X"));
}

void tst_nonogame::histories_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("states");

    // L<c>/R<c>: left/right press on row 0, column c; u undo; r redo; n new game.
    // Log per action: U/R for setUndo/setRedo with 1 or 0.
    QTest::newRow("undo the only entry") << "L0 u" << "U1 | R1 U0" << "-----";
    QTest::newRow("undo on empty history") << "u r" << " | " << "-----";
    QTest::newRow("undo twice, redo twice")
        << "L0 R1 u u r r" << "U1 | U1 | R1 U1 | R1 U0 | U1 R1 | U1 R0" << "#X---";
    QTest::newRow("new move empties redo") << "L0 u L1" << "U1 | R1 U0 | U1 R0" << "-#---";
    QTest::newRow("redo keeps the rest") << "L0 L1 u u r" << "U1 | U1 | R1 U1 | R1 U0 | U1 R1"
                                         << "#----";
    QTest::newRow("toggling back records") << "L0 L0 u" << "U1 | U1 | R1 U1" << "#----";
    QTest::newRow("no change records nothing") << "R0 L0 L0 u" << "U1 | U1 | U1 | R1 U1" << "#----";
    QTest::newRow("new game empties both") << "L0 u n u r" << "U1 | R1 U0 | U0 R0 |  | " << "-----";
}

void tst_nonogame::histories()
{
    QFETCH(QString, actions);
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 21);
    QStringList log;
    QStringList step;
    connect(&game, &nonogame::setUndo, this, [&step](bool on) { step << (on ? "U1" : "U0"); });
    connect(&game, &nonogame::setRedo, this, [&step](bool on) { step << (on ? "R1" : "R0"); });

    for (const QString &action : actions.split(QLatin1Char(' '))) {
        step.clear();
        const QChar kind = action.at(0);
        if (kind == QLatin1Char('L') || kind == QLatin1Char('R'))
            window.click(0, action.mid(1).toInt(),
                         kind == QLatin1Char('L') ? Qt::LeftButton : Qt::RightButton);
        else if (kind == QLatin1Char('u'))
            game.undo();
        else if (kind == QLatin1Char('r'))
            game.redo();
        else if (kind == QLatin1Char('n'))
            window.startSeeded(5, 5, 21);
        log << step.join(QLatin1Char(' '));
    }
    QTEST(log.join(QStringLiteral(" | ")), "log");
    QTEST(window.states().left(5), "states");
}

void tst_nonogame::showAndHideSolution()
{
    const int size = 6;
    nonogame game;
    boardwindow window(game);
    const auto solution = window.startSeeded(size, size, 13);
    // A solid of the solution marked blank, a blank of it marked solid, and a
    // correct solid: hint solid, hint blank, untouched.
    QPoint missed(-1, -1), wrong(-1, -1), right(-1, -1);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const QPoint cell(column, row);
            if (solutionSolid(solution, size, row, column)) {
                if (missed.x() < 0)
                    missed = cell;
                else if (right.x() < 0)
                    right = cell;
            } else if (wrong.x() < 0) {
                wrong = cell;
            }
        }
    }
    QVERIFY(missed.x() >= 0 && wrong.x() >= 0 && right.x() >= 0);
    window.click(missed.y(), missed.x(), Qt::RightButton);
    window.click(wrong.y(), wrong.x(), Qt::LeftButton);
    window.click(right.y(), right.x(), Qt::LeftButton);
    // Looks as they are, highlight included: cells the hints leave alone keep them.
    const QString before = window.marks();

    game.showSolution();
    QString expected;
    for (int row = 0; row < size; ++row) {
        if (row > 0)
            expected += QLatin1Char('/');
        for (int column = 0; column < size; ++column) {
            const bool marked = QStringLiteral("#s").contains(before.at(row * (size + 1) + column));
            const bool solid = solutionSolid(solution, size, row, column);
            expected += !marked && solid ? QLatin1Char('h')
                      : marked && !solid ? QLatin1Char('w')
                                         : before.at(row * (size + 1) + column);
        }
    }
    QCOMPARE(window.marks(), expected);
    QCOMPARE(window.mark(missed.y(), missed.x()), QLatin1Char('h'));
    QCOMPARE(window.cell(missed.y(), missed.x())->text(), QStringLiteral("X"));
    QCOMPARE(window.mark(wrong.y(), wrong.x()), QLatin1Char('w'));
    QVERIFY(QStringLiteral("#s").contains(window.mark(right.y(), right.x())));

    // The highlight recolours its lines by state, so their hints go.
    QTest::mouseMove(window.windowHandle(), window.cellCentre(missed.y(), missed.x()));
    QCOMPARE(window.mark(missed.y(), missed.x()), QLatin1Char('x'));
    for (int column = 0; column < size; ++column)
        QVERIFY(QStringLiteral("sxu").contains(window.mark(missed.y(), column)));

    game.hideSolution();
    QCOMPARE(window.marks(), window.states());
    QCOMPARE(window.states(), QString(before).replace(QLatin1Char('s'), QLatin1Char('#'))
                                  .replace(QLatin1Char('x'), QLatin1Char('X'))
                                  .replace(QLatin1Char('u'), QLatin1Char('-')));
    QVERIFY(game.isRunning());
}

void tst_nonogame::restartKeepsHistory()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 21);
    window.click(0, 0, Qt::LeftButton);
    window.click(0, 0, Qt::LeftButton);
    window.click(4, 4, Qt::RightButton);
    window.click(0, 0, Qt::LeftButton);
    QCOMPARE(window.states(), QStringLiteral("#----/-----/-----/-----/----X"));

    QSignalSpy undo(&game, SIGNAL(setUndo(bool)));
    QSignalSpy redo(&game, SIGNAL(setRedo(bool)));
    QSignalSpy solved(&game, SIGNAL(solved()));
    game.restart();
    QCOMPARE(window.marks(), QStringLiteral("-----/-----/-----/-----/-----"));
    QCOMPARE(undo.count() + redo.count() + solved.count(), 0);
    QVERIFY(game.isRunning());

    // The newest entry holds undecided for (0, 0): nothing visible changes,
    // but the entry moves to the redo history.
    game.undo();
    QCOMPARE(window.states(), QStringLiteral("-----/-----/-----/-----/-----"));
    QCOMPARE(redo.count(), 1);
    game.undo();
    QCOMPARE(window.states(), QStringLiteral("-----/-----/-----/-----/-----"));
    game.undo();
    QCOMPARE(window.states(), QStringLiteral("#----/-----/-----/-----/-----"));
}

void tst_nonogame::restartAfterSolved()
{
    nonogame game;
    boardwindow window(game);
    const auto solution = window.startSeeded(5, 5, 2);
    QSignalSpy solved(&game, SIGNAL(solved()));
    solve(window, solution, 5);
    QCOMPARE(solved.count(), 1);

    game.restart();
    QCOMPARE(window.marks(), QStringLiteral("-----/-----/-----/-----/-----"));
    QVERIFY(!game.isRunning());
    QVERIFY(!window.cell(0, 0)->isEnabled());
    QVERIFY(!window.cell(4, 4)->isEnabled());
}

void tst_nonogame::setColorsWhileRunning()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 6);
    window.click(0, 0, Qt::LeftButton);
    window.click(0, 1, Qt::RightButton);
    QTest::mouseMove(window.windowHandle(), window.cellCentre(3, 3));

    displaySettings colors = boardwindow::testColors();
    colors.solid = QColor(0, 100, 0);
    colors.blank = QColor(100, 0, 0);
    colors.undecided = QColor(0, 0, 100);
    colors.fieldSize = 30;
    window.applyColors(colors);
    // Every cell by its state in the new colours, highlight darkening gone.
    QCOMPARE(window.marks(), QStringLiteral("#X---/-----/-----/-----/-----"));
    QCOMPARE(window.cell(4, 4)->minimumSize(), QSize(30, 30));
    QCOMPARE(window.cell(4, 4)->maximumSize(), QSize(30, 30));
    QCOMPARE(window.cell(0, 0)->color(), QColor(0, 100, 0));
    // The labels keep their weight.
    QCOMPARE(window.rowLabel(3)->font().bold(), true);
}

void tst_nonogame::setColorsAfterSolved()
{
    nonogame game;
    boardwindow window(game);
    const auto solution = window.startSeeded(5, 5, 2);
    solve(window, solution, 5);
    QVERIFY(!game.isRunning());
    QStringList looks;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            looks << window.cell(row, column)->color().name();

    displaySettings colors = boardwindow::testColors();
    colors.solid = QColor(0, 100, 0);
    colors.undecided = QColor(0, 0, 100);
    colors.fieldSize = 30;
    game.setColors(colors);
    QStringList after;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            after << window.cell(row, column)->color().name();
    QCOMPARE(after, looks);
    QCOMPARE(window.cell(0, 0)->maximumSize(), QSize(20, 20));
}

// The grid also belongs to the window's layout; a board destroyed after
// its window must not delete it, or the cells, a second time.
void tst_nonogame::boardOutlivesItsWindow()
{
    nonogame game;
    auto *window = new boardwindow(game);
    window->startSeeded(6, 6, 1);
    QPointer<QGridLayout> grid = game.layout();
    QPointer<nonobutton> cell = window->cell(0, 0);
    delete window;
    QVERIFY(grid.isNull());
    QVERIFY(cell.isNull());
    QVERIFY(!game.layout());
}

void tst_nonogame::boardsComeAndGoWithAFocusedCell_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("board deleted first") << "board";
    QTest::newRow("window deleted first") << "window";
    QTest::newRow("new game replaces the cells") << "new game";
}

// Cells use the buttons' shared style: a board must neither delete it nor
// leave its cells on a style that goes before them, even a cell that holds
// the focus and so handles a focus-out while it is destroyed.
void tst_nonogame::boardsComeAndGoWithAFocusedCell()
{
    QFETCH(QString, ending);
    const QPointer<QStyle> shared = nonobutton_base(nullptr).style();
    for (unsigned round = 0; round < 8; ++round) {
        auto game = std::make_unique<nonogame>();
        auto window = std::make_unique<boardwindow>(*game);
        window->startSeeded(5, 5, round);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        nonobutton *cell = window->cell(round % 5, 2);
        cell->setFocus();
        QVERIFY(cell->hasFocus());
        if (ending == QLatin1String("board")) {
            game.reset();
        } else if (ending == QLatin1String("window")) {
            window.reset();
        } else {
            game->startGame(6, 5);
            QVERIFY(window->cell(4, 5));
            QCOMPARE(window->cell(4, 5)->grab().size(), QSize(20, 20));
            window->cell(4, 5)->setStyleSheet(QString());
            QCOMPARE(window->cell(4, 5)->style(), shared.data());
        }
        QVERIFY(QApplication::focusWidget() != cell);
        window.reset();
        game.reset();
        QVERIFY(!shared.isNull());
    }
}

QTEST_MAIN(tst_nonogame)
// A grid of columns x rows from a pattern of rows ("#" solid, "."
// blank) repeated down and across.
static std::vector<linemask> patternGrid(int columns, int rows, const QStringList &pattern)
{
    std::vector<linemask> grid;
    for (int row = 0; row < rows; ++row) {
        const QString &line = pattern.at(row % pattern.size());
        linemask mask = 0;
        for (int column = 0; column < columns; ++column)
            if (line.at(column % line.size()) == QLatin1Char('#'))
                mask |= linemask(1) << (columns - 1 - column);
        grid.push_back(mask);
    }
    return grid;
}

void tst_nonogame::smallestAndLargestBoardsPlay_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("pattern");
    // The one cell of a 1 x 1 board is solid: marking it solves the puzzle.
    QTest::newRow("1 x 1") << 1 << 1 << QStringList{"#"};
    QTest::newRow("63 x 63") << 63 << 63 << QStringList{"##.#.###", ".##..#.#", "#..###.."};
    QTest::newRow("63 x 2") << 63 << 2 << QStringList{"#.##..#", ".#.#"};
    QTest::newRow("1 x 63") << 1 << 63 << QStringList{"#", ".", "#", "#"};
}

// Keys, a click, undo, redo, a hint, a stroke and a kept game brought back,
// at the far corner of the board as at the near one.
void tst_nonogame::smallestAndLargestBoardsPlay()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, pattern);
    const std::vector<linemask> grid = patternGrid(columns, rows, pattern);
    nonogame game;
    boardwindow window(game);
    window.startOn(columns, grid);
    QCOMPARE(game.columns(), columns);
    QCOMPARE(game.rows(), rows);
    QVERIFY(game.cellAt(rows - 1, columns - 1));
    QVERIFY(!game.cellAt(rows, 0));
    QVERIFY(!game.cellAt(0, columns));
    const auto state = [&](int row, int column) {
        return QChar(window.states().split(QLatin1Char('/')).at(row).at(column));
    };
    const int lastRow = rows - 1;
    const int lastColumn = columns - 1;
    const bool lastSolid = grid[std::size_t(lastRow)] & 1;

    // The cursor to the top left and X there; then undo and redo.
    game.moveCursor(0, 0, false);
    game.moveCursor(-rows, -columns, false);
    game.markCursor(paintButton::right, false);
    QCOMPARE(state(0, 0), QLatin1Char('X'));
    game.undo();
    QCOMPARE(state(0, 0), QLatin1Char('-'));
    game.redo();
    QCOMPARE(state(0, 0), QLatin1Char('X'));
    game.undo();

    // The far corner by the keys and by a click.
    game.moveCursor(rows, columns, false);
    game.markCursor(paintButton::right, false);
    QCOMPARE(state(lastRow, lastColumn), QLatin1Char('X'));
    QSignalSpy solved(&game, SIGNAL(solved()));
    window.click(lastRow, lastColumn, lastSolid ? Qt::LeftButton : Qt::RightButton);
    QCOMPARE(state(lastRow, lastColumn), lastSolid ? QLatin1Char('#') : QLatin1Char('-'));
    if (columns * rows == 1) {
        QCOMPARE(solved.count(), 1);
        QVERIFY(!game.isRunning());
        return;
    }
    QCOMPARE(solved.count(), 0);
    QVERIFY(!game.showHint().isEmpty());

    // A right stroke along the first row, as far as ten cells.
    QVector<QPoint> strokeCells;
    for (int column = 0; column < std::min(columns, 10); ++column)
        strokeCells << QPoint(column, 0);
    window.stroke(Qt::RightButton, strokeCells);
    for (const QPoint &cell : strokeCells)
        QCOMPARE(state(cell.y(), cell.x()), QLatin1Char('X'));

    // Kept and brought back on a board of another size.
    const QString before = window.states();
    const savedgame saved = game.savedGame();
    window.startSeeded(5, 5, 3);
    QVERIFY(game.continueGame(saved));
    window.startOn(columns, grid);
    QVERIFY(game.continueGame(saved));
    QCOMPARE(window.states(), before);
    game.undo();
    QCOMPARE(state(0, strokeCells.size() - 1), QLatin1Char('-'));
}

// How a board shows its game, widget by widget: cell looks and frames,
// whether cells take input, and the clue labels' texts, formats, fonts,
// roles and sizes.
QStringList boardLook(const boardwindow &window, int columns, int rows)
{
    QStringList look{window.marks(), outlinedCells(window, columns, rows).join(QLatin1Char(' '))};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            look << QString::number(window.cell(row, column)->isEnabled());
    QList<QLabel *> labels;
    for (int column = 0; column < columns; ++column)
        labels << window.columnLabel(column);
    for (int row = 0; row < rows; ++row)
        labels << window.rowLabel(row);
    for (const QLabel *label : labels) {
        look << label->text() << QString::number(label->textFormat()) << label->font().toString()
             << QString::number(label->foregroundRole())
             << QStringLiteral("%1x%2").arg(label->maximumWidth()).arg(label->maximumHeight());
    }
    return look;
}

void tst_nonogame::nextBoardLooksFresh_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("same size") << 6 << 5;
    QTest::newRow("another size") << 5 << 6;
}

// The next game's board, after a solved game and after a running one with
// marks, cursor, highlight and hint, shows exactly what a new board of its
// puzzle shows: nothing of the last game stays on the widgets.
void tst_nonogame::nextBoardLooksFresh()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    displaySettings colors = boardwindow::testColors();
    colors.greyFinishedClues = true;
    const auto freshLook = [&](unsigned seed) {
        nonogame game;
        boardwindow window(game);
        window.applyColors(colors);
        window.startSeeded(columns, rows, seed);
        return boardLook(window, columns, rows);
    };

    nonogame game;
    boardwindow window(game);
    window.applyColors(colors);
    solve(window, window.startSeeded(6, 5, 2), 6);
    QVERIFY(!game.isRunning());
    window.startSeeded(columns, rows, 5);
    QVERIFY(game.isRunning());
    QCOMPARE(boardLook(window, columns, rows), freshLook(5));

    window.click(0, 0, Qt::RightButton);
    window.click(rows - 1, 0, Qt::LeftButton);
    game.moveCursor(0, 0, false);
    QTest::mouseMove(window.windowHandle(), window.cellCentre(1, 1));
    QVERIFY(!game.showHint().isEmpty());
    QVERIFY(boardLook(window, columns, rows) != freshLook(8));
    window.startSeeded(columns, rows, 8);
    QCOMPARE(boardLook(window, columns, rows), freshLook(8));
}

#include "tst_nonogame.moc"
