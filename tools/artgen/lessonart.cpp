#include "lessonart.h"
#include "artkit.h"
#include "heroart.h"
#include "palette.h"
#include "screenart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>

using Face = ArtKit::Face;

namespace {
void chalkSmudges(QPainter &p, const QRectF &board, unsigned seed)
{
    // Faint clouds of old chalk dust.
    std::mt19937 rng(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(board);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const qreal x = board.left() + ArtKit::roll(rng, int(board.width()));
        const qreal y = board.top() + ArtKit::roll(rng, int(board.height()));
        const QPointF centre(x, y);
        const qreal rx = 50 + ArtKit::roll(rng, 90);
        const qreal ry = 20 + ArtKit::roll(rng, 30);
        QRadialGradient dust(centre, rx);
        dust.setColorAt(0, QColor(255, 255, 255, 10 + ArtKit::roll(rng, 8)));
        dust.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(dust);
        p.drawEllipse(centre, rx, ry);
    }
    p.restore();
}

void chalkText(QPainter &p, const QRectF &r, int flags, const QString &text, const QFont &font,
               const QColor &colour)
{
    QColor faint = colour;
    faint.setAlpha(60);
    p.save();
    p.setFont(font);
    p.setPen(faint);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void chalkArrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const qreal dir = to.x() < from.x() ? 1 : -1;
    p.drawLine(to, to + QPointF(dir * 9, -6));
    p.drawLine(to, to + QPointF(dir * 9, 6));
    p.restore();
}
}

