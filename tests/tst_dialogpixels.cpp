// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatcher.h"
#include "gamefixture.h"
#include "playerinput.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The real error dialog, raised by the play button when the phone picture
// cannot be read, draws itself: in its own paint and on the screen. The
// play button hides two controls and shows one around the dialog, and the
// button's leave waits for the dialog to close. Run on the offscreen
// platform and, by CTest, on a virtual X display with no window manager.
class DialogPixelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playButtonDialogDrawn();
};

namespace {
// Per cent of the picture in the given colour.
int shareOf(const QImage &image, QColor colour)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    }
    return int(100 * count / (qint64(image.width()) * image.height()));
}
}

void DialogPixelsTest::playButtonDialogDrawn()
{
    // The pointer of a new X server sits in the middle of its screen, over
    // the lesson window: its own enter and leave, which the server sends when
    // it gets round to it, would mix with the test's.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight());
    QTRY_COMPARE(QCursor::pos(), screen.bottomRight());

    GameFixture game;
    game.removeFile("img/dienthoai.png");
    game.start();
    Dispatcher::setReporter(nullptr);

    QImage painted, onScreen;
    QString text;
    QColor background;
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (++dialogs == 1 && QTest::qWaitForWindowExposed(box)) {
            text = box->text();
            background = box->palette().color(QPalette::Window);
            // The window system shows the dialog when it gets round to it:
            // wait until the screen holds what the dialog paints.
            const QRect area = box->geometry();
            const QDeadlineTimer deadline(10000);
            for (;;) {
                painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
                onScreen = box->screen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
                if (onScreen == painted || deadline.hasExpired())
                    break;
                QTest::qWait(20);
            }
        }
        box->button(QMessageBox::Ok)->click();
    });
    watch.start(20);

    baihoc2::bai2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(baihoc2::bai2));
    main_window::index->move(main_window::index->x() + 3000, main_window::index->y());
    PlayerInput::click(baihoc2::bai2->choigame);
    QTRY_COMPARE(dialogs, 1);

    QCOMPARE(text, Dispatcher::dialogText("Unable to open file \"img\\dienthoai.png\""));
    QVERIFY(!painted.isNull());
    QCOMPARE(onScreen, painted);
    // The text and buttons stand on the window colour; a dialog that was
    // never drawn is black.
    const int paintedShare = shareOf(painted, background);
    const int screenShare = shareOf(onScreen, background);
    QVERIFY2(paintedShare > 50, qPrintable(QStringLiteral("%1% of the dialog's paint is its background").arg(paintedShare)));
    QVERIFY2(screenShare > 50, qPrintable(QStringLiteral("%1% of the dialog on screen is its background").arg(screenShare)));
    QVERIFY(shareOf(onScreen, Qt::black) < 10);
    // The game went on after OK: the steps after the failing one did not run,
    // and the button's leave ran after the dialog (on a real display the
    // window system sends it when it gets round to it).
    QVERIFY(baihoc2::bai2->nhapten->isVisible());
    QVERIFY(!baihoc2::bai2->choi->isVisible());
    QTRY_COMPARE(baihoc2::bai2->choigame->picture().pixelColor(10, 10), GameFixture::colorOf("choigame.bmp"));
}

QTEST_MAIN(DialogPixelsTest)
#include "tst_dialogpixels.moc"
