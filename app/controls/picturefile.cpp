// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefile.h"

#include "bitmapdecoder.h"
#include "gameerror.h"
#include "gamepath.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace {

std::string quoted(std::string_view path)
{
    return '"' + std::string(path) + '"';
}

QByteArray decoderFor(std::string_view path)
{
    const auto dot = path.rfind('.');
    const auto extension = QByteArray::fromStdString(
        std::string(dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1)));
    const QByteArray lower = extension.toLower();
    if (lower == "bmp" || lower == "png")
        return lower;
    throw GameError("Unknown picture file extension " + quoted(path));
}

// A bitmap file read as the decoder goes: its start at once, then its
// pixel rows a few at a time into one small buffer, so that the file is
// never held in memory beside its picture.
class BitmapFile : public BitmapBytes
{
public:
    explicit BitmapFile(QFile &file)
        : file(file)
        , fileSize(std::uint64_t(file.size()))
    {
        readAt(0, std::size_t(std::min<std::uint64_t>(fileSize, headSize)), start);
    }

    std::uint64_t size() const override { return fileSize; }
    std::span<const std::uint8_t> head() const override { return bytesOf(start); }

    std::span<const std::uint8_t> read(std::uint64_t at, std::size_t length) override
    {
        if (at + length <= std::uint64_t(start.size()))
            return head().subspan(std::size_t(at), length);
        readAt(at, length, buffer);
        return bytesOf(buffer);
    }

private:
    static std::span<const std::uint8_t> bytesOf(const QByteArray &bytes)
    {
        return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())};
    }

    // What the file holds there, into bytes, which keeps its memory from
    // one read to the next; shorter when the file has shrunk since it was
    // measured.
    void readAt(std::uint64_t at, std::size_t length, QByteArray &bytes)
    {
        if (!file.seek(qint64(at)))
            throw BitmapError("the file cannot be read");
        bytes.resize(qsizetype(length));
        const qint64 got = file.read(bytes.data(), qint64(length));
        if (got < 0)
            throw BitmapError("the file cannot be read");
        bytes.resize(qsizetype(got));
    }

    QFile &file;
    std::uint64_t fileSize;
    QByteArray start;
    QByteArray buffer;
};

// Bitmaps are decoded by the game's own decoder: Qt's paints unset pixels
// of run-length bitmaps with stale memory and reads past short colour
// tables. No valid bitmap of the largest picture allowed comes near the
// file size cap.
QImage readBitmap(QFile &file, std::string_view writtenPath)
{
    constexpr qint64 maxFileSize = 256 * 1024 * 1024;
    if (file.size() > maxFileSize)
        throw GameError("Picture too large " + quoted(writtenPath));

    DecodedBitmap bitmap;
    try {
        BitmapFile bytes(file);
        bitmap = BitmapDecoder::decode(bytes, PictureFile::maxPixels);
    } catch (const BitmapTooLarge &) {
        throw GameError("Picture too large " + quoted(writtenPath));
    } catch (const BitmapError &error) {
        throw GameError("Invalid picture file " + quoted(writtenPath) + ": " + error.what());
    }

    // The picture keeps the decoded pixels instead of copying them.
    using Pixels = std::vector<std::uint32_t>;
    auto pixels = std::make_unique<Pixels>(std::move(bitmap.pixels));
    QImage picture(reinterpret_cast<uchar *>(pixels->data()), bitmap.width, bitmap.height, qsizetype(bitmap.width) * 4,
                   bitmap.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                   [](void *owned) { delete static_cast<Pixels *>(owned); }, pixels.get());
    if (picture.isNull())
        throw GameError("Picture too large " + quoted(writtenPath));
    pixels.release();
    return picture;
}

} // namespace

QImage PictureFile::load(std::string_view writtenPath, const std::filesystem::path &folder)
{
    // Only a plain file is read: opening a named pipe would wait for a
    // writer for ever.
    const std::filesystem::path path = folder / GamePath::native(writtenPath);
    std::error_code error;
    QFile file(path);
    if (!std::filesystem::is_regular_file(path, error) || !file.open(QIODevice::ReadOnly))
        throw GameError("Unable to open file " + quoted(writtenPath));

    const QByteArray format = decoderFor(writtenPath);
    if (format == "bmp")
        return readBitmap(file, writtenPath);

    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);

    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        throw GameError("Picture too large " + quoted(writtenPath));

    QImage picture = reader.read();
    if (picture.isNull())
        throw GameError("Invalid picture file " + quoted(writtenPath) + ": "
                        + reader.errorString().toStdString());
    return picture;
}
