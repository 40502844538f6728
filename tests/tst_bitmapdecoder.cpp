// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"
#include "bitmapreader.h"
#include "bitmapwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

// This is the 16777216 in the messages of the tooLarge rows; changing one means changing the
// other.
constexpr std::int64_t maxPixels = 16 * 1024 * 1024;

// Pixels are written as 0xAARRGGBB, the form the decoder returns.
constexpr quint32 red = 0xFFFF0000;
constexpr quint32 green = 0xFF00FF00;
constexpr quint32 blue = 0xFF0000FF;
constexpr quint32 white = 0xFFFFFFFF;
constexpr quint32 black = 0xFF000000;

// Colour i of the test palettes; colour 0 is magenta, not black, so that
// an unset pixel cannot pass for one left as the buffer held it.
quint32 entry(int index)
{
    // The index is XORed into all three channels, so colours 0 to 255 all differ: colour 1 is
    // 0xFE01FE. A larger index would carry from one channel into the next.
    return 0xFF00FF ^ (quint32(index) * 0x010101);
}

// The palette colour as an opaque pixel, which is how a decoded picture shows it: P(5) is
// 0xFFFA05FA.
quint32 P(int index)
{
    return 0xFF000000 | entry(index);
}

QList<quint32> palette(int size)
{
    QList<quint32> colours;
    for (int i = 0; i < size; ++i)
        colours += entry(i);
    return colours;
}

// Eight hex digits for a pixel, zeros in front included, so that a failed comparison shows
// channels that can be read instead of decimal numbers.
QStringList asText(const QList<quint32> &pixels)
{
    QStringList text;
    for (const quint32 pixel : pixels)
        text += QString::number(pixel, 16).rightJustified(8, '0');
    return text;
}

// Overwrites four bytes in a copy of the file, to give a header field a value that does not agree
// with the rest. The rows below use it at byte 10, where the pixel data's offset is stored.
QByteArray patched(QByteArray file, int at, quint32 value)
{
    file.replace(at, 4, BitmapWriter::littleEndian(value, 4));
    return file;
}

// Adds a row that must decode. The pixels are listed from the top row down however the file stores
// them, and the expected size comes from the writer, without the sign of a top-down height. The
// empty message is what tells decode() that no error is expected.
void picture(const char *name, const BitmapWriter &writer, QList<quint32> pixels, bool hasAlpha = false)
{
    const int width = writer.width;
    const int height = qAbs(writer.height);
    QTest::newRow(name) << writer.bytes() << QSize(width, height) << pixels << hasAlpha << QString() << false;
}

// Adds a row that must fail with exactly this message. Size and pixels stay empty, as decode()
// does not get to compare them.
void refused(const char *name, const QByteArray &file, const QString &message)
{
    QTest::newRow(name) << file << QSize() << QList<quint32>() << false << message << false;
}

void refused(const char *name, const BitmapWriter &writer, const QString &message)
{
    refused(name, writer.bytes(), message);
}

// Like refused, but the last column demands the exception type BitmapTooLarge as well as the
// message. The height is left as it is, so a row may use the lowest 32-bit number, which has no
// positive counterpart.
void tooLarge(const char *name, const BitmapWriter &writer, const QString &message)
{
    QTest::newRow(name) << writer.bytes() << QSize() << QList<quint32>() << false << message << true;
}

// The stream is hex text; fromHex passes over the spaces that set the instructions apart. A
// coloursUsed of 0 stands for the full palette, so 256 colours are written then, and otherwise
// exactly the number the header names.
BitmapWriter rle8(qint32 width, qint32 height, const char *stream, quint32 coloursUsed = 0)
{
    return {.width = width, .height = height, .bitsPerPixel = 8, .compression = 1, .coloursUsed = coloursUsed,
            .palette = palette(coloursUsed ? int(coloursUsed) : 256), .pixels = QByteArray::fromHex(stream)};
}

BitmapWriter rle4(qint32 width, qint32 height, const char *stream, quint32 coloursUsed = 0)
{
    return {.width = width, .height = height, .bitsPerPixel = 4, .compression = 2, .coloursUsed = coloursUsed,
            .palette = palette(coloursUsed ? int(coloursUsed) : 16), .pixels = QByteArray::fromHex(stream)};
}

