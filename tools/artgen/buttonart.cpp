// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonart.h"
#include "artkit.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// Draws the picture buttons as opaque images: a glossy body first, then a badge with an icon where
// there is one, then the words. Both entry points shrink their words through fittedFont, which
// steps the font down half a pixel at a time until the text fits the width or the size reaches 8;
// at 8 the font is returned even if the text is still too wide. The lesson button derives its icon
// and label places from the body rectangle, so a change to the body moves them too.
QFont fittedFont(const QString &text, qreal pixelSize, qreal maxWidth)
{
    QFont f = ArtKit::font(ArtKit::Face::SansBold, pixelSize);
    while (pixelSize > 8 && QFontMetricsF(f).horizontalAdvance(text) > maxWidth) {
        pixelSize -= 0.5;
        f = ArtKit::font(ArtKit::Face::SansBold, pixelSize);
    }
    return f;
}

// The triangle reaches further right (0.55 r) than left (0.32 r) because its weight lies near the
// flat side: the corners average -0.03 r, so it looks centred.
void paintPlay(QPainter &p, const QPointF &c, qreal r)
{
    p.setPen(QPen(Palette::redDeep, 2));
    p.setBrush(Palette::red);
    p.drawEllipse(c, r, r);
    QPainterPath triangle;
    triangle.moveTo(c + QPointF(-r * 0.32, -r * 0.5));
    triangle.lineTo(c + QPointF(r * 0.55, 0));
    triangle.lineTo(c + QPointF(-r * 0.32, r * 0.5));
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

void paintTrophy(QPainter &p, const QPointF &c, qreal r)
{
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(Palette::purple);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Palette::bronze, 1.2));
    p.setBrush(Palette::gold);
    QPainterPath cup;
    cup.moveTo(c + QPointF(-r * 0.42, -r * 0.5));
    cup.lineTo(c + QPointF(r * 0.42, -r * 0.5));
    cup.cubicTo(c + QPointF(r * 0.42, r * 0.05), c + QPointF(r * 0.2, r * 0.2), c + QPointF(0, r * 0.2));
    cup.cubicTo(c + QPointF(-r * 0.2, r * 0.2), c + QPointF(-r * 0.42, r * 0.05), c + QPointF(-r * 0.42, -r * 0.5));
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::gold, 2));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 gives the left half circle, starting at 270 the right one, so both handles bulge away
    // from the cup.
    p.drawArc(QRectF(c.x() - r * 0.68, c.y() - r * 0.45, r * 0.4, r * 0.4), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + r * 0.28, c.y() - r * 0.45, r * 0.4, r * 0.4), 270 * 16, 180 * 16);
    p.setPen(QPen(Palette::bronze, 1.2));
    p.setBrush(Palette::gold);
    p.drawRect(QRectF(c.x() - r * 0.08, c.y() + r * 0.2, r * 0.16, r * 0.2));
    p.drawRect(QRectF(c.x() - r * 0.32, c.y() + r * 0.4, r * 0.64, r * 0.16));
}
}

QImage ButtonArt::start(const QSize &size, const QString &text)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(Palette::paper);
    QPainter p(&out);
    const QRectF body(0, 0, size.width(), size.height());
    ArtKit::glossyButton(p, body, 13, Palette::redLight, Palette::redDark, Palette::redDeep);

    const QFont f = fittedFont(text, 22, size.width() - 30);
    ArtKit::shadowText(p, body.adjusted(0, 0, 0, -3), Qt::AlignCenter, text, f, Qt::white,
                       Palette::redDeep, {0, 2});
    return out;
}

QImage ButtonArt::lessonButton(const QImage &background, const QString &text, Icon icon, bool hover)
{
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // For a 203 x 57 picture the body is 199 x 53 at (2, 1). The margins hold the shadow, which
    // ends at y 57, and the hover glow, which spans x 0 to 203.
    const QRectF body(2, 1, out.width() - 4, out.height() - 4);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(body.translated(1, 3), 15, 15);
    if (hover) {
        QColor glow = Palette::gold;
        glow.setAlpha(120);
        p.setBrush(glow);
        p.drawRoundedRect(body.adjusted(-2, -1, 2, 2), 17, 17);
        ArtKit::glossyButton(p, body, 15, QColor(255, 252, 232), QColor(255, 214, 90), Palette::goldDark);
    } else {
        ArtKit::glossyButton(p, body, 15, Qt::white, QColor(214, 208, 232), Palette::night1);
    }

    // With a body 53 high the radius is 19.5 and the centre (31.5, 27.5).
    const qreal radius = (body.height() - 14) / 2;
    const QPointF iconCentre(body.left() + 10 + radius, body.top() + 2 + (body.height() - 4) / 2);
    if (icon == Icon::Play)
        paintPlay(p, iconCentre, radius);
    else
        paintTrophy(p, iconCentre, radius);

    // Continuing that example, the label starts at x 57, 6 past the icon, and is 136 wide, ending
    // 8 short of the body's right edge.
    const QRectF label(iconCentre.x() + radius + 6, body.top(), body.right() - iconCentre.x() - radius - 14,
                       body.height() - 3);
    const QFont f = fittedFont(text, 20, label.width());
    ArtKit::shadowText(p, label, Qt::AlignCenter, text, f, hover ? Palette::redDark : Palette::night1,
                       hover ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 230), {0, 1});
    return out;
}
