// The cells a stroke crossed between two pointer positions that are not
// neighbours: plain geometry, without widgets.

#include "strokepath.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// "row,column" each, separated by spaces.
std::vector<cellPoint> parseCells(const QString &text)
{
    // Empty parts are skipped, so an empty text gives no cells at all. A part without a comma is
    // not allowed, since both numbers are taken by position.
    std::vector<cellPoint> cells;
    for (const QString &cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(QLatin1Char(','));
        cells.push_back({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return cells;
}

// The reverse of parseCells(). Comparing texts instead of vectors makes a failed row show both
// lists of cells in readable form.
QString cellsText(const std::vector<cellPoint> &cells)
{
    QStringList parts;
    for (const cellPoint &cell : cells)
        parts << QStringLiteral("%1,%2").arg(cell.row).arg(cell.column);
    return parts.join(QLatin1Char(' '));
}

// The larger of the two distances must be exactly 1, so diagonal cells count as neighbours, but a
// cell is not its own neighbour. That is how a repeated cell in a path is found.
bool neighbours(const cellPoint &a, const cellPoint &b)
{
    return std::max(std::abs(a.row - b.row), std::abs(a.column - b.column)) == 1;
}

} // namespace

// The rows give exact paths for chosen strokes; the test slot then also holds each path against
// rules that apply to strokes between two different cells.
class tst_strokepath : public QObject
{
    Q_OBJECT

private slots:
    void cellsBetween_data();
    void cellsBetween();
};

void tst_strokepath::cellsBetween_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("between");

    QTest::newRow("same cell") << "2,2" << "2,2" << "";
    QTest::newRow("right neighbour") << "2,2" << "2,3" << "";
    QTest::newRow("upper neighbour") << "2,2" << "1,2" << "";
    QTest::newRow("diagonal neighbour") << "2,2" << "3,1" << "";
    QTest::newRow("along a row") << "0,0" << "0,4" << "0,1 0,2 0,3";
    QTest::newRow("along a row, leftwards") << "0,4" << "0,0" << "0,3 0,2 0,1";
    QTest::newRow("down a column") << "1,5" << "5,5" << "2,5 3,5 4,5";
    QTest::newRow("up a column") << "5,5" << "2,5" << "4,5 3,5";
    QTest::newRow("diagonal") << "0,0" << "3,3" << "1,1 2,2";
    QTest::newRow("diagonal, up and right") << "3,0" << "0,3" << "2,1 1,2";
    QTest::newRow("diagonal, up and left") << "4,4" << "1,1" << "3,3 2,2";
    // The longer distance is 5 columns, so there is one cell per column, and the row is the
    // nearest to column / 5: 0.2 and 0.4 give row 0, 0.6 and 0.8 give row 1.
    QTest::newRow("shallow") << "0,0" << "1,5" << "0,1 0,2 1,3 1,4";
    QTest::newRow("shallow, backwards") << "1,5" << "0,0" << "1,4 1,3 0,2 0,1";
    QTest::newRow("steep") << "0,0" << "5,1" << "1,0 2,0 3,1 4,1";
    // Halfway down, the exact column is 0.5, a tie; the expected cell is the one in column 1.
    QTest::newRow("one over, two down") << "0,0" << "2,1" << "1,1";
    // 29 steps down and 9 across leave 28 cells between the ends. After 2 steps the column is 2 *
    // 9 / 29 = 0.62, hence 27,1; after 5 it is 1.55, hence 24,2.
    QTest::newRow("across a 30 board")
        << "29,0" << "0,9"
        << "28,0 27,1 26,1 25,1 24,2 23,2 22,2 21,2 20,3 19,3 18,3 17,4 16,4 15,4 14,5 13,5 12,5 11,6 10,6 "
           "9,6 8,7 7,7 6,7 5,7 4,8 3,8 2,8 1,9";
}

void tst_strokepath::cellsBetween()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Both ends need one cell in their column of the table, as front() must not be called on an
    // empty vector.
    const cellPoint start = parseCells(from).front();
    const cellPoint end = parseCells(to).front();
    // The leading colons are needed: inside the class the bare name means this test slot, not the
    // function under test.
    const std::vector<cellPoint> cells = ::cellsBetween(start, end);
    QTEST(cellsText(cells), "between");

    // A path without gaps or repeats: each cell a neighbour of the one
    // before, one cell per step along the longer distance.
    if (start == end)
        return;
    // The ends differ from here on. Equal ends would make a path of the same cell twice, which
    // neighbours() refuses, and would ask for -1 cells below.
    std::vector<cellPoint> path{start};
    path.insert(path.end(), cells.begin(), cells.end());
    path.push_back(end);
    for (std::size_t i = 1; i < path.size(); ++i)
        QVERIFY2(neighbours(path.at(i - 1), path.at(i)), qPrintable(cellsText(path)));
    // From 0,0 to 1,5 is 5 steps with 4 cells between; direct neighbours are 1 step apart with
    // none.
    const int steps = std::max(std::abs(end.row - start.row), std::abs(end.column - start.column));
    QCOMPARE(int(cells.size()), steps - 1);
}

QTEST_APPLESS_MAIN(tst_strokepath)
#include "tst_strokepath.moc"