// OS/2's 24-bit run-length coding, after an OS/2 2.x header.
BitmapWriter rle24(qint32 width, qint32 height, const char *stream, int headerSize = 64)
{
    // Compression 4 means RLE24 because of the OS/2 header; after a 40-byte one the same number
    // means a JPEG picture.
    return {.headerSize = headerSize, .width = width, .height = height, .bitsPerPixel = 24, .compression = 4,
            .pixels = QByteArray::fromHex(stream)};
}

BitmapWriter withHeader(int headerSize, BitmapWriter writer)
{
    writer.headerSize = headerSize;
    return writer;
}

// One row of pixels, given as the bytes lie in the file, lowest first: "007c" is the 16-bit pixel
// 0x7C00.
BitmapWriter masked(int headerSize, int bitsPerPixel, quint32 compression, QList<quint32> masks, const char *pixels,
                    qint32 width = 2)
{
    return {.headerSize = headerSize, .width = width, .height = 1, .bitsPerPixel = bitsPerPixel,
            .compression = compression, .masks = masks, .pixels = QByteArray::fromHex(pixels)};
}

// Red, green, blue, alpha. In the file such a pixel's bytes run blue, green, red, alpha, so
// "0000ff80" is 0x80FF0000.
const QList<quint32> argbMasks{0xFF0000, 0xFF00, 0xFF, 0xFF000000};

// A file measured at its whole size that holds only its first `kept` bytes
// by the time it is read, as one that shrinks meanwhile.
BitmapReader shrunk(const QByteArray &file, qsizetype kept)
{
    // The reader is used after this function has returned, so the lambda keeps its own copy of the
    // remaining bytes.
    const QByteArray left = file.left(kept);
    return BitmapReader(std::uint64_t(file.size()), [left](std::uint64_t at, std::span<std::uint8_t> into) {
        // Without this check, a read that starts past the remaining bytes would wrap the unsigned
        // subtraction below round to a huge length.
        if (at >= std::uint64_t(left.size()))
            return std::size_t(0);
        // A read across the new end gets what is left: with 20 bytes kept, asking for 40 at byte 0
        // returns 20.
        const std::size_t length = std::min(into.size(), std::size_t(left.size()) - std::size_t(at));
        std::memcpy(into.data(), left.constData() + at, length);
        return length;
    });
}

// Pixel rows longer than the start of the file read at once.
QByteArray wideBitmap()
{
    // A row is 90000 bytes, already a multiple of four, so the pixels need no padding between
    // rows.
    BitmapWriter wide{.width = 30000, .height = 3};
    // The bytes repeat after 256, which does not divide 90000, so neighbouring rows differ and a
    // row read from the wrong place would show.
    for (int i = 0; i < 30000 * 3 * 3; ++i)
        wide.pixels += char(i * 7);
    return wide.bytes();
}

} // namespace

// Two tables drive the tests. The rows of decode() are files built in memory with either the
// pixels they must give or the message they must be refused with. Those of fileShrinks() are read
// through a BitmapReader that announces more bytes than it can deliver, and must end in a set
// message or in the same picture as the whole file.
class BitmapDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void fileShrinks_data();
    void fileShrinks();
};

