// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PICTUREFILE_H
#define PICTUREFILE_H

#include <QImage>

#include <string_view>

// Reads and decodes a picture file named the game's way ("img\nen1.bmp").
// The decoder is chosen by the extension, ignoring case: .bmp or .png.
// Every call reads the file again; nothing is cached. Throws GameError.
class PictureFile
{
public:
    static QImage load(std::string_view writtenPath);
};

#endif // PICTUREFILE_H
