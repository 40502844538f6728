// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "dispatcher.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "processmemory.h"
#include "tbai2.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <filesystem>
#ifndef Q_OS_WIN
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What stands at a picture's path.
enum class Place { File, Directory, NamedPipe, Unreadable, LinkLoop };

const QPoint lessonEmptySpot(400, 300);

// Peak resident memory over one action. Writing 5 to /proc/self/clear_refs
// sets the peak back to the current size; in initTestCase the allocator is
// told to give every large block pages of its own, so that a picture decoded
// into the freed pages of an earlier one is still seen.
class PeakMemory
{
public:
    [[nodiscard]] bool start()
    {
        startKilobytes = ProcessMemory::resetPeak() ? ProcessMemory::residentKilobytes() : -1;
        return startKilobytes > 0;
    }

    long growthKilobytes() const { return ProcessMemory::peakKilobytes() - startKilobytes; }

private:
    long startKilobytes = 0;
};

GameFixture::Picture pictureNamed(const QString &name)
{
    for (const GameFixture::Picture &picture : GameFixture::pictures()) {
        if (name == QLatin1String(picture.name))
            return picture;
    }
    qFatal("no test picture %s", qPrintable(name));
}

// The bytes GameFixture writes for a picture.
QByteArray genuineBytes(const GameFixture::Picture &picture)
{
    const bool png = QByteArray(picture.name).endsWith(".png");
    QImage image(picture.size, png ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    image.fill(picture.color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, png ? "PNG" : "BMP");
    return bytes;
}

QByteArray otherFormat(const GameFixture::Picture &picture)
{
    QImage image(picture.size, QImage::Format_RGB888);
    image.fill(picture.color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, QByteArray(picture.name).endsWith(".png") ? "BMP" : "PNG");
    return bytes;
}

quint32 pngCrc(const QByteArray &typeAndData)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : typeAndData) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(data.size(), chunk.data());
    const QByteArray typeAndData = type + data;
    chunk += typeAndData;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(typeAndData), crc.data());
    return chunk + crc;
}

QByteArray pngHeader(quint32 width, quint32 height, quint8 bitDepth, quint8 colourType)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    return pngChunk("IHDR", header);
}

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// A valid 20000 x 20000 black-and-white PNG of zeros: 50 KB of file, 50 MB
// of compressed rows, 1.6 GB as a picture. Built once.
const QByteArray &decompressionBomb()
{
    static const QByteArray bomb = [] {
        const int side = 20000;
        const QByteArray rows(qsizetype(side) * (1 + side / 8), '\0');
        const QByteArray compressed = qCompress(rows, 9).mid(4); // qCompress puts the length first
        return pngSignature + pngHeader(side, side, 1, 0) + pngChunk("IDAT", compressed)
            + pngChunk("IEND", {});
    }();
    return bomb;
}

QByteArray bitmapFileHeader(qint64 fileSize, qint64 pixelsAt)
{
    QByteArray header(14, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(fileSize, header.data() + 2);
    qToLittleEndian<quint32>(pixelsAt, header.data() + 10);
    return header;
}

// Rows bottom up, each padded to four bytes.
QByteArray bitmapRows(const QImage &image, int bytesPerPixel)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const int stride = (rgb.width() * bytesPerPixel + 3) / 4 * 4;
    QByteArray pixels(qsizetype(stride) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *source = reinterpret_cast<const uchar *>(rgb.constScanLine(rgb.height() - 1 - y));
        char *row = pixels.data() + qsizetype(y) * stride;
        for (int x = 0; x < rgb.width(); ++x)
            std::memcpy(row + x * bytesPerPixel, source + x * 4, bytesPerPixel); // B, G, R, A
    }
    return pixels;
}

