// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenart.h"
#include "artkit.h"
#include "heroart.h"
#include "palette.h"
#include "tindex.h"

#include <QPainter>

using Face = ArtKit::Face;

namespace {
// Paints a grid whose first tile has its top left corner at origin. Tiles repeat every side + gap,
// so with 58 and 8 the sixth column starts 5 * 66 = 330 to the right. Zero columns or rows paint
// nothing. The painter's state is saved and restored, so the caller's pen, brush and hints
// survive.
void darkTiles(QPainter &p, const QPoint &origin, int columns, int rows, int side, int gap)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const QRectF tile(origin.x() + col * (side + gap), origin.y() + row * (side + gap), side, side);
            p.setPen(QPen(Palette::ink, 2));
            p.setBrush(QColor(16, 13, 36));
            p.drawRoundedRect(tile, 6, 6);
            p.setPen(QPen(QColor(70, 56, 130), 1.5));
            // The inner rim must not be filled, or the tile's brush would be painted over it again
            // with each outline. The loop sets the brush back for the next tile.
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(tile.adjusted(3, 3, -3, -3), 4, 4);
            // A dark line under the top edge reads as a shadow and makes the tile look sunken.
            p.setPen(QPen(QColor(0, 0, 0, 120), 2));
            p.drawLine(tile.topLeft() + QPointF(5, 5), tile.topRight() + QPointF(-5, 5));
        }
    }
    p.restore();
}

// Fills a rounded area without an outline and restores the painter afterwards. The caller insets
// the rectangle to keep the card's frame visible.
void cardInterior(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(58, 42, 120));
    g.setColorAt(1, QColor(24, 19, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.restore();
}
}

// The pictures are as large as the window's background label, so a new size in the description
// changes the canvas, bands and centre. Pieces with fixed coordinates do not follow it.
QSize ScreenArt::size()
{
    return Tindex::description.boundsOf(&Tindex::nen).size();
}

QRectF ScreenArt::band(qreal top, qreal height)
{
    return QRectF(0, top, size().width(), height);
}

qreal ScreenArt::centreX()
{
    // This divides whole numbers before the result becomes a qreal, so an odd width loses its
    // half: 1001 gives 500, not 500.5.
    return size().width() / 2;
}

QImage ScreenArt::windowBackground()
{
    QImage out = ArtKit::canvas(size());
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 7, 60);
    p.setRenderHint(QPainter::Antialiasing);

    // The banner spans y = 16 to 116. Its two text boxes, 22 to 70 and 70 to 106, lie inside it
    // without overlapping.
    const QRectF banner(60, 16, 949, 100);
    ArtKit::dropShadow(p, banner, 14, 6);
    QLinearGradient yellow(banner.topLeft(), banner.bottomLeft());
    yellow.setColorAt(0, Palette::goldLight);
    yellow.setColorAt(0.5, Palette::gold);
    yellow.setColorAt(1, Palette::goldDark);
    p.setPen(QPen(Palette::bronze, 3));
    p.setBrush(yellow);
    p.drawRoundedRect(banner, 14, 14);
    ArtKit::shadowText(p, QRectF(banner.left(), 22, banner.width(), 48), Qt::AlignCenter,
                       QStringLiteral("HỌC LẬP TRÌNH CÙNG ANH HÙNG"),
                       ArtKit::font(Face::SerifBold, 34), Palette::redDark, QColor(255, 255, 255, 150));
    ArtKit::shadowText(p, QRectF(banner.left(), 70, banner.width(), 36), Qt::AlignCenter,
                       QStringLiteral("Nhập môn Pascal"), ArtKit::font(Face::SansBold, 22),
                       Palette::night1, QColor(255, 255, 255, 120));

    ArtKit::framedPanel(p, QRectF(40, 140, 989, 430), Palette::night2, Palette::night0);
    // The tab straddles the panel's top edge at y = 140, so it has to be drawn after the panel.
    ArtKit::tab(p, QRectF(444, 126, 180, 32), QStringLiteral("Hành trang"));
    // The grid is 6 * 58 + 5 * 8 = 388 wide and ends at x = 466, which leaves 34 before the brown
    // panel at 500. Both start at y = 182, so their tops line up.
    darkTiles(p, {78, 182}, 6, 5, 58, 8);

    const QRectF brown(500, 182, 492, 354);
    ArtKit::woodFrame(p, brown, 12);
    // The inset equals the frame width given above. If only one of them changes, the fill covers
    // the wood or leaves a gap.
    ArtKit::fillVertical(p, brown.adjusted(12, 12, -12, -12), QColor(110, 72, 44), QColor(70, 44, 26));
    return out;
}