QImage LessonArt::menu()
{
    QImage out = ArtKit::canvas(ScreenArt::screenSize);
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 31, 110);
    ArtKit::pixelHills(p, QRectF(0, 480, 1069, 50), 13, Palette::violet, QColor(30, 22, 62));
    p.setRenderHint(QPainter::Antialiasing);

    ArtKit::heading(p, QStringLiteral("Bảng chọn bài học"), 56, 534, 84);
    ArtKit::shadowText(p, QRectF(0, 100, 1069, 28), Qt::AlignCenter,
                       QStringLiteral("Chọn một bài để bắt đầu hành trình"),
                       ArtKit::font(Face::Sans, 17), Palette::cream, Palette::ink);

    // The lesson board: two slots under the game's 56 x 53 buttons at (192, 200) and (260, 200).
    const QRectF board(160, 150, 188, 142);
    ArtKit::woodFrame(p, board, 10);
    const QRectF slate = board.adjusted(10, 10, -10, -10);
    ArtKit::fillVertical(p, slate, Palette::chalkboard, Palette::chalkboardDark);
    const QRectF header(194, 130, 120, 32);
    ArtKit::ribbon(p, header, Palette::red);
    ArtKit::shadowText(p, header, Qt::AlignCenter, QStringLiteral("Bài học"),
                       ArtKit::font(Face::SansBold, 17), Palette::cream, Palette::redDeep);
    const QStringList captions = {QStringLiteral("Giới thiệu"), QStringLiteral("Bài 1")};
    for (int i = 0; i < 2; ++i) {
        const QRectF slot(189 + i * 68, 197, 62, 59);
        p.setPen(QPen(QColor(0, 0, 0, 140), 2));
        p.setBrush(QColor(10, 26, 20));
        p.drawRoundedRect(slot, 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.drawLine(slot.bottomLeft() + QPointF(4, 1), slot.bottomRight() + QPointF(-4, 1));
        chalkText(p, QRectF(slot.left() - 4, 260, slot.width() + 8, 18), Qt::AlignCenter,
                  captions.at(i), ArtKit::font(Face::SansBold, 11), Palette::chalk);
    }

    // An old computer on a desk between the board and the panel.
    QPainterPath deskTop;
    deskTop.moveTo(378, 396);
    deskTop.lineTo(566, 396);
    deskTop.lineTo(588, 444);
    deskTop.lineTo(356, 444);
    deskTop.closeSubpath();
    ArtKit::groundShadow(p, {472, 508}, 130, 10);
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(Palette::woodDark);
    p.drawRect(QRectF(366, 458, 14, 48));
    p.drawRect(QRectF(564, 458, 14, 48));
    QLinearGradient deskWood(QPointF(0, 396), QPointF(0, 444));
    deskWood.setColorAt(0, Palette::wood);
    deskWood.setColorAt(1, Palette::woodLight);
    p.setBrush(deskWood);
    p.drawPath(deskTop);
    p.setBrush(Palette::wood.darker(125));
    p.drawRect(QRectF(356, 444, 232, 16));

    const QRectF monitor(380, 222, 184, 148);
    ArtKit::dropShadow(p, monitor, 12, 6);
    p.setPen(QPen(Palette::ink, 3));
    QLinearGradient ivory(monitor.topLeft(), monitor.bottomLeft());
    ivory.setColorAt(0, QColor(240, 230, 204));
    ivory.setColorAt(1, QColor(196, 182, 150));
    p.setBrush(ivory);
    p.drawRoundedRect(monitor, 12, 12);
    const QRectF screen = monitor.adjusted(14, 14, -14, -30);
    p.setPen(QPen(QColor(90, 80, 60), 2));
    p.setBrush(QColor(14, 18, 34));
    p.drawRoundedRect(screen, 8, 8);
    ArtKit::glow(p, screen.center(), 90, QColor(90, 120, 255, 40));
    const QFont code = ArtKit::font(Face::Mono, 12);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 24), QStringLiteral("begin"), code);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 46), QStringLiteral(" writeln('Chào!');"), code);
    ArtKit::pascalLine(p, screen.topLeft() + QPointF(10, 68), QStringLiteral("end."), code);
    p.fillRect(QRectF(screen.left() + 48, screen.top() + 58, 8, 12), Palette::gold);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::red);
    p.drawEllipse(QPointF(monitor.right() - 22, monitor.bottom() - 15), 5, 5);
    p.setBrush(QColor(120, 110, 90));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(monitor.left() + 20 + i * 14, monitor.bottom() - 18, 10, 5), 2, 2);
    p.setPen(QPen(Palette::ink, 3));
    p.setBrush(QColor(196, 182, 150));
    p.drawRect(QRectF(452, monitor.bottom(), 40, 14));
    p.drawRoundedRect(QRectF(416, monitor.bottom() + 14, 112, 12), 5, 5);

    QPainterPath keyboard;
    keyboard.moveTo(404, 408);
    keyboard.lineTo(540, 408);
    keyboard.lineTo(552, 434);
    keyboard.lineTo(392, 434);
    keyboard.closeSubpath();
    p.setBrush(QColor(220, 208, 178));
    p.drawPath(keyboard);
    p.setPen(QPen(QColor(150, 136, 106), 1.5));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 414 + row * 7;
        const qreal inset = (row + 1) * 4;
        for (qreal x = 408 - inset + 6; x < 536 + inset - 6; x += 11)
            p.drawLine(QPointF(x, y), QPointF(x + 6, y));
    }
    p.setPen(QPen(Palette::ink, 2));
    p.setBrush(QColor(220, 208, 178));
    p.drawEllipse(QPointF(564, 424), 8, 6);

    ArtKit::codeChip(p, {96, 372}, QStringLiteral("uses crt;"), -6, 15);
    ArtKit::codeChip(p, {236, 452}, QStringLiteral("readln;"), 5, 15);
    ArtKit::sparkle(p, {586, 230}, 9, Palette::goldLight);
    ArtKit::sparkle(p, {352, 320}, 7, Palette::goldLight);
    ArtKit::sparkle(p, {60, 250}, 7, Palette::goldLight);
    ArtKit::sparkle(p, {300, 400}, 6, Palette::goldLight);

    // The information panel: plain and dark, the game writes its labels over it.
    const QRectF panel(596, 188, 288, 316);
    ArtKit::tab(p, QRectF(612, 160, 138, 28), QStringLiteral("Thông tin"));
    ArtKit::dropShadow(p, panel, 8, 8);
    p.setPen(QPen(Palette::ink, 3));
    QLinearGradient dark(panel.topLeft(), panel.bottomLeft());
    dark.setColorAt(0, QColor(22, 18, 46));
    dark.setColorAt(1, QColor(12, 10, 28));
    p.setBrush(dark);
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(QPen(Palette::gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(4, 4, -4, -4), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::gold);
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
    p.drawLine(QPointF(616, 252.5), QPointF(864, 252.5));

    // Under the "Thoát Game" label at (920, 552).
    const QRectF exitPlate(876, 542, 168, 38);
    p.setPen(QPen(Palette::silver, 1.5));
    p.setBrush(QColor(14, 12, 30, 230));
    p.drawRoundedRect(exitPlate, 8, 8);
    const QRectF door(886, 549, 20, 25);
    p.setPen(QPen(Palette::silver, 2));
    p.setBrush(QColor(70, 60, 110));
    p.drawRect(door);
    p.setBrush(Palette::silver);
    p.drawEllipse(QPointF(door.right() - 5, door.center().y()), 1.8, 1.8);

    ArtKit::shadowText(p, QRectF(30, 548, 600, 26), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Mẹo: chọn một bài trên bảng bên trái để xem thông tin"),
                       ArtKit::font(Face::Sans, 14), QColor(255, 246, 223, 200), Palette::ink);
    return out;
}

