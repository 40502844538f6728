// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a real X display whose desktop scales the screen: started as
// the program starts, played with the mouse, and each screen read back from
// the X server. The display's scale is set by scaled.sh; the whole factor
// the game must use comes in EXPECTED_SCALE.
#include "application.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

class ScalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void screens();

private:
    // What the X server shows where the window is, in the display's pixels.
    static QImage onScreen(const QWidget *window);
    // The committed screenshot enlarged as the game must enlarge it: every
    // pixel a block of scale × scale, no smoothing.
    QImage expected(const char *screen) const;
    // Where the screen need not match the enlarged screenshot: nowhere at
    // scale 1; at a larger scale where text is drawn, which is drawn afresh
    // at the display's resolution.
    QRegion textArea(const QWidget *window) const;
    void check(QWidget *window, const char *screen);

    int scale = 0;
    QString previousDir;
};

void ScalingTest::initTestCase()
{
    bool valid = false;
    scale = qEnvironmentVariableIntValue("EXPECTED_SCALE", &valid);
    QVERIFY2(valid && scale > 0, "EXPECTED_SCALE must give the whole scale factor the game must use");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(GAME_ASSETS));
    Application::prepare();
    Application::createWindows();
    // The pointer of a new X server sits in the middle of its screen, where
    // it would hover over the game's controls.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight());
    QTRY_COMPARE(QCursor::pos(), screen.bottomRight());
}

void ScalingTest::cleanupTestCase()
{
    Application::destroyWindows();
    QDir::setCurrent(previousDir);
}

QImage ScalingTest::onScreen(const QWidget *window)
{
    return window->screen()
        ->grabWindow(0, window->x(), window->y(), window->width(), window->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage ScalingTest::expected(const char *screen) const
{
    const QImage shot(QStringLiteral(GAME_SCREENS "/%1").arg(QLatin1String(screen)));
    if (shot.isNull())
        return {};
    return shot.convertToFormat(QImage::Format_RGB32).scaled(shot.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QRegion ScalingTest::textArea(const QWidget *window) const
{
    QRegion area;
    if (scale == 1)
        return area;
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->isVisible() && (qobject_cast<const TLabel *>(widget) || qobject_cast<const QLineEdit *>(widget))) {
            const QRect inWindow(widget->mapTo(window, QPoint()), widget->size());
            area += QRect(inWindow.topLeft() * scale, inWindow.size() * scale);
        }
    }
    return area;
}

// The first place where the screen and the enlarged screenshot differ, or
// an empty string.
static QString firstDifference(const QImage &shown, const QImage &wanted, const QRegion &skipped)
{
    if (shown.size() != wanted.size())
        return QStringLiteral("the window shows %1×%2 pixels, not %3×%4")
            .arg(shown.width()).arg(shown.height()).arg(wanted.width()).arg(wanted.height());
    const QList<QPoint> differences = GameFixture::differences(shown, wanted, skipped);
    if (differences.isEmpty())
        return {};
    const QPoint at = differences.first();
    return QStringLiteral("at %1,%2 the screen has #%3, the screenshot #%4; %5 pixels differ")
        .arg(at.x()).arg(at.y())
        .arg(shown.pixel(at) & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(wanted.pixel(at) & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(differences.size());
}

void ScalingTest::check(QWidget *window, const char *screen)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatio(), qreal(scale));
    const QImage wanted = expected(screen);
    QVERIFY2(!wanted.isNull(), screen);
    // The X server shows what was painted once the game has flushed it.
    QString difference;
    const auto same = [&] {
        difference = firstDifference(onScreen(window), wanted, textArea(window));
        return difference.isEmpty();
    };
    QTRY_VERIFY2(same(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(screen), difference)));
}

// The screens as a mouse player goes through them, each compared with the
// screenshot of the designed size. The window's place on the screen is in
// the grab too: it is taken at the designed place, scaled.
void ScalingTest::screens()
{
    Tindex *index = main_window::index;
    index->show();
    check(index, "01-title.png");

    GameFixture::walk(GameFixture::Screen::Title, GameFixture::Screen::HeroChoice);
    QVERIFY(index->nhanvat->isVisible());
    check(index, "02-hero-boy.png");

    GameFixture::walk(GameFixture::Screen::HeroChoice, GameFixture::Screen::Menu);
    QTest::mouseMove(index, index->bai2->geometry().center());
    QVERIFY(index->bai2->isVisible());
    check(index, "04-menu.png");

    GameFixture::walk(GameFixture::Screen::Menu, GameFixture::Screen::Lesson);
    Tbai2 *lesson = baihoc2::bai2;
    QTest::mouseMove(lesson, {10, 10});
    check(lesson, "06-lesson.png");

    QTest::mouseMove(lesson, lesson->choigame->geometry().center());
    check(lesson, "07-lesson-play-hover.png");

    PlayerInput::click(lesson->choigame);
    QVERIFY(lesson->nhapten->isVisible());
    check(lesson, "08-phone.png");
}

int main(int argc, char **argv)
{
    Application::configureDisplay();
    QApplication app(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