QImage ScreenArt::title()
{
    QImage out = ArtKit::canvas(size());
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 11, 170);
    p.setRenderHint(QPainter::Antialiasing);
    // Both glows go down before the heading so that they light the sky behind it and do not wash
    // over the letters.
    ArtKit::glow(p, {centreX(), 150}, 420, QColor(110, 70, 190, 110));
    ArtKit::glow(p, {centreX(), 140}, 200, QColor(255, 200, 120, 40));

    ArtKit::pixelHills(p, band(396, 96), 3, Palette::violet, QColor(34, 25, 70));
    ArtKit::pixelHills(p, band(526, 16), 5, Palette::goldDark, QColor(18, 14, 40));

    ArtKit::heading(p, QStringLiteral("HỌC LẬP TRÌNH"), 88, centreX(), 172);
    // From here to the end of the function this rectangle hides ScreenArt::band(), so calls to
    // that function have to stay above it.
    const QRectF band(344, 214, 380, 54);
    ArtKit::ribbon(p, band, Palette::red);
    ArtKit::shadowText(p, band, Qt::AlignCenter, QStringLiteral("Hành trình Pascal"),
                       ArtKit::font(Face::SansBold, 30), Palette::cream, Palette::redDeep);

    ArtKit::codeChip(p, {centreX(), 330}, QStringLiteral("writeln('Xin chào');"), 0, 20);
    ArtKit::codeChip(p, {352, 400}, QStringLiteral("begin"), -8);
    ArtKit::codeChip(p, {716, 400}, QStringLiteral("end."), 7);
    ArtKit::codeChip(p, {178, 258}, QStringLiteral("program HocPascal;"), -5);
    ArtKit::codeChip(p, {900, 258}, QStringLiteral("readln(ten);"), 5);
    ArtKit::codeChip(p, {110, 360}, QStringLiteral("x := x + 1;"), 4, 15);
    ArtKit::codeChip(p, {965, 356}, QStringLiteral("if x > 9"), -4, 15);

    for (const QPointF &star : {QPointF(120, 80), QPointF(950, 70), QPointF(60, 180), QPointF(1010, 170),
                                QPointF(450, 445), QPointF(620, 440)})
        ArtKit::sparkle(p, star, 9, Palette::goldLight);

    HeroArt::paintStanding(p, HeroArt::boy(), 4, {230, 536});
    HeroArt::paintStanding(p, HeroArt::girl(), 4, {842, 536});

    // A cream seat for the start button, whose corners are painted in the same colour.
    const QRectF seat = QRectF(Tindex::description.boundsOf(&Tindex::batdau)).adjusted(-9, -9, 9, 9);
    ArtKit::dropShadow(p, seat, 16, 6);
    p.setPen(QPen(Palette::bronze, 2));
    p.setBrush(Palette::gold);
    p.drawRoundedRect(seat, 16, 16);
    p.setPen(Qt::NoPen);
    // This has to stay the colour used for the button's corners, or they would show as small
    // squares on the seat.
    p.setBrush(Palette::paper);
    p.drawRoundedRect(seat.adjusted(4, 4, -4, -4), 13, 13);
    return out;
}

