// SPDX-License-Identifier: GPL-3.0-or-later
#include "heroart.h"
#include "artkit.h"
#include "palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
// 29 x 49 cells; drawn x6 they fill the 174 x 296 hero picture.
const QStringList boyMap = {
    QStringLiteral(".............KKK............."),
    QStringLiteral("........KK..KHHHK..KK........"),
    QStringLiteral(".......KHHK.KHHHK.KHHK......."),
    QStringLiteral("......KHhHHKHhHhHKHHhHK......"),
    QStringLiteral(".....KHhHhhHhHHHhHHHHhHK....."),
    QStringLiteral("....KHHhhHHHHHHHHHHHHHhHK...."),
    QStringLiteral("...KHHHhHHHHHHHHHHHHhhHHHK..."),
    QStringLiteral("...KHHHHHHHHHHHHHhhHHHHHHK..."),
    QStringLiteral("..KHHHHHHHHHHHHHHHHHHHHHHHK.."),
    QStringLiteral("..KRRRRRRRRRRRRRRRRRRRRRRRRK."),
    QStringLiteral("..KrrrrrrrrrrGGGrrrrrrrrrrRRK"),
    QStringLiteral("..KHHHSHHHSSHSSSHSSHHHSHHKrRK"),
    QStringLiteral("..KHHSSSSSSSSSSSSSSSSSSSHKKrR"),
    QStringLiteral("..KHSSSSSKKSSSSSSSKKSSSSSHKrK"),
    QStringLiteral(".KsKSSSSEEESSSSSSSEEESSSSKKrR"),
    QStringLiteral(".KssSSSSEWESSSSSSSEWESSSSssKK"),
    QStringLiteral(".KsKSSSSEEESSSSSSSEEESSSSKsK."),
    QStringLiteral("..KSSSSppSSSSSSSSSSSppSSSsK.."),
    QStringLiteral("..KsSSSSSSSSMSSSMSSSSSSSSsK.."),
    QStringLiteral("...KsSSSSSSSSMMMSSSSSSSSsK..."),
    QStringLiteral("....KKsSSSSSSSSSSSSSSSsKK...."),
    QStringLiteral("......KKKsSSSSSSSSSsKKK......"),
    QStringLiteral(".........KKsSSsSSsKK........."),
    QStringLiteral(".......KKKTTTGsGTTTKKK......."),
    QStringLiteral(".....KKTTTTTTTGTTTTTTTKK....."),
    QStringLiteral("....KTTTTTTTTTTTTTTTTTTtK...."),
    QStringLiteral("...KTtKTTTTTTTTTTTTTTTKttK..."),
    QStringLiteral("...KTtKTTTTTTTTTTTTTTTKttK..."),
    QStringLiteral("...KTtKTTTTTTTTTTTTTTTKttK..."),
    QStringLiteral("...KTtKTTTTTTTTTTTTTTTKttK..."),
    QStringLiteral("...KTtKtTTTTTTTTTTTTTtKttK..."),
    QStringLiteral("...KtKGGGGGGGGGGGGGGGGGKtK..."),
    QStringLiteral("...KSsKgggggggGgggggggKssK..."),
    QStringLiteral("...KSsKTTTTTTTTTTTTTTTKssK..."),
    QStringLiteral("....KKKtTTTTTTTTTTTTTtKKK...."),
    QStringLiteral("......KtttttttKtttttttK......"),
    QStringLiteral("......KPPPPPPPKPPPPPPqK......"),
    QStringLiteral("......KPPPPPPK.KPPPPPqK......"),
    QStringLiteral("......KPPPPPqK.KqPPPPqK......"),
    QStringLiteral("......KPPPPPqK.KqPPPPqK......"),
    QStringLiteral("......KPPPPPqK.KqPPPPqK......"),
    QStringLiteral("......KPPPPPqK.KqPPPPqK......"),
    QStringLiteral("......KPPPPPqK.KqPPPPqK......"),
    QStringLiteral(".....KOOOOOOK...KOOOOOoK....."),
    QStringLiteral(".....KOOOOOOK...KOOOOOoK....."),
    QStringLiteral("....KOOOOOOOK...KOOOOOOoK...."),
    QStringLiteral("....KOOOOOOOK...KOOOOOOoK...."),
    QStringLiteral("....KoooooooK...KoooooooK...."),
    QStringLiteral("....KKKKKKKKK...KKKKKKKKK...."),
};