// A 32-bit bitmap with colour masks (BI_BITFIELDS), as many painting
// programs save; the masks follow the 40-byte header. A height without
// rows gives a header and nothing else.
QByteArray bitFieldsBitmap(const GameFixture::Picture &picture, QSize claimed = {})
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(picture.color);
    const QByteArray pixels = claimed.isValid() ? QByteArray() : bitmapRows(image, 4);
    const QSize size = claimed.isValid() ? claimed : picture.size;
    QByteArray info(40 + 12, '\0');
    qToLittleEndian<quint32>(40, info.data());
    qToLittleEndian<qint32>(size.width(), info.data() + 4);
    qToLittleEndian<qint32>(size.height(), info.data() + 8);
    qToLittleEndian<quint16>(1, info.data() + 12);
    qToLittleEndian<quint16>(32, info.data() + 14);
    qToLittleEndian<quint32>(3, info.data() + 16);
    qToLittleEndian<quint32>(0x00FF0000, info.data() + 40);
    qToLittleEndian<quint32>(0x0000FF00, info.data() + 44);
    qToLittleEndian<quint32>(0x000000FF, info.data() + 48);
    return bitmapFileHeader(14 + info.size() + pixels.size(), 14 + info.size()) + info + pixels;
}

// A 24-bit bitmap with the old 12-byte OS/2 header.
QByteArray os2Bitmap(const GameFixture::Picture &picture)
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(picture.color);
    const QByteArray pixels = bitmapRows(image, 3);
    QByteArray info(12, '\0');
    qToLittleEndian<quint32>(12, info.data());
    qToLittleEndian<quint16>(picture.size.width(), info.data() + 4);
    qToLittleEndian<quint16>(picture.size.height(), info.data() + 6);
    qToLittleEndian<quint16>(1, info.data() + 8);
    qToLittleEndian<quint16>(24, info.data() + 10);
    return bitmapFileHeader(14 + 12 + pixels.size(), 14 + 12) + info + pixels;
}

QByteArray bitmapClaimingHugeSize(const QByteArray &bitmap)
{
    QByteArray header = bitmap.left(54);
    qToLittleEndian<qint32>(100000, header.data() + 18);
    qToLittleEndian<qint32>(100000, header.data() + 22);
    return header;
}

// The lesson window opened as from the menu, the pointer on an empty spot.
// The headless platform hands the pointer to the first window under it, so
// the main window steps aside.
void openLesson(GameFixture &)
{
    baihoc2::bai2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(baihoc2::bai2));
    main_window::index->move(main_window::index->x() + 3000, main_window::index->y());
    QTest::mouseMove(baihoc2::bai2, lessonEmptySpot);
}

QPoint centreOf(QWidget *control)
{
    return control->geometry().center();
}

// Where the game reads a picture: what the player has done before, the
// action that reads it, and the control the picture goes to. The two
// creation handlers run once at start; here they run again on the started
// game.
struct Reader
{
    const char *picture;
    void (*before)(GameFixture &game);
    void (*read)();
    TImage *(*control)();
    // Another picture that the same action reads, if any.
    const char *alsoRead = nullptr;
};

