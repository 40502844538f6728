// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapdecoder.h"
#include "bitmapfile.h"
#include "bitmapwriter.h"
#include "gameerror.h"
#include "picturefile.h"
#include "timage.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

// Picture files are read from the img folder under the working directory,
// chosen by extension, and every failure keeps the control as it was.
class PictureFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function, and around each data row of a test
    // that has rows. A function ending in _data runs before init, while the working directory is
    // still the old one, so it only builds bytes in memory and leaves the writing of files to the
    // test itself.
    void init();
    void cleanup();
    void load_data();
    void load();
    void failedSwapKeepsControl();
    void autoSizeTakesPictureSize();
    void everySwapReadsTheFileAgain();
    void bitmapTransparency_data();
    void bitmapTransparency();
    void unreadableFile();
    void readFailureSaysWhy();
    void fileShrinksWhileRead();
    void bitmapLargerThanItsHead_data();
    void bitmapLargerThanItsHead();

private:
    static QByteArray hugePng();
    static QByteArray wideBitmap();
    static QByteArray encoded(QSize size, QColor color, const char *format);
    static void write(const QString &name, const QByteArray &bytes);

    // Made by init and deleted by cleanup, so files written for one row are gone before the next
    // row starts.
    QTemporaryDir *dir = nullptr;
    QString previousDir;
};

// A bitmap one of whose rows is longer than the head.
QByteArray PictureFileTest::wideBitmap()
{
    BitmapWriter wide;
    wide.width = 30000;
    wide.height = 3;
    // Three bytes a pixel give rows of 90000 bytes, a multiple of four, so no padding is needed.
    // The byte values repeat every 256 and 90000 leaves 144 over, so the three rows start at
    // different points of the pattern and a mix-up of rows changes the picture.
    for (int i = 0; i < 30000 * 3 * 3; ++i)
        wide.pixels += char(i * 31);
    return wide.bytes();
}

// Encodes a picture of one colour in memory with Qt's own writer. RGB888 has no alpha channel, so
// the encoded file describes an opaque picture.
QByteArray PictureFileTest::encoded(QSize size, QColor color, const char *format)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Replaces the file if it exists. The bytes are flushed when the local QFile goes out of scope, so
// the file is complete once this returns. A failed QVERIFY here leaves only this helper: the test
// is marked as failed, but the caller goes on.
void PictureFileTest::write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void PictureFileTest::init()
{
    dir = new QTemporaryDir;
    // Remembered before the change of directory, because cleanup needs the old path to go back to.
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
    // The only folder the tests start with; the "missing folder" row depends on there being no
    // "pics" beside it.
    QDir().mkdir(QStringLiteral("img"));
}

void PictureFileTest::cleanup()
{
    // Leave the folder before deleting it: some systems refuse to remove the working directory of
    // a running process.
    QDir::setCurrent(previousDir);
    delete dir;
}

