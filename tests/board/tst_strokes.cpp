// Mouse strokes: the signals the cells emit, and what the board makes of
// them in both click modes, with the cells a quick stroke jumps over, the
// histories, the highlight and the solution check at the end of a stroke.

#include "boardwindow.h"
#include "mousestroke.h"
#include "nonobutton.h"
#include "nonogame.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(strokeEnd)

namespace {

// Four cells A to D in a row, wired to a log such as "A+ B+ A!": '+' for
// solid(), '.' for dot(), '!' for released().
class cellRow : public QWidget
{
public:
    cellRow()
    {
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(30, 30, 30, 30);
        box->setSpacing(0);
        for (const char name : {'A', 'B', 'C', 'D'}) {
            auto *cell = new nonobutton(this, &strokeButton, &strokeStart);
            box->addWidget(cell);
            cells << cell;
            const QString prefix = QString(QLatin1Char(name));
            connect(cell, &nonobutton::solid, this, [this, prefix] { log << prefix + '+'; });
            connect(cell, &nonobutton::dot, this, [this, prefix] { log << prefix + '.'; });
            connect(cell, &nonobutton::released, this, [this, prefix] { log << prefix + '!'; });
        }
    }

    // A letter is a cell's centre; '_' is a point off the cells.
    QPoint point(QChar name) const
    {
        if (name == QLatin1Char('_'))
            return QPoint(5, 5);
        const nonobutton *cell = cells.at(name.unicode() - 'A');
        return cell->mapTo(this, cell->rect().center());
    }

    void stroke(Qt::MouseButton button, const QString &path, strokeEnd end)
    {
        QVector<QPoint> points;
        for (const QChar name : path)
            points << point(name);
        mouseStroke(windowHandle(), button, points, end);
    }

    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    QVector<nonobutton *> cells;
    QStringList log;
};

} // namespace

class tst_strokes : public QObject
{
    Q_OBJECT

private slots:
    void cellSignals_data();
    void cellSignals();
    void middleButtonStartsNothing();
    void secondButtonDuringAStrokeChangesNothing();
    void doubleClickStartsASecondStroke();

    void boardStroke_data();
    void boardStroke();
    void jumpPaintsTheCellsBetween_data();
    void jumpPaintsTheCellsBetween();
    void jumpIsUndoneCellByCell();
    void highlightFollowsTheStroke();
    void foreignDragPaintsOnlyTheCellsItEnters();
    void undoRestoresStrokeInReverse();
    void newMoveAfterUndoEmptiesRedo();
    void solvedAtEndOfStroke();
    void completedByUndoReportedAtNextStroke();

private:
    void markRow(boardwindow &window, int row, const QString &marks);
    void markBoard(boardwindow &window, const QString &marks);
};

void tst_strokes::cellSignals_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<strokeEnd>("end");
    QTest::addColumn<QString>("log");

    const auto released = strokeEnd::release;
    QTest::newRow("press and release") << Qt::LeftButton << "A" << released << "A+ A!";
    QTest::newRow("left over three") << Qt::LeftButton << "ABC" << released << "A+ B+ C+ A!";
    QTest::newRow("back onto B") << Qt::LeftButton << "ABCB" << released << "A+ B+ C+ B+ A!";
    QTest::newRow("back onto start") << Qt::LeftButton << "ABA" << released << "A+ B+ A+ A!";
    QTest::newRow("right over three") << Qt::RightButton << "ABC" << released << "A. B. C. A!";
    QTest::newRow("released off the cells") << Qt::LeftButton << "AB_" << released << "A+ B+ A!";
    QTest::newRow("off the cells and back onto B") << Qt::LeftButton << "AB_B" << released << "A+ B+ B+ A!";
    QTest::newRow("jump over B and C") << Qt::LeftButton << "AD" << released << "A+ D+ A!";
    QTest::newRow("release lost") << Qt::RightButton << "AB" << strokeEnd::releaseLost << "A. B. A!";
}