// Keeps the boy's 29 x 49 grid, so both heroes scale and line up alike. The blank first row is
// part of that: without it the map would be 48 rows high and the sprite one cell shorter than his.
const QStringList girlMap = {
    QStringLiteral("............................."),
    QStringLiteral("...........KKKKKKKKK...KK...."),
    QStringLiteral("........KKKAAAAAAKBBK.KBBK..."),
    QStringLiteral("......KKAccAAAAAAKBBBKBBBK..."),
    QStringLiteral(".....KAccAAAAAAAAKBdBRBdBK..."),
    QStringLiteral("....KAcAAAAAAAAAAKBBBKBBBK..."),
    QStringLiteral("...KAAAAAAAAAAAAAKBBK.KBBK..."),
    QStringLiteral("...KAAAAAAAAAAAAAAKKAAAKKK..."),
    QStringLiteral("..KAAAAAAAAAAAAAAAAAcAAAAaK.."),
    QStringLiteral("..KAAAcAAAAAAAAAAAAAAAAAAaK.."),
    QStringLiteral("..KAAAAAAAAAAAAAAAAAAAaAAaK.."),
    QStringLiteral("..KAAAASAAAASAAASAAAASAAAaK.."),
    QStringLiteral("..KAAASSSAASSSSSSSAASSSAAaK.."),
    QStringLiteral("..KAASSSSSSSSSSSSSSSSSSSAaK.."),
    QStringLiteral("..KASSSSKKSSSSSSSSSKKSSSSaK.."),
    QStringLiteral("..KASSSKEEESSSSSSSEEEKSSSaK.."),
    QStringLiteral("..KASSSSEWESSSSSSSEWESSSSaK.."),
    QStringLiteral("..KASSSSEEESSSSSSSEEESSSSaK.."),
    QStringLiteral("..KASSSppSSSSSSSSSSSppSSSaK.."),
    QStringLiteral("..KAASSSSSSSMSSSMSSSSSSSAaK.."),
    QStringLiteral("..KAAKsSSSSSSMMMSSSSSSsKAaK.."),
    QStringLiteral("..KAAAKKsSSSSSSSSSSSsKKAAaK.."),
    QStringLiteral("..KAAAAAKKKsSSSSSsKKKAAAAaK.."),
    QStringLiteral("..KAAAAAAAKsSSsSSsKAAAAAAaK.."),
    QStringLiteral("..KAAAAKKDDDWWWWWDDDKKAAAaK.."),
    QStringLiteral("..KAAAKDDDDDDWWWDDDDDDKAAaK.."),
    QStringLiteral("...KKKDDDDDDDDDDDDDDDDDKKK..."),
    QStringLiteral("...KDdKDDDDDDDDDDDDDDDKddK..."),
    QStringLiteral("...KDdKDDDDDDDDDDDDDDDKddK..."),
    QStringLiteral("...KSsKDDDDDDDDDDDDDDDKssK..."),
    QStringLiteral("...KSsKDDDDDDDDDDDDDDDKssK..."),
    QStringLiteral("...KSsKGGGGGGGGGGGGGGGKssK..."),
    QStringLiteral("...KSsKDDDDDDDDDDDDDDDKssK..."),
    QStringLiteral("...KSSKDDDDDDDDDDDDDDDKSsK..."),
    QStringLiteral("....KKDDDDDDDDDDDDDDDDDKK...."),
    QStringLiteral("....KDDDDDDDDDDDDDDDDDDdK...."),
    QStringLiteral("....KDDDDdDDDDDDDDDdDDDdK...."),
    QStringLiteral("...KDDDDdDDDDDDDDDDDdDDDdK..."),
    QStringLiteral("...KDDDdDDDDdDDDdDDDDdDDdK..."),
    QStringLiteral("...KWWWWWWWWWWWWWWWWWWWWWK..."),
    QStringLiteral("...KKKKKKKKKKKKKKKKKKKKKKK..."),
    QStringLiteral(".......KSSsK.....KsSsK......."),
    QStringLiteral(".......KSSsK.....KsSsK......."),
    QStringLiteral(".......KSSsK.....KsSsK......."),
    QStringLiteral(".......KSSsK.....KsSsK......."),
    QStringLiteral("......KRRRRK.....KRRRrK......"),
    QStringLiteral(".....KRRRRRK.....KRRRRrK....."),
    QStringLiteral(".....KrrrrrK.....KrrrrrK....."),
    QStringLiteral(".....KKKKKKK.....KKKKKKK....."),
};

