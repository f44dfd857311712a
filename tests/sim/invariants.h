#pragma once

#include "gameclock.h"
#include "gamestate.h"

#include <QString>

class FakeScreen;
class Game;

// What must hold between any two events of a game, read from the rules' state and
// from what the screen shows. Keeps the little it needs to compare with the past
// (the tour, the scores).
class InvariantChecker
{
public:
    InvariantChecker(const FakeScreen &screen, const Game &game);

    // Empty when everything holds, else the first broken rule.
    QString check();
    // Looks at the game as a tick falls due: what must hold at that very moment.
    void beforeTick(const GameClock::Next &next);

private:
    QString checkState() const;
    QString checkBoard() const;
    QString checkButtons() const;
    QString checkHistory();
    QString checkClock() const;

    const FakeScreen &m_screen;
    const Game &m_game;
    qint16 m_lastTour = 0;
    std::array<qint16, 3> m_lastScores{};
    QString m_tickFault;
};
