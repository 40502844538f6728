// SPDX-License-Identifier: GPL-3.0-or-later
// What the class-folder tool costs a teacher who gives the title screen a
// phone photo of 4000 x 3000: reading it, fitting it to the screen, writing
// it as the game's bitmap and reading that back the way the game does,
// against a plain QImage load of the same photo, measured in turn in the
// same run. Run it in the game's assets folder.
#include "benchrow.h"
#include "classfolder.h"
#include "picturefit.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 9;

// A photo's worth of detail: a gradient with circles over it, which JPEG
// cannot squeeze to nothing.
QImage photo()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(0x20, 0x60, 0xa0));
    sky.setColorAt(1, QColor(0xe0, 0xc0, 0x20));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv((i * 37) % 360, 160, 200));
        painter.drawEllipse(QPoint((i * 997) % 4000, (i * 613) % 3000), 40 + i % 90, 30 + i % 70);
    }
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir assets = QDir::current();
    if (!assets.exists(QStringLiteral("img/img.bmp"))) {
        std::fprintf(stderr, "run fitbench in the game's assets folder\n");
        return 1;
    }
    // The game as installed, with a stand-in for its program, and a class
    // folder of its pictures.
    QTemporaryDir work;
    const QDir game(work.filePath(QStringLiteral("game")));
    QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = game.filePath(assets.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
    QFile program(game.filePath(QStringLiteral("hoclaptrinh")));
    program.open(QIODevice::WriteOnly);
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    const QString path = work.filePath(QStringLiteral("photo.jpg"));
    if (!photo().save(path, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the photo under %s\n", qPrintable(work.path()));
        return 1;
    }
    const ClassFolder folder = ClassFolder::create(work.path(), QStringLiteral("Lớp 6A"), GameInstall::find(game.path()));
    const GameFile &title = ClassFolder::gameFile(QStringLiteral("img.bmp"));

    std::vector<double> fitted;
    std::vector<double> loaded;
    for (int round = 0; round < rounds; ++round) {
        fitted.push_back(millisecondsOf([&] {
            folder.setPicture(title, PictureFit::fit(PictureFit::read(path), title.size, PictureFit::Mode::Fill, Qt::black));
        }));
        loaded.push_back(millisecondsOf([&] {
            if (QImage(path).isNull())
                std::exit(1);
        }));
    }
    char detail[200];
    std::snprintf(detail, sizeof detail, "median of %d, processor time: fit and write %.1f ms, QImage load %.1f ms",
                  rounds, median(fitted), median(loaded));
    printBenchRow("12-megapixel photo fitted / loaded", median(fitted) / median(loaded), 1.5, detail);
    return 0;
}