// A real PNG whose header claims 100000 x 100000 pixels: a decoder that
// trusted it would try to allocate 40 GB.
QByteArray PictureFileTest::hugePng()
{
    QByteArray png = encoded({1, 1}, Qt::red, "PNG");
    const int ihdr = png.indexOf("IHDR");
    // In a PNG the width follows directly after the four letters of the chunk type and the height
    // comes four bytes later, both big-endian.
    qToBigEndian<quint32>(100000, png.data() + ihdr + 4);
    qToBigEndian<quint32>(100000, png.data() + ihdr + 8);
    // The checksum must match the changed size, or a decoder could reject the chunk as damaged
    // before it looks at the dimensions. It is the usual CRC-32, taken over the 4 bytes of the
    // type and the 13 bytes of chunk data, which makes 17, and is stored inverted right behind
    // them.
    quint32 crc = 0xFFFFFFFF;
    for (int i = ihdr; i < ihdr + 17; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    qToBigEndian<quint32>(~crc, png.data() + ihdr + 17);
    return png;
}

void PictureFileTest::load_data()
{
    // A name ending in a slash makes a directory instead of a file. An empty error means that the
    // load must succeed, and the size is compared only then.
    QTest::addColumn<QString>("fileName");  // created in img/, empty for none
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");      // as the game writes it
    QTest::addColumn<QString>("error");     // the message, or how it starts
    QTest::addColumn<QSize>("size");

    const QByteArray bmp = encoded({30, 20}, Qt::red, "BMP");
    const QByteArray png = encoded({30, 20}, Qt::blue, "PNG");

    // A header that claims 100000 x 100000 pixels, with nothing behind it.
    QByteArray huge = bmp.left(54);
    // Width and height sit at offsets 18 and 22 of a bitmap, little-endian. left() gave a separate
    // byte array, so the intact bitmap used by the other rows does not change.
    qToLittleEndian<qint32>(100000, huge.data() + 18);
    qToLittleEndian<qint32>(100000, huge.data() + 22);

    QTest::newRow("bmp") << "pic.bmp" << bmp << "img\\pic.bmp" << "" << QSize(30, 20);
    QTest::newRow("png") << "pic.png" << png << "img\\pic.png" << "" << QSize(30, 20);
    QTest::newRow("extension in capitals") << "pic.BMP" << bmp << "img\\pic.BMP" << "" << QSize(30, 20);
    QTest::newRow("missing file") << "" << QByteArray() << "img\\none.bmp"
                                  << "Unable to open file \"img\\none.bmp\"" << QSize();
    QTest::newRow("missing folder") << "" << QByteArray() << "pics\\pic.bmp"
                                    << "Unable to open file \"pics\\pic.bmp\"" << QSize();
#ifdef Q_OS_WIN
    // Windows finds a file name in any letter case.
    QTest::newRow("name in other case") << "pic.bmp" << bmp << "img\\PIC.bmp" << "" << QSize(30, 20);
#else
    // Here the name has to match letter for letter, so the file that was written does not answer
    // to this path.
    QTest::newRow("name in other case") << "pic.bmp" << bmp << "img\\PIC.bmp"
                                        << "Unable to open file \"img\\PIC.bmp\"" << QSize();
#endif
    QTest::newRow("empty bmp") << "empty.bmp" << QByteArray() << "img\\empty.bmp"
                               << "Invalid picture file \"img\\empty.bmp\"" << QSize();
    QTest::newRow("empty png") << "empty.png" << QByteArray() << "img\\empty.png"
                               << "Invalid picture file \"img\\empty.png\"" << QSize();
    QTest::newRow("bmp cut in the pixels") << "cut.bmp" << bmp.left(bmp.size() / 2) << "img\\cut.bmp"
                                           << "Invalid picture file \"img\\cut.bmp\"" << QSize();
    QTest::newRow("bmp cut after the header") << "cut.bmp" << bmp.left(54) << "img\\cut.bmp"
                                              << "Invalid picture file \"img\\cut.bmp\"" << QSize();
    QTest::newRow("bmp cut in the header") << "cut.bmp" << bmp.left(20) << "img\\cut.bmp"
                                           << "Invalid picture file \"img\\cut.bmp\"" << QSize();
    QTest::newRow("png cut short") << "cut.png" << png.left(png.size() - 20) << "img\\cut.png"
                                   << "Invalid picture file \"img\\cut.png\"" << QSize();
    QTest::newRow("wrong magic") << "junk.bmp" << QByteArray(500, 'x') << "img\\junk.bmp"
                                 << "Invalid picture file \"img\\junk.bmp\"" << QSize();
    // The bytes are a good picture in the wrong format: the extension picks the decoder, and the
    // content is not used to find a better one.
    QTest::newRow("png named bmp") << "pic.bmp" << png << "img\\pic.bmp"
                                   << "Invalid picture file \"img\\pic.bmp\"" << QSize();
    QTest::newRow("bmp named png") << "pic.png" << bmp << "img\\pic.png"
                                   << "Invalid picture file \"img\\pic.png\"" << QSize();
    // Valid bitmap bytes again, so that only the extension can be the cause of the error.
    QTest::newRow("other extension") << "pic.gif" << bmp << "img\\pic.gif"
                                     << "Unknown picture file extension \"img\\pic.gif\"" << QSize();
    // As short as the "bmp cut after the header" row, yet with another message: the size limit has
    // to be checked before the missing pixel data is noticed.
    QTest::newRow("huge bmp header") << "huge.bmp" << huge << "img\\huge.bmp"
                                     << "Picture too large \"img\\huge.bmp\"" << QSize();
    QTest::newRow("huge png header") << "huge.png" << hugePng() << "img\\huge.png"
                                     << "Picture too large \"img\\huge.png\"" << QSize();
    QTest::newRow("directory") << "dir.bmp/" << QByteArray() << "img\\dir.bmp"
                               << "Unable to open file \"img\\dir.bmp\"" << QSize();
}

void PictureFileTest::load()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QSize, size);

    if (fileName.endsWith(u'/'))
        QVERIFY(QDir().mkdir(QStringLiteral("img/") + fileName));
    else if (!fileName.isEmpty())
        write(QStringLiteral("img/") + fileName, bytes);

    try {
        const QImage picture = PictureFile::load(path.toStdString());
        QVERIFY2(error.isEmpty(), "loaded a picture that should have failed");
        QCOMPARE(picture.size(), size);
    } catch (const GameError &e) {
        // Every string starts with the empty string, so this check alone would let an unexpected
        // exception through in a row that should succeed. The next check catches that case.
        QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
        QVERIFY2(!error.isEmpty(), e.what());
    }
}

