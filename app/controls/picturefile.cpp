// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefile.h"

#include "bitmapdecoder.h"
#include "bitmapfile.h"
#include "gameerror.h"
#include "gamepath.h"

#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <filesystem>
#include <memory>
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

// Bitmaps are decoded by the game's own decoder: Qt's paints unset pixels
// of run-length bitmaps with stale memory and reads past short colour
// tables. No valid bitmap of the largest picture allowed comes near the
// file size cap.
QImage readBitmap(QFile &file, std::string_view writtenPath)
{
    constexpr qint64 maxFileSize = 256 * 1024 * 1024;
    if (file.size() > maxFileSize)
        throw GameError("Picture too large " + quoted(writtenPath));

    try {
        return PictureFile::decodeBitmap(file);
    } catch (const BitmapTooLarge &) {
        throw GameError("Picture too large " + quoted(writtenPath));
    } catch (const BitmapError &error) {
        throw GameError("Invalid picture file " + quoted(writtenPath) + ": " + error.what());
    }
}

} // namespace

QImage PictureFile::decodeBitmap(QFile &file)
{
    BitmapFile bytes(file);
    DecodedBitmap bitmap = BitmapDecoder::decode(bytes, maxPixels);

    // The picture keeps the decoded pixels instead of copying them.
    using Pixels = std::vector<std::uint32_t>;
    auto pixels = std::make_unique<Pixels>(std::move(bitmap.pixels));
    QImage picture(reinterpret_cast<uchar *>(pixels->data()), bitmap.width, bitmap.height, qsizetype(bitmap.width) * 4,
                   bitmap.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                   [](void *owned) { delete static_cast<Pixels *>(owned); }, pixels.get());
    if (picture.isNull())
        throw BitmapTooLarge("the picture is too large for this computer's memory");
    pixels.release();
    return picture;
}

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
