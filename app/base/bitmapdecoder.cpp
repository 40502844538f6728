// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <new>

namespace {

using Bytes = std::span<const std::uint8_t>;

// How the pixel data is stored. The header's number for it means one thing
// after a Windows header and another after an OS/2 one.
enum class Coding {
    Plain,
    Rle8,
    Rle4,
    Rle24,
    BitFields,
    // Asks for four masks, alpha included, where BitFields asks for three.
    AlphaBitFields,
};

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t coreHeaderSize = 12;
// Full alpha in a 0xAARRGGBB pixel. It is also a threshold: a pixel value below it has an alpha
// under 255.
constexpr std::uint32_t opaque = 0xFF000000;

// Being noreturn, it lets codingOf() end in a call to it without returning a value.
[[noreturn]] void fail(const std::string &message)
{
    throw BitmapError(message);
}

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// Little-endian whatever the machine: the bytes 34 12 give 0x1234. Nothing here checks the offset,
// so callers make sure first that the bytes exist.
std::uint32_t read16(Bytes bytes, std::size_t at)
{
    return bytes[at] | std::uint32_t(bytes[at + 1]) << 8;
}

std::uint32_t read32(Bytes bytes, std::size_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

// The header's fields brought to one form for all header kinds. readHeader() fills it, and
// checkFormat() must accept it before its numbers are used for sizes or divisions.
struct Header
{
    std::size_t size = 0;
    bool os2 = false;
    std::int64_t width = 0;
    // Negative for rows stored top-down. In 64 bits even -2^31 can be negated without overflow.
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    Coding coding = Coding::Plain;
    std::uint32_t coloursUsed = 0;
    std::size_t paletteEntrySize = 4;
    // Counted from the start of the file, not from the end of the headers.
    std::size_t pixelsAt = 0;
};

constexpr std::array<std::size_t, 5> windowsHeaderSizes{40, 52, 56, 108, 124};
// OS/2 1.x's header, and OS/2 2.x's 64-byte one, which a writer may cut
// after any field from the bit depth on; the fields left out are 0. Cut at
// 40, 52 or 56 bytes it has the size of a Windows header, and is read as one.
constexpr std::array<std::size_t, 13> os2HeaderSizes{12, 16, 20, 24, 28, 32, 36, 42, 44, 46, 48, 60, 64};

// Methods 0 to 2 mean the same in both families and are settled first. The OS/2 block then returns
// or throws on every path, so the last switch sees Windows numbers only.
Coding codingOf(std::uint32_t compression, bool os2)
{
    switch (compression) {
    case 0:
        return Coding::Plain;
    case 1:
        return Coding::Rle8;
    case 2:
        return Coding::Rle4;
    }
    const std::string number = std::to_string(compression);
    if (os2) {
        if (compression == 3)
            fail("the OS/2 bitmap is compressed with Huffman coding, which the game does not read");
        if (compression == 4)
            return Coding::Rle24;
        fail("the OS/2 bitmap uses compression method " + number + ", which OS/2 does not define");
    }
    switch (compression) {
    case 3:
        return Coding::BitFields;
    case 4:
        fail("the bitmap holds a JPEG picture inside, which the game does not read");
    case 5:
        fail("the bitmap holds a PNG picture inside, which the game does not read");
    case 6:
        return Coding::AlphaBitFields;
    }
    fail("the bitmap uses compression method " + number + ", which the game does not read");
}

// Each size check comes before the reads that depend on it, since read16() and read32() check
// nothing. The values are only collected here; apart from the header's size and the compression
// method, checkFormat() judges them.
Header readHeader(Bytes file)
{
    if (file.empty())
        fail("the file is empty");
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
        fail("the file does not start with \"BM\", so it is not a bitmap");
    // 18 bytes reach just past the header's own size field, at 14 to 17, and so cover the pixel
    // offset at 10 to 13 as well.
    if (file.size() < fileHeaderSize + 4)
        fail("the file ends inside the bitmap header");

    Header header;
    header.pixelsAt = read32(file, 10);
    header.size = read32(file, fileHeaderSize);
    const auto oneOf = [&](const auto &sizes) { return std::find(sizes.begin(), sizes.end(), header.size) != sizes.end(); };
    header.os2 = oneOf(os2HeaderSizes);
    if (!header.os2 && !oneOf(windowsHeaderSizes))
        fail("the bitmap header is " + std::to_string(header.size)
             + " bytes long, which is not a kind the game reads (12, 40, 52, 56, 108 or 124,"
               " or an OS/2 header of 16 to 64 bytes cut after a field)");
    // The size is one of the listed ones by now, at most 124, so the sum cannot overflow.
    if (file.size() < fileHeaderSize + header.size)
        fail("the file ends inside the bitmap header");

    constexpr std::size_t at = fileHeaderSize;
    // A field that the header is too short to hold reads as 0. With a 16-byte header, field(16)
    // would need 20 bytes, so the compression becomes 0, which is Plain.
    const auto field = [&](std::size_t offset) { return offset + 4 <= header.size ? read32(file, at + offset) : 0; };
    // This header has unsigned 16-bit sizes, so its picture is never top-down. It has no
    // compression or colour count either; the defaults stand for plain pixels and a full palette.
    if (header.size == coreHeaderSize) {
        header.width = read16(file, at + 4);
        header.height = read16(file, at + 6);
        header.planes = read16(file, at + 8);
        header.bitsPerPixel = read16(file, at + 10);
        header.paletteEntrySize = 3;
    } else {
        // The cast to 32 signed bits must come before the widening to 64: 0xFFFFFFFE has to become
        // -2, not 4294967294.
        header.width = static_cast<std::int32_t>(read32(file, at + 4));
        header.height = static_cast<std::int32_t>(read32(file, at + 8));
        header.planes = read16(file, at + 12);
        header.bitsPerPixel = read16(file, at + 14);
        header.coding = codingOf(field(16), header.os2);
        header.coloursUsed = field(32);
    }
    return header;
}

bool runLength(Coding coding)
{
    return coding == Coding::Rle8 || coding == Coding::Rle4 || coding == Coding::Rle24;
}

// Once this returns, the width is positive, the height is not 0 and the depth is one of six. The
// decoder leans on that: a row then takes at least 4 bytes, so dividing by the stride is never a
// division by 0.
void checkFormat(const Header &header)
{
    const std::uint32_t bits = header.bitsPerPixel;
    const std::string depth = std::to_string(bits);
    switch (header.coding) {
    case Coding::Plain:
        break;
    case Coding::Rle8:
        if (bits != 8)
            fail("RLE8 compression needs 8 bits per pixel, but the bitmap has " + depth);
        break;
    case Coding::Rle4:
        if (bits != 4)
            fail("RLE4 compression needs 4 bits per pixel, but the bitmap has " + depth);
        break;
    case Coding::Rle24:
        if (bits != 24)
            fail("RLE24 compression needs 24 bits per pixel, but the bitmap has " + depth);
        break;
    case Coding::BitFields:
    case Coding::AlphaBitFields:
        if (bits != 16 && bits != 32)
            fail("colour masks need 16 or 32 bits per pixel, but the bitmap has " + depth);
        break;
    }

    if (header.planes != 1)
        fail("the bitmap has " + std::to_string(header.planes) + " colour planes instead of 1");
    constexpr std::array<std::uint32_t, 6> knownDepths{1, 4, 8, 16, 24, 32};
    // decodePlain() has a branch for each of these depths and no fallback, so a depth added here
    // needs one there too.
    if (std::find(knownDepths.begin(), knownDepths.end(), bits) == knownDepths.end())
        fail("the bitmap has " + depth + " bits per pixel; the game reads 1, 4, 8, 16, 24 or 32");
    if (header.size == coreHeaderSize && (bits == 16 || bits == 32))
        fail("a bitmap with the 12-byte OS/2 header cannot have " + depth + " bits per pixel");

    if (header.width == 0)
        fail("the picture's width is 0");
    if (header.width < 0)
        fail("the picture's width is negative");
    if (header.height == 0)
        fail("the picture's height is 0");
    // The run-length decoder counts rows upwards from the bottom, and its jumps go the same way.
    if (header.height < 0 && runLength(header.coding))
        fail("a run-length compressed bitmap cannot be stored top-down (with a negative height)");
}

// A colour channel given by a mask, widened to 8 bits by repeating its top
// bits, so that full intensity is 255 whatever the channel's width.
class Channel
{
public:
    Channel() = default;

    // The mask must not be 0: the widening loop steps by the number of bits and would not end. It
    // must also be a single run of bits, which checkMasks() sees to for masks from a file.
    explicit Channel(std::uint32_t mask)
        : mask(mask)
        , shift(std::countr_zero(mask))
        , bits(std::popcount(mask))
    {
        // Channels this wide need no table; the call operator shifts them down to their top 8
        // bits.
        if (bits >= 8)
            return;
        // Copies of the value are laid side by side from the top bit down, the last one cut off.
        // For 5 bits, 10101 is placed at shift 3, giving 10101000, then shifted right by 2, giving
        // 101; together they make 10101101, or 173.
        for (std::uint32_t value = 0; value < 1u << bits; ++value) {
            std::uint32_t wide = 0;
            for (int at = 8 - bits; at > -bits; at -= bits)
                wide |= at >= 0 ? value << at : value >> -at;
            widened[value] = static_cast<std::uint8_t>(wide);
        }
    }

    // A default-made channel has mask 0 and a table of zeros, so it gives 0 for every pixel. A
    // 10-bit channel drops its low 2 bits: 1023 becomes 255.
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & mask) >> shift;
        return bits >= 8 ? value >> (bits - 8) : widened[value];
    }

