/*
 * Checks a stopwatch for play time that adds up the running stretches and leaves out pauses. Three
 * of the tests replace its time source with a reading moved by hand, so that an hour passes at
 * once and results are exact. The last one uses the real steady clock and so can only set a lower
 * bound.
 */
#include "playclock.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
struct handclock
{
    // Starting far from zero shows up a clock that mistakes a reading for elapsed time.
    playclock::duration reading{1000000};

    playclock::timesource source()
    {
        // The function refers back to this object, so a handclock must outlive the playclock that
        // uses it; declared first in each test, it is destroyed last.
        return [this] { return reading; };
    }
};

} // namespace

class tst_playclock : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void restoredGameGoesOn();
    void clockSteppingBackTakesNothing();
    void steadyClockRuns();
};

void tst_playclock::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("state");

    // Each letter acts on the clock: s start, p pause, r resume, x stop;
    // a number advances the hand clock by that many milliseconds.
    QTest::newRow("never started") << "500" << 0 << int(playclock::phase::idle);
    QTest::newRow("resume before start does nothing") << "r 500" << 0 << int(playclock::phase::idle);
    QTest::newRow("running") << "s 1500" << 1500 << int(playclock::phase::running);
    // 1000 before the pause and 250 after the resume count; the 5000 between do not.
    QTest::newRow("paused time is not played") << "s 1000 p 5000 r 250" << 1250 << int(playclock::phase::running);
    QTest::newRow("pause twice, resume twice") << "s 100 p p 900 r r 100" << 200 << int(playclock::phase::running);
    QTest::newRow("stopped stays") << "s 700 x 9000 r 100" << 700 << int(playclock::phase::stopped);
    QTest::newRow("stopped while paused") << "s 300 p 100 x 100" << 300 << int(playclock::phase::stopped);
    QTest::newRow("new game starts from zero") << "s 800 x s 40" << 40 << int(playclock::phase::running);
}

void tst_playclock::sequences()
{
    QFETCH(QString, script);
    QFETCH(int, elapsed);
    QFETCH(int, state);
    handclock hand;
    playclock clock(hand.source());
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        if (word == "s")
            clock.start();
        else if (word == "p")
            clock.pause();
        else if (word == "r")
            clock.resume();
        else if (word == "x")
            clock.stop();
        else
            hand.reading += playclock::duration(word.toInt());
    }
    QCOMPARE(clock.elapsed(), playclock::duration(elapsed));
    QCOMPARE(int(clock.state()), state);
}

// A saved game's time is kept, paused until the player is back.
void tst_playclock::restoredGameGoesOn()
{
    handclock hand;
    playclock clock(hand.source());
    clock.restore(90s);
    hand.reading += 1h;
    QCOMPARE(clock.elapsed(), playclock::duration(90s));
    QCOMPARE(clock.state(), playclock::phase::paused);
    clock.resume();
    hand.reading += 10s;
    QCOMPARE(clock.elapsed(), playclock::duration(100s));
    // A negative saved time is taken as zero.
    clock.restore(-5s);
    QCOMPARE(clock.elapsed(), playclock::duration(0));
}

void tst_playclock::clockSteppingBackTakesNothing()
{
    handclock hand;
    playclock clock(hand.source());
    clock.start();
    hand.reading += 3s;
    clock.pause();
    clock.resume();
    // The reading now lies 7 s before the start. The 3 s banked at the pause stay, and the stretch
    // since the resume counts as 0, not as -10 s; pausing again must not bank a loss either.
    hand.reading -= 10s;
    QCOMPARE(clock.elapsed(), playclock::duration(3s));
    clock.pause();
    QCOMPARE(clock.elapsed(), playclock::duration(3s));
}

void tst_playclock::steadyClockRuns()
{
    playclock clock;
    clock.start();
    // Taken after start, so the 2 ms waited here lie wholly inside the running stretch.
    const playclock::duration first = playclock::steadyNow();
    while (playclock::steadyNow() - first < 2ms) {
    }
    QVERIFY(clock.elapsed() >= 2ms);
}

QTEST_APPLESS_MAIN(tst_playclock)
#include "tst_playclock.moc"
