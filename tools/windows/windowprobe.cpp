// SPDX-License-Identifier: GPL-3.0-or-later
// Waits for a top-level window with the given title and prints where
// Windows has it: "frame LEFT TOP WIDTH HEIGHT client LEFT TOP WIDTH HEIGHT
// border WIDTH", all in screen pixels. The border is the resize border that
// Windows 10 and later keep invisible at the left, right and bottom of the
// frame. Exits 1 when no such window shows within the time. With --close
// it asks the window to close, as its title bar's close button does, and
// waits until it is gone; it exits 1 if the window stays.
//   windowprobe [--close] TITLE [SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search
{
    std::wstring title;
    HWND found = nullptr;
};

// Qt keeps hidden helper windows named after the program too.
BOOL CALLBACK visibleWithTitle(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (IsWindowVisible(window) && search->title == text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const bool close = argc > 1 && std::wstring(argv[1]) == L"--close";
    if (close) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fputs("usage: windowprobe [--close] TITLE [SECONDS]\n", stderr);
        return 2;
    }
    const int seconds = argc > 2 ? _wtoi(argv[2]) : 30;
    bool asked = false;
    for (int tries = 0; tries < seconds * 10; ++tries) {
        Search search{argv[1]};
        EnumWindows(visibleWithTitle, reinterpret_cast<LPARAM>(&search));
        if (close) {
            if (!search.found)
                return 0;
            if (!asked)
                PostMessageW(search.found, WM_CLOSE, 0, 0);
            asked = true;
        } else if (const HWND window = search.found) {
            RECT frame{};
            RECT client{};
            POINT origin{0, 0};
            GetWindowRect(window, &frame);
            GetClientRect(window, &client);
            ClientToScreen(window, &origin);
            const int border = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
            std::printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld border %d\n", frame.left, frame.top,
                        frame.right - frame.left, frame.bottom - frame.top, origin.x, origin.y,
                        client.right - client.left, client.bottom - client.top, border);
            return 0;
        }
        Sleep(100);
    }
    std::fputs(close ? "the window with that title stays\n" : "no window with that title\n", stderr);
    return 1;
}
