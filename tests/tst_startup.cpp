// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "gamefixture.h"
#include "tbai1.h"
#include "tbai2.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QPointer>
#include <QTest>


// Checks what the program looks like right after it starts: which windows exist, how they are
// placed, and which controls show. Application::prepare() runs once before the tests. Each test
// then builds its own GameFixture, changes the picture files if it needs to, and calls start().
// The window pointers such as main_window::index are read after that call, so file changes come
// before it and window checks after it.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Application::prepare(); }
    void windowSet();
    void titleScreen();
    void smallTitlePicture();
    void missingPictureFolder();
    void otherWindowsOnlyHide();
};

void StartupTest::windowSet()
{
    GameFixture game;
    game.start();

    // Each window as its description designs it; only the main window shows.
    struct Expected
    {
        TForm *window;
        const char *caption;
        QRect designed;
        bool visible;
    };
    // Built after start() because it copies the window pointers as they are at that moment.
    const Expected windows[] = {
        {main_window::index, Tindex::description.caption, Tindex::description.bounds, true},
        {baihoc1::bai1, Tbai1::description.caption, Tbai1::description.bounds, false},
        {baihoc2::bai2, Tbai2::description.caption, Tbai2::description.bounds, false},
    };
    for (const Expected &w : windows) {
        QCOMPARE(w.window->windowTitle(), QString::fromUtf8(w.caption));
        QCOMPARE(w.window->pos(), w.designed.topLeft());
        QCOMPARE(w.window->size(), w.designed.size());
        QCOMPARE(w.window->isVisible(), w.visible);
    }
    // The icon in the sizes a window's icon is drawn at, no larger.
    QCOMPARE(main_window::index->windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    QVERIFY(main_window::index->isMainWindow());
    QVERIFY(!baihoc1::bai1->isMainWindow());
    // boundsOf takes a pointer to member, so the designed rectangle is looked up by the field
    // itself.
    QCOMPARE(baihoc1::bai1->Image1->geometry(), Tbai1::description.boundsOf(&Tbai1::Image1));
    QVERIFY(baihoc1::bai1->Image1->picture().isNull());
    QVERIFY(game.reporter.messages.isEmpty());
}

void StartupTest::titleScreen()
{
    GameFixture game;
    game.start();

    const QList<QWidget *> shown = main_window::index->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int checked = 0;
    for (QWidget *control : shown) {
        // Comparing two booleans checks both directions: nen and batdau must be shown, and any
        // other direct child must be hidden.
        QCOMPARE(!control->isHidden(), control == main_window::index->nen || control == main_window::index->batdau);
        ++checked;
    }
    // Without this count the loop would also pass on a window that has no children.
    QVERIFY(checked >= int(Tindex::description.controls.size()));
    // The title picture is drawn at the background's designed size.
    QCOMPARE(main_window::index->nen->geometry(), Tindex::description.boundsOf(&Tindex::nen));
}

void StartupTest::smallTitlePicture()
{
    GameFixture game;
    game.writePicture(QStringLiteral("img/img.bmp"), {800, 600}, Qt::darkCyan);
    game.start();

    // The control takes the picture's 800 x 600 size, with its top edge one pixel above the
    // window's.
    QCOMPARE(main_window::index->nen->geometry(), QRect(0, -1, 800, 600));
    const QImage shot = main_window::index->grab().toImage();
    QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::darkCyan));
    // The picture ends at x = 799, so a point at x = 900 must show the bare window colour.
    QCOMPARE(shot.pixelColor(900, 300), main_window::index->palette().color(QPalette::Window));
}

// Both creation handlers run and fail in turn; the main window then opens
// with nothing on it.
void StartupTest::missingPictureFolder()
{
    GameFixture game;
    game.removeFile(QStringLiteral("img"));
    game.start();

    // Comparing the whole list fixes the order too, and rules out any further message.
    QCOMPARE(game.reporter.messages, QStringList({"Unable to open file \"img\\img.bmp\".",
                                                  "Unable to open file \"img\\nen1.bmp\"."}));
    QVERIFY(main_window::index->isVisible());
    int checked = 0;
    for (QWidget *control : main_window::index->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(control->isHidden());
        ++checked;
    }
    QVERIFY(checked >= int(Tindex::description.controls.size()));
}

void StartupTest::otherWindowsOnlyHide()
{
    GameFixture game;
    game.start();
    // The casts give both pointers one type, which the braced list needs.
    for (TForm *window : {static_cast<TForm *>(baihoc1::bai1), static_cast<TForm *>(baihoc2::bai2)}) {
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // QPointer turns null when its object is deleted, so a close that destroys the window is
        // caught before window is used again.
        QPointer<TForm> same = window;
        QVERIFY(window->close());
        QVERIFY(same && window->isHidden());
        QVERIFY(main_window::index->isVisible());
        window->Show();
        QVERIFY(window->isVisible());
    }
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