    bool present() const
    {
        return mask != 0;
    }

private:
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    // Filled for channels of up to 7 bits, and then only in the first 2^bits entries.
    std::array<std::uint8_t, 256> widened{};
};

using Masks = std::array<std::uint32_t, 4>;

// Accepts only masks that Channel can work with: each a single run of bits inside the pixel, none
// sharing a bit with another.
void checkMasks(const Masks &masks, std::uint32_t bitsPerPixel)
{
    constexpr std::array<const char *, 4> names{"red", "green", "blue", "alpha"};
    const std::uint32_t pixelBits = bitsPerPixel == 16 ? 0xFFFF : 0xFFFFFFFF;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::uint32_t mask = masks[i];
        const std::string name = std::string("the ") + names[i] + " mask";
        // Alpha, the last of the four, may be missing; a colour may not.
        if (mask == 0) {
            if (i == 3)
                continue;
            fail(name + " is 0");
        }
        if ((mask & ~pixelBits) != 0)
            fail(name + " " + hex(mask) + " does not fit in a 16-bit pixel");
        const std::uint64_t run = mask >> std::countr_zero(mask);
        // A single run moved down to bit 0 is one less than a power of two, so adding 1 leaves no
        // bit in common. 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0; a mask with a gap such as 5
        // gives 5 & 6 = 4 and is refused.
        if ((run & (run + 1)) != 0)
            fail(name + " " + hex(mask) + " is not a single run of bits");
        // Comparing with the earlier masks alone still covers every pair once.
        for (std::size_t j = 0; j < i; ++j)
            if ((masks[j] & mask) != 0)
                fail(std::string("the ") + names[j] + " and " + names[i] + " masks overlap");
    }
}

