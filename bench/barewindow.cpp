// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt window programs, the size of the game's main window. Like
// the game driver they end right after their first paint, so that the
// start-up times compare.
//   barewindow          an empty window: the floor that the toolkit sets
//   barewindow title    a window showing the title picture, img/img.bmp
//   barewindow menu     a window showing the menu's picture, img/img_2.bmp,
//                       and a line of text: what the menu cannot do without
// Run it in the game's assets folder.
#include "paintwatch.h"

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
    QWidget *window = nullptr;
    if (std::strcmp(mode, "title") == 0) {
        window = new PictureWindow(QStringLiteral("img/img.bmp"));
    } else if (std::strcmp(mode, "menu") == 0) {
        window = new PictureWindow(QStringLiteral("img/img_2.bmp"));
        auto *text = new QLabel(QStringLiteral("Giới thiệu về Pascal"), window);
        text->move(40, 40);
    } else {
        window = new QWidget;
    }
    window->resize(1068, 589);
    PaintWatch firstPaint(window);
    window->show();
    firstPaint.wait();
    std::_Exit(0);
}
