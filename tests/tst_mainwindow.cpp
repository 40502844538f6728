// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "tbai1.h"
#include "tbai2.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Silver is the colour of a menu entry at rest and olive that of the entry under the pointer.
const QColor silver(192, 192, 192);
const QColor olive(128, 128, 0);

// Screens as shown: the visible controls in alphabetical order, then the
// background picture seen where no control lies.
const QString titleScreen = QStringLiteral("batdau nen on img.bmp");
const QString heroScreen = QStringLiteral("nen nhanvat taonv on chonnv.bmp");
const QString menuScreen = QStringLiteral("bai2 gioithieu lv nen ten thoat thongtin on img_2.bmp");

// Must stay clear of all controls but the background on each of the three screens, as
// shownScreen() reads the background's colour here and inertClicks() clicks here.
const QPoint backgroundPoint(50, 50);

using Screen = GameFixture::Screen;

Tindex *window()
{
    // Read anew at each call, so no test holds on to a pointer from before its own game.start().
    return main_window::index;
}

// The visible controls by name, and any other child the window shows.
QStringList shownControls()
{
    QStringList shown = GameFixture::shownControls(window());
    const QStringList names = GameFixture::controlNames(window());
    const auto children = window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A visible child without a known name adds an extra word, so the screen text no longer
        // matches and the stray control fails the test.
        if (!names.contains(child->objectName()) && child->isVisible())
            shown << QStringLiteral("unknown control");
    }
    return shown;
}

// A test picture's name for its colour, so failures read as pictures.
QString colourName(const QColor &colour)
{
    // Test pictures are looked up before the two label colours. A colour that is neither comes out
    // in hex, such as "#ff0000", so a failure still says what was seen.
    for (const GameFixture::Picture &picture : GameFixture::pictures()) {
        if (picture.color == colour)
            return QString::fromLatin1(picture.name);
    }
    if (colour == silver)
        return QStringLiteral("silver");
    if (colour == olive)
        return QStringLiteral("olive");
    return colour.name();
}

QImage screenshot()
{
    return window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor mostCommonColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside, hence <= in both loops. The
    // area must lie wholly within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    // Starting below zero lets the first colour counted win at once. On a tie the winner depends
    // on the hash's order, so a control should have one clearly dominant colour. An empty area
    // gives black.
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

// What covers most of a control's place on the window.
QString seenOn(const QWidget *control)
{
    // Taken from a picture of the whole window, so it tells what is really seen at that place: if
    // the control draws nothing, the background's name comes back. Text on a label is outvoted by
    // the colour behind it.
    return colourName(mostCommonColour(screenshot(), control->geometry()));
}

QString shownScreen()
{
    // On the title screen this gives "batdau nen on img.bmp", so one comparison covers both the
    // visible controls and the background.
    return shownControls().join(u' ') + QStringLiteral(" on ")
        + colourName(screenshot().pixelColor(backgroundPoint));
}

QString heroOf(const nhanvat &hero)
{
    // A hero named Lan, gender gai, level 9 becomes "Lan / gai / 9". The strings in the profile
    // are read as UTF-8.
    return QStringLiteral("%1 / %2 / %3")
        .arg(QString::fromStdString(hero.ten), QString::fromStdString(hero.gioitinh))
        .arg(hero.lv);
}

// Captions of the visible windows, sorted.
QStringList visibleWindows()
{
    QStringList shown;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget *widget : all) {
        if (qobject_cast<TForm *>(widget) && widget->isVisible())
            shown << widget->windowTitle();
    }
    // Qt gives top-level widgets in no fixed order, so the captions are sorted before they are
    // compared.
    shown.sort();
    return shown;
}

} // namespace

// Walks the main window through its title, hero choice and menu screens and checks each as one
// line of text naming the visible controls and the background picture. Each test starts a
// GameFixture of its own, often after writing a different hero profile, then clicks or hovers and
// compares the screen, the hero in main_window::nv, the captions and the recorded messages. The
// game's windows are reached through global pointers, so a test must call game.start() before
// using window(). The data slots supply the rows of the tests they are named after.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void screens();
    void failures_data();
    void failures();
    void profiles_data();
    void profiles();
    void heroNameDrawing_data();
    void heroNameDrawing();
    void hover();
    void lessonWindows_data();
    void lessonWindows();
    void exit_data();
    void exit();
    void inertClicks_data();
    void inertClicks();
};

