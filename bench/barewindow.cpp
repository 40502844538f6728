// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt window programs, the size of the game's main window. Like
// the game driver they end right after their first paint, so that the
// start-up times compare.
//   barewindow          an empty window: the floor that the toolkit sets
//   barewindow floor    a window that reads the two pictures the game's
//                       start-up must read, img/img.bmp and img/nen1.bmp,
//                       and shows the title picture: the game's floor
//   barewindow menu     a window showing the menu's picture, img/img_2.bmp,
//                       and a line of text: what the menu cannot do without
// Run it in the game's assets folder.
#include "paintwatch.h"
#include "phaseclock.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(const QString &fileName)
        : picture(QImageReader(fileName).read())
    {
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(fileName));
            std::_Exit(1);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(0, 0, picture);
    }

private:
    QImage picture;
};

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    markPhase("qt");
    QWidget *window = nullptr;
    if (std::strcmp(mode, "floor") == 0) {
        window = new PictureWindow(QStringLiteral("img/img.bmp"));
        if (QImageReader(QStringLiteral("img/nen1.bmp")).read().isNull()) {
            std::fprintf(stderr, "cannot read img/nen1.bmp\n");
            std::_Exit(1);
        }
    } else if (std::strcmp(mode, "menu") == 0) {
        window = new PictureWindow(QStringLiteral("img/img_2.bmp"));
        auto *text = new QLabel(QStringLiteral("Giới thiệu về Pascal"), window);
        text->move(40, 40);
    } else {
        window = new QWidget;
    }
    window->resize(1068, 589);
    markPhase("windows");
    PaintWatch firstPaint(window);
    // Titled as the game's main window, for mapwatch.
    window->setWindowTitle(QStringLiteral("index"));
    window->show();
    firstPaint.wait();
    markPhase("map", firstPaint.exposedAt);
    markPhase("paint", firstPaint.paintedAt);
    std::fflush(stdout);
    std::_Exit(0);
}