void BitmapDecoderTest::decode_data()
{
    // The helpers picture, refused and tooLarge stream their values in this order, so a new column
    // has to be added to all of them.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<quint32>>("pixels");
    QTest::addColumn<bool>("hasAlpha");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("tooLarge");

    const auto hex = [](const char *text) { return QByteArray::fromHex(text); };
    // The bottom row comes first in the file: blue and white, two bytes of padding, then red and
    // green. The file is 70 bytes long, 54 of headers and 16 of pixels, and serves the cut and
    // patched rows further down as well.
    const BitmapWriter rgb2x2{.width = 2, .height = 2, .pixels = hex("ff0000 ffffff 0000  0000ff 00ff00 0000")};

    // Each header kind and bit depth.
    picture("12-byte header, 24-bit, bottom-up",
            {.headerSize = 12, .width = 2, .height = 2, .pixels = rgb2x2.pixels}, {red, green, blue, white});
    // The byte a0 starts with the bits 101, which pick the second, first and second colour.
    picture("12-byte header, 1-bit, colours of three bytes",
            {.headerSize = 12, .width = 3, .bitsPerPixel = 1, .palette = {0x123456, 0xABCDEF}, .pixels = hex("a0000000")},
            {0xFFABCDEF, 0xFF123456, 0xFFABCDEF});
    picture("12-byte header, 4-bit",
            {.headerSize = 12, .width = 3, .bitsPerPixel = 4, .palette = palette(16), .pixels = hex("f1200000")},
            {P(15), P(1), P(2)});
    picture("12-byte header, 8-bit",
            {.headerSize = 12, .width = 2, .bitsPerPixel = 8, .palette = palette(256), .pixels = hex("ff070000")},
            {P(255), P(7)});
    // The byte aa holds eight pixels and the top bit of 80 the ninth.
    picture("40-byte header, 1-bit, 9 pixels across two bytes",
            {.width = 9, .bitsPerPixel = 1, .palette = {0x000000, 0xFFFFFF}, .pixels = hex("aa800000")},
            {white, black, white, black, white, black, white, black, white});
    // With the negative height the first stored row is the top one. The fourth nibble of each row
    // is unused.
    picture("40-byte header, 4-bit, top-down, palette of 3 colours",
            {.width = 3, .height = -2, .bitsPerPixel = 4, .coloursUsed = 3, .palette = {0xFF0000, 0x00FF00, 0x0000FF},
             .pixels = hex("01200000 21000000")},
            {red, green, blue, blue, green, red});
    picture("40-byte header, 8-bit, palette of 2 colours",
            {.width = 3, .bitsPerPixel = 8, .coloursUsed = 2, .palette = {0x000000, 0xFFFFFF}, .pixels = hex("00010000")},
            {black, white, black});
    // The pixel 1f80 is 0x801F: its top bit belongs to no channel, so it comes out as plain blue.
    picture("40-byte header, 16-bit is 5-5-5 and full intensity is 255",
            {.width = 4, .bitsPerPixel = 16, .pixels = hex("ff7f 007c e003 1f80")}, {white, red, green, blue});
    picture("40-byte header, 24-bit, top-down",
            {.width = 1, .height = -2, .pixels = hex("0000ff00 ff000000")}, {red, blue});
    picture("40-byte header, 32-bit, fourth byte ignored",
            {.width = 2, .bitsPerPixel = 32, .pixels = hex("0000ff00 00ff0080")}, {red, green});
    // The last pixel is 0x8410, with red 16, green 32 and blue 16. Five bits give 16 << 3 | 16 >>
    // 2 = 0x84, and six give 32 << 2 | 32 >> 4 = 0x82.
    picture("40-byte header, 16-bit 5-6-5 masks after it, widened by repeating top bits",
            masked(40, 16, 3, {0xF800, 0x07E0, 0x001F}, "ffff 00f8 e007 1084", 4), {white, red, green, 0xFF848284});
    picture("40-byte header, 32-bit masks after it in another order",
            masked(40, 32, 3, {0xFF, 0xFF00, 0xFF0000}, "ff000000 0000ff00"), {red, blue});
    picture("40-byte header, alpha bit fields after it",
            masked(40, 32, 6, argbMasks, "0000ff80 00ff00ff"), {0x80FF0000, green}, true);
    // The pixel a005 is 0x05A0; four bits are repeated once, so 5 becomes 0x55 and A becomes 0xAA.
    picture("52-byte header, 4-4-4 masks in it",
            masked(52, 16, 3, {0x0F00, 0x00F0, 0x000F}, "000f a005"), {red, 0xFF55AA00});
    // The first pixel keeps its alpha of 0 because others in the picture have more; the next row
    // shows what happens when none has.
    picture("56-byte header, alpha mask in it",
            masked(56, 32, 3, argbMasks, "0000ff00 00ff0080 ff0000ff", 3), {0x00FF0000, 0x8000FF00, blue}, true);
    picture("56-byte header, every alpha 0 is drawn opaque",
            masked(56, 32, 3, argbMasks, "0000ff00 00ff0000"), {red, green});
    picture("64-byte OS/2 header, 8-bit",
            {.headerSize = 64, .bitsPerPixel = 8, .palette = palette(256), .pixels = hex("05000000")}, {P(5)});
    // OS/2 cuts its header after any field; the colours follow at once, so a
    // field read past the header's end would be taken from them.
    picture("16-byte OS/2 header, 4-bit, a full palette of four-byte colours",
            {.headerSize = 16, .width = 3, .bitsPerPixel = 4, .palette = palette(16), .pixels = hex("f1200000")},
            {P(15), P(1), P(2)});
    // A 20-byte header ends right after the compression field. It cannot name a number of colours,
    // so the palette must be full.
    picture("20-byte OS/2 header, RLE8 with a full palette", withHeader(20, rle8(2, 1, "0107 01ff 0001")), {P(7), P(255)});
    // At 36 bytes the number of colours is the last field still inside the header, so a palette of
    // 2 is possible here.
    picture("36-byte OS/2 header, 8-bit, palette of 2 colours",
            {.headerSize = 36, .width = 3, .bitsPerPixel = 8, .coloursUsed = 2, .palette = {0x000000, 0xFFFFFF},
             .pixels = hex("01000100")},
            {white, black, white});
    picture("46-byte OS/2 header, 1-bit",
            {.headerSize = 46, .width = 2, .bitsPerPixel = 1, .palette = {0xFF0000, 0x0000FF}, .pixels = hex("40000000")},
            {red, blue});
    picture("60-byte OS/2 header, 24-bit, top-down",
            {.headerSize = 60, .width = 1, .height = -2, .pixels = hex("0000ff00 ff000000")}, {red, blue});
    // The masks count just with bit-field compression. Here it is 0, so the fourth bytes 00 and 80
    // do not reach the result.
    picture("108-byte header, uncompressed 32-bit with an alpha mask is opaque",
            masked(108, 32, 0, argbMasks, "0000ff00 00ff0080"), {red, green});
    picture("124-byte header, uncompressed 32-bit with an alpha mask is opaque",
            masked(124, 32, 0, argbMasks, "0000ff00 00ff0080"), {red, green});
    picture("124-byte header, bit fields with alpha",
            masked(124, 32, 3, argbMasks, "0000ff40 00ff00ff"), {0x40FF0000, green}, true);
    // A single alpha bit widens to 0 or 255: 0x7C00 has it clear and 0x801F has it set.
    picture("108-byte header, 16-bit with one alpha bit",
            masked(108, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, "007c 1f80"), {0x00FF0000, blue}, true);

    // Run-length encoding: every instruction, and skipped pixels as colour 0.
    picture("RLE8 runs, separate pixels, end of line, end of bitmap",
            rle8(4, 2, "0105 0003 070809 00 0000 0402 0001"), {P(2), P(2), P(2), P(2), P(5), P(7), P(8), P(9)});
    // The run leaves x at 1; the jump adds 2 and goes up a row, so colour 4 lands in the last
    // column of the middle row. The expected list starts with the top row, which is the last one
    // in the stream.
    picture("RLE8 pixels skipped by a jump, an end of line and the end are colour 0",
            rle8(4, 3, "0103 0002 0201 0104 0000 0106 0001"),
            {P(6), P(0), P(0), P(0), P(0), P(0), P(0), P(4), P(3), P(0), P(0), P(0)});
    // An end of line after the last row is enough to finish the picture.
    picture("RLE8 without an end mark after the last row", rle8(2, 1, "0201 0000"), {P(1), P(1)});
    // The run 0512 alternates between its two colours, giving 1, 2, 1, 2, 1. In the top row the
    // jump skips one pixel, which becomes colour 0.
    picture("RLE4 alternating runs, separate pixels, jump",
            rle4(5, 2, "0512 0000 0003 3450 0002 0100 017f 0001"),
            {P(3), P(4), P(5), P(0), P(7), P(1), P(2), P(1), P(2), P(1)});
    picture("RLE4 five separate pixels padded to an even length", rle4(5, 1, "0005 123450 00 0001"),
            {P(1), P(2), P(3), P(4), P(5)});
    // The second colour, 15, lies past the palette of 8, but a run of one pixel does not use it
    // and so must not be refused for it.
    picture("RLE4 run of one pixel ignores its unused colour", rle4(1, 1, "017f 0001", 8), {P(7)});
    // A colour is three bytes, blue first, so 563412 is 0x123456. The three separate pixels take
    // nine bytes, and a zero makes the length even.
    picture("OS/2 RLE24 runs, separate pixels, end of line, end of bitmap",
            rle24(4, 2, "02 0000ff 02 00ff00 0000 0003 ff0000 ffffff 000000 00 01 563412 0001"),
            {blue, white, black, 0xFF123456, red, red, green, green});
    // There is no palette here to take colour 0 from, so skipped pixels are black.
    picture("OS/2 RLE24 pixels skipped by a jump and the end are black", rle24(3, 2, "0002 0101 01 ff0000 0001", 60),
            {black, blue, black, black, black, black});

    // Runs past the end of a row: the pixels inside it are drawn, the rest
    // dropped without a look at their colours.
    picture("RLE8 rows padded to four pixels, as ImageMagick writes them",
            rle8(3, 2, "0205 0107 0100 0000 0103 0104 0200 0000 0001"), {P(3), P(4), P(0), P(5), P(5), P(7)});
    picture("RLE8 run past a row draws the pixels that fit", rle8(2, 1, "0301 0001"), {P(1), P(1)});
    // The third pixel, ff, falls outside the row and is dropped, so it is not checked against the
    // four colours. Its byte and the padding still have to be passed over to find the end mark.
    picture("RLE8 separate pixels past a row, the dropped one past the palette", rle8(2, 1, "0003 0102ff 00 0001", 4),
            {P(1), P(2)});
    picture("RLE4 run past a row draws the pixels that fit", rle4(3, 1, "0412 0001"), {P(1), P(2), P(1)});
    // The row is already full when the separate pixels come: all three are dropped, but their nine
    // bytes and the padding must be read past.
    picture("OS/2 RLE24 run past a row draws the pixels that fit", rle24(2, 1, "03 0000ff 0003 00ff00 00ff00 00ff00 00 0001"),
            {red, red});

    // Files that are not bitmaps, or not whole.
    refused("empty file", QByteArray(), "the file is empty");
    // The length is given because the text contains zero bytes, at the first of which it would
    // otherwise end.
    refused("GIF file", QByteArray("GIF89a\1\0\1\0\0\0\0", 13), "the file does not start with \"BM\", so it is not a bitmap");
    refused("cut in the header", rgb2x2.bytes().left(30), "the file ends inside the bitmap header");
    // The headers take 54 bytes, so 100 of the table's 1024 are left.
    refused("cut in the colour table", BitmapWriter{.bitsPerPixel = 8, .palette = palette(256)}.bytes().left(154),
            "the file ends inside the colour table");
    // The masks start at byte 54, so the cut at 60 falls in the middle of the second one.
    refused("cut in the masks", masked(40, 16, 3, {0xF800, 0x07E0, 0x001F}, "").bytes().left(60),
            "the file ends inside the colour masks");
    refused("cut in the last row", rgb2x2.bytes().chopped(3), "the file ends before the end of its pixel data");
    // No pixel is lost here, just the padding, but a row counts with its padding and the file is
    // refused.
    refused("last row without its padding", rgb2x2.bytes().chopped(2), "the file ends before the end of its pixel data");
    refused("pixel data said to start in the header", patched(rgb2x2.bytes(), 10, 40),
            "the pixel data is said to start inside the bitmap header");
    refused("pixel data said to start past the end", patched(rgb2x2.bytes(), 10, 10000),
            "the file ends before its pixel data");

    // Header fields the game does not read.
    refused("18-byte header cuts a field", {.headerSize = 18},
            "the bitmap header is 18 bytes long, which is not a kind the game reads (12, 40, 52, 56, 108 or 124, "
            "or an OS/2 header of 16 to 64 bytes cut after a field)");
    refused("72-byte header", {.headerSize = 72},
            "the bitmap header is 72 bytes long, which is not a kind the game reads (12, 40, 52, 56, 108 or 124, "
            "or an OS/2 header of 16 to 64 bytes cut after a field)");
    refused("two planes", {.planes = 2}, "the bitmap has 2 colour planes instead of 1");
    refused("2 bits per pixel", {.bitsPerPixel = 2}, "the bitmap has 2 bits per pixel; the game reads 1, 4, 8, 16, 24 or 32");
    refused("32 bits with the 12-byte header", {.headerSize = 12, .bitsPerPixel = 32},
            "a bitmap with the 12-byte OS/2 header cannot have 32 bits per pixel");
    refused("RLE8 with 4 bits", {.bitsPerPixel = 4, .compression = 1}, "RLE8 compression needs 8 bits per pixel, but the bitmap has 4");
    refused("RLE4 with 8 bits", {.bitsPerPixel = 8, .compression = 2}, "RLE4 compression needs 4 bits per pixel, but the bitmap has 8");
    refused("colour masks with 24 bits", masked(40, 24, 3, {0xFF0000, 0xFF00, 0xFF}, ""),
            "colour masks need 16 or 32 bits per pixel, but the bitmap has 24");
    // The message must be the one about JPEG, so the compression has to be looked at before the 0
    // bits per pixel are refused.
    refused("JPEG inside", {.bitsPerPixel = 0, .compression = 4}, "the bitmap holds a JPEG picture inside, which the game does not read");
    refused("compression 7", {.compression = 7}, "the bitmap uses compression method 7, which the game does not read");
    refused("OS/2 Huffman coding", {.headerSize = 64, .bitsPerPixel = 1, .compression = 3},
            "the OS/2 bitmap is compressed with Huffman coding, which the game does not read");
    // In a 40-byte header 6 stands for bit fields with alpha, so the header's kind must be known
    // before the number is judged.
    refused("OS/2 compression 6", {.headerSize = 64, .compression = 6},
            "the OS/2 bitmap uses compression method 6, which OS/2 does not define");
    refused("OS/2 RLE24 with 8 bits", {.headerSize = 64, .bitsPerPixel = 8, .compression = 4},
            "RLE24 compression needs 24 bits per pixel, but the bitmap has 8");
    refused("width 0", {.width = 0}, "the picture's width is 0");
    refused("negative width", {.width = -3}, "the picture's width is negative");
    refused("height 0", {.height = 0}, "the picture's height is 0");
    refused("top-down RLE8", rle8(2, -2, "0001"), "a run-length compressed bitmap cannot be stored top-down (with a negative height)");
    refused("top-down OS/2 RLE24", rle24(2, -2, "0001"),
            "a run-length compressed bitmap cannot be stored top-down (with a negative height)");

    // The size cap, before anything is allocated, whatever the height's sign.
    tooLarge("5000 x 5000", {.width = 5000, .height = 5000},
             "the picture has 5000 x 5000 pixels, more than the 16777216 the game allows");
    tooLarge("5000 x 5000 top-down", {.width = 5000, .height = -5000},
             "the picture has 5000 x 5000 pixels, more than the 16777216 the game allows");
    // The number of pixels, just under 2^62, still fits a signed 64-bit integer, but four bytes
    // for each would not, so the cap has to be checked on pixels and not on bytes.
    tooLarge("70 bytes claiming 2147483647 x 2147483647 at 32 bits",
             {.headerSize = 56, .width = 2147483647, .height = 2147483647, .bitsPerPixel = 32},
             "the picture has 2147483647 x 2147483647 pixels, more than the 16777216 the game allows");
    // The lowest 32-bit number is written as a subtraction because 2147483648 by itself does not
    // fit an int. Its sign cannot be turned round in 32 bits either, and the message must still
    // show the right height.
    tooLarge("height -2147483648", {.width = 1, .height = -2147483647 - 1},
             "the picture has 1 x 2147483648 pixels, more than the 16777216 the game allows");

    // Colour masks.
    refused("red mask 0", masked(40, 32, 3, {0, 0xFF00, 0xFF}, "0000000000000000"), "the red mask is 0");
    // The blue mask 0xFFF and the green mask 0xFF00 share the bits 0x0F00.
    refused("green and blue masks overlap", masked(40, 32, 3, {0xFF0000, 0xFF00, 0xFFF}, "0000000000000000"),
            "the green and blue masks overlap");
    refused("red mask with a gap", masked(40, 32, 3, {0xF00F0000, 0xFF00, 0xFF}, "0000000000000000"),
            "the red mask 0xF00F0000 is not a single run of bits");
    refused("alpha mask overlaps red", masked(56, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF800000}, "0000000000000000"),
            "the red and alpha masks overlap");
    // The mask 0x10000 is bit 16, the first above a 16-bit pixel.
    refused("16-bit mask past the pixel", masked(40, 16, 3, {0x10000, 0x7E0, 0x1F}, "00000000"),
            "the red mask 0x00010000 does not fit in a 16-bit pixel");

    // Colours past the palette.
    refused("8-bit colour past a palette of 16",
            {.width = 2, .bitsPerPixel = 8, .coloursUsed = 16, .palette = palette(16), .pixels = hex("00c80000")},
            "the palette has 16 colours but a pixel uses colour 200");
    refused("1-bit colour past a palette of 1",
            {.bitsPerPixel = 1, .coloursUsed = 1, .palette = palette(1), .pixels = hex("80000000")},
            "the palette has 1 colour but a pixel uses colour 1");
    refused("RLE8 colour past the palette", rle8(2, 1, "0209 0001", 4), "the palette has 4 colours but a pixel uses colour 9");
    // A run of two uses both nibbles, so the second colour, 12, is checked here, unlike in the run
    // of one pixel further up.
    refused("RLE4 second colour past the palette", rle4(2, 1, "021c 0001", 4),
            "the palette has 4 colours but a pixel uses colour 12");
    refused("RLE8 separate pixel past the palette", rle8(3, 1, "0003 010209 00 0001", 4),
            "the palette has 4 colours but a pixel uses colour 9");

    // Run-length data cut short or running past the picture.
    refused("RLE8 ends before the last row", rle8(2, 2, "0201 0000"), "the run-length data ends before the last row");
    // Four separate pixels are announced and two are there.
    refused("RLE8 cut in separate pixels", rle8(4, 1, "0004 0102"), "the run-length data ends in the middle of a run");
    refused("RLE8 cut after one byte", rle8(4, 1, "03"), "the run-length data ends in the middle of a run");
    refused("OS/2 RLE24 cut in a run's colour", rle24(2, 1, "020000"), "the run-length data ends in the middle of a run");
    // The end of line has already moved past the single row. Stopping there would be accepted;
    // another run is not.
    refused("RLE8 run past the last row", rle8(1, 1, "0101 0000 0101 0001"), "the run-length data goes on past the last row");
    refused("RLE8 end of line past the last row", rle8(1, 1, "0101 0000 0000"), "the run-length data goes on past the last row");
    refused("RLE8 jump past the right edge", rle8(2, 2, "0002 0300"), "a jump in the run-length data goes past the edge of the picture");
    // From the bottom row of two, going up 2 lands on row 2, one past the top.
    refused("RLE8 jump past the top", rle8(2, 2, "0002 0002"), "a jump in the run-length data goes past the edge of the picture");
}