void MainWindowTest::initTestCase()
{
    // Done once for the whole run, before the first game starts.
    Application::prepare();
    // As in the game: only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void MainWindowTest::screens()
{
    GameFixture game;
    game.start();

    QCOMPARE(shownScreen(), titleScreen);
    // The button counts as visible even if it paints nothing, so its centre must also differ from
    // the background's colour.
    QVERIFY(screenshot().pixelColor(window()->batdau->geometry().center()) != GameFixture::colorOf("img.bmp"));

    GameFixture::walk(Screen::Title, Screen::HeroChoice);
    QCOMPARE(shownScreen(), heroScreen);
    QCOMPARE(seenOn(window()->nhanvat), QStringLiteral("trai.bmp"));
    QVERIFY(screenshot().pixelColor(window()->taonv->geometry().center()) != GameFixture::colorOf("chonnv.bmp"));
    // No profile was written in this test, so this is the one the fixture provides.
    QCOMPARE(heroOf(main_window::nv), QStringLiteral("Minh / trai / 5"));

    GameFixture::walk(Screen::HeroChoice, Screen::Menu);
    QCOMPARE(shownScreen(), menuScreen);
    QCOMPARE(window()->ten->caption(), QStringLiteral("Tên Anh Hùng : Minh"));
    QCOMPARE(window()->lv->caption(), QStringLiteral("LIVỜ : 5"));
    // The information label is visible on the menu but stays empty until the pointer reaches an
    // entry.
    QCOMPARE(window()->thongtin->caption(), QString());
    QCOMPARE(seenOn(window()->gioithieu), QStringLiteral("silver"));
    QCOMPARE(seenOn(window()->bai2), QStringLiteral("silver"));
    QCOMPARE(seenOn(window()->thoat), QStringLiteral("silver"));
    // Both lesson windows already exist at this point and are merely hidden.
    QVERIFY(!baihoc1::bai1->isVisible());
    QVERIFY(!baihoc2::bai2->isVisible());
    QCOMPARE(game.reporter.messages, QStringList());
}

void MainWindowTest::failures_data()
{
    QTest::addColumn<QString>("brokenFile");
    QTest::addColumn<QByteArray>("brokenBytes"); // none: the file is missing
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("failsOnHeroClick");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("screenAfter");
    // Tells whether the failing click, or one before it, had already put the new hero into
    // main_window::nv.
    QTest::addColumn<bool>("heroRead");
    QTest::addColumn<QString>("hero");

    // The background changes before the profile is read and the controls change last, so a failure
    // in between leaves the title's controls on the hero choice background.
    const QString titleOnHeroBackground = QStringLiteral("batdau nen on chonnv.bmp");
    QTest::newRow("hero choice background missing")
        << "img/chonnv.bmp" << QByteArray() << QByteArray("Lan\ngai\n9\n") << false
        << "Unable to open file \"img\\chonnv.bmp\"." << titleScreen << false << "Lan / gai / 9";
    QTest::newRow("profile missing")
        << "data/nv.kimobaravu" << QByteArray() << QByteArray("Lan\ngai\n9\n") << false
        << "File not found." << titleOnHeroBackground << false << "Lan / gai / 9";
    // Name and gender are valid here, but a bad level means that nothing of the profile is taken
    // over.
    QTest::newRow("level not a number")
        << "data/nv.kimobaravu" << QByteArray("Lan\ngai\nabc\n") << QByteArray("Lan\ngai\n9\n") << false
        << "Invalid input." << titleOnHeroBackground << false << "Lan / gai / 9";
    // The profile is read before the picture is loaded, so the new hero stays in place although
    // the screen did not change fully.
    QTest::newRow("boy picture missing")
        << "img/trai.bmp" << QByteArray() << QByteArray("Lan\ntrai\n9\n") << false
        << "Unable to open file \"img\\trai.bmp\"." << titleOnHeroBackground << true << "Lan / trai / 9";
    QTest::newRow("girl picture missing")
        << "img/gai.bmp" << QByteArray() << QByteArray("Lan\ngai\n9\n") << false
        << "Unable to open file \"img\\gai.bmp\"." << titleOnHeroBackground << true << "Lan / gai / 9";
    // This load belongs to the click on the hero, so the test first gets to the hero choice screen
    // with all files in order.
    QTest::newRow("menu background missing")
        << "img/img_2.bmp" << QByteArray() << QByteArray("Lan\ngai\n9\n") << true
        << "Unable to open file \"img\\img_2.bmp\"." << heroScreen << true << "Lan / gai / 9";
}

void MainWindowTest::failures()
{
    QFETCH(QString, brokenFile);
    QFETCH(QByteArray, brokenBytes);
    QFETCH(QByteArray, profile);
    QFETCH(bool, failsOnHeroClick);
    QFETCH(QString, message);
    QFETCH(QString, screenAfter);
    QFETCH(bool, heroRead);
    QFETCH(QString, hero);

    GameFixture game;
    game.writeProfile(profile);
    game.start();
    const nhanvat previous{"Cũ", 7, "trai"};
    // Set after the start and unlike the hero in any row, so a hero that was not replaced is
    // recognised as "Cũ / trai / 7".
    main_window::nv = previous;
    // Done before anything is broken, so that only the second click can fail.
    if (failsOnHeroClick)
        PlayerInput::click(window()->batdau);
    TControl *const failingControl = failsOnHeroClick ? static_cast<TControl *>(window()->nhanvat)
                                                      : window()->batdau;

    // A null array means the file is removed. Any other bytes are written as the profile, so a row
    // with bytes must name the profile as its broken file.
    if (brokenBytes.isNull())
        game.removeFile(brokenFile);
    else
        game.writeProfile(brokenBytes);
    PlayerInput::click(failingControl);

    // Exactly one message: the click stops at the first failure.
    QCOMPARE(game.reporter.messages, QStringList{message});
    QCOMPARE(shownScreen(), screenAfter);
    QCOMPARE(heroOf(main_window::nv), heroRead ? hero : heroOf(previous));

    // Once the file is right again, the same click does it all.
    if (brokenFile.startsWith(QLatin1String("data/"))) {
        game.writeProfile(profile);
    } else {
        // The picture is restored with its usual size and colour, found by its name in the
        // fixture's list.
        for (const GameFixture::Picture &picture : GameFixture::pictures()) {
            if (brokenFile == QStringLiteral("img/") + QLatin1String(picture.name))
                game.writePicture(brokenFile, picture.size, picture.color);
        }
    }
    PlayerInput::click(failingControl);

    // Still just the one message from before, so the second click ran without an error and the
    // half-changed screen did not get in its way.
    QCOMPARE(game.reporter.messages, QStringList{message});
    QCOMPARE(shownScreen(), failsOnHeroClick ? menuScreen : heroScreen);
    QCOMPARE(heroOf(main_window::nv), hero);
    // The gender counts only as a whole line, so the line breaks are part of the search.
    if (!failsOnHeroClick)
        QCOMPARE(seenOn(window()->nhanvat), profile.contains("\ntrai\n") ? "trai.bmp" : "gai.bmp");
}

void MainWindowTest::profiles_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("heroArea"); // what the hero's place shows
    QTest::addColumn<QString>("nameCaption");
    QTest::addColumn<QString>("levelCaption");

    QTest::newRow("boy") << QByteArray("Minh\ntrai\n5\n") << "trai.bmp"
                         << "Tên Anh Hùng : Minh" << "LIVỜ : 5";
    QTest::newRow("girl") << QByteArray("Lan\ngai\n12\n") << "gai.bmp"
                          << "Tên Anh Hùng : Lan" << "LIVỜ : 12";
    // Only the exact word "trai" gives the boy's picture. Capitals here and the trailing space in
    // the next row lead to the girl's.
    QTest::newRow("gender in capitals") << QByteArray("Nam\nTRAI\n3\n") << "gai.bmp"
                                        << "Tên Anh Hùng : Nam" << "LIVỜ : 3";
    QTest::newRow("gender with a trailing space") << QByteArray("Nam\ntrai \n3\n") << "gai.bmp"
                                                  << "Tên Anh Hùng : Nam" << "LIVỜ : 3";
    // The carriage returns must not stick to the values. Left on, they would turn "trai" into
    // another word and bring up the girl's picture.
    QTest::newRow("Windows line ends") << QByteArray("Minh\r\ntrai\r\n5\r\n") << "trai.bmp"
                                       << "Tên Anh Hùng : Minh" << "LIVỜ : 5";
    QTest::newRow("Vietnamese name") << QByteArray("Trần Hưng Đạo\ntrai\n7\n") << "trai.bmp"
                                     << "Tên Anh Hùng : Trần Hưng Đạo" << "LIVỜ : 7";
    // With an empty name the hero's place shows only the background, yet the control still counts
    // as visible and its click still leads to the menu.
    QTest::newRow("empty name, boy") << QByteArray("\ntrai\n4\n") << "chonnv.bmp"
                                     << "Tên Anh Hùng : " << "LIVỜ : 4";
    QTest::newRow("empty name, girl") << QByteArray("\ngai\n4\n") << "chonnv.bmp"
                                      << "Tên Anh Hùng : " << "LIVỜ : 4";
    QTest::newRow("level 0") << QByteArray("Minh\ntrai\n0\n") << "trai.bmp"
                             << "Tên Anh Hùng : Minh" << "LIVỜ : 0";
    // The largest value that fits in 16 unsigned bits, as the row above has the smallest.
    QTest::newRow("level 65535") << QByteArray("Minh\ntrai\n65535\n") << "trai.bmp"
                                 << "Tên Anh Hùng : Minh" << "LIVỜ : 65535";
    // The dollar sign marks a hexadecimal number: $FF is 15 * 16 + 15 = 255.
    QTest::newRow("hexadecimal level shown in decimal") << QByteArray("Minh\ntrai\n$FF\n") << "trai.bmp"
                                                        << "Tên Anh Hùng : Minh" << "LIVỜ : 255";
    QTest::newRow("markup in the name") << QByteArray("<b>x</b>\ngai\n2\n") << "gai.bmp"
                                        << "Tên Anh Hùng : <b>x</b>" << "LIVỜ : 2";
    const QByteArray longName(200000, 'A');
    QTest::newRow("200000-letter name") << longName + "\ntrai\n1\n" << "trai.bmp"
                                        << "Tên Anh Hùng : " + QString::fromLatin1(longName) << "LIVỜ : 1";
}

