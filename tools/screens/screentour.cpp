// SPDX-License-Identifier: GPL-3.0-or-later
#include "screentour.h"

#include "application.h"
#include "dispatcher.h"
#include "playerinput.h"
#include "profilereader.h"
#include "tbai1.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace {

// Drives the game's real windows through three separate runs, each between start() and stop(), and
// grabs pictures along the way. The first run uses the assets where they are; the others work on
// temporary copies, one with a changed profile, one with a picture removed. The game finds its
// files by relative path, so the current directory decides which set it sees. Errors the game
// reports collect in gameErrors, and expect() fails a step when there are some.
void complain(const QString &message)
{
    std::fprintf(stderr, "screenshots: %s\n", qUtf8Printable(message));
}

} // namespace

ScreenTour::ScreenTour(const QString &assetDir, const QString &outputDir)
    : assets(assetDir)
    , output(outputDir)
{
}

bool ScreenTour::run()
{
    if (!assets.exists(QStringLiteral("img")) || !assets.exists(QStringLiteral("data"))) {
        complain(QStringLiteral("no img/ and data/ in %1").arg(assets.absolutePath()));
        return false;
    }
    if (!output.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(output.absolutePath()));
        return false;
    }
    // start() changes the current directory, after which relative folders given by the caller
    // would point elsewhere.
    assets.makeAbsolute();
    output.makeAbsolute();
    previousDir = QDir::currentPath();
    Dispatcher::setReporter(this);
    // The first failing part skips the rest, but the reporter and the directory are put back
    // either way, so the dispatcher is not left with this object once the tour is over.
    const bool done = playLesson() && heroGirl() && errorDialog();
    Dispatcher::setReporter(nullptr);
    QDir::setCurrent(previousDir);
    return done;
}

bool ScreenTour::report(const QString &, const QString &text)
{
    gameErrors << text.section(QStringLiteral("\n\n"), 0, 0);
    return true;
}

// In the assets folder as it is: from the title to the lesson's result.
bool ScreenTour::playLesson()
{
    if (!start(assets.path()))
        return false;
    Tindex *index = main_window::index;
    bool done = expect(index->batdau->isVisible(), "the title screen")
        && save(index, QStringLiteral("01-title.png"));

    // The clicks go on after a failure while done holds back the checks and pictures, so only the
    // first failure is reported and the run still reaches stop().
    PlayerInput::click(index->batdau);
    done = done && expect(index->nhanvat->isVisible(), "the hero choice")
        && save(index, QStringLiteral("02-hero-boy.png"));

    PlayerInput::click(index->nhanvat);
    QTest::mouseMove(index, index->bai2->geometry().center());
    done = done && expect(index->bai2->isVisible(), "the menu")
        && save(index, QStringLiteral("04-menu.png"));

    PlayerInput::click(index->gioithieu);
    done = done && expect(QTest::qWaitForWindowExposed(baihoc1::bai1), "the introduction window")
        && save(baihoc1::bai1, QStringLiteral("05-introduction.png"));
    baihoc1::bai1->Close();

    PlayerInput::click(index->bai2);
    Tbai2 *lesson = baihoc2::bai2;
    done = done && expect(QTest::qWaitForWindowExposed(lesson), "the lesson window");
    // The headless platform hands the pointer to the first window under it,
    // and the first move into a window reaches only the window.
    index->hide();
    QTest::mouseMove(lesson, {10, 10});
    done = done && save(lesson, QStringLiteral("06-lesson.png"));

    // The button covers x 776 to 977 and y 48 to 102, so the pointer goes to 876,75;
    // choigameMouseEnter() then swaps in choigame_2.bmp.
    QTest::mouseMove(lesson, lesson->choigame->geometry().center());
    done = done && save(lesson, QStringLiteral("07-lesson-play-hover.png"));

    PlayerInput::click(lesson->choigame);
    done = done && expect(lesson->nhapten->isVisible(), "the phone screen")
        && save(lesson, QStringLiteral("08-phone.png"));

    QTest::mouseClick(lesson->nhapten.get(), Qt::LeftButton);
    // Selects the prompt the box opens with, so that the typed name replaces it and the result
    // reads "Tên bạn : Lan".
    QTest::keyClick(lesson->nhapten.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lesson->nhapten.get(), QStringLiteral("Lan"));
    PlayerInput::click(lesson->choi);
    done = done && expect(lesson->tennv->isVisible(), "the result")
        && save(lesson, QStringLiteral("09-result.png"));

    stop();
    return done;
}

