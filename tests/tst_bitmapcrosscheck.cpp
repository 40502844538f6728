// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"
#include "bitmapwriter.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdint>
#include <span>

// Every valid bitmap of a generated corpus must give the same pixels as
// ImageMagick's decoder, which the game never uses.
namespace {

// These numbers go into the header's compression field as they stand, so they have to stay the
// values the file format uses.
enum Compression : quint32 { Plain = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// ImageMagick finds the channel's value v in the top bits of its 8-bit
// result but widens it differently (a 6-bit 63 gives 252); the game repeats
// v's top bits, so full intensity is 255.
quint32 widened(quint32 imageMagick, int bits)
{
    if (bits >= 8)
        return imageMagick;
    // Shifting right gives back v itself: for 6 bits, 252 >> 2 is 63.
    const quint32 value = imageMagick >> (8 - bits);
    quint32 wide = 0;
    // Copies of the value are laid down from the top bit until the byte is full, the last one cut
    // off on the right. With 5 bits and value 16, at is 3 and then -2, so the result is 16 << 3 |
    // 16 >> 2, which is 0x84. A width of 0 would make the step 0 and the loop endless, so an empty
    // alpha mask must not get here; the caller's alphaUsed sees to that.
    for (int at = 8 - bits; at > -bits; at -= bits)
        wide |= at >= 0 ? value << at : value >> -at;
    return wide;
}

// One generated file together with what the comparison needs to turn ImageMagick's output into the
// pixels expected of the game's decoder.
struct Sample
{
    QByteArray file;
    QList<quint32> masks; // empty when the pixels are not given by masks
    // True when the masks are in force and the fourth is not 0. Otherwise the test expects alpha
    // 255 whatever ImageMagick gives.
    bool alphaUsed = false;
};

// Makes valid bitmaps with random contents. One generator runs through the samples in turn, so a
// file depends on the seed and on the calls made before it: a row added in the middle changes the
// contents of the rows after it.
class CorpusWriter
{
public:
    explicit CorpusWriter(quint32 seed)
        : random(seed)
    {
    }

    // A negative height asks for a top-down file. It goes into the header with its sign, while the
    // functions that make the pixels get its absolute value.
    Sample sample(int headerSize, int bitsPerPixel, quint32 compression, QList<quint32> masks, int width,
                  int height)
    {
        // The writer takes the caller's masks here, before the list is rewritten below for the
        // comparison. A plain 16-bit file therefore holds no masks although its sample names
        // three.
        BitmapWriter writer{.headerSize = headerSize, .width = width, .height = height, .bitsPerPixel = bitsPerPixel,
                            .compression = compression, .masks = masks};
        int colours = 0;
        if (bitsPerPixel <= 8) {
            colours = 1 << bitsPerPixel;
            // The 12-byte header has no field for the number of colours, so its palette must be
            // full. For the others about half the files get a shorter one, of 1 to 256 colours at
            // 8 bits, and the pixels must then stay below that number.
            if (headerSize != 12 && random.bounded(2) == 0) {
                colours = 1 + random.bounded(colours);
                writer.coloursUsed = quint32(colours);
            }
            for (int i = 0; i < colours; ++i)
                writer.palette += random.generate() & 0xFFFFFF;
        }
        if (compression == Rle8 || compression == Rle4)
            writer.pixels = runLength(width, qAbs(height), compression == Rle4, colours);
        else
            writer.pixels = plainRows(width, qAbs(height), bitsPerPixel, colours, masks);

        // From here on the masks describe how wide the channels are for the comparison.
        // Uncompressed 16-bit pixels are 5-5-5 without saying so in the file, and the test must
        // know that to widen them; other files without masks have 8-bit channels or palette
        // colours.
        const bool masked = compression == BitFields || compression == AlphaBitFields;
        if (!masked && bitsPerPixel == 16)
            masks = {0x7C00, 0x03E0, 0x001F};
        else if (!masked)
            masks.clear();
        return {writer.bytes(), masks, masked && masks.size() == 4 && masks[3] != 0};
    }

private:
    QByteArray plainRows(int width, int height, int bitsPerPixel, int colours, const QList<quint32> &masks)
    {
        // A row takes up whole groups of 32 bits: 13 pixels of 4 bits are 52 bits, so (52 + 31) /
        // 32 * 4 gives 8 bytes.
        const int stride = (width * bitsPerPixel + 31) / 32 * 4;
        QByteArray rows;
        for (int y = 0; y < height; ++y) {
            QByteArray row(stride, '\0');
            // The padding gets random bytes as well, so a decoder that took it for pixels would
            // show a difference. Palette indexes are then written over the random bytes, since a
            // random one could lie past a short palette.
            for (int i = 0; i < stride; ++i)
                row[i] = char(random.bounded(256));
            if (bitsPerPixel <= 8) {
                const int perByte = 8 / bitsPerPixel;
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel sits in the highest bits of its byte: at 4 bits, x = 0
                    // gives a shift of 4 and x = 1 a shift of 0. The mask clears just this pixel's
                    // bits, so its neighbours in the byte stay.
                    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
                    const quint32 mask = ((1u << bitsPerPixel) - 1) << shift;
                    const quint32 index = random.bounded(colours);
                    row[x / perByte] = char((quint8(row[x / perByte]) & ~mask) | index << shift);
                }
            }
            // Alpha 0 everywhere means the byte is unused; that rule has its
            // own rows in the decoder test.
            if (masks.size() == 4 && masks[3] != 0 && y == 0)
                for (int i = 0; i < bitsPerPixel / 8; ++i)
                    row[i] = char(0xFF);
            rows += row;
        }
        return rows;
    }

