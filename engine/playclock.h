#ifndef PLAYCLOCK_H
#define PLAYCLOCK_H

#include <chrono>
#include <functional>

// The time played on one game: it runs while the player can play and
// stands still while the game is paused (the window inactive or
// minimised) or over. The current time is read through an injected
// function, so that tests drive it by hand.
class playclock
{
public:
    using duration = std::chrono::milliseconds;
    // Milliseconds on any scale that never goes back, like a steady clock.
    using timesource = std::function<duration()>;

    enum class phase
    {
        idle,    // no game yet: elapsed() is 0
        running,
        paused,
        stopped, // the game is over: elapsed() stays as it is
    };

    // The monotonic clock of the machine.
    static duration steadyNow();

    explicit playclock(timesource now = steadyNow);

    // A new game: from 0, running.
    void start();
    // A saved game: played so far, paused until resume().
    void restore(duration played);
    // Only a running clock pauses, and only a paused one resumes, so
    // focus changes that come twice do no harm.
    void pause();
    void resume();
    // The game is solved or given up; the time stays.
    void stop();

    duration elapsed() const;
    phase state() const { return current; }

private:
    timesource now;
    phase current = phase::idle;
    duration banked{0};     // played before the running stretch
    duration runningSince{0};
};

#endif
