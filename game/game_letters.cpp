// Naming a letter: the panel, the Plus click on a cell, and the check against the board.
#include "game.h"

#include "alphabet.h"
#include "score.h"
#include "screen.h"
#include "texts.h"

// A letter button can be clicked only while the panel is open, and only once a tour.
Game::Handled Game::Letter_Click(int index)
{
    return handle(Event::Letter, index, [this, index] { nameLetter(index); });
}

void Game::nameLetter(int index)
{
    m_screen.setEnabled(Controls::letterButton(index), false);
    m_state.LetterUsed(index) = true;
    m_state.CurrentLetter = QString(Alphabet::capital(index));
    if (moment() == Moment::NameLetter)
        offer(Moment::Nothing); // the panel goes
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
        cue(Cue::LetterMissing);
        passTurn(Texts::text(Texts::LetterMissing));
    } else {
        cue(Cue::LetterFound);
        switchTimer(Control::Timer1, true);
        if (!s.board.anyClosed()) {
            cue(Cue::WordSolved);
            m_screen.setCaption(Control::OrvoWords, Texts::text(Texts::WordSolved));
            WordGuessed();
            if (ended())
                return;
        }
        if (s.CurrentPlayer == 1)
            offer(Moment::SpinOrSay);
    }
    refreshScores();
}

// Cells can be clicked at any time; only the Plus sector makes a click count.
Game::Handled Game::Label_Click(int n)
{
    return handle(Event::Cell, n, [this, n] {
        Board::Cell &cell = m_state.board.cell(n);
        if (!cell.closed) {
            cue(Cue::MissedCell);
            showMessage(Texts::text(Texts::MissedClosedCell));
            return;
        }
        cell.closed = false;
        m_screen.setBackColour(Controls::cell(n), CellColour::White);
        m_state.ChosenLetter = QString(cell.letter);
        m_state.PlusActive = false;
        offer(Moment::Nothing);
        PressLetter();
    });
}
