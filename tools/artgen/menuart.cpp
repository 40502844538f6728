// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuart.h"
#include "artkit.h"
#include "palette.h"
#include "screenart.h"
#include "tindex.h"

#include <QPainter>
#include <QPainterPath>

using Face = ArtKit::Face;

namespace {
// The first line of an entry's caption, for the chalk beneath it.
QString firstLineOf(TLabel *Tindex::*entry)
{
    // The description stores captions as UTF-8 with "\r\n" between lines. Section 0 to 0 keeps the
    // text before the first break, and a caption with no break comes back whole, so single-line
    // entries work too.
    return QString::fromUtf8(Tindex::description.rowOf(entry)->caption).section(QStringLiteral("\r\n"), 0, 0);
}

// A dark slot under each lesson entry, with the first line of its caption on
// the chalk beneath.
void lessonBoard(QPainter &p)
{
    // Places and captions both come from the window's description, so moving or renaming a label
    // there also moves or renames its slot. A further lesson needs one more row here, and the
    // board grows to hold it.
    const struct {
        QRect entry;
        QString caption;
    } entries[] = {
        {Tindex::description.boundsOf(&Tindex::gioithieu), firstLineOf(&Tindex::gioithieu)},
        {Tindex::description.boundsOf(&Tindex::bai2), firstLineOf(&Tindex::bai2)},
    };
    // This starts as a null rectangle, which a union ignores, so the first entry sets the bounds
    // and the later ones stretch them.
    QRectF slots;
    for (const auto &entry : entries)
        slots |= QRectF(entry.entry).adjusted(-3, -3, 3, 3);

    // The margins leave room for what surrounds the slots. Below them, 36 less the 10 of wooden
    // frame leaves 26 of slate, and the caption needs 22 of it (a gap of 4 plus a height of 18).
    // Above, the ribbon reaches 12 past the board's top edge, well clear of the slots at 47.
    const QRectF board = slots.adjusted(-29, -47, 29, 36);
    ArtKit::woodFrame(p, board, 10);
    const QRectF slate = board.adjusted(10, 10, -10, -10);
    ArtKit::fillVertical(p, slate, Palette::chalkboard, Palette::chalkboardDark);
    const QRectF header(board.center().x() - 60, board.top() - 20, 120, 32);
    ArtKit::ribbon(p, header, Palette::red);
    ArtKit::shadowText(p, header, Qt::AlignCenter, QStringLiteral("Bài học"),
                       ArtKit::font(Face::SansBold, 17), Palette::cream, Palette::redDeep);
    for (const auto &entry : entries) {
        // This has to be the same 3 pixel growth as in the union above, or the board's margins no
        // longer fit the slots.
        const QRectF slot = QRectF(entry.entry).adjusted(-3, -3, 3, 3);
        p.setPen(QPen(QColor(0, 0, 0, 140), 2));
        p.setBrush(QColor(10, 26, 20));
        p.drawRoundedRect(slot, 5, 5);
        // A faint light line just under the dark slot makes it look cut into the slate. It is
        // shortened by 4 at each end to stay off the rounded corners.
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.drawLine(slot.bottomLeft() + QPointF(4, 1), slot.bottomRight() + QPointF(-4, 1));
        // The box is one text line high, which is why only the first line of a caption is passed
        // in.
        ArtKit::chalkText(p, QRectF(slot.left() - 4, slot.bottom() + 4, slot.width() + 8, 18),
                          Qt::AlignCenter, entry.caption, ArtKit::font(Face::SansBold, 11), Palette::chalk);
    }
}

// The desk, monitor and keyboard share fixed coordinates centred on x = 472, so they have to be
// moved together. The monitor's foot ends at y = 396, where the desk top begins, and the keyboard
// lies between that edge and the front edge at 444.
void desk(QPainter &p)
{
    QPainterPath deskTop;
    deskTop.moveTo(378, 396);
    deskTop.lineTo(566, 396);
    deskTop.lineTo(588, 444);
    deskTop.lineTo(356, 444);
    deskTop.closeSubpath();
    ArtKit::groundShadow(p, {472, 508}, 130, 10);
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(Palette::woodDark);
    // The legs start at 458 and go in first, so the front board drawn last, which ends at 460,
    // covers their upper ends.
    p.drawRect(QRectF(366, 458, 14, 48));
    p.drawRect(QRectF(564, 458, 14, 48));
    // The gradient runs over the same 396 to 444 as the desk top, dark at the back and light at
    // the front. Change both if the desk's depth changes.
    QLinearGradient deskWood(QPointF(0, 396), QPointF(0, 444));
    deskWood.setColorAt(0, Palette::wood);
    deskWood.setColorAt(1, Palette::woodLight);
    p.setBrush(deskWood);
    p.drawPath(deskTop);
    // A factor of 125 divides the brightness by 1.25, so the front board is a shade darker than
    // the top.
    p.setBrush(Palette::wood.darker(125));
    p.drawRect(QRectF(356, 444, 232, 16));
}

void monitor(QPainter &p)
{
    const QRectF body(380, 222, 184, 148);
    ArtKit::dropShadow(p, body, 12, 6);
    p.setPen(QPen(Palette::ink, 3));
    QLinearGradient ivory(body.topLeft(), body.bottomLeft());
    ivory.setColorAt(0, QColor(240, 230, 204));
    ivory.setColorAt(1, QColor(196, 182, 150));
    p.setBrush(ivory);
    p.drawRoundedRect(body, 12, 12);
    // The bottom inset is 30 against 14 elsewhere, which leaves a strip of the case for the red
    // light and the three small slots.
    const QRectF screen = body.adjusted(14, 14, -14, -30);
    p.setPen(QPen(QColor(90, 80, 60), 2));
    p.setBrush(QColor(14, 18, 34));
    p.drawRoundedRect(screen, 8, 8);
    ArtKit::glow(p, screen.center(), 90, QColor(90, 120, 255, 40));
    const QFont code = ArtKit::font(Face::Mono, 12);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 24), QStringLiteral("begin"), code);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 46), QStringLiteral(" writeln('Chào!');"), code);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 68), QStringLiteral("end."), code);
    // The text cursor is placed by hand after "end." on the third row. It does not follow the
    // text, so a new font size or another last line needs a new offset.
    p.fillRect(QRectF(screen.left() + 48, screen.top() + 58, 8, 12), Palette::gold);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::red);
    p.drawEllipse(QPointF(body.right() - 22, body.bottom() - 15), 5, 5);
    p.setBrush(QColor(120, 110, 90));
    // The slots are 10 wide and 14 apart, so they start 20, 34 and 48 from the case's left edge.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(body.left() + 20 + i * 14, body.bottom() - 18, 10, 5), 2, 2);
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(QColor(196, 182, 150));
    // The stand and foot take their height from the case but their x from fixed numbers, so
    // shifting the case sideways would leave them behind.
    p.drawRect(QRectF(452, body.bottom(), 40, 14));
    p.drawRoundedRect(QRectF(416, body.bottom() + 14, 112, 12), 5, 5);
}