std::string paletteFault(std::size_t colours, std::uint32_t index)
{
    return "the palette has " + std::to_string(colours) + (colours == 1 ? " colour" : " colours")
           + " but a pixel uses colour " + std::to_string(index);
}

// Holds its own copy of the colours, already opaque and in the output's layout, so a lookup can go
// straight into a pixel. With a count of 0, as for depths above 8 bits, every lookup throws.
class Palette
{
public:
    Palette(Bytes file, std::size_t at, std::size_t count, std::size_t entrySize)
        : count(count)
    {
        // The first test keeps the subtraction from wrapping, and dividing instead of multiplying
        // avoids an overflow.
        if (file.size() < at || (file.size() - at) / entrySize < count)
            fail("the file ends inside the colour table");
        // An entry is stored blue, green, red. The fourth byte of a 4-byte entry is stepped over
        // and does not count as alpha.
        for (std::size_t i = 0; i < count; ++i, at += entrySize)
            colours[i] = opaque | std::uint32_t(file[at + 2]) << 16 | std::uint32_t(file[at + 1]) << 8 | file[at];
    }

    std::uint32_t operator[](std::uint32_t index) const
    {
        // A palette may be shorter than the depth allows, so a pixel can name a colour that the
        // file does not define.
        if (index >= count)
            fail(paletteFault(count, index));
        return colours[index];
    }

private:
    std::array<std::uint32_t, 256> colours{};
    std::size_t count;
};