void PictureFileTest::failedSwapKeepsControl()
{
    TImage image(nullptr);
    image.setAutoSize(true);
    // The size 7 x 8 differs from the picture's 30 x 20, so the geometry checked below shows that
    // the good picture was loaded and that the failed loads did not resize the control again.
    image.setGeometry(5, 6, 7, 8);
    write(QStringLiteral("img/good.bmp"), encoded({30, 20}, Qt::red, "BMP"));
    write(QStringLiteral("img/bad.bmp"), "not a picture");
    image.LoadFromFile("img\\good.bmp");
    // A widget without a parent counts as hidden until it is shown, so the isHidden check in the
    // loop would mean nothing without this.
    image.setVisible(true);

    // One file fails in decoding and the other in opening, and the control must survive both. The
    // second pass also starts from a control that has already been through a failure.
    for (const char *path : {"img\\bad.bmp", "img\\none.bmp"}) {
        QVERIFY_THROWS_EXCEPTION(GameError, image.LoadFromFile(path));
        QCOMPARE(image.geometry(), QRect(5, 6, 30, 20));
        QCOMPARE(image.picture().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!image.isHidden());
    }
}

// The picture is wider and lower than the control, 80 x 10 against 40 x 40, so automatic sizing
// has to grow one side and shrink the other. The position stays, even with a negative coordinate.
// The first control relies on automatic sizing being off by default.
void PictureFileTest::autoSizeTakesPictureSize()
{
    write(QStringLiteral("img/wide.bmp"), encoded({80, 10}, Qt::red, "BMP"));
    TImage fixed(nullptr);
    TImage sized(nullptr);
    sized.setAutoSize(true);
    for (TImage *image : {&fixed, &sized}) {
        image->setGeometry(3, -1, 40, 40);
        image->LoadFromFile("img\\wide.bmp");
    }
    QCOMPARE(fixed.geometry(), QRect(3, -1, 40, 40));
    QCOMPARE(sized.geometry(), QRect(3, -1, 80, 10));
}

void PictureFileTest::everySwapReadsTheFileAgain()
{
    TImage image(nullptr);
    write(QStringLiteral("img/hover.bmp"), encoded({10, 10}, Qt::red, "BMP"));
    image.LoadFromFile("img\\hover.bmp");
    QCOMPARE(image.picture().pixelColor(0, 0), QColor(Qt::red));
    // Same name and same dimensions, so only the colour can tell a fresh read from a picture
    // remembered by its file name.
    write(QStringLiteral("img/hover.bmp"), encoded({10, 10}, Qt::green, "BMP"));
    image.LoadFromFile("img\\hover.bmp");
    QCOMPARE(image.picture().pixelColor(0, 0), QColor(Qt::green));
}

