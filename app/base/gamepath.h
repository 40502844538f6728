// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEPATH_H
#define GAMEPATH_H

#include <filesystem>
#include <string_view>

// The game writes its file paths the Windows way, "img\img.bmp": a folder
// under the working directory, a backslash, then the file name. native()
// puts the native separator for each backslash and drops an empty part
// between two, as Windows does; it changes nothing else. Names are taken
// exactly as written, letter case included, and nothing keeps the path
// inside the working directory: ".." parts climb out of it, and a path
// that starts at a root ("/etc/x") stays there.
class GamePath
{
public:
    static std::filesystem::path native(std::string_view written);
};

#endif // GAMEPATH_H