// A view of the pixels that decodeBitmap() owns. They must not be reallocated while it is in use.
struct Picture
{
    std::uint32_t *pixels;
    std::size_t width;
    std::size_t height;
    bool topDown;

    // Row y of the file's pixel data, counted in the order the file stores them.
    std::uint32_t *row(std::size_t y) const
    {
        // In a bottom-up picture 3 rows high, stored row 0 lands in output row 2. A y of height or
        // more would point outside the pixels, so callers check it first.
        return pixels + (topDown ? y : height - 1 - y) * width;
    }
};

// Rows firstRow onwards of uncompressed pixel data, as many as data holds.
void decodePlain(Bytes data, std::size_t firstRow, const Picture &picture, std::uint32_t bitsPerPixel,
                 const Palette &palette, const std::array<Channel, 4> &channels)
{
    const std::size_t width = picture.width;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 4 units,
    // or 16 bytes.
    const std::size_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    // These two depths go through the channels even when the file gives no masks, because
    // decodeBitmap() supplies default ones.
    const bool masked = bitsPerPixel == 16 || bitsPerPixel == 32;
    const bool alpha = channels[3].present();
    for (std::size_t y = firstRow; y < firstRow + data.size() / stride; ++y) {
        const std::uint8_t *in = data.data() + (y - firstRow) * stride;
        std::uint32_t *out = picture.row(y);
        switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel is in the highest bit of its byte.
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x / 8] >> (7 - x % 8) & 1];
            break;
        case 4:
            // The left pixel of each pair is in the upper four bits.
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x / 2] >> (x % 2 ? 0 : 4) & 0xF];
            break;
        case 8:
            for (std::size_t x = 0; x < width; ++x)
                out[x] = palette[in[x]];
            break;
        case 24:
            for (std::size_t x = 0; x < width; ++x, in += 3)
                out[x] = opaque | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
            break;
        }
        if (!masked)
            continue;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t value;
            if (bitsPerPixel == 16) {
                value = in[0] | std::uint32_t(in[1]) << 8;
                in += 2;
            } else {
                value = in[0] | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
                in += 4;
            }
            // Without an alpha mask the pixel is made opaque here, whatever its unused bits hold.
            out[x] = (alpha ? channels[3](value) << 24 : opaque) | channels[0](value) << 16
                     | channels[1](value) << 8 | channels[2](value);
        }
    }
}

