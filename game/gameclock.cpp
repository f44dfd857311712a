/*
 * Keeps each timer's time to its next tick as a countdown. The runner asks next() which timer is
 * due, reports that much time with pass(), runs the tick's handler, then calls ticked(). Time
 * passes for a timer only while it runs, so a stopped timer keeps its remainder.
 */
#include "gameclock.h"

GameClock::GameClock()
{
    for (Control timer : Controls::Timers) {
        const Controls::TimerDesign design = Controls::timerDesign(timer);
        slot(timer) = {design.enabled, design.intervalMs, design.intervalMs, 0};
    }
}

void GameClock::switchOn(Control timer, bool on)
{
    Timer &t = slot(timer);
    if (on && !t.on)
        t.leftMs = t.intervalMs;
    t.on = on;
}

void GameClock::setInterval(Control timer, int ms)
{
    Timer &t = slot(timer);
    t.intervalMs = ms;
    t.leftMs = ms;
}

std::optional<GameClock::Next> GameClock::next(bool boxOpen) const
{
    std::optional<Next> first;
    for (Control timer : Controls::Timers) {
        const Timer &t = slot(timer);
        // A strict < keeps the timer listed first in Controls::Timers when two are due at once.
        if (runs(timer, t, boxOpen) && (!first || t.leftMs < first->inMs))
            first = Next{timer, t.leftMs};
    }
    return first;
}

void GameClock::pass(qint64 ms, bool boxOpen)
{
    for (Control timer : Controls::Timers) {
        Timer &t = slot(timer);
        if (runs(timer, t, boxOpen))
            t.leftMs = qMax<qint64>(0, t.leftMs - ms);
    }
}

void GameClock::ticked(Control timer)
{
    Timer &t = slot(timer);
    ++t.ticks;
    // A handler that switched the timer off or reset its interval leaves leftMs alone; only a
    // running timer at 0 starts over, 0 becoming intervalMs.
    if (t.on && t.leftMs == 0)
        t.leftMs = t.intervalMs;
}
