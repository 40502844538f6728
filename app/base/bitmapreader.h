// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BITMAPREADER_H
#define BITMAPREADER_H

#include "bitmapdecoder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// A bitmap file read as the decoder goes: its start at once, then its pixel
// rows a few at a time into one small buffer, so that the file is never
// held in memory beside its picture. A file that has shrunk since it was
// measured reads short, and the decoder says that it ends too early.
class BitmapReader : public BitmapBytes
{
public:
    // Up to into.size() bytes of the file from offset at, into `into`;
    // returns how many, fewer where the file ends. Throws BitmapError when
    // the file cannot be read.
    using ReadAt = std::function<std::size_t(std::uint64_t at, std::span<std::uint8_t> into)>;

    // Reads the file's start at once, with the file measured at size bytes.
    BitmapReader(std::uint64_t size, ReadAt readAt);

    std::uint64_t size() const override { return fileSize; }
    std::span<const std::uint8_t> head() const override { return start; }
    std::span<const std::uint8_t> read(std::uint64_t at, std::size_t length) override;

private:
    std::uint64_t fileSize;
    ReadAt readAt;
    std::vector<std::uint8_t> start;
    std::vector<std::uint8_t> buffer;
};

#endif // BITMAPREADER_H