const Reader readers[] = {
    {"img.bmp", [](GameFixture &) {},
     [] { Dispatcher::run([] { main_window::index->FormCreate(); }); },
     [] { return main_window::index->nen; }},
    {"chonnv.bmp", [](GameFixture &) {},
     [] { PlayerInput::click(main_window::index->batdau); },
     [] { return main_window::index->nen; }},
    {"trai.bmp", [](GameFixture &) {},
     [] { PlayerInput::click(main_window::index->batdau); },
     [] { return main_window::index->nhanvat; }, "chonnv.bmp"},
    {"gai.bmp", [](GameFixture &game) { game.writeProfile("Lan\ngai\n3\n"); },
     [] { PlayerInput::click(main_window::index->batdau); },
     [] { return main_window::index->nhanvat; }, "chonnv.bmp"},
    {"img_2.bmp", [](GameFixture &) { PlayerInput::click(main_window::index->batdau); },
     [] { PlayerInput::click(main_window::index->nhanvat); },
     [] { return main_window::index->nen; }},
    {"nen1.bmp", [](GameFixture &) {},
     [] { Dispatcher::run([] { baihoc2::bai2->FormCreate(); }); },
     [] { return baihoc2::bai2->nen; }},
    {"choigame_2.bmp", openLesson,
     [] { QTest::mouseMove(baihoc2::bai2, centreOf(baihoc2::bai2->choigame)); },
     [] { return baihoc2::bai2->choigame; }},
    {"choigame.bmp",
     [](GameFixture &game) {
         openLesson(game);
         QTest::mouseMove(baihoc2::bai2, centreOf(baihoc2::bai2->choigame));
     },
     [] { QTest::mouseMove(baihoc2::bai2, lessonEmptySpot); },
     [] { return baihoc2::bai2->choigame; }},
    {"bxh_2.bmp", openLesson,
     [] { QTest::mouseMove(baihoc2::bai2, centreOf(baihoc2::bai2->bxh)); },
     [] { return baihoc2::bai2->bxh; }},
    {"bxh.bmp",
     [](GameFixture &game) {
         openLesson(game);
         QTest::mouseMove(baihoc2::bai2, centreOf(baihoc2::bai2->bxh));
     },
     [] { QTest::mouseMove(baihoc2::bai2, lessonEmptySpot); },
     [] { return baihoc2::bai2->bxh; }},
    {"dienthoai.png", openLesson,
     [] { PlayerInput::click(baihoc2::bai2->choigame); },
     [] { return baihoc2::bai2->nen; }},
};

const Reader &readerOf(const QString &picture)
{
    for (const Reader &reader : readers) {
        if (picture == QLatin1String(reader.picture))
            return reader;
    }
    qFatal("no reader for %s", qPrintable(picture));
}

void place(GameFixture &game, const QString &relativePath, Place kind, const QByteArray &bytes)
{
    const QString path = game.path(relativePath);
    game.removeFile(relativePath);
    switch (kind) {
    case Place::File:
    case Place::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (kind == Place::Unreadable)
            QVERIFY(file.setPermissions(QFile::WriteOwner));
        break;
    }
    case Place::Directory:
        QVERIFY(QDir().mkpath(path));
        break;
    case Place::NamedPipe:
#ifdef Q_OS_WIN
        QFAIL("Windows has no named pipes in the file system");
#else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case Place::LinkLoop: {
        // img/x -> img/x.loop -> img/x
        std::error_code error;
        const std::filesystem::path file = path.toStdString();
        std::filesystem::path loop = file;
        loop += ".loop";
        std::filesystem::create_symlink(loop.filename(), file, error);
        QVERIFY(!error);
        std::filesystem::create_symlink(file.filename(), loop, error);
        QVERIFY(!error);
        break;
    }
    }
}

} // namespace

// Broken, hostile and huge files in the places of the game's pictures and
// of its hero profile, read by the game's own handlers.
class HostileFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void picture_data();
    void picture();
    void profile_data();
    void profile();
};

