// SPDX-License-Identifier: GPL-3.0-or-later
#include "artkit.h"
#include "palette.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>


namespace {
// Joined directly to each file name, so it must end with a slash.
const char *const fontDir = "/usr/share/fonts/truetype/dejavu/";
// One file for each Face value. font() asks for these by family name and weight, so a new face
// needs its file listed here as well.
const char *const fontFiles[] = {
    "DejaVuSans.ttf",       "DejaVuSans-Bold.ttf",     "DejaVuSerif-Bold.ttf",
    "DejaVuSansMono.ttf",   "DejaVuSansMono-Bold.ttf",
};
}

// Stops at the first file that cannot be loaded and names it in error, which must not be null.
// Fonts registered before the failure stay registered, and error is left alone on success.
bool ArtKit::loadFonts(QString *error)
{
    for (const char *file : fontFiles) {
        const QString path = QString::fromLatin1(fontDir) + QLatin1String(file);
        // Qt returns an id for the loaded font, or -1 on failure.
        if (QFontDatabase::addApplicationFont(path) < 0) {
            *error = QStringLiteral("cannot load font %1 (install fonts-dejavu-core and "
                                    "fonts-dejavu-extra)").arg(path);
            return false;
        }
    }
    return true;
}

// Gives one line per entry of fontFiles, in that order. A file that cannot be opened or read still
// gets its line, with "missing" in place of the hash.
QStringList ArtKit::fontFingerprints()
{
    QStringList lines;
    for (const char *file : fontFiles) {
        QFile font(QString::fromLatin1(fontDir) + QLatin1String(file));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const bool read = font.open(QIODevice::ReadOnly) && hash.addData(&font);
        lines << QStringLiteral("font %1 %2").arg(QLatin1String(file),
                                                  read ? QString::fromLatin1(hash.result().toHex())
                                                       : QStringLiteral("missing"));
    }
    return lines;
}

// Selects the font by family name, so loadFonts must have succeeded first; otherwise Qt may
// silently substitute another font.
QFont ArtKit::font(Face face, qreal pixelSize)
{
    const bool serif = face == Face::SerifBold;
    const bool mono = face == Face::Mono || face == Face::MonoBold;
    QFont f(serif ? QStringLiteral("DejaVu Serif")
                  : mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    // Qt takes whole pixels only, so a computed size such as 17.6 becomes 18.
    f.setPixelSize(qRound(pixelSize));
    f.setBold(face == Face::SansBold || face == Face::SerifBold || face == Face::MonoBold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void ArtKit::fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // Gradient points are in painter coordinates, not relative to the rectangle. Running from the
    // top left to the bottom left corner makes the colour change with height only.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Paints a three-colour sky and scatters stars over it. The same seed, size and star count give
// the same sky.
void ArtKit::nightSky(QPainter &p, const QRectF &r, unsigned seed, int stars)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Palette::night0);
    g.setColorAt(0.55, Palette::night1);
    g.setColorAt(1, Palette::night2);
    p.fillRect(r, g);

    std::mt19937 rng(seed);
    // roll divides by its limit, so a rectangle less than one pixel wide or high must still give
    // 1.
    const int w = qMax(1, int(r.width()));
    const int h = qMax(1, int(r.height()));
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i) {
        // The order of the roll calls is part of the picture. Adding, removing or swapping one
        // changes the numbers that all later stars receive.
        const qreal x = r.left() + roll(rng, w);
        const qreal y = r.top() + roll(rng, h);
        // Of the ten kinds, 0 to 6 are cream and the rest gold. Kinds 0 to 4 are 2-pixel squares,
        // 5 to 8 are 3-pixel squares, and 9 is a sparkle.
        const int kind = roll(rng, 10);
        QColor c = (kind < 7) ? Palette::cream : Palette::goldLight;
        // Alpha falls between 90 and 229, so even the faintest star can be seen.
        c.setAlpha(90 + roll(rng, 140));
        if (kind == 9)
            sparkle(p, {x, y}, 5 + roll(rng, 4), c);
        else
            p.fillRect(QRectF(x, y, kind < 5 ? 2 : 3, kind < 5 ? 2 : 3), c);
    }
    p.restore();
}

