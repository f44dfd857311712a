// The turn cycle and the computer players' letters.
#include "game.h"

#include "alphabet.h"
#include "computerchoice.h"
#include "screen.h"
#include "texts.h"

// Two ticks after Timer1 is switched on the host prompts the player in turn (a
// computer player's drum starts there); the third tick hands the human the buttons.
void Game::Timer1_Timer()
{
    static constexpr const char16_t *Prompts[] = {Texts::PromptPlayer1, Texts::PromptPlayer2,
                                                  Texts::PromptPlayer3};
    GameState &s = m_state;
    ++s.PromptTicks;
    if (s.PromptTicks == 2) {
        switchTimer(Control::OrvoTalk, true);
        m_screen.setCaption(Control::OrvoWords, Texts::text(Prompts[s.CurrentPlayer - 1]));
        if (s.CurrentPlayer != 1)
            StartSpin();
    }
    if (s.PromptTicks == 3) {
        switchTimer(Control::Timer1, false);
        if (s.CurrentPlayer == 1 && !timerOn(Control::BarRotate))
            offer(Moment::SpinOrSay);
        s.PromptTicks = 0;
    }
}

void Game::ComputerGuess()
{
    GameState &s = m_state;
    // Half the time the computer player knows a letter of the word; on the Plus
    // sector it always does.
    if (draw(2) == 1)
        s.PlusActive = true;
    const int index = chooseComputerLetter(s.PlusActive, s.LetterUsed, s.CurrentWord, m_rng);
    s.PlusActive = false;
    if (index == 0) {
        // Every letter is named and the word still stands: only a faulty base gets
        // here. Naming nothing passes the turn.
        cue(Cue::LetterMissing);
        passTurn(Texts::text(Texts::LetterMissing));
        return;
    }
    s.LetterUsed(index) = true;
    const QString letter(Alphabet::capital(index));
    showMessage(QString::number(s.CurrentPlayer) + Texts::text(Texts::ComputerNamed) + letter);
    s.ChosenLetter = letter;
    PressLetter();
}
