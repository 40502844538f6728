// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TCOLOR_H
#define TCOLOR_H

#include <QColor>

// Colours are written the Windows way, $00BBGGRR: blue in the high byte.
using TColor = quint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clOlive = 0x008080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr QRgb toRgb(TColor color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline QColor toQColor(TColor color)
{
    return QColor(toRgb(color));
}

#endif // TCOLOR_H