// Colours for the letters that mean the same in both maps. Each hero adds its own letters to the
// copy returned here. Letters are case-sensitive: 'G' and 'g' are two shades of gold, and 'K' and
// 'E' share the ink colour but can be changed apart.
QHash<char, QColor> basePalette()
{
    return {
        {'K', Palette::ink},          {'S', QColor(242, 194, 154)}, {'s', QColor(214, 150, 108)},
        {'E', Palette::ink},          {'W', Qt::white},             {'p', QColor(240, 140, 130)},
        {'M', QColor(160, 60, 50)},   {'G', Palette::gold},         {'g', Palette::goldDark},
        {'R', Palette::red},          {'r', Palette::redDark},
    };
}
}

Sprite HeroArt::boy()
{
    QHash<char, QColor> palette = basePalette();
    // insert replaces the value of a key that is already there, so a letter reused here would
    // silently change the shared colour for this hero. None of these eight is in the base palette.
    // Lower case is not always the darker shade: 'h' is lighter than 'H', while 't' and 'o' are
    // darker than their capitals.
    palette.insert({
        {'H', QColor(58, 36, 24)},   {'h', QColor(107, 69, 48)}, {'T', QColor(59, 111, 209)},
        {'t', QColor(39, 76, 153)},  {'P', QColor(74, 58, 94)},  {'q', QColor(50, 38, 66)},
        {'O', QColor(122, 70, 34)},  {'o', QColor(84, 46, 22)},
    });
    return Sprite(boyMap, palette);
}

Sprite HeroArt::girl()
{
    QHash<char, QColor> palette = basePalette();
    // Three shades of hair: 'A' is the main one, 'c' the lighter and 'a' the darker. A new letter
    // in girlMap needs an entry here or in basePalette.
    palette.insert({
        {'A', QColor(150, 82, 44)},  {'c', QColor(196, 124, 72)}, {'a', QColor(104, 54, 30)},
        {'D', QColor(200, 70, 120)}, {'d', QColor(140, 40, 90)},  {'B', QColor(245, 120, 160)},
    });
    return Sprite(girlMap, palette);
}

// Changes a fresh sprite from boy(), so the boy himself stays blue. Both tunic letters have to
// change together: 'T' is the main cloth and 't' its darker shade on the sleeves and hem, which
// would otherwise stay blue.
Sprite HeroArt::newcomer()
{
    Sprite hero = boy();
    hero.recolour('T', QColor(70, 170, 100));
    hero.recolour('t', QColor(40, 118, 70));
    return hero;
}