void ArtKit::sparkle(QPainter &p, const QPointF &c, qreal radius, const QColor &colour)
{
    // Distance of the four inner corners from the centre along each axis. A small share of the
    // radius makes the points thin: radius 5 gives 1.1.
    const qreal t = radius * 0.22;
    QPainterPath star;
    star.moveTo(c.x(), c.y() - radius);
    star.lineTo(c.x() + t, c.y() - t);
    star.lineTo(c.x() + radius, c.y());
    star.lineTo(c.x() + t, c.y() + t);
    star.lineTo(c.x(), c.y() + radius);
    star.lineTo(c.x() - t, c.y() + t);
    star.lineTo(c.x() - radius, c.y());
    star.lineTo(c.x() - t, c.y() - t);
    star.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The halo reaches beyond the points and is painted first, so that the star lies on top of it.
    QRadialGradient glow(c, radius * 1.6);
    QColor halo = colour;
    // A third of the star's own alpha, so a faint star also gets a faint halo: 90 gives 30.
    halo.setAlpha(colour.alpha() / 3);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setBrush(glow);
    p.drawEllipse(c, radius * 1.6, radius * 1.6);
    p.setBrush(colour);
    p.drawPath(star);
    p.restore();
}

void ArtKit::pixelHills(QPainter &p, const QRectF &ridge, unsigned seed, const QColor &edge,
                        const QColor &body)
{
    // Stepped 8-pixel columns whose slope changes now and then, like a retro skyline of hills.
    // The crest wanders inside the ridge band; everything below it is filled.
    std::mt19937 rng(seed);
    const int block = 8;
    const int span = int(ridge.height());
    // The hills are filled down to the edge of the device, not of the ridge band. This is a device
    // height, so it fits a painter whose coordinates have not been moved or scaled.
    const qreal bottom = p.device()->height();
    int depth = span / 2;
    int slope = 0;
    p.save();
    for (qreal x = ridge.left(); x < ridge.right(); x += block) {
        // About one column in four picks a new slope: -1 rises, 0 is flat, 1 falls.
        if (roll(rng, 4) == 0)
            slope = roll(rng, 3) - 1;
        // Each column moves the crest by 4 pixels or not at all. The depth is measured downwards
        // from the top of the band.
        depth += slope * block / 2;
        // At either limit the crest is held inside the band and turned round. With a span of 40 it
        // starts at 20, and five falling columns bring it to 40, from where it climbs again.
        if (depth <= 0 || depth >= span) {
            depth = qBound(0, depth, span);
            slope = -slope;
        }
        const qreal top = ridge.top() + depth;
        p.fillRect(QRectF(x, top, block, bottom - top), body);
        // Painted after the body, so the edge colour covers the top 3 pixels of the column.
        p.fillRect(QRectF(x, top, block, 3), edge);
    }
    p.restore();
}

// Builds a soft shadow from stacked translucent shapes, the largest first. They overlap most near
// the middle, so the shadow is darkest there and fades outwards.
void ArtKit::dropShadow(QPainter &p, const QRectF &r, qreal radius, int spread)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // With a spread of 0 nothing is drawn, and the division below is never reached.
    for (int i = spread; i > 0; --i) {
        // A wider spread has more layers, so each one gets less alpha: a spread of 8 gives 70 / 8
        // + 4 = 12.
        p.setBrush(QColor(0, 0, 0, 70 / spread + 4));
        // Grows by i on each side, then moves 2 right and 5 down. The corner radius grows too,
        // which keeps the layers parallel.
        p.drawRoundedRect(r.adjusted(-i + 2, -i + 5, i + 2, i + 5), radius + i, radius + i);
    }
    p.restore();
}

// Works from back to front: shadow, filled body, gold rim, thin inner line, studs. The shadow
// falls outside r, so the caller should leave room around the panel.
void ArtKit::framedPanel(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom,
                         qreal radius)
{
    dropShadow(p, r, radius, 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(Palette::bronze, 2));
    p.setBrush(fill);
    // A pen is centred on its path, so insetting by half its width keeps the border within r.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);

    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, Palette::goldLight);
    rim.setColorAt(0.5, Palette::gold);
    rim.setColorAt(1, Palette::goldDark);
    p.setPen(QPen(QBrush(rim), 3));
    p.setBrush(Qt::NoBrush);
    // This path lies 3 pixels inside the border's, so its radius is 3 smaller and the corners stay
    // concentric.
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), radius - 3, radius - 3);
    QColor inner = Palette::goldLight;
    inner.setAlpha(70);
    p.setPen(QPen(inner, 1));
    // Qt draws square corners once the radius reaches zero, so this line is rounded only when
    // radius is above 6.
    p.drawRoundedRect(r.adjusted(8.5, 8.5, -8.5, -8.5), radius - 6, radius - 6);

    // Little gold studs in the corners.
    p.setPen(QPen(Palette::bronze, 1));
    p.setBrush(Palette::gold);
    const qreal d = 6;
    for (const QPointF &c : {r.topLeft() + QPointF(d, d), r.topRight() + QPointF(-d, d),
                             r.bottomLeft() + QPointF(d, -d), r.bottomRight() + QPointF(-d, -d)})
        p.drawEllipse(c, 3.5, 3.5);
    p.restore();
}

