// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PHASECLOCK_H
#define PHASECLOCK_H

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Where a benchmarked program's start-up time goes. launchbench gives the
// moment it spawned the program in BENCH_SPAWN_MS (CLOCK_MONOTONIC, which
// every process shares); markPhase prints "phase NAME MS" with the time
// since then. Without BENCH_SPAWN_MS it prints nothing.
inline double monotonicMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

inline void markPhase(const char *name, double milliseconds)
{
    static const char *spawn = std::getenv("BENCH_SPAWN_MS");
    if (spawn)
        std::printf("phase %s %.3f\n", name, milliseconds - std::atof(spawn));
}

inline void markPhase(const char *name)
{
    markPhase(name, monotonicMilliseconds());
}

#endif // PHASECLOCK_H
