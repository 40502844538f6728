// SPDX-License-Identifier: GPL-3.0-or-later
// 10,000 hover cycles on the lesson window's play button, with real mouse
// moves: the pointer goes onto the button (a swap to choigame_2.bmp) and off
// it again (back to choigame.bmp). Time per cycle and resident memory of the
// first thousand cycles against the last thousand. Run it in the game's
// assets folder.
#include "application.h"
#include "benchrow.h"
#include "processmemory.h"
#include "tbai2.h"
#include "timage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

constexpr int cycles = 10000;
constexpr int block = 1000;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Application::prepare();
    Application::createWindows();
    Tbai2 *lesson = baihoc2::bai2;
    lesson->Show();
    if (!QTest::qWaitForWindowExposed(lesson)) {
        std::fprintf(stderr, "the lesson window did not open\n");
        return 1;
    }

    const QPoint onButton = lesson->choigame->geometry().center();
    const QPoint offButton(500, 300);
    QTest::mouseMove(lesson, offButton);

    QElapsedTimer timer;
    double firstBlock = 0;
    double lastBlock = 0;
    long residentAfterFirst = 0;
    timer.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QTest::mouseMove(lesson, onButton);
        QTest::mouseMove(lesson, offButton);
        if (cycle % block == 0) {
            const double perCycle = timer.nsecsElapsed() / 1e3 / block;
            std::fprintf(stderr, "cycles %5d: %.1f us per cycle, %ld KiB resident\n", cycle, perCycle,
                         ProcessMemory::residentKilobytes());
            if (cycle == block) {
                firstBlock = perCycle;
                residentAfterFirst = ProcessMemory::residentKilobytes();
            }
            lastBlock = perCycle;
            timer.restart();
        }
    }
    const long residentAfterLast = ProcessMemory::residentKilobytes();
    const QImage expected(QStringLiteral("img/choigame.bmp"));
    if (lesson->choigame->picture() != expected) {
        std::fprintf(stderr, "the play button does not show choigame.bmp after the cycles\n");
        return 1;
    }

    char detail[200];
    std::snprintf(detail, sizeof detail, "cycles 1-1000: %.0f us, 9001-10000: %.0f us per cycle", firstBlock,
                  lastBlock);
    printBenchRow("hover cycle time, last / first", lastBlock / firstBlock, 1.2, detail);
    std::snprintf(detail, sizeof detail, "resident: %ld KiB after 1,000 cycles, %ld KiB after 10,000",
                  residentAfterFirst, residentAfterLast);
    printBenchRow("resident memory, 10,000 / 1,000", double(residentAfterLast) / residentAfterFirst, 1.01, detail);
    return 0;
}