QImage ScreenArt::heroChoice()
{
    const QRect hero = Tindex::description.boundsOf(&Tindex::nhanvat);
    const QRect createHero = Tindex::description.boundsOf(&Tindex::taonv);
    QImage out = ArtKit::canvas(size());
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 21, 130);
    ArtKit::pixelHills(p, band(460, 70), 9, Palette::violet, QColor(30, 22, 62));
    p.setRenderHint(QPainter::Antialiasing);

    ArtKit::heading(p, QStringLiteral("Chọn nhân vật"), 62, centreX(), 88);
    ArtKit::shadowText(p, band(104, 30), Qt::AlignCenter,
                       QStringLiteral("Hãy chọn người bạn đồng hành trên hành trình Pascal"),
                       ArtKit::font(Face::Sans, 18), Palette::cream, Palette::ink);

    // The cards are built around the two labels, so they follow any change to them in the
    // description. The uneven margins give extra room at the bottom.
    const QRectF heroCard = QRectF(hero).adjusted(-16, -14, 18, 28);
    const QRectF createCard = QRectF(createHero).adjusted(-14, -18, 16, 28);
    for (const QRectF &card : {heroCard, createCard}) {
        ArtKit::framedPanel(p, card, QColor(58, 42, 120), QColor(24, 19, 56));
        // The interior goes over the framed panel and starts 10 inside it, so the frame stays
        // visible.
        cardInterior(p, card.adjusted(10, 10, -10, -10));
    }
    // Each tab is 30 high and rests on its card's top edge. Its width comes from the card, less 14
    // or 24 on each side, so long text needs a wide enough card.
    ArtKit::tab(p, QRectF(heroCard.left() + 14, heroCard.top() - 30, heroCard.width() - 28, 30),
        QStringLiteral("Nhân vật của bạn"));
    ArtKit::tab(p, QRectF(createCard.left() + 24, createCard.top() - 30, createCard.width() - 48, 30),
        QStringLiteral("Nhân vật mới"));

    // Converting to QRectF first keeps a half pixel in the centre, which QRect::center() would
    // round away.
    const QPointF heroCentre = QRectF(hero).center();
    ArtKit::glow(p, heroCentre, 120, QColor(255, 220, 120, 60));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. With
    // top 100 and height 200 it gives 299, so the pedestal would be at 293.
    ArtKit::pedestal(p, {heroCentre.x(), qreal(hero.bottom() - 6)}, 78, 11);

    // The badge has a fixed place, while the outer ends of the dotted lines follow the cards. If
    // the labels move, check that it still lies between them. The lines stop 54 from its centre, 8
    // short of the gold circle's radius of 46.
    const QPointF middle(520, 350);
    p.setPen(QPen(Palette::gold, 3, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(heroCard.right() + 20, middle.y()), QPointF(middle.x() - 54, middle.y()));
    p.drawLine(QPointF(middle.x() + 54, middle.y()), QPointF(createCard.left() - 20, middle.y()));
    ArtKit::glow(p, middle, 80, QColor(255, 120, 90, 70));
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(Palette::gold);
    p.drawEllipse(middle, 46, 46);
    p.setPen(QPen(Palette::redDeep, 2));
    p.setBrush(Palette::red);
    // The red disc is 7 smaller in radius than the gold one, which leaves the gold showing as a
    // ring.
    p.drawEllipse(middle, 39, 39);
    ArtKit::shadowText(p, QRectF(middle.x() - 40, middle.y() - 20, 80, 38), Qt::AlignCenter,
                       QStringLiteral("hoặc"), ArtKit::font(Face::SansBold, 22), Palette::cream,
                       Palette::redDeep);

    // Both chips share the badge's x of 520, one above it and one below, so they should move with
    // it.
    ArtKit::codeChip(p, {520, 232}, QStringLiteral("var ten: string;"), -3, 16);
    ArtKit::codeChip(p, {520, 462}, QStringLiteral("ten := 'Minh';"), 3, 16);
    for (const QPointF &star : {QPointF(400, 280), QPointF(640, 420), QPointF(90, 60), QPointF(980, 60)})
        ArtKit::sparkle(p, star, 8, Palette::goldLight);

    ArtKit::shadowText(p, band(536, 28), Qt::AlignCenter,
                       QStringLiteral("Nhấn vào một thẻ để chọn"), ArtKit::font(Face::SansBold, 16),
                       Palette::goldLight, Palette::ink);
    return out;
}
