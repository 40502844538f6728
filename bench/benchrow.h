// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BENCHROW_H
#define BENCHROW_H

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// What the benchmarks share.

// One line of the results table: the figure, its measured ratio, the target
// it must not exceed, the verdict and the measurements behind it.
inline void printBenchRow(const char *figure, double ratio, double target, const char *detail)
{
    std::printf("%-40s %6.2f x  <= %4.2f x  %-4s  %s\n", figure, ratio, target,
                ratio <= target ? "PASS" : "MISS", detail);
    std::fflush(stdout);
}

// The middle value: half the others are no larger, half no smaller.
template<class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The processor time of this process that the step takes, so that the other
// programs of a busy machine do not count; reading files from the page cache
// is counted.
inline double millisecondsOf(const std::function<void()> &step)
{
    const std::clock_t start = std::clock();
    step();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

#endif // BENCHROW_H
