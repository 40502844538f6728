// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "dispatcher.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "shownwords.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {

// Places and sizes as the window's description gives them. Functions, not
// constants: the description is built when the program starts, as these
// would be, in an order that no file decides.
template<class Field>
QRect designed(Field Tbai2::*field)
{
    // The field's type is deduced from the pointer to member, so one lookup serves pictures,
    // labels and the text box alike.
    return Tbai2::description.boundsOf(field);
}
QRect choigameRect() { return designed(&Tbai2::choigame); }
QRect bxhRect() { return designed(&Tbai2::bxh); }
QRect nameBoxRect() { return designed(&Tbai2::nhapten); }
QRect goRect() { return designed(&Tbai2::choi); }
// Only the corner of a result label is taken from the description. The label's width follows its
// caption, so result() checks that separately.
QPoint nameLabelAt() { return designed(&Tbai2::tennv).topLeft(); }
QPoint scoreLabelAt() { return designed(&Tbai2::diemnv).topLeft(); }
QPoint windowCorner() { return Tbai2::description.bounds.topLeft(); }
QSize lessonSize() { return Tbai2::description.bounds.size(); }
// The description holds its text as UTF-8 bytes, so it is decoded here before it is compared with
// what the box returns.
QString prompt() { return QString::fromUtf8(Tbai2::description.rowOf(&Tbai2::nhapten)->text); }
// Outside both start buttons, so moving here makes the pointer leave whichever button it was on.
const QPoint emptySpot(400, 300);
const QColor phoneColour(200, 30, 90); // far from every window colour
// No pixel has negative coordinates, so this cannot be mistaken for a real place. When a
// comparison fails, the other value printed is the first pixel that differs.
const QPoint noDifference(-1, -1);

QString cannotOpen(const char *file)
{
    // The message has a backslash even though the tests name the same file with a forward slash:
    // "nen1.bmp" gives Unable to open file "img\nen1.bmp".
    return QStringLiteral("Unable to open file \"img\\%1\".").arg(QLatin1String(file));
}

QImage screenOf(QWidget *window)
{
    // The expected pictures are built in this same format, without alpha, so pixels are compared
    // like with like.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage flat(QSize size, QColor colour)
{
    // A new QImage holds undefined pixels until it is filled.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// `picture` at its natural size from the top-left of `image`'s `area`, cut to it.
void drawPicture(QImage &image, QRect area, const QImage &picture)
{
    QPainter painter(&image);
    // Without the clip a picture larger than its control would spill over its neighbours. A
    // smaller one leaves the rest of the area as it was.
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), picture);
}

QImage embedded(const char *name)
{
    // These pictures are compiled into the program, so they stay readable when a test removes or
    // rewrites files under img.
    const QImage picture(QStringLiteral(":/pictures/") + QLatin1String(name));
    // QVERIFY cannot be used in a function that returns a value, so a wrong name ends the whole
    // run here instead of letting an empty picture into an expected screen.
    if (picture.isNull())
        qFatal("no embedded picture %s", name);
    return picture;
}

// The start screen: the start background with a picture in each button.
QImage expectedStartScreen(const QImage &choigamePicture, const QImage &bxhPicture)
{
    // The background goes first because the buttons are painted over it.
    QImage screen = flat(lessonSize(), GameFixture::colorOf("nen1.bmp"));
    drawPicture(screen, choigameRect(), choigamePicture);
    drawPicture(screen, bxhRect(), bxhPicture);
    return screen;
}

// The start screen with `picture` in `button` and the other button as built.
QImage startScreenWith(const QString &button, const QImage &picture)
{
    // Any name but "choigame" is taken to mean the leaderboard button, so the data rows must use
    // exactly "choigame" or "bxh".
    if (button == QLatin1String("choigame"))
        return expectedStartScreen(picture, embedded("bxh.bmp"));
    return expectedStartScreen(embedded("choigame.bmp"), picture);
}

// The first pixel where the two differ, outside `skipped`.
QPoint firstDifference(const QImage &actual, const QImage &expected, const QList<QRect> &skipped = {},
                       int tolerance = 0)
{
    QRegion region;
    for (const QRect &rect : skipped)
        region += rect;
    // The list is empty when the pictures match, and value() then falls back to noDifference.
    // Otherwise its first entry is returned.
    return GameFixture::differences(actual, expected, region, tolerance).value(0, noDifference);
}