void keyboard(QPainter &p)
{
    QPainterPath keys;
    keys.moveTo(404, 408);
    keys.lineTo(540, 408);
    keys.lineTo(552, 434);
    keys.lineTo(392, 434);
    keys.closeSubpath();
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(QColor(220, 208, 178));
    p.drawPath(keys);
    p.setPen(QPen(QColor(150, 136, 106), 1.5));
    // Each row of key dashes starts 4 further left than the one above and may run 4 further right,
    // following the slanted sides. The first row starts at 408 - 4 + 6 = 410 and the third at 402.
    // Dashes are 6 long with gaps of 5.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 414 + row * 7;
        const qreal inset = (row + 1) * 4;
        for (qreal x = 408 - inset + 6; x < 536 + inset - 6; x += 11)
            p.drawLine(QPointF(x, y), QPointF(x + 6, y));
    }
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(QColor(220, 208, 178));
    p.drawEllipse(QPointF(564, 424), 8, 6);
}

// Plain and dark: the game writes the hero's name, level and information over it.
void informationPanel(QPainter &p)
{
    // The panel grows out from the information label. The 76 above it holds the heading area, and
    // the divider at 64.5 falls 11.5 above the label's top.
    const QRectF panel = QRectF(Tindex::description.boundsOf(&Tindex::thongtin)).adjusted(-20, -76, 12, 16);
    // The tab ends exactly at the panel's top edge and is drawn first, so the panel's outline
    // covers the seam.
    ArtKit::tab(p, QRectF(panel.left() + 16, panel.top() - 28, 138, 28), QStringLiteral("Thông tin"));
    ArtKit::dropShadow(p, panel, 8, 8);
    p.setPen(QPen(Palette::ink, 3));
    QLinearGradient dark(panel.topLeft(), panel.bottomLeft());
    dark.setColorAt(0, QColor(22, 18, 46));
    dark.setColorAt(1, QColor(12, 10, 28));
    p.setBrush(dark);
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(QPen(Palette::gold, 1.5));
    // Without this the gradient brush is still set, and the gold outline would fill the panel
    // again.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(4, 4, -4, -4), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::gold);
    // The corner points use the same inset of 4 as the gold outline, so the diamonds sit on its
    // corners.
    for (const QPointF &corner : {panel.topLeft() + QPointF(4, 4), panel.topRight() + QPointF(-4, 4),
                                  panel.bottomLeft() + QPointF(4, -4), panel.bottomRight() + QPointF(-4, -4)}) {
        QPainterPath diamond;
        diamond.moveTo(corner + QPointF(0, -5));
        diamond.lineTo(corner + QPointF(5, 0));
        diamond.lineTo(corner + QPointF(0, 5));
        diamond.lineTo(corner + QPointF(-5, 0));
        diamond.closeSubpath();
        p.drawPath(diamond);
    }
    QColor divider = Palette::gold;
    divider.setAlpha(90);
    p.setPen(QPen(divider, 1));
    // The label's rectangle is in whole pixels, so the half puts a 1 pixel line in the middle of a
    // pixel row. On a whole number, antialiasing would smear it over two rows.
    const qreal dividerY = panel.top() + 64.5;
    p.drawLine(QPointF(panel.left() + 20, dividerY), QPointF(panel.right() - 20, dividerY));
}