void HostileFilesTest::initTestCase()
{
    Application::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    // The first text a program lays out starts the font machinery, megabytes
    // that no picture read needs. The game does that when a screen with text
    // first shows, which for the menu is within the read measured below.
    QVERIFY(QFontMetrics(QFont(QStringLiteral("Tahoma"))).horizontalAdvance(QStringLiteral("Học")) > 0);
#ifdef __GLIBC__
    // A fixed threshold: without it glibc raises the threshold after the
    // first large free and serves later pictures from pages already counted.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void HostileFilesTest::picture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("placed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // exact, or ending in ": " before Qt's reason; none for a good file

    const auto row = [](const char *name, const char *what, Place placed, const QByteArray &bytes,
                        const QString &message) {
        QTest::addRow("%s: %s", name, what) << QString::fromLatin1(name) << int(placed) << bytes << message;
    };
    const auto written = [](const char *name) { return QStringLiteral("\"img\\%1\"").arg(QLatin1String(name)); };
    const auto invalid = [&](const char *name, const char *reason) {
        return QStringLiteral("Invalid picture file %1: %2.").arg(written(name), QLatin1String(reason));
    };
    const auto tooLarge = [&](const char *name) { return QStringLiteral("Picture too large %1.").arg(written(name)); };

    // Every handler that reads a picture, once with its genuine file and
    // once with that file one byte short: the wiring of each reader, its
    // error naming the file it read, and the control keeping what it
    // showed. The decoders' own paths are below, once each.
    const char *const bitmapDefects = "nen1.bmp";
    const char *const pngDefects = "dienthoai.png";
    for (const Reader &reader : readers) {
        if (qstrcmp(reader.picture, bitmapDefects) == 0 || qstrcmp(reader.picture, pngDefects) == 0)
            continue;
        const QByteArray genuine = genuineBytes(pictureNamed(QLatin1String(reader.picture)));
        row(reader.picture, "genuine", Place::File, genuine, {});
        row(reader.picture, "one byte short", Place::File, genuine.chopped(1),
            invalid(reader.picture, "the file ends before the end of its pixel data"));
    }

    // Each message and branch of the bitmap decoder and of its caller once,
    // through the large lesson background, so that the memory limit means
    // something. A cut at the start or in the middle of the pixels ends in
    // the same check as the cut one byte short, and so do the colour-mask
    // and OS/2 files cut short; wrong first bytes and a PNG decompression
    // bomb end where a PNG named .bmp ends; a run-length header of
    // 20000 x 20000 is refused by the same pixel cap as the plain header.
    // The header of 4000 x 4000, just under the pixel cap, without pixels
    // ends in the truncation check too, but it is the one file whose memory
    // limit would see a picture allocated before the check.
    {
        const char *name = bitmapDefects;
        const GameFixture::Picture picture = pictureNamed(QLatin1String(name));
        const QByteArray genuine = genuineBytes(picture);
        const QString pixelsCut = invalid(name, "the file ends before the end of its pixel data");
        row(name, "genuine", Place::File, genuine, {});
        row(name, "32-bit with colour masks", Place::File, bitFieldsBitmap(picture), {});
        row(name, "OS/2 header", Place::File, os2Bitmap(picture), {});
        row(name, "empty", Place::File, {}, invalid(name, "the file is empty"));
        row(name, "cut in the file header", Place::File, genuine.left(14),
            invalid(name, "the file ends inside the bitmap header"));
        row(name, "cut in the picture header", Place::File, genuine.left(30),
            invalid(name, "the file ends inside the bitmap header"));
        row(name, "one byte short", Place::File, genuine.chopped(1), pixelsCut);
        row(name, "32-bit with colour masks, header claims 4000 x 4000", Place::File,
            bitFieldsBitmap(picture, {4000, 4000}), pixelsCut);
        row(name, "PNG named .bmp", Place::File, otherFormat(picture),
            invalid(name, "the file does not start with \"BM\", so it is not a bitmap"));
        row(name, "header claims 100000 x 100000", Place::File, bitmapClaimingHugeSize(genuine), tooLarge(name));
    }

    // PNG files are Qt's to decode, with the same reason for every file it
    // cannot read; PictureFile asks for the size first and refuses one over
    // the cap, then reads. A bitmap named .png shows that the format comes
    // from the name; an empty file, wrong first bytes and any file cut
    // before its pixel data end where it ends, with no size. A file cut in
    // its pixel data has a size under the cap and fails in the read. A
    // header that only claims a huge size ends where the decompression bomb
    // ends.
    {
        const char *name = pngDefects;
        const GameFixture::Picture picture = pictureNamed(QLatin1String(name));
        const QByteArray genuine = genuineBytes(picture);
        const QString unreadable = QStringLiteral("Invalid picture file %1: ").arg(written(name));
        row(name, "genuine", Place::File, genuine, {});
        row(name, "bitmap named .png", Place::File, otherFormat(picture), unreadable);
        row(name, "cut in the pixel data", Place::File, genuine.chopped(20), unreadable);
        row(name, "PNG decompression bomb", Place::File, decompressionBomb(), tooLarge(name));
    }

    // What stands in the place of a file fails the same check before any
    // decoder, whatever the format.
    {
        const char *name = bitmapDefects;
        const QString cannotOpen = QStringLiteral("Unable to open file %1.").arg(written(name));
        const QByteArray genuine = genuineBytes(pictureNamed(QLatin1String(name)));
        row(name, "directory", Place::Directory, {}, cannotOpen);
        row(name, "named pipe", Place::NamedPipe, {}, cannotOpen);
        row(name, "no read permission", Place::Unreadable, genuine, cannotOpen);
        row(name, "symbolic link loop", Place::LinkLoop, {}, cannotOpen);
    }
}

