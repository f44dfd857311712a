#include "fakescreen.h"

#include "controltable.h"
#include "game.h"

#include <cstring>

// The window as its design has it before Form_Load.
FakeScreen::FakeScreen()
{
    for (const ControlTable::Entry &entry : ControlTable::entries())
        m_controls[int(entry.id)].caption = entry.caption;
    for (Control t : {Control::Timer1, Control::BarRotate, Control::OrvoTalk}) {
        const Controls::TimerDesign design = Controls::timerDesign(t);
        m_timers[timerSlot(t)] = {design.enabled, design.intervalMs, design.intervalMs, 0};
    }
}

namespace {

// FNV-1a: the hash only has to be the same from run to run.
quint64 mixBytes(quint64 h, const void *data, size_t n)
{
    constexpr quint64 FnvPrime = 1099511628211ULL;
    const auto *p = static_cast<const uchar *>(data);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * FnvPrime;
    return h;
}

template <typename T>
quint64 mixValue(quint64 h, T value)
{
    return mixBytes(h, &value, sizeof value);
}

} // namespace

void FakeScreen::recordOp(const char *op, Control c)
{
    m_hash = mixBytes(m_hash, op, std::strlen(op) + 1);
    m_hash = mixValue(m_hash, c);
}

void FakeScreen::record(const char *op, Control c, const QString &text)
{
    recordOp(op, c);
    m_hash = mixBytes(m_hash, text.constData(), size_t(text.size()) * sizeof(QChar));
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c), text).trimmed());
}

void FakeScreen::record(const char *op, Control c, int number)
{
    recordOp(op, c);
    m_hash = mixValue(m_hash, number);
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c)).arg(number));
}

void FakeScreen::record(const char *op, Control c, Control other)
{
    recordOp(op, c);
    m_hash = mixValue(m_hash, other);
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c), Controls::name(other)));
}

void FakeScreen::setCaption(Control label, const QString &text)
{
    record("caption", label, text);
    m_controls[int(label)].caption = text;
}

void FakeScreen::setBackColour(Control cell, CellColour colour)
{
    record(colour == CellColour::White ? "white" : "black", cell);
    m_controls[int(cell)].colour = colour;
}

void FakeScreen::setEnabled(Control button, bool enabled)
{
    record(enabled ? "enable" : "disable", button);
    m_controls[int(button)].enabled = enabled;
}

void FakeScreen::setVisible(Control control, bool visible)
{
    record(visible ? "show" : "hide", control);
    m_controls[int(control)].visible = visible;
}

void FakeScreen::setTimerOn(Control timer, bool on)
{
    record(on ? "start" : "stop", timer);
    TimerState &t = m_timers[timerSlot(timer)];
    if (on && !t.on)
        t.due = m_now + t.intervalMs;
    t.on = on;
}

void FakeScreen::setTimerInterval(Control timer, int ms)
{
    record("interval", timer, ms);
    TimerState &t = m_timers[timerSlot(timer)];
    t.intervalMs = ms;
    if (t.on)
        t.due = m_now + ms;
}

void FakeScreen::setPicture(Control box, Control stored)
{
    record("picture", box, stored);
    m_controls[int(box)].picture = stored;
}

void FakeScreen::messageBox(const QString &text)
{
    record("message", Control::Form1, text);
    messages.append(text);
    m_boxOpen = true;
    if (onMessage)
        onMessage(text);
    m_boxOpen = false;
}

QString FakeScreen::inputBox(const QString &prompt)
{
    record("input", Control::Form1, prompt);
    inputPrompts.append(prompt);
    m_boxOpen = true;
    const QString answer = onInput ? onInput(prompt) : QString();
    m_boxOpen = false;
    record("answer", Control::Form1, answer);
    return answer;
}

void FakeScreen::closeWindow(int exitStatus)
{
    record("close", Control::Form1, exitStatus);
    m_closed = true;
    m_exitStatus = exitStatus;
}

bool FakeScreen::deliverNext(qint64 until)
{
    int next = -1;
    for (int i = 0; i < 3; ++i) {
        const TimerState &t = m_timers[i];
        if (t.on && t.due <= until && (next < 0 || t.due < m_timers[next].due))
            next = i;
    }
    if (next < 0)
        return false;
    TimerState &t = m_timers[next];
    m_now = t.due;
    ++t.ticks;
    m_ticksDuringBox += m_boxOpen;
    if (m_game)
        m_game->timerTick(Control(int(Control::Timer1) + next));
    // A timer that was left alone by its handler ticks again one interval later.
    if (t.on && t.due == m_now)
        t.due = m_now + t.intervalMs;
    return true;
}

void FakeScreen::advance(qint64 ms)
{
    const qint64 until = m_now + ms;
    while (!m_closed && deliverNext(until)) {
    }
    if (!m_closed)
        m_now = until;
}

bool FakeScreen::advanceUntil(const std::function<bool()> &done, qint64 maxMs)
{
    const qint64 until = m_now + maxMs;
    while (!done()) {
        if (m_closed || !deliverNext(until))
            return done();
    }
    return true;
}
