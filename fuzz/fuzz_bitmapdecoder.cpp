// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// Smaller than the game's cap of 16 megapixels: no path through the decoder
// depends on the cap's value, and filling up to 64 MB in a run would make
// the fuzzer ten times slower.
constexpr std::int64_t maxPixels = 256 * 256;

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const DecodedBitmap bitmap = BitmapDecoder::decode(std::span(data, size), maxPixels);
        check(bitmap.width > 0 && bitmap.height > 0);
        check(std::int64_t(bitmap.width) * bitmap.height <= maxPixels);
        check(bitmap.pixels.size() == std::size_t(bitmap.width) * std::size_t(bitmap.height));
        bool anyTransparent = false;
        for (const std::uint32_t pixel : bitmap.pixels)
            anyTransparent = anyTransparent || pixel >> 24 != 0xFF;
        check(anyTransparent == bitmap.hasAlpha);
    } catch (const BitmapError &error) {
        check(error.what()[0] != '\0');
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