QImage LessonArt::lesson()
{
    QImage out = ArtKit::canvas(size);
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 41, 90);
    p.setRenderHint(QPainter::Antialiasing);

    ArtKit::heading(p, QStringLiteral("Bài 1: Cấu trúc chương trình Pascal"), 30, 382, 62);

    const QRectF frame(24, 94, 716, 488);
    ArtKit::woodFrame(p, frame, 14);
    const QRectF board = frame.adjusted(14, 14, -14, -14);
    ArtKit::fillVertical(p, board, Palette::chalkboard, Palette::chalkboardDark);
    chalkSmudges(p, board, 17);

    const QColor yellow(245, 226, 138);
    const QColor pink(244, 166, 184);
    const QColor blue(168, 216, 240);
    const QColor green(170, 236, 170);
    chalkText(p, QRectF(60, 124, 640, 34), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Chương trình đầu tiên"), ArtKit::font(Face::SansBold, 24), Palette::chalk);
    p.setPen(QPen(QColor(236, 240, 228, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 162), QPointF(336, 160));

    const QFont code = ArtKit::font(Face::Mono, 24);
    const QFont numbers = ArtKit::font(Face::Mono, 18);
    const QFont note = ArtKit::font(Face::Sans, 17);
    struct Line { QString code; QString note; QColor colour; };
    const Line lines[] = {
        {QStringLiteral("program ChaoBan;"), QStringLiteral("tên chương trình"), yellow},
        {QStringLiteral("begin"), QStringLiteral("bắt đầu"), pink},
        {QStringLiteral("   writeln('Xin chào!');"), QStringLiteral("in ra màn hình"), blue},
        {QStringLiteral("end."), QStringLiteral("kết thúc, nhớ dấu chấm"), green},
    };
    for (int i = 0; i < 4; ++i) {
        const qreal baseline = 212 + i * 44;
        p.setFont(numbers);
        p.setPen(QColor(236, 240, 228, 110));
        p.drawText(QPointF(60, baseline), QString::number(i + 1));
        const qreal end = ArtKit::pascalLine(p, {96, baseline}, lines[i].code, code);
        chalkArrow(p, {end + 14, baseline - 8}, {494, baseline - 8}, lines[i].colour);
        chalkText(p, QRectF(504, baseline - 22, 220, 28), Qt::AlignLeft | Qt::AlignVCenter,
                  lines[i].note, note, lines[i].colour);
    }

    chalkText(p, QRectF(60, 394, 300, 28), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Kết quả khi chạy:"), ArtKit::font(Face::SansBold, 19), Palette::chalk);
    const QRectF console(60, 428, 360, 116);
    ArtKit::dropShadow(p, console, 8, 5);
    p.setPen(QPen(QColor(120, 120, 150), 2));
    p.setBrush(QColor(10, 10, 20));
    p.drawRoundedRect(console, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 50, 78));
    p.drawRoundedRect(QRectF(console.left() + 1, console.top() + 1, console.width() - 2, 24), 7, 7);
    p.drawRect(QRectF(console.left() + 1, console.top() + 14, console.width() - 2, 11));
    const QColor lights[] = {Palette::red, Palette::gold, QColor(90, 200, 110)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(console.left() + 16 + i * 18, console.top() + 13), 5, 5);
    }
    p.setFont(ArtKit::font(Face::Mono, 24));
    p.setPen(QColor(220, 255, 220));
    p.drawText(QPointF(console.left() + 18, console.top() + 66), QStringLiteral("Xin chào!"));
    p.fillRect(QRectF(console.left() + 18, console.top() + 78, 14, 22), QColor(220, 255, 220, 200));

    chalkText(p, QRectF(450, 428, 262, 116), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
              QStringLiteral("Mỗi câu lệnh kết thúc bằng dấu chấm phẩy ( ; )"),
              ArtKit::font(Face::Sans, 19), yellow);

    // The right column behind the play and leaderboard buttons.
    const QRectF column(758, 12, 236, 580);
    ArtKit::framedPanel(p, column, Palette::night2, Palette::night0);
    ArtKit::shadowText(p, QRectF(column.left(), 18, column.width(), 28), Qt::AlignCenter,
                       QStringLiteral("Thử thách"), ArtKit::font(Face::SansBold, 17),
                       Palette::goldLight, Palette::ink);
    const QFont caption = ArtKit::font(Face::Sans, 14);
    ArtKit::shadowText(p, QRectF(column.left(), 110, column.width(), 24), Qt::AlignCenter,
                       QStringLiteral("Làm bài tập, ghi điểm"), caption, Palette::cream, Palette::ink);
    ArtKit::shadowText(p, QRectF(column.left(), 254, column.width(), 24), Qt::AlignCenter,
                       QStringLiteral("Xem ai đứng đầu"), caption, Palette::cream, Palette::ink);

    const QRectF tip(776, 296, 202, 104);
    p.setPen(QPen(Palette::redDeep, 2));
    p.setBrush(QColor(120, 30, 40));
    p.drawRoundedRect(tip, 10, 10);
    ArtKit::shadowText(p, QRectF(tip.left(), tip.top() + 6, tip.width(), 22), Qt::AlignCenter,
                       QStringLiteral("Ghi nhớ"), ArtKit::font(Face::SansBold, 16), Palette::goldLight,
                       Palette::redDeep);
    p.setFont(ArtKit::font(Face::Sans, 13));
    p.setPen(Palette::cream);
    p.drawText(tip.adjusted(12, 30, -12, -6), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Chương trình bắt đầu bằng begin và kết thúc bằng end."));

    ArtKit::pedestal(p, {877, 548}, 96, 14);
    HeroArt::paintStanding(p, HeroArt::boy(), 3, {832, 556});
    HeroArt::paintStanding(p, HeroArt::girl(), 3, {922, 556});
    ArtKit::sparkle(p, {800, 440}, 8, Palette::goldLight);
    ArtKit::sparkle(p, {962, 430}, 7, Palette::goldLight);
    return out;
}
