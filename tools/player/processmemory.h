// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROCESSMEMORY_H
#define PROCESSMEMORY_H

#if defined(__SANITIZE_ADDRESS__)
#define PROCESSMEMORY_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROCESSMEMORY_ASAN
#endif
#endif

// This process's memory in KiB, as Linux counts it in /proc/self or as
// Windows counts its working set; -1 where it cannot be read.
class ProcessMemory
{
public:
    // Only Linux can set the peak back; on Windows it is the peak of the
    // whole run.
#ifdef _WIN32
    static constexpr bool peakResettable = false;
#else
    static constexpr bool peakResettable = true;
#endif

    static long residentKilobytes();
    static long peakKilobytes();
    // Sets the peak back to the present resident size.
    [[nodiscard]] static bool resetPeak();

    // Under AddressSanitizer freed memory waits in a quarantine and is then
    // handed out again from pages that stay resident: the resident size
    // creeps up by itself, and a new allocation may add no pages at all.
#ifdef PROCESSMEMORY_ASAN
    static constexpr bool underAddressSanitizer = true;
#else
    static constexpr bool underAddressSanitizer = false;
#endif
};

#endif // PROCESSMEMORY_H
