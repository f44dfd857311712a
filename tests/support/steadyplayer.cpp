/*
 * Plays a FakeStudio with two separate generators. m_choices is drawn only in act(), when the game
 * waits for the human; m_timing decides hurries, double-clicks, waits and how long each box stays
 * open. Because of this split, the same seed gives the same sequence of human moves whatever the
 * clock habits do in between.
 */
#include "steadyplayer.h"

#include "fakestudio.h"

SteadyPlayer::SteadyPlayer(FakeStudio &studio, quint32 seed, Habits habits)
    : m_studio(studio)
    , m_choices(seed)
    , m_timing(seed ^ 0x9e3779b9u)
    , m_habits(habits)
{
    // Tracing is on so the traces of two games of one seed can be compared.
    studio.screen.tracing = true;
    // act() sets m_answer before it calls Command2_Click, so the input box returns the word chosen
    // for that move.
    studio.screen.onInput = [this](const QString &) { return m_answer; };
    if (habits.longestBoxMs > 0)
        studio.screen.boxSpan = [this] { return qint64(below(m_timing, int(m_habits.longestBoxMs) + 1)); };
}

void SteadyPlayer::play(int moves)
{
    Game &game = m_studio.game;
    // made counts only human moves; hurries, double-clicks and waits do not use up the budget.
    for (int made = 0; made < moves && !game.ended();) {
        if (game.waitsForHuman()) {
            act();
            ++made;
        } else if (m_habits.hurries && below(m_timing, 3) == 0) {
            m_studio.screen.hurry();
        } else if (m_habits.longestBoxMs > 0 && below(m_timing, 4) == 0) {
            game.Label1_DblClick();
        } else {
            // Waits until the game wants the human, or for 1 to 3000 ms, whichever comes first.
            m_studio.screen.advanceUntil([&game] { return game.waitsForHuman(); }, 1 + below(m_timing, 3000));
        }
    }
}

void SteadyPlayer::act()
{
    Game &game = m_studio.game;
    const GameState &g = game.state();
    switch (game.moment()) {
    case Moment::SpinOrSay:
        if (below(m_choices, 100) < 93) {
            game.Command1_Click();
        } else {
            // Two times in three the answer is the current word; otherwise it is a fixed word.
            m_answer = below(m_choices, 3) ? g.CurrentWord : QStringLiteral("КИТ");
            game.Command2_Click();
        }
        break;
    case Moment::NameLetter: {
        QList<int> open;
        // Half the time only letters of the current word are candidates; otherwise any letter not
        // yet used.
        const bool fromWord = below(m_choices, 2);
        for (int i = 1; i <= Alphabet::Size; ++i) {
            if (!g.LetterUsed(i) && (!fromWord || g.CurrentWord.contains(Alphabet::capital(i))))
                open.append(i);
        }
        game.Letter_Click(open.value(below(m_choices, int(open.size())), 1));
        break;
    }
    case Moment::PrizeChoice:
        if (below(m_choices, 100) < 85)
            game.Command4_Click();
        else
            game.Command3_Click();
        break;
    case Moment::OpenCell:
        game.Label_Click(1 + below(m_choices, Board::Size));
        break;
    case Moment::Nothing: break;
    }
}