bool contains(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact, so an edge pixel blended with the background does not count.
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// `text` as plain characters, no "&" handling, the way a label of that font
// and colour shows it from `topLeft`, cut to the text's own width.
void drawPlainText(QImage &image, QPoint topLeft, const QString &text, const QFont &font, QColor pen)
{
    const QFontMetrics metrics(font);
    // The area is as wide as the text's advance and one line high. Both the clip and the drawing
    // use it, so parts of a letter reaching past the advance are cut off.
    const QRect area(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    QPainter painter(&image);
    painter.setClipRect(area);
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

// The game started in a working directory of test pictures, with the lesson
// window opened in front as from the main window's menu.
class Lesson
{
public:
    GameFixture game;
    // Null until open() has run. It points to the game's own window, and nothing here deletes it.
    Tbai2 *window = nullptr;

    // A test that needs a file changed before the game reads it does so between constructing
    // Lesson and calling this. The result must be checked, since a window that was never exposed
    // cannot be compared.
    [[nodiscard]] bool open()
    {
        // The global window pointer is read only after the game has started.
        game.start();
        window = baihoc2::bai2;
        // The headless platform cannot raise a window and hands the pointer
        // to the first window under it, so the main window steps aside.
        main_window::index->hide();
        window->Show();
        return QTest::qWaitForWindowExposed(window);
    }

    void pointAt(QPoint pointInWindow) { QTest::mouseMove(window, pointInWindow); }

    // False when nothing of the window lies under the point.
    [[nodiscard]] bool clickAt(QPoint pointInWindow)
    {
        // The pointer arrives before the press, as with a real mouse, so a button has handled its
        // hover by the time it is clicked.
        pointAt(pointInWindow);
        // childAt() passes over hidden controls, so a click on the place of a hidden button goes
        // to whatever is visible there.
        QWidget *control = window->childAt(pointInWindow);
        if (!control)
            return false;
        // The press is sent to the control itself, so the point is converted: for a control at
        // (100, 50), window point (110, 60) becomes (10, 10).
        QTest::mouseClick(control, Qt::LeftButton, {}, control->mapFrom(window, pointInWindow));
        return true;
    }

    [[nodiscard]] bool play() { return clickAt(choigameRect().center()); }

    // Needs the phone screen, where the box is visible. The old text is selected with Ctrl+A and
    // deleted first, so the prompt does not end up in front of the name. An empty name leaves the
    // box empty.
    void enterName(const QString &name)
    {
        TEdit *box = window->nhapten.get();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        PlayerInput::type(box, name);
    }

    // Works only after play() has shown the button. While it is hidden, the click would land on
    // another control or on none.
    [[nodiscard]] bool go() { return clickAt(goRect().topLeft() + QPoint(90, 23)); }
};

// Records the lesson window's state at the moment each error is shown.
class SnapshotReporter : public RecordingReporter
{
public:
    bool report(const QString &title, const QString &text) override
    {
        // The state is noted before the report is passed on, so it is the window as it stood when
        // the error arose and not after later steps.
        clientSizes << baihoc2::bai2->size();
        goShown << !baihoc2::bai2->choi->isHidden();
        return RecordingReporter::report(title, text);
    }

    // This list and goShown grow together, so entries with the same index belong to the same
    // report.
    QList<QSize> clientSizes;
    QList<bool> goShown;
};

} // namespace

// Drives the lesson window from start screen to phone screen to result screen with mouse and
// keyboard events, and compares what it shows with pictures painted from the window's description.
// Each test opens a Lesson of its own, prepares or removes picture files, acts, and then checks
// geometry, pixels, the score and name held in baihoc2, and the messages the reporter recorded. A
// slot ending in _data supplies the rows for the test of the same name. initTestCase() runs once
// before them all and must collect Qt's menu words before the application is prepared.
class LessonWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's own words for a text box's menu, before start-up gives them
        // in Vietnamese.
        QLineEdit plain(QStringLiteral("An"));
        // The caller owns the menu that createStandardContextMenu() returns. Declared after the
        // box, it is also destroyed before it.
        const std::unique_ptr<QMenu> menu(plain.createStandardContextMenu());
        qtEditMenu = shownTexts(menu.get());
        // Must stay below the lines that fill qtEditMenu. Were it to run first, the menu would
        // already be translated and nameBoxMenu() would have no English words to look for.
        Application::prepare();
    }
    void startScreen();
    void clicksThatChangeNothing_data();
    void clicksThatChangeNothing();
    void hover_data();
    void hover();
    void hoverPictureMissing_data();
    void hoverPictureMissing();
    void phoneScreen_data();
    void phoneScreen();
    void nameBoxMenu();
    void leaveAfterPlayIsHeldBack();
    void result_data();
    void result();
    void hideAndShowKeepScreen_data();
    void hideAndShowKeepScreen();
    void startBackgroundMissing_data();
    void startBackgroundMissing();

private:
    // Filled once in initTestCase() and read by nameBoxMenu().
    QStringList qtEditMenu;
};

