// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "processmemory.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

using Screen = GameFixture::Screen;

const QColor olive(128, 128, 0);
const QColor silver(192, 192, 192);

// A hover cycle takes about 5 ms under Wine against 0.06 ms on Linux, so
// the Windows build plays 2,000 cycles, some ten seconds.
#ifdef Q_OS_WIN
constexpr int hoverCycles = 2000;
#else
constexpr int hoverCycles = 100000;
#endif

QColor seenAt(QWidget *window, QPoint point)
{
    return window->grab().toImage().pixelColor(point);
}

bool isFlat(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    return true;
}

// The headless platform cannot raise a window and hands the pointer to the
// first window under it, so the windows in front of the lesson step aside.
void stepAsideForLesson()
{
    for (QWidget *window : {static_cast<QWidget *>(main_window::index), static_cast<QWidget *>(baihoc1::bai1)})
        window->move(window->x() + 3000, window->y());
}

void openLesson()
{
    GameFixture::walk(Screen::Title, Screen::Lesson);
    stepAsideForLesson();
}

} // namespace

// The game over a long session: many hovers on one button, and every screen
// in turn, with the real windows.
class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hoverCyclesOnPlayButton();
    void playThrough_data();
    void playThrough();
};

void SoakTest::initTestCase()
{
    Application::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Every cycle is a real mouse move onto the button and one off it again.
void SoakTest::hoverCyclesOnPlayButton()
{
    GameFixture game;
    game.start();
    openLesson();
    Tbai2 *lesson = baihoc2::bai2;
    TImage *button = lesson->choigame;
    const QPoint onButton = button->geometry().center();
    const QPoint offButton(400, 300);
    const QColor plain = GameFixture::colorOf("choigame.bmp");
    const QColor hovered = GameFixture::colorOf("choigame_2.bmp");
    QTest::mouseMove(lesson, offButton);

    QElapsedTimer timer;
    timer.start();
    long residentEarly = 0;
    for (int cycle = 1; cycle <= hoverCycles; ++cycle) {
        QTest::mouseMove(lesson, onButton);
        QTest::mouseMove(lesson, offButton);
        if (cycle == hoverCycles / 5)
            residentEarly = ProcessMemory::residentKilobytes();
    }
    const long residentLate = ProcessMemory::residentKilobytes();
    qInfo("%d hover cycles in %lld ms; resident %ld KiB after %d cycles, %ld KiB after all", hoverCycles,
          timer.elapsed(), residentEarly, hoverCycles / 5, residentLate);

    QCOMPARE(game.reporter.messages, QStringList());
    QCOMPARE(button->geometry(), Tbai2::description.boundsOf(&Tbai2::choigame));
    QVERIFY(button->isVisible());
    QCOMPARE(seenAt(lesson, onButton), plain);
    // Under the address sanitizer the resident size creeps up by itself;
    // LeakSanitizer checks for leaks there instead.
    if (!ProcessMemory::underAddressSanitizer) {
        QVERIFY2(residentLate - residentEarly < 1024,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(residentLate - residentEarly)));
    }

    // The pointer and the button still work as on the first hover.
    QTest::mouseMove(lesson, onButton);
    QCOMPARE(seenAt(lesson, onButton), hovered);
    PlayerInput::click(button);
    QVERIFY(lesson->nhapten->isVisible());
    QCOMPARE(seenAt(lesson, offButton), GameFixture::colorOf("dienthoai.png"));
    QCOMPARE(game.reporter.messages, QStringList());
}

void SoakTest::playThrough_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("heroPicture");
    QTest::addColumn<QString>("heroCaption");
    QTest::addColumn<QString>("playerName");

    QTest::newRow("boy") << QByteArray("Minh\ntrai\n5\n") << "trai.bmp" << "Tên Anh Hùng : Minh" << "Thảo";
    QTest::newRow("girl") << QByteArray("Lan\ngai\n12\n") << "gai.bmp" << "Tên Anh Hùng : Lan" << "Bích Ngọc";
}

