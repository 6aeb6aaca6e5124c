// Strokes in a real X window, driven by the X pointer through xdotool, where
// the platform's own drag decides which cells see a drag-enter. Run under
// Xvfb, serially: the test moves the display's one pointer.

#include "boardwindow.h"
#include "nonobutton.h"
#include "nonogame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Counts the drag-enter events each watched cell receives, whether or not
// the cell then acts on them.
class dragEnterCounter : public QObject
{
public:
    void watch(QObject *cell) { cell->installEventFilter(this); }
    int count(QObject *cell) const { return counts.value(cell); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter)
            ++counts[watched];
        return false;
    }

private:
    QHash<QObject *, int> counts;
};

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

private:
    // Runs xdotool and waits for it, without handling events meanwhile, so
    // everything it does is queued for Qt at once.
    static void xdotool(const QStringList &arguments);
    static QStringList moveTo(const nonobutton *cell);
    // Runs the steps in turn from a polling timer, so that they also run
    // inside the drag loop a press starts, which holds the test function
    // meanwhile. A step whose condition does not come in time runs anyway,
    // with a warning, so the drag still ends and the checks fail instead of
    // the test hanging. Precondition: the last step releases the button.
    void runSteps(const QVector<step> &steps);
};

void tst_realstroke::xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QStringList tst_realstroke::moveTo(const nonobutton *cell)
{
    const QPoint point = cell->mapToGlobal(cell->rect().center());
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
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
    dragEnterCounter enters;
    for (nonobutton *cell : {flicked, flickEnd, end})
        enters.watch(cell);

    // First stroke: the press on (0, 0) is handled only after the pointer
    // is already on (0, 2), so the drag starts there and (0, 0) never sees
    // its own drag-enter.
    xdotool(moveTo(flicked));
    QTRY_VERIFY(flicked->underMouse());
    QSignalSpy flickReleased(flicked, SIGNAL(released()));
    xdotool(QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + moveTo(flickEnd));
    runSteps({{[&] { return enters.count(flickEnd) == 1; }, {QStringLiteral("mouseup"), QStringLiteral("1")}}});
    QTRY_COMPARE_WITH_TIMEOUT(flickReleased.count(), 1, 30000);
    QCOMPARE(window.states().left(6).at(0), QLatin1Char('#'));
    QCOMPARE(window.states().left(6).at(2), QLatin1Char('#'));

    // Second stroke, right button from an undecided cell across the flicked
    // one: every cell it enters becomes blank, the flicked cell included.
    // Each move waits until the drag has reached the cell before.
    xdotool(moveTo(start));
    QTRY_VERIFY(start->underMouse());
    QSignalSpy strokeReleased(start, SIGNAL(released()));
    QSignalSpy startPressed(start, SIGNAL(dot()));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    const int flickedEnters = enters.count(flicked);
    const int endEnters = enters.count(end);
    runSteps({{[&] { return startPressed.count() == 1; }, moveTo(flicked)},
              {[&] { return enters.count(flicked) > flickedEnters; }, moveTo(end)},
              {[&] { return enters.count(end) > endEnters; }, {QStringLiteral("mouseup"), QStringLiteral("3")}}});
    QTRY_COMPARE_WITH_TIMEOUT(strokeReleased.count(), 1, 90000);
    QCOMPARE(flickReleased.count(), 1);

    const QString states = window.states();
    QCOMPARE(states.at(2 * 7 + 0), QLatin1Char('X'));
    QCOMPARE(states.at(0), QLatin1Char('X'));
    QCOMPARE(states.at(1), QLatin1Char('X'));
}

QTEST_MAIN(tst_realstroke)
#include "tst_realstroke.moc"