void LessonWindowTest::startScreen()
{
    // Leftovers from an earlier game are planted before opening, so the zero score and empty name
    // checked below show a real reset and not just initial values.
    baihoc2::diem = 7;
    baihoc2::ten = QStringLiteral("cũ");
    Lesson lesson;
    QVERIFY(lesson.open());
    Tbai2 *bai2 = lesson.window;

    QCOMPARE(bai2->size(), lessonSize());
    QCOMPARE(baihoc2::diem, quint16(0));
    QCOMPARE(baihoc2::ten, QString());
    QCOMPARE(bai2->nen->geometry(), designed(&Tbai2::nen));
    // The prompt is already in the box on the start screen, although the box stays hidden until
    // play is pressed.
    QCOMPARE(bai2->nhapten.get()->Text(), prompt());
    QVERIFY(bai2->nhapten.get()->isHidden());
    // The whole window is compared with nothing skipped, so a control that should be hidden would
    // show up as a difference.
    QCOMPARE(firstDifference(screenOf(bai2), expectedStartScreen(embedded("choigame.bmp"), embedded("bxh.bmp"))),
             noDifference);
    QVERIFY(lesson.game.reporter.messages.isEmpty());
}

void LessonWindowTest::clicksThatChangeNothing_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("leaderboard button") << bxhRect().center();
    QTest::newRow("background") << QPoint(300, 400);
    QTest::newRow("background corner") << QPoint(999, 603);
}

void LessonWindowTest::clicksThatChangeNothing()
{
    QFETCH(QPoint, point);
    Lesson lesson;
    QVERIFY(lesson.open());
    // The pointer is in place before the first picture is taken. On the leaderboard button this
    // brings up the hover picture, which would otherwise look like an effect of the click.
    lesson.pointAt(point);
    const QImage before = screenOf(lesson.window);

    QVERIFY(lesson.clickAt(point));
    // The second click catches a change that only a repeated press would bring.
    QVERIFY(lesson.clickAt(point));

    QCOMPARE(lesson.window->size(), lessonSize());
    QCOMPARE(firstDifference(screenOf(lesson.window), before), noDifference);
    QCOMPARE(baihoc2::diem, quint16(0));
    QCOMPARE(baihoc2::ten, QString());
    QVERIFY(lesson.game.reporter.messages.isEmpty());
}

void LessonWindowTest::hover_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("area");
    QTest::newRow("play") << "choigame" << choigameRect();
    QTest::newRow("leaderboard") << "bxh" << bxhRect();
}

