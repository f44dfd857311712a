#pragma once

#include "controls.h"

#include <array>
#include <optional>

// The game's three timers on a clock of their own: which runs, its interval, and when
// it ticks next. The tests' fake screen plays whole games on one; the window plays on
// one while the player hurries. Ticks due at the same moment come in the order of
// Controls::Timers.
class Timeline
{
public:
    // The timers as the window has them when it is created.
    Timeline();

    qint64 now() const { return m_now; }

    // Switched on, a timer ticks one full interval later; switching on a running timer
    // changes nothing.
    void switchOn(Control timer, bool on);
    // A running timer starts its interval anew.
    void setInterval(Control timer, int ms);
    // A running timer's next tick comes this many ms from now (the rest of the interval
    // a real timer had left).
    void setRemaining(Control timer, qint64 ms);

    bool isOn(Control timer) const { return slot(timer).on; }
    int interval(Control timer) const { return slot(timer).intervalMs; }
    qint64 remaining(Control timer) const { return slot(timer).due - m_now; }

    // Moves the clock to the first tick due by `until` and names its timer; with none,
    // the clock stops at `until` and nothing is named.
    std::optional<Control> advanceToNext(qint64 until);
    // After the tick's handler ran: a timer it left alone ticks again one interval later.
    void ticked(Control timer);
    // Sets the clock back, every timer keeping what it has left.
    void rewind(qint64 ms);

private:
    struct Timer {
        bool on = false;
        int intervalMs = 0;
        qint64 due = 0;
    };
    Timer &slot(Control timer) { return m_timers[Controls::timerSlot(timer)]; }
    const Timer &slot(Control timer) const { return m_timers[Controls::timerSlot(timer)]; }

    std::array<Timer, Controls::TimerCount> m_timers;
    qint64 m_now = 0;
};
