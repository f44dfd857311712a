/*
 * Runs the game's core: the guard shared by the window events, the loop that delivers due timer
 * ticks, turn passing, the moment that decides which controls are offered, endings with their
 * final messages, and held cues. Each handler goes through handle(), which checks takes() and then
 * plays the held cue. A box raises m_boxesOpen while its modal call runs, so takes() refuses
 * events and the clock holds still. It also raises m_boxesShown, which is how hurry() notices that
 * a box came up.
 */
#include "game.h"

#include "screen.h"
#include "texts.h"
#include "wordbase.h"

#include <utility>

Game::Game(Screen &screen, WordBase &base, quint32 seed)
    : m_screen(screen)
    , m_base(base)
    , m_rng(seed)
{
}

bool Game::takes(Event event, int number) const
{
    // This refuses every event, even the double click, while a box is open or after the end.
    if (ended() || boxOpen())
        return false;
    switch (event) {
    // Load is taken only while Tour is 0; Form_Load sets Tour to 1 as its last step.
    case Event::Load: return m_state.Tour == 0;
    case Event::Spin:
    case Event::SayWord: return moment() == Moment::SpinOrSay;
    case Event::TakePrize:
    case Event::PlayOn: return moment() == Moment::PrizeChoice;
    case Event::Letter:
        // The index must lie in 1..Size and the letter must not be named yet, so a second click on
        // the same letter is refused.
        return moment() == Moment::NameLetter && number >= 1 && number <= Alphabet::Size && !m_state.LetterUsed(number);
    case Event::Cell: return moment() == Moment::OpenCell && number >= 1 && number <= Board::Size;
    case Event::DoubleClick: return true;
    case Event::Hurry: return moment() == Moment::Nothing;
    }
    Q_UNREACHABLE();
}

// The window loads once.
Game::Handled Game::Form_Load()
{
    return handle(Event::Load, 0, [this] {
        // The design's start-up state, whatever the window's description shows.
        m_screen.setVisible(Control::Frame1, false);
        m_screen.setEnabled(Control::Command1, false);
        m_screen.setEnabled(Control::Command2, false);
        m_screen.setVisible(Control::Command3, false);
        m_screen.setVisible(Control::Command4, false);
        m_screen.setPicture(Control::Baraban, Controls::drumPicture(1));
        NewTour();
        // If NewTour ended the game, the greeting and Tour 1 are skipped, and ended() already
        // refuses every later event.
        if (ended())
            return;
        switchTimer(Control::OrvoTalk, true);
        m_screen.setCaption(Control::OrvoWords, Texts::text(Texts::Greeting));
        m_state.Tour = 1;
    });
}

Game::Handled Game::Label1_DblClick()
{
    return handle(Event::DoubleClick, 0, [this] { showMessage(Texts::text(Texts::EasterEgg)); });
}

void Game::advance(qint64 ms)
{
    // For each due tick the clock moves to its moment first and then the tick runs, so the handler
    // sees the time already passed; its cue plays right after.
    while (const std::optional<GameClock::Next> next = nextTick()) {
        // A tick that falls due after the time left waits; the rest of the time moves the clock
        // below.
        if (next->inMs > ms)
            break;
        m_clock.pass(next->inMs, boxOpen());
        ms -= next->inMs;
        timerTick(next->timer);
        playHeldCue();
    }
    // Once the game has ended, the leftover time is dropped.
    if (!ended())
        m_clock.pass(ms, boxOpen());
}

std::optional<GameClock::Next> Game::nextTick() const
{
    if (ended())
        return std::nullopt;
    return m_clock.next(boxOpen());
}

Game::Handled Game::hurry()
{
    return handle(Event::Hurry, 0, [this] {
        // The ticks' cues are held, the last one heard when the hurry stops.
        const int boxesBefore = m_boxesShown;
        // Stops when a moment offers the human something, when the game ends (waitsForHuman covers
        // both) or when a tick has opened a box.
        while (!waitsForHuman() && m_boxesShown == boxesBefore) {
            const std::optional<GameClock::Next> next = nextTick();
            if (!next)
                break;
            // No box can be open here: takes() refuses Hurry behind one, and every box closes
            // within its own call.
            m_clock.pass(next->inMs, false);
            // No playHeldCue inside the loop, unlike advance(): handle() plays only the last held
            // cue once the loop stops.
            timerTick(next->timer);
        }
    });
}

void Game::timerTick(Control timer)
{
    switch (timer) {
    case Control::Timer1: Timer1_Timer(); break;
    case Control::BarRotate: BarRotate_Timer(); break;
    case Control::OrvoTalk: OrvoTalk_Timer(); break;
    default: Q_UNREACHABLE();
    }
    // The clock hears of the tick only after the handler has run, so a switchTimer or
    // setTimerInterval on this timer inside the handler comes first.
    m_clock.ticked(timer);
}

