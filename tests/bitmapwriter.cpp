// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmapwriter.h"

// Lays out a bitmap file as file header, info header, the masks that did not fit, palette and
// pixels. bytes() builds the parts first, because the file header needs their sizes, and
// littleEndian() turns each number into bytes, lowest first: 2835 in four bytes is 13 0B 00 00.
// Fields are not checked against each other.
QByteArray BitmapWriter::littleEndian(quint32 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i) & 0xFF);
    return bytes;
}

QByteArray BitmapWriter::bytes() const
{
    const auto le = &BitmapWriter::littleEndian;
    QByteArray info;
    if (headerSize == 12) {
        info = le(12, 4) + le(width, 2) + le(height, 2) + le(planes, 2) + le(bitsPerPixel, 2);
    } else {
        constexpr quint32 pixelsPerMetre = 2835;
        info = le(headerSize, 4) + le(width, 4) + le(height, 4) + le(planes, 2) + le(bitsPerPixel, 2)
               + le(compression, 4) + le(0, 4) + le(pixelsPerMetre, 4) + le(pixelsPerMetre, 4)
               + le(coloursUsed, 4) + le(0, 4);
    }
    const int masksInHeader = headerSize == 52 ? 3 : headerSize == 56 || headerSize >= 108 ? 4 : 0;
    QByteArray afterHeader;
    for (int i = 0; i < masks.size(); ++i)
        (i < masksInHeader ? info : afterHeader) += le(masks[i], 4);
    if (info.size() < headerSize)
        info.append(headerSize - info.size(), '\0');
    // A short OS/2 header holds only the fields that fit; the rest are 0.
    info.truncate(headerSize);

    QByteArray colours;
    for (const quint32 colour : palette)
        colours += le(colour, headerSize == 12 ? 3 : 4);

    // The file header takes 14 bytes: with a 40-byte info header, three masks and no palette, the
    // pixels start at 14 + 40 + 12 = 66.
    const qsizetype pixelsAt = 14 + info.size() + afterHeader.size() + colours.size();
    return "BM" + le(quint32(pixelsAt + pixels.size()), 4) + le(0, 4) + le(quint32(pixelsAt), 4) + info + afterHeader
           + colours + pixels;
}
