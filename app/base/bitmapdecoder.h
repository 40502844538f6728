// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BITMAPDECODER_H
#define BITMAPDECODER_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct DecodedBitmap
{
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, not premultiplied, rows top-down, width * height of them.
    std::vector<std::uint32_t> pixels;
    // Whether any pixel is not fully opaque.
    bool hasAlpha = false;
};

// Why a bitmap cannot be shown, in words the person who saved it can act on.
class BitmapError : public std::runtime_error
{
public:
    explicit BitmapError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

class BitmapTooLarge : public BitmapError
{
public:
    using BitmapError::BitmapError;
};

// Where the decoder finds a bitmap's bytes: the start of the file, which
// holds every header, colour mask and colour table, and the rest read as
// the decoder goes, so that an uncompressed picture is never held twice.
class BitmapBytes
{
public:
    // How much of the file's start head() must hold, when the file is longer.
    static constexpr std::size_t headSize = 64 * 1024;

    virtual ~BitmapBytes() = default;
    virtual std::uint64_t size() const = 0;
    // The whole file, or its first headSize bytes or more.
    virtual std::span<const std::uint8_t> head() const = 0;
    // length bytes from offset at, which lie within the file; valid until
    // the next call. Throws BitmapError when they cannot be read.
    virtual std::span<const std::uint8_t> read(std::uint64_t at, std::size_t length) = 0;
};

// Decodes a Windows or OS/2 bitmap (.bmp), from the whole file's bytes or
// as it reads them. Throws BitmapTooLarge for a picture of more than
// maxPixels pixels, before allocating anything, and BitmapError for anything
// else it cannot show.
class BitmapDecoder
{
public:
    static DecodedBitmap decode(std::span<const std::uint8_t> file, std::int64_t maxPixels);
    static DecodedBitmap decode(BitmapBytes &file, std::int64_t maxPixels);
};

#endif // BITMAPDECODER_H