    // Writes random instructions while x and y follow the place a decoder would have reached, so
    // that no run, jump or group of separate pixels leaves the picture. Pixels passed over by a
    // jump, an early end of line or an early end of the bitmap are left for the decoder to fill.
    QByteArray runLength(int width, int height, bool fourBits, int colours)
    {
        const auto index = [&] { return quint8(random.bounded(colours)); };
        const auto pair = [&] { return fourBits ? quint8(index() << 4 | index()) : index(); };
        QByteArray stream;
        int x = 0;
        int y = 0;
        while (y < height) {
            const int left = width - x;
            const int choice = random.bounded(12);
            // A full row has no room for another run, so it must end here; choice 0 ends a row
            // early. The last row gets no end-of-line mark, as the end-of-bitmap mark after the
            // loop closes it.
            if (left == 0 || choice == 0) {
                if (++y == height)
                    break;
                stream += QByteArray("\0\0", 2);
                x = 0;
            } else if (choice == 1 && random.bounded(4) == 0) {
                break; // the end of the bitmap, early
            } else if (choice == 2) {
                // The jump may reach the right edge, where left becomes 0 and the next round ends
                // the line. It goes up one row at most, and not from the last one, so y stays
                // below height.
                const int right = random.bounded(left + 1);
                const int up = y + 1 < height ? random.bounded(2) : 0;
                stream += QByteArray("\0\2", 2) + char(right) + char(up);
                x += right;
                y += up;
            } else if (choice < 7 || left < 3) {
                // A row with fewer than 3 pixels left comes here whatever the choice, because
                // separate pixels cannot be stored in groups of 1 or 2: after a zero byte those
                // counts mean end of bitmap and jump.
                const int count = 1 + random.bounded(qMin(left, 255));
                stream += char(count);
                stream += char(pair());
                x += count;
            } else {
                // The count lies between 3 and the smaller of left and 255, the most one byte
                // holds. With 13 pixels left, bounded(11) gives 0 to 10, so the count is 3 to 13.
                const int count = 3 + random.bounded(qMin(left, 255) - 2);
                QByteArray pixels;
                for (int i = 0; i < count; i += fourBits ? 2 : 1)
                    pixels += char(fourBits && i + 1 < count ? pair() : fourBits ? quint8(index() << 4) : index());
                // Separate pixels are padded to an even number of bytes, and the count leaves the
                // padding out: five 4-bit pixels take three bytes and a zero.
                if (pixels.size() % 2)
                    pixels += '\0';
                stream += QByteArray(1, '\0') + char(count) + pixels;
                x += count;
            }
        }
        stream += QByteArray("\0\1", 2);
        // ImageMagick refuses a stream shorter than the rows of the same
        // picture at 8 bits per pixel; bytes after the end are never read.
        const int stride = (width * 8 + 31) / 32 * 4;
        if (stream.size() < stride * height)
            stream.append(stride * height - stream.size(), '\0');
        return stream;
    }

    QRandomGenerator random;
};

} // namespace

// Compares the game's decoder with ImageMagick in two directions. Generated files are decoded by
// both and compared pixel by pixel, and pictures with known pixels are compressed by ImageMagick
// and decoded by the game. Qt Test runs initTestCase first, and a skip there skips the other tests
// too, so they can count on having the program's path.
class BitmapCrossCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameAsImageMagick_data();
    void sameAsImageMagick();
    void runLengthWrittenByImageMagick_data();
    void runLengthWrittenByImageMagick();

private:
    QString convert;
    // The rows reuse the same file names in here, so each file is truncated when it is opened for
    // writing. The folder is removed with the test object.
    QTemporaryDir folder;
};

void BitmapCrossCheckTest::initTestCase()
{
    // Debian's name for ImageMagick 6's convert first: a plain "convert" may
    // be something else that took the name.
    for (const char *name : {"convert-im6.q16", "convert"}) {
        convert = QStandardPaths::findExecutable(name);
        if (!convert.isEmpty())
            break;
    }
    if (convert.isEmpty())
        QSKIP("ImageMagick's convert is not installed (Debian package imagemagick)");
    QVERIFY(folder.isValid());
}