// A dark plate with a door under the "Thoát Game" label.
void exitPlate(QPainter &p)
{
    // The plate reaches 44 to the left of the label to hold the door, which takes up 10 to 30 of
    // that and leaves 14 before the label begins.
    const QRectF plate = QRectF(Tindex::description.boundsOf(&Tindex::thoat)).adjusted(-44, -10, -7, -1);
    p.setPen(QPen(Palette::silver, 1.5));
    p.setBrush(QColor(14, 12, 30, 230));
    p.drawRoundedRect(plate, 8, 8);
    const QRectF door(plate.left() + 10, plate.top() + 7, 20, 25);
    p.setPen(QPen(Palette::silver, 2));
    p.setBrush(QColor(70, 60, 110));
    p.drawRect(door);
    p.setBrush(Palette::silver);
    p.drawEllipse(QPointF(door.right() - 5, door.center().y()), 1.8, 1.8);
}
}

QImage MenuArt::menu()
{
    QImage out = ArtKit::canvas(ScreenArt::size());
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 31, 110);
    ArtKit::pixelHills(p, ScreenArt::band(480, 50), 13, Palette::violet, QColor(30, 22, 62));
    // The sky and hills are painted before smoothing is switched on. The drawing functions in this
    // file do not set the hint themselves, so it has to be on before they are called.
    p.setRenderHint(QPainter::Antialiasing);

    ArtKit::heading(p, QStringLiteral("Bảng chọn bài học"), 56, ScreenArt::centreX(), 84);
    ArtKit::shadowText(p, ScreenArt::band(100, 28), Qt::AlignCenter,
                       QStringLiteral("Chọn một bài để bắt đầu hành trình"),
                       ArtKit::font(Face::Sans, 17), Palette::cream, Palette::ink);

    // Later pieces cover earlier ones, so the desk comes before the monitor and keyboard that
    // stand on it.
    lessonBoard(p);
    desk(p);
    monitor(p);
    keyboard(p);
    ArtKit::codeChip(p, {96, 372}, QStringLiteral("uses crt;"), -6, 15);
    ArtKit::codeChip(p, {236, 452}, QStringLiteral("readln;"), 5, 15);
    ArtKit::sparkle(p, {586, 230}, 9, Palette::goldLight);
    ArtKit::sparkle(p, {352, 320}, 7, Palette::goldLight);
    ArtKit::sparkle(p, {60, 250}, 7, Palette::goldLight);
    ArtKit::sparkle(p, {300, 400}, 6, Palette::goldLight);
    informationPanel(p);
    exitPlate(p);

    ArtKit::shadowText(p, QRectF(30, 548, 600, 26), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Mẹo: đưa chuột lên một bài ở bảng bên trái để xem thông tin"),
                       ArtKit::font(Face::Sans, 14), QColor(255, 246, 223, 200), Palette::ink);
    return out;
}
