#pragma once

#include "alphabet.h"
#include "board.h"

#include <QString>

#include <array>

// LetterUsed(i) for the alphabet index i = 1..32.
class LetterFlags
{
public:
    bool &operator()(int index) { return m_flags[index - 1]; }
    bool operator()(int index) const { return m_flags[index - 1]; }
    void clear() { m_flags.fill(false); }
    friend bool operator==(const LetterFlags &, const LetterFlags &) = default;

private:
    std::array<bool, Alphabet::Size> m_flags{};
};

// What the human may do now. Every window event but the double-click on the first
// cell belongs to one of these moments and is refused outside it.
enum class Moment {
    Nothing,     // a spin, a computer player's turn, the turn cycle's count, the end
    SpinOrSay,   // "Вращать Барабан" and "Сказать слово" are on
    NameLetter,  // the letter panel is open: any letter not yet named
    PrizeChoice, // "Приз!" or "Играем"
    OpenCell,    // the Plus sector: a click on a closed cell opens it
};

// How the game ended.
enum class Ending {
    None,                // it goes on
    NoBase,              // no usable word base: the window never became usable
    PrizeTaken,
    WrongWord,           // a wrong or cancelled whole-word guess
    ComputerSolvedEarly, // a computer player solved the word of tour 1 or 2
    ComputerSolvedLast,  // ... of tour 3
    HumanWins,           // the human solved tour 3 ahead of both
    HumanOutscored,      // the human solved tour 3 without being ahead of both
};

// The process's exit status for an ending: only a game that could not start fails.
constexpr int exitStatusOf(Ending ending)
{
    return ending == Ending::NoBase ? 1 : 0;
}

// The whole state of one game. Every number is 16-bit, as the scores are shown and
// compared; nothing here survives the process.
struct GameState {
    QString CurrentWord;    // the tour's hidden word, capitals only
    QString CurrentLetter;  // the letter under test by Ugadaika
    bool MouthOpen = false; // the host's portrait shows the open mouth
    qint16 TalkTicks = 0;   // OrvoTalk ticks of the running animation, 0..5
    qint16 DrumFrame = 0;   // drum picture shown last; 0 stands for picture 16 (or none yet)
    qint16 SpinTarget = 0;  // sector the running spin stops on, 1..16
    qint16 SpinStep = 0;    // pass of the spin, 1..4; 0 at rest
    qint16 PromptTicks = 0; // Timer1 ticks since it was switched on, 0..2
    qint16 CurrentPlayer = 0; // 1 the human, 2 and 3 the computer players
    qint16 Score1 = 0;
    qint16 Score2 = 0;
    qint16 Score3 = 0;
    qint16 SectorPoints = 0;  // points per cell the next letter opens
    bool PlusActive = false;  // the Plus sector is in force; for a computer player, also a sure letter
    QString ChosenLetter;     // the letter PressLetter dispatches
    LetterFlags LetterUsed;   // letters named in this tour
    qint16 Tour = 0;          // 1..3

    Board board;

    // What the human may do now; set by the rules where they offer or take it away.
    Moment moment = Moment::Nothing;
    Ending ending = Ending::None;

    qint16 &score(int player) { return player == 1 ? Score1 : player == 2 ? Score2 : Score3; }
    qint16 score(int player) const { return player == 1 ? Score1 : player == 2 ? Score2 : Score3; }

    friend bool operator==(const GameState &, const GameState &) = default;
};
