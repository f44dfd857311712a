#include "game.h"

#include "screen.h"
#include "texts.h"
#include "timeline.h"
#include "wordbase.h"

#include <utility>

Game::Game(Screen &screen, WordBase &base, quint32 seed)
    : m_screen(screen)
    , m_base(base)
    , m_rng(seed)
{
    for (Control timer : Controls::Timers) {
        const Controls::TimerDesign design = Controls::timerDesign(timer);
        timerState(timer) = {design.enabled, design.intervalMs};
    }
}

// The window loads once.
Game::Handled Game::Form_Load()
{
    if (ended() || m_state.Tour != 0)
        return Handled::Refused;
    showPanel(false);
    offerButtons(false);
    showPrizeChoice(false);
    m_screen.setPicture(Control::Baraban, Controls::drumPicture(1));
    NewTour();
    if (ended())
        return Handled::Accepted;
    switchTimer(Control::OrvoTalk, true);
    m_screen.setCaption(Control::OrvoWords, Texts::text(Texts::Greeting));
    m_state.Tour = 1;
    return Handled::Accepted;
}

void Game::timerTick(Control timer)
{
    // A tick that crossed the timer's switching off is dropped.
    if (ended() || !timerOn(timer))
        return;
    switch (timer) {
    case Control::Timer1: Timer1_Timer(); break;
    case Control::BarRotate: BarRotate_Timer(); break;
    case Control::OrvoTalk: OrvoTalk_Timer(); break;
    default: Q_UNREACHABLE();
    }
}

Game::Handled Game::hurry(Timeline &timeline, const std::function<bool()> &boxOpened)
{
    // Far more than any run of turns without the human takes; a tick due later
    // than this is left to the clock.
    constexpr qint64 FarAheadMs = 3600 * 1000;
    if (waitsForHuman())
        return Handled::Refused;
    while (!waitsForHuman() && !boxOpened()) {
        const std::optional<Control> timer = timeline.advanceToNext(timeline.now() + FarAheadMs);
        if (!timer)
            break;
        timerTick(*timer);
        timeline.ticked(*timer);
    }
    return Handled::Accepted;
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

void Game::offerButtons(bool on)
{
    m_state.ButtonsOn = on;
    m_screen.setEnabled(Control::Command1, on);
    m_screen.setEnabled(Control::Command2, on);
}

void Game::showPanel(bool shown)
{
    m_state.PanelShown = shown;
    m_screen.setVisible(Control::Frame1, shown);
}

void Game::showPrizeChoice(bool shown)
{
    m_state.PrizeShown = shown;
    m_screen.setVisible(Control::Command3, shown);
    m_screen.setVisible(Control::Command4, shown);
}

void Game::endGame(Ending ending)
{
    m_state.ending = ending;
    m_screen.closeWindow(exitStatusOf(ending));
}

void Game::endWithMessage(Ending ending)
{
    static constexpr std::pair<Ending, const char16_t *> Messages[] = {
        {Ending::PrizeTaken, Texts::PrizeTaken},
        {Ending::WrongWord, Texts::WordWrong},
        {Ending::ComputerSolvedEarly, Texts::ComputerSolvedEarly},
        {Ending::ComputerSolvedLast, Texts::ComputerSolvedLast},
        {Ending::HumanWins, Texts::HumanWins},
        {Ending::HumanOutscored, Texts::HumanOutscored},
    };
    for (const auto &[which, message] : Messages) {
        if (which == ending)
            m_screen.messageBox(Texts::text(message));
    }
    endGame(ending);
}

int Game::draw(int n)
{
    return int(m_rng.below(quint64(n))) + 1;
}