void MainWindowTest::profiles()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, heroArea);
    QFETCH(QString, nameCaption);
    QFETCH(QString, levelCaption);

    GameFixture game;
    game.writeProfile(profile);
    game.start();

    PlayerInput::click(window()->batdau);
    // Screen and hero are noted now because the next click replaces them. They are compared at the
    // end.
    const QString heroChoice = shownScreen();
    const QString heroSeen = seenOn(window()->nhanvat);
    // The whole hero, not only its picture, takes the click.
    TImage *const hero = window()->nhanvat;
    // Two pixels short of the width and height, so a hero of 100 by 80 is clicked at (98, 78),
    // right by its far corner.
    PlayerInput::click(hero, QPoint(hero->width() - 2, hero->height() - 2));
    const QString menu = shownScreen();

    QCOMPARE(heroChoice, heroScreen);
    QCOMPARE(heroSeen, heroArea);
    QCOMPARE(menu, menuScreen);
    QCOMPARE(window()->ten->caption(), nameCaption);
    QCOMPARE(window()->lv->caption(), levelCaption);
    QCOMPARE(game.reporter.messages, QStringList());
}

void MainWindowTest::heroNameDrawing_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("Vietnamese") << QByteArray("Nguyễn Ngọc Ánh");
    QTest::newRow("markup") << QByteArray("<b>x</b>");
}

