// Naming a letter: the panel, the Plus click on a cell, and the check against the board.
#include "game.h"

#include "alphabet.h"
#include "score.h"
#include "screen.h"
#include "texts.h"

void Game::Letter_Click(int index)
{
    if (m_ended || index < 1 || index > Alphabet::Size)
        return;
    m_screen.setEnabled(Controls::letterButton(index), false);
    m_state.LetterUsed(index) = true;
    m_state.CurrentLetter = QString(Alphabet::capital(index));
    m_screen.setVisible(Control::Frame1, false);
    Ugadaika();
}

void Game::PressLetter()
{
    if (m_ended)
        return;
    if (const int index = Alphabet::indexOf(m_state.ChosenLetter))
        Letter_Click(index);
}

void Game::Ugadaika()
{
    if (m_ended)
        return;
    GameState &s = m_state;
    bool matched = false;
    if (s.CurrentLetter.size() == 1) {
        const QChar letter = s.CurrentLetter.front();
        for (int n = 1; n <= Board::Size; ++n) {
            Board::Cell &cell = s.board.cell(n);
            if (cell.letter.isNull() || cell.letter != letter)
                continue;
            cell.closed = false;
            m_screen.setBackColour(Controls::cell(n), CellColour::White);
            say(Texts::text(Texts::LetterFound));
            qint16 &score = s.score(s.CurrentPlayer);
            score = saturatingAdd(score, s.SectorPoints);
            matched = true;
        }
    }

    if (!matched) {
        passTurn(Texts::text(Texts::LetterMissing));
    } else {
        switchTimer(Control::Timer1, true);
        if (!s.board.anyClosed()) {
            m_screen.setCaption(Control::OrvoWords, Texts::text(Texts::WordSolved));
            WordGuessed();
            if (m_ended)
                return;
        }
        if (s.CurrentPlayer == 1) {
            m_screen.setEnabled(Control::Command1, true);
            m_screen.setEnabled(Control::Command2, true);
        }
    }
    refreshScores();
}

void Game::Label_Click(int n)
{
    if (m_ended || !m_state.PlusActive || n < 1 || n > Board::Size)
        return;
    Board::Cell &cell = m_state.board.cell(n);
    if (!cell.closed) {
        m_screen.messageBox(Texts::text(Texts::MissedClosedCell));
        return;
    }
    cell.closed = false;
    m_screen.setBackColour(Controls::cell(n), CellColour::White);
    m_state.ChosenLetter = QString(cell.letter);
    m_state.PlusActive = false;
    PressLetter();
}

void Game::Label1_DblClick()
{
    if (m_ended)
        return;
    m_screen.messageBox(Texts::text(Texts::EasterEgg));
}
