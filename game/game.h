#pragma once

#include "controls.h"
#include "cue.h"
#include "gameclock.h"
#include "gamestate.h"
#include "random.h"

#include <optional>

class Screen;
class WordBase;

// One game, from the window's load to its end. The window (or a test's fake screen)
// delivers the human's events by calling the handlers below and tells the game how
// much time has passed; the game answers only through the Screen. Every handler runs
// to its end; a modal box is the only wait.
//
// A turn: Timer1 is switched on; its second tick prompts the player in turn and, for
// a computer player, spins the drum; its third switches it off and gives the human
// the buttons. BarRotate then turns the drum through four slowing passes and applies
// the sector it stops on; a letter named on the panel, by a computer player or by a
// Plus click goes through nameLetter to Ugadaika, which opens its cells, pays the
// sector's points per cell or passes the turn, and switches Timer1 on again.
//
// The game keeps its own clock (GameClock): time reported while a box is open moves
// only the host's mouth, so a box holds the turn where it was and nothing else.
class Game
{
public:
    Game(Screen &screen, WordBase &base, quint32 seed);

    const GameState &state() const { return m_state; }
    const GameClock &clock() const { return m_clock; }

    bool timerOn(Control timer) const { return m_clock.isOn(timer); }
    int timerInterval(Control timer) const { return m_clock.interval(timer); }

    Moment moment() const { return m_state.moment; }
    // The program's end is decided: nothing more happens, whatever arrives.
    bool ended() const { return m_state.ending != Ending::None; }
    Ending ending() const { return m_state.ending; }
    int exitStatus() const { return exitStatusOf(m_state.ending); }
    // The human's buttons, the letter panel, the prize choice or a Plus cell are on
    // offer, or the game is over: nothing goes on until the human acts.
    bool waitsForHuman() const { return ended() || moment() != Moment::Nothing; }
    // A message box or the input box is open.
    bool boxOpen() const { return m_boxesOpen > 0; }
    // Boxes opened since the start.
    int boxesShown() const { return m_boxesShown; }

    enum class Handled { Refused, Accepted };

    // Window events. Each is refused, changing nothing, outside its moment, while a
    // box is open (no handler runs inside another) and after the end.
    Handled Form_Load();
    Handled Command1_Click(); // spin
    Handled Command2_Click(); // say the whole word
    Handled Command3_Click(); // take the prize
    Handled Command4_Click(); // play on for 25 points
    Handled Letter_Click(int index); // the 32 letter buttons, by alphabet index
    Handled Label_Click(int cell);   // the 14 board cells
    Handled Label1_DblClick();       // at any moment
    // The human hurries the game along: while it does not wait for him, every tick
    // comes at once, in the order and with the state it would have had, until the
    // game waits for him or a box comes up. Only the time between the ticks goes:
    // the game is the one it would have been, and it sounds as the moment it stops.
    Handled hurry();

    // Time has passed: every tick that fell due comes, in time order.
    void advance(qint64 ms);
    // The tick due first, and in how many ms: behind an open box only the host's
    // mouth's; none once the game has ended or when no timer runs.
    std::optional<GameClock::Next> nextTick() const;

private:
    // The tests' way to arrange a position (scores, a spin target) in the state.
    friend struct GameStateAccess;

    // What the human can do to the window, each belonging to a moment.
    enum class Event { Load, Spin, SayWord, TakePrize, PlayOn, Letter, Cell, DoubleClick, Hurry };
    bool takes(Event event, int number = 0) const;
    // Runs a window event's handler behind the guard all of them share.
    template <typename Body>
    Handled handle(Event event, int number, Body body)
    {
        if (!takes(event, number))
            return Handled::Refused;
        body();
        playHeldCue();
        return Handled::Accepted;
    }

    void timerTick(Control timer);
    void Timer1_Timer();
    void BarRotate_Timer();
    void OrvoTalk_Timer();

    void Ugadaika();
    // Names the letter in ChosenLetter as its panel button would, whatever the
    // button's state; anything but one of the 32 capitals names nothing.
    void PressLetter();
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
    // The one place the moment changes: what the human had on offer goes, then what
    // the new moment offers him comes.
    void offer(Moment next);
    void showOffer(Moment moment, bool shown);
    void endGame(Ending ending);
    // Shows the ending's final message, then ends the game.
    void endWithMessage(Ending ending);
    void showMessage(const QString &text);
    QString askWord();
    void openingBox();
    // The sound of this moment: of two asked for at once (the drum's last step and its
    // sector, a letter and the word it solves), the later one is heard.
    void cue(Cue which);
    void playHeldCue();
    int draw(int n); // 1..n, each equally likely

    Screen &m_screen;
    WordBase &m_base;
    Random m_rng;
    GameState m_state;
    GameClock m_clock;
    int m_boxesOpen = 0;
    int m_boxesShown = 0;
    std::optional<Cue> m_heldCue;
};