void PictureFileTest::bitmapTransparency_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<quint32>>("pixels");

    const QList<quint32> argbMasks{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // Pixels are stored blue, green, red: 0000ff is red. Two pixels take 6 bytes, and two zero
    // bytes fill the row up to 8, since bitmap rows end on a multiple of four. fromHex skips the
    // spaces.
    const BitmapWriter opaque{.width = 2, .pixels = QByteArray::fromHex("0000ff 00ff00 0000")};
    // The fourth byte of both pixels is 0 although the header has an alpha mask. If that mask were
    // obeyed without the compression that calls for masks, the picture would be wholly
    // transparent; the expected pixels are opaque.
    const BitmapWriter unusedAlpha{.headerSize = 108, .width = 2, .bitsPerPixel = 32, .masks = argbMasks,
                                   .pixels = QByteArray::fromHex("0000ff00 00ff0000")};
    // With compression 3 the masks count. The bytes 00 00 ff 80 read as the little-endian number
    // 0x80FF0000, which is half-transparent red, and the second pixel has the full alpha of ff.
    const BitmapWriter alpha{.headerSize = 124, .width = 2, .bitsPerPixel = 32, .compression = 3, .masks = argbMasks,
                             .pixels = QByteArray::fromHex("0000ff80 00ff00ff")};
    QTest::newRow("24-bit") << opaque.bytes() << int(QImage::Format_RGB32) << QList<quint32>{0xFFFF0000, 0xFF00FF00};
    QTest::newRow("uncompressed 32-bit with an alpha mask")
        << unusedAlpha.bytes() << int(QImage::Format_RGB32) << QList<quint32>{0xFFFF0000, 0xFF00FF00};
    QTest::newRow("colour masks with alpha")
        << alpha.bytes() << int(QImage::Format_ARGB32) << QList<quint32>{0x80FF0000, 0xFF00FF00};
}

// The decoded pixels reach the picture as they are, transparent only where
// the bitmap says so.
void PictureFileTest::bitmapTransparency()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QFETCH(QList<quint32>, pixels);

    write(QStringLiteral("img/alpha.bmp"), bytes);
    const QImage picture = PictureFile::load("img\\alpha.bmp");
    // The format is compared as well as the pixels, because an opaque bitmap must come out without
    // an alpha channel, not merely with full alpha in it.
    QCOMPARE(picture.format(), QImage::Format(format));
    QCOMPARE(picture.size(), QSize(int(pixels.size()), 1));
    for (int x = 0; x < pixels.size(); ++x)
        QCOMPARE(picture.pixel(x, 0), pixels[x]);
}

void PictureFileTest::unreadableFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no permission bits that make a file unreadable to its owner");
#else
    if (geteuid() == 0)
        QSKIP("root reads every file");
#endif
    write(QStringLiteral("img/locked.bmp"), encoded({10, 10}, Qt::red, "BMP"));
    // No permission at all, not even for the owner. Cleanup can still delete the file, since on
    // Unix that depends on the rights of the folder.
    QFile::setPermissions(QStringLiteral("img/locked.bmp"), {});
    QVERIFY_THROWS_EXCEPTION(GameError, PictureFile::load("img\\locked.bmp"));
}