void BitmapCrossCheckTest::sameAsImageMagick_data()
{
    // The names and types must match the QFETCH lines of the test, and the order must match the
    // values streamed in by add.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<quint32>>("masks");
    QTest::addColumn<bool>("alphaUsed");

    // Masks are listed as red, green, blue and then alpha, here and in the 32-bit list; the
    // position tells the test which channel a width belongs to.
    const QList<QList<quint32>> masks16{
        {0x7C00, 0x03E0, 0x001F}, {0xF800, 0x07E0, 0x001F}, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x7C00, 0x03E0, 0x001F, 0x8000},
    };
    const QList<QList<quint32>> masks32{
        {0xFF0000, 0xFF00, 0xFF}, {0xFF, 0xFF00, 0xFF0000}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
        {0xFF000000, 0xFF0000, 0xFF00, 0xFF},
    };

    CorpusWriter writer(20261215);
    int number = 0;
    const auto add = [&](int header, int bits, quint32 compression, const QList<quint32> &masks) {
        // These widths leave different amounts of padding: 24-bit rows of 1, 6 and 13 pixels need
        // 1, 2 and 1 bytes of it.
        for (const int width : {1, 6, 13}) {
            for (const bool topDown : {false, true}) {
                // Neither the 12-byte header nor run-length data has a top-down form; the decoder
                // refuses the latter.
                if (topDown && (header == 12 || compression == Rle8 || compression == Rle4))
                    continue;
                const int height = 2 + width % 3;
                const Sample sample = writer.sample(header, bits, compression, masks, width, topDown ? -height : height);
                // The running number keeps the names apart, since rows that differ in their masks
                // alone would otherwise be called the same.
                const QString name = QStringLiteral("%1: %2-byte header, %3 bits, compression %4, %5 x %6 %7")
                                         .arg(++number)
                                         .arg(header)
                                         .arg(bits)
                                         .arg(compression)
                                         .arg(width)
                                         .arg(height)
                                         .arg(topDown ? "top-down" : "bottom-up");
                QTest::newRow(qPrintable(name)) << sample.file << sample.masks << sample.alphaUsed;
            }
        }
    };

    for (const int header : {12, 40, 52, 56, 64, 108, 124}) {
        for (const int bits : {1, 4, 8, 16, 24, 32}) {
            if (header == 12 && (bits == 16 || bits == 32))
                continue;
            // ImageMagick reads the colours after the 64-byte OS/2 header
            // as three bytes each; OS/2 writes four, as the decoder test's
            // row for that header shows (Pillow reads them as we do).
            if (header == 64 && bits <= 8)
                continue;
            add(header, bits, Plain, {});
            // The 12-byte header has no compression field, so plain rows are all it can have.
            if (header == 12)
                continue;
            if (bits == 8)
                add(header, bits, Rle8, {});
            if (bits == 4)
                add(header, bits, Rle4, {});
            // After a 64-byte OS/2 header compression 3 means Huffman coding, not colour masks, so
            // it gets no bit-field rows.
            if ((bits == 16 || bits == 32) && header != 64) {
                for (const QList<quint32> &masks : bits == 16 ? masks16 : masks32) {
                    // Only the 56-byte header and longer ones hold an alpha mask.
                    if (header < 56 && masks.size() == 4)
                        continue;
                    add(header, bits, BitFields, masks);
                }
            }
        }
    }
}

