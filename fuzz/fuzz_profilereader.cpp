// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameerror.h"
#include "profilereader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Feeds arbitrary bytes to ProfileReader::parse through a string stream and traps as soon as a
// rule about the outcome is broken. A returned record must have a name and a gender free of line
// stops. A refusal must be a GameError with one of the listed messages, and any other exception
// traps as well.
constexpr std::string_view lineStops("\n\r\x1a", 3);

bool isReaderMessage(std::string_view message)
{
    constexpr std::string_view messages[] = {
        "Invalid input", "Disk read error", "Not enough memory",
        "File not found", "Invalid filename", "Access denied",
    };
    return std::find(std::begin(messages), std::end(messages), message) != std::end(messages);
}

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::istringstream in(bytes);
    try {
        const nhanvat hero = ProfileReader::parse(in);
        check(hero.ten.find_first_of(lineStops) == std::string::npos);
        check(hero.gioitinh.find_first_of(lineStops) == std::string::npos);
        // The name is the first thing parsed, so it must be a prefix of the input: "An\ntrai\n5"
        // gives "An".
        check(bytes.starts_with(hero.ten));
        // Without any line end the whole input is the name.
        if (bytes.find_first_of(lineStops) == std::string::npos)
            check(hero.ten == bytes && hero.gioitinh.empty() && hero.lv == 0);
    } catch (const GameError &error) {
        check(isReaderMessage(error.what()));
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
