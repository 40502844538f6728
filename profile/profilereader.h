// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROFILEREADER_H
#define PROFILEREADER_H

#include "nhanvat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Reads a hero profile file: three lines, name, gender, level.
// Throws GameError when the file cannot be opened or read or the level is
// not a number; never returns a half-read record.
class ProfileReader
{
public:
    // The game keeps the level modulo 65536; writtenLevel, when given,
    // receives the level as the file writes it. The written path starts in
    // folder; the game leaves it empty, which is its working directory.
    static nhanvat read(std::string_view writtenPath, std::uint32_t *writtenLevel = nullptr,
                        const std::filesystem::path &folder = {});

    // The profile's bytes from any stream; read() opens the file and calls
    // this. Byte 26 ends the profile just like the end of the stream.
    static nhanvat parse(std::istream &in, std::uint32_t *writtenLevel = nullptr);

private:
    explicit ProfileReader(std::istream &in);

    std::string readLine();
    void skipBlanks();
    std::string readLevelToken();

    // The next byte, or -1 at the end of the profile.
    int peek();
    bool fillBlock();

    std::istream &in;
    std::vector<char> block;
    std::size_t pos = 0;
    std::size_t filled = 0;
};

#endif // PROFILEREADER_H
