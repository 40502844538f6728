// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a shortcut (.lnk) the way Explorer does and prints, one a line, its
// target, its working folder ("Start in") and its icon as "FILE,INDEX".
// Exits 1 when the file is not a shortcut Windows can read.
//   linkprobe SHORTCUT
#include <windows.h>
#include <shlobj.h>

#include <cstdio>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fputs("usage: linkprobe SHORTCUT\n", stderr);
        return 2;
    }
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    wchar_t icon[MAX_PATH] = {};
    int iconIndex = 0;
    const bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                 reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ))
        && SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))
        && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))
        && SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &iconIndex));
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (!read) {
        std::fputs("not a shortcut\n", stderr);
        return 1;
    }
    // Paths go out in UTF-8, whatever the console's code page.
    const auto print = [](const wchar_t *text, const char *end) {
        char bytes[4 * MAX_PATH] = {};
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
        std::printf("%s%s", bytes, end);
    };
    print(target, "\n");
    print(folder, "\n");
    print(icon, ",");
    std::printf("%d\n", iconIndex);
    return 0;
}
