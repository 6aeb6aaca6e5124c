// Strokes in a real X window, driven by the X pointer through xdotool, with
// the window system's own timing, motion events and cursor. Run under Xvfb,
// serially: the tests move the display's one pointer.

#include "boardwindow.h"
#include "nonobutton.h"
#include "nonogame.h"
#include "xdriver.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace xdriver;

namespace {

// An xdotool command to run once a condition holds.
struct step
{
    std::function<bool()> ready;
    QStringList command;
};

} // namespace

class tst_realstroke : public QObject
{
    Q_OBJECT

private slots:
    void flickDoesNotLeaveCellSwallowingLaterStroke();
    void fastStrokePaintsEveryCellOnItsPath_data();
    void fastStrokePaintsEveryCellOnItsPath();
    void strokeKeepsTheNormalCursor();
    void releaseOutsideTheWindowEndsTheStroke();

private:
    static QStringList moveTo(const nonobutton *cell);
    // Runs the steps in turn from a polling timer while the test waits on
    // the result. A step whose condition does not come in time runs anyway,
    // with a warning, so the stroke still ends and the checks fail instead
    // of the test hanging. Precondition: the last step releases the button.
    void runSteps(const QVector<step> &steps);
};

QStringList tst_realstroke::moveTo(const nonobutton *cell)
{
    return QStringList{QStringLiteral("mousemove")} + pointArguments(cell->mapToGlobal(cell->rect().center()));
}

void tst_realstroke::runSteps(const QVector<step> &steps)
{
    auto *timer = new QTimer(this);
    auto next = std::make_shared<int>(0);
    auto waiting = std::make_shared<QElapsedTimer>();
    waiting->start();
    connect(timer, &QTimer::timeout, this, [timer, steps, next, waiting] {
        const step &current = steps.at(*next);
        if (!current.ready()) {
            if (waiting->elapsed() < 20000)
                return;
            qWarning("xdotool %s: its condition never came", qPrintable(current.command.join(QLatin1Char(' '))));
        }
        xdotool(current.command);
        waiting->restart();
        if (++*next == steps.size())
            timer->deleteLater();
    });
    timer->start(5);
}

void tst_realstroke::flickDoesNotLeaveCellSwallowingLaterStroke()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(6, 6, 17);
    nonobutton *flicked = window.cell(0, 0);
    nonobutton *flickEnd = window.cell(0, 2);
    nonobutton *start = window.cell(2, 0);
    nonobutton *end = window.cell(0, 1);

    // First stroke: the press on (0, 0) is handled only after the pointer
    // is already on (0, 2), so the first move the stroke sees is already
    // two cells away.
    xdotool(moveTo(flicked));
    QTRY_VERIFY(flicked->underMouse());
    QSignalSpy flickReleased(flicked, SIGNAL(released()));
    QSignalSpy flickEndPainted(flickEnd, SIGNAL(solid()));
    xdotool(QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + moveTo(flickEnd));
    runSteps({{[&] { return flickEndPainted.count() == 1; }, {QStringLiteral("mouseup"), QStringLiteral("1")}}});
    QTRY_COMPARE_WITH_TIMEOUT(flickReleased.count(), 1, 30000);
    QCOMPARE(window.states().left(6).at(0), QLatin1Char('#'));
    QCOMPARE(window.states().left(6).at(2), QLatin1Char('#'));

    // Second stroke, right button from an undecided cell across the flicked
    // one: every cell it enters becomes blank, the flicked cell included.
    // Each move waits until the stroke has reached the cell before.
    xdotool(moveTo(start));
    QTRY_VERIFY(start->underMouse());
    QSignalSpy strokeReleased(start, SIGNAL(released()));
    QSignalSpy startPressed(start, SIGNAL(dot()));
    QSignalSpy flickedEntered(flicked, SIGNAL(dot()));
    QSignalSpy endEntered(end, SIGNAL(dot()));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    runSteps({{[&] { return startPressed.count() == 1; }, moveTo(flicked)},
              {[&] { return flickedEntered.count() > 0; }, moveTo(end)},
              {[&] { return endEntered.count() > 0; }, {QStringLiteral("mouseup"), QStringLiteral("3")}}});
    QTRY_COMPARE_WITH_TIMEOUT(strokeReleased.count(), 1, 90000);
    QCOMPARE(flickReleased.count(), 1);

    const QString states = window.states();
    QCOMPARE(states.at(2 * 7 + 0), QLatin1Char('X'));
    QCOMPARE(states.at(0), QLatin1Char('X'));
    QCOMPARE(states.at(1), QLatin1Char('X'));
}

void tst_realstroke::fastStrokePaintsEveryCellOnItsPath_data()
{
    QTest::addColumn<QPoint>("from"); // QPoint(column, row)
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("button"); // xdotool's: 1 left, 3 right
    QTest::addColumn<int>("stepPixels");
    QTest::addColumn<QString>("pause"); // seconds between two moves

    const struct
    {
        const char *name;
        QPoint from;
        QPoint to;
    } paths[] = {
        {"across a row", QPoint(0, 7), QPoint(14, 7)},
        {"down a column", QPoint(7, 0), QPoint(7, 14)},
        {"diagonally", QPoint(0, 0), QPoint(14, 14)},
        {"diagonally up, leftwards", QPoint(14, 14), QPoint(0, 0)},
    };
    const struct
    {
        const char *name;
        int stepPixels;
        const char *pause;
    } speeds[] = {
        {"3 px/ms", 30, "0.01"},
        {"9 px/ms", 45, "0.005"},
        {"45 px/ms", 90, "0.002"},
    };
    for (const auto &path : paths) {
        for (const auto &speed : speeds) {
            for (const int button : {1, 3}) {
                QTest::addRow("%s at %s, %s", path.name, speed.name, button == 1 ? "left" : "right")
                    << path.from << path.to << button << speed.stepPixels << QString::fromLatin1(speed.pause);
            }
        }
    }
}