void BitmapDecoderTest::decode()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QList<quint32>, pixels);
    QFETCH(bool, hasAlpha);
    QFETCH(QString, error);
    QFETCH(bool, tooLarge);

    // The fuzzer's seed corpus is these files: BITMAP_CORPUS=fuzz/corpus-bitmap writes them.
    const QString corpus = qEnvironmentVariable("BITMAP_CORPUS");
    if (!corpus.isEmpty()) {
        // The file name is the row's name in lower case, with a hyphen for each stretch of other
        // characters. Two rows whose names differ in punctuation alone would therefore overwrite
        // each other's file.
        QString name = QString::fromLatin1(QTest::currentDataTag()).toLower();
        name.replace(QRegularExpression("[^a-z0-9]+"), "-");
        QFile seed(QDir(corpus).filePath(name + ".bmp"));
        QVERIFY(seed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        seed.write(file);
    }

    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t *>(file.constData()), file.size());
    try {
        const DecodedBitmap bitmap = BitmapDecoder::decode(bytes, maxPixels);
        // Reaching this line with a message expected means a bad file was accepted. Without the
        // check, the failure would show up as a difference in size and hide the reason.
        QVERIFY2(error.isEmpty(), qPrintable("decoded, but should fail with: " + error));
        QCOMPARE(QSize(bitmap.width, bitmap.height), size);
        QCOMPARE(asText(QList<quint32>(bitmap.pixels.begin(), bitmap.pixels.end())), asText(pixels));
        QCOMPARE(bitmap.hasAlpha, hasAlpha);
    } catch (const BitmapTooLarge &refusal) {
        // For a row that should decode, the expected message is empty, so an unexpected refusal
        // fails here and shows its text.
        QCOMPARE(QString::fromUtf8(refusal.what()), error);
        QVERIFY(tooLarge);
    } catch (const BitmapError &refusal) {
        QCOMPARE(QString::fromUtf8(refusal.what()), error);
        // A picture over the cap must arrive as BitmapTooLarge; if it came as a plain BitmapError,
        // the message could match but this would fail.
        QVERIFY(!tooLarge);
    }
}