QImage HeroArt::heroPicture(const QImage &background, const Sprite &hero)
{
    // The conversion gives an opaque image, and painting on it leaves the caller's background
    // untouched, because QImage detaches shared pixels before writing.
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    const int scale = 6;
    const QSize drawn = hero.cells() * scale;
    // Centred across, with the feet two pixels above the bottom edge. A 29 x 49 sprite at scale 6
    // is 174 x 294, so in a 174 x 296 picture it lands at (0, 0) and fills the rest exactly. A
    // smaller background would give negative offsets and cut the hero.
    hero.paint(p, {(out.width() - drawn.width()) / 2, out.height() - drawn.height() - 2}, scale);
    return out;
}

QImage HeroArt::createHeroPicture(const QImage &background, const QSize &shown)
{
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    // Taken from the visible width, not from the image: centring on out.width() would push the
    // drawing to the right whenever the picture is wider than its control.
    const qreal centreX = shown.width() / 2.0;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);

    // The glow fades to alpha 0 at radius 100, the same radius as the ellipse painted with it, so
    // no rim shows.
    QRadialGradient spot(QPointF(centreX, 170), 100);
    spot.setColorAt(0, QColor(255, 220, 120, 90));
    spot.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(QPointF(centreX, 170), 100, 100);
    p.setBrush(QColor(0, 0, 0, 90));
    // Painted before the hero so that the shoes cover it. The sprite starts at y 60 and is 49 * 4
    // = 196 high, which puts the soles at 256, inside the shadow's span of 244 to 262. Moving or
    // rescaling the hero means moving this too.
    p.drawEllipse(QPointF(centreX, 253), 52, 9);

    const Sprite hero = newcomer();
    const int scale = 4;
    const QSize drawn = hero.cells() * scale;
    // The sprite is 29 * 4 = 116 wide, so it reaches 58 to either side of the centre. The badge
    // below, at centreX + 56, therefore sits on its right edge.
    hero.paint(p, {int(centreX) - drawn.width() / 2, 60}, scale);

    // A "+" badge: this card makes a new hero.
    const QPointF badge(centreX + 56, 96);
    p.setPen(QPen(Palette::bronze, 2));
    p.setBrush(Palette::gold);
    p.drawEllipse(badge, 16, 16);
    // Round caps add half the pen width at each end, so a 16-long stroke shows as 21, well inside
    // the badge's diameter of 32.
    p.setPen(QPen(Palette::redDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(badge + QPointF(-8, 0), badge + QPointF(8, 0));
    p.drawLine(badge + QPointF(0, -8), badge + QPointF(0, 8));

    // Placed by fixed numbers, unlike the rest of the card: it runs from x 36 to 174 with its
    // middle at 105, which matches centreX when `shown` is 210 wide.
    const QRectF band(36, 10, 138, 38);
    ArtKit::ribbon(p, band, Palette::red);
    ArtKit::shadowText(p, band, Qt::AlignCenter, QStringLiteral("LỰA CHỌN"),
                       ArtKit::font(ArtKit::Face::SansBold, 21), Palette::cream, Palette::redDeep);

    // Starts at y 256, right where the soles end, and finishes at 284, so a control shorter than
    // that would cut the caption.
    ArtKit::shadowText(p, QRectF(0, 256, shown.width(), 28), Qt::AlignCenter,
                       QStringLiteral("Tạo nhân vật ^^"), ArtKit::font(ArtKit::Face::SansBold, 18),
                       Palette::goldLight, Palette::ink);
    return out;
}

// Turns the point between the feet into the sprite's top-left corner. At scale 3 a 29 x 49 sprite
// is 87 x 147, so feet at (832, 556) put the corner at (789, 409). The shadow's size follows the
// scale, and it goes down first so that the hero stands on it.
void HeroArt::paintStanding(QPainter &p, const Sprite &hero, int scale, const QPoint &feet)
{
    const QSize drawn = hero.cells() * scale;
    ArtKit::groundShadow(p, feet, drawn.width() * 0.45, scale * 2.2);
    hero.paint(p, feet - QPoint(drawn.width() / 2, drawn.height()), scale);
}
