#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <thread>

#include <ctime>

// A clock's reading in microseconds: CLOCK_MONOTONIC, or a thread's CPU time.
inline qint64 clockUs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// A thread of the harness that does nothing but sleep 2 ms at a time, and notes each
// time it woke late. While it was late, the machine ran none of the process's threads
// (the host of a virtual machine pausing it, say), so the event loop's lateness over
// that span is the machine's, not the game's. It takes no lock and allocates nothing,
// so nothing the game's threads do can hold it back.
class PauseWitness
{
public:
    PauseWitness();
    ~PauseWitness();
    PauseWitness(const PauseWitness &) = delete;
    PauseWitness &operator=(const PauseWitness &) = delete;

    static qint64 nowUs() { return clockUs(CLOCK_MONOTONIC); }
    // How much of [fromUs, toUs] fell within the witness's late wake-ups, in µs. Ask
    // once the span is a few ms past: a pause is noted when the witness wakes from it.
    qint64 pausedWithin(qint64 fromUs, qint64 toUs) const;

private:
    void run();

    struct Pause {
        std::atomic<qint64> fromUs{0};
        std::atomic<qint64> toUs{0};
    };
    static constexpr int Kept = 1024;
    std::array<Pause, Kept> m_pauses;
    std::atomic<int> m_noted{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
