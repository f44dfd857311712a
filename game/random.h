#pragma once

#include <QtGlobal>

#include <random>

// The game's one source of chance, seeded once per game. A Mersenne Twister seeded
// from a single number: as good for a game as any, and cheap to seed, which a
// simulator playing millions of games notices.
class Random
{
public:
    explicit Random(quint32 seed)
        : m_engine(seed)
    {
    }

    // 0 <= result < n, each equally likely (n >= 1).
    quint64 below(quint64 n)
    {
        // Draws past the last whole multiple of n are thrown back, so no value is
        // favoured.
        const quint64 limit = ~quint64(0) - (~quint64(0) % n);
        for (;;) {
            const quint64 x = bits();
            if (x < limit)
                return x % n;
        }
    }

    // 0 < result <= 1: one of the 2^53 multiples of 2^-53 there, each equally likely.
    double fraction() { return double((bits() >> 11) + 1) * 0x1p-53; }

private:
    quint64 bits() { return (quint64(m_engine()) << 32) | m_engine(); }

    std::mt19937 m_engine;
};
