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
        m_screen.messageBox(drawn.error);
        endGame(1);
        return;
    }

    m_screen.setCaption(Control::Label15, Texts::text(Texts::ThemePrefix) + drawn.record->theme + u' ');
    centreTheme();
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

void Game::centreTheme()
{
    if (m_ended)
        return;
    m_screen.setLeft(Control::Label15, (m_screen.width(Control::Form1) - m_screen.width(Control::Label15)) / 2);
}

void Game::Command2_Click()
{
    if (m_ended)
        return;
    const QString answer = m_screen.inputBox(Texts::text(Texts::WordPrompt));
    if (answer == m_state.CurrentWord) {
        m_screen.messageBox(Texts::text(Texts::WordRight));
        WordGuessed();
    } else {
        m_screen.messageBox(Texts::text(Texts::WordWrong));
        endGame(0);
    }
}

// CurrentPlayer solved the word of tour Tour: the next tour, or the end of the game.
void Game::WordGuessed()
{
    GameState &s = m_state;
    if (s.Tour == 3) {
        if (s.CurrentPlayer != 1)
            m_screen.messageBox(Texts::text(Texts::ComputerSolvedLast));
        else if (s.Score1 > s.Score2 && s.Score1 > s.Score3)
            m_screen.messageBox(Texts::text(Texts::HumanWins));
        else
            m_screen.messageBox(Texts::text(Texts::HumanOutscored));
        endGame(0);
        return;
    }
    const bool toThird = s.Tour == 2;
    s.Tour = toThird ? 3 : 2;
    if (s.CurrentPlayer != 1) {
        m_screen.messageBox(Texts::text(Texts::ComputerSolvedEarly));
        endGame(0);
        return;
    }
    m_screen.messageBox(Texts::text(toThird ? Texts::ToTour3 : Texts::ToTour2));
    say(Texts::text(toThird ? Texts::WelcomeTour3 : Texts::WelcomeTour2));
    switchTimer(Control::Timer1, true);
    NewTour();
}
