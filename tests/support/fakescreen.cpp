/*
 * Keeps, per control, what the rules last set on it, starting from the design's captions, and logs
 * each call into ScreenLog before storing it. Modal boxes record their text, take their answer
 * from the script, then hold the box open for boxSpan() ms of virtual time. advance() walks the
 * game's due ticks in time order, moving m_now to each one before the game hears it.
 * advanceUntil() steps from tick to tick until its predicate holds or its deadline passes.
 */
#include "fakescreen.h"

#include "controltable.h"
#include "game.h"

// The window as its design has it before Form_Load.
FakeScreen::FakeScreen()
{
    // Only the captions come from the table; colour stays unset, and enabled and visible stay
    // true, as ControlState defaults them.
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

void FakeScreen::setPicture(Control box, Control stored)
{
    logPicture(box, stored);
    m_controls[int(box)].picture = stored;
}

void FakeScreen::messageBox(const QString &text)
{
    logMessage(text);
    messages.append(text);
    // The count is taken before the script and the hold run, so cues heard while the box stays
    // open come after this mark.
    cuesAtMessage.append(cues.size());
    if (onMessage)
        onMessage(text);
    holdBoxOpen();
}

QString FakeScreen::inputBox(const QString &prompt)
{
    logInput(prompt);
    inputPrompts.append(prompt);
    // With no script the answer is an empty string, which the header treats as a cancelled box.
    const QString answer = onInput ? onInput(prompt) : QString();
    // The hold comes before the answer is logged, so any screen changes made while the box is open
    // show in the trace ahead of the answer.
    holdBoxOpen();
    logAnswer(answer);
    return answer;
}

void FakeScreen::closeWindow(int exitStatus)
{
    logClose(exitStatus);
    m_closed = true;
    m_exitStatus = exitStatus;
}

void FakeScreen::holdBoxOpen()
{
    // Without a span or an attached game, a box takes no virtual time.
    if (!boxSpan || !m_game)
        return;
    const GameClock &clock = m_game->clock();
    // Only Timer1 and BarRotate ticks are counted, so other timers may keep running while a box is
    // open without raising ticksDuringBox().
    const auto turnTicks = [&] { return clock.ticks(Control::Timer1) + clock.ticks(Control::BarRotate); };
    const int before = turnTicks();
    advance(boxSpan());
    m_ticksDuringBox += turnTicks() - before;
}

void FakeScreen::advance(qint64 ms)
{
    while (m_game) {
        const std::optional<GameClock::Next> next = m_game->nextTick();
        // A tick due exactly at the end is still delivered: with ms 1000 and a tick in 1000, it
        // fires and 0 ms remain.
        if (!next || next->inMs > ms)
            break;
        if (beforeTick)
            beforeTick(*next);
        // m_now moves before the game advances, so beforeTick sees the time before the tick and
        // the game runs with the clock at the tick.
        m_now += next->inMs;
        ms -= next->inMs;
        m_game->advance(next->inMs);
    }
    // The leftover after the last due tick still reaches the game, so its clock ends level with
    // m_now.
    m_now += ms;
    if (m_game)
        m_game->advance(ms);
}

bool FakeScreen::advanceUntil(const std::function<bool()> &done, qint64 maxMs)
{
    const qint64 until = m_now + maxMs;
    while (!done()) {
        const std::optional<GameClock::Next> next = m_game ? m_game->nextTick() : std::nullopt;
        // When no tick is due before the deadline, time runs only up to the deadline; done() is
        // checked once more because that last stretch may satisfy it.
        if (!next || m_now + next->inMs > until) {
            advance(qMax<qint64>(0, until - m_now));
            return done();
        }
        advance(next->inMs);
    }
    return true;
}

bool FakeScreen::hurry()
{
    // True only when the game accepts the hurry; with no game attached it is false.
    return m_game && m_game->hurry() == Game::Handled::Accepted;
}