void BitmapDecoderTest::fileShrinks_data()
{
    QTest::addColumn<QByteArray>("file");
    // How many bytes are left when the decoder reads; the size it is told stays that of the whole
    // file.
    QTest::addColumn<qsizetype>("kept");
    QTest::addColumn<QString>("error"); // none: as the whole file decodes

    const QByteArray wide = wideBitmap();
    // The cuts are placed around the end of the part read at once, so the missing bytes fall in
    // the first read in one row and in a later one in the others.
    const qsizetype head = qsizetype(BitmapBytes::headSize);
    QTest::newRow("rows past the head, whole") << wide << wide.size() << QString();
    QTest::newRow("rows past the head, one byte short") << wide << wide.size() - 1
                                                        << "the file ends before the end of its pixel data";
    QTest::newRow("rows past the head, cut just after it") << wide << head + 1
                                                           << "the file ends before the end of its pixel data";
    QTest::newRow("rows past the head, cut inside it") << wide << head - 1
                                                       << "the file ends before the end of its pixel data";

    const QByteArray small = BitmapWriter{.width = 2, .height = 2, .pixels = QByteArray(16, '\x40')}.bytes();
    QTest::newRow("within the head, whole") << small << small.size() << QString();
    QTest::newRow("within the head, one byte short") << small << small.size() - 1
                                                     << "the file ends before the end of its pixel data";
    // Byte 54 is where the pixels start, so both headers are whole and no pixel is left.
    QTest::newRow("cut before its pixels") << small << qsizetype(54)
                                           << "the file ends before the end of its pixel data";
    QTest::newRow("cut in its header") << small << qsizetype(20) << "the file ends inside the bitmap header";
    QTest::newRow("nothing left") << small << qsizetype(0) << "the file is empty";

    const QByteArray runs = rle8(2, 2, "0201 0000 0202 0001").bytes();
    QTest::newRow("run-length, whole") << runs << runs.size() << QString();
    // Without its last three bytes the stream ends in 02, a run's length with no colour after it.
    QTest::newRow("run-length, cut in a run") << runs << runs.size() - 3
                                              << "the run-length data ends in the middle of a run";
}

