// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PICTUREFILE_H
#define PICTUREFILE_H

#include <QImage>

class QFile;

#include <filesystem>
#include <string_view>

// Reads and decodes a picture file named the game's way ("img\nen1.bmp").
// The decoder is chosen by the extension, ignoring case: .bmp or .png.
// Every call reads the file again; nothing is cached. Throws GameError.
class PictureFile
{
public:
    // The largest picture the game agrees to decode. Every picture it uses
    // is about a megapixel; a header claiming more is broken or hostile.
    static constexpr qint64 maxPixels = 16 * 1024 * 1024;

    // The written path starts in folder; the game leaves it empty, which is
    // its working directory. Messages name the file as written.
    static QImage load(std::string_view writtenPath, const std::filesystem::path &folder = {});

    // Decodes an open bitmap file with the game's own decoder, as load()
    // does; throws BitmapError (BitmapTooLarge past maxPixels) saying what
    // is wrong with it.
    static QImage decodeBitmap(QFile &file);
};

#endif // PICTUREFILE_H