// The error dialog says what is wrong with which file, the control keeps
// its picture, and the read takes under a second and no more memory than
// the picture itself needs, give or take a few megabytes.
void HostileFilesTest::picture()
{
    QFETCH(QString, picture);
    QFETCH(int, placed);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

#ifdef Q_OS_WIN
    if (Place(placed) == Place::NamedPipe)
        QSKIP("Windows has no named pipes in the file system");
    if (Place(placed) == Place::Unreadable)
        QSKIP("Windows has no permission bits that make a file unreadable to its owner");
    if (Place(placed) == Place::LinkLoop)
        QSKIP("symbolic links need administrator rights on Windows");
#else
    if (Place(placed) == Place::Unreadable && geteuid() == 0)
        QSKIP("root reads every file");
#endif

    const Reader &reader = readerOf(picture);
    GameFixture game;
    game.start();
    reader.before(game);
    QCOMPARE(game.reporter.messages, QStringList());

    const QString relativePath = QStringLiteral("img/") + picture;
    place(game, relativePath, Place(placed), bytes);
    TImage *control = reader.control();
    const QImage before = control->picture();
    const bool visibleBefore = control->isVisible();
    const QSize genuineSize = pictureNamed(picture).size;
    const long pictureKilobytes = long(genuineSize.width()) * genuineSize.height() * 4 / 1024;

    PeakMemory memory;
    // The memory measure needs a peak that can be set back, which only
    // Linux has; everything else is checked on Windows too.
    if (ProcessMemory::peakResettable)
        QVERIFY2(memory.start(), "cannot reset the peak resident size");
    reader.read();
    const long grown = memory.growthKilobytes();

    if (message.isEmpty()) {
        QCOMPARE(game.reporter.messages, QStringList());
        QCOMPARE(control->picture().pixelColor(0, 0), GameFixture::colorOf(qPrintable(picture)));
        QCOMPARE(control->picture().size(), genuineSize);
        // The measure sees a large picture's own pages, so the limit below is not blind.
        // The address sanitizer's allocator keeps freed memory resident and
        // hands it out again, so there a new picture may add no pages at all.
        if (ProcessMemory::peakResettable && !ProcessMemory::underAddressSanitizer && pictureKilobytes > 1024)
            QVERIFY2(grown > pictureKilobytes * 9 / 10, qPrintable(QStringLiteral("%1 KiB seen").arg(grown)));
    } else {
        QCOMPARE(game.reporter.messages.size(), 1);
        const QString shown = game.reporter.messages.first();
        if (message.endsWith(QLatin1String(": ")))
            QVERIFY2(shown.startsWith(message) && shown.size() > message.size() + 1, qPrintable(shown));
        else
            QCOMPARE(shown, message);
        QCOMPARE(control->picture(), before);
        QCOMPARE(control->isVisible(), visibleBefore);
    }
    // The click that shows a hero's picture also reads the background of
    // the same screen.
    long readKilobytes = pictureKilobytes;
    if (reader.alsoRead) {
        const QSize alsoSize = pictureNamed(QLatin1String(reader.alsoRead)).size;
        readKilobytes += long(alsoSize.width()) * alsoSize.height() * 4 / 1024;
    }
    if (ProcessMemory::peakResettable)
        QVERIFY2(grown < readKilobytes + 4096,
                 qPrintable(QStringLiteral("%1 KiB more memory for pictures of %2 KiB").arg(grown).arg(readKilobytes)));
}

