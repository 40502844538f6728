// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAMEPATH_H
#define GAMEPATH_H

#include <filesystem>
#include <string_view>

// The game writes its file paths the Windows way, "img\img.bmp": a folder
// under the working directory, a backslash, then the file name. This maps
// such a path onto the native file system, relative to the working
// directory. Names are taken exactly as written, letter case included.
class GamePath
{
public:
    static std::filesystem::path native(std::string_view written);
};

#endif // GAMEPATH_H
