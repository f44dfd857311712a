// The drum: a spin, its four slowing passes, the sector's outcome and the prize choice.
#include "game.h"

#include "score.h"
#include "screen.h"
#include "sectors.h"
#include "texts.h"

namespace {

// Gap after each picture of pass 1..4: the drum slows down pass by pass.
constexpr int PassIntervalMs[] = {50, 100, 200, 300};

// Points, doubled and quadrupled sectors share one cue; every other kind has its own.
Cue sectorCue(Sectors::Kind kind)
{
    switch (kind) {
    case Sectors::Kind::Points:
    case Sectors::Kind::Double:
    case Sectors::Kind::Quadruple: return Cue::PointsSector;
    case Sectors::Kind::Prize: return Cue::PrizeSector;
    case Sectors::Kind::Plus: return Cue::PlusSector;
    case Sectors::Kind::Pass: return Cue::PassSector;
    case Sectors::Kind::Bankrupt: return Cue::BankruptSector;
    }
    Q_UNREACHABLE();
}

} // namespace

Game::Handled Game::Command1_Click()
{
    return handle(Event::Spin, 0, [this] { StartSpin(); });
}

// The stopping sector is drawn before anything moves; the drum turns on from where
// it last stopped.
void Game::StartSpin()
{
    // SpinStep 0 tells BarRotate_Timer the spin is fresh, and offer(Nothing) takes the buttons
    // away while the drum turns.
    m_state.SpinTarget = qint16(draw(Sectors::Count));
    m_state.SpinStep = 0;
    switchTimer(Control::BarRotate, true);
    offer(Moment::Nothing);
}

void Game::BarRotate_Timer()
{
    GameState &s = m_state;
    // The first tick of a fresh spin begins pass 1.
    if (s.SpinStep == 0)
        s.SpinStep = 1;
    // SpinStep stays 1..4 here, since the spin always stops during pass 4, so the index is 0..3.
    setTimerInterval(Control::BarRotate, PassIntervalMs[s.SpinStep - 1]);
    // Pictures 1..Count are shown; after the last one DrumFrame goes back to 0, so the next step
    // shows picture 1.
    ++s.DrumFrame;
    m_screen.setPicture(Control::Baraban, Controls::drumPicture(s.DrumFrame));
    cue(Cue::DrumStep);
    // Reaching the target stops the drum only on pass 4. From frame 0 with target 5, passes 1 to 3
    // each show all Count pictures, and pass 4 stops on picture 5.
    if (s.SpinStep == 4 && s.DrumFrame == s.SpinTarget) {
        // Wraps as the code below would, so the next spin begins at picture 1.
        if (s.DrumFrame == Sectors::Count)
            s.DrumFrame = 0;
        applySector();
        return;
    }
    if (s.DrumFrame == Sectors::Count) {
        s.DrumFrame = 0;
        ++s.SpinStep;
    }
}

void Game::applySector()
{
    GameState &s = m_state;
    // BarRotate stops before the sector acts, and SpinStep 0 makes the next spin start at pass 1.
    switchTimer(Control::BarRotate, false);
    s.SpinStep = 0;

    const Sectors::Sector &sector = Sectors::sector(s.SpinTarget);
    // A reference, so the Bankrupt case below zeroes the current player's score directly.
    qint16 &score = s.score(s.CurrentPlayer);
    switch (sector.kind) {
    case Sectors::Kind::Points:
    case Sectors::Kind::Prize: s.SectorPoints = sector.points; break;
    // One opened cell doubles the score; three times it makes it fourfold.
    case Sectors::Kind::Double: s.SectorPoints = score; break;
    // With a score of 50, SectorPoints is 150, and one opened cell makes the score 200.
    case Sectors::Kind::Quadruple: s.SectorPoints = saturatingTimes(score, 3); break;
    case Sectors::Kind::Plus:
        s.SectorPoints = 0;
        s.PlusActive = true;
        break;
    case Sectors::Kind::Pass: s.SectorPoints = 0; break;
    case Sectors::Kind::Bankrupt:
        score = 0;
        refreshScores();
        break;
    }
    say(Sectors::sentence(s.SpinTarget));
    cue(sectorCue(sector.kind));

    // A sector that passes the turn hands it on and restarts Timer1. Otherwise a computer player
    // guesses at once, and the human is offered the moment that fits the sector.
    if (Sectors::passesTurn(sector.kind)) {
        nextPlayer();
        switchTimer(Control::Timer1, true);
    } else if (s.CurrentPlayer != 1) {
        ComputerGuess();
    } else if (sector.kind == Sectors::Kind::Prize) {
        offer(Moment::PrizeChoice);
    } else if (sector.kind == Sectors::Kind::Plus) {
        offer(Moment::OpenCell);
    } else {
        offer(Moment::NameLetter);
    }
}

Game::Handled Game::Command3_Click()
{
    return handle(Event::TakePrize, 0, [this] { endWithMessage(Ending::PrizeTaken); });
}

Game::Handled Game::Command4_Click()
{
    return handle(Event::PlayOn, 0, [this] {
        // offer() hides Command3 and Command4 as the letter panel appears.
        offer(Moment::NameLetter);
        say(Texts::text(Texts::PlayOn));
    });
}
