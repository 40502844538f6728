// SPDX-License-Identifier: GPL-3.0-or-later
// What a broken or huge file costs the game, measured beside the honest case in the same run:
// a bitmap or PNG whose header claims 100000 x 100000 pixels is refused before anything is
// allocated, so it costs no more than reading the real picture of that kind; a profile of
// 32 MB takes about four times as long as one of 8 MB, not sixteen: the reader is linear.
// Both are larger than the processor's caches, and the memory that the C library hands out
// for such names costs more per page than a small one's, so a smaller pair would mislead.
// Run it in the game's assets folder.
#include "benchrow.h"
#include "gameerror.h"
#include "picturefile.h"
#include "profilereader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr int rounds = 21;

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture file's header with its size claimed as 100000 x 100000 and nothing behind it.
QByteArray hugeBitmap(const QByteArray &genuine)
{
    QByteArray bytes = genuine.left(54);
    const int side = 100000;
    for (int i = 0; i < 4; ++i) {
        bytes[18 + i] = char((side >> (8 * i)) & 0xff);
        bytes[22 + i] = char((side >> (8 * i)) & 0xff);
    }
    return bytes;
}

// The CRC-32 that PNG puts after each chunk.
quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void putBigEndian(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * (3 - i))) & 0xff);
}

// The signature and a whole IHDR chunk, its checksum right, and nothing behind it.
QByteArray hugePng(const QByteArray &genuine)
{
    QByteArray bytes = genuine.left(33);
    putBigEndian(bytes, 16, 100000);
    putBigEndian(bytes, 20, 100000);
    putBigEndian(bytes, 29, pngCrc(bytes.mid(12, 17)));
    return bytes;
}

// Both steps in turn, round after round, so that a busy moment of the machine hits both.
std::pair<double, double> sideBySide(const std::function<void()> &measured, const std::function<void()> &floor)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int round = 0; round < rounds; ++round) {
        a.push_back(millisecondsOf(measured));
        b.push_back(millisecondsOf(floor));
    }
    return {median(a), median(b)};
}

void refused(const char *writtenPath)
{
    try {
        PictureFile::load(writtenPath);
        std::fprintf(stderr, "%s was read, but should have been refused\n", writtenPath);
        std::exit(1);
    } catch (const GameError &) {
    }
}

void read(const char *writtenPath)
{
    if (PictureFile::load(writtenPath).isNull()) {
        std::fprintf(stderr, "%s read as an empty picture\n", writtenPath);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QFile bitmap(QStringLiteral("img/img.bmp"));
    QFile png(QStringLiteral("img/dienthoai.png"));
    if (!bitmap.open(QIODevice::ReadOnly) || !png.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "run readbench in the game's assets folder\n");
        return 1;
    }
    const QByteArray genuineBitmap = bitmap.readAll();
    const QByteArray genuinePng = png.readAll();

    QTemporaryDir folder;
    const QByteArray megabyte(1 << 20, 'a');
    const bool ready = folder.isValid() && QDir(folder.path()).mkpath(QStringLiteral("img"))
        && QDir(folder.path()).mkpath(QStringLiteral("data"))
        && write(folder.filePath(QStringLiteral("img/img.bmp")), genuineBitmap)
        && write(folder.filePath(QStringLiteral("img/huge.bmp")), hugeBitmap(genuineBitmap))
        && write(folder.filePath(QStringLiteral("img/dienthoai.png")), genuinePng)
        && write(folder.filePath(QStringLiteral("img/huge.png")), hugePng(genuinePng))
        && write(folder.filePath(QStringLiteral("data/32mb")), megabyte.repeated(32) + "\ntrai\n5\n")
        && write(folder.filePath(QStringLiteral("data/8mb")), megabyte.repeated(8) + "\ntrai\n5\n");
    if (!ready || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "cannot write the test files under %s\n", qPrintable(folder.path()));
        return 1;
    }

    char detail[200];
    auto [huge, genuine] = sideBySide([] { refused("img\\huge.bmp"); }, [] { read("img\\img.bmp"); });
    std::snprintf(detail, sizeof detail, "median of %d, processor time: refused %.3f ms, img.bmp read %.3f ms", rounds, huge,
                  genuine);
    printBenchRow("bitmap claiming 100000 x 100000 / real", huge / genuine, 1.0, detail);

    std::tie(huge, genuine) = sideBySide([] { refused("img\\huge.png"); }, [] { read("img\\dienthoai.png"); });
    std::snprintf(detail, sizeof detail, "median of %d, processor time: refused %.3f ms, dienthoai.png read %.3f ms", rounds,
                  huge, genuine);
    printBenchRow("PNG claiming 100000 x 100000 / real", huge / genuine, 1.0, detail);

    const auto [large, small] = sideBySide([] { ProfileReader::read("data\\32mb"); },
                                           [] { ProfileReader::read("data\\8mb"); });
    std::snprintf(detail, sizeof detail, "median of %d, processor time: 32 MB %.1f ms, 8 MB %.1f ms", rounds,
                  large, small);
    printBenchRow("profile of 32 MB / profile of 8 MB", large / small, 5.0, detail);
    return 0;
}
