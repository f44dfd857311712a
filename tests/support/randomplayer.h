#pragma once

#include <QString>

#include <random>

class FakeScreen;
class Game;

// A human at the window who does, at random, anything the rules let a human do now:
// spin or say the word (right, wrong, in small letters, or cancel), name any letter
// not yet named, take the prize or play on, click any cell, double-click the first
// cell, hurry the game while it goes on without him, or sit and wait. Some players are
// impatient: while the game goes on without them they open the double-click's box
// again and again. Now and then a click or key comes at the wrong moment (a late
// click, a stray key): the rules must refuse it and change nothing.
class RandomPlayer
{
public:
    RandomPlayer(FakeScreen &screen, Game &game, quint32 seed);

    // One thing a human does, then a pause of up to a few seconds.
    void act();
    // Plays until the window closes; false if that took more than maxEvents.
    bool playToEnd(int maxEvents);

    int events() const { return m_events; }
    // Empty while every event out of its moment was refused without a trace, and every
    // hurry was heard as one cue.
    const QString &fault() const { return m_fault; }

private:
    // 0..n-1. A plain Mersenne Twister: seeding it is cheap, which the simulator's
    // millions of games notice.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }
    QString answerFor(const QString &word);
    QString wordOnBoard() const;
    void strayEvent();
    void hurry();

    FakeScreen &m_screen;
    Game &m_game;
    std::mt19937 m_rng;
    bool m_impatient = false;
    int m_events = 0;
    QString m_fault;
};
