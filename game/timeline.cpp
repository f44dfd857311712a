/*
 * Keeps an absolute clock, m_now, and each timer's due moment. advanceToNext jumps the clock to
 * the earliest due tick within a limit, ticked reschedules a timer after its handler, and rewind
 * shifts everything back without changing what any timer has left.
 */
#include "timeline.h"

Timeline::Timeline()
{
    for (Control timer : Controls::Timers) {
        const Controls::TimerDesign design = Controls::timerDesign(timer);
        slot(timer) = {design.enabled, design.intervalMs, m_now + design.intervalMs};
    }
}

void Timeline::switchOn(Control timer, bool on)
{
    Timer &t = slot(timer);
    if (on && !t.on)
        t.due = m_now + t.intervalMs;
    t.on = on;
}

void Timeline::setInterval(Control timer, int ms)
{
    Timer &t = slot(timer);
    t.intervalMs = ms;
    if (t.on)
        t.due = m_now + ms;
}

void Timeline::setRemaining(Control timer, qint64 ms)
{
    slot(timer).due = m_now + ms;
}

std::optional<Control> Timeline::advanceToNext(qint64 until)
{
    std::optional<Control> next;
    for (Control timer : Controls::Timers) {
        const Timer &t = slot(timer);
        // Stopped timers and ticks after `until` are skipped. On a tie, a strict < keeps the timer
        // listed first.
        if (t.on && t.due <= until && (!next || t.due < slot(*next).due))
            next = timer;
    }
    m_now = next ? slot(*next).due : until;
    return next;
}

void Timeline::ticked(Control timer)
{
    Timer &t = slot(timer);
    // A handler that moved the timer keeps its new due moment. Otherwise, with interval 300 and a
    // tick at 1000, the next tick is due at 1300.
    if (t.on && t.due == m_now)
        t.due = m_now + t.intervalMs;
}

void Timeline::rewind(qint64 ms)
{
    m_now -= ms;
    // Every timer shifts, stopped ones too, so its remainder holds: now 5000 and due 5200 become 0
    // and 200.
    for (Timer &t : m_timers)
        t.due -= ms;
}
