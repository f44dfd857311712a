#include "pausewitness.h"

#include <algorithm>
#include <ctime>

#include <pthread.h>

namespace {

constexpr qint64 SleepUs = 2000;
// A wake-up this late is a pause; a scheduler's ordinary delay is far shorter.
constexpr qint64 LateUs = 5000;

} // namespace

PauseWitness::PauseWitness()
    : m_thread([this] { run(); })
{
    // Named apart: a new thread bears the program's name, which the harness looks up
    // the sound thread by.
    pthread_setname_np(m_thread.native_handle(), "pause witness");
}

PauseWitness::~PauseWitness()
{
    m_stop = true;
    m_thread.join();
}

void PauseWitness::run()
{
    const timespec sleep{0, SleepUs * 1000};
    qint64 woke = nowUs();
    while (!m_stop) {
        clock_nanosleep(CLOCK_MONOTONIC, 0, &sleep, nullptr);
        const qint64 now = nowUs();
        if (now - woke > LateUs) {
            const int n = m_noted.load(std::memory_order_relaxed);
            Pause &pause = m_pauses[n % Kept];
            pause.fromUs.store(woke, std::memory_order_relaxed);
            pause.toUs.store(now, std::memory_order_relaxed);
            m_noted.store(n + 1, std::memory_order_release);
        }
        woke = now;
    }
}

qint64 PauseWitness::pausedWithin(qint64 fromUs, qint64 toUs) const
{
    const int noted = m_noted.load(std::memory_order_acquire);
    qint64 paused = 0;
    for (int n = std::max(0, noted - Kept); n < noted; ++n) {
        const Pause &pause = m_pauses[n % Kept];
        const qint64 overlap = std::min(toUs, pause.toUs.load(std::memory_order_relaxed))
            - std::max(fromUs, pause.fromUs.load(std::memory_order_relaxed));
        paused += std::max<qint64>(0, overlap);
    }
    return paused;
}
