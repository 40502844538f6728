// SPDX-License-Identifier: GPL-3.0-or-later
#include "phoneart.h"
#include "artkit.h"
#include "heroart.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Draws the empty handset both screens start from. The layout is in fixed pixels and does not
// scale: the body ends at x = 764 and y = 476, so a smaller size cuts it off and a larger one only
// adds black.
QImage phone(const QSize &size, const QColor &screenColour)
{
    // RGB32 keeps every pixel opaque; it is widened to RGBA when saved.
    QImage out(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled. This black also stays visible
    // around the body.
    out.fill(Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF body(56, 24, 708, 452);
    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0, QColor(70, 70, 88));
    shell.setColorAt(0.5, QColor(38, 38, 50));
    shell.setColorAt(1, QColor(20, 20, 28));
    QLinearGradient rim(body.topLeft(), body.bottomRight());
    rim.setColorAt(0, QColor(220, 224, 236));
    rim.setColorAt(0.5, QColor(120, 124, 140));
    rim.setColorAt(1, QColor(200, 204, 220));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 154, 170));
    // The side keys span y = 19 to 27 and are drawn before the body, whose rim starts at 22. Only
    // their top 3 pixels stick out.
    for (const QRectF &key : {QRectF(170, 19, 56, 8), QRectF(238, 19, 36, 8), QRectF(640, 19, 48, 8)})
        p.drawRoundedRect(key, 3, 3);

    // The pen is made from a gradient brush, so the rim shades across the body like metal. Half of
    // its width of 4 falls outside the rectangle.
    p.setPen(QPen(QBrush(rim), 4));
    p.setBrush(shell);
    p.drawRoundedRect(body, 54, 54);
    p.setPen(QPen(QColor(0, 0, 0, 160), 2));
    p.setBrush(QColor(12, 12, 18));
    p.drawRoundedRect(body.adjusted(9, 9, -9, -9), 46, 46);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 52));
    // These details sit in the dark border beside the screen, which starts at x = 110 and ends at
    // 710. The camera at y = 250 and the bar on the right are both centred on the body's height.
    p.drawRoundedRect(QRectF(79, 170, 8, 54), 4, 4);
    p.setBrush(QColor(30, 34, 60));
    p.setPen(QPen(QColor(80, 84, 110), 2));
    p.drawEllipse(QPointF(83, 250), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 170, 255, 160));
    p.drawEllipse(QPointF(81, 248), 2, 2);
    p.setBrush(QColor(70, 72, 90));
    p.drawRoundedRect(QRectF(734, 205, 7, 90), 3.5, 3.5);

    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(screenColour);
    // The outline is 2 wide and centred 1 pixel outside the screen, so along the straight sides it
    // stops at the screen's edge and takes nothing from the area laid out by PhoneArt::screen.
    p.drawRoundedRect(QRectF(PhoneArt::screen).adjusted(-1, -1, 1, 1), 8, 8);
    return out;
}

