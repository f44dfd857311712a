#pragma once

#include "controls.h"

#include <array>
#include <optional>

// The game's three timers, kept by the rules like the rest of the state: which runs,
// its interval, and how long until its next tick. Whoever runs the game (the window,
// a test's fake screen) only says how much time has passed.
//
// Behind a modal box only the host's mouth runs on: Timer1 and BarRotate stand still
// and take up exactly what they had left when it closes, so a box never reorders the
// turn's ticks however long or often it is open.
class GameClock
{
public:
    // The timers as the window has them when it is created.
    GameClock();

    // Switched on, a timer ticks one full interval later; switching on a running timer
    // changes nothing.
    void switchOn(Control timer, bool on);
    // A running timer starts its interval anew.
    void setInterval(Control timer, int ms);

    bool isOn(Control timer) const { return slot(timer).on; }
    int interval(Control timer) const { return slot(timer).intervalMs; }
    // Ticks delivered since the start.
    int ticks(Control timer) const { return slot(timer).ticks; }

    struct Next {
        Control timer;
        qint64 inMs;
    };
    // The running timer due first; of two due at once, the earlier in Controls::Timers.
    std::optional<Next> next(bool boxOpen) const;
    // Time passes for every timer that runs.
    void pass(qint64 ms, bool boxOpen);
    // Its tick's handler ran: a timer it left alone starts its next interval.
    void ticked(Control timer);

    static bool runsBehindBox(Control timer) { return timer == Control::OrvoTalk; }

private:
    struct Timer {
        bool on = false;
        int intervalMs = 0;
        qint64 leftMs = 0;
        int ticks = 0;
    };
    Timer &slot(Control timer) { return m_timers[Controls::timerSlot(timer)]; }
    const Timer &slot(Control timer) const { return m_timers[Controls::timerSlot(timer)]; }
    static bool runs(Control timer, const Timer &t, bool boxOpen) { return t.on && (!boxOpen || runsBehindBox(timer)); }

    std::array<Timer, Controls::TimerCount> m_timers;
};
