#pragma once

#include "controls.h"
#include "gamestate.h"
#include "random.h"

#include <array>
#include <functional>

class Screen;
class Timeline;
class WordBase;

// One game, from the window's load to its end. The window (or a test's fake screen)
// delivers events by calling the handlers below; the game answers only through the
// Screen. Every handler runs to its end; a modal box is the only wait.
//
// A turn: Timer1 is switched on; its second tick prompts the player in turn and, for
// a computer player, spins the drum; its third switches it off and gives the human
// the buttons. BarRotate then turns the drum through four slowing passes and applies
// the sector it stops on; a letter named on the panel, by a computer player or by a
// Plus click goes through Letter_Click to Ugadaika, which opens its cells, pays the
// sector's points per cell or passes the turn, and switches Timer1 on again.
class Game
{
public:
    Game(Screen &screen, WordBase &base, quint32 seed);

    const GameState &state() const { return m_state; }

    bool timerOn(Control timer) const { return timerState(timer).on; }
    int timerInterval(Control timer) const { return timerState(timer).intervalMs; }

    Moment moment() const { return m_state.moment(); }
    // The program's end is decided: nothing more happens, whatever arrives.
    bool ended() const { return m_state.ending != Ending::None; }
    Ending ending() const { return m_state.ending; }
    int exitStatus() const { return exitStatusOf(m_state.ending); }
    // The human's buttons, the letter panel, the prize choice or a Plus cell are on
    // offer, or the game is over: nothing goes on until the human acts.
    bool waitsForHuman() const { return ended() || moment() != Moment::Nothing; }

    enum class Handled { Refused, Accepted };

    // Window events.
    Handled Form_Load();
    Handled Command1_Click(); // spin
    Handled Command2_Click(); // say the whole word
    Handled Command3_Click(); // take the prize
    Handled Command4_Click(); // play on for 25 points
    Handled Letter_Click(int index); // the 32 letter buttons, by alphabet index
    Handled Label_Click(int cell);   // the 14 board cells
    Handled Label1_DblClick();
    void timerTick(Control timer);
    // The human hurries the game along: while it does not wait for him, every tick the
    // timeline holds comes at once, in the order and with the state it would have
    // had, until the game waits for him or boxOpened() tells that a box came up.
    // Only the time between the ticks goes: the game is the one it would have been.
    Handled hurry(Timeline &timeline, const std::function<bool()> &boxOpened);

    void Ugadaika();
    // Names the letter in ChosenLetter as its panel button would, whatever the
    // button's state; anything but one of the 32 capitals names nothing.
    void PressLetter();

private:
    // The tests' way to arrange a position (scores, a spin target) in the state.
    friend struct GameStateAccess;

    struct TimerState {
        bool on;
        int intervalMs;
    };

    // Timer events.
    void Timer1_Timer();
    void BarRotate_Timer();
    void OrvoTalk_Timer();

    // What a letter button's click does, for whoever names the letter.
    void nameLetter(int index);

    void NewTour();
    void WordGuessed();
    void StartSpin();
    void applySector();
    void ComputerGuess();

    void say(const QString &sentence);
    void switchTimer(Control timer, bool on);
    void setTimerInterval(Control timer, int ms);
    void refreshScores();
    void nextPlayer();
    void passTurn(const QString &sentence);
    void offerButtons(bool on);
    void showPanel(bool shown);
    void showPrizeChoice(bool shown);
    void endGame(Ending ending);
    // Shows the ending's final message, then ends the game.
    void endWithMessage(Ending ending);
    int draw(int n); // 1..n, each equally likely

    TimerState &timerState(Control timer) { return m_timers[Controls::timerSlot(timer)]; }
    const TimerState &timerState(Control timer) const { return m_timers[Controls::timerSlot(timer)]; }

    Screen &m_screen;
    WordBase &m_base;
    Random m_rng;
    GameState m_state;
    std::array<TimerState, Controls::TimerCount> m_timers;
};