// Fills the whole of outer, not just a border, so whatever the frame holds must be painted after
// this call.
void ArtKit::woodFrame(QPainter &p, const QRectF &outer, int thickness)
{
    dropShadow(p, outer, 6, 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, Palette::woodLight);
    g.setColorAt(0.5, Palette::wood);
    g.setColorAt(1, Palette::woodDark);
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(g);
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 6, 6);
    // Grain lines along the frame.
    QColor grain = Palette::woodDark;
    grain.setAlpha(110);
    p.setPen(QPen(grain, 1));
    // The lines stay clear of both edges of the frame: a thickness of 16 gives offsets 3, 7 and
    // 11. They run along the top and bottom bars only.
    for (int i = 3; i < thickness - 2; i += 4) {
        p.drawLine(QPointF(outer.left() + 6, outer.top() + i), QPointF(outer.right() - 6, outer.top() + i));
        p.drawLine(QPointF(outer.left() + 6, outer.bottom() - i), QPointF(outer.right() - 6, outer.bottom() - i));
    }
    p.setPen(QPen(Palette::woodDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(thickness - 1, thickness - 1, -thickness + 1, -thickness + 1));
    p.restore();
}

// The tails stick out past r by 0.8 of its height on each side and hang 0.28 of it lower. A ribbon
// 50 high needs 40 more pixels left and right, and 14 below.
void ArtKit::ribbon(QPainter &p, const QRectF &r, const QColor &base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal tail = r.height() * 0.8;
    const qreal drop = r.height() * 0.28;
    const QColor dark = base.darker(170);
    // Tails behind the band, with a notch cut into each end.
    for (int side : {-1, 1}) {
        const qreal edge = side < 0 ? r.left() : r.right();
        QPainterPath tailPath;
        // Starts inside the band, which is painted later and hides the join.
        tailPath.moveTo(edge - side * tail * 0.4, r.top() + drop);
        tailPath.lineTo(edge + side * tail, r.top() + drop);
        // This point lies closer to the band than its neighbours, which cuts the notch.
        tailPath.lineTo(edge + side * tail * 0.65, r.center().y() + drop);
        tailPath.lineTo(edge + side * tail, r.bottom() + drop);
        tailPath.lineTo(edge - side * tail * 0.4, r.bottom() + drop);
        tailPath.closeSubpath();
        p.setPen(QPen(Palette::ink, 2));
        p.setBrush(base.darker(130));
        p.drawPath(tailPath);
        // The dark triangle joins the band's lower corner to the lowered tail, so the cloth seems
        // to fold behind.
        QPainterPath fold;
        fold.moveTo(edge, r.bottom());
        fold.lineTo(edge - side * tail * 0.4, r.bottom() + drop);
        fold.lineTo(edge, r.bottom() + drop);
        fold.closeSubpath();
        p.setBrush(dark);
        p.drawPath(fold);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(g);
    p.drawRect(r);
    QColor stitch = Palette::goldLight;
    stitch.setAlpha(170);
    p.setPen(QPen(stitch, 1.5, Qt::DashLine));
    p.drawLine(QPointF(r.left() + 4, r.top() + 5), QPointF(r.right() - 4, r.top() + 5));
    p.drawLine(QPointF(r.left() + 4, r.bottom() - 5), QPointF(r.right() - 4, r.bottom() - 5));
    p.restore();
}

void ArtKit::glossyButton(QPainter &p, const QRectF &r, qreal radius, const QColor &top,
                          const QColor &bottom, const QColor &rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(outer, radius, radius);

    // The darker lower lip gives the bevel its depth.
    const QRectF face = outer.adjusted(2, 2, -2, -4);
    p.setBrush(bottom.darker(135));
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.drawRoundedRect(face, radius - 2, radius - 2);

    // Covers a little less than the upper half of the face. For a face 50 high, the top moves down
    // 2 and the bottom up 26, leaving 22.
    QRectF gloss = face.adjusted(4, 2, -4, -face.height() * 0.52);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    p.setBrush(shine);
    p.drawRoundedRect(gloss, radius * 0.6, radius * 0.6);
    p.restore();
}

void ArtKit::titleText(QPainter &p, const QString &text, const QFont &font, qreal centreX,
                       qreal baseline, const QColor &top, const QColor &bottom,
                       const QColor &outline, qreal outlineWidth)
{
    // The text is turned into a path because it has to be stroked as well as filled with a
    // gradient.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centred by the visible shape of the letters rather than their advance width. The text was
    // laid out at y = 0, so moving it by baseline puts it exactly there.
    path.translate(centreX - box.center().x(), baseline);
    const QRectF placed = path.boundingRect();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outlinePen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The shadow drops further for thicker outlines: a width of 10 moves it down 11.
    const QPointF drop(0, outlineWidth * 0.9 + 2);
    p.strokePath(path.translated(drop), QPen(QColor(0, 0, 0, 150), outlineWidth, Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path.translated(drop), QColor(0, 0, 0, 150));
    // Stroked before the fill, which then covers the inner half of the line. Only about half of
    // outlineWidth shows outside the letters.
    p.strokePath(path, outlinePen);
    // Spans the letters' real height, so both end colours are used whatever the font size.
    QLinearGradient g(placed.topLeft(), placed.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    p.restore();
}

void ArtKit::shadowText(QPainter &p, const QRectF &r, int flags, const QString &text,
                        const QFont &font, const QColor &fill, const QColor &shadow,
                        const QPointF &offset)
{
    p.save();
    p.setFont(font);
    p.setPen(shadow);
    // Drawn first, so the main text covers it where they overlap.
    p.drawText(r.translated(offset), flags, text);
    p.setPen(fill);
    p.drawText(r, flags, text);
    p.restore();
}

void ArtKit::chalkText(QPainter &p, const QRectF &r, int flags, const QString &text, const QFont &font,
                       const QColor &colour)
{
    QColor faint = colour;
    // Replaces any alpha the colour came with; the main text keeps its own.
    faint.setAlpha(60);
    p.save();
    p.setFont(font);
    p.setPen(faint);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

// Splits the line into tokens and draws them one after another, each in its own colour. The
// returned x lets a caller continue on the same line.
qreal ArtKit::pascalLine(QPainter &p, const QPointF &baselineStart, const QString &line,
                         const QFont &font)
{
    // The alternatives are tried in order, and the last takes any other single character, so
    // nothing is dropped. The closing quote is optional: an unfinished string is coloured to the
    // end of the line.
    static const QRegularExpression token(
        QStringLiteral("('[^']*'?)|([A-Za-z_][A-Za-z0-9_]*)|([0-9]+)|(\\s+)|(.)"));
    static const QStringList keywords = {
        QStringLiteral("program"), QStringLiteral("begin"), QStringLiteral("end"),
        QStringLiteral("var"),     QStringLiteral("uses"),  QStringLiteral("if"),
        QStringLiteral("then"),    QStringLiteral("else"),  QStringLiteral("for"),
        QStringLiteral("to"),      QStringLiteral("do"),    QStringLiteral("while"),
        QStringLiteral("integer"), QStringLiteral("string"), QStringLiteral("const")};

    // Measures the plain font, and bold keywords advance by the same widths. In a monospaced font
    // this keeps the columns aligned.
    const QFontMetricsF metrics(font);
    QFont bold = font;
    bold.setBold(true);
    qreal x = baselineStart.x();
    p.save();
    for (auto it = token.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString piece = m.captured(0);
        QColor colour = Palette::codeText;
        bool isKeyword = false;
        // Only the group that matched has a length. Spaces and names that are not keywords fit no
        // branch and keep the plain code colour.
        if (m.capturedLength(1)) {
            colour = Palette::codeString;
        } else if (m.capturedLength(2) && keywords.contains(piece.toLower())) {
            // The lookup is in lower case because Pascal ignores case, while the text is drawn as
            // written.
            colour = Palette::codeKeyword;
            isKeyword = true;
        } else if (m.capturedLength(3)) {
            colour = Palette::codeNumber;
        } else if (m.capturedLength(5)) {
            colour = QColor(180, 170, 220);
        }
        p.setFont(isKeyword ? bold : font);
        p.setPen(colour);
        p.drawText(QPointF(x, baselineStart.y()), piece);
        x += metrics.horizontalAdvance(piece);
    }
    p.restore();
    return x;
}

void ArtKit::codeChip(QPainter &p, const QPointF &centre, const QString &code, qreal angle,
                      qreal pixelSize)
{
    const QFont f = font(Face::Mono, pixelSize);
    const QFontMetricsF metrics(f);
    // Leaves 0.8 of the pixel size free on each side; the text start below uses the same figure,
    // so change both together.
    const qreal w = metrics.horizontalAdvance(code) + pixelSize * 1.6;
    const qreal h = pixelSize * 2.1;
    // Centred on the origin, so that after translate and then rotate the chip turns about its own
    // centre.
    const QRectF box(-w / 2, -h / 2, w, h);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(box.translated(3, 5), 8, 8);
    QColor back = Palette::night1;
    back.setAlpha(225);
    QColor edge = Palette::gold;
    edge.setAlpha(200);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(back);
    p.drawRoundedRect(box, 8, 8);
    // Places the baseline a little below the middle, so the letters look centred vertically.
    pascalLine(p, QPointF(box.left() + pixelSize * 0.8, metrics.ascent() * 0.5 - metrics.descent() * 0.3 + 1),
               code, f);
    p.restore();
}

QImage ArtKit::canvas(const QSize &size)
{
    QImage out(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it must be filled before anything is drawn over it.
    out.fill(Palette::night0);
    return out;
}

// Takes the colour by value because it is changed here: the outer stop is the same colour with
// alpha 0.
void ArtKit::glow(QPainter &p, const QPointF &centre, qreal radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void ArtKit::heading(QPainter &p, const QString &text, qreal pixelSize, qreal centreX, qreal baseline)
{
    // The outline grows with the lettering: 70 pixels gives a width of 10.
    titleText(p, text, font(Face::SerifBold, pixelSize), centreX, baseline, Palette::goldLight,
              Palette::goldDark, Palette::redDeep, pixelSize / 7);
}

void ArtKit::groundShadow(QPainter &p, const QPointF &centre, qreal rx, qreal ry)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

// Draws a short cylinder: the wall, the lower ellipse, then the top disc. centre is the middle of
// the top disc, and the shape reaches down to 1.9 * ry below it.
void ArtKit::pedestal(QPainter &p, const QPointF &centre, qreal rx, qreal ry)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal depth = ry * 0.9;
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(Palette::night1);
    p.drawRoundedRect(QRectF(centre.x() - rx, centre.y(), rx * 2, depth), 4, 4);
    p.drawEllipse(QPointF(centre.x(), centre.y() + depth), rx, ry);
    p.setPen(Qt::NoPen);
    // Paints over the upper arc of the lower ellipse and the wall's bottom line, which would
    // otherwise show across the front.
    p.drawRect(QRectF(centre.x() - rx + 1, centre.y(), rx * 2 - 2, depth));
    QRadialGradient top(centre, rx);
    top.setColorAt(0, Palette::violet);
    top.setColorAt(1, Palette::purple);
    p.setPen(QPen(Palette::gold, 2.5));
    p.setBrush(top);
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

void ArtKit::tab(QPainter &p, const QRectF &r, const QString &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Made 10 pixels taller than r and then cut off at r, so that only the upper corners are
    // round.
    shape.addRoundedRect(r.adjusted(0, 0, 0, 10), 8, 8);
    QPainterPath clip;
    clip.addRect(r);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Palette::goldLight);
    g.setColorAt(1, Palette::goldDark);
    p.setPen(QPen(Palette::bronze, 2));
    p.setBrush(g);
    // Intersecting the paths, rather than clipping the painter, lets the outline run along the cut
    // as well.
    p.drawPath(shape.intersected(clip));
    p.restore();
    shadowText(p, r.adjusted(0, 1, 0, 0), Qt::AlignCenter, text,
               font(Face::SansBold, r.height() * 0.55), Palette::night1, QColor(255, 255, 255, 120),
               {0, 1});
}
