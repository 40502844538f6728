// SPDX-License-Identifier: GPL-3.0-or-later
// The game as app/main.cpp starts it, in the working directory it is given,
// played on to one screen and ended right after that screen is drawn:
//   gamedriver title    the main window's first paint, with its title picture
//   gamedriver menu     the menu
//   gamedriver result   the lesson window's result, over the menu
// For "menu" and "result" it prints how many bytes the decoded pictures on
// screen take. An error dialog ends it with status 1.
#include "application.h"
#include "dispatcher.h"
#include "errorreporter.h"
#include "paintwatch.h"
#include "phaseclock.h"
#include "picturefile.h"
#include "tbai2.h"
#include "tedit.h"
#include "timage.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class ExitingReporter : public ErrorReporter
{
public:
    bool report(const QString &, const QString &text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::_Exit(1);
    }
};

// A left press and release in the middle of the control, and the paint that
// follows on the given widget.
void clickAndWait(QWidget *control, QWidget *repainted)
{
    PaintWatch paint(repainted);
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(control, &release);
    paint.wait();
}

qint64 shownPictureBytes()
{
    qint64 bytes = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (TImage *image : window->findChildren<TImage *>()) {
            if (image->isVisible())
                bytes += image->picture().sizeInBytes();
        }
    }
    return bytes;
}

[[noreturn]] void endOn(const char *screen)
{
    if (std::strcmp(screen, "title") != 0)
        std::printf("%lld\n", static_cast<long long>(shownPictureBytes()));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const char *screen = argc > 1 ? argv[1] : "title";

    // Application::run, step by step.
    Application::configureDisplay();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    markPhase("qt");
    ExitingReporter reporter;
    Dispatcher::setReporter(&reporter);
    Application::prepare();
    markPhase("prepare");
    Application::createWindows();
    markPhase("windows");

    Tindex *index = main_window::index;
    PaintWatch title(index->nen);
    index->show();
    title.wait();
    if (std::strcmp(screen, "title") == 0) {
        markPhase("map", title.exposedAt);
        markPhase("paint", title.paintedAt);
        // The share of the window creation that went to the two pictures,
        // read again the same way.
        const double before = monotonicMilliseconds();
        PictureFile::load("img\\img.bmp");
        PictureFile::load("img\\nen1.bmp");
        std::printf("pictures %.3f\n", monotonicMilliseconds() - before);
        endOn(screen);
    }

    clickAndWait(index->batdau, index->nen);
    clickAndWait(index->nhanvat, index->nen);
    if (std::strcmp(screen, "menu") == 0)
        endOn(screen);

    Tbai2 *lesson = baihoc2::bai2;
    clickAndWait(index->bai2, lesson->nen);
    clickAndWait(lesson->choigame, lesson->nen);
    lesson->nhapten->setText(QStringLiteral("Minh"));
    clickAndWait(lesson->choi, lesson->tennv);
    if (std::strcmp(screen, "result") == 0)
        endOn(screen);

    std::fprintf(stderr, "unknown screen %s\n", screen);
    return 2;
}
