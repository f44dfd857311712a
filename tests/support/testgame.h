#pragma once

#include "alphabet.h"
#include "fakestudio.h"

#include <QStringEncoder>

// The tests' door to the rules' state, for arranging a position (a score, a spin
// target, the player in turn) that would take many turns to reach by play.
struct GameStateAccess {
    static GameState &of(Game &game) { return game.m_state; }

    // What the human is offered now: the buttons, the letter panel as a points sector
    // leaves it, ...
    static void offer(Game &game, Moment moment) { game.offer(moment); }

    // Keeps a timer off while a test looks at the window, or runs it again.
    static void switchTimer(Game &game, Control timer, bool on) { game.switchTimer(timer, on); }

    static void Ugadaika(Game &game) { game.Ugadaika(); }
    static void PressLetter(Game &game) { game.PressLetter(); }

    // Names a letter for the player in turn through the rules' own dispatch, the way
    // a computer player's choice or a Plus cell does: whatever the moment.
    static void pressLetter(Game &game, int index)
    {
        game.m_state.ChosenLetter = QString(Alphabet::capital(index));
        game.PressLetter();
    }
};

// A game on a fake screen over a word base given as text, with the moves tests make.
struct TestGame : FakeStudio {
    explicit TestGame(const QString &baseText, quint32 seed = 1)
        : FakeStudio(WordBase::fromBytes(QStringEncoder("windows-1251").encode(baseText)), seed)
    {
        base.setProblemReporter([this](const QString &line) { problems.append(line); });
    }

    GameState &state() { return GameStateAccess::of(game); }

    // Loads the window and plays the first three seconds: greeting, prompt, hand-over.
    void startAndWaitForTurn()
    {
        game.Form_Load();
        screen.advance(3000);
    }

    // Loads the window and lets the first prompt go to this player instead of the
    // human: a computer player's drum starts turning at two seconds.
    void startWithPlayer(int player)
    {
        game.Form_Load();
        screen.advance(1000);
        state().CurrentPlayer = qint16(player);
        screen.advance(1000);
    }

    // Makes the running spin stop on this sector and plays it to its stop.
    bool finishSpinOn(int sector)
    {
        state().SpinTarget = qint16(sector);
        return screen.advanceUntil([this] { return !game.timerOn(Control::BarRotate); }, 60000);
    }

    // The human spins (the buttons must be his) and the drum stops on this sector.
    bool humanSpinsTo(int sector)
    {
        return game.Command1_Click() == Game::Handled::Accepted && finishSpinOn(sector);
    }

    void pressLetter(int index) { GameStateAccess::pressLetter(game, index); }

    QStringList problems;
};
