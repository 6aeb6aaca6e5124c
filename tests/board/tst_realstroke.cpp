// Strokes in a real X window, driven by the X pointer through xdotool, where
// the platform's own drag decides which cells see a drag-enter. Run under
// Xvfb, serially: the test moves the display's one pointer.

#include "boardwindow.h"
#include "nonobutton.h"
#include "nonogame.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
    // is already on (0, 2), so the drag starts there and (0, 0) never sees
    // its own drag-enter.
    xdotool(moveTo(flicked));
    QTRY_VERIFY(flicked->underMouse());
    QSignalSpy flickReleased(flicked, SIGNAL(released()));
    xdotool(QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + moveTo(flickEnd));
    QTimer::singleShot(300, this, [] { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); });
    QTRY_COMPARE_WITH_TIMEOUT(flickReleased.count(), 1, 5000);
    QCOMPARE(window.states().left(6).at(0), QLatin1Char('#'));
    QCOMPARE(window.states().left(6).at(2), QLatin1Char('#'));

    // Second stroke, right button from an undecided cell across the flicked
    // one: every cell it enters becomes blank, the flicked cell included.
    xdotool(moveTo(start));
    QTRY_VERIFY(start->underMouse());
    QSignalSpy strokeReleased(start, SIGNAL(released()));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    QTimer::singleShot(200, this, [flicked] { xdotool(moveTo(flicked)); });
    QTimer::singleShot(400, this, [end] { xdotool(moveTo(end)); });
    QTimer::singleShot(600, this, [] { xdotool({QStringLiteral("mouseup"), QStringLiteral("3")}); });
    QTRY_COMPARE_WITH_TIMEOUT(strokeReleased.count(), 1, 5000);
    QCOMPARE(flickReleased.count(), 1);

    const QString states = window.states();
    QCOMPARE(states.at(2 * 7 + 0), QLatin1Char('X'));
    QCOMPARE(states.at(0), QLatin1Char('X'));
    QCOMPARE(states.at(1), QLatin1Char('X'));
}

QTEST_MAIN(tst_realstroke)
#include "tst_realstroke.moc"