void HostileFilesTest::profile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // none when the profile loads
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("heroPicture");

    const QByteArray megabyte(1 << 20, 'A');
    const QByteArray bigSize(20 << 20, '\0');
    QTest::newRow("name of 1 MB") << megabyte + "\ntrai\n5\n" << "" << megabyte << "trai.bmp";
    QTest::newRow("gender of 1 MB") << "Minh\n" + megabyte + "\n5\n" << "" << QByteArray("Minh") << "gai.bmp";
    QTest::newRow("level of 1 MB of digits") << "Minh\ntrai\n" + QByteArray(1 << 20, '9') << "Invalid input."
                                             << QByteArray() << "";
    QTest::newRow("level of 1 MB of zeros") << "Minh\ntrai\n" + QByteArray(1 << 20, '0') << "" << QByteArray("Minh")
                                            << "trai.bmp";
    QTest::newRow("NUL bytes in the name") << QByteArray("Mi\0nh\ntrai\n5\n", 13) << "" << QByteArray("Mi\0nh", 5)
                                           << "trai.bmp";
    QTest::newRow("1 MB of NUL bytes") << QByteArray(1 << 20, '\0') << "" << QByteArray(1 << 20, '\0') << "gai.bmp";
    QTest::newRow("invalid UTF-8 in the name") << QByteArray("\xff\xfe\xc0\xafMinh\xe1\x80\ntrai\n5\n") << ""
                                               << QByteArray("\xff\xfe\xc0\xafMinh\xe1\x80") << "trai.bmp";
    QTest::newRow("20 MB without a line end") << QByteArray(bigSize).fill('A') << "" << QByteArray(bigSize).fill('A')
                                              << "gai.bmp";
    QTest::newRow("20 MB of line ends") << QByteArray(bigSize).fill('\n') << "" << QByteArray() << "";
    QTest::newRow("20 MB after the end-of-file byte") << "Minh\ntrai\n7\x1a" + QByteArray(bigSize).fill('x') << ""
                                                      << QByteArray("Minh") << "trai.bmp";
}

// The profile loads or fails as the reader's rules say, and the menu shows
// the name however long it is. A reader that hangs ends in CTest's time-out;
// how the time grows with the file's size is measured in bench/.
void HostileFilesTest::profile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QByteArray, name);
    QFETCH(QString, heroPicture);

    GameFixture game;
    game.writeProfile(bytes);
    game.start();
    Tindex *index = main_window::index;

    PlayerInput::click(index->batdau);
    if (!message.isEmpty()) {
        QCOMPARE(game.reporter.messages, QStringList{message});
        QVERIFY(index->batdau->isVisible());
        QVERIFY(!index->nhanvat->isVisible());
        return;
    }
    QCOMPARE(game.reporter.messages, QStringList());
    QCOMPARE(QByteArray::fromStdString(main_window::nv.ten), name);
    const QImage heroScreen = index->grab().toImage();
    const QColor heroSeen = heroScreen.pixelColor(centreOf(index->nhanvat));
    QCOMPARE(heroSeen, heroPicture.isEmpty() ? GameFixture::colorOf("chonnv.bmp")
                                             : GameFixture::colorOf(qPrintable(heroPicture)));

    PlayerInput::click(index->nhanvat);
    const QImage menu = index->grab().toImage();
    QCOMPARE(game.reporter.messages, QStringList());
    QCOMPARE(index->ten->caption(), QStringLiteral("Tên Anh Hùng : ") + QString::fromUtf8(name));
    QCOMPARE(menu.pixelColor(50, 50), GameFixture::colorOf("img_2.bmp"));
    QVERIFY(index->ten->isVisible());
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
