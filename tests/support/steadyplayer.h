#pragma once

#include <QString>

#include <random>

struct FakeStudio;

// A human who acts only when the game waits for him, and always the same way for the
// same seed whatever the clock did meanwhile, so that two games of one seed can be held
// side by side: one waited through, one hurried, or one whose boxes he keeps open.
class SteadyPlayer
{
public:
    struct Habits {
        bool hurries = false;
        // Keeps every box open for up to this long (0: answers at once), and now and then
        // opens the double-click's box while the game goes on without him.
        qint64 longestBoxMs = 0;
    };

    SteadyPlayer(FakeStudio &studio, quint32 seed, Habits habits);

    // Plays until the end or for this many of the human's moves.
    void play(int moves);

private:
    int below(std::mt19937 &rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    void act();

    FakeStudio &m_studio;
    std::mt19937 m_choices; // what he does when the game waits for him
    std::mt19937 m_timing;  // how long he lets it go on, how long he reads a box
    Habits m_habits;
    QString m_answer;
};