// The distance from the centre grows evenly with the angle, from 0 to nearly the full radius after
// 2.6 turns. The end angle is about 16.34, so steps of 0.15 stop at 16.2, and a radius of 10
// reaches about 9.9. The exact test for 0 works because the loop starts there.
QPainterPath spiral(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    const qreal turns = 2.6;
    const qreal end = turns * 2 * M_PI;
    for (qreal a = 0; a <= end; a += 0.15) {
        const qreal r = radius * a / end;
        const QPointF point = centre + QPointF(r * qCos(a), r * qSin(a));
        if (a == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}
}

QImage PhoneArt::dizzy(const QSize &size)
{
    QImage out = phone(size, Qt::white);
    QPainter p(&out);
    // Render hints belong to a painter, not to the image, so the one set in phone() does not carry
    // over.
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF face(166, 110);
    p.setPen(QPen(Palette::ink, 3));
    // The highlight is moved up and to the left. The far rim lies about 54 from its centre, beyond
    // the radius of 48, so that edge keeps the plain end colour.
    QRadialGradient skin(face + QPointF(-10, -12), 48);
    skin.setColorAt(0, QColor(255, 236, 140));
    skin.setColorAt(1, QColor(250, 196, 60));
    p.setBrush(skin);
    p.drawEllipse(face, 38, 38);

    // An open path is still filled when a brush is set, so the skin brush has to go before the
    // spirals and the mouth are drawn.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spiral(face + QPointF(-14, -8), 10));
    p.drawPath(spiral(face + QPointF(14, -8), 10));

    QPainterPath mouth;
    const qreal mouthY = face.y() + 18;
    mouth.moveTo(face.x() - 16, mouthY);
    // The mouth is a sine wave with two full periods over 32 pixels. At x = -16 the sine is 0,
    // which meets the starting point, and at x = -12 the line is 3.5 lower.
    for (qreal x = -16; x <= 16; x += 1)
        mouth.lineTo(face.x() + x, mouthY + 3.5 * qSin(x / 16 * 2 * M_PI));
    p.drawPath(mouth);

    QPainterPath drop;
    // Two curves run from the tip down to the round bottom and back to the tip, so the outline
    // closes by itself.
    drop.moveTo(face + QPointF(30, -30));
    drop.cubicTo(face + QPointF(24, -18), face + QPointF(26, -12), face + QPointF(31, -12));
    drop.cubicTo(face + QPointF(36, -12), face + QPointF(38, -18), face + QPointF(30, -30));
    p.setPen(QPen(QColor(40, 110, 190), 1.5));
    p.setBrush(QColor(140, 200, 255));
    p.drawPath(drop);

    for (const QPointF &star : {face + QPointF(-46, -34), face + QPointF(50, 6), face + QPointF(-48, 20)})
        ArtKit::sparkle(p, star, 7, Palette::goldDark);
    return out;
}

QImage PhoneArt::nameEntry(const QSize &size)
{
    QImage out = phone(size, Palette::paper);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF status(screen.left(), screen.top(), screen.width(), 22);
    p.setFont(ArtKit::font(ArtKit::Face::SansBold, 12));
    p.setPen(QColor(90, 84, 110));
    p.drawText(status.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("9:41"));
    p.setPen(QPen(QColor(90, 84, 110), 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF battery(status.right() - 40, status.top() + 6, 24, 11);
    p.drawRoundedRect(battery, 2, 2);
    // The charge is 13.5 wide out of the 19 inside the battery, so it looks about 70 percent full.
    // Change the right inset to change the level.
    p.fillRect(battery.adjusted(2.5, 2.5, -8, -2.5), QColor(90, 180, 100));
    p.fillRect(QRectF(battery.right() + 1, battery.top() + 3, 2.5, 5), QColor(90, 84, 110));
    // Each bar begins 3 higher and is 3 taller than the last, so all four stand on the same line,
    // 3 above the strip's bottom. Their heights are 3, 6, 9 and 12.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(status.right() - 78 + i * 6, status.bottom() - 6 - i * 3, 4, 3 + i * 3),
                   QColor(90, 84, 110));

    ArtKit::shadowText(p, QRectF(screen.left(), 84, screen.width(), 38), Qt::AlignCenter,
                       QStringLiteral("Nhập tên của bạn"), ArtKit::font(ArtKit::Face::SansBold, 28),
                       Palette::night1, QColor(255, 208, 72, 160), {0, 2});
    p.setPen(QPen(Palette::gold, 3, Qt::SolidLine, Qt::RoundCap));
    // The underline is centred on x = 410, the middle of the screen, and the sparkles stand 20
    // beyond its ends.
    p.drawLine(QPointF(330, 130), QPointF(490, 130));
    ArtKit::sparkle(p, {310, 130}, 6, Palette::goldDark);
    ArtKit::sparkle(p, {510, 130}, 6, Palette::goldDark);

    const Sprite boy = HeroArt::boy();
    const Sprite girl = HeroArt::girl();
    boy.paint(p, {136, 340}, 2);
    girl.paint(p, {626, 340}, 2);
    return out;
}
