// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonart.h"
#include "artkit.h"
#include "heroart.h"
#include "lessonprogram.h"
#include "palette.h"
#include "tbai2.h"

#include <QPainter>
#include <QRadialGradient>

#include <iterator>
#include <random>

using Face = ArtKit::Face;

namespace {
// Paints the whole lesson window into one image, back to front: night sky, heading, chalkboard
// with the program, the result of running it, then the challenge column. The program and its
// output come from LessonProgram, and the column is placed from the button rectangles in the
// window's description, while the board uses fixed coordinates. The painter is shared, so each
// step sets the pen, brush and font it needs. These chalk colours tie each arrow to its note.
const QColor yellow(245, 226, 138);
const QColor pink(244, 166, 184);
const QColor blue(168, 216, 240);
const QColor green(170, 236, 170);

void chalkSmudges(QPainter &p, const QRectF &board, unsigned seed)
{
    // Faint clouds of old chalk dust.
    std::mt19937 rng(seed);
    // The clip keeps clouds that start near an edge off the wooden frame. Restoring lifts it
    // again; otherwise later drawing would be cut to the board.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(board);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        // Each roll advances the generator, so their order decides the picture. They go into
        // separate locals because C++ does not fix the order in which a call's arguments are
        // evaluated.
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

void chalkArrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The barbs point back towards the tail: an arrow to the right gets -1, so a tip at x 494 has
    // barbs starting at 485. They are made for level arrows, since the slope is ignored.
    const qreal dir = to.x() < from.x() ? 1 : -1;
    p.drawLine(to, to + QPointF(dir * 9, -6));
    p.drawLine(to, to + QPointF(dir * 9, 6));
    p.restore();
}

// The first program on the chalkboard, one numbered line at a time, each with its note.
void programBoard(QPainter &p)
{
    const QRectF frame(24, 94, 716, 488);
    ArtKit::woodFrame(p, frame, 14);
    const QRectF board = frame.adjusted(14, 14, -14, -14);
    ArtKit::fillVertical(p, board, Palette::chalkboard, Palette::chalkboardDark);
    chalkSmudges(p, board, 17);

    ArtKit::chalkText(p, QRectF(60, 124, 640, 34), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("Chương trình đầu tiên"), ArtKit::font(Face::SansBold, 24),
                      Palette::chalk);
    p.setPen(QPen(QColor(236, 240, 228, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 162), QPointF(336, 160));

    const QFont code = ArtKit::font(Face::Mono, 24);
    const QFont numbers = ArtKit::font(Face::Mono, 18);
    const QFont note = ArtKit::font(Face::Sans, 17);
    struct Note { QString text; QColor colour; };
    const Note notes[] = {
        {QStringLiteral("tên chương trình"), yellow},
        {QStringLiteral("bắt đầu"), pink},
        {QStringLiteral("in ra màn hình"), blue},
        {QStringLiteral("kết thúc, nhớ dấu chấm"), green},
    };
    // Notes and program lines are paired by index, so adding a line without its note stops the
    // build.
    static_assert(std::size(notes) == LessonProgram::lines.size());
    for (int i = 0; i < int(std::size(notes)); ++i) {
        // Four lines give baselines 212, 256, 300 and 344. A fifth would land at 388, almost
        // touching the result heading, whose box starts at 394.
        const qreal baseline = 212 + i * 44;
        p.setFont(numbers);
        p.setPen(QColor(236, 240, 228, 110));
        p.drawText(QPointF(60, baseline), QString::number(i + 1));
        // pascalLine returns the x where the code ended, which is where the arrow begins after a
        // gap of 14.
        const qreal end = ArtKit::pascalLine(p, {96, baseline}, QStringView(LessonProgram::lines[i]).toString(), code);
        chalkArrow(p, {end + 14, baseline - 8}, {494, baseline - 8}, notes[i].colour);
        // The box runs from 22 above the baseline to 6 below, so its middle is 8 above, level with
        // the arrow.
        ArtKit::chalkText(p, QRectF(504, baseline - 22, 220, 28), Qt::AlignLeft | Qt::AlignVCenter,
                          notes[i].text, note, notes[i].colour);
    }
}

// What the program prints, in a little console window, and the rule it teaches.
void runResult(QPainter &p)
{
    ArtKit::chalkText(p, QRectF(60, 394, 300, 28), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("Kết quả khi chạy:"), ArtKit::font(Face::SansBold, 19), Palette::chalk);
    const QRectF console(60, 428, 360, 116);
    ArtKit::dropShadow(p, console, 8, 5);
    p.setPen(QPen(QColor(120, 120, 150), 2));
    p.setBrush(QColor(10, 10, 20));
    p.drawRoundedRect(console, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 50, 78));
    p.drawRoundedRect(QRectF(console.left() + 1, console.top() + 1, console.width() - 2, 24), 7, 7);
    // Squares off the lower corners of the title bar: the rounded shape above curves at all four,
    // and this strip covers its bottom 11 pixels.
    p.drawRect(QRectF(console.left() + 1, console.top() + 14, console.width() - 2, 11));
    const QColor lights[] = {Palette::red, Palette::gold, QColor(90, 200, 110)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(console.left() + 16 + i * 18, console.top() + 13), 5, 5);
    }
    p.setFont(ArtKit::font(Face::Mono, 24));
    p.setPen(QColor(220, 255, 220));
    p.drawText(QPointF(console.left() + 18, console.top() + 66), QStringView(LessonProgram::output).toString());
    // The cursor sits at the left of the next line because the program prints with writeln, which
    // ends the line.
    p.fillRect(QRectF(console.left() + 18, console.top() + 78, 14, 22), QColor(220, 255, 220, 200));