// The decoder goes by the size the file was measured at and checks every
// read against it: a file that has shrunk since is refused, never read past
// its end.
void BitmapDecoderTest::fileShrinks()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, kept);
    QFETCH(QString, error);

    QString refusal;
    DecodedBitmap bitmap;
    try {
        BitmapReader bytes = shrunk(file, kept);
        // Makes sure the reader goes by the measured size; if it reported the bytes kept, the rows
        // would test a short file and not one that shrank.
        QCOMPARE(bytes.size(), std::uint64_t(file.size()));
        bitmap = BitmapDecoder::decode(bytes, maxPixels);
    } catch (const BitmapError &refused) {
        refusal = QString::fromUtf8(refused.what());
    }
    // The refusal stays empty if decoding succeeded, so one comparison covers both outcomes. It
    // has to come before the pixels are compared, since after a refusal the bitmap is still the
    // empty one.
    QCOMPARE(refusal, error);
    if (error.isEmpty()) {
        // The whole file is decoded again from memory as the reference, so a reader that delivers
        // everything must give the same picture as a plain span.
        const DecodedBitmap whole = BitmapDecoder::decode(
            std::span(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())), maxPixels);
        QCOMPARE(bitmap.width, whole.width);
        QCOMPARE(bitmap.height, whole.height);
        QVERIFY(bitmap.pixels == whole.pixels);
    }
}

// These tests start no process and need no event loop, so they run without an application object.
QTEST_APPLESS_MAIN(BitmapDecoderTest)
#include "tst_bitmapdecoder.moc"
