#include "fakescreen.h"

#include "controltable.h"
#include "game.h"

// The window as its design has it before Form_Load.
FakeScreen::FakeScreen()
{
    for (const ControlTable::Entry &entry : ControlTable::entries())
        m_controls[int(entry.id)].caption = entry.caption;
}

void FakeScreen::setCaption(Control label, const QString &text)
{
    logCaption(label, text);
    m_controls[int(label)].caption = text;
}

void FakeScreen::setBackColour(Control cell, CellColour colour)
{
    logBackColour(cell, colour);
    m_controls[int(cell)].colour = colour;
}

void FakeScreen::setEnabled(Control button, bool enabled)
{
    logEnabled(button, enabled);
    m_controls[int(button)].enabled = enabled;
}

void FakeScreen::setVisible(Control control, bool visible)
{
    logVisible(control, visible);
    m_controls[int(control)].visible = visible;
}

void FakeScreen::setTimerOn(Control timer, bool on)
{
    logTimerOn(timer, on);
    m_timers->switchOn(timer, on);
}

void FakeScreen::setTimerInterval(Control timer, int ms)
{
    logTimerInterval(timer, ms);
    m_timers->setInterval(timer, ms);
}

void FakeScreen::setPicture(Control box, Control stored)
{
    logPicture(box, stored);
    m_controls[int(box)].picture = stored;
}

void FakeScreen::messageBox(const QString &text)
{
    logMessage(text);
    messages.append(text);
    m_boxOpen = true;
    if (onMessage)
        onMessage(text);
    m_boxOpen = false;
}

QString FakeScreen::inputBox(const QString &prompt)
{
    logInput(prompt);
    inputPrompts.append(prompt);
    m_boxOpen = true;
    const QString answer = onInput ? onInput(prompt) : QString();
    m_boxOpen = false;
    logAnswer(answer);
    return answer;
}

void FakeScreen::closeWindow(int exitStatus)
{
    logClose(exitStatus);
    m_closed = true;
    m_exitStatus = exitStatus;
}

bool FakeScreen::deliverNext(Timeline &clock, qint64 until)
{
    const std::optional<Control> timer = clock.advanceToNext(until);
    if (!timer)
        return false;
    ++m_ticks[Controls::timerSlot(*timer)];
    m_ticksDuringBox += m_boxOpen;
    if (m_game)
        m_game->timerTick(*timer);
    clock.ticked(*timer);
    return true;
}

void FakeScreen::advance(qint64 ms)
{
    const qint64 until = m_clock.now() + ms;
    while (!m_closed && deliverNext(m_clock, until)) {
    }
}

bool FakeScreen::advanceUntil(const std::function<bool()> &done, qint64 maxMs)
{
    const qint64 until = m_clock.now() + maxMs;
    while (!done()) {
        if (m_closed || !deliverNext(m_clock, until))
            return done();
    }
    return true;
}

bool FakeScreen::hurry()
{
    if (!m_game)
        return false;
    // The ticks come at once, on a clock of their own; this one stands still.
    Timeline ahead = m_clock;
    m_timers = &ahead;
    const qsizetype boxes = messages.size() + inputPrompts.size();
    const bool hurried = m_game->hurry(ahead, [&] { return messages.size() + inputPrompts.size() != boxes; })
        == Game::Handled::Accepted;
    m_timers = &m_clock;
    ahead.rewind(ahead.now() - m_clock.now());
    m_clock = ahead;
    return hurried;
}