void LessonWindowTest::hover()
{
    QFETCH(QString, button);
    QFETCH(QRect, area);
    Lesson lesson;
    QVERIFY(lesson.open());
    // Moves the pointer, then compares the window with a start screen where this button is one
    // flat colour. The other button is expected to show its embedded picture still, since the
    // pointer has never been on it.
    const auto pointAndCompare = [&](QPoint point, QColor shown) {
        lesson.pointAt(point);
        return firstDifference(screenOf(lesson.window), startScreenWith(button, flat(area.size(), shown)));
    };
    // After the pointer leaves, the button shows its file from disk and not the embedded picture
    // it started with, so the test picture's colour is expected.
    const QColor plain = GameFixture::colorOf(qPrintable(button + QStringLiteral(".bmp")));
    const QColor hovered = GameFixture::colorOf(qPrintable(button + QStringLiteral("_2.bmp")));

    QCOMPARE(pointAndCompare(area.center(), hovered), noDifference);
    QCOMPARE(pointAndCompare(emptySpot, plain), noDifference);
    QCOMPARE(pointAndCompare(area.topLeft(), hovered), noDifference);
    // QRect's bottomRight() is the last pixel inside: for a 5 by 5 area at (10, 10) it is (14,
    // 14). One step further on both axes is the nearest corner point outside.
    QCOMPARE(pointAndCompare(area.bottomRight() + QPoint(1, 1), plain), noDifference);

    // Both pictures change on disk while the game runs.
    const QColor newPlain(90, 10, 10);
    const QColor newHovered(10, 10, 90);
    lesson.game.writePicture(QStringLiteral("img/") + button + QStringLiteral(".bmp"), area.size(), newPlain);
    lesson.game.writePicture(QStringLiteral("img/") + button + QStringLiteral("_2.bmp"), area.size(), newHovered);
    // The pointer was outside the button, so this move is a fresh enter. The new colour shows only
    // if the picture is read from disk on each hover and not kept from the first one.
    QCOMPARE(pointAndCompare(area.center(), newHovered), noDifference);
    QCOMPARE(pointAndCompare(emptySpot, newPlain), noDifference);
    QVERIFY(lesson.game.reporter.messages.isEmpty());
}

void LessonWindowTest::hoverPictureMissing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("missing");
    QTest::newRow("play, hover picture") << "choigame" << choigameRect() << "choigame_2.bmp";
    QTest::newRow("play, plain picture") << "choigame" << choigameRect() << "choigame.bmp";
    QTest::newRow("leaderboard, hover picture") << "bxh" << bxhRect() << "bxh_2.bmp";
    QTest::newRow("leaderboard, plain picture") << "bxh" << bxhRect() << "bxh.bmp";
}

void LessonWindowTest::hoverPictureMissing()
{
    QFETCH(QString, button);
    QFETCH(QRect, area);
    QFETCH(QString, missing);
    Lesson lesson;
    QVERIFY(lesson.open());
    // Removed only after the window is open, so the failure comes from hovering and not from
    // start-up.
    lesson.game.removeFile(QStringLiteral("img/") + missing);

    // Each hover that needs the missing picture reports it and leaves the
    // button as it was.

    QImage shown = embedded(qPrintable(button + QStringLiteral(".bmp")));
    QStringList expectedMessages;
    const QString plainFile = button + QStringLiteral(".bmp");
    const QString hoverFile = button + QStringLiteral("_2.bmp");
    // With "choigame_2.bmp" missing, the first enter reports and leaves the embedded picture, and
    // the leave loads the plain file. The second enter reports again and the plain colour stays.
    // That makes two messages in all, one for each enter.
    for (int round = 0; round < 2; ++round) {
        for (bool enter : {true, false}) {
            const QString file = enter ? hoverFile : plainFile;
            lesson.pointAt(enter ? area.center() : emptySpot);
            if (file == missing)
                expectedMessages << cannotOpen(qPrintable(file));
            else
                shown = flat(area.size(), GameFixture::colorOf(qPrintable(file)));
            // Compared after each move, so a message that is missing or extra is caught at the
            // very step that caused it.
            QCOMPARE(lesson.game.reporter.messages, expectedMessages);
            QCOMPARE(firstDifference(screenOf(lesson.window), startScreenWith(button, shown)), noDifference);
        }
    }
}

