// SPDX-License-Identifier: GPL-3.0-or-later
#include "profilereader.h"

#include "gameerror.h"
#include "gamepath.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

namespace {

// Turns a profile file or stream into a nhanvat record. read() checks and opens the path, then
// hands the stream to parse(), which takes the name, the gender and the level token in that order,
// since the helpers share one block and one position in it. They reach the next byte through
// peek(), which refills the block once it is used up, so a line or token may cross a block border.
constexpr char endOfFile = 26;
constexpr std::size_t blockSize = 64 * 1024;
constexpr std::size_t maxLevelLength = 255;

bool endsLine(char byte)
{
    return byte == '\n' || byte == '\r' || byte == endOfFile;
}

// Says why the profile cannot be opened, before trying: a directory opens
// fine on Linux and would only fail later, on the first read, and opening a
// named pipe would wait for a writer for ever.
void checkOpenable(const std::filesystem::path &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A bare file name has an empty parent path, whose status would be not found, so "." stands in
    // for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::file_status folderStatus = fs::status(folder, error);
    // Tested before the error code, because a missing path may set that too and would then be
    // reported as a disk error.
    if (folderStatus.type() == fs::file_type::not_found)
        throw GameError("Invalid filename");
    if (error)
        throw GameError(error == std::errc::permission_denied ? "Access denied" : "Disk read error");
    if (!fs::is_directory(folderStatus))
        throw GameError("Invalid filename");

    const fs::file_status fileStatus = fs::status(path, error);
    if (fileStatus.type() == fs::file_type::not_found)
        throw GameError("File not found");
    if (error)
        throw GameError(error == std::errc::permission_denied ? "Access denied" : "Disk read error");
    if (!fs::is_regular_file(fileStatus))
        throw GameError("Access denied");
}

// "+" is allowed in front; "$", "x", "X", "0x", "0X" mean hexadecimal,
// "%" binary and "&" octal.
std::uint32_t toLevelNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with('%')) {
        base = 2;
        text.remove_prefix(1);
    } else if (text.starts_with('&')) {
        base = 8;
        text.remove_prefix(1);
    }

    std::uint32_t value = 0;
    const char *end = text.data() + text.size();
    // The whole text must be used up: "12a" stops early, a lone "$" leaves no digits, "-5" has a
    // sign that unsigned parsing rejects, and 4294967296 overflows. All four are refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end)
        throw GameError("Invalid input");
    return value;
}

} // namespace

nhanvat ProfileReader::read(std::string_view writtenPath, std::uint32_t *writtenLevel,
                            const std::filesystem::path &folder)
{
    const std::filesystem::path path = folder / GamePath::native(writtenPath);
    checkOpenable(path);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw GameError(errno == EACCES || errno == EPERM ? "Access denied" : "Disk read error");
    return parse(file, writtenLevel);
}

nhanvat ProfileReader::parse(std::istream &in, std::uint32_t *writtenLevel)
{
    try {
        ProfileReader reader(in);
        nhanvat hero;
        hero.ten = reader.readLine();
        hero.gioitinh = reader.readLine();
        reader.skipBlanks();
        const std::string token = reader.readLevelToken();
        // A profile that ends after the gender has an empty token, which counts as level 0 rather
        // than as a bad number.
        const std::uint32_t level = token.empty() ? 0 : toLevelNumber(token);
        // The level is kept modulo 65536.
        hero.lv = static_cast<std::uint16_t>(level);
        // Receives the number before the cut to 16 bits: for 65541 it gets 65541 while hero.lv
        // holds 5.
        if (writtenLevel)
            *writtenLevel = level;
        return hero;
    } catch (const std::bad_alloc &) {
        throw GameError("Not enough memory");
    } catch (const std::length_error &) {
        throw GameError("Not enough memory");
    }
}

ProfileReader::ProfileReader(std::istream &in)
    : in(in)
    , block(blockSize)
{
}

std::string ProfileReader::readLine()
{
    std::string line;
    // Each pass appends what the current block holds up to a stop, and goes on to the next block
    // when there was none.
    while (pos < filled || fillBlock()) {
        const char *begin = block.data() + pos;
        const char *end = block.data() + filled;
        const char *stop = std::find_if(begin, end, endsLine);
        line.append(begin, stop);
        pos += stop - begin;
        if (stop != end)
            break;
    }

    // "\n", "\r" and "\r\n" each count as one line end; the second peek() may refill the block to
    // find the "\n". Byte 26 comes back as -1 and is not stepped over, so later reads see the end
    // as well.
    const int lineEnd = peek();
    if (lineEnd == '\n') {
        ++pos;
    } else if (lineEnd == '\r') {
        ++pos;
        if (peek() == '\n')
            ++pos;
    }
    return line;
}

void ProfileReader::skipBlanks()
{
    for (int byte = peek(); byte >= 0 && byte <= ' '; byte = peek())
        ++pos;
}

std::string ProfileReader::readLevelToken()
{
    std::string token;
    // A token longer than 255 bytes is cut there and the rest stays unread.
    for (int byte = peek(); byte > ' ' && token.size() < maxLevelLength; byte = peek()) {
        token.push_back(static_cast<char>(byte));
        ++pos;
    }
    return token;
}

int ProfileReader::peek()
{
    if (pos == filled && !fillBlock())
        return -1;
    const char byte = block[pos];
    // Without the unsigned cast a byte of 0xFF could become -1 and pass for the end.
    return byte == endOfFile ? -1 : static_cast<unsigned char>(byte);
}

bool ProfileReader::fillBlock()
{
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    pos = 0;
    filled = static_cast<std::size_t>(in.gcount());
    // A short last block sets the stream's fail state too, so only bad() counts as an error and
    // the byte count tells whether anything came.
    if (in.bad())
        throw GameError("Disk read error");
    return filled > 0;
}