void BitmapCrossCheckTest::sameAsImageMagick()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<quint32>, masks);
    QFETCH(bool, alphaUsed);

    const QString bitmapPath = folder.filePath("picture.bmp");
    const QString rawPath = folder.filePath("picture.rgba");
    QFile bitmapFile(bitmapPath);
    QVERIFY(bitmapFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(bitmapFile.write(file), file.size());
    // Closing writes out what is still buffered, so ImageMagick finds the whole file.
    bitmapFile.close();

    QProcess process;
    // The RGBA format is bare pixels, four bytes each, with no header or row padding, top row
    // first. That is what lets the loop below find pixel i at byte i * 4.
    process.start(convert, {bitmapPath, "-depth", "8", "RGBA:" + rawPath});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QFile rawFile(rawPath);
    QVERIFY(rawFile.open(QIODevice::ReadOnly));
    const QByteArray raw = rawFile.readAll();

    DecodedBitmap ours;
    try {
        ours = BitmapDecoder::decode(
            std::span(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())), 1 << 24);
    } catch (const BitmapError &error) {
        QFAIL(qPrintable(QStringLiteral("refused by our decoder: %1").arg(error.what())));
    }
    // This must come before the loop, which reads raw by the number of our pixels. Widening before
    // the multiplication keeps it out of int.
    QCOMPARE(raw.size(), qsizetype(ours.width) * ours.height * 4);

    // Without masks the widths stay 8 and widened returns the channels unchanged. A mask is one
    // run of bits, so the number of its set bits is its width: 0x07E0 gives 6.
    QList<int> bits{8, 8, 8, 8};
    for (int i = 0; i < masks.size(); ++i)
        bits[i] = std::popcount(masks[i]);
    for (qsizetype i = 0; i < qsizetype(ours.pixels.size()); ++i) {
        // Going through quint8 matters where char is signed: 0xFF would otherwise be extended to
        // 0xFFFFFFFF and spill into the other channels.
        const auto channel = [&](int at) { return quint32(quint8(raw[i * 4 + at])); };
        // A bitmap without colour masks, or with a zero alpha mask, is opaque.
        const quint32 alpha = alphaUsed ? widened(channel(3), bits[3]) : 0xFF;
        const quint32 expected = alpha << 24 | widened(channel(0), bits[0]) << 16 | widened(channel(1), bits[1]) << 8
                                 | widened(channel(2), bits[2]);
        if (ours.pixels[i] != expected)
            QFAIL(qPrintable(QStringLiteral("pixel %1 of %2 x %3: ours %4, ImageMagick's %5")
                                 .arg(i)
                                 .arg(ours.width)
                                 .arg(ours.height)
                                 .arg(ours.pixels[i], 8, 16, QChar('0'))
                                 .arg(expected, 8, 16, QChar('0'))));
    }
}

void BitmapCrossCheckTest::runLengthWrittenByImageMagick_data()
{
    QTest::addColumn<int>("width");
    // ImageMagick pads each run-length row to a multiple of four pixels, so
    // for these widths a row's last run goes past its end.
    for (const int width : {1, 2, 3, 5, 6, 7, 13, 30})
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels across").arg(width))) << width;
}

void BitmapCrossCheckTest::runLengthWrittenByImageMagick()
{
    QFETCH(int, width);
    constexpr int height = 3;

    // A top-down 24-bit picture of 20 colours in short runs, so that the
    // last run of a row is sometimes one of several pixels.
    QRandomGenerator random{quint32(width)};
    QList<quint32> colours;
    for (int i = 0; i < 20; ++i)
        colours += 0xFF000000 | (random.generate() & 0xFFFFFF);
    QList<quint32> pixels;
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The first pixel of a row is freshly picked, so last() is not called on an empty
            // list.
            const bool repeat = x > 0 && random.bounded(2) == 0;
            pixels += repeat ? pixels.last() : colours[random.bounded(colours.size())];
            rows += BitmapWriter::littleEndian(pixels.last(), 3);
        }
        // Pads a row to a multiple of four bytes: 5 pixels are 15 bytes and get one more. The
        // outer remainder turns 4 into 0 for a row that needs none.
        rows.append((4 - width * 3 % 4) % 4, '\0');
    }
    // The negative height stores the rows from the top, in the same order as the pixels list the
    // result is compared with.
    const BitmapWriter source{.width = width, .height = -height, .pixels = rows};

    const QString sourcePath = folder.filePath("source.bmp");
    const QString compressedPath = folder.filePath("compressed.bmp");
    QFile sourceFile(sourcePath);
    QVERIFY(sourceFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(sourceFile.write(source.bytes()), source.bytes().size());
    sourceFile.close();
    QProcess process;
    // BMP3 asks for the 40-byte header. With 20 colours at most, the picture fits an 8-bit palette
    // without a change of colour, so the decoded pixels can be compared exactly.
    process.start(convert, {sourcePath, "-type", "Palette", "-compress", "RLE", "BMP3:" + compressedPath});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QFile compressedFile(compressedPath);
    QVERIFY(compressedFile.open(QIODevice::ReadOnly));
    const QByteArray file = compressedFile.readAll();
    // The compression field takes up bytes 30 to 33, so the file must reach past them before it is
    // indexed.
    QVERIFY(file.size() > 34);
    QCOMPARE(quint8(file[30]), quint8(1)); // BI_RLE8: the file holds what this test is about

    try {
        const DecodedBitmap ours = BitmapDecoder::decode(
            std::span(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())), 1 << 24);
        QCOMPARE(QSize(ours.width, ours.height), QSize(width, height));
        QCOMPARE(QList<quint32>(ours.pixels.begin(), ours.pixels.end()), pixels);
    } catch (const BitmapError &error) {
        QFAIL(qPrintable(QStringLiteral("refused by our decoder: %1").arg(error.what())));
    }
}

QTEST_GUILESS_MAIN(BitmapCrossCheckTest)
#include "tst_bitmapcrosscheck.moc"
