// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef STRAIGHTALPHA_H
#define STRAIGHTALPHA_H

#include <QImage>

// PNG stores colours unmultiplied by alpha, QPainter draws them multiplied. Qt's own conversion
// divides with reciprocal approximations whose last bit depends on the processor's vector
// instructions, so a half-transparent pixel could be saved differently on another machine.
// This one divides in exact integers: the nearest value, halves rounded up.
namespace StraightAlpha {
int unpremultiply(int channel, int alpha);
// The picture as 8-bit RGBA with straight alpha, whatever its format.
QImage toRgba8888(const QImage &image);
}

#endif
