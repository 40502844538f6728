// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HEROART_H
#define HEROART_H

#include "sprite.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

// The pixel-art heroes and the pictures built around them.
class HeroArt
{
public:
    static Sprite boy();
    static Sprite girl();
    // The "create hero" card shows a fresh recruit: the boy in a green tunic.
    static Sprite newcomer();

    // Feet at `feet`, with a soft shadow on the ground.
    static void paintStanding(QPainter &p, const Sprite &hero, int scale, const QPoint &feet);

    // The hero standing on a copy of the screen area it is shown over (BMP has no transparency).
    static QImage heroPicture(const QImage &background, const Sprite &hero);
    // The picture may be larger than the control that shows it, which cuts it to `shown`
    // from the top-left corner; the drawing is centred on what is seen.
    static QImage createHeroPicture(const QImage &background, const QSize &shown);
};

#endif
