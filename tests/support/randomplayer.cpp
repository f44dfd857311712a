#include "randomplayer.h"

#include "alphabet.h"
#include "fakescreen.h"
#include "game.h"

#include <QVarLengthArray>

RandomPlayer::RandomPlayer(FakeScreen &screen, Game &game, quint32 seed)
    : m_screen(screen)
    , m_game(game)
    , m_rng(seed)
{
    m_screen.onInput = [this](const QString &) { return answerFor(wordOnBoard()); };
}

// The board's captions hold every letter of a word that fits it, closed or not.
QString RandomPlayer::wordOnBoard() const
{
    QString word;
    for (int n = 1; n <= Controls::CellCount; ++n)
        word += m_screen.caption(Controls::cell(n));
    return word;
}

QString RandomPlayer::answerFor(const QString &word)
{
    switch (below(10)) {
    case 0: return QString();               // cancelled
    case 1: return word.toLower();          // small letters
    case 2: return word + QStringLiteral("А"); // a typo
    default: return word;
    }
}

void RandomPlayer::act()
{
    ++m_events;
    const FakeScreen &s = m_screen;
    if (s.isVisible(Control::Command3) && chance(60)) {
        if (chance(10))
            m_game.Command3_Click();
        else
            m_game.Command4_Click();
    } else if (s.isVisible(Control::Frame1) && chance(90)) {
        // Half the time a good guess: a letter still hidden on the board.
        const QString hidden = chance(50) ? wordOnBoard() : QString();
        QVarLengthArray<int, 32> enabled;
        for (int i = 1; i <= Alphabet::Size; ++i) {
            if (s.isEnabled(Controls::letterButton(i)) && (hidden.isEmpty() || hidden.contains(Alphabet::capital(i))))
                enabled.append(i);
        }
        if (!enabled.isEmpty())
            m_game.Letter_Click(enabled[below(int(enabled.size()))]);
    } else if (s.isEnabled(Control::Command1) && s.isVisible(Control::Command1) && chance(85)) {
        if (chance(95))
            m_game.Command1_Click();
        else
            m_game.Command2_Click();
    } else if (chance(50)) {
        // Cells are always there to click; only the Plus sector makes them count.
        m_game.Label_Click(1 + below(Controls::CellCount));
    } else if (chance(3)) {
        m_game.Label1_DblClick();
    }
    m_screen.advance(1 + below(2999));
}

bool RandomPlayer::playToEnd(int maxEvents)
{
    while (!m_screen.closed()) {
        if (m_events >= maxEvents)
            return false;
        act();
    }
    return true;
}
