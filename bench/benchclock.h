#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <cstdio>
#include <unistd.h>

// Milliseconds since the driver started this process: the driver hands over its own
// CLOCK_MONOTONIC reading in VERTIGRAD_BENCH_T0_NS just before it starts us, so the
// time the dynamic loader and static constructors take before main() is counted too.
// Without it, time counts from the clock's creation.
class BenchClock
{
public:
    BenchClock()
    {
        bool ok = false;
        m_originNs = qgetenv("VERTIGRAD_BENCH_T0_NS").toLongLong(&ok);
        if (!ok)
            m_originNs = nowNs();
    }

    double elapsedMs() const { return double(nowNs() - m_originNs) / 1e6; }

    // Also notes the resident size then, so memory can be pinned on a step too.
    void mark(const char *step) { m_marks.append({step, elapsedMs(), residentKib()}); }

    // One "step NAME MS RSS_KIB" line per mark, in order, on stdout.
    void print() const
    {
        for (const Mark &m : m_marks)
            std::printf("step %s %.3f %lld\n", m.step, m.ms, static_cast<long long>(m.rssKib));
        std::fflush(stdout);
    }

    // The process's resident size now.
    static qint64 residentKib()
    {
        long pages = 0;
        long resident = 0;
        if (FILE *f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(f);
        }
        return qint64(resident) * sysconf(_SC_PAGESIZE) / 1024;
    }

private:
    struct Mark {
        const char *step;
        double ms;
        qint64 rssKib;
    };

    // steady_clock is CLOCK_MONOTONIC on Linux, the clock of Python's monotonic_ns().
    static qint64 nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    qint64 m_originNs = 0;
    QList<Mark> m_marks;
};