void LessonWindowTest::phoneScreen_data()
{
    QTest::addColumn<bool>("phoneOnDisk");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("backgroundSize");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("goShown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("phone picture") << true << Tbai2::phoneClientSize << Tbai2::phonePictureSize << phoneColour << true
                                   << QStringList();
    // Without the phone picture the window keeps its size and start background and the go button
    // stays hidden, yet the name box still appears.
    QTest::newRow("phone picture missing")
        << false << lessonSize() << lessonSize() << GameFixture::colorOf("nen1.bmp") << false
        << QStringList{cannotOpen("dienthoai.png")};
}

void LessonWindowTest::phoneScreen()
{
    QFETCH(bool, phoneOnDisk);
    QFETCH(QSize, client);
    QFETCH(QSize, backgroundSize);
    QFETCH(QColor, background);
    QFETCH(bool, goShown);
    QFETCH(QStringList, messages);
    Lesson lesson;
    lesson.game.writePicture(QStringLiteral("img/dienthoai.png"), Tbai2::phonePictureSize, phoneColour);
    if (!phoneOnDisk)
        lesson.game.removeFile(QStringLiteral("img/dienthoai.png"));
    QVERIFY(lesson.open());
    Tbai2 *bai2 = lesson.window;
    QCOMPARE(bai2->pos(), windowCorner());
    // Nothing has laid out the name box's text yet.
    QVERIFY(!bai2->nhapten.isBuilt());

    QVERIFY(lesson.play());

    QCOMPARE(lesson.game.reporter.messages, messages);
    QCOMPARE(bai2->size(), client);
    QCOMPARE(bai2->pos(), windowCorner());
    QCOMPARE(bai2->nen->geometry(), designed(&Tbai2::nen));
    QVERIFY(!bai2->nhapten->isHidden());
    QCOMPARE(bai2->nhapten->geometry(), nameBoxRect());
    QCOMPARE(!bai2->choi->isHidden(), goShown);

    QImage expected = flat(client, bai2->palette().color(QPalette::Window));
    // The temporary painter ends with this statement. It has to, because drawPicture() opens
    // another painter on the same image. Neither start button is painted in either row, so both
    // must have gone.
    QPainter(&expected).fillRect(QRect(QPoint(0, 0), backgroundSize), background);
    if (goShown)
        drawPicture(expected, goRect(), embedded("batdau.bmp"));
    const QImage screen = screenOf(bai2);
    // The name box is left out here and compared with its own drawing below.
    QCOMPARE(firstDifference(screen, expected, {nameBoxRect()}), noDifference);
    // The box as it draws itself, but for its rounded corners.
    const QRect inside = QRect(QPoint(0, 0), nameBoxRect().size()).adjusted(3, 3, -3, -3);
    const QImage box = bai2->nhapten->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.copy(inside.translated(nameBoxRect().topLeft())), box.copy(inside));
    // Two blank boxes would also be equal, so something black, as text is, must be seen too.
    QVERIFY(contains(box.copy(inside), Qt::black));
    QCOMPARE(bai2->nhapten->Text(), prompt());
}

