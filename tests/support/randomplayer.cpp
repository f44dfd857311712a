#include "randomplayer.h"

#include "alphabet.h"
#include "fakescreen.h"
#include "game.h"
#include "windowevents.h"

#include <QVarLengthArray>

RandomPlayer::RandomPlayer(FakeScreen &screen, Game &game, quint32 seed)
    : m_screen(screen)
    , m_game(game)
    , m_rng(seed)
{
    m_impatient = chance(30);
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
    const GameState &g = m_game.state();
    const Moment moment = m_game.moment();
    if (moment == Moment::PrizeChoice && chance(60)) {
        if (chance(10))
            m_game.Command3_Click();
        else
            m_game.Command4_Click();
    } else if (moment == Moment::NameLetter && chance(90)) {
        // Half the time a good guess: a letter still hidden on the board.
        const QString hidden = chance(50) ? wordOnBoard() : QString();
        QVarLengthArray<int, 32> open;
        for (int i = 1; i <= Alphabet::Size; ++i) {
            if (!g.LetterUsed(i) && (hidden.isEmpty() || hidden.contains(Alphabet::capital(i))))
                open.append(i);
        }
        if (!open.isEmpty())
            m_game.Letter_Click(open[below(int(open.size()))]);
    } else if (moment == Moment::SpinOrSay && chance(85)) {
        if (chance(95))
            m_game.Command1_Click();
        else
            m_game.Command2_Click();
    } else if (moment == Moment::Nothing && m_impatient && chance(70)) {
        // The double-click's box again and again while the game goes on without him.
        m_game.Label1_DblClick();
        m_screen.advance(1 + below(700));
        return;
    } else if (moment == Moment::Nothing && chance(15)) {
        hurry();
    } else if (chance(50)) {
        // Cells are always there to click; only the Plus sector makes them count.
        m_game.Label_Click(1 + below(Controls::CellCount));
    } else if (chance(3)) {
        m_game.Label1_DblClick();
    } else if (chance(20)) {
        strayEvent();
    }
    m_screen.advance(1 + below(3000));
}

// A hurried run is heard as the one cue where it stops, never as a burst of clicks;
// the letter judged after a box that ended it may follow.
void RandomPlayer::hurry()
{
    const qsizetype heard = m_screen.cues.size();
    const int boxes = m_game.boxesShown();
    m_screen.hurry();
    const QList<Cue> during = m_screen.cues.mid(heard);
    if (m_fault.isEmpty() && (during.contains(Cue::DrumStep) || during.size() > (m_game.boxesShown() != boxes ? 2 : 1)))
        m_fault = QStringLiteral("a hurry was heard as %1 cues").arg(during.size());
}

void RandomPlayer::strayEvent()
{
    QVarLengthArray<WindowEvent, 64> stray;
    for (const WindowEvent &e : allWindowEvents()) {
        if (!e.deliverableIn(m_game.state()))
            stray.append(e);
    }
    if (stray.isEmpty())
        return;
    const WindowEvent event = stray[below(int(stray.size()))];
    const GameState before = m_game.state();
    const quint64 hash = m_screen.traceHash();
    const bool refused = event.deliver(m_game) == Game::Handled::Refused;
    if (m_fault.isEmpty() && (!refused || !(m_game.state() == before) || m_screen.traceHash() != hash))
        m_fault = QStringLiteral("%1 out of its moment was %2").arg(event.name(), refused ? QStringLiteral("refused but changed the game") : QStringLiteral("taken"));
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