// Title, hero, menu and its hovers, introduction, lesson and its hovers,
// phone, result; then every window is checked as it stands at the end.
void SoakTest::playThrough()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, heroPicture);
    QFETCH(QString, heroCaption);
    QFETCH(QString, playerName);

    GameFixture game;
    game.writeProfile(profile);
    game.start();
    Tindex *index = main_window::index;
    const QPoint indexBackground(50, 50);
    QCOMPARE(seenAt(index, indexBackground), GameFixture::colorOf("img.bmp"));

    GameFixture::walk(Screen::Title, Screen::HeroChoice);
    QCOMPARE(seenAt(index, indexBackground), GameFixture::colorOf("chonnv.bmp"));
    QCOMPARE(seenAt(index, index->nhanvat->geometry().center()),
             GameFixture::colorOf(qPrintable(heroPicture)));

    GameFixture::walk(Screen::HeroChoice, Screen::Menu);
    QCOMPARE(seenAt(index, indexBackground), GameFixture::colorOf("img_2.bmp"));
    QCOMPARE(index->ten->caption(), heroCaption);

    // Corners where no letter of the entries lies.
    const QPoint introEntry = index->gioithieu->geometry().bottomRight() - QPoint(2, 2);
    const QPoint lessonEntry = index->bai2->geometry().bottomRight() - QPoint(2, 2);
    QTest::mouseMove(index, introEntry);
    QCOMPARE(seenAt(index, introEntry), olive);
    QTest::mouseMove(index, lessonEntry);
    QCOMPARE(seenAt(index, introEntry), silver);
    QCOMPARE(seenAt(index, lessonEntry), olive);
    QCOMPARE(index->thongtin->caption(), GameFixture::describedBy(&Tindex::bai2));
    QTest::mouseMove(index, indexBackground);
    QCOMPARE(seenAt(index, lessonEntry), silver);

    PlayerInput::click(index->gioithieu);
    QVERIFY(QTest::qWaitForWindowExposed(baihoc1::bai1));
    GameFixture::walk(Screen::Menu, Screen::Lesson);
    Tbai2 *lesson = baihoc2::bai2;
    const QPoint lessonBackground(400, 300);
    QCOMPARE(seenAt(lesson, lessonBackground), GameFixture::colorOf("nen1.bmp"));
    stepAsideForLesson();

    const QPoint play = lesson->choigame->geometry().center();
    const QPoint board = lesson->bxh->geometry().center();
    QTest::mouseMove(lesson, play);
    QCOMPARE(seenAt(lesson, play), GameFixture::colorOf("choigame_2.bmp"));
    QTest::mouseMove(lesson, board);
    QCOMPARE(seenAt(lesson, play), GameFixture::colorOf("choigame.bmp"));
    QCOMPARE(seenAt(lesson, board), GameFixture::colorOf("bxh_2.bmp"));
    QTest::mouseMove(lesson, lessonBackground);
    QCOMPARE(seenAt(lesson, board), GameFixture::colorOf("bxh.bmp"));

    PlayerInput::click(lesson->choigame);
    QCOMPARE(lesson->size(), Tbai2::phoneClientSize);
    QCOMPARE(seenAt(lesson, lessonBackground), GameFixture::colorOf("dienthoai.png"));
    QTest::mouseClick(lesson->nhapten.get(), Qt::LeftButton);
    QTest::keyClick(lesson->nhapten.get(), Qt::Key_A, Qt::ControlModifier);
    PlayerInput::type(lesson->nhapten.get(), playerName);
    PlayerInput::click(lesson->choi);

    // The end: the result on the phone, the menu behind it, the introduction open.
    QCOMPARE(game.reporter.messages, QStringList());
    QCOMPARE(baihoc2::ten, playerName);
    QCOMPARE(lesson->tennv->caption(), QStringLiteral("Tên bạn : ") + playerName);
    QCOMPARE(lesson->diemnv->caption(), QStringLiteral("0"));
    QVERIFY(lesson->tennv->isVisible() && lesson->diemnv->isVisible());
    QVERIFY(!lesson->nhapten->isVisible() && !lesson->choi->isVisible());
    QVERIFY(!lesson->choigame->isVisible() && !lesson->bxh->isVisible());
    const QImage result = lesson->grab().toImage();
    QCOMPARE(result.pixelColor(lessonBackground), GameFixture::colorOf("dienthoai.png"));
    const QImage nameDrawn = result.copy(lesson->tennv->geometry());
    QVERIFY2(!isFlat(nameDrawn, GameFixture::colorOf("dienthoai.png")), "the player's name is not drawn");
    QVERIFY(index->isVisible() && baihoc1::bai1->isVisible() && lesson->isVisible());
    QCOMPARE(seenAt(index, indexBackground), GameFixture::colorOf("img_2.bmp"));
    QCOMPARE(index->ten->caption(), heroCaption);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