// The name label against the same text drawn plainly by Qt in the label's
// font and yellow, on the menu's background. What a "&" in a caption does
// is the control layer's table (tst_controls).
void MainWindowTest::heroNameDrawing()
{
    QFETCH(QByteArray, name);
    const QString drawn = QString::fromUtf8(name);

    GameFixture game;
    game.writeProfile(name + "\ntrai\n1\n");
    game.start();
    GameFixture::walk(Screen::Title, Screen::Menu);
    TLabel *const label = window()->ten;
    const QString prefix = QStringLiteral("Tên Anh Hùng : ");
    QCOMPARE(label->caption(), prefix + QString::fromUtf8(name));

    const QFontMetrics metrics(label->font());
    // The label must be exactly as wide as its text, neither cut off nor padded.
    QCOMPARE(label->width(), metrics.size(0, prefix + drawn).width());
    // A long name widens the label, which must not reach into the level label.
    QVERIFY(!label->geometry().intersects(window()->lv->geometry()));

    QImage expected(label->size(), QImage::Format_RGB32);
    // The label is expected to let the menu background through behind its letters.
    expected.fill(GameFixture::colorOf("img_2.bmp"));
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&expected);
        painter.setFont(label->font());
        painter.setPen(QColor(255, 255, 0));
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, prefix + drawn);
    }
    // Cut out of the window's picture rather than grabbed from the label alone, so the real
    // background behind it is included.
    const QImage actual = screenshot().copy(label->geometry());

    const QPoint none(-1, -1);
    QCOMPARE(GameFixture::differences(actual, expected).value(0, none), none);
}

