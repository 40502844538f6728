// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BITMAPWRITER_H
#define BITMAPWRITER_H

#include <QByteArray>
#include <QList>

// Writes a bitmap file the way a painting program would, field by field, so
// that a test can state every byte that matters and break any of them.
struct BitmapWriter
{
    // 12, or from 16 up to 124: a shorter header is cut after its first
    // headerSize bytes, a longer one padded with zeros.
    int headerSize = 40;
    qint32 width = 1;
    qint32 height = 1;
    int planes = 1;
    int bitsPerPixel = 24;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    // As many as the header holds go in it (52 bytes: three, 56 and more:
    // four); the rest follow it.
    QList<quint32> masks = {};
    // 0xRRGGBB, three bytes each after the 12-byte header, else four.
    QList<quint32> palette = {};
    // The pixel data as stored, rows padded by the test.
    QByteArray pixels = {};

    QByteArray bytes() const;

    static QByteArray littleEndian(quint32 value, int size);
};

#endif // BITMAPWRITER_H
