#pragma once

#include "controls.h"
#include "gamestate.h"
#include "random.h"

#include <array>

class Screen;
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

    // The program's end is decided: nothing more happens, whatever arrives.
    bool ended() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

    // Window events.
    void Form_Load();
    void Command1_Click(); // spin
    void Command2_Click(); // say the whole word
    void Command3_Click(); // take the prize
    void Command4_Click(); // play on for 25 points
    void Letter_Click(int index); // the 32 letter buttons, by alphabet index
    void Label_Click(int cell);   // the 14 board cells
    void Label1_DblClick();
    void timerTick(Control timer);

    void Ugadaika();
    // Names the letter in ChosenLetter as its panel button would, whatever the
    // button's state; anything but one of the 32 capitals names nothing.
    void PressLetter();

    // Puts Label15 in the middle of the window's outer width as it is now: the window
    // calls it when the window manager has given the window its frame.
    void centreTheme();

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
    void setCell(int n, const Board::Cell &cell);
    void endGame(int exitStatus);
    int draw(int n); // 1..n, each equally likely

    TimerState &timerState(Control timer) { return m_timers[int(timer) - int(Control::Timer1)]; }
    const TimerState &timerState(Control timer) const { return m_timers[int(timer) - int(Control::Timer1)]; }

    Screen &m_screen;
    WordBase &m_base;
    Random m_rng;
    GameState m_state;
    std::array<TimerState, Controls::TimerCount> m_timers;
    bool m_ended = false;
    int m_exitStatus = 0;
};