// A pupil who right-clicks the name box reads its menu in Vietnamese.
void LessonWindowTest::nameBoxMenu()
{
    Lesson lesson;
    lesson.game.writePicture(QStringLiteral("img/dienthoai.png"), Tbai2::phonePictureSize, phoneColour);
    QVERIFY(lesson.open());
    QVERIFY(lesson.play());
    TEdit *box = lesson.window->nhapten.get();
    const QPoint inside(box->width() / 2, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    // The menu may come up only after the event has been handled, so the test waits for it.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QWidget *menu = QApplication::activePopupWidget();
    // The texts are read before the menu is closed, as closing may delete it.
    const QStringList shown = shownTexts(menu);
    menu->close();

    // Guards the baseline: with few or no English texts collected, the search below would pass
    // without proving much.
    QVERIFY2(qtEditMenu.size() >= 5, qPrintable(qtEditMenu.join(u'|')));
    QCOMPARE(shown.size(), qtEditMenu.size());
    const QStringList left = englishLeft(shown, qtEditMenu, {QStringLiteral("Ctrl")});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ') + QStringLiteral("\nshown: ") + shown.join(u'|')));
}

void LessonWindowTest::leaveAfterPlayIsHeldBack()
{
    Lesson lesson;
    QVERIFY(lesson.open());
    SnapshotReporter reporter;
    // From here on errors go to this local reporter, so the checks below read it and not
    // lesson.game.reporter.
    Dispatcher::setReporter(&reporter);
    Tbai2 *bai2 = lesson.window;

    lesson.pointAt(choigameRect().center());
    QVERIFY(reporter.messages.isEmpty());
    // Hiding the button under the pointer makes the pointer leave it, and a leave loads the plain
    // picture. With that file gone the load reports an error, which marks the moment the leave was
    // handled. The hover above had to succeed first.
    lesson.game.removeFile(QStringLiteral("img/choigame.bmp"));
    QVERIFY(lesson.play());

    QCOMPARE(reporter.messages, QStringList{cannotOpen("choigame.bmp")});
    // The leave ran after the whole switch to the phone screen, not inside it.
    QCOMPARE(reporter.clientSizes, QList<QSize>{Tbai2::phoneClientSize});
    QCOMPARE(reporter.goShown, QList<bool>{true});
    QCOMPARE(bai2->size(), Tbai2::phoneClientSize);
    QVERIFY(!bai2->nhapten->isHidden());
    QVERIFY(!bai2->choi->isHidden());
    QVERIFY(bai2->choigame->isHidden());
    QVERIFY(bai2->bxh->isHidden());
    // The failed load on the hidden button has not disturbed the phone picture in the background.
    QCOMPARE(bai2->nen->picture().size(), Tbai2::phonePictureSize);
}

void LessonWindowTest::result_data()
{
    QTest::addColumn<bool>("retype");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    // What a "&" in the name does is the control layer's table (tst_controls).
    QTest::newRow("untouched prompt") << false << QString() << prompt();
    QTest::newRow("emptied box") << true << QString() << QString();
    QTest::newRow("Vietnamese name") << true << "Nguyễn Thị Lan" << "Nguyễn Thị Lan";
    QTest::newRow("spaces kept") << true << "  Lan  " << "  Lan  ";
    // The tags must appear as typed characters, not as bold text.
    QTest::newRow("markup") << true << "<b>Lan</b>" << "<b>Lan</b>";
    const QString longName = QStringLiteral("Nguyễn Thị Minh Khai Trần Hưng Đạo Lê Lợi Hai Bà Trưng Quang Trung");
    QTest::newRow("long name") << true << longName << longName;
}

void LessonWindowTest::result()
{
    QFETCH(bool, retype);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Lesson lesson;
    lesson.game.writePicture(QStringLiteral("img/dienthoai.png"), Tbai2::phonePictureSize, phoneColour);
    QVERIFY(lesson.open());
    Tbai2 *bai2 = lesson.window;
    QVERIFY(lesson.play());
    if (retype)
        lesson.enterName(typed);
    // Checked before go is pressed, so a typing failure is not mistaken for a wrong result.
    QCOMPARE(bai2->nhapten->Text(), name);

    QVERIFY(lesson.go());

    const QString caption = QStringLiteral("Tên bạn : ") + name;
    QCOMPARE(baihoc2::ten, name);
    QCOMPARE(bai2->tennv->caption(), caption);
    QCOMPARE(bai2->diemnv->caption(), QStringLiteral("0"));
    QVERIFY(bai2->nhapten->isHidden());
    QVERIFY(bai2->choi->isHidden());
    QVERIFY(!bai2->tennv->isHidden());
    QVERIFY(!bai2->diemnv->isHidden());
    QCOMPARE(bai2->tennv->pos(), nameLabelAt());
    QCOMPARE(bai2->diemnv->pos(), scoreLabelAt());
    QCOMPARE(bai2->size(), Tbai2::phoneClientSize);
    QVERIFY(lesson.game.reporter.messages.isEmpty());

    const QString shownCaption = QStringLiteral("Tên bạn : ") + name;
    const QFont &font = bai2->tennv->font();
    // A label narrower than its caption would cut the name off, which matters most in the
    // long-name row.
    QVERIFY2(bai2->tennv->width() >= QFontMetrics(font).horizontalAdvance(shownCaption),
             qPrintable(QStringLiteral("label %1 px wide").arg(bai2->tennv->width())));

    QImage expected = flat(Tbai2::phoneClientSize, bai2->palette().color(QPalette::Window));
    QPainter(&expected).fillRect(QRect(QPoint(0, 0), Tbai2::phonePictureSize), phoneColour);
    const QColor pen = bai2->palette().color(QPalette::WindowText);
    // Only letters are painted over the phone colour, so the labels must let the background
    // through. Nothing is skipped in the comparison, so the hidden box and button may leave no
    // trace.
    drawPlainText(expected, nameLabelAt(), shownCaption, font, pen);
    drawPlainText(expected, scoreLabelAt(), QStringLiteral("0"), bai2->diemnv->font(), pen);
    QCOMPARE(firstDifference(screenOf(bai2), expected), noDifference);
}

void LessonWindowTest::hideAndShowKeepScreen_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("phone screen") << false;
    QTest::newRow("result screen") << true;
}

