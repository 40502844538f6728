// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the game's screens as PNG files, headless:
//   screenshots ASSETS_DIR OUTPUT_DIR
#include "application.h"
#include "screentour.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshots ASSETS_DIR OUTPUT_DIR\n");
        return 2;
    }
    // The screens are drawn at the game's own pixel size, on no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Application::prepare();
    ScreenTour tour(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return tour.run() ? 0 : 1;
}
