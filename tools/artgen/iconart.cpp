// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconart.h"
#include "palette.h"
#include "sprite.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// At 16 pixels a smooth drawing blurs into a smudge, so that size is drawn pixel by pixel.
const QStringList tinyIcon = {
    QStringLiteral("..dddddddddddd.."),
    QStringLiteral(".dLLLLLLLLLLLLd."),
    QStringLiteral("dLLLLLLLLLLLLLLd"),
    QStringLiteral("dLLLLLLLYLLLLLLd"),
    QStringLiteral("dLLLLYLLYLYLLLLd"),
    QStringLiteral("dLLLYsLLYLsYLLLd"),
    QStringLiteral("dRRYsRRRYRRsYRRd"),
    QStringLiteral("dRYsRRRYsRRRsYRd"),
    QStringLiteral("dRsYRRRYRRRRYsRd"),
    QStringLiteral("dRRsYRRYRRRYsRRd"),
    QStringLiteral("dRRRsYRYRRYsRRRd"),
    QStringLiteral("dRRRRsRsRRsRRRRd"),
    QStringLiteral("dRRRRRRRRRRRRRRd"),
    QStringLiteral("drrrrrrrrrrrrrrd"),
    QStringLiteral(".drrrrrrrrrrrrd."),
    QStringLiteral("..dddddddddddd.."),
};
}

// The list lives in a function-local static, so the returned reference stays valid. A size added
// here gets both its own PNG and an entry in the ICO file.
const QList<int> &IconArt::sizes()
{
    static const QList<int> all = {16, 32, 48, 64, 128, 256};
    return all;
}

QImage IconArt::icon(int side)
{
    if (side == 16) {
        const Sprite pixels(tinyIcon, {{'d', Palette::redDeep}, {'L', QColor(240, 96, 80)},
                                       {'R', Palette::red},     {'r', Palette::redDark},
                                       {'Y', Palette::gold},    {'s', QColor(120, 20, 26)}});
        return pixels.image(1);
    }

    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 x 64 grid: 32 pixels halves it, 256 multiplies it by 4.
    p.scale(side / 64.0, side / 64.0);

    // Halving would leave a 2.5 outline 1.25 pixels thin, so small icons use 4, which gives 2
    // pixels, and drop the inner gold line.
    const bool tiny = side <= 32;
    const QRectF badge(2, 2, 60, 60);
    if (side >= 48) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // Two units lower, the shadow ends at 64, exactly the bottom of the grid.
        p.drawRoundedRect(badge.translated(0, 2), 14, 14);
    }
    QLinearGradient red(badge.topLeft(), badge.bottomLeft());
    red.setColorAt(0, Palette::redLight);
    red.setColorAt(0.5, Palette::red);
    red.setColorAt(1, Palette::redDark);
    p.setPen(QPen(Palette::redDeep, tiny ? 4 : 2.5));
    p.setBrush(red);
    p.drawRoundedRect(badge.adjusted(1, 1, -1, -1), 13, 13);
    if (!tiny) {
        p.setPen(QPen(Palette::gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(badge.adjusted(5, 5, -5, -5), 9, 9);
    }

    const qreal width = tiny ? 8 : 6;
    QPainterPath sign;
    sign.moveTo(23, 19);
    sign.lineTo(10, 32);
    sign.lineTo(23, 45);
    sign.moveTo(41, 19);
    sign.lineTo(54, 32);
    sign.lineTo(41, 45);
    sign.moveTo(36, 15);
    sign.lineTo(28, 49);
    // Needed because drawPath also fills open shapes: the red gradient would otherwise fill the
    // two brackets as triangles.
    p.setBrush(Qt::NoBrush);
    // The dark stroke is 3 wider, 1.5 on each side, and moved down 1.5, so it shows 3 units below
    // the gold and nothing above it.
    p.setPen(QPen(Palette::redDeep, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign.translated(0, 1.5));
    p.setPen(QPen(Palette::gold, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    return out;
}