// Run-length data fills the picture from the bottom row up; what it skips
// keeps the colour the picture was filled with: palette colour 0, or black
// when the colours are given whole (RLE24). A run that goes past the end of
// its row draws the pixels that fit and drops the rest, which could never
// be seen: ImageMagick pads every row to a multiple of four pixels.
void decodeRunLength(Bytes data, const Picture &picture, Coding coding, const Palette &palette)
{
    const std::size_t width = picture.width;
    const std::size_t height = picture.height;
    const bool fourBits = coding == Coding::Rle4;
    const bool wholeColours = coding == Coding::Rle24;
    // Position in the data, never beyond its end: each advance follows a need() for the same
    // bytes.
    std::size_t at = 0;
    // x stays between 0 and width, and equals width once a row is full. y can reach height after
    // the last row's end-of-line mark, so whatever uses a row checks y first.
    std::size_t x = 0;
    std::size_t y = 0;
    // The subtraction cannot wrap, because `at` does not pass the end of the data.
    const auto need = [&](std::size_t bytes) {
        if (data.size() - at < bytes)
            fail("the run-length data ends in the middle of a run");
    };
    // The pixels of a run that fall inside the row.
    const auto startRun = [&](std::size_t length) {
        if (y >= height)
            fail("the run-length data goes on past the last row");
        // At the end of a row nothing is left, so the span is empty and the run draws nothing.
        const std::span<std::uint32_t> inside(picture.row(y) + x, std::min(length, width - x));
        x += inside.size();
        return inside;
    };
    const auto colourAt = [&](std::size_t from) {
        return opaque | std::uint32_t(data[from + 2]) << 16 | std::uint32_t(data[from + 1]) << 8 | data[from];
    };

    for (;;) {
        // Data may stop without a mark once the last row is full or has been ended.
        if (at == data.size()) {
            // Without an end-of-bitmap mark, every pixel must have been given.
            if (y >= height || (y == height - 1 && x == width))
                return;
            fail("the run-length data ends before the last row");
        }
        // Each step starts with two bytes. A first byte of 0 makes the second one a command or the
        // length of a run of separate pixels.
        need(2);
        const std::uint32_t count = data[at];
        const std::uint32_t value = data[at + 1];
        if (count > 0) { // a run of one colour, or for RLE4 of two alternating ones
            // A whole-colour run is the count and three colour bytes; the others are the count and
            // one byte.
            const std::size_t bytes = wholeColours ? 4 : 2;
            need(bytes);
            const std::span<std::uint32_t> out = startRun(count);
            if (fourBits) {
                // The byte 0x12 draws colours 1, 2, 1, 2 and so on, starting with the upper half.
                for (std::size_t i = 0; i < out.size(); ++i)
                    out[i] = palette[i % 2 ? value & 0xF : value >> 4];
            } else if (!out.empty()) {
                // Not reached for a run wholly past the row's end, so a colour number in such a
                // run is not checked against the palette.
                std::fill(out.begin(), out.end(), wholeColours ? colourAt(at + 1) : palette[value]);
            }
            // Moves on by the run's full size, even when some of its pixels were dropped.
            at += bytes;
            continue;
        }
        at += 2;
        switch (value) {
        case 0: // end of line
            // Refuses a further end of line after the last row, so y cannot grow past height.
            if (y >= height)
                fail("the run-length data goes on past the last row");
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        case 2: { // delta
            need(2);
            const std::size_t right = data[at];
            const std::size_t up = data[at + 1];
            at += 2;
            // The order matters: height - y is only meaningful once y is known to be below height.
            // A jump may end at x == width but must stay on an existing row.
            if (y >= height || right > width - x || up >= height - y)
                fail("a jump in the run-length data goes past the edge of the picture");
            x += right;
            y += up;
            break;
        }
        default: { // a run of separate pixels, padded to an even number of bytes
            // The length is at least 3 here. Five 4-bit pixels take 3 bytes and are padded to 4;
            // three whole colours take 9 and are padded to 10.
            const std::size_t bytes = wholeColours ? 3 * value : fourBits ? (value + 1) / 2 : value;
            // The padding byte must be there too, even at the very end of the data.
            need(bytes + bytes % 2);
            const std::span<std::uint32_t> out = startRun(value);
            for (std::size_t i = 0; i < out.size(); ++i) {
                if (wholeColours)
                    out[i] = colourAt(at + 3 * i);
                else
                    out[i] = palette[fourBits ? data[at + i / 2] >> (i % 2 ? 0 : 4) & 0xF : data[at + i]];
            }
            at += bytes + bytes % 2;
            break;
        }
        }
    }
}

