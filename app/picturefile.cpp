#include "picturefile.h"

#include "gameerror.h"
#include "gamepath.h"

#include <QFile>
#include <QImageReader>

#include <filesystem>

namespace {

// The largest picture the game agrees to decode. Every picture it uses is
// about a megapixel; a header claiming more is broken or hostile.
constexpr qint64 maxPixels = 16 * 1024 * 1024;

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

// Qt's bitmap decoder fills a truncated file's missing rows with black and
// reports success. A bitmap whose pixels are not run-length encoded states
// how many bytes they take, so a short file is caught before decoding.
bool bitmapIsTruncated(QFile &file)
{
    const QByteArray header = file.peek(34);
    if (header.size() < 26 || !header.startsWith("BM"))
        return false; // the decoder itself rejects it
    const auto number = [&](int offset, int bytes) {
        qint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | quint8(header[offset + i]);
        return value;
    };
    const qint64 pixelsAt = number(10, 4);
    const qint64 infoSize = number(14, 4);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    if (infoSize == 12) { // the old OS/2 header, with 16-bit sizes
        width = qint16(number(18, 2));
        height = qint16(number(20, 2));
        bitsPerPixel = number(24, 2);
    } else {
        if (header.size() < 34 || infoSize < 40)
            return false;
        constexpr qint64 uncompressed = 0;
        constexpr qint64 bitFields = 3; // uncompressed, with colour masks
        const qint64 compression = number(30, 4);
        if (compression != uncompressed && compression != bitFields)
            return false;
        width = qint32(number(18, 4));
        height = qint32(number(22, 4));
        bitsPerPixel = number(28, 2);
    }
    const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
    return width > 0 && file.size() < pixelsAt + stride * qAbs(height);
}

} // namespace

QImage PictureFile::load(std::string_view writtenPath)
{
    // Only a plain file is read: opening a named pipe would wait for a
    // writer for ever.
    const std::filesystem::path path = GamePath::native(writtenPath);
    std::error_code error;
    QFile file(path);
    if (!std::filesystem::is_regular_file(path, error) || !file.open(QIODevice::ReadOnly))
        throw GameError("Unable to open file " + quoted(writtenPath));

    const QByteArray format = decoderFor(writtenPath);
    if (format == "bmp" && bitmapIsTruncated(file))
        throw GameError("Invalid picture file " + quoted(writtenPath) + ": the file is truncated");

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
