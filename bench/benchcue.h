#pragma once

#include "cue.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>

// What the game's and the floor's sound benchmarks share: the cue they time, and the
// clock its stamp is read on, the clock bench/measure.py stamps the recording with.
namespace BenchCue {

// The drum's click: the sound heard most often, and the one that must keep pace.
inline constexpr Cue Timed = Cue::DrumStep;

// steady_clock is CLOCK_MONOTONIC on Linux, the clock of Python's time.monotonic().
inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// "cue NS": a cue was given at NS.
inline void stamped(qint64 ns)
{
    std::printf("cue %lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
}

} // namespace BenchCue