// An entry's colour as the game holds it ($00BBGGRR) and as it is drawn.
QString entryState(const TLabel *entry)
{
    // The number is padded to six hex digits with blue first: $008080 is blue 0, green 128, red
    // 128, which is olive on the screen.
    return QStringLiteral("Color $%1, drawn %2")
        .arg(entry->color(), 6, 16, QLatin1Char('0'))
        .arg(seenOn(entry));
}

void MainWindowTest::hover()
{
    GameFixture game;
    game.start();
    GameFixture::walk(Screen::Title, Screen::Menu);

    // Both the stored colour and the drawn one are checked, as either could change without the
    // other.
    const QString hovered = QStringLiteral("Color $008080, drawn olive");
    const QString plain = QStringLiteral("Color $c0c0c0, drawn silver");
    struct Step
    {
        QString where;
        QPoint point;
        QString intro;
        QString lesson;
        QString info;
    };
    const QString introText = GameFixture::describedBy(&Tindex::gioithieu);
    const QString lessonText = GameFixture::describedBy(&Tindex::bai2);
    const QPoint introPoint = window()->gioithieu->geometry().center();
    const QPoint lessonPoint = window()->bai2->geometry().center();
    // The order matters, since each step starts from the state the one before left. Leaving an
    // entry restores its colour but keeps its text, so "away" still expects the lesson's text and
    // the last step the introduction's.
    const Step steps[] = {
        {"on the introduction", introPoint, hovered, plain, introText},
        {"on the lesson", lessonPoint, plain, hovered, lessonText},
        {"away", backgroundPoint, plain, plain, lessonText},
        {"back on the introduction", introPoint, hovered, plain, introText},
        {"from the introduction away", QPoint(1000, 100), plain, plain, introText},
    };
    for (const Step &step : steps) {
        QTest::mouseMove(window(), step.point);
        // The step's name stands on both sides of each comparison, so it changes no result but
        // tells which step failed.
        const QString where = step.where + QStringLiteral(": ");
        QCOMPARE(where + entryState(window()->gioithieu), where + step.intro);
        QCOMPARE(where + entryState(window()->bai2), where + step.lesson);
        QCOMPARE(where + window()->thongtin->caption(), where + step.info);
    }
    QCOMPARE(game.reporter.messages, QStringList());
}

void MainWindowTest::lessonWindows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("introduction") << "gioithieu";
    QTest::newRow("first lesson") << "bai2";
}

