// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef UTF8CONSOLE_H
#define UTF8CONSOLE_H

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The teachers' programs write UTF-8. A Windows console shows it right only
// while its output code page is UTF-8; the console's own setting comes back
// when this object goes. Elsewhere it does nothing.
class Utf8Console
{
public:
#ifdef Q_OS_WIN
    Utf8Console()
        : previous(GetConsoleOutputCP())
    {
        if (previous != 0)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console()
    {
        if (previous != 0)
            SetConsoleOutputCP(previous);
    }

private:
    UINT previous;
#else
    Utf8Console() = default;
#endif
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;
};

#endif // UTF8CONSOLE_H
