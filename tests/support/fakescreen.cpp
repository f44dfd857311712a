#include "fakescreen.h"

#include "game.h"

#include <cstring>

namespace {

// Layout the rules read: the window's outer width and the theme label's width.
constexpr int Form1Width = 894;
constexpr int Label15Width = 161;
constexpr int Label15Left = 360;

} // namespace

FakeScreen::FakeScreen()
{
    const auto initialCaption = [](Control c) -> QString {
        switch (c) {
        case Control::Label15: return QStringLiteral("Тема игры");
        case Control::Label16: return QStringLiteral("Очки:");
        case Control::Label17: return QStringLiteral("Третий игрок");
        case Control::Label18: return QStringLiteral("Второй игрок");
        case Control::PlayerScore:
        case Control::P2score:
        case Control::P3score: return QStringLiteral("Сникерс");
        default: return {};
        }
    };
    for (int i = 0; i < int(Control::Count); ++i)
        m_controls[i].caption = initialCaption(Control(i));
    m_controls[int(Control::Label15)].left = Label15Left;
    for (Control t : {Control::Timer1, Control::BarRotate, Control::OrvoTalk}) {
        const Controls::TimerDesign design = Controls::timerDesign(t);
        m_timers[timerSlot(t)] = {design.enabled, design.intervalMs, design.intervalMs, 0};
    }
}

namespace {

constexpr quint64 FnvPrime = 1099511628211ULL;

// FNV-1a, eight bytes at a time: the hash only has to be the same from run to run.
quint64 mixBytes(quint64 h, const void *data, size_t n)
{
    const auto *p = static_cast<const uchar *>(data);
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * FnvPrime;
    }
    for (; n > 0; ++p, --n)
        h = (h ^ *p) * FnvPrime;
    return h;
}

} // namespace

void FakeScreen::recordOp(const char *op, Control c)
{
    // Every operation's name is four letters or more, and the first four differ: they
    // and the control go into the hash as one word.
    quint32 head;
    std::memcpy(&head, op, sizeof head);
    m_hash = (m_hash ^ (quint64(head) << 32 | quint64(c))) * FnvPrime;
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
    m_hash = (m_hash ^ quint64(number)) * FnvPrime;
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c)).arg(number));
}

void FakeScreen::record(const char *op, Control c, Control other)
{
    recordOp(op, c);
    m_hash = (m_hash ^ (quint64(other) << 8)) * FnvPrime;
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

void FakeScreen::setLeft(Control label, int x)
{
    record("left", label, x);
    m_controls[int(label)].left = x;
}

int FakeScreen::width(Control control) const
{
    switch (control) {
    case Control::Form1: return Form1Width;
    case Control::Label15: return Label15Width;
    default: return 0;
    }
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
