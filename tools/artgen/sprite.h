#ifndef SPRITE_H
#define SPRITE_H

#include <QChar>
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
    Sprite(const QStringList &rows, const QHash<QChar, QColor> &palette);

    QSize cells() const { return m_cells; }
    void recolour(QChar key, const QColor &colour) { m_palette.insert(key, colour); }
    void paint(QPainter &p, const QPoint &topLeft, int scale) const;
    QImage image(int scale) const;

private:
    QStringList m_rows;
    QHash<QChar, QColor> m_palette;
    QSize m_cells;
};

#endif
