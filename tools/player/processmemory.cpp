// SPDX-License-Identifier: GPL-3.0-or-later
#include "processmemory.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Reads how much memory this process holds now and at its peak: each public reader only picks a
// field, and a helper per platform fetches it in KiB or turns a failure into -1.
long workingSetField(SIZE_T PROCESS_MEMORY_COUNTERS::*field)
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.*field / 1024);
}
#else
long statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        // "VmRSS:  2048 kB" loses its label and padding, and the part before the next space gives
        // 2048.
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLong();
    }
    return -1;
}
#endif

} // namespace

long ProcessMemory::residentKilobytes()
{
#ifdef Q_OS_WIN
    return workingSetField(&PROCESS_MEMORY_COUNTERS::WorkingSetSize);
#else
    return statusField("VmRSS:");
#endif
}

long ProcessMemory::peakKilobytes()
{
#ifdef Q_OS_WIN
    return workingSetField(&PROCESS_MEMORY_COUNTERS::PeakWorkingSetSize);
#else
    return statusField("VmHWM:");
#endif
}

bool ProcessMemory::resetPeak()
{
    if (!peakResettable)
        return false;
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // Unbuffered, so that write() returns the kernel's own answer and not just a count of buffered
    // bytes.
    return reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1;
}