// A read the system refuses keeps the system's reason: here a file opened
// for writing only, which the reader is told it may read.
void PictureFileTest::readFailureSaysWhy()
{
#ifdef Q_OS_WIN
    QSKIP("the C library of Windows takes the write-only descriptor apart differently");
#else
    write(QStringLiteral("img/writeonly.bmp"), encoded({10, 10}, Qt::red, "BMP"));
    // The decoder is called directly here because PictureFile::load takes a path and opens the
    // file itself, which leaves no way to hand it this descriptor.
    const int descriptor = ::open("img/writeonly.bmp", O_WRONLY);
    QVERIFY(descriptor >= 0);
    QFile file;
    // Opening by descriptor does not check the access mode, so this succeeds and the first real
    // read fails with EBADF. AutoCloseHandle passes the descriptor to the QFile, which closes it.
    QVERIFY(file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QString message;
    try {
        BitmapFile bytes(file);
        BitmapDecoder::decode(bytes, PictureFile::maxPixels);
    } catch (const BitmapError &error) {
        message = QString::fromUtf8(error.what());
    }
    // If nothing was thrown the message is still empty, so this comparison also fails when the
    // read wrongly succeeds.
    QCOMPARE(message, QStringLiteral("the file cannot be read: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
#endif
}

// A file that shrinks after it was measured, while its rows are read.
void PictureFileTest::fileShrinksWhileRead()
{
    const QByteArray bytes = wideBitmap();
    write(QStringLiteral("img/shrinking.bmp"), bytes);
    QFile file(QStringLiteral("img/shrinking.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    BitmapFile measured(file);
    // Shows that the full length was taken before the file is cut; the test depends on that order.
    QCOMPARE(measured.size(), std::uint64_t(bytes.size()));
    // The head stays whole, so the header can still be read and promises three full rows. The file
    // now ends 100 bytes past the head, inside the pixel data, so the failure comes from reading
    // rows.
    QVERIFY(QFile::resize(QStringLiteral("img/shrinking.bmp"), qint64(BitmapBytes::headSize) + 100));
    QString message;
    try {
        BitmapDecoder::decode(measured, PictureFile::maxPixels);
    } catch (const BitmapError &error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, QStringLiteral("the file ends before the end of its pixel data"));
}

void PictureFileTest::bitmapLargerThanItsHead_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Every pixel its own colour, so that a row read from the wrong place
    // shows.
    QImage image(600, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    }
    // Saves with Qt's writer and keeps the pixel format's kind: the indexed copy becomes a bitmap
    // with a palette, the other one has direct colours.
    const auto saved = [](const QImage &picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
        return bytes;
    };
    QTest::newRow("24 bits") << saved(image);
    QTest::newRow("palette of 256") << saved(image.convertToFormat(QImage::Format_Indexed8));

    BitmapWriter topDown;
    topDown.width = 1001; // rows of 3004 bytes: the head holds no whole number of them
    // A negative height says that the first row stored is the top one, so the loop below writes 70
    // rows starting with y = 0.
    topDown.height = -70;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 1001; ++x)
            topDown.pixels.append(char(x)).append(char(y)).append(char(x ^ y));
        topDown.pixels += QByteArray(1, 0);
    }
    QTest::newRow("rows top-down") << topDown.bytes();

    QTest::newRow("a row longer than the head") << wideBitmap();
}

// A bitmap longer than the start of the file that the decoder reads at once
// is read a few rows at a time. These are plain bitmaps, which Qt's own
// decoder reads right.
void PictureFileTest::bitmapLargerThanItsHead()
{
    QFETCH(QByteArray, bytes);
    // Guards the data: a bitmap that fitted into the head would pass without ever testing the
    // reading in parts.
    QVERIFY(std::size_t(bytes.size()) > BitmapBytes::headSize);
    write(QStringLiteral("img/large.bmp"), bytes);

    // Both pictures are brought to the same format of 4 bytes a pixel, so rows can be compared as
    // raw memory whatever format each decoder chose.
    const QImage expected = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    const QImage read = PictureFile::load("img\\large.bmp").convertToFormat(QImage::Format_RGB32);
    // Must come before the loop, which uses the height and width of one picture to read the rows
    // of both.
    QCOMPARE(read.size(), expected.size());
    for (int y = 0; y < read.height(); ++y) {
        QVERIFY2(std::memcmp(read.constScanLine(y), expected.constScanLine(y), std::size_t(read.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }

    // Cut anywhere in its pixels, it gives the error its whole bytes give.
    for (const qsizetype cut : {bytes.size() - 1, bytes.size() / 2, qsizetype(BitmapBytes::headSize) + 1}) {
        // Has to outlive the decoding below, because the span only points into these bytes.
        const QByteArray shorter = bytes.left(cut);
        write(QStringLiteral("img/cut.bmp"), shorter);
        QString wholeError;
        try {
            BitmapDecoder::decode(
                std::span(reinterpret_cast<const std::uint8_t *>(shorter.constData()), std::size_t(shorter.size())),
                1 << 24);
        } catch (const BitmapError &error) {
            wholeError = QString::fromUtf8(error.what());
        }
        // Without an error from the whole bytes there would be nothing to compare with, and the
        // cut would not have damaged the picture.
        QVERIFY(!wholeError.isEmpty());
        try {
            PictureFile::load("img\\cut.bmp");
            QFAIL("a cut bitmap was read");
        } catch (const GameError &error) {
            // PictureFile::load puts the kind of failure and the path as it was given in front,
            // then the decoder's own reason unchanged.
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Invalid picture file \"img\\cut.bmp\": ") + wholeError);
        }
    }
}

// Creates the application object before the slots run; the tests that build a TImage need it, as
// widgets cannot exist without one.
QTEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