    ArtKit::chalkText(p, QRectF(450, 428, 262, 116), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                      QStringLiteral("Các câu lệnh cách nhau bằng dấu chấm phẩy ( ; ). Trước end, dấu ; có thể bỏ."),
                      ArtKit::font(Face::Sans, 19), yellow);
}

// The right column behind the play and leaderboard buttons, a caption under each, a
// reminder below them and the two heroes at the foot.
void challengeColumn(QPainter &p)
{
    const QRect play = Tbai2::description.boundsOf(&Tbai2::choigame);
    const QRect leaderboard = Tbai2::description.boundsOf(&Tbai2::bxh);
    // Leaves 18 to the left of the play button and 16 to its right. Moving the buttons in the
    // description moves the panel, captions and reminder, but not the heroes at the foot.
    const QRectF column(play.left() - 18, 12, play.width() + 34, 580);
    ArtKit::framedPanel(p, column, Palette::night2, Palette::night0);
    ArtKit::shadowText(p, QRectF(column.left(), 18, column.width(), 28), Qt::AlignCenter,
                       QStringLiteral("Thử thách"), ArtKit::font(Face::SansBold, 17),
                       Palette::goldLight, Palette::ink);
    const QFont caption = ArtKit::font(Face::Sans, 14);
    // Adds top and height because QRect::bottom() is one less than their sum.
    const auto under = [](const QRect &button) { return button.top() + button.height() + 7; };
    ArtKit::shadowText(p, QRectF(column.left(), under(play), column.width(), 24), Qt::AlignCenter,
                       QStringLiteral("Làm bài tập, ghi điểm"), caption, Palette::cream, Palette::ink);
    ArtKit::shadowText(p, QRectF(column.left(), under(leaderboard), column.width(), 24), Qt::AlignCenter,
                       QStringLiteral("Xem ai đứng đầu"), caption, Palette::cream, Palette::ink);

    // Counted from the top of the leaderboard button. With a control 55 high the caption ends at
    // 55 + 7 + 24 = 86, which leaves 18 before the box.
    const QRectF tip(leaderboard.left(), leaderboard.top() + 104, leaderboard.width(), 104);
    p.setPen(QPen(Palette::redDeep, 2));
    p.setBrush(QColor(120, 30, 40));
    p.drawRoundedRect(tip, 10, 10);
    ArtKit::shadowText(p, QRectF(tip.left(), tip.top() + 6, tip.width(), 22), Qt::AlignCenter,
                       QStringLiteral("Ghi nhớ"), ArtKit::font(Face::SansBold, 16), Palette::goldLight,
                       Palette::redDeep);
    p.setFont(ArtKit::font(Face::Sans, 13));
    p.setPen(Palette::cream);
    p.drawText(tip.adjusted(12, 30, -12, -6), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Thân chương trình nằm giữa begin và end."));

    ArtKit::pedestal(p, {877, 548}, 96, 14);
    // The heroes stand 45 to either side of the pedestal's middle at 877. Each is 87 wide at scale
    // 3, covering 789 to 876 and 879 to 966, so a larger scale would make them overlap.
    HeroArt::paintStanding(p, HeroArt::boy(), 3, {832, 556});
    HeroArt::paintStanding(p, HeroArt::girl(), 3, {922, 556});
    ArtKit::sparkle(p, {800, 440}, 8, Palette::goldLight);
    ArtKit::sparkle(p, {962, 430}, 7, Palette::goldLight);
}
}

QImage LessonArt::lesson()
{
    QImage out = ArtKit::canvas(Tbai2::description.bounds.size());
    QPainter p(&out);
    ArtKit::nightSky(p, out.rect(), 41, 90);
    p.setRenderHint(QPainter::Antialiasing);

    ArtKit::heading(p, QStringLiteral("Bài 1: Cấu trúc chương trình Pascal"), 30, 382, 62);
    // The board has to come before the result, which is written on its lower half and would be
    // hidden by the board's fill.
    programBoard(p);
    runResult(p);
    challengeColumn(p);
    return out;
}