void tst_strokes::cellSignals()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, path);
    QFETCH(strokeEnd, end);
    cellRow row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    row.stroke(button, path, end);
    QTEST(row.log.join(QLatin1Char(' ')), "log");
    QCOMPARE(row.strokeButton, button == Qt::LeftButton ? paintButton::left : paintButton::right);
    QVERIFY(row.strokeStart);

    // A second stroke from another cell: the first one left no cell waiting
    // to swallow an enter.
    row.log.clear();
    row.stroke(Qt::LeftButton, QStringLiteral("DCBA"), strokeEnd::release);
    QCOMPARE(row.log.join(QLatin1Char(' ')), QStringLiteral("D+ C+ B+ A+ D!"));
}

void tst_strokes::middleButtonStartsNothing()
{
    cellRow row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTest::mousePress(row.windowHandle(), Qt::MiddleButton, Qt::NoModifier, row.point('A'));
    QTest::mouseMove(row.windowHandle(), row.point('B'));
    QTest::mouseRelease(row.windowHandle(), Qt::MiddleButton, Qt::NoModifier, row.point('B'));
    QCOMPARE(row.log, QStringList());
    QCOMPARE(row.strokeButton, paintButton::left);
    QVERIFY(!row.strokeStart);
}

// The other button's press and release during a stroke are no stroke of
// their own; the stroke goes on until its own button is let go.
void tst_strokes::secondButtonDuringAStrokeChangesNothing()
{
    cellRow row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QWindow *window = row.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, row.point('A'));
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, row.point('B'));
    QTest::mouseMove(window, row.point('C'));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, row.point('C'));
    QTest::mouseMove(window, row.point('D'));
    QCOMPARE(row.log.join(QLatin1Char(' ')), QStringLiteral("A+ B+ C+ D+"));
    QCOMPARE(row.strokeButton, paintButton::left);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, row.point('D'));
    QCOMPARE(row.log.join(QLatin1Char(' ')), QStringLiteral("A+ B+ C+ D+ A!"));
}

void tst_strokes::doubleClickStartsASecondStroke()
{
    cellRow row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTest::mouseDClick(row.windowHandle(), Qt::RightButton, Qt::NoModifier, row.point('B'));
    QCOMPARE(row.log.join(QLatin1Char(' ')), QStringLiteral("B. B! B. B!"));
}

// Marks cells of one row by single presses in click mode 0: '#' solid, 'X' blank.
void tst_strokes::markRow(boardwindow &window, int row, const QString &marks)
{
    for (int column = 0; column < marks.size(); ++column) {
        if (marks.at(column) == QLatin1Char('#'))
            window.stroke(Qt::LeftButton, {QPoint(column, row)});
        else if (marks.at(column) == QLatin1Char('X'))
            window.stroke(Qt::RightButton, {QPoint(column, row)});
    }
}

// The same for every row of marks written as boardwindow::states() reads them.
void tst_strokes::markBoard(boardwindow &window, const QString &marks)
{
    const QStringList rows = marks.split(QLatin1Char('/'));
    for (int row = 0; row < rows.size(); ++row)
        markRow(window, row, rows.at(row));
}

