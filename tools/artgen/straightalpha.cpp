// SPDX-License-Identifier: GPL-3.0-or-later
#include "straightalpha.h"

#include <algorithm>

int StraightAlpha::unpremultiply(int channel, int alpha)
{
    // A fully transparent pixel has no colour left to recover, and the division below would be by
    // zero.
    if (alpha == 0)
        return 0;
    // Adding half of alpha before dividing rounds to the nearest value: channel 64 at alpha 128
    // gives (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha within a byte.
    return std::min(255, (channel * 255 + alpha / 2) / alpha);
}

QImage StraightAlpha::toRgba8888(const QImage &image)
{
    // Reordering the bytes of a premultiplied picture, or giving an opaque one its alpha, is
    // exact in Qt; only the division is ours.
    const bool premultiplied = image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    const QImage source = image.convertToFormat(premultiplied ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGBA8888);
    for (int y = 0; y < source.height(); ++y) {
        // Both source formats hold a pixel as one 32-bit QRgb, so the channels are taken by value
        // and written in R, G, B, A order whatever the machine's byte order.
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *bytes = out.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            const int alpha = qAlpha(pixel);
            const auto straight = [&](int channel) {
                return uchar(premultiplied ? unpremultiply(channel, alpha) : channel);
            };
            *bytes++ = straight(qRed(pixel));
            *bytes++ = straight(qGreen(pixel));
            *bytes++ = straight(qBlue(pixel));
            *bytes++ = uchar(alpha);
        }
    }
    return out;
}
