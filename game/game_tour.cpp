// Tours: laying out a word, the whole-word guess, and what a solved word leads to.
#include "game.h"

#include "alphabet.h"
#include "screen.h"
#include "texts.h"
#include "wordbase.h"

void Game::NewTour()
{
    m_state.LetterUsed.clear();
    for (int i = 1; i <= Alphabet::Size; ++i)
        m_screen.setEnabled(Controls::letterButton(i), true);
    m_state.board.clear();
    for (int n = 1; n <= Board::Size; ++n) {
        m_screen.setBackColour(Controls::cell(n), CellColour::White);
        m_screen.setCaption(Controls::cell(n), QString());
    }

    const WordBase::Draw drawn = m_base.draw(m_rng);
    if (!drawn.record) {
        showMessage(drawn.error);
        endGame(Ending::NoBase);
        return;
    }

    // The window centres the theme on itself.
    m_screen.setCaption(Control::Label15, Texts::text(Texts::ThemePrefix) + drawn.record->theme + u' ');
    m_state.CurrentWord = drawn.record->word;
    m_state.board.layOut(m_state.CurrentWord);
    for (int n = 1; n <= Board::Size; ++n) {
        const Board::Cell &cell = m_state.board.cell(n);
        if (cell.closed) {
            m_screen.setCaption(Controls::cell(n), QString(cell.letter));
            m_screen.setBackColour(Controls::cell(n), CellColour::Black);
        }
    }
    m_state.CurrentPlayer = 1;
}

Game::Handled Game::Command2_Click()
{
    return handle(Event::SayWord, 0, [this] {
        if (askWord() == m_state.CurrentWord) {
            cue(Cue::WordSolved);
            showMessage(Texts::text(Texts::WordRight));
            WordGuessed();
        } else {
            endWithMessage(Ending::WrongWord);
        }
    });
}

// CurrentPlayer solved the word of tour Tour: the next tour, or the end of the game.
void Game::WordGuessed()
{
    GameState &s = m_state;
    if (s.Tour == 3) {
        // A tie with either opponent is no win.
        const bool ahead = s.Score1 > s.Score2 && s.Score1 > s.Score3;
        endWithMessage(s.CurrentPlayer != 1 ? Ending::ComputerSolvedLast
                       : ahead              ? Ending::HumanWins
                                            : Ending::HumanOutscored);
        return;
    }
    const bool toThird = s.Tour == 2;
    s.Tour = toThird ? 3 : 2;
    if (s.CurrentPlayer != 1) {
        endWithMessage(Ending::ComputerSolvedEarly);
        return;
    }
    cue(Cue::TourPassed);
    showMessage(Texts::text(toThird ? Texts::ToTour3 : Texts::ToTour2));
    say(Texts::text(toThird ? Texts::WelcomeTour3 : Texts::WelcomeTour2));
    switchTimer(Control::Timer1, true);
    NewTour();
}