void tst_strokes::boardStroke_data()
{
    QTest::addColumn<int>("clickMode");
    QTest::addColumn<int>("clickState");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("path"); // columns of row 0, in order
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("entries");

    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    QTest::newRow("0: left on undecided") << 0 << 0 << "-----" << L << "0" << "#----" << 1;
    QTest::newRow("0: left on solid") << 0 << 0 << "#----" << L << "0" << "-----" << 1;
    QTest::newRow("0: left on blank") << 0 << 0 << "X----" << L << "0" << "#----" << 1;
    QTest::newRow("0: right on blank") << 0 << 0 << "X----" << R << "0" << "-----" << 1;
    QTest::newRow("0: right on solid") << 0 << 0 << "#----" << R << "0" << "X----" << 1;
    QTest::newRow("0: right on undecided") << 0 << 0 << "-----" << R << "0" << "X----" << 1;
    QTest::newRow("0: left from undecided over blank and solid")
        << 0 << 0 << "-X#--" << L << "012" << "###--" << 2;
    QTest::newRow("0: left from solid clears blank too")
        << 0 << 0 << "#X-#-" << L << "0123" << "-----" << 3;
    QTest::newRow("0: right from blank clears solid too")
        << 0 << 0 << "X#-X-" << R << "012" << "---X-" << 2;
    QTest::newRow("0: right from undecided over solid")
        << 0 << 0 << "-#---" << R << "012" << "XXX--" << 3;
    QTest::newRow("0: re-entering changes nothing more")
        << 0 << 0 << "-----" << L << "01210" << "###--" << 3;
    QTest::newRow("1: state 1 left stroke marks blank")
        << 1 << 1 << "-#---" << L << "012" << "XXX--" << 3;
    QTest::newRow("1: right press does nothing") << 1 << 0 << "-#---" << R << "01" << "-#---" << 0;
    QTest::newRow("1: press on cell in click state") << 1 << 0 << "#----" << L << "0" << "#----" << 0;
    QTest::newRow("1: state 2 clears") << 1 << 2 << "#X---" << L << "012" << "-----" << 2;
    QTest::newRow("1: re-entering records once") << 1 << 0 << "-----" << L << "0101" << "##---" << 2;
}

void tst_strokes::boardStroke()
{
    QFETCH(int, clickMode);
    QFETCH(int, clickState);
    QFETCH(QString, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, path);
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    markRow(window, 0, before);
    QCOMPARE(window.states().left(5), before);

    game.setClickMode(clickMode);
    if (clickMode != 0)
        game.setClickState(clickState);
    QSignalSpy undo(&game, SIGNAL(setUndo(bool)));
    QVector<QPoint> cells;
    for (const QChar column : path)
        cells << QPoint(column.digitValue(), 0);
    window.stroke(button, cells);

    QTEST(window.states().left(5), "after");
    QTEST(int(undo.count()), "entries");
    for (const auto &arguments : undo)
        QCOMPARE(arguments.at(0).toBool(), true);
    QCOMPARE(window.states().mid(5), QStringLiteral("/-----/-----/-----/-----"));
}

// A stroke whose moves land two or more cells apart, as a quick hand's do:
// the cells on the line between are painted as if entered, each with its
// own undo entry, none twice.
void tst_strokes::jumpPaintsTheCellsBetween_data()
{
    QTest::addColumn<int>("clickMode");
    QTest::addColumn<int>("clickState");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("path"); // cells "row,column" in order
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("entries");

    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    const QString empty = QStringLiteral("-----/-----/-----/-----/-----");
    QTest::newRow("0: left along a row") << 0 << 0 << empty << L << "0,0 0,4"
                                         << "#####/-----/-----/-----/-----" << 5;
    QTest::newRow("0: left from solid clears the row")
        << 0 << 0 << "#X#-X/-----/-----/-----/-----" << L << "0,0 0,4" << empty << 4;
    QTest::newRow("0: right down a column")
        << 0 << 0 << "--#--/-----/--X--/-----/-----" << R << "0,2 4,2"
        << "--X--/--X--/--X--/--X--/--X--" << 4;
    QTest::newRow("0: right from blank clears the diagonal")
        << 0 << 0 << "X----/-#---/-----/---X-/-----" << R << "0,0 4,4" << empty << 3;
    QTest::newRow("0: left, shallow line") << 0 << 0 << empty << L << "0,0 1,4"
                                           << "##---/--###/-----/-----/-----" << 5;
    QTest::newRow("0: back over painted cells") << 0 << 0 << empty << L << "0,0 0,4 0,0"
                                                << "#####/-----/-----/-----/-----" << 5;
    QTest::newRow("1: state 1, left up the other diagonal")
        << 1 << 1 << empty << L << "4,0 0,4" << "----X/---X-/--X--/-X---/X----" << 5;
    QTest::newRow("1: state 0, left, two jumps")
        << 1 << 0 << "--X--/-----/-----/-----/-----" << L << "0,0 0,4 4,4"
        << "#####/----#/----#/----#/----#" << 9;
    QTest::newRow("1: right does nothing") << 1 << 0 << empty << R << "0,0 0,4" << empty << 0;
}