// A file whose bytes are all in memory.
class WholeFile : public BitmapBytes
{
public:
    // Keeps a view only, so the caller's bytes must outlive this object.
    explicit WholeFile(Bytes bytes)
        : bytes(bytes)
    {
    }
    std::uint64_t size() const override { return bytes.size(); }
    Bytes head() const override { return bytes; }
    // subspan() checks no bounds; decodeBitmap() asks only for ranges it has compared with size().
    Bytes read(std::uint64_t at, std::size_t length) override { return bytes.subspan(at, length); }

private:
    Bytes bytes;
};

// The headers, masks and colour tables lie within the first headSize bytes
// wherever they fit in the file, so they are read from the head, and their
// checks against its end are the same as against the file's.
DecodedBitmap decodeBitmap(BitmapBytes &bytes, std::int64_t maxPixels)
{
    const Bytes file = bytes.head();
    const Header header = readHeader(file);
    // Must come before the sizes below are worked out from the header.
    checkFormat(header);

    const std::int64_t width = header.width;
    const std::int64_t height = header.height < 0 ? -header.height : header.height;
    // Each is at most 2^31, so the product cannot overflow.
    if (width * height > maxPixels || height > std::numeric_limits<int>::max())
        throw BitmapTooLarge("the picture has " + std::to_string(width) + " x " + std::to_string(height)
                             + " pixels, more than the " + std::to_string(maxPixels) + " the game allows");

    const std::uint32_t bits = header.bitsPerPixel;
    // Where the data after the header begins. It moves on past each mask that is read from there.
    std::size_t tableAt = fileHeaderSize + header.size;
    Masks masks{};
    if (header.coding == Coding::BitFields || header.coding == Coding::AlphaBitFields) {
        // The 52- and 56-byte headers, and V4 and V5, hold the masks; after
        // a shorter header they follow it.
        const std::size_t inHeader = header.size == 52 ? 3 : header.size >= 56 ? 4 : 0;
        const std::size_t wanted = header.coding == Coding::BitFields ? 3 : 4;
        // A 56-byte or longer header has its alpha mask read even when only three are wanted. With
        // a 40-byte header and BitFields the fourth is not read and stays 0. A 52-byte header with
        // AlphaBitFields takes three from inside and the fourth from after it.
        for (std::size_t i = 0; i < std::max(inHeader, wanted); ++i) {
            const std::size_t at = i < inHeader ? fileHeaderSize + 40 + 4 * i : tableAt;
            if (i >= inHeader) {
                if (file.size() - tableAt < 4)
                    fail("the file ends inside the colour masks");
                tableAt += 4;
            }
            masks[i] = read32(file, at);
        }
        checkMasks(masks, bits);
    } else if (bits == 16) {
        // Without masks, 16-bit pixels have 5 bits for each colour, and the top bit is ignored.
        masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (bits == 32) {
        masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
    }

    // The alpha rule: only a bitmap with colour masks and a non-zero alpha
    // mask has transparency, and even then not when every pixel's alpha is
    // 0, which means that the writer left the byte unused. An uncompressed
    // (BI_RGB) bitmap is opaque whatever its fourth byte holds or its header
    // says, as Windows programs draw it.
    std::array<Channel, 4> channels;
    // Absent masks keep the default channel, since the other constructor cannot take 0.
    for (std::size_t i = 0; i < masks.size(); ++i)
        if (masks[i] != 0)
            channels[i] = Channel(masks[i]);

    std::size_t paletteSize = 0;
    if (bits <= 8) {
        const std::size_t full = std::size_t(1) << bits;
        // A count of 0 means a full table, and one too large is cut to it. At 4 bits, 0 and 300
        // both give 16 colours, while 10 gives 10, and a pixel using colour 12 then fails.
        paletteSize = header.coloursUsed == 0 || header.coloursUsed > full ? full : header.coloursUsed;
    }
    const Palette palette(file, tableAt, paletteSize, header.paletteEntrySize);

    if (header.pixelsAt < fileHeaderSize + header.size)
        fail("the pixel data is said to start inside the bitmap header");
    // Keeps the subtraction below from wrapping.
    if (header.pixelsAt > bytes.size())
        fail("the file ends before its pixel data");
    const std::uint64_t dataSize = bytes.size() - header.pixelsAt;

    const bool compressed = runLength(header.coding);
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // Checked before the pixels are allocated, so a short file with a large claimed size costs no
    // memory. Run-length data has no length known in advance and is checked while it is decoded.
    if (!compressed && dataSize / stride < static_cast<std::uint64_t>(height))
        fail("the file ends before the end of its pixel data");

    DecodedBitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    const bool paletted = header.coding == Coding::Rle8 || header.coding == Coding::Rle4;
    // palette[0] exists for these codings, because a count of 0 was turned into a full table
    // above.
    bitmap.pixels.assign(static_cast<std::size_t>(width * height), paletted ? palette[0] : opaque);
    const Picture picture{bitmap.pixels.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                          header.height < 0};
    if (compressed) {
        // Runs have no fixed size to split the reading at, so compressed data is read in one
        // piece.
        decodeRunLength(bytes.read(header.pixelsAt, dataSize), picture, header.coding, palette);
    } else {
        // A few rows at a time, about as many bytes as the head holds.
        const std::size_t rowsPerRead = std::max<std::size_t>(1, BitmapBytes::headSize / stride);
        // With 1000 pixels of 24 bits a row takes 3000 bytes, so 21 rows are read at a time; a row
        // longer than the head is read alone.
        for (std::size_t y = 0; y < picture.height; y += rowsPerRead) {
            const std::size_t rows = std::min(rowsPerRead, picture.height - y);
            const Bytes data = bytes.read(header.pixelsAt + y * stride, rows * stride);
            // The size check above used the size measured earlier, and the read itself can still
            // come back short.
            if (data.size() != rows * stride)
                fail("the file ends before the end of its pixel data");
            decodePlain(data, y, picture, bits, palette, channels);
        }
    }

    if (channels[3].present()) {
        const bool anyAlpha = std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                                          [](std::uint32_t pixel) { return pixel >> 24 != 0; });
        // This has to run before hasAlpha is worked out, so that a picture whose alpha was all 0
        // counts as opaque.
        if (!anyAlpha) {
            for (std::uint32_t &pixel : bitmap.pixels)
                pixel |= opaque;
        }
        bitmap.hasAlpha = std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                                      [](std::uint32_t pixel) { return pixel < opaque; });
    }
    return bitmap;
}

} // namespace

// The wrapper lives only for this call; the result owns its pixels and does not refer to the
// file's bytes.
DecodedBitmap BitmapDecoder::decode(std::span<const std::uint8_t> file, std::int64_t maxPixels)
{
    WholeFile whole(file);
    return decode(whole, maxPixels);
}

DecodedBitmap BitmapDecoder::decode(BitmapBytes &file, std::int64_t maxPixels)
{
    // Running out of memory, or a size that a vector refuses, becomes a BitmapError, so callers
    // have one family of errors to catch. The decoder's own errors pass through unchanged,
    // BitmapTooLarge included.
    try {
        return decodeBitmap(file, maxPixels);
    } catch (const std::bad_alloc &) {
        throw BitmapError("there is not enough memory to decode the picture");
    } catch (const std::length_error &) {
        throw BitmapError("there is not enough memory to decode the picture");
    }
}
