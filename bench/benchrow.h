// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BENCHROW_H
#define BENCHROW_H

#include <cstdio>

// One line of the results table: the figure, its measured ratio, the target
// it must not exceed, the verdict and the measurements behind it.
inline void printBenchRow(const char *figure, double ratio, double target, const char *detail)
{
    std::printf("%-40s %6.2f x  <= %4.2f x  %-4s  %s\n", figure, ratio, target,
                ratio <= target ? "PASS" : "MISS", detail);
    std::fflush(stdout);
}

#endif // BENCHROW_H