// The host's mouth: six ticks, open and closed in turn, so it always ends closed. A
// sentence said meanwhile does not restart the count.
void Game::OrvoTalk_Timer()
{
    m_state.MouthOpen = !m_state.MouthOpen;
    m_screen.setPicture(Control::Picture1,
                        m_state.MouthOpen ? Controls::MouthOpenPicture : Controls::MouthClosedPicture);
    // The count is reset here, so the next switch-on starts a fresh run of six ticks.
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
    m_clock.switchOn(timer, on);
}

void Game::setTimerInterval(Control timer, int ms)
{
    // The same interval again leaves the count alone.
    if (m_clock.interval(timer) != ms)
        m_clock.setInterval(timer, ms);
}

void Game::refreshScores()
{
    m_screen.setCaption(Control::PlayerScore, QString::number(m_state.Score1));
    m_screen.setCaption(Control::P2score, QString::number(m_state.Score2));
    m_screen.setCaption(Control::P3score, QString::number(m_state.Score3));
}

void Game::nextPlayer()
{
    // Cycles 1 to 2 to 3 to 1; for example 3 % 3 + 1 = 1.
    m_state.CurrentPlayer = qint16(m_state.CurrentPlayer % 3 + 1);
}

void Game::passTurn(const QString &sentence)
{
    // The sentence shows, the host talks, and Timer1 starts the next player's turn.
    m_screen.setCaption(Control::OrvoWords, sentence);
    nextPlayer();
    switchTimer(Control::OrvoTalk, true);
    switchTimer(Control::Timer1, true);
}

void Game::offer(Moment next)
{
    // exchange hands back the old moment; when it equals the new one nothing is toggled, so no
    // widget flickers.
    const Moment was = std::exchange(m_state.moment, next);
    if (was == next)
        return;
    showOffer(was, false);
    showOffer(next, true);
}

void Game::showOffer(Moment moment, bool shown)
{
    switch (moment) {
    case Moment::SpinOrSay:
        m_screen.setEnabled(Control::Command1, shown);
        m_screen.setEnabled(Control::Command2, shown);
        break;
    case Moment::NameLetter: m_screen.setVisible(Control::Frame1, shown); break;
    case Moment::PrizeChoice:
        m_screen.setVisible(Control::Command3, shown);
        m_screen.setVisible(Control::Command4, shown);
        break;
    case Moment::Nothing:
    case Moment::OpenCell: break; // the cells are always there to click
    }
}

void Game::endGame(Ending ending)
{
    // The offer is withdrawn and the ending set before closeWindow, so ended() already refuses any
    // event that closing raises.
    offer(Moment::Nothing);
    m_state.ending = ending;
    m_screen.closeWindow(exitStatusOf(ending));
}

void Game::endWithMessage(Ending ending)
{
    struct Final {
        Ending ending;
        const char16_t *message;
        Cue cue;
    };
    static constexpr Final Finals[] = {
        {Ending::PrizeTaken, Texts::PrizeTaken, Cue::PrizeTaken},
        {Ending::WrongWord, Texts::WordWrong, Cue::WrongWord},
        {Ending::ComputerSolvedEarly, Texts::ComputerSolvedEarly, Cue::ComputerSolved},
        {Ending::ComputerSolvedLast, Texts::ComputerSolvedLast, Cue::ComputerSolved},
        {Ending::HumanWins, Texts::HumanWins, Cue::HumanWins},
        {Ending::HumanOutscored, Texts::HumanOutscored, Cue::HumanLoses},
    };
    // An ending that is not in Finals ends the game with no message and no cue.
    for (const Final &final : Finals) {
        if (final.ending == ending) {
            // The cue is only held here; openingBox plays it as the message box comes up.
            cue(final.cue);
            showMessage(Texts::text(final.message));
        }
    }
    endGame(ending);
}

void Game::showMessage(const QString &text)
{
    openingBox();
    m_screen.messageBox(text);
    // The box counts as open only while the modal call runs; m_boxesShown keeps the running total.
    --m_boxesOpen;
}

QString Game::askWord()
{
    openingBox();
    const QString answer = m_screen.inputBox(Texts::text(Texts::WordPrompt));
    --m_boxesOpen;
    return answer;
}

// The sound of the moment starts with its box.
void Game::openingBox()
{
    // The cue plays before the modal box blocks, so it is heard as the box appears rather than
    // after it closes.
    playHeldCue();
    ++m_boxesShown;
    ++m_boxesOpen;
}

void Game::cue(Cue which)
{
    // Overwrites any cue not yet played, so of several asked for the last one is heard.
    m_heldCue = which;
}

void Game::playHeldCue()
{
    if (!m_heldCue)
        return;
    m_screen.playCue(*m_heldCue);
    m_heldCue.reset();
}

int Game::draw(int n)
{
    return int(m_rng.below(quint64(n))) + 1;
}
