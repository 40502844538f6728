// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BITMAPDECODER_H
#define BITMAPDECODER_H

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

// Decodes a Windows or OS/2 bitmap (.bmp) from the whole file's bytes.
// Throws BitmapTooLarge for a picture of more than maxPixels pixels, before
// allocating anything, and BitmapError for anything else it cannot show.
class BitmapDecoder
{
public:
    static DecodedBitmap decode(std::span<const std::uint8_t> file, std::int64_t maxPixels);
};

#endif // BITMAPDECODER_H