void LessonWindowTest::hideAndShowKeepScreen()
{
    QFETCH(bool, finish);
    Lesson lesson;
    lesson.game.writePicture(QStringLiteral("img/dienthoai.png"), Tbai2::phonePictureSize, phoneColour);
    QVERIFY(lesson.open());
    Tbai2 *bai2 = lesson.window;
    QVERIFY(lesson.play());
    if (finish) {
        lesson.enterName(QStringLiteral("Lan"));
        QVERIFY(lesson.go());
    }
    // Place and picture are noted once the wanted screen is reached, and are what the reopened
    // window must match.
    const QPoint place = bai2->pos();
    const QImage before = screenOf(bai2);

    bai2->close();
    QVERIFY(!bai2->isVisible());
    // Closing only hides the window: the same object is shown again with its screen intact, not
    // returned to the start screen.
    bai2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(bai2));
    // The hidden buttons' places still lie partly inside the narrowed window.
    lesson.pointAt({800, choigameRect().center().y()});
    lesson.pointAt({800, bxhRect().center().y()});
    lesson.pointAt(emptySpot);

    QCOMPARE(bai2->size(), Tbai2::phoneClientSize);
    QCOMPARE(bai2->pos(), place);
    // With finish false the name box and go button must be visible and the name label hidden. With
    // finish true it is the other way round.
    QCOMPARE(bai2->nhapten->isHidden(), finish);
    QCOMPARE(bai2->choi->isHidden(), finish);
    QCOMPARE(!bai2->tennv->isHidden(), finish);
    QCOMPARE(firstDifference(screenOf(bai2), before, {nameBoxRect()}), noDifference);
    // The name is stored only when go is pressed, so on the phone screen it is still empty.
    QCOMPARE(baihoc2::ten, finish ? QStringLiteral("Lan") : QString());
    QVERIFY(lesson.game.reporter.messages.isEmpty());
}

void LessonWindowTest::startBackgroundMissing_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("start background") << "img/nen1.bmp" << QStringList{cannotOpen("nen1.bmp")};
    // With the whole folder gone the main window's background fails first and the lesson's second,
    // and the messages must come in that order.
    QTest::newRow("picture folder") << "img" << QStringList{cannotOpen("img.bmp"), cannotOpen("nen1.bmp")};
}

void LessonWindowTest::startBackgroundMissing()
{
    QFETCH(QString, removed);
    QFETCH(QStringList, messages);
    // A nonzero score shows that opening resets it even when the background cannot be loaded.
    baihoc2::diem = 7;
    Lesson lesson;
    lesson.game.removeFile(removed);
    QVERIFY(lesson.open());
    Tbai2 *bai2 = lesson.window;

    QCOMPARE(lesson.game.reporter.messages, messages);
    QCOMPARE(baihoc2::diem, quint16(0));
    QCOMPARE(bai2->nen->picture().size(), Tbai2::phonePictureSize);
    QImage expected = flat(lessonSize(), bai2->palette().color(QPalette::Window));
    // The window falls back on its embedded background, drawn at natural size and cut to the
    // background control. The window colour stays wherever that does not reach.
    drawPicture(expected, bai2->nen->geometry(), embedded("bai2_nen.png"));
    drawPicture(expected, choigameRect(), embedded("choigame.bmp"));
    drawPicture(expected, bxhRect(), embedded("bxh.bmp"));
    // The other screen comparisons in this test class use a tolerance of zero; this one allows 2.
    QCOMPARE(firstDifference(screenOf(bai2), expected, {}, 2), noDifference);
}

// Supplies main() with a QApplication. The include below is needed because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(LessonWindowTest)
#include "tst_lessonwindow.moc"
