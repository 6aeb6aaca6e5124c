/*
 * Played time is a banked sum plus, while the clock runs, the stretch since runningSince. start()
 * and resume() open a stretch, pause() and stop() bank it, and elapsed() adds the two.
 */
#include "playclock.h"

playclock::duration playclock::steadyNow()
{
    return std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch());
}

playclock::playclock(timesource now) : now(std::move(now))
{
}

void playclock::start()
{
    banked = duration(0);
    runningSince = now();
    current = phase::running;
}

void playclock::restore(duration played)
{
    banked = played < duration(0) ? duration(0) : played;
    current = phase::paused;
}

void playclock::pause()
{
    if (current != phase::running)
        return;
    // Must come before the phase changes, here and in stop(): elapsed() counts the open stretch
    // only while current is still running.
    banked = elapsed();
    current = phase::paused;
}

void playclock::resume()
{
    if (current != phase::paused)
        return;
    runningSince = now();
    current = phase::running;
}

void playclock::stop()
{
    if (current == phase::idle)
        return;
    banked = elapsed();
    current = phase::stopped;
}

playclock::duration playclock::elapsed() const
{
    if (current != phase::running)
        return banked;
    // A time source that steps back counts the stretch as nothing rather
    // than taking played time away.
    const duration stretch = now() - runningSince;
    return banked + (stretch < duration(0) ? duration(0) : stretch);
}