// The pointer jumps 30 px and more between two moves, more than a cell:
// every cell on its straight path is painted all the same, and nothing else.
void tst_realstroke::fastStrokePaintsEveryCellOnItsPath()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, button);
    QFETCH(int, stepPixels);
    QFETCH(QString, pause);
    constexpr int size = 15;
    nonogame game;
    boardwindow window(game);
    window.startSeeded(size, size, 23);
    nonobutton *first = window.cell(from.y(), from.x());
    nonobutton *last = window.cell(to.y(), to.x());
    const QPoint start = first->mapToGlobal(first->rect().center());
    const QPoint end = last->mapToGlobal(last->rect().center());
    const QPoint distance = end - start;
    // A diagonal stroke stays on the diagonal's cells only if the board's
    // columns and rows are alike.
    if (from.x() != to.x() && from.y() != to.y())
        QCOMPARE(qAbs(distance.x()), qAbs(distance.y()));

    movePointer(start);
    QTRY_VERIFY(first->underMouse());
    QSignalSpy released(first, SIGNAL(released()));
    const double length = std::hypot(distance.x(), distance.y());
    const int moves = std::max(1, int(length / stepPixels));
    QVERIFY(length / moves >= 30);
    QVector<QPoint> path;
    for (int move = 1; move <= moves; ++move)
        path << start + distance * move / moves;
    // Started, not waited for: the game handles the motion as it comes.
    QProcess stroke;
    stroke.start(QStringLiteral("xdotool"), strokeScript(button, path, pause));
    QVERIFY(stroke.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(stroke.state(), QProcess::NotRunning, 30000);
    QCOMPARE(stroke.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, 30000);

    const QChar painted = button == 1 ? QLatin1Char('#') : QLatin1Char('X');
    const QPoint direction((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    const int cells = std::max(qAbs(to.x() - from.x()), qAbs(to.y() - from.y())) + 1;
    const QString states = window.states();
    QString expected = QStringLiteral("---------------/").repeated(size).chopped(1);
    int lost = 0;
    for (int i = 0; i < cells; ++i) {
        const QPoint cell = from + direction * i;
        const int index = cell.y() * (size + 1) + cell.x();
        lost += states.at(index) != painted;
        expected[index] = painted;
    }
    QCOMPARE(lost, 0);
    QCOMPARE(states, expected);
    QCOMPARE(released.count(), 1);
}

// While the button is held the pointer keeps the normal arrow: no override
// cursor is set (a drag sets one, the forbidden sign when nothing accepts
// it) and no drag runs, whose image would be a window of its own.
void tst_realstroke::strokeKeepsTheNormalCursor()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(6, 6, 17);
    nonobutton *a = window.cell(1, 0);
    nonobutton *b = window.cell(1, 2);
    nonobutton *c = window.cell(3, 4);
    const QWindowList windowsBefore = QGuiApplication::topLevelWindows();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    xdotool(moveTo(a));
    QTRY_VERIFY(a->underMouse());
    QSignalSpy pressed(a, SIGNAL(solid()));
    QSignalSpy bEntered(b, SIGNAL(solid()));
    QSignalSpy cEntered(c, SIGNAL(solid()));
    QSignalSpy released(a, SIGNAL(released()));

    int samples = 0;
    QStringList faults;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (pressed.isEmpty() || !released.isEmpty())
            return;
        ++samples;
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            faults << QStringLiteral("override cursor of shape %1").arg(cursor->shape());
        for (QWindow *other : QGuiApplication::topLevelWindows()) {
            if (!windowsBefore.contains(other))
                faults << QStringLiteral("a new window, %1").arg(QLatin1String(other->metaObject()->className()));
        }
    });
    sampler.start(2);

    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Each step also gives the sampler time while the button is held.
    runSteps({{[&] { return pressed.count() == 1; }, moveTo(b)},
              {[&] { return bEntered.count() == 1; }, moveTo(c)},
              {[&] { return cEntered.count() == 1 && samples >= 10; }, {QStringLiteral("mouseup"), QStringLiteral("1")}}});
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, 30000);
    sampler.stop();
    QVERIFY(samples >= 10);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// The window system sends the release to the pressed cell wherever the
// pointer is by then.
void tst_realstroke::releaseOutsideTheWindowEndsTheStroke()
{
    nonogame game;
    boardwindow window(game);
    window.startSeeded(6, 6, 17);
    nonobutton *start = window.cell(4, 4);
    xdotool(moveTo(start));
    QTRY_VERIFY(start->underMouse());
    QSignalSpy released(start, SIGNAL(released()));
    const QPoint outside = window.frameGeometry().bottomRight() + QPoint(40, 40);
    QVERIFY(!window.frameGeometry().contains(outside));
    xdotool(strokeScript(3, {outside}, QStringLiteral("0")));
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, 30000);
    QTest::qWait(100);
    QCOMPARE(released.count(), 1);
    QCOMPARE(window.states(), QStringLiteral("------/------/------/------/----X-/------"));

    // The next stroke is one of its own.
    xdotool(moveTo(window.cell(0, 0)));
    QTRY_VERIFY(window.cell(0, 0)->underMouse());
    click(1);
    QTRY_COMPARE(window.states(), QStringLiteral("#-----/------/------/------/----X-/------"));
    QCOMPARE(released.count(), 1);
}

QTEST_MAIN(tst_realstroke)
#include "tst_realstroke.moc"
