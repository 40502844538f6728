// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"
#include "bitmapreader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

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

struct Outcome
{
    std::optional<DecodedBitmap> bitmap;
    std::string refusal;
};

template<class Bytes>
Outcome decode(Bytes &&bytes)
{
    Outcome outcome;
    try {
        outcome.bitmap = BitmapDecoder::decode(bytes, maxPixels);
        const DecodedBitmap &bitmap = *outcome.bitmap;
        check(bitmap.width > 0 && bitmap.height > 0);
        check(std::int64_t(bitmap.width) * bitmap.height <= maxPixels);
        check(bitmap.pixels.size() == std::size_t(bitmap.width) * std::size_t(bitmap.height));
        bool anyTransparent = false;
        for (const std::uint32_t pixel : bitmap.pixels)
            anyTransparent = anyTransparent || pixel >> 24 != 0xFF;
        check(anyTransparent == bitmap.hasAlpha);
    } catch (const BitmapError &error) {
        outcome.refusal = error.what();
        check(!outcome.refusal.empty());
    } catch (...) {
        __builtin_trap();
    }
    return outcome;
}

bool same(const DecodedBitmap &a, const DecodedBitmap &b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels && a.hasAlpha == b.hasAlpha;
}

// The file as the game reads it, its start at once and its rows as the
// decoder goes, from the given bytes of a file measured at `measured`.
BitmapReader fileOf(std::span<const std::uint8_t> bytes, std::uint64_t measured)
{
    return BitmapReader(measured, [bytes](std::uint64_t at, std::span<std::uint8_t> into) {
        if (at >= bytes.size())
            return std::size_t(0);
        const std::size_t length = std::min(into.size(), bytes.size() - std::size_t(at));
        std::memcpy(into.data(), bytes.data() + at, length);
        return length;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const Outcome inMemory = decode(bytes);

    // Read from a file, the same picture or the same refusal.
    const Outcome fromFile = decode(fileOf(bytes, size));
    check(inMemory.bitmap.has_value() == fromFile.bitmap.has_value());
    check(!inMemory.bitmap || same(*inMemory.bitmap, *fromFile.bitmap));
    check(inMemory.refusal == fromFile.refusal);

    // From a file that has shrunk since it was measured, some picture only
    // when its bytes alone make the same one.
    const Outcome shrunk = decode(fileOf(bytes, size + 1 + size % 100000));
    check(!shrunk.bitmap || (inMemory.bitmap && same(*inMemory.bitmap, *shrunk.bitmap)));
    return 0;
}
