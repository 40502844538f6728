// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite.h"

#include <QPainter>

Sprite::Sprite(const QStringList &rows, const QHash<char, QColor> &palette)
    : rows(rows)
    , palette(palette)
{
    // Rows may differ in length. The longest one sets the width, and paint() leaves the cells past
    // the end of a shorter row untouched.
    qsizetype width = 0;
    for (const QString &row : rows)
        width = qMax(width, row.size());
    grid = QSize(int(width), int(rows.size()));
}

void Sprite::paint(QPainter &p, const QPoint &topLeft, int scale) const
{
    for (int y = 0; y < rows.size(); ++y) {
        const QString &row = rows.at(y);
        for (int x = 0; x < row.size(); ++x) {
            // A letter without a palette entry is skipped, so what p already holds there stays
            // visible.
            const auto colour = palette.constFind(row.at(x).toLatin1());
            if (colour == palette.constEnd())
                continue;
            p.fillRect(topLeft.x() + x * scale, topLeft.y() + y * scale, scale, scale, *colour);
        }
    }
}

QImage Sprite::image(int scale) const
{
    QImage out(grid * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels and paint() skips cells, so the picture must be
    // cleared first.
    out.fill(Qt::transparent);
    QPainter p(&out);
    paint(p, {0, 0}, scale);
    return out;
}
