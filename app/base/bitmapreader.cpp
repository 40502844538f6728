// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapreader.h"

#include <algorithm>
#include <utility>

BitmapReader::BitmapReader(std::uint64_t size, ReadAt readAt)
    : fileSize(size)
    , readAt(std::move(readAt))
    , start(std::size_t(std::min<std::uint64_t>(size, headSize)))
{
    start.resize(this->readAt(0, start));
}

std::span<const std::uint8_t> BitmapReader::read(std::uint64_t at, std::size_t length)
{
    if (at + length <= start.size())
        return head().subspan(std::size_t(at), length);
    // The buffer keeps its memory from one read to the next.
    buffer.resize(length);
    return std::span<const std::uint8_t>(buffer).first(readAt(at, buffer));
}
