// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SPRITE_H
#define SPRITE_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>

class QPainter;

// Pixel art drawn from a character map: each letter is a palette entry, '.' is see-through.
class Sprite
{
public:
    Sprite(const QStringList &rows, const QHash<char, QColor> &palette);

    QSize cells() const { return grid; }
    void recolour(char key, const QColor &colour) { palette.insert(key, colour); }
    void paint(QPainter &p, const QPoint &topLeft, int scale) const;
    QImage image(int scale) const;

private:
    QStringList rows;
    QHash<char, QColor> palette;
    QSize grid;
};

#endif