// A copy of the assets whose hero is a girl.
bool ScreenTour::heroGirl()
{
    QTemporaryDir copy;
    if (!copy.isValid() || !copyAssets(copy.path()))
        return false;
    QDir::setCurrent(copy.path());
    nhanvat hero;
    try {
        hero = ProfileReader::read("data\\nv.kimobaravu");
    } catch (const std::exception &error) {
        complain(QStringLiteral("the hero profile: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    QFile profile(copy.filePath(QStringLiteral("data/nv.kimobaravu")));
    // Only the second line changes, to "gai"; the name and the level are written back as read.
    if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || profile.write(QByteArray::fromStdString(hero.ten) + "\ngai\n" + QByteArray::number(hero.lv) + '\n') < 0) {
        complain(QStringLiteral("cannot write %1").arg(profile.fileName()));
        return false;
    }
    // Flushes the buffered lines, so that the game started next finds the whole profile on disk.
    profile.close();

    if (!start(copy.path()))
        return false;
    PlayerInput::click(main_window::index->batdau);
    const bool done = expect(main_window::index->nhanvat->isVisible(), "the hero choice")
        && save(main_window::index, QStringLiteral("03-hero-girl.png"));
    stop();
    return done;
}

// A copy of the assets without the hero choice's background: the real error
// dialog opens on "Chiến Thôi!", is saved, and answered OK.
bool ScreenTour::errorDialog()
{
    QTemporaryDir copy;
    if (!copy.isValid() || !copyAssets(copy.path()) || !QFile::remove(copy.filePath(QStringLiteral("img/chonnv.bmp"))))
        return false;
    if (!start(copy.path()))
        return false;

    bool saved = false;
    QTimer watch;
    // The dialog runs its own event loop inside the click below, which does not return until the
    // dialog is answered, so a timer has to find it from within.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Waiting for the exposure processes events too; a running timer would enter this function
        // again.
        watch.stop();
        saved = QTest::qWaitForWindowExposed(box) && save(box, QStringLiteral("10-error.png"));
        // Answered even when the picture failed, or the click that opened the dialog would not
        // return.
        box->button(QMessageBox::Ok)->click();
    });
    watch.start(20);
    // With this object still set, report() would take the error and no dialog would open.
    Dispatcher::setReporter(nullptr);
    PlayerInput::click(main_window::index->batdau);
    Dispatcher::setReporter(this);
    watch.stop();

    stop();
    return expect(saved, "the error dialog");
}

bool ScreenTour::start(const QString &workingDir)
{
    gameErrors.clear();
    QDir::setCurrent(workingDir);
    Application::createWindows();
    main_window::index->show();
    return expect(QTest::qWaitForWindowExposed(main_window::index), "the main window");
}

void ScreenTour::stop()
{
    Application::destroyWindows();
    QDir::setCurrent(previousDir);
}

// Copies just the files directly in img and data, not subfolders. QFile::copy() does not
// overwrite, so the target must not hold them yet.
bool ScreenTour::copyAssets(const QString &target) const
{
    for (const QString &folder : {QStringLiteral("img"), QStringLiteral("data")}) {
        const QDir from(assets.filePath(folder));
        if (!QDir(target).mkpath(folder))
            return false;
        for (const QString &file : from.entryList(QDir::Files)) {
            if (!QFile::copy(from.filePath(file), QDir(target).filePath(folder + u'/' + file))) {
                complain(QStringLiteral("cannot copy %1").arg(from.filePath(file)));
                return false;
            }
        }
    }
    return true;
}

bool ScreenTour::save(QWidget *window, const QString &name)
{
    const QString file = output.filePath(name);
    if (!window->grab().save(file, "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(file));
        return false;
    }
    std::printf("%s\n", qUtf8Printable(file));
    return true;
}

// A recorded error outweighs the condition, even when the expected window shows. The list is not
// cleared here, so later steps keep failing until the next start().
bool ScreenTour::expect(bool condition, const char *what)
{
    if (!gameErrors.isEmpty()) {
        complain(QStringLiteral("the game reported: %1").arg(gameErrors.join(QStringLiteral(" / "))));
        return false;
    }
    if (!condition)
        complain(QStringLiteral("%1 did not open").arg(QString::fromUtf8(what)));
    return condition;
}