void tst_strokes::jumpPaintsTheCellsBetween()
{
    QFETCH(int, clickMode);
    QFETCH(int, clickState);
    QFETCH(QString, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, path);
    QFETCH(int, entries);
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    markBoard(window, before);
    QCOMPARE(window.states(), before);

    game.setClickMode(clickMode);
    if (clickMode != 0)
        game.setClickState(clickState);
    QSignalSpy undo(&game, SIGNAL(setUndo(bool)));
    QVector<QPoint> cells;
    for (const QString &cell : path.split(QLatin1Char(' '))) {
        const QStringList rowColumn = cell.split(QLatin1Char(','));
        cells << QPoint(rowColumn.at(1).toInt(), rowColumn.at(0).toInt());
    }
    window.stroke(button, cells);
    QTEST(window.states(), "after");
    QCOMPARE(int(undo.count()), entries);

    // One entry per changed cell: undoing them all gives the board back.
    for (int i = 0; i < entries; ++i)
        game.undo();
    QCOMPARE(window.states(), before);
}

// The cells between are painted in the order the stroke crossed them.
void tst_strokes::jumpIsUndoneCellByCell()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    window.stroke(Qt::LeftButton, {QPoint(0, 0), QPoint(4, 0)});
    QCOMPARE(window.states().left(5), QStringLiteral("#####"));
    for (const char *expected : {"####-", "###--", "##---", "#----", "-----"}) {
        game.undo();
        QCOMPARE(window.states().left(5), QString::fromLatin1(expected));
    }
}

// Each cell the stroke enters moves the row and column highlight to it.
void tst_strokes::highlightFollowsTheStroke()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    QWindow *handle = window.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, window.cellCentre(0, 0));
    QCOMPARE(window.marks(), QStringLiteral("#uuuu/u----/u----/u----/u----"));
    QTest::mouseMove(handle, window.cellCentre(0, 1));
    QTest::mouseMove(handle, window.cellCentre(0, 2));
    QCOMPARE(window.marks(), QStringLiteral("sssuu/--u--/--u--/--u--/--u--"));
    for (int row = 1; row <= 3; ++row)
        QTest::mouseMove(handle, window.cellCentre(row, 2));
    QCOMPARE(window.marks(), QStringLiteral("##s--/--s--/--s--/uusuu/--u--"));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, window.cellCentre(3, 2));
    QCOMPARE(window.marks(), QStringLiteral("##s--/--s--/--s--/uusuu/--u--"));
}

// A drag from another program has no stroke to follow: after the last
// stroke ended, its cells are painted one by one, with nothing between.
void tst_strokes::foreignDragPaintsOnlyTheCellsItEnters()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    window.stroke(Qt::LeftButton, {QPoint(4, 4)});
    QMimeData data;
    for (const QPoint &cell : {QPoint(0, 0), QPoint(4, 0)}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.cell(cell.y(), cell.x()), &enter);
    }
    QCOMPARE(window.states(), QStringLiteral("#---#/-----/-----/-----/----#"));
}

