#include "game.h"

#include "screen.h"
#include "texts.h"
#include "wordbase.h"

Game::Game(Screen &screen, WordBase &base, quint32 seed)
    : m_screen(screen)
    , m_base(base)
    , m_rng(seed)
{
    for (Control timer : {Control::Timer1, Control::BarRotate, Control::OrvoTalk}) {
        const Controls::TimerDesign design = Controls::timerDesign(timer);
        timerState(timer) = {design.enabled, design.intervalMs};
    }
}

void Game::Form_Load()
{
    if (m_ended)
        return;
    m_screen.setVisible(Control::Frame1, false);
    m_screen.setEnabled(Control::Command1, false);
    m_screen.setEnabled(Control::Command2, false);
    m_screen.setVisible(Control::Command3, false);
    m_screen.setVisible(Control::Command4, false);
    m_screen.setPicture(Control::Baraban, Controls::drumPicture(1));
    NewTour();
    if (m_ended)
        return;
    switchTimer(Control::OrvoTalk, true);
    m_screen.setCaption(Control::OrvoWords, Texts::text(Texts::Greeting));
    m_state.Tour = 1;
}

void Game::timerTick(Control timer)
{
    // A tick that crossed the timer's switching off is dropped.
    if (m_ended || !timerOn(timer))
        return;
    switch (timer) {
    case Control::Timer1: Timer1_Timer(); break;
    case Control::BarRotate: BarRotate_Timer(); break;
    case Control::OrvoTalk: OrvoTalk_Timer(); break;
    default: Q_UNREACHABLE();
    }
}

// The host's mouth: six ticks, open and closed in turn, so it always ends closed. A
// sentence said meanwhile does not restart the count.
void Game::OrvoTalk_Timer()
{
    m_state.MouthOpen = !m_state.MouthOpen;
    m_screen.setPicture(Control::Picture1,
                        m_state.MouthOpen ? Controls::MouthOpenPicture : Controls::MouthClosedPicture);
    if (++m_state.TalkTicks == 6) {
        switchTimer(Control::OrvoTalk, false);
        m_state.TalkTicks = 0;
    }
}

void Game::say(const QString &sentence)
{
    m_screen.setCaption(Control::OrvoWords, sentence);
    switchTimer(Control::OrvoTalk, true);
}

void Game::switchTimer(Control timer, bool on)
{
    // Switching on a running timer leaves its count alone.
    if (timerState(timer).on == on)
        return;
    timerState(timer).on = on;
    m_screen.setTimerOn(timer, on);
}

void Game::setTimerInterval(Control timer, int ms)
{
    if (timerState(timer).intervalMs == ms)
        return;
    timerState(timer).intervalMs = ms;
    m_screen.setTimerInterval(timer, ms);
}

void Game::refreshScores()
{
    m_screen.setCaption(Control::PlayerScore, QString::number(m_state.Score1));
    m_screen.setCaption(Control::P2score, QString::number(m_state.Score2));
    m_screen.setCaption(Control::P3score, QString::number(m_state.Score3));
}

void Game::nextPlayer()
{
    m_state.CurrentPlayer = qint16(m_state.CurrentPlayer % 3 + 1);
}

void Game::passTurn(const QString &sentence)
{
    m_screen.setCaption(Control::OrvoWords, sentence);
    nextPlayer();
    switchTimer(Control::OrvoTalk, true);
    switchTimer(Control::Timer1, true);
}

void Game::endGame(int exitStatus)
{
    m_ended = true;
    m_exitStatus = exitStatus;
    m_screen.closeWindow(exitStatus);
}

int Game::draw(int n)
{
    return int(m_rng.below(quint64(n))) + 1;
}
