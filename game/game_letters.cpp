// Naming a letter: the panel, the Plus click on a cell, and the check against the board.
#include "game.h"

#include "alphabet.h"
#include "score.h"
#include "screen.h"
#include "texts.h"

// A letter button can be clicked only while the panel is open, and only once a tour.
Game::Handled Game::Letter_Click(int index)
{
    if (moment() != Moment::NameLetter || index < 1 || index > Alphabet::Size || m_state.LetterUsed(index))
        return Handled::Refused;
    nameLetter(index);
    return Handled::Accepted;
}

void Game::nameLetter(int index)
{
    m_screen.setEnabled(Controls::letterButton(index), false);
    m_state.LetterUsed(index) = true;
    m_state.CurrentLetter = QString(Alphabet::capital(index));
    showPanel(false);
    Ugadaika();
}

void Game::PressLetter()
{
    if (ended())
        return;
    if (const int index = Alphabet::indexOf(m_state.ChosenLetter))
        nameLetter(index);
}

void Game::Ugadaika()
{
    if (ended())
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
            if (ended())
                return;
        }
        if (s.CurrentPlayer == 1)
            offerButtons(true);
    }
    refreshScores();
}

// Cells can be clicked at any time; only the Plus sector makes a click count.
Game::Handled Game::Label_Click(int n)
{
    if (ended() || n < 1 || n > Board::Size)
        return Handled::Refused;
    if (!m_state.PlusActive)
        return Handled::Accepted;
    Board::Cell &cell = m_state.board.cell(n);
    if (!cell.closed) {
        m_screen.messageBox(Texts::text(Texts::MissedClosedCell));
        return Handled::Accepted;
    }
    cell.closed = false;
    m_screen.setBackColour(Controls::cell(n), CellColour::White);
    m_state.ChosenLetter = QString(cell.letter);
    m_state.PlusActive = false;
    PressLetter();
    return Handled::Accepted;
}

Game::Handled Game::Label1_DblClick()
{
    if (ended())
        return Handled::Refused;
    m_screen.messageBox(Texts::text(Texts::EasterEgg));
    return Handled::Accepted;
}