void MainWindowTest::lessonWindows()
{
    QFETCH(QString, entry);

    GameFixture game;
    game.start();
    GameFixture::walk(Screen::Title, Screen::Menu);
    const bool intro = entry == QLatin1String("gioithieu");
    TLabel *const control = intro ? window()->gioithieu : window()->bai2;
    // The two windows have different types, so one is cast to TForm to give the conditional a
    // common type.
    TForm *const opened = intro ? static_cast<TForm *>(baihoc1::bai1) : baihoc2::bai2;

    const auto forms = [] {
        QList<QWidget *> all = QApplication::topLevelWidgets();
        all.removeIf([](QWidget *widget) { return !qobject_cast<TForm *>(widget); });
        // Sorted by address, so two lists are equal only if they hold the very same window
        // objects.
        std::sort(all.begin(), all.end());
        return all;
    };
    // Taken before the first click, so a window created by either click would show up in the later
    // comparison.
    const QList<QWidget *> formsBefore = forms();

    PlayerInput::click(control);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY(QTest::qWaitForWindowActive(opened));

    // The main window is brought forward again, so the second click has to raise a lesson window
    // that is already open.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    PlayerInput::click(control);
    QVERIFY(QTest::qWaitForWindowActive(opened));

    QStringList expectedWindows{window()->windowTitle(), opened->windowTitle()};
    expectedWindows.sort();
    QCOMPARE(visibleWindows(), expectedWindows);
    // The same window came to the front again: none was made anew.
    QCOMPARE(forms(), formsBefore);
    QCOMPARE(shownScreen(), menuScreen);
    QCOMPARE(game.reporter.messages, QStringList());
}

void MainWindowTest::exit_data()
{
    QTest::addColumn<bool>("lessonsOpen");
    QTest::newRow("menu alone") << false;
    QTest::newRow("both lesson windows open") << true;
}

void MainWindowTest::exit()
{
    QFETCH(bool, lessonsOpen);

    GameFixture game;
    game.start();
    GameFixture::walk(Screen::Title, Screen::Menu);
    if (lessonsOpen) {
        PlayerInput::click(window()->gioithieu);
        PlayerInput::click(window()->bai2);
        QVERIFY(QTest::qWaitForWindowExposed(baihoc1::bai1));
        QVERIFY(QTest::qWaitForWindowExposed(baihoc2::bai2));
        // The main window and the two lessons.
        QCOMPARE(visibleWindows().size(), 3);
    }

    QObject guard; // takes the timers with it when this row ends
    // Queued, so the click happens once exec() is running. A quit requested before the loop starts
    // would have no effect.
    QTimer::singleShot(0, &guard, [] { PlayerInput::click(window()->thoat); });
    // If the exit entry does not end the loop, this does so after five seconds with code 1. The
    // comparison below then fails instead of the test hanging.
    QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(window()->isHidden());
}

void MainWindowTest::inertClicks_data()
{
    // Screen::Title means no walking at all, as each row starts from the title screen.
    QTest::addColumn<Screen>("walkTo"); // from the title screen
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("screen");

    QTest::newRow("background, title") << Screen::Title << "nen" << titleScreen;
    QTest::newRow("background, hero choice") << Screen::HeroChoice << "nen" << heroScreen;
    QTest::newRow("new hero, hero choice") << Screen::HeroChoice << "taonv" << heroScreen;
    QTest::newRow("background, menu") << Screen::Menu << "nen" << menuScreen;
}

void MainWindowTest::inertClicks()
{
    QFETCH(Screen, walkTo);
    QFETCH(QString, control);
    QFETCH(QString, screen);

    GameFixture game;
    game.start();
    GameFixture::walk(Screen::Title, walkTo);
    QCOMPARE(shownScreen(), screen);

    TControl *const target = control == QLatin1String("nen") ? static_cast<TControl *>(window()->nen)
                                                            : window()->taonv;
    const QPoint point = control == QLatin1String("nen") ? backgroundPoint
                                                        : window()->taonv->geometry().center();
    // The pointer is moved before the picture is taken, so a hover effect cannot be mistaken for
    // an effect of the click.
    QTest::mouseMove(window(), point);
    const QImage before = screenshot();
    const QString heroBefore = heroOf(main_window::nv);

    // The click goes straight to the target, so the window point is converted to the control's own
    // coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window(), point));

    QCOMPARE(shownScreen(), screen);
    // The text from shownScreen() would miss a small change, so the pictures must also match pixel
    // for pixel.
    QVERIFY(screenshot() == before);
    QCOMPARE(heroOf(main_window::nv), heroBefore);
    QCOMPARE(visibleWindows(), QStringList{window()->windowTitle()});
    QCOMPARE(game.reporter.messages, QStringList());
}

// Supplies main() with a QApplication. The moc file is included here because the test class is
// declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