void tst_strokes::undoRestoresStrokeInReverse()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    markRow(window, 0, QStringLiteral("-X#--"));
    window.stroke(Qt::LeftButton, {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)});
    QCOMPARE(window.states().left(5), QStringLiteral("###--"));

    game.undo();
    QCOMPARE(window.states().left(5), QStringLiteral("#X#--"));
    game.undo();
    QCOMPARE(window.states().left(5), QStringLiteral("-X#--"));
    game.redo();
    game.redo();
    QCOMPARE(window.states().left(5), QStringLiteral("###--"));
}

void tst_strokes::newMoveAfterUndoEmptiesRedo()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(5, 5, 11);
    window.stroke(Qt::LeftButton, {QPoint(0, 1), QPoint(1, 1)});
    game.undo();
    QSignalSpy redo(&game, SIGNAL(setRedo(bool)));
    window.stroke(Qt::RightButton, {QPoint(4, 4)});
    QCOMPARE(redo.count(), 1);
    QCOMPARE(redo.at(0).at(0).toBool(), false);
    game.redo();
    QCOMPARE(window.states(), QStringLiteral("-----/#----/-----/-----/----X"));
}

// Marks every solid cell of the solution except the last by single presses;
// returns the last solid cell and a neighbour of it that is blank in the
// solution: the cell after it, or the one below when it ends a row. Both
// come later in reading order, so neither is solid, and a stroke from the
// one to the other crosses no further cell.
// Precondition: the last solid cell is not the bottom right one.
static std::pair<QPoint, QPoint> markAllButOne(boardwindow &window,
                                               const std::vector<linemask> &solution, int columns)
{
    QVector<QPoint> solids;
    for (int row = 0; row < int(solution.size()); ++row) {
        for (int column = 0; column < columns; ++column) {
            if ((solution.at(row) >> (columns - 1 - column)) & 1)
                solids << QPoint(column, row);
        }
    }
    for (int i = 0; i < solids.size() - 1; ++i)
        window.stroke(Qt::LeftButton, {solids.at(i)});
    const QPoint last = solids.last();
    return {last, last.x() + 1 < columns ? last + QPoint(1, 0) : last + QPoint(0, 1)};
}

void tst_strokes::solvedAtEndOfStroke()
{
    nonogame game;
    boardwindow window(game);
    const auto solution = window.startSeeded(6, 6, 5);
    QSignalSpy solved(&game, SIGNAL(solved()));
    const auto [last, blank] = markAllButOne(window, solution, 6);
    window.stroke(Qt::RightButton, {blank});
    QCOMPARE(solved.count(), 0);
    QVERIFY(game.isRunning());

    window.stroke(Qt::LeftButton, {last});
    QCOMPARE(solved.count(), 1);
    QVERIFY(!game.isRunning());
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            QVERIFY(!window.cell(row, column)->isEnabled());

    // Marks stay, and nothing acts any more.
    const QString marks = window.states();
    QSignalSpy undo(&game, SIGNAL(setUndo(bool)));
    game.undo();
    game.redo();
    window.stroke(Qt::LeftButton, {blank});
    QCOMPARE(window.states(), marks);
    QCOMPARE(undo.count(), 0);
    QCOMPARE(solved.count(), 1);
}

void tst_strokes::completedByUndoReportedAtNextStroke()
{
    nonogame game;
    boardwindow window(game);
    const auto solution = window.startSeeded(6, 6, 5);
    QSignalSpy solved(&game, SIGNAL(solved()));
    const auto [last, blank] = markAllButOne(window, solution, 6);
    // One stroke completes the solution and marks a wrong cell as well.
    window.stroke(Qt::LeftButton, {last, blank});
    QCOMPARE(solved.count(), 0);

    game.undo();
    QCOMPARE(window.mark(blank.y(), blank.x()), QLatin1Char('-'));
    QCOMPARE(solved.count(), 0);
    QVERIFY(game.isRunning());

    window.stroke(Qt::RightButton, {blank});
    QCOMPARE(solved.count(), 1);
}

QTEST_MAIN(tst_strokes)
#include "tst_strokes.moc"
